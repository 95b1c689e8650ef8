#pragma once

// What the shell's tests share: private folders for the program's files, and
// recorders for the shell "open" verb, started processes and message boxes.

#include "support/ScriptedPresenter.h"

#include "platform/FileOperations.h"
#include "platform/MessagePresenter.h"
#include "platform/ProcessLauncher.h"
#include "platform/widgets/ShellOpen.h"
#include "platform/xml/Dom.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

class QDialog;

namespace shelltest {

// Every case gets its own data root and executable folder (VK_DATA_ROOT,
// VK_EXE_DIR) and leaves no settings, lock or cached host behind.
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Empties both folders and drops settings, locks and the cached host: a
    // fresh start for the next case of a table.
    void ResetFolders();
    // Points ".VK_HOSTNAME" at a closed port of 127.0.0.1 (every case starts so).
    void WriteClosedHostFile();
    // Removes ".VK_HOSTNAME": the built-in host applies.
    void UseBuiltInHost();

    QString DataRoot() const;       // ends with "/"
    QString ExeDir() const;         // ends with "/"
    QString ConfigDir() const;      // the configuration folder, ends with "/"
    QString UpdateDir() const;      // the update folder, ends with "/"
    QString SettingsPath() const;   // ConfigDir() + "Vendrik.dat"

    vktest::ScriptedPresenter Messages;

private:
    QTemporaryDir m_root;
};

// A lawyer record in the open settings document, as the lawyer dialog writes
// one: an office at 1011 Budapest, Fő utca 1, and the chamber ID KASZ (an
// empty one leaves its element out).
void AddLawyerRecord(const QString &Name, const QString &KASZ);
// Such records stored: the settings are saved and closed, so a main window
// made afterwards lists them.
void StoreLawyers(const QStringList &Names, const QString &KASZ = QStringLiteral("77 1"));

// The deciphered bytes of an enciphered data file (empty when unreadable).
QByteArray Decipher(const QString &path);
// The deciphered settings file as a document (null when unreadable).
vk::xml::DocumentPtr ReadSettingsFile(const QString &path);
// Enciphers the bytes into a data file the way the program does.
void WriteEnciphered(const QString &path, const QByteArray &plain);
QByteArray FileBytes(const QString &path);
void WriteFile(const QString &path, const QByteArray &bytes);

// Records what the shell would open, opening nothing.
class ShellOpenRecorder final : public vk::ShellOpener
{
public:
    ShellOpenRecorder();
    ~ShellOpenRecorder() override;
    bool open(const QString &target) override;
    QStringList opened;
    bool succeed = true; // false: the desktop has no program for the target
};

// Records what would be started; starts nothing.
class LaunchRecorder final : public vk::ProcessLauncher
{
public:
    LaunchRecorder();
    ~LaunchRecorder() override;
    bool startDetached(const QString &program, const QStringList &arguments) override;
    struct Launch { QString program; QStringList arguments; };
    QList<Launch> launches;
    bool succeed = true;
};

// Makes chosen file operations fail on chosen paths, whoever runs the test
// (root reads and renames past any permission); everything else goes to the
// real operations. Records every path replaced. Restores the previous
// operations when it goes.
class FileFaults final : public vk::FileOperations
{
public:
    FileFaults();
    ~FileFaults() override;
    bool openForReading(QFile &file) override;
    bool rename(const QString &from, const QString &to) override;
    bool replace(const QString &fileName, const QByteArray &bytes, QString *error) override;

    QStringList unreadable;     // cannot be opened for reading
    QStringList unmovable;      // cannot be renamed (as source)
    QStringList unreplaceable;  // cannot be replaced
    QStringList replaced;       // every path replaced, in order

private:
    vk::FileOperations *m_previous;
};

// Answers every message box with OK and records it (for texts a test can only
// check afterwards); restores the previous presenter when it goes.
class RecordingPresenter final : public vk::MessagePresenter
{
public:
    RecordingPresenter();
    ~RecordingPresenter() override;
    vk::MessageButton present(const vk::MessageRequest &request) override;
    QStringList texts;

private:
    vk::MessagePresenter *m_previous;
};

// Runs the program's modal windows through `hook` while it lives, then
// restores the hook it replaced.
class ModalScript
{
public:
    explicit ModalScript(std::function<int(QDialog &)> hook);
    ~ModalScript();

private:
    std::function<int(QDialog &)> m_previous;
};

} // namespace shelltest
