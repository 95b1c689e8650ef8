/*
 * Exercises the decision made at program start: launch a recorded installer and end, or go on as a
 * running instance. A typical test records a version, a location and an MD5 digest in the stored
 * settings, closes them, calls StartPendingInstaller and then looks at the traces it left:
 * recorded launches, files in the update folder, bytes of the settings file and the instance
 * mutex. The check takes the mutex first, and a mutex held elsewhere makes it skip the rest. Other
 * tests drive the mutex and the deletion of old installers directly.
 */
#include "ShellTestSupport.h"

#include "framework/model/Cipher.h"
#include "framework/model/VerString.h"
#include "platform/NamedMutex.h"
#include "shell/ProgramSettings.h"
#include "shell/StoredSettings.h"
#include "shell/UMainWindow.h"

#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

using namespace shelltest;

namespace {

// The update folder starts with the chosen installer, a second installer and a text file, so a
// test can tell what was picked, what was swept away and what was left alone. Launcher is a
// member, so it is in place before SetUp and collects launches until the test ends.
class PendingInstallerTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Prepare();
    }

    // Kept apart from SetUp because the table tests empty the folders before each case and need
    // the files again. The digest is computed from the file just written, so it has to come last.
    void Prepare()
    {
        Installer = UpdateDir() + QStringLiteral("Vendrik-4.99.0.0.exe");
        WriteFile(Installer, "the new version");
        WriteFile(UpdateDir() + QStringLiteral("Vendrik-4.98.0.0.exe"), "an older download");
        WriteFile(UpdateDir() + QStringLiteral("notes.txt"), "not an installer");
        RightHash = GetFileMD5Hex(Installer);
    }

    // Takes any location and digest unchecked, so a case can record a file that is gone or a
    // digest that does not match. The settings are closed at the end, which makes the check load
    // these values from the file.
    void Record(const QString &version, const QString &location, const QString &hash, bool autoUpdate = true)
    {
        LoadStoredSettings();
        StoreSwitch(QString::fromUtf16(SAutoUpdateKey), autoUpdate);
        StoreUpdateInfo(version, location, hash);
        CloseStoredSettings();
    }

    // Reads the file on disk, not the document in memory. A file that fails to load gives
    // "<unreadable>", so it cannot pass for an empty value in a comparison.
    QString Key(const char16_t *key)
    {
        const auto doc = ReadSettingsFile(SettingsPath());
        return doc ? doc->documentElement().findChild(QString::fromUtf16(SProgramSettings))
                         .findChild(QString::fromUtf16(key)).peekText()
                   : QStringLiteral("<unreadable>");
    }

    // The Inno Setup switches of a silent run. The folder is part of one list element, so spaces
    // in it need no quoting.
    QStringList SilentSwitches() const
    {
        return {QStringLiteral("/SP-"), QStringLiteral("/NOCANCEL"), QStringLiteral("/SILENT"),
                QStringLiteral("/DIR=") + ExeDir()};
    }

    QString Installer;
    QString RightHash;
    LaunchRecorder Launcher;
};

// Must differ from GetFileVersion(), because a record of the running version counts as nothing
// pending.
const QString NewVersion = QStringLiteral("4.99.0.0");

} // namespace

