#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Sets or unsets an environment variable for the life of the object.
class EnvironmentValue
{
public:
    EnvironmentValue(const char *name, const std::optional<QByteArray> &value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_saved = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvironmentValue()
    {
        if (m_saved)
            qputenv(m_name, *m_saved);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    std::optional<QByteArray> m_saved;
};

} // namespace

TEST(AppPaths, LocksGoToTheConfigurationFolderWhenThereIsNoRuntimeFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // No runtime folder to be had: none named, and the temporary folder the
    // default would be made in is a plain file.
    const QString notAFolder = dir.filePath(QStringLiteral("tmp-is-a-file"));
    {
        QFile file(notAFolder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const EnvironmentValue dataRoot(vk::kDataRootVariable, std::nullopt);
    const EnvironmentValue runtime("XDG_RUNTIME_DIR", std::nullopt);
    const EnvironmentValue temp("TMPDIR", QFile::encodeName(notAFolder));
    const EnvironmentValue data("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));

    const QString folder = vk::runtimeFolder();
    EXPECT_EQ(folder, dir.filePath(QStringLiteral("data/Morvell/Vendrik/4.0/")));
    EXPECT_TRUE(QDir(folder).exists());
}
