// Saving the founding-document deed through the save dialog.

#include "DeedTestSupport.h"

#include "founding/rtf/widgets/ULODeedExport.h"

#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/ShellOpen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace deedtest;

namespace {

// Runs the deed export end to end with its two outward calls intercepted. The fixture registers
// itself as the shell opener and installs a save-file hook, so a test can see what the exporter
// asked for and which file it opened. The hook answers with a path in a temporary directory, or
// with an empty string when the test has set m_cancel before exporting.
class LODeedExport : public ::testing::Test, public vk::ShellOpener
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        vk::setShellOpener(this);
        vk::setSaveFileHook([this](const vk::SaveFileRequest &request) {
            m_requests << request;
            return m_cancel ? QString() : target();
        });
    }
    void TearDown() override
    {
        // Both registrations refer to this fixture object, which is destroyed after the test, so
        // they are withdrawn here; a later save would otherwise call into a dead object.
        vk::setShellOpener(nullptr);
        vk::setSaveFileHook({});
    }
    bool open(const QString &file) override
    {
        m_opened << file;
        return true;
    }
    QString target() const { return m_dir.filePath(QStringLiteral("alapito.rtf")); }

    ScopedServices m_services;
    QTemporaryDir m_dir;
    QList<vk::SaveFileRequest> m_requests;
    QStringList m_opened;
    bool m_cancel = false;
};

TEST_F(LODeedExport, SavesAndOpensTheDeed)
{
    auto document = LoadLODocument(QStringLiteral(VK_FIXTURES_DIR "/founding/kft-typical.xml"));
    ExportLODocumentRTF(LODocumentRoot(*document));
    // Fatal on purpose, because the checks below index m_requests[0].
    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_EQ(m_requests[0].title, QStringLiteral("Generált dokumentum mentése..."));
    EXPECT_EQ(m_requests[0].filter, QStringLiteral("Rich Text formátum|*.rtf"));
    EXPECT_EQ(m_requests[0].defaultSuffix, QStringLiteral("rtf"));
    EXPECT_TRUE(m_requests[0].overwritePrompt);
    EXPECT_EQ(m_opened, QStringList{target()});
    QFile file(target());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    EXPECT_TRUE(bytes.endsWith("\\par\r\n}\r\n")); // the last line ends as every other does
    // In code page 1250 the escapes e1, f5 and e9 are á, ő and é, so this line reads "Társasági
    // szerződés".
    EXPECT_TRUE(bytes.contains("T\\'e1rsas\\'e1gi szerz\\'f5d\\'e9s\\par\r\n"));
    // Only the file itself: the write went through a temporary beside it.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("alapito.rtf")});
}

TEST_F(LODeedExport, CancelWritesAndOpensNothing)
{
    m_cancel = true;
    auto document = LoadLODocument(QStringLiteral(VK_FIXTURES_DIR "/founding/bt-typical.xml"));
    ExportLODocumentRTF(LODocumentRoot(*document));
    EXPECT_EQ(m_requests.size(), 1);
    EXPECT_TRUE(m_opened.isEmpty());
    // A temporary file left by an abandoned write would show up here too.
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(LODeedExport, NoDeedShowsNoDialog)
{
    ExportLODocumentRTF(nullptr);
    // An empty argument is turned away with false before the dialog is asked for.
    EXPECT_FALSE(SaveGeneratedRTF({}));
    EXPECT_TRUE(m_requests.isEmpty());
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

} // namespace