TEST_F(PendingInstallerTest, MatchingInstallerOfAnotherVersionIsStartedAndTheProgramEnds)
{
    struct Case { const char *name; QStringList markers; bool launched; bool silent; };
    // The field silent has a meaning only where launched is true; without a launch there are no
    // arguments to compare.
    const Case cases[] = {
        {"no marker", {}, true, true},
        {"run as usually", {QStringLiteral(".RunInstallAsUsually")}, true, false},
        {"don't run", {QStringLiteral(".DontRunInstall")}, false, false},
        {"both markers: don't run wins", {QStringLiteral(".RunInstallAsUsually"), QStringLiteral(".DontRunInstall")}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Markers and deletions of one case would spill into the next, so every pass starts from
        // fresh folders and records the installer anew.
        ResetFolders();
        Prepare();
        Record(NewVersion, Installer, RightHash);
        for (const QString &marker : c.markers)
            WriteFile(ExeDir() + marker, "");
        // The recorder outlives the pass. Without this the second case would find two launches
        // where one is expected.
        Launcher.launches.clear();

        const bool ends = StartPendingInstaller();

        EXPECT_EQ(ends, c.launched);
        if (c.launched) {
            // An assertion rather than an expectation, since first() below needs a list that is
            // not empty.
            ASSERT_EQ(Launcher.launches.size(), 1);
            EXPECT_EQ(Launcher.launches.first().program, Installer);
            EXPECT_EQ(Launcher.launches.first().arguments, c.silent ? SilentSwitches() : QStringList());
            EXPECT_FALSE(InstanceMutexHeld()) << "the installer must find no running instance";
        } else {
            EXPECT_TRUE(Launcher.launches.isEmpty());
            EXPECT_TRUE(InstanceMutexHeld());
        }
        // The other installers go either way; the chosen one and other files stay.
        EXPECT_FALSE(QFileInfo::exists(UpdateDir() + QStringLiteral("Vendrik-4.98.0.0.exe")));
        EXPECT_TRUE(QFileInfo::exists(Installer));
        EXPECT_TRUE(QFileInfo::exists(UpdateDir() + QStringLiteral("notes.txt")));
        EXPECT_FALSE(SettingsDocument()) << "the check releases the settings again";
    }
}

// A mismatch removes the installer and empties its recorded location only; version and digest stay
// as recorded. The sweep of other installers belongs to a matching digest, so the 4.98 download
// survives.
TEST_F(PendingInstallerTest, InstallerWithAnotherDigestIsDeletedAndForgotten)
{
    Record(NewVersion, Installer, RightHash.toLower()); // the recorded digest is upper case; case matters
    EXPECT_FALSE(StartPendingInstaller());
    EXPECT_TRUE(Launcher.launches.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Installer));
    EXPECT_TRUE(QFileInfo::exists(UpdateDir() + QStringLiteral("Vendrik-4.98.0.0.exe")));
    EXPECT_EQ(Key(SUpdateFileLocationKey), QString());
    EXPECT_EQ(Key(SUpdatedVersionKey), NewVersion);
    EXPECT_EQ(Key(SUpdateFileHashKey), RightHash.toLower());
}

