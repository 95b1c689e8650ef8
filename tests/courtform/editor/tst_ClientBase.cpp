/*
 * Exercises opening, saving, importing and reloading the client database on real encrypted files
 * in a temporary folder. The fixture redirects the data root to that folder and installs file
 * operations whose renames can be made to fail, and it undoes both after each test. Parties are
 * supplied as XML, saved or imported under a presenter that scripts or records the messages, and
 * the outcome is judged mainly by decrypting the stored file instead of asking the copy in memory.
 * The database must be open before a save or an import, and tests that loop over cases close it
 * before preparing the file for the next one. The last test checks the rules for what may be saved
 * and needs no database.
 */
#include "courtform/editor/ClientBase.h"
#include "support/ScriptedPresenter.h"

#include "framework/model/Cipher.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/VerString.h"
#include "platform/DataFolders.h"
#include "platform/FileOperations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Turns the UTF-16 message and name constants into a QString; the text must end in a zero, since
// no length is passed.
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// A file that can't be opened gives an empty array, the same as an empty file, so a comparison
// with known content fails in both cases.
QByteArray ReadBytes(const QString &Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content. ASSERT_TRUE works here because the function returns void; on failure
// it leaves this helper, not the calling test.
void WriteBytes(const QString &Path, const QByteArray &Bytes)
{
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(Bytes);
}

// A court-form party as the request holds it.
QString PersonXml(const QString &Name, const QString &TaxId, const QString &Extra = QString())
{
    // The three values go into one arg call, which replaces all markers in a single pass, so a
    // name containing %2 would not be expanded again. Extra is inserted as raw XML between the tax
    // identifier and the residence, and nothing is escaped.
    return u"<Személymutató><Név>%1</Név><SzületésiIdő>1970.01.02</SzületésiIdő><AnyjaNeve>Kiss Mária</AnyjaNeve>"
           u"<AdóazonosítóJel>%2</AdóazonosítóJel>%3<Lakóhely><TagoltCím><Ország>HU</Ország><Irsz>1011</Irsz>"
           u"<Hely>Budapest</Hely><Terület>Fő</Terület><Jelleg>utca</Jelleg><Hsz>1.</Hsz></TagoltCím></Lakóhely>"
           u"</Személymutató>"_s.arg(Name, TaxId, Extra);
}

// The address is fixed, so two firms made here differ just in name and number. The markers are
// numbered by argument, which is why %2 can come first in the text.
QString FirmXml(const QString &Name, const QString &Number)
{
    return u"<Cégmutató><CégAzonosító><Cégjegyzékszám>%2</Cégjegyzékszám><Név>%1</Név><TagoltCím><Ország>CZ</Ország>"
           u"<Hely>Mladá Boleslav</Hely><Terület>Václava Klementa</Terület><Hsz>869</Hsz></TagoltCím>"
           u"</CégAzonosító></Cégmutató>"_s.arg(Name, Number);
}

// Does real file work except that renames can be switched off, to imitate a file that can't be
// moved.
class RealFileOperations final : public vk::FileOperations
{
public:
    bool FailRename = false;
    bool rename(const QString &From, const QString &To) override
    {
        // With the flag set, the base class is not called at all, so the file stays where it is
        // and the caller sees an ordinary failure.
        return !FailRename && vk::FileOperations::rename(From, To);
    }
};

class ClientBaseTest : public ::testing::Test
{
protected:
    // The data root is redirected before a test asks for the configuration folder. The operations
    // object is handed over as a pointer to a member, so TearDown has to withdraw it before the
    // fixture is destroyed.
    void SetUp() override
    {
        ASSERT_TRUE(m_Root.isValid());
        m_SavedRoot = qgetenv(vk::kDataRootVariable);
        qputenv(vk::kDataRootVariable, QFile::encodeName(m_Root.path()));
        vk::setFileOperations(&m_Operations);
    }
    void TearDown() override
    {
        // Closing comes first, while the redirected folder and the installed operations are still
        // in force.
        CloseClientDatabase();
        vk::setFileOperations(nullptr);
        if (m_SavedRoot.isNull())
            qunsetenv(vk::kDataRootVariable);
        else
            qputenv(vk::kDataRootVariable, m_SavedRoot);
    }

    // Worked out anew on each call, so it follows the redirected root. The folder name is expected
    // to end in a separator, because the file name is simply appended.
    QString DatabaseFile() { return ConfigurationFolder() + S(SClientBaseFileName); }

    // The plain text of the stored file, as the next run will read it.
    vk::xml::DocumentPtr StoredDocument()
    {
        // Bypasses the copy in memory: the file is decrypted and parsed from scratch. Text that
        // can't be parsed leaves the result without a document, so callers test the pointer first.
        QByteArray plain;
        DecryptFileToStream(DatabaseFile(), plain);
        vk::xml::ParseResult parsed = vk::xml::Document::parse(plain);
        return parsed.document;
    }

    // Lists the stored entries in file order. An unreadable file yields one marker string instead
    // of an empty list, so it can't be mistaken for an empty database.
    QStringList StoredDescriptions()
    {
        QStringList result;
        const vk::xml::DocumentPtr document = StoredDocument();
        if (!document)
            return {u"<unreadable>"_s};
        // Whatever is not a person entry is described as a firm, so a stray element would still
        // add a line and upset the counts.
        for (vk::xml::Node child = document->documentElement().firstChild(); !child.isNull();
             child = child.nextSibling())
            result << (child.localName() == S(SPersonEntry) ? PersonDescription(child) : FirmDescription(child));
        return result;
    }

    // The fixture keeps a reference to each parsed party, so nodes taken from it stay valid until
    // the test ends. EXPECT_TRUE is used because ASSERT can't be used in a function that returns a
    // value.
    vk::xml::DocumentPtr Party(const QString &Xml)
    {
        vk::xml::ParseResult parsed = vk::xml::Document::parseString(Xml);
        EXPECT_TRUE(parsed) << parsed.error.toStdString();
        m_Parties.push_back(parsed.document);
        return parsed.document;
    }

    QTemporaryDir m_Root;
    QByteArray m_SavedRoot;
    RealFileOperations m_Operations;
    std::vector<vk::xml::DocumentPtr> m_Parties;
};

// Opening alone must create the file; nothing is saved in this test before the file is read back.
TEST_F(ClientBaseTest, AMissingFileGivesAnEmptyDatabaseWrittenAtOnceWithTheProgramVersion)
{
    OpenClientDatabase();
    ASSERT_TRUE(QFile::exists(DatabaseFile()));
    const vk::xml::DocumentPtr stored = StoredDocument();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->documentElement().localName(), S(SClientBaseRoot));
    EXPECT_EQ(stored->documentElement().attribute(S(SClientBaseVersionAttribute)), GetFileVersion());
    EXPECT_FALSE(stored->documentElement().hasChildren());
}

