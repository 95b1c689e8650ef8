#pragma once

// The upgrade steps of settings files written by earlier versions.

namespace vk::xml {
class Document;
}

inline constexpr char16_t SSettingsUpgrades[] = u"SettingsUpgrades";
inline constexpr char16_t SUpgrade20180905[] = u"Upgrade20180905";

// Applies each step the document has not had yet.
void RunSettingsUpgrades(vk::xml::Document &Settings);
// The lawyers' chamber number moves out of "Kamara" into "KamaraiAzonosítóSzám".
void UpgradeSettings20180905(vk::xml::Document &Settings);
// Marks a new document as having had every step.
void MarkSettingsUpgraded(vk::xml::Document &Settings);
