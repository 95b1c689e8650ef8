#pragma once

// The maker's web host: the text of ".VK_HOSTNAME" beside the executable, or the
// host built into the program (the build setting VK_WEB_HOST).

#include <QString>

inline constexpr char16_t SHostNameFile[] = u".VK_HOSTNAME";
// A larger host file is read as holding no valid host.
inline constexpr qint64 MaxHostFileSize = 64 * 1024;

// Decided once, at the first call.
QString GetServerHostName();
// The built-in host.
QString DefaultServerHostName();
// Forgets the decision, so the next call decides again (tests move the
// executable's folder between cases).
void ForgetServerHostName();
