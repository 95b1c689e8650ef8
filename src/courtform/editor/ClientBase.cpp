/*
 * Keeps the client database, a list of persons and firms, as one XML document in memory and as an
 * encrypted file in the configuration folder. All functions share a single store holding the
 * document, its path and a flag that blocks saving; OpenClientDatabase fills it and must run
 * before entries are added or saved. Entries are never moved between documents: their known fields
 * are copied into a new element, and duplicates are found by comparing descriptions. Adding an
 * entry changes memory only, and SaveClientDatabase is the step that writes it to disk.
 */
#include "ClientBase.h"

#include "framework/model/Cipher.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/VerString.h"
#include "platform/DataFolders.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// A null Document means that the database is closed. After opening there is a document with a
// root, even if the file could not be read.
struct TClientBaseStore
{
    vk::xml::DocumentPtr Document;
    QString Path;
    // Set when an unreadable file could not be set aside: it is never overwritten.
    bool SavingBlocked = false;
};

// Created on first use and kept until the program ends, so the reference stays valid while the
// document inside it is replaced by closing or reloading.
TClientBaseStore &Store()
{
    static TClientBaseStore store;
    return store;
}

QString Name(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// The text of a child looked up without creating it: a source entry of a
// court-form document is never changed by being read.
QString ChildText(const vk::xml::Node &Parent, const QString &ChildName)
{
    if (Parent.isNull())
        return QString();
    const vk::xml::Node child = Parent.findChild(ChildName);
    return child.isNull() ? QString() : child.peekText();
}

// The only plain fields of a person that CopyPersonEntry carries over; a field missing from this
// list is lost on copying. The two residences are nested and handled separately there.
const QStringList &PersonTextChildren()
{
    static const QStringList names{u"Név"_s, u"SzületésiIdő"_s, u"AnyjaNeve"_s, u"AdóazonosítóJel"_s,
                                   u"KülföldiAdóazonosítóJel"_s, u"Ország"_s};
    return names;
}

// Shared by CopyFirmEntry and SaveFirmIdentityToClientDatabase, so a new field added here reaches
// both. "TagoltCím" has children of its own, and both loops treat it apart from the plain texts.
const QStringList &FirmChildren()
{
    static const QStringList names{u"Cégjegyzékszám"_s, u"NyilvántartásiSzám"_s, u"KülföldiNyilvántartásiSzám"_s,
                                   u"KülföldiNyilvántartóHatóságNeve"_s, u"EUID"_s, u"NincsEUID"_s, u"Név"_s,
                                   u"TagoltCím"_s, u"Adószám"_s, u"KülföldiAdószám"_s, u"Ország"_s};
    return names;
}

// The key by which duplicates are recognised. An element that is neither a person nor a firm gives
// an empty string.
QString Description(const vk::xml::Node &Entry)
{
    const QString name = Entry.localName();
    if (name == Name(SPersonEntry))
        return PersonDescription(Entry);
    if (name == Name(SFirmEntry))
        return FirmDescription(Entry);
    return QString();
}

// "8123456789" for a Hungarian identifier, "X12 (DE)" for a foreign one.
QString TaxIdForm(const vk::xml::Node &Entry)
{
    const QString country = TrimSpacesAndControls(ChildText(Entry, u"Ország"_s));
    const QString foreign = TrimSpacesAndControls(ChildText(Entry, u"KülföldiAdóazonosítóJel"_s));
    // A country or a foreign number alone is enough to make the identifier a foreign one. The
    // Hungarian number is then ignored, even if present.
    if (country.isEmpty() && foreign.isEmpty())
        return TrimSpacesAndControls(ChildText(Entry, u"AdóazonosítóJel"_s));
    return foreign + u" ("_s + country + u")"_s;
}

vk::xml::DocumentPtr NewDatabaseDocument()
{
    vk::xml::DocumentPtr document = vk::xml::Document::create(u"UTF-8"_s);
    return document;
}

// exists() follows links and is false for one whose target is gone. The second test still reports
// such a link, so opening does not mistake the path for a free one.
bool FileIsThere(const QString &Path)
{
    const QFileInfo info(Path);
    return info.exists() || info.isSymLink();
}

// The document held in the file, or null when it cannot be read, deciphered
// or parsed, or holds no root.
vk::xml::DocumentPtr ReadDatabaseFile(const QString &Path)
{
    // Every failure becomes null, which OpenClientDatabase takes as the sign to set the file
    // aside.
    try {
        QByteArray plain;
        DecryptFileToStream(Path, plain);
        vk::xml::ParseResult parsed = vk::xml::Document::parse(plain);
        if (!parsed || parsed.document->documentElement().isNull())
            return nullptr;
        return parsed.document;
    } catch (const std::exception &) {
        return nullptr;
    }
}

} // namespace

