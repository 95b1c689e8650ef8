/*
 * Reads and writes options as named child elements of one settings element. Most access goes
 * through Key, which creates a missing element, so even a getter can change the document in
 * memory; Present only looks. Of the functions here, StoreSwitch and StoreUpdateInfo also save.
 */
#include "ProgramSettings.h"

#include "StoredSettings.h"

namespace {

vk::xml::Node ProgramSettingsElement()
{
    return SettingsElement(QString::fromUtf16(SProgramSettings));
}

vk::xml::Node Key(const QString &Name)
{
    return ProgramSettingsElement().childOrCreate(Name);
}

QString KeyText(const QString &Name)
{
    return Key(Name).peekText();
}

// Must not go through Key: creating the element while asking for it would itself hide the window
// or notice.
bool Present(const char16_t *Name)
{
    return !ProgramSettingsElement().findChild(QString::fromUtf16(Name)).isNull();
}

void Create(const char16_t *Name)
{
    Key(QString::fromUtf16(Name));
}

} // namespace

bool GetAutoUpdateEnabled()
{
    vk::xml::Node key = Key(QString::fromUtf16(SAutoUpdateKey));
    // The comparison is exact, so an empty text or "kikapcsolva" in lower case counts as on and is
    // rewritten.
    const bool on = key.peekText() != QString::fromUtf16(SSwitchOff);
    if (on)
        key.setText(QString::fromUtf16(SSwitchOn));
    return on;
}

bool ReadOffByDefaultSwitch(const QString &Name)
{
    vk::xml::Node key = Key(Name);
    // The opposite default: an empty text counts as off here.
    const bool on = key.peekText() == QString::fromUtf16(SSwitchOn);
    if (!on)
        key.setText(QString::fromUtf16(SSwitchOff));
    return on;
}

void StoreSwitch(const QString &Name, bool On)
{
    Key(Name).setText(QString::fromUtf16(On ? SSwitchOn : SSwitchOff));
    SaveStoredSettingsIfChanged();
}

bool WelcomeWindowWanted()
{
    return !Present(SHideWelcomeKey);
}

bool DataProtectionNoticeWanted()
{
    return !Present(SHideDataProtectionKey);
}

void HideWelcomeWindow()
{
    Create(SHideWelcomeKey);
}

void HideDataProtectionNotice()
{
    Create(SHideDataProtectionKey);
}

QString GetUpdatedVersion()
{
    return KeyText(QString::fromUtf16(SUpdatedVersionKey));
}

QString GetUpdateFileLocation()
{
    return KeyText(QString::fromUtf16(SUpdateFileLocationKey));
}

QString GetUpdateFileHash()
{
    return KeyText(QString::fromUtf16(SUpdateFileHashKey));
}

void StoreUpdateInfo(const QString &Version, const QString &Location, const QString &Hash)
{
    // All three texts are set before the single save, so the stored record never mixes a new
    // version with an old location or hash.
    Key(QString::fromUtf16(SUpdatedVersionKey)).setText(Version);
    Key(QString::fromUtf16(SUpdateFileLocationKey)).setText(Location);
    Key(QString::fromUtf16(SUpdateFileHashKey)).setText(Hash);
    SaveStoredSettingsIfChanged();
}
