#pragma once

// The local client database: one XML document of natural persons
// ("Személymutató") and organisations ("Cégmutató") saved from party blocks or
// entered in the client dialogs, kept in memory for the run and written
// enciphered to "Cb.dat" in the configuration folder after every change. The
// pickers of every editor read it. Entries are told apart only by their one-line
// descriptions (PersonDescription, FirmDescription).

#include "platform/Exception.h"
#include "platform/xml/Dom.h"

#include <QString>

inline constexpr char16_t SClientBaseFileName[] = u"Cb.dat";
inline constexpr char16_t SClientBaseRoot[] = u"Ügyféladatbázis";
inline constexpr char16_t SClientBaseVersionAttribute[] = u"Verzió";
inline constexpr char16_t SPersonEntry[] = u"Személymutató";
inline constexpr char16_t SFirmEntry[] = u"Cégmutató";

// An unreadable database file is kept under another name, never overwritten.
inline constexpr char16_t SClientBaseFileSetAside[] =
    u"Az ügyféladatbázis fájlja nem olvasható vagy sérült, ezért a Vendrik üres ügyféladatbázissal indul."
    u"\r\n\r\nA régi fájlt ezen a néven őriztük meg:\r\n%1";
inline constexpr char16_t SClientBaseFileNotSetAside[] =
    u"Az ügyféladatbázis fájlja nem olvasható vagy sérült, és félretenni sem sikerült, ezért a Vendrik "
    u"üres ügyféladatbázissal indul, és az ügyféladatbázis változásait ebben a futásban nem menti."
    u"\r\n\r\nA fájl:\r\n%1";
inline constexpr char16_t SClientBaseSavingBlocked[] =
    u"Az ügyféladatbázis nem menthető, mert a sérült fájlját nem sikerült félretenni:\r\n%1";

// A save refused because an unreadable database file could not be set aside.
class EClientBaseNotSaved : public Exception
{
public:
    using Exception::Exception;
};

// Opens the store: path = configuration folder + "Cb.dat"; the file is
// deciphered and loaded. A missing file gives an empty database that is written
// at once; an unreadable one is set aside under a time-stamped name (the user is
// told) and an empty database written in its place; one that cannot be moved
// stays untouched and every save of the run is refused. Raises
// EStoredSettingsFolder when the configuration folder cannot be had.
void OpenClientDatabase();
// Makes the empty database when the document has none, then saves it.
void CreateClientDatabase();
// Sets "Verzió" on the root and writes the document enciphered, atomically.
// Raises ECipherFileError or EClientBaseNotSaved.
void SaveClientDatabase();
// Drops the document and the path.
void CloseClientDatabase();
// Close, then open: unsaved changes in memory are discarded.
void ReloadClientDatabase();

// The database document and its root; null when the store is closed.
vk::xml::Document *ClientDatabase();
// The same document shared: a picker keeps it while it lists its entries, so a
// reload in between leaves no entry pointing into a freed document.
vk::xml::DocumentPtr SharedClientDatabase();
vk::xml::Node ClientDatabaseRoot();
QString ClientDatabasePath();

// For every child of Source, in order: Target's child of the same local name
// gets its text (created when missing).
void CopyChildTexts(const vk::xml::Node &Source, vk::xml::Node Target);
void CopyPersonEntry(const vk::xml::Node &Source, vk::xml::Node Target);
void CopyFirmEntry(const vk::xml::Node &Source, vk::xml::Node Target);
void CopyEntry(const vk::xml::Node &Source, vk::xml::Node Target);
// Appends a copy of the entry at the end of the root; returns it.
vk::xml::Node AddEntryToClientDatabase(const vk::xml::Node &Entry);
// The first root child of the entry's local name, other than the entry itself,
// whose description equals the entry's; null when none.
vk::xml::Node FindClientDatabaseEntry(const vk::xml::Node &Entry);
bool IsNewClientDatabaseEntry(const vk::xml::Node &Entry);

bool CanSavePersonToClientDatabase(const QString &Name, const QString &MothersName, const QString &City,
                                   const QString &ForeignCity);
bool CanSaveFirmToClientDatabase(const QString &Name, const QString &City, const QString &Number,
                                 const QString &Country, const QString &ForeignNumber);

// Saves a party's "Személymutató" or "Cégmutató" from a court-form document:
// added when new; a duplicate with the same tax identifier is reported, one with
// another identifier is replaced in place when the user agrees.
void SaveEntryToClientDatabase(const vk::xml::Node &Entry);
// Saves an organisation known only by its "CégAzonosító" element (the agent
// sheets hold no "Cégmutató"): stored as a "Cégmutató" around a copy of it, so
// that the pickers offer it like any other.
void SaveFirmIdentityToClientDatabase(const vk::xml::Node &CégAzonosító);
// Merges another database file; entries already present are skipped. Any failure
// reloads the store from its file and reports the file as damaged.
void ImportClientDatabaseFile(const QString &Path);
