#pragma once

// The settings store: every lasting setting of the program in one XML document,
// held in memory for the run and written enciphered to "Vendrik.dat" in the
// configuration folder, only when its text changed. Also the program's folders.

#include "platform/DataFolders.h"
#include "platform/xml/Dom.h"

#include <QString>

// An unreadable settings file is kept under another name, never overwritten.
inline constexpr char16_t SSettingsFileSetAside[] =
    u"A beállításokat tartalmazó fájl nem olvasható vagy sérült, ezért a Vendrik "
    u"alapértelmezett beállításokkal indul.\r\n\r\nA régi fájlt ezen a néven őriztük meg:\r\n%1";
inline constexpr char16_t SSettingsFileNotSetAside[] =
    u"A beállításokat tartalmazó fájl nem olvasható vagy sérült, és félretenni sem sikerült, ezért a Vendrik "
    u"alapértelmezett beállításokkal indul, és a beállítások változásait ebben a futásban nem menti.\r\n\r\n"
    u"A fájl:\r\n%1";

inline constexpr char16_t SSettingsFileName[] = u"Vendrik.dat";
inline constexpr char16_t SMRUFileName[] = u"VendrikMRU.ini";
inline constexpr char16_t SSettingsEncoding[] = u"ISO-8859-2";
inline constexpr char16_t SSettingsRoot[] = u"Vendrik";
inline constexpr char16_t SSettingsVersionAttribute[] = u"Verzió";

// The settings document of the run; null before loading and after closing.
// Readers look a child up by name with Node::childOrCreate, which creates a
// missing one empty, so no reader ever sees a missing element.
vk::xml::Document *SettingsDocument();
// The root element "Vendrik" of the open settings document.
vk::xml::Node SettingsRoot();
// A child element of the root, created empty when missing.
vk::xml::Node SettingsElement(const QString &Name);

// Opens the settings document from the file; an unreadable file is set aside
// (the user is told) and a new document with the defaults is written instead.
// Raises EStoredSettingsFolder when the configuration folder cannot be had.
void LoadStoredSettings();
// Writes the file when the document changed since the last load or save.
// Raises when the file cannot be written; the next save then tries again.
void SaveStoredSettingsIfChanged();
// Releases the document without writing it; the snapshot stays.
void CloseStoredSettings();
// A document with the defaults, kept in memory only: what the program runs on
// when the configuration folder cannot be had at all.
void OpenUnsavedDefaultSettings();

// The settings file's path (empty before loading).
QString SettingsFilePath();

// The MRU list's path in the configuration folder (the folders themselves are
// in platform/DataFolders.h).
QString MRUFilePath();

// Internals, exposed for the tests.
void CreateEmptySettings();
QString SettingsDigest();
void TakeSettingsSnapshot();
bool SettingsChanged();
