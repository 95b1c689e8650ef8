/*
 * Keeps each shell test apart from the machine it runs on and gives the tests helpers for stored
 * files. The fixture points environment variables at folders below a temporary root, and the path
 * getters and file helpers work on that same tree. Settings, instance lock and host name are
 * shared by the whole process, so the fixture drops them between cases. The recorders and fault
 * makers hook into process-wide slots in their constructors and leave them in their destructors,
 * so nested ones must end in reverse order.
 */
#include "ShellTestSupport.h"

#include "framework/model/Cipher.h"
#include "platform/AppPaths.h"
#include "platform/widgets/ModalRunner.h"
#include "shell/StoredSettings.h"
#include "shell/UMainWindow.h"
#include "shell/UVKHost.h"
#include "support/FakeHttpsServer.h"

#include <QDir>
#include <QFile>

namespace shelltest {

void ShellTest::SetUp()
{
    ASSERT_TRUE(m_root.isValid());
    QDir(m_root.path()).mkpath(QStringLiteral("data"));
    QDir(m_root.path()).mkpath(QStringLiteral("exe"));
    qputenv(vk::kDataRootVariable, QFile::encodeName(m_root.path() + QStringLiteral("/data")));
    qputenv(vk::kExecutableFolderVariable, QFile::encodeName(m_root.path() + QStringLiteral("/exe")));
    // A host name cached by an earlier case would hide the file written next.
    ForgetServerHostName();
    WriteClosedHostFile();
}

// Deleting the file is not enough, since a name already read from it stays cached until it is
// forgotten.
void ShellTest::UseBuiltInHost()
{
    QFile::remove(ExeDir() + QStringLiteral(".VK_HOSTNAME"));
    ForgetServerHostName();
}

// Does not drop a cached host itself; SetUp and ResetFolders do that just before calling it.
void ShellTest::WriteClosedHostFile()
{
    // The window's own update check must stay on this machine: it meets a
    // closed port of 127.0.0.1 and fails at once.
    WriteFile(ExeDir() + QStringLiteral(".VK_HOSTNAME"),
              QStringLiteral("127.0.0.1:%1").arg(vktest::ClosedLocalPort()).toLatin1());
}

void ShellTest::TearDown()
{
    // Closed while the variables still point at this case's folders; m_root is deleted later, with
    // the fixture.
    CloseStoredSettings();
    ReleaseInstanceMutex();
    ForgetServerHostName();
    qunsetenv(vk::kDataRootVariable);
    qunsetenv(vk::kExecutableFolderVariable);
}

void ShellTest::ResetFolders()
{
    CloseStoredSettings();
    ReleaseInstanceMutex();
    ForgetServerHostName();
    QDir(DataRoot()).removeRecursively();
    QDir(ExeDir()).removeRecursively();
    QDir().mkpath(DataRoot());
    QDir().mkpath(ExeDir());
    // The host file went with the executable folder, so it is written anew.
    WriteClosedHostFile();
}

QString ShellTest::DataRoot() const { return m_root.path() + QStringLiteral("/data/"); }
QString ShellTest::ExeDir() const { return m_root.path() + QStringLiteral("/exe/"); }
QString ShellTest::ConfigDir() const { return DataRoot() + QStringLiteral("Morvell/Vendrik/4.0/"); }
QString ShellTest::UpdateDir() const { return DataRoot() + QStringLiteral("Morvell/Vendrik/Update/"); }
QString ShellTest::SettingsPath() const { return ConfigDir() + QStringLiteral("Vendrik.dat"); }

// Works on the settings document already open and appends a new record at each call, so the same
// name given twice yields two records.
void AddLawyerRecord(const QString &Name, const QString &KASZ)
{
    vk::xml::Node Registry = SettingsElement(QStringLiteral("Ügyvédek"));
    vk::xml::Node Record = Registry.appendChild(Registry.createChildElement(QStringLiteral("Ügyvéd")));
    Record.childOrCreate(QStringLiteral("Neve")).setText(Name);
    vk::xml::Node Office = Record.childOrCreate(QStringLiteral("IrodaCíme"));
    Office.childOrCreate(QStringLiteral("Irányítószám")).setText(QStringLiteral("1011"));
    Office.childOrCreate(QStringLiteral("Város")).setText(QStringLiteral("Budapest"));
    Office.childOrCreate(QStringLiteral("Utca")).setText(QStringLiteral("Fő utca"));
    Office.childOrCreate(QStringLiteral("Házszám")).setText(QStringLiteral("1"));
    if (!KASZ.isEmpty())
        Record.childOrCreate(QStringLiteral("KamaraiAzonosítóSzám")).setText(KASZ);
}

void StoreLawyers(const QStringList &Names, const QString &KASZ)
{
    LoadStoredSettings();
    for (const QString &Name : Names)
        AddLawyerRecord(Name, KASZ);
    SaveStoredSettingsIfChanged();
    CloseStoredSettings();
}

QByteArray Decipher(const QString &path)
{
    QByteArray plain;
    try {
        DecryptFileToStream(path, plain);
    } catch (const std::exception &) {
        // Returns a fresh empty array, not `plain`, so bytes deciphered before the failure are
        // dropped.
        return {};
    }
    return plain;
}

vk::xml::DocumentPtr ReadSettingsFile(const QString &path)
{
    const QByteArray plain = Decipher(path);
    if (plain.isEmpty())
        return nullptr;
    return vk::xml::Document::parse(plain).document;
}

void WriteEnciphered(const QString &path, const QByteArray &plain)
{
    // Cuts the last part off the path: "/tmp/x/data/a.dat" gives "/tmp/x/data".
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    EncryptBytesToFile(plain, path);
}

// A missing file and an empty one give the same result.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open ends only this function; the calling test runs on unless it checks for the fatal
// failure.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

ShellOpenRecorder::ShellOpenRecorder() { vk::setShellOpener(this); }
// Leaves no opener instead of an earlier one, so two recorders must not overlap.
ShellOpenRecorder::~ShellOpenRecorder() { vk::setShellOpener(nullptr); }
bool ShellOpenRecorder::open(const QString &target)
{
    // Recorded even when `succeed` is false, so refused attempts can be checked too.
    opened << target;
    return succeed;
}

LaunchRecorder::LaunchRecorder() { vk::setProcessLauncher(this); }
LaunchRecorder::~LaunchRecorder() { vk::setProcessLauncher(nullptr); }
bool LaunchRecorder::startDetached(const QString &program, const QStringList &arguments)
{
    launches.append({program, arguments});
    return succeed;
}

// The old operations are fetched before this object takes their place; otherwise forwarding would
// call itself without end.
FileFaults::FileFaults() : m_previous(vk::fileOperations()) { vk::setFileOperations(this); }
FileFaults::~FileFaults() { vk::setFileOperations(m_previous); }
bool FileFaults::openForReading(QFile &file)
{
    // Compares the path as plain text, so the test must list it spelled as the program does.
    if (unreadable.contains(file.fileName()))
        return false;
    return m_previous->openForReading(file);
}
bool FileFaults::rename(const QString &from, const QString &to)
{
    // With "a" listed, renaming "a" to "b" fails, while "b" to "a" is passed on.
    if (unmovable.contains(from))
        return false;
    return m_previous->rename(from, to);
}
bool FileFaults::replace(const QString &fileName, const QByteArray &bytes, QString *error)
{
    // Noted before the refusal check, so the list also holds replacements that failed.
    replaced << fileName;
    if (unreplaceable.contains(fileName)) {
        if (error)
            *error = QStringLiteral("refused by the test");
        return false;
    }
    return m_previous->replace(fileName, bytes, error);
}

RecordingPresenter::RecordingPresenter() : m_previous(vk::messagePresenter()) { vk::setMessagePresenter(this); }
RecordingPresenter::~RecordingPresenter() { vk::setMessagePresenter(m_previous); }
vk::MessageButton RecordingPresenter::present(const vk::MessageRequest &request)
{
    texts << request.text;
    // The answer is Ok whichever buttons the request offers, and the previous presenter is not
    // asked.
    return vk::Ok;
}

// What the hook captures by reference must outlive this object.
ModalScript::ModalScript(std::function<int(QDialog &)> hook) : m_previous(vk::modalHook())
{
    vk::setModalHook(std::move(hook));
}
ModalScript::~ModalScript() { vk::setModalHook(m_previous); }

} // namespace shelltest