// Null while the database is closed. The pointer should not be kept across a close or reload,
// since the store then lets go of this document.
vk::xml::Document *ClientDatabase()
{
    return Store().Document.get();
}

// Hands out a copy of the pointer, which goes on referring to the same document after a reload has
// put another one in the store.
vk::xml::DocumentPtr SharedClientDatabase()
{
    return Store().Document;
}

vk::xml::Node ClientDatabaseRoot()
{
    return Store().Document ? Store().Document->documentElement() : vk::xml::Node();
}

QString ClientDatabasePath()
{
    return Store().Path;
}

// Ends in one of three states: the file's content is loaded; a new database is created and saved,
// because there was no file or the unreadable one was set aside; or an empty database exists in
// memory only, with saving blocked.
void OpenClientDatabase()
{
    TClientBaseStore &store = Store();
    store.Document.reset();
    store.SavingBlocked = false;
    // The parts are joined without a separator, so the folder path has to end in one.
    store.Path = ConfigurationFolder() + Name(SClientBaseFileName);
    if (FileIsThere(store.Path)) {
        store.Document = ReadDatabaseFile(store.Path);
        if (!store.Document) {
            const QString keptAs = SetAsideDataFile(store.Path);
            // An empty name means that the file could not be set aside and still lies at Path.
            store.SavingBlocked = keptAs.isEmpty();
            ShowErrorMessage(store.SavingBlocked ? Name(SClientBaseFileNotSetAside).arg(store.Path)
                                                 : Name(SClientBaseFileSetAside).arg(keptAs));
        }
    }
    if (!store.Document) {
        // CreateClientDatabase would save at once, and with saving blocked that raises. The empty
        // document is therefore made here, so the program can still work with entries in memory.
        if (store.SavingBlocked) {
            store.Document = NewDatabaseDocument();
            store.Document->setDocumentElement(store.Document->createElement(Name(SClientBaseRoot)));
        } else {
            CreateClientDatabase();
        }
    }
}

// Adds only what is missing: an existing document and root are kept. It saves at once, so Path
// must already be set.
void CreateClientDatabase()
{
    TClientBaseStore &store = Store();
    if (!store.Document)
        store.Document = NewDatabaseDocument();
    store.Document->setEncoding(u"UTF-8"_s);
    if (store.Document->documentElement().isNull())
        store.Document->setDocumentElement(store.Document->createElement(Name(SClientBaseRoot)));
    SaveClientDatabase();
}

// Raises EClientBaseNotSaved when nothing is open or saving is blocked, before anything is
// changed. The program version is put on the root at each save, so the file shows which version
// wrote it last.
void SaveClientDatabase()
{
    TClientBaseStore &store = Store();
    if (!store.Document)
        throw EClientBaseNotSaved(u"Az ügyféladatbázis nincs megnyitva."_s);
    if (store.SavingBlocked)
        throw EClientBaseNotSaved(Name(SClientBaseSavingBlocked).arg(store.Path));
    store.Document->documentElement().setAttribute(Name(SClientBaseVersionAttribute), GetFileVersion());
    EncryptStringToFile(store.Document->toString(true), store.Path);
}

// Does not save: changes not yet written are dropped. ReloadClientDatabase builds on this to
// return to the state on disk.
void CloseClientDatabase()
{
    TClientBaseStore &store = Store();
    store.Document.reset();
    store.Path.clear();
    store.SavingBlocked = false;
}

void ReloadClientDatabase()
{
    CloseClientDatabase();
    OpenClientDatabase();
}