TEST_F(PendingInstallerTest, NothingIsStartedOrTouchedWhenNothingIsPending)
{
    struct Case { const char *name; QString version; QString location; bool autoUpdate; };
    // The first three cases break a single condition of a launch and keep the others, with a
    // digest that matches the installer. A launch in one of them therefore points at the condition
    // named.
    const Case cases[] = {
        {"the running version", GetFileVersion(), Installer, true},
        {"automatic update off", NewVersion, Installer, false},
        {"recorded file gone", NewVersion, UpdateDir() + QStringLiteral("gone.exe"), true},
        {"no record", QString(), QString(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetFolders();
        Prepare();
        Record(c.version, c.location, RightHash, c.autoUpdate);
        const QByteArray settingsBefore = FileBytes(SettingsPath());
        Launcher.launches.clear();

        EXPECT_FALSE(StartPendingInstaller());

        EXPECT_TRUE(Launcher.launches.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(Installer));
        EXPECT_TRUE(QFileInfo::exists(UpdateDir() + QStringLiteral("Vendrik-4.98.0.0.exe")));
        EXPECT_EQ(FileBytes(SettingsPath()), settingsBefore) << "nothing is written";
    }
}

// A failed launch is tried once and not repeated. The program then carries on as a normal
// instance, so it must hold the mutex, seen here both through its own handle and by name.
TEST_F(PendingInstallerTest, InstallerThatWillNotStartLetsTheProgramStart)
{
    Record(NewVersion, Installer, RightHash);
    Launcher.succeed = false;
    EXPECT_FALSE(StartPendingInstaller());
    EXPECT_EQ(Launcher.launches.size(), 1);
    EXPECT_TRUE(InstanceMutexHeld());
    EXPECT_TRUE(vk::NamedMutex::exists(QString::fromUtf16(SInstanceMutexName)));
}

// A failed read yields no digest, and that must not be mistaken for a wrong one: a mismatch would
// delete the installer and empty its location.
TEST_F(PendingInstallerTest, UnreadableInstallerCountsAsAbsent)
{
    Record(NewVersion, Installer, RightHash);
    const QByteArray settingsBefore = FileBytes(SettingsPath());
    FileFaults files;
    files.unreadable << Installer; // locked by another process, or no permission
    EXPECT_FALSE(StartPendingInstaller());
    EXPECT_TRUE(Launcher.launches.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(Installer)) << "an installer that cannot be read is not condemned as bad";
    EXPECT_TRUE(QFileInfo::exists(UpdateDir() + QStringLiteral("Vendrik-4.98.0.0.exe")));
    EXPECT_EQ(FileBytes(SettingsPath()), settingsBefore) << "its location is not forgotten";
    EXPECT_TRUE(InstanceMutexHeld());
}

// The same rule, reached through real permission bits instead of an injected fault.
TEST_F(PendingInstallerTest, InstallerWithoutReadPermissionCountsAsAbsent)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads files without read permission; the case above covers it for root";
    Record(NewVersion, Installer, RightHash);
    QFile::setPermissions(Installer, QFileDevice::WriteOwner);
    EXPECT_FALSE(StartPendingInstaller());
    EXPECT_TRUE(Launcher.launches.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(Installer));
}

TEST_F(PendingInstallerTest, SecondInstanceSkipsTheCheckAndLeavesTheSettingsAlone)
{
    Record(NewVersion, Installer, RightHash);
    const QByteArray settingsBefore = FileBytes(SettingsPath());
    // This handle plays the first instance until the test ends. It must be new, or a mutex left
    // over from elsewhere would be what stops the check.
    const auto firstInstance = vk::NamedMutex::create(QString::fromUtf16(SInstanceMutexName));
    ASSERT_TRUE(firstInstance);
    ASSERT_FALSE(firstInstance->alreadyExisted());

    EXPECT_FALSE(StartPendingInstaller());
    EXPECT_TRUE(Launcher.launches.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(UpdateDir() + QStringLiteral("Vendrik-4.98.0.0.exe"))) << "nothing deleted";
    EXPECT_EQ(FileBytes(SettingsPath()), settingsBefore);
    EXPECT_FALSE(SettingsDocument());
    EXPECT_TRUE(InstanceMutexHeld()) << "it keeps its handle, so the mutex lives while any instance runs";
}

TEST_F(PendingInstallerTest, InstanceLockIsHeldWhileRunningAndSeenFromAnotherProcess)
{
    const QString name = QString::fromUtf16(SInstanceMutexName);
    const QString lockFile = vk::NamedMutex::lockFilePath(name);
    auto otherProcessCanTakeIt = [&] {
        // util-linux flock: exit code 0 when it could take an exclusive lock at once.
        return QProcess::execute(QStringLiteral("flock"), {QStringLiteral("-n"), QStringLiteral("-x"), lockFile,
                                                           QStringLiteral("true")}) == 0;
    };
    // Nothing is recorded here, so the check ends with the program going on and the mutex held.
    EXPECT_FALSE(StartPendingInstaller());
    ASSERT_TRUE(InstanceMutexHeld());
    EXPECT_TRUE(vk::NamedMutex::exists(name));
    EXPECT_FALSE(otherProcessCanTakeIt());

    // A second instance joins; the mutex lives while either holds it.
    const auto second = vk::NamedMutex::create(name);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->alreadyExisted());
    // Gives up the program's own handle only. The one in second must be enough to keep the lock,
    // also as seen from another process.
    ReleaseInstanceMutex();
    EXPECT_TRUE(vk::NamedMutex::exists(name));
    EXPECT_FALSE(otherProcessCanTakeIt());
}