// The second save must find the entry by itself, report it with the other message and leave the
// file with one entry.
TEST_F(ClientBaseTest, SavingTheSamePersonTwiceStoresItOnce)
{
    OpenClientDatabase();
    const vk::xml::DocumentPtr party = Party(PersonXml(u"Nagy Péter"_s, u"8123456789"_s));
    vktest::ScriptedPresenter presenter;
    presenter.expect(S(SShowPersonSaved)).expect(S(SShowPersonAlreadyInDatabase));
    SaveEntryToClientDatabase(party->documentElement());
    SaveEntryToClientDatabase(party->documentElement());
    EXPECT_EQ(StoredDescriptions(), QStringList{PersonDescription(party->documentElement())});
    // A party saved from a request has no birth place.
    EXPECT_TRUE(StoredDocument()->documentElement().firstChild().findChild(u"SzületésiHely"_s).isNull());
}

// Name, birth date, mother and address are the same in both parties; a differing tax number is
// enough to make a second entry, without a question.
TEST_F(ClientBaseTest, PersonsDifferingInTheirHungarianTaxNumberAreTwoEntries)
{
    OpenClientDatabase();
    const vk::xml::DocumentPtr first = Party(PersonXml(u"Nagy Péter"_s, u"8123456789"_s));
    const vk::xml::DocumentPtr second = Party(PersonXml(u"Nagy Péter"_s, u"8987654321"_s));
    vktest::ScriptedPresenter presenter;
    presenter.expect(S(SShowPersonSaved)).expect(S(SShowPersonSaved));
    SaveEntryToClientDatabase(first->documentElement());
    SaveEntryToClientDatabase(second->documentElement());
    EXPECT_EQ(StoredDescriptions().size(), 2);
}

