#pragma once

#include <QString>

namespace vk {

// Environment variables that move the program's folders (tests run from the
// build tree and must not touch the user's own settings).
inline constexpr char kDataRootVariable[] = "VK_DATA_ROOT";
inline constexpr char kExecutableFolderVariable[] = "VK_EXE_DIR";
// The program's configuration folder, under the common application-data folder.
inline constexpr char16_t kConfigurationSubfolder[] = u"Morvell/Vendrik/4.0";

// The stand-in for the Windows common application-data folder: the per-user
// data folder, or VK_DATA_ROOT when set. Created when missing. Ends with "/".
// Empty when it cannot be had.
QString commonAppDataFolder();

// The folder of the running executable (VK_EXE_DIR when set). Ends with "/".
QString executableFolder();

// Where named mutexes keep their lock files: the per-user runtime folder, or a
// folder under VK_DATA_ROOT when set; without a runtime folder the configuration
// folder, never the shared temporary folder. Created when missing. Ends with "/".
// Empty when it cannot be had.
QString runtimeFolder();

// `path` with exactly one trailing "/".
QString withTrailingSlash(const QString &path);

} // namespace vk
