// Saving the editable deed of a contract template through the save dialog.

#include "../ContractDeedSupport.h"

#include "rtf/UContractDeed.h"
#include "rtf/widgets/UContractDeedExport.h"
#include "rtf/widgets/URTFSaveGenerated.h"

#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/ShellOpen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The fixture is its own opener and answers the save dialog, so nothing is shown on screen. Both
// hooks outlive a single test and refer to this object, so TearDown clears them; left set, they
// would point into a destroyed fixture.
class ContractDeedExport : public ::testing::Test, public vk::ShellOpener
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        vk::setShellOpener(this);
        vk::setSaveFileHook([this](const vk::SaveFileRequest &request) {
            // Recorded before the answer is chosen, so a cancelled dialog counts as a request too;
            // an empty name stands for cancelling.
            m_requests << request;
            return m_cancel ? QString() : target();
        });
    }
    void TearDown() override
    {
        vk::setShellOpener(nullptr);
        vk::setSaveFileHook({});
    }
    bool open(const QString &file) override
    {
        m_opened << file;
        return true;
    }
    QString target() const { return m_dir.filePath(QStringLiteral("szerzodes.rtf")); }

    QTemporaryDir m_dir;
    QList<vk::SaveFileRequest> m_requests;
    QStringList m_opened;
    bool m_cancel = false;
};

} // namespace

TEST_F(ContractDeedExport, SavesAndOpensTheDeed)
{
    const TOpenedTemplate t = OpenDeedFixture(QStringLiteral("kft-full.xml"));
    ExportContractTemplateRtf(*t.Root, t.Form);
    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_EQ(m_requests[0].title, QStringLiteral("Generált dokumentum mentése..."));
    EXPECT_EQ(m_requests[0].filter, QStringLiteral("Rich Text formátum|*.rtf"));
    EXPECT_EQ(m_requests[0].defaultSuffix, QStringLiteral("rtf"));
    EXPECT_TRUE(m_requests[0].overwritePrompt);
    // Compares the whole list: one file opened, once, and the one just saved.
    EXPECT_EQ(m_opened, QStringList{target()});
    QFile file(target());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("{\\rtf1"));
    EXPECT_TRUE(bytes.endsWith("}\r\n"));
}

TEST_F(ContractDeedExport, CancelWritesAndOpensNothing)
{
    m_cancel = true;
    const TOpenedTemplate t = OpenDeedFixture(QStringLiteral("kft-full.xml"));
    ExportContractTemplateRtf(*t.Root, t.Form);
    EXPECT_EQ(m_requests.size(), 1);
    EXPECT_TRUE(m_opened.isEmpty());
    // The folder is looked at instead of the one file name, so a file left under another name is
    // caught as well.
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(ContractDeedExport, FormWithoutDeedShowsNoDialog)
{
    const TOpenedTemplate t = OpenDeedFixture(QStringLiteral("kkt.xml"));
    ExportContractTemplateRtf(*t.Root, t.Form);
    // No request at all, unlike a cancelled save, which records one: a form without a deed must
    // stop before the dialog.
    EXPECT_TRUE(m_requests.isEmpty());
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}