TEST_F(PendingInstallerTest, LockThatCannotBeOpenedSafelyIsNeverFollowedNorTakenAsFree)
{
    Record(NewVersion, Installer, RightHash); // a launch would follow, were the lock taken as free
    const QByteArray settingsBefore = FileBytes(SettingsPath());
    const QString name = QString::fromUtf16(SInstanceMutexName);
    const QString lockFile = vk::NamedMutex::lockFilePath(name);
    ASSERT_FALSE(lockFile.isEmpty());
    const QString victim = DataRoot() + QStringLiteral("someone-elses-file");
    enum class Plant { LinkToAFile, DanglingLink, SecondName, ForeignFile };
    struct Case { const char *name; Plant plant; };
    const Case cases[] = {
        {"link to an existing file", Plant::LinkToAFile},
        {"link to a file not there yet", Plant::DanglingLink},
        {"second name of another file", Plant::SecondName},
        {"file of another user", Plant::ForeignFile},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The handle and the planted file of the pass before have to go first, since neither a
        // link nor a rename replaces an existing file.
        ReleaseInstanceMutex();
        QFile::remove(lockFile);
        QFile::remove(victim);
        // The dangling case leaves the target absent, so a file created through the link would
        // show.
        if (c.plant != Plant::DanglingLink)
            WriteFile(victim, "not the program's");
        switch (c.plant) {
        case Plant::LinkToAFile:
        case Plant::DanglingLink:
            ASSERT_TRUE(QFile::link(victim, lockFile));
            break;
        case Plant::SecondName:
            // QFile::link makes symbolic links on Unix, so a hard link needs the system call. Both
            // paths must lie on one file system.
            ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(lockFile).constData()), 0);
            break;
        case Plant::ForeignFile:
            // The continue belongs to the for loop, so without root the whole case is skipped.
            if (::geteuid() != 0)
                continue; // only root can give a file away
            // The file itself becomes the lock, so nothing is left at the old path and the checks
            // on its content leave this case out.
            ASSERT_TRUE(QFile::rename(victim, lockFile));
            ASSERT_EQ(::chown(QFile::encodeName(lockFile).constData(), 65534, 65534), 0);
            break;
        }
        Launcher.launches.clear();

        EXPECT_FALSE(StartPendingInstaller()) << "the program starts normally";

        EXPECT_TRUE(Launcher.launches.isEmpty());
        EXPECT_TRUE(vk::NamedMutex::exists(name)) << "held by someone else, never free";
        // The check is skipped, as when another instance runs.
        EXPECT_TRUE(QFileInfo::exists(UpdateDir() + QStringLiteral("Vendrik-4.98.0.0.exe")));
        EXPECT_EQ(FileBytes(SettingsPath()), settingsBefore);
        if (c.plant == Plant::DanglingLink) {
            EXPECT_FALSE(QFileInfo::exists(victim)) << "nothing is created through the link";
        } else if (c.plant != Plant::ForeignFile) {
            EXPECT_EQ(FileBytes(victim), QByteArray("not the program's"));
            // Never opened, so never locked: another process takes it at once.
            EXPECT_EQ(QProcess::execute(QStringLiteral("flock"), {QStringLiteral("-n"), QStringLiteral("-x"), victim,
                                                                  QStringLiteral("true")}),
                      0);
        }
    }
    // A planted lock left behind would read as held to the next user of this name.
    QFile::remove(lockFile);
}

// Asking whether the mutex exists must not create it: the create after the first question still
// reports a new one. Leaving the inner block destroys the only holder.
TEST_F(PendingInstallerTest, MutexEndsWithItsLastHolder)
{
    const QString name = QStringLiteral("Vendrik_Mutex_to_see_if_updating");
    EXPECT_FALSE(vk::NamedMutex::exists(name));
    {
        const auto holder = vk::NamedMutex::create(name);
        ASSERT_TRUE(holder);
        EXPECT_FALSE(holder->alreadyExisted());
        EXPECT_TRUE(vk::NamedMutex::exists(name));
    }
    EXPECT_FALSE(vk::NamedMutex::exists(name));
}

// Calls the sweep directly, without a record or a digest. Only names ending in .exe beside the
// given path are candidates, and the given file itself is spared.
TEST_F(PendingInstallerTest, OtherInstallersAreDeletedOnlyBesideAFolderedInstaller)
{
    WriteFile(UpdateDir() + QStringLiteral("UPPER.EXE"), "x");
    DeleteOtherInstallers(QStringLiteral("Vendrik-4.99.0.0.exe")); // no folder part: nothing
    EXPECT_TRUE(QFileInfo::exists(UpdateDir() + QStringLiteral("Vendrik-4.98.0.0.exe")));

    DeleteOtherInstallers(Installer);
    EXPECT_TRUE(QFileInfo::exists(Installer));
    EXPECT_FALSE(QFileInfo::exists(UpdateDir() + QStringLiteral("Vendrik-4.98.0.0.exe")));
    EXPECT_FALSE(QFileInfo::exists(UpdateDir() + QStringLiteral("UPPER.EXE"))) << "the mask ignores letter case";
    EXPECT_TRUE(QFileInfo::exists(UpdateDir() + QStringLiteral("notes.txt")));
}