// Copies one level of element texts. A child that Target has and Source lacks keeps its text, and
// a null node on either side means nothing is copied. Target is passed by value, but it is a
// handle, so the changes reach the real node.
void CopyChildTexts(const vk::xml::Node &Source, vk::xml::Node Target)
{
    if (Source.isNull() || Target.isNull())
        return;
    for (vk::xml::Node child = Source.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            Target.childOrCreate(child.localName()).setText(child.peekText());
    }
}

// A field missing from Source is written as empty text, so the target ends with the full set of
// fields and an overwritten entry keeps no old value in them.
void CopyPersonEntry(const vk::xml::Node &Source, vk::xml::Node Target)
{
    for (const QString &name : PersonTextChildren())
        Target.childOrCreate(name).setText(ChildText(Source, name));
    for (const QString &residence : {u"Lakóhely"_s, u"KülföldiLakóhely"_s}) {
        // Both address elements are created even if the source has no such residence, so every
        // stored person has the same structure.
        vk::xml::Node targetAddress = Target.childOrCreate(residence).childOrCreate(u"TagoltCím"_s);
        const vk::xml::Node sourceResidence = Source.findChild(residence);
        if (!sourceResidence.isNull())
            CopyChildTexts(sourceResidence.findChild(u"TagoltCím"_s), targetAddress);
    }
}

// Firm data lies one level deeper than a person's, under "CégAzonosító". If the source lacks that
// element, the plain fields are written empty.
void CopyFirmEntry(const vk::xml::Node &Source, vk::xml::Node Target)
{
    const vk::xml::Node source = Source.findChild(u"CégAzonosító"_s);
    vk::xml::Node target = Target.childOrCreate(u"CégAzonosító"_s);
    for (const QString &name : FirmChildren()) {
        if (name == u"TagoltCím"_s) {
            vk::xml::Node address = target.childOrCreate(name);
            if (!source.isNull())
                CopyChildTexts(source.findChild(name), address);
        } else {
            target.childOrCreate(name).setText(ChildText(source, name));
        }
    }
}

// The name of Source alone decides; for any other element nothing is copied.
void CopyEntry(const vk::xml::Node &Source, vk::xml::Node Target)
{
    const QString name = Source.localName();
    if (name == Name(SPersonEntry))
        CopyPersonEntry(Source, Target);
    else if (name == Name(SFirmEntry))
        CopyFirmEntry(Source, Target);
}

vk::xml::Node AddEntryToClientDatabase(const vk::xml::Node &Entry)
{
    vk::xml::Node root = ClientDatabaseRoot();
    if (root.isNull())
        throw EClientBaseNotSaved(u"Az ügyféladatbázis nincs megnyitva."_s);
    // The element is created by the database's own document, since Entry may belong to another
    // one, and Entry itself stays where it is. The caller has to save, and can use the returned
    // node to take the entry out again.
    vk::xml::Node added = root.appendChild(Store().Document->createElement(Entry.localName()));
    CopyEntry(Entry, added);
    return added;
}

vk::xml::Node FindClientDatabaseEntry(const vk::xml::Node &Entry)
{
    const vk::xml::Node root = ClientDatabaseRoot();
    if (root.isNull() || Entry.isNull())
        return {};
    const QString name = Entry.localName();
    const QString description = Description(Entry);
    for (vk::xml::Node child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // The element name must match as well as the description, so a person never matches a
        // firm. Entry itself is skipped, so an entry already in the database is not reported as
        // its own duplicate.
        if (child.isElement() && child != Entry && child.localName() == name && Description(child) == description)
            return child;
    }
    return {};
}

// Also true when the database is closed or Entry is null, as the search finds nothing then.
bool IsNewClientDatabaseEntry(const vk::xml::Node &Entry)
{
    return FindClientDatabaseEntry(Entry).isNull();
}

// Requires a name, a mother's name and at least one of the two cities. Values made up only of
// spaces or control characters count as missing.
bool CanSavePersonToClientDatabase(const QString &Name, const QString &MothersName, const QString &City,
                                   const QString &ForeignCity)
{
    return !TrimSpacesAndControls(Name).isEmpty() && !TrimSpacesAndControls(MothersName).isEmpty()
        && (!TrimSpacesAndControls(City).isEmpty() || !TrimSpacesAndControls(ForeignCity).isEmpty());
}