// The description shows a foreign identifier only with its country; a party whose
// request lacks the country element has the same description as the stored
// person but another identifier, and the user decides.
TEST_F(ClientBaseTest, ADuplicateWithAnotherTaxIdentifierIsReplacedInPlaceOnlyOnYes)
{
    struct Case { const char *name; vk::MessageButton answer; QString expectedForeignId; };
    const Case cases[] = {
        {"Yes replaces", vk::Yes, u"X-77"_s},
        {"No keeps", vk::No, u""_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new database, or the entries of the previous answer would still
        // be there.
        QFile::remove(DatabaseFile());
        OpenClientDatabase();
        const vk::xml::DocumentPtr stored = Party(PersonXml(u"Kovács Anna"_s, u"8123456789"_s,
                                                            u"<KülföldiAdóazonosítóJel/><Ország/>"_s));
        // The firm is saved after the person so that the position can be checked: an entry
        // replaced by removing and appending would end up behind the firm.
        const vk::xml::DocumentPtr other = Party(FirmXml(u"Alfa Kft."_s, u"01-09-123456"_s));
        const vk::xml::DocumentPtr changed = Party(PersonXml(u"Kovács Anna"_s, u"8123456789"_s,
                                                             u"<KülföldiAdóazonosítóJel>X-77</KülföldiAdóazonosítóJel>"_s));
        {
            vktest::ScriptedPresenter presenter;
            presenter.expect(S(SShowPersonSaved)).expect(S(SShowPersonSaved));
            SaveEntryToClientDatabase(stored->documentElement());
            SaveEntryToClientDatabase(other->documentElement());
        }
        const QByteArray before = ReadBytes(DatabaseFile());
        {
            vktest::ScriptedPresenter presenter;
            // The question names both identifiers: 8123456789 for the stored person, whose foreign
            // one is empty, and X-77 for the new one. The parentheses are empty because the
            // changed party has no country element.
            presenter.expect(S(SAskOverwritePersonTaxId1) + u"8123456789"_s + S(SAskOverwritePersonTaxId2)
                                 + u"X-77 ()"_s + S(SAskOverwritePersonTaxId3),
                             c.answer);
            SaveEntryToClientDatabase(changed->documentElement());
        }
        const vk::xml::DocumentPtr after = StoredDocument();
        ASSERT_TRUE(after);
        const vk::xml::Node first = after->documentElement().firstChild();
        EXPECT_EQ(first.localName(), S(SPersonEntry));
        // Yes must bring X-77 into the first entry, while No leaves the foreign identifier empty.
        // The firm behind it has to remain the second and last entry either way.
        EXPECT_EQ(first.findChild(u"KülföldiAdóazonosítóJel"_s).peekText(), c.expectedForeignId);
        EXPECT_EQ(first.nextSibling().localName(), S(SFirmEntry));
        EXPECT_TRUE(first.nextSibling().nextSibling().isNull());
        if (c.answer == vk::No)
            EXPECT_EQ(ReadBytes(DatabaseFile()), before);
        CloseClientDatabase();
    }
}

// Uses letters outside Latin-1, such as Ő, Ű and Š, which a wrong encoding on the way to the file
// or back would damage.
TEST_F(ClientBaseTest, AccentedNamesRoundTripThroughTheFile)
{
    OpenClientDatabase();
    const vk::xml::DocumentPtr person = Party(PersonXml(u"Őri Űrsula Ödönné"_s, u"8123456789"_s));
    const vk::xml::DocumentPtr firm = Party(FirmXml(u"Škoda Auto a.s."_s, u""_s));
    vktest::ScriptedPresenter presenter;
    presenter.expect(S(SShowPersonSaved)).expect(S(SShowPersonSaved));
    SaveEntryToClientDatabase(person->documentElement());
    SaveEntryToClientDatabase(firm->documentElement());
    // After the reload the entries in memory come from the file, so the following checks cover the
    // way back as well.
    ReloadClientDatabase();
    const vk::xml::Node root = ClientDatabaseRoot();
    EXPECT_EQ(root.firstChild().findChild(u"Név"_s).peekText(), u"Őri Űrsula Ödönné"_s);
    EXPECT_EQ(FirmDescription(root.firstChild().nextSibling()), FirmDescription(firm->documentElement()));
    QByteArray plain;
    DecryptFileToStream(DatabaseFile(), plain);
    // Looks for the UTF-8 bytes in the decrypted text, so the accented letter has to be stored as
    // itself and not as a character reference.
    EXPECT_TRUE(plain.contains(u"Škoda Auto a.s."_s.toUtf8()));
}

TEST_F(ClientBaseTest, ImportAddsOnlyNewEntriesAndDropsTheBirthPlace)
{
    OpenClientDatabase();
    const vk::xml::DocumentPtr present = Party(PersonXml(u"Nagy Péter"_s, u"8123456789"_s));
    {
        vktest::ScriptedPresenter presenter;
        presenter.expect(S(SShowPersonSaved));
        SaveEntryToClientDatabase(present->documentElement());
    }
    // Carries a birth place, which the import must drop, and is placed in the file twice to check
    // that repeats within one import are noticed too.
    const QString twice = PersonXml(u"Szabó Éva"_s, u"8111111111"_s, u"<SzületésiHely>Pécs</SzületésiHely>"_s);
    // Five children follow the root: a person already present, a new one, an unknown element, the
    // new one again, and a firm. The import adds 0 + 1 + 0 + 0 + 1 entries to the one stored,
    // which gives the three expected below.
    const QString importText = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Ügyféladatbázis Verzió=\"1.0.0.0\">"_s
        + PersonXml(u"Nagy Péter"_s, u"8123456789"_s) + twice + u"<Egyéb/>"_s + twice
        + FirmXml(u"Béta Zrt."_s, u"01-10-000001"_s) + u"</Ügyféladatbázis>"_s;
    const QString importPath = m_Root.filePath(u"import.dat"_s);
    EncryptStringToFile(importText, importPath);
    {
        vktest::ScriptedPresenter presenter;
        // One message closes the whole import; there is no message per added or skipped entry.
        presenter.expect(S(SShowLoadCompleted));
        ImportClientDatabaseFile(importPath);
    }
    const QStringList stored = StoredDescriptions();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_TRUE(stored[1].startsWith(u"Szabó Éva"_s));
    EXPECT_TRUE(stored[2].startsWith(u"Béta Zrt."_s));
    EXPECT_TRUE(StoredDocument()->documentElement().child(1).findChild(u"SzületésiHely"_s).isNull());
}

// An import that fails at any stage, whether at finding, decrypting or parsing the file, must
// leave both the stored file and the entries in memory as they were.
TEST_F(ClientBaseTest, AnUnreadableImportLeavesTheFileByteForByte)
{
    const QByteArray otherKey = QByteArray::fromHex("ffeeddccbbaa99887766554433221100");
    const QByteArray seed = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QByteArray plain = (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Ügyféladatbázis>"_s
                              + PersonXml(u"Idegen Ödön"_s, u"8222222222"_s) + u"</Ügyféladatbázis>"_s).toUtf8();
    struct Case { const char *name; QByteArray content; };
    // The first case holds a well-formed database under a different key, so it fails for the key
    // and not for its content. The empty array of the last case stands for no file.
    const Case cases[] = {
        {"another key", EncipherBytes(plain, otherKey, seed)},
        {"garbage", QByteArray("not a database file at all")},
        {"missing", QByteArray()},
    };
    OpenClientDatabase();
    const vk::xml::DocumentPtr present = Party(PersonXml(u"Nagy Péter"_s, u"8123456789"_s));
    {
        vktest::ScriptedPresenter presenter;
        presenter.expect(S(SShowPersonSaved));
        SaveEntryToClientDatabase(present->documentElement());
    }
    const QByteArray before = ReadBytes(DatabaseFile());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_Root.filePath(QString::fromLatin1(c.name) + u".dat"_s);
        // No file is written for the missing case, so the import gets a path that does not exist.
        if (!c.content.isEmpty())
            WriteBytes(path, c.content);
        vktest::ScriptedPresenter presenter;
        presenter.expect(S(SShowFileCorrupt));
        ImportClientDatabaseFile(path);
        EXPECT_EQ(ReadBytes(DatabaseFile()), before);
        EXPECT_EQ(ClientDatabaseRoot().childCount(), 1);
    }
}

