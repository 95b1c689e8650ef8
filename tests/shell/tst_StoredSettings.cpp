/*
 * Follows the settings file through its life: first creation, load, upgrade, edit, save and
 * recovery from damage. LoadStoredSettings turns the file into a document in memory,
 * SettingsElement hands out elements to edit, and SaveStoredSettingsIfChanged writes the
 * enciphered text only if it differs from what was loaded or last saved. CloseStoredSettings drops
 * the document, so the next load goes back to the disk. The damage tests capture the bytes of a
 * bad file, attach a RecordingPresenter, load, and compare both the file and the messages shown.
 */
#include "ShellTestSupport.h"

#include "framework/model/Cipher.h"
#include "framework/model/VerString.h"
#include "shell/StoredSettings.h"
#include "shell/StoredSettingsUpgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

using namespace shelltest;

namespace {

// Adds nothing to ShellTest; it gives these tests a suite name of their own.
class StoredSettingsTest : public ShellTest
{
};

// The byte F3 is the ó of Verzió in the declared ISO-8859-2. The upgrade marker is already
// present, so a load has nothing to add, and Marker tells a loaded document from the defaults,
// which lack it.
const QByteArray ValidSettings =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\n"
    "<Vendrik Verzi\xf3=\"1.0.0.0\"><SettingsUpgrades><Upgrade20180905/></SettingsUpgrades>"
    "<Marker>kept</Marker></Vendrik>\n";

// The middle of a set-aside name is not known beforehand, hence the mask. The result holds bare
// names, so callers put the folder in front again.
QStringList SetAsideFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("Vendrik.dat.*.hibas")}, QDir::Files);
}

} // namespace

