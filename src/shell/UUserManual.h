#pragma once

// The user manual: Hungarian HTML carried inside the program and written to the
// configuration folder for the desktop's browser to show.

#include <QByteArray>

#include <optional>

inline constexpr char16_t SHelpResource[] = u"VENDRIK_MANUAL";
// Where the approved public-space types are listed in the manual.
inline constexpr char SManualPublicSpaceTypesMark[] = "<!--KOZTERULET-JELLEGEK-->";

// The manual as written to disk (UTF-8): the embedded page with the approved
// public-space types listed in its last chapter. Nothing when the program
// carries no manual.
std::optional<QByteArray> UserManualBytes();