// Records every message and answers OK: for texts that name a file only known
// afterwards.
class RecordingPresenter final : public vk::MessagePresenter
{
public:
    // Installs itself and remembers the presenter it replaces; the destructor puts that one back.
    // Nested presenters must therefore be destroyed in the reverse order of their creation, as
    // local objects are.
    RecordingPresenter() : m_Previous(vk::messagePresenter()) { vk::setMessagePresenter(this); }
    ~RecordingPresenter() override { vk::setMessagePresenter(m_Previous); }
    vk::MessageButton present(const vk::MessageRequest &Request) override
    {
        Texts << Request.text;
        return vk::Ok;
    }
    QStringList Texts;

private:
    vk::MessagePresenter *m_Previous;
};

// Runs the same damaged file through two outcomes: the rename succeeds and a new database takes
// its place, or it fails and the damaged file must survive every later save.
TEST_F(ClientBaseTest, AnUnreadableFileAtStartIsKeptAsideAndNeverOverwritten)
{
    struct Case { const char *name; bool renameFails; };
    const Case cases[] = {{"set aside", false}, {"cannot be moved", true}};
    const QByteArray garbage = QByteArrayLiteral("\x01\x02 damaged client database \xff");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the file set aside by the previous case, which would otherwise be counted
        // in kept.
        for (const QString &name : QDir(ConfigurationFolder()).entryList(QDir::Files))
            QFile::remove(ConfigurationFolder() + name);
        WriteBytes(DatabaseFile(), garbage);
        // Both cases share the fixture's operations object, so the flag is set anew each time,
        // before the opening that tries the rename.
        m_Operations.FailRename = c.renameFails;
        // Has to exist before the opening, because the message is raised from there.
        RecordingPresenter presenter;
        OpenClientDatabase();
        ASSERT_EQ(presenter.Texts.size(), 1);
        // The database is usable in memory in both cases, with a root and no entries, even when
        // the file could not be moved.
        ASSERT_FALSE(ClientDatabaseRoot().isNull());
        EXPECT_FALSE(ClientDatabaseRoot().hasChildren());
        // The middle part of the name is chosen while the file is set aside, so the test finds it
        // by pattern and then uses it to build the expected message.
        const QStringList kept = QDir(ConfigurationFolder()).entryList({u"Cb.dat.*.hibas"_s}, QDir::Files);
        if (!c.renameFails) {
            ASSERT_EQ(kept.size(), 1);
            EXPECT_EQ(ReadBytes(ConfigurationFolder() + kept[0]), garbage);
            EXPECT_EQ(presenter.Texts[0], S(SClientBaseFileSetAside).arg(ConfigurationFolder() + kept[0]));
            // The empty database took the old file's place.
            ASSERT_TRUE(StoredDocument());
        } else {
            EXPECT_TRUE(kept.isEmpty());
            EXPECT_EQ(presenter.Texts[0], S(SClientBaseFileNotSetAside).arg(DatabaseFile()));
            const vk::xml::DocumentPtr party = Party(PersonXml(u"Nagy Péter"_s, u"8123456789"_s));
            // As the damaged file is still in place, saving has to be refused with an exception
            // instead of writing over what might yet be recovered.
            EXPECT_THROW(SaveEntryToClientDatabase(party->documentElement()), EClientBaseNotSaved);
            EXPECT_EQ(ReadBytes(DatabaseFile()), garbage);
            // The refused entry is not left in memory as if it were saved.
            EXPECT_FALSE(ClientDatabaseRoot().hasChildren());
        }
        CloseClientDatabase();
    }
}