TEST_F(StoredSettingsTest, FirstStartWritesEncipheredDocumentWithRootVersionAndUpgradeMarker)
{
    // With no file present the load alone writes one; no save is called here.
    LoadStoredSettings();
    ASSERT_TRUE(QFileInfo::exists(SettingsPath()));
    const QByteArray raw = FileBytes(SettingsPath());
    EXPECT_FALSE(raw.contains("Vendrik")) << "the file must be enciphered";

    const QByteArray plain = Decipher(SettingsPath());
    EXPECT_TRUE(plain.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>")) << plain.constData();
    const vk::xml::DocumentPtr doc = vk::xml::Document::parse(plain).document;
    ASSERT_TRUE(doc);
    const vk::xml::Node root = doc->documentElement();
    EXPECT_EQ(root.localName(), QStringLiteral("Vendrik"));
    EXPECT_EQ(root.attribute(QStringLiteral("Verzió")), GetFileVersion());
    EXPECT_FALSE(root.findChild(QStringLiteral("SettingsUpgrades")).findChild(QStringLiteral("Upgrade20180905")).isNull());
}

TEST_F(StoredSettingsTest, SaveWritesOnlyWhenTheTextChanged)
{
    LoadStoredSettings();
    const QByteArray first = FileBytes(SettingsPath());

    // Every write enciphers with a fresh initialisation vector, so a rewrite
    // of the same text would still change the bytes.
    SaveStoredSettingsIfChanged();
    SaveStoredSettingsIfChanged();
    EXPECT_EQ(FileBytes(SettingsPath()), first);

    // Asking for an element that is absent creates it, and the text then makes the document differ
    // from the saved one.
    SettingsElement(QStringLiteral("ÜresÜgyvéd")).setText(QStringLiteral("x"));
    SaveStoredSettingsIfChanged();
    const QByteArray second = FileBytes(SettingsPath());
    EXPECT_NE(second, first);
    // A save must also take the new text as its reference, otherwise this call would write again.
    SaveStoredSettingsIfChanged();
    EXPECT_EQ(FileBytes(SettingsPath()), second);
}

// SettingsElement adds what it does not find, so even a mere read can make the settings count as
// changed. findChild, by contrast, returns a null node and leaves the document as it is.
TEST_F(StoredSettingsTest, ReadingAMissingOptionCreatesItAndTheNextSaveWritesIt)
{
    LoadStoredSettings();
    EXPECT_FALSE(SettingsChanged());
    SettingsElement(QStringLiteral("ProgramBeállításai"));
    EXPECT_TRUE(SettingsChanged());
    SaveStoredSettingsIfChanged();
    const auto doc = ReadSettingsFile(SettingsPath());
    ASSERT_TRUE(doc);
    EXPECT_FALSE(doc->documentElement().findChild(QStringLiteral("ProgramBeállításai")).isNull());
}

// The file carries version 1.0.0.0. Loading must not raise it to the running version, or the save
// after it would find a difference and rewrite the file.
TEST_F(StoredSettingsTest, LoadingAnUnchangedFileKeepsItsOldVersionAndDoesNotRewriteIt)
{
    WriteEnciphered(SettingsPath(), ValidSettings);
    const QByteArray before = FileBytes(SettingsPath());
    LoadStoredSettings();
    EXPECT_EQ(SettingsRoot().findChild(QStringLiteral("Marker")).peekText(), QStringLiteral("kept"));
    SaveStoredSettingsIfChanged();
    EXPECT_EQ(FileBytes(SettingsPath()), before);
    EXPECT_EQ(SettingsRoot().attribute(QStringLiteral("Verzió")), QStringLiteral("1.0.0.0"));
}

TEST_F(StoredSettingsTest, UnreadableFileIsSetAsideTheUserIsToldAndDefaultsAreUsed)
{
    struct Case { const char *name; QByteArray content; bool encipher; };
    // Where encipher is false the bytes are written as they are and fail before any XML is seen.
    // Where it is true they decipher well and fail later, as text that does not parse or has the
    // wrong root element.
    const Case cases[] = {
        {"plain, not enciphered", ValidSettings, false},
        {"empty file", QByteArray(), false},
        {"cut short", QByteArray(), false}, // filled below from a whole file
        {"not XML", "this is not xml at all", true},
        {"other root", "<?xml version=\"1.0\"?><Ügyféladatbázis/>", true},
        {"broken XML", "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><Vendrik><Ügyvédek>", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the set-aside file of the previous pass, so that exactly one can be expected
        // below.
        QDir(ConfigDir()).removeRecursively();
        QByteArray content = c.content;
        // A whole file is enciphered, and its first 40 bytes are then written back raw.
        // Enciphering the piece again would give a sound file with damaged content, which is a
        // different case.
        if (QByteArray(c.name) == "cut short") {
            WriteEnciphered(SettingsPath(), ValidSettings);
            content = FileBytes(SettingsPath()).left(40);
        }
        if (c.encipher)
            WriteEnciphered(SettingsPath(), content);
        else
            WriteFile(SettingsPath(), content);
        const QByteArray damaged = FileBytes(SettingsPath());

        // Must exist before the load, which is where the message is raised. A new one in each pass
        // starts with an empty list.
        RecordingPresenter messages;
        LoadStoredSettings();

        const QStringList aside = SetAsideFiles(ConfigDir());
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(FileBytes(ConfigDir() + aside.first()), damaged) << "the old file is kept whole";
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_EQ(messages.texts.first(), QString::fromUtf16(SSettingsFileSetAside).arg(ConfigDir() + aside.first()));
        // Defaults in memory and a readable new file in the old place.
        EXPECT_TRUE(SettingsRoot().findChild(QStringLiteral("Marker")).isNull());
        const auto written = ReadSettingsFile(SettingsPath());
        ASSERT_TRUE(written);
        EXPECT_EQ(written->documentElement().localName(), QStringLiteral("Vendrik"));
        // Drops the defaults, so the next pass loads its own damaged file.
        CloseStoredSettings();
    }
}

// If the old file can neither be used nor moved away, saving has to stay off for the whole run,
// because a write would destroy the only copy. The user is told once, with the path of the file
// left in place.
TEST_F(StoredSettingsTest, FileThatCannotBeSetAsideIsNeverOverwritten)
{
    struct Case { const char *name; bool damaged; bool unreadable; };
    const Case cases[] = {
        {"damaged", true, false},
        {"whole but unreadable", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetFolders();
        if (c.damaged)
            WriteFile(SettingsPath(), "damaged");
        else
            WriteEnciphered(SettingsPath(), ValidSettings);
        const QByteArray before = FileBytes(SettingsPath());
        FileFaults files;
        files.unmovable << SettingsPath();
        // The fault reaches the program's file access but not FileBytes, which reads the same file
        // further down while the fault is still on.
        if (c.unreadable)
            files.unreadable << SettingsPath();

        RecordingPresenter messages;
        LoadStoredSettings();
        // Gives the save a reason to write. Without a change it would do nothing anyway and the
        // test would prove nothing.
        SettingsElement(QStringLiteral("ÜresÜgyvéd")).setText(QStringLiteral("changed"));
        SaveStoredSettingsIfChanged();

        EXPECT_EQ(FileBytes(SettingsPath()), before);
        EXPECT_FALSE(files.replaced.contains(SettingsPath())) << "not even a replacement is tried";
        EXPECT_TRUE(SetAsideFiles(ConfigDir()).isEmpty());
        EXPECT_EQ(messages.texts, QStringList{QString::fromUtf16(SSettingsFileNotSetAside).arg(SettingsPath())});
        // The run goes on with the defaults, changes kept in memory.
        EXPECT_EQ(SettingsElement(QStringLiteral("ÜresÜgyvéd")).peekText(), QStringLiteral("changed"));
        CloseStoredSettings();
    }
}

TEST_F(StoredSettingsTest, FileInAReadOnlyFolderIsNeverOverwritten)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root renames in a read-only folder; the case above covers the guard for root";
    WriteFile(SettingsPath(), "damaged");
    // Renaming needs write permission on the folder, while overwriting in place needs it on the
    // file only. So the move fails here, yet a careless save could still get through.
    QFile::setPermissions(ConfigDir(), QFile::ReadOwner | QFile::ExeOwner);
    RecordingPresenter messages;
    LoadStoredSettings();
    SettingsElement(QStringLiteral("ÜresÜgyvéd")).setText(QStringLiteral("changed"));
    SaveStoredSettingsIfChanged();
    // Restored before the checks, so the folder can be cleaned up whatever they find.
    QFile::setPermissions(ConfigDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(FileBytes(SettingsPath()), QByteArray("damaged"));
    EXPECT_EQ(messages.texts, QStringList{QString::fromUtf16(SSettingsFileNotSetAside).arg(SettingsPath())});
}

// A file that cannot be read can still be renamed, so it is moved aside like a damaged one. This
// keeps its content for the day it becomes readable, while the run continues with defaults.
TEST_F(StoredSettingsTest, FileWithoutReadPermissionIsSetAsideToo)
{
    WriteEnciphered(SettingsPath(), ValidSettings);
    const QByteArray before = FileBytes(SettingsPath());
    FileFaults files;
    files.unreadable << SettingsPath();
    RecordingPresenter messages;
    LoadStoredSettings();
    const QStringList aside = SetAsideFiles(ConfigDir());
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(messages.texts, QStringList{QString::fromUtf16(SSettingsFileSetAside).arg(ConfigDir() + aside.first())});
    EXPECT_EQ(FileBytes(ConfigDir() + aside.first()), before) << "the lawyers and options it holds survive";
    EXPECT_TRUE(SettingsRoot().findChild(QStringLiteral("Marker")).isNull()) << "defaults are used";
    // The fault goes by path, and the new file has the path of the old one. It must be lifted
    // before that file can be read.
    files.unreadable.clear();
    EXPECT_TRUE(ReadSettingsFile(SettingsPath())) << "a new file with the defaults";
}

TEST_F(StoredSettingsTest, FileWithoutReadPermissionBitsIsSetAside)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads files without read permission; the case above covers it for root";
    WriteEnciphered(SettingsPath(), ValidSettings);
    QFile::setPermissions(SettingsPath(), QFile::WriteOwner);
    RecordingPresenter messages;
    LoadStoredSettings();
    const QStringList aside = SetAsideFiles(ConfigDir());
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(messages.texts, QStringList{QString::fromUtf16(SSettingsFileSetAside).arg(ConfigDir() + aside.first())});
    // Permission bits travel with a rename, so the set-aside copy is still write-only until this
    // line.
    QFile::setPermissions(ConfigDir() + aside.first(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(Decipher(ConfigDir() + aside.first()).contains("kept"));
}

TEST_F(StoredSettingsTest, OversizedFileIsSetAsideUnreadAndDefaultsAreUsed)
{
    // Sparse: the size is there, the disk blocks are not.
    {
        // No load has made the folder yet, and opening a file does not create one.
        QDir().mkpath(ConfigDir());
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One cipher block over the limit. The inner block closes the file before the load looks
        // at it.
        ASSERT_TRUE(file.resize(MaxDataFileSize + CipherBlockSize));
    }
    RecordingPresenter messages;
    LoadStoredSettings();
    const QStringList aside = SetAsideFiles(ConfigDir());
    ASSERT_EQ(aside.size(), 1);
    // Comparing the size shows that the file was kept at full length without reading it into
    // memory.
    EXPECT_EQ(QFileInfo(ConfigDir() + aside.first()).size(), MaxDataFileSize + CipherBlockSize);
    EXPECT_EQ(messages.texts, QStringList{QString::fromUtf16(SSettingsFileSetAside).arg(ConfigDir() + aside.first())});
    const auto written = ReadSettingsFile(SettingsPath());
    ASSERT_TRUE(written);
    EXPECT_EQ(written->documentElement().localName(), QStringLiteral("Vendrik"));
}

TEST_F(StoredSettingsTest, TextSurvivesTheDeclaredEncodingAndCharactersItLacksAreNotLost)
{
    struct Case { const char *name; QString text; QByteArray mustContain; };
    // Expected bytes follow ISO-8859-2: ő is F5, ű is FB, Š is A9 and Ž is AE, whereas
    // Windows-1250 has the last two at 8A and 8E. Characters the encoding lacks become decimal
    // references: € is U+20AC, so 8364, and 中 is U+4E2D, so 20013.
    const Case cases[] = {
        {"Hungarian long accents", QStringLiteral("Kőműves Űrhajós"), QByteArray("K\xf5m\xfbves \xdbrhaj\xf3s")},
        {"letters ISO-8859-2 has but Windows-1250 places elsewhere", QStringLiteral("Šimon Žofia"), QByteArray("\xa9imon \xaeofia")},
        {"characters outside ISO-8859-2", QStringLiteral("€ 中"), QByteArray("&#8364; &#20013;")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LoadStoredSettings();
        SettingsElement(QStringLiteral("ÜresÜgyvéd")).setText(c.text);
        SaveStoredSettingsIfChanged();
        // Closing first makes the text below come from the file and not from the document still in
        // memory.
        CloseStoredSettings();

        EXPECT_TRUE(Decipher(SettingsPath()).contains(c.mustContain));
        LoadStoredSettings();
        EXPECT_EQ(SettingsElement(QStringLiteral("ÜresÜgyvéd")).peekText(), c.text);
        CloseStoredSettings();
    }
}

TEST_F(StoredSettingsTest, FileBesideTheExecutableIsMovedOnceAndNeverReadAgain)
{
    WriteEnciphered(ExeDir() + QStringLiteral("Vendrik.dat"), ValidSettings);
    // The load moves the file into the configuration folder, so it is gone from beside the
    // executable while its content is in use.
    LoadStoredSettings();
    EXPECT_FALSE(QFileInfo::exists(ExeDir() + QStringLiteral("Vendrik.dat")));
    EXPECT_EQ(SettingsRoot().findChild(QStringLiteral("Marker")).peekText(), QStringLiteral("kept"));
    CloseStoredSettings();

    // Both places hold one: the configuration folder wins, the other stays.
    QByteArray other = ValidSettings;
    // Gives the second file a different Marker, so the value read tells which of the two was
    // loaded.
    other.replace("kept", "beside");
    WriteEnciphered(ExeDir() + QStringLiteral("Vendrik.dat"), other);
    const QByteArray besideBytes = FileBytes(ExeDir() + QStringLiteral("Vendrik.dat"));
    LoadStoredSettings();
    EXPECT_EQ(SettingsRoot().findChild(QStringLiteral("Marker")).peekText(), QStringLiteral("kept"));
    EXPECT_EQ(FileBytes(ExeDir() + QStringLiteral("Vendrik.dat")), besideBytes);
}

TEST_F(StoredSettingsTest, OldLawyerRecordsAreUpgradedInMemoryOnly)
{
    // No upgrade marker here, so the load has to upgrade. The three lawyers have a Kamara with a
    // number, no Kamara at all, and an empty Kamara.
    const QByteArray old =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Vendrik><Ügyvédek>"
        "<Ügyvéd><Név>A</Név><Kamara><KamaraiNyilvántartásiSzám>123</KamaraiNyilvántartásiSzám></Kamara>"
        "<Belépés>x</Belépés><Telefon>1</Telefon></Ügyvéd>"
        "<Ügyvéd><Név>B</Név><Belépés>y</Belépés></Ügyvéd>"
        "<Ügyvéd><Név>C</Név><Kamara/></Ügyvéd>"
        "</Ügyvédek></Vendrik>";
    WriteEnciphered(SettingsPath(), old);
    const QByteArray before = FileBytes(SettingsPath());
    LoadStoredSettings();

    struct Case { int index; QString markup; };
    // The presence of Kamara decides. In A the number 123 moves into a new last element, and
    // Kamara and Belépés disappear. B has no Kamara and keeps even its Belépés. C gets the new
    // element with empty text.
    const Case cases[] = {
        {0, QStringLiteral("<Ügyvéd><Név>A</Név><Telefon>1</Telefon><KamaraiAzonosítóSzám>123</KamaraiAzonosítóSzám></Ügyvéd>")},
        {1, QStringLiteral("<Ügyvéd><Név>B</Név><Belépés>y</Belépés></Ügyvéd>")},
        {2, QStringLiteral("<Ügyvéd><Név>C</Név><KamaraiAzonosítóSzám></KamaraiAzonosítóSzám></Ügyvéd>")},
    };
    const vk::xml::Node lawyers = SettingsRoot().findChild(QStringLiteral("Ügyvédek"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(lawyers.child(c.index).toXml(), c.markup);
    }
    EXPECT_FALSE(SettingsRoot().findChild(QString::fromUtf16(SSettingsUpgrades)).findChild(QString::fromUtf16(SUpgrade20180905)).isNull());
    EXPECT_EQ(FileBytes(SettingsPath()), before) << "loading writes nothing";
}

TEST_F(StoredSettingsTest, SavingLeavesFilesOfTheCurrentFolderAlone)
{
    // The current folder belongs to the whole process, so it is put back before the test ends.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ExeDir()));
    WriteFile(ExeDir() + QStringLiteral("Vendrik_debug.xml"), "<mine/>");
    LoadStoredSettings();
    SettingsElement(QStringLiteral("ÜresÜgyvéd")).setText(QStringLiteral("x"));
    SaveStoredSettingsIfChanged();
    QDir::setCurrent(previous);
    EXPECT_EQ(FileBytes(ExeDir() + QStringLiteral("Vendrik_debug.xml")), QByteArray("<mine/>"));
}

TEST_F(StoredSettingsTest, FoldersThatCannotBeMadeRaiseTheirOwnMessages)
{
    struct Case { const char *name; QString blocker; std::function<QString()> call; const char16_t *message; };
    // A plain file where a folder is needed stops its creation even for root, which permission
    // bits would not. An empty blocker means the data root itself lies below a file. The last case
    // shows that a load passes the folder's exception on.
    const Case cases[] = {
        {"data root is a file", QString(), [] { return CommonAppDataFolder(); }, SCommonAppDataUnavailable},
        {"configuration", QStringLiteral("Morvell/Vendrik/4.0"), [] { return ConfigurationFolder(); }, SConfigurationFolderNotCreated},
        {"update", QStringLiteral("Morvell/Vendrik/Update"), [] { return UpdateFolder(); }, SUpdateFolderNotCreated},
        {"settings load", QStringLiteral("Morvell/Vendrik/4.0"), [] { LoadStoredSettings(); return QString(); }, SConfigurationFolderNotCreated},
    };
    const QByteArray savedRoot = qgetenv("VK_DATA_ROOT");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the blocker of the previous pass along with any folders made.
        QDir(DataRoot()).removeRecursively();
        if (c.blocker.isEmpty()) {
            WriteFile(DataRoot() + QStringLiteral("plainfile"), "x");
            qputenv("VK_DATA_ROOT", QFile::encodeName(DataRoot() + QStringLiteral("plainfile/below")));
        } else {
            WriteFile(DataRoot() + c.blocker, "a file where a folder should be");
        }
        try {
            c.call();
            ADD_FAILURE() << "no exception";
        } catch (const EStoredSettingsFolder &e) {
            EXPECT_EQ(e.message(), QString::fromUtf16(c.message));
        }
        // The variable holds for the whole process, so later cases and tests need the old root
        // back.
        qputenv("VK_DATA_ROOT", savedRoot);
    }
}

// Asking for a folder also creates it, so the two calls come before the isDir checks. Paths are
// compared as text, closing slash included.
TEST_F(StoredSettingsTest, FoldersAreCreatedUnderTheDataRoot)
{
    EXPECT_EQ(ConfigurationFolder(), ConfigDir());
    EXPECT_EQ(UpdateFolder(), UpdateDir());
    EXPECT_EQ(MRUFilePath(), ConfigDir() + QStringLiteral("VendrikMRU.ini"));
    EXPECT_TRUE(QFileInfo(ConfigDir()).isDir());
    EXPECT_TRUE(QFileInfo(UpdateDir()).isDir());
}
