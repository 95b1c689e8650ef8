#pragma once

// The program's own folders under the common application-data folder, and the
// setting aside of an unreadable data file. Shared by the settings store and the
// client database, so that both live in one configuration folder.

#include "platform/AppPaths.h"
#include "platform/Exception.h"

#include <QString>

// A folder of the program that cannot be had or made.
class EStoredSettingsFolder : public Exception
{
public:
    using Exception::Exception;
};

inline constexpr char16_t SCommonAppDataUnavailable[] = u"Az alkalmazások közös adatkönyvtára elérhetetlen.";
inline constexpr char16_t SConfigurationFolderNotCreated[] = u"Az alkalmazás konfigurációs könyvtárát nem lehet létrehozni.";
inline constexpr char16_t SUpdateFolderNotCreated[] = u"Az alkalmazás frissítési könyvtárát nem lehet létrehozni.";
inline constexpr const char16_t *SConfigurationSubfolder = vk::kConfigurationSubfolder;
inline constexpr char16_t SUpdateSubfolder[] = u"Morvell/Vendrik/Update";
// Suffix of a set-aside data file, after a time stamp.
inline constexpr char16_t SSetAsideSuffix[] = u".hibas";

// Folders, each ending with "/"; the last two are created when missing. Each
// raises EStoredSettingsFolder when it cannot be had.
QString CommonAppDataFolder();
QString ConfigurationFolder();
QString UpdateFolder();

// Moves an unreadable data file out of the way under a time-stamped name beside
// it ("<name>.<yyyyMMdd-HHmmss>.hibas"), so the new file written in its place
// never destroys what it may still hold. Returns the new name, empty when the
// file could not be moved.
QString SetAsideDataFile(const QString &Path);