// Requires a name, a city and a way to identify the firm: either Number, or ForeignNumber together
// with Country. A foreign number without a country is not enough.
bool CanSaveFirmToClientDatabase(const QString &Name, const QString &City, const QString &Number,
                                 const QString &Country, const QString &ForeignNumber)
{
    return !TrimSpacesAndControls(Name).isEmpty() && !TrimSpacesAndControls(City).isEmpty()
        && (!TrimSpacesAndControls(Number).isEmpty()
            || (!TrimSpacesAndControls(ForeignNumber).isEmpty() && !TrimSpacesAndControls(Country).isEmpty()));
}

// A new entry is added and saved. For a known one the tax identifiers decide: if equal, nothing is
// written; if different, the user is asked before the stored entry is replaced.
void SaveEntryToClientDatabase(const vk::xml::Node &Entry)
{
    vk::xml::Node duplicate = FindClientDatabaseEntry(Entry);
    if (duplicate.isNull()) {
        vk::xml::Node added = AddEntryToClientDatabase(Entry);
        try {
            SaveClientDatabase();
        } catch (...) {
            // What is not on disk is not in the database either.
            added.parent().removeChild(added);
            throw;
        }
        ShowPersonSaved();
        return;
    }
    const QString oldForm = TaxIdForm(duplicate);
    const QString newForm = TaxIdForm(Entry);
    // TaxIdForm reads direct children of the entry. A firm built by
    // SaveFirmIdentityToClientDatabase has its fields under "CégAzonosító", so its form is empty.
    if (TrimSpacesAndControls(oldForm) == TrimSpacesAndControls(newForm)) {
        ShowPersonAlreadyInDatabase();
        return;
    }
    if (!AskOverwritePersonTaxId(oldForm, newForm))
        return;
    // Replaces all the copied fields of the stored entry, not just the tax identifier the user was
    // asked about.
    CopyEntry(Entry, duplicate);
    SaveClientDatabase();
}

void SaveFirmIdentityToClientDatabase(const vk::xml::Node &CégAzonosító)
{
    // SaveEntryToClientDatabase expects a whole firm entry, but the caller has only the identity
    // part, so one is built in a temporary document. The holder is needed only until the call
    // returns, as the database gets a copy.
    const vk::xml::DocumentPtr holder = NewDatabaseDocument();
    vk::xml::Node entry = holder->createElement(Name(SFirmEntry));
    holder->setDocumentElement(entry);
    vk::xml::Node id = entry.childOrCreate(u"CégAzonosító"_s);
    for (const QString &name : FirmChildren()) {
        if (name == u"TagoltCím"_s)
            CopyChildTexts(CégAzonosító.findChild(name), id.childOrCreate(name));
        else
            id.childOrCreate(name).setText(ChildText(CégAzonosító, name));
    }
    SaveEntryToClientDatabase(entry);
}

void ImportClientDatabaseFile(const QString &Path)
{
    try {
        QByteArray plain;
        DecryptFileToStream(Path, plain);
        vk::xml::ParseResult parsed = vk::xml::Document::parse(plain);
        if (!parsed || parsed.document->documentElement().isNull())
            throw EDamagedDataFile(Name(SDamagedDataFile).arg(Path));
        const vk::xml::Node root = parsed.document->documentElement();
        // The file is fully parsed before the first entry is added. Each added entry takes part in
        // the next search, so a client listed twice in the file is added once; entries already in
        // the database are left as they are.
        for (vk::xml::Node child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (!child.isElement())
                continue;
            const QString name = child.localName();
            if (name != Name(SPersonEntry) && name != Name(SFirmEntry))
                continue;
            if (FindClientDatabaseEntry(child).isNull())
                AddEntryToClientDatabase(child);
        }
        // One save after the loop, so the file on disk gets all the new entries together.
        SaveClientDatabase();
    } catch (const std::exception &) {
        // Entries added before the failure exist only in memory, so reading the file again removes
        // them, along with any other unsaved change.
        ReloadClientDatabase();
        ShowFileCorrupt();
        return;
    }
    ShowLoadCompleted();
}