// Tests the two rules on plain strings. A text made of blanks or tabs counts as missing.
TEST(ClientBaseRules, WhatMaySaveAParty)
{
    // A person needs a name, a mother's name and a city, where the foreign city can stand in for
    // the domestic one: Wien alone is accepted, a blank city with no foreign one is not.
    struct Case { QString name, mother, city, foreignCity; bool expected; };
    const Case persons[] = {
        {u"Nagy Péter"_s, u"Kiss Mária"_s, u"Budapest"_s, u""_s, true},
        {u"Nagy Péter"_s, u"Kiss Mária"_s, u""_s, u"Wien"_s, true},
        {u"Nagy Péter"_s, u"  \t"_s, u"Budapest"_s, u""_s, false},
        {u" "_s, u"Kiss Mária"_s, u"Budapest"_s, u""_s, false},
        {u"Nagy Péter"_s, u"Kiss Mária"_s, u" "_s, u""_s, false},
    };
    for (const Case &c : persons)
        EXPECT_EQ(CanSavePersonToClientDatabase(c.name, c.mother, c.city, c.foreignCity), c.expected)
            << c.name.toStdString() << "/" << c.mother.toStdString();
    // A firm needs a name, a city and a number. A foreign number counts together with its country:
    // U123 with AT is accepted, U123 without a country is refused.
    struct FirmCase { QString name, city, number, country, foreignNumber; bool expected; };
    const FirmCase firms[] = {
        {u"Alfa Kft."_s, u"Budapest"_s, u"01-09-123456"_s, u""_s, u""_s, true},
        {u"Alfa GmbH"_s, u"Wien"_s, u""_s, u"AT"_s, u"U123"_s, true},
        {u"Alfa GmbH"_s, u"Wien"_s, u""_s, u""_s, u"U123"_s, false},
        {u"Alfa Kft."_s, u" "_s, u"01-09-123456"_s, u""_s, u""_s, false},
    };
    for (const FirmCase &c : firms)
        EXPECT_EQ(CanSaveFirmToClientDatabase(c.name, c.city, c.number, c.country, c.foreignNumber), c.expected)
            << c.name.toStdString();
}

} // namespace
