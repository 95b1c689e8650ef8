#pragma once

// The program's own options: children of "ProgramBeállításai" under the root of
// the settings document. Readers never save; writers that change a switch or the
// update record save at once.

#include <QString>

inline constexpr char16_t SProgramSettings[] = u"ProgramBeállításai";
inline constexpr char16_t SSwitchOn[] = u"Bekapcsolva";
inline constexpr char16_t SSwitchOff[] = u"Kikapcsolva";
inline constexpr char16_t SAutoUpdateKey[] = u"AutomatikusFrissítés";
inline constexpr char16_t SFlashingKey[] = u"VillogóHibajelzés";
inline constexpr char16_t STeaorPrintKey[] = u"TEÁORNyomtatásaSzerződésmintára";
inline constexpr char16_t SHideWelcomeKey[] = u"ÜdvözlőAblakRejtése";
inline constexpr char16_t SHideDataProtectionKey[] = u"AdatvédelmiFigyelmeztetésRejtése";
inline constexpr char16_t SUpdatedVersionKey[] = u"FrissítettVerzió";
inline constexpr char16_t SUpdateFileLocationKey[] = u"FrissítőFájlHelye";
inline constexpr char16_t SUpdateFileHashKey[] = u"FrissítőFájlHash";

// On unless the text is exactly "Kikapcsolva"; any other text is rewritten to "Bekapcsolva".
bool GetAutoUpdateEnabled();
// The switches that are off by default: on only when exactly "Bekapcsolva";
// any other text is rewritten to "Kikapcsolva".
bool ReadOffByDefaultSwitch(const QString &Key);
// Sets a switch's text and saves.
void StoreSwitch(const QString &Key, bool On);

// The two notices are wanted while their hiding element is absent.
bool WelcomeWindowWanted();
bool DataProtectionNoticeWanted();
// Create the hiding element; the callers save.
void HideWelcomeWindow();
void HideDataProtectionNotice();

// The record of a downloaded installer; empty when missing.
QString GetUpdatedVersion();
QString GetUpdateFileLocation();
QString GetUpdateFileHash();
// Sets version, location and hash, in this order, then saves.
void StoreUpdateInfo(const QString &Version, const QString &Location, const QString &Hash);
