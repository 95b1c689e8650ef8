/*
 * Brings settings documents of an older layout up to date and records each finished step as a
 * marker element under the root. RunSettingsUpgrades looks for the marker and runs the step only
 * when it is missing, while a new document gets the marker without the step.
 */
#include "StoredSettingsUpgrade.h"

#include "platform/xml/Dom.h"

namespace {

const QString Upgrades = QString::fromUtf16(SSettingsUpgrades);
const QString Step20180905 = QString::fromUtf16(SUpgrade20180905);

void AppendMarker(vk::xml::Document &Settings)
{
    vk::xml::Node upgrades = Settings.documentElement().childOrCreate(Upgrades);
    upgrades.appendChild(upgrades.createChildElement(Step20180905));
}

} // namespace

void RunSettingsUpgrades(vk::xml::Document &Settings)
{
    const vk::xml::Node upgrades = Settings.documentElement().childOrCreate(Upgrades);
    if (upgrades.findChild(Step20180905).isNull())
        UpgradeSettings20180905(Settings);
}

void UpgradeSettings20180905(vk::xml::Document &Settings)
{
    vk::xml::Node lawyers = Settings.documentElement().childOrCreate(QStringLiteral("Ügyvédek"));
    // The count can be taken once: the loop adds and removes children of each lawyer, not of this
    // list.
    const int count = lawyers.childCount();
    for (int i = 0; i < count; ++i) {
        vk::xml::Node lawyer = lawyers.child(i);
        if (!lawyer.isElement() || lawyer.localName() != QStringLiteral("Ügyvéd"))
            continue;
        const vk::xml::Node chamber = lawyer.findChild(QStringLiteral("Kamara"));
        // Without "Kamara" there is nothing to move, and the lawyer is left whole, "Belépés"
        // included.
        if (chamber.isNull())
            continue;
        const vk::xml::Node number = chamber.findChild(QStringLiteral("KamaraiNyilvántartásiSzám"));
        vk::xml::Node id = lawyer.appendChild(lawyer.createChildElement(QStringLiteral("KamaraiAzonosítóSzám")));
        // The text is read before "Kamara" is removed with the number inside it. A number of "123"
        // becomes the text of the new element; a missing number gives an empty one.
        id.setText(number.isNull() ? QString() : number.peekText());
        lawyer.removeChild(chamber);
        const vk::xml::Node entry = lawyer.findChild(QStringLiteral("Belépés"));
        if (!entry.isNull())
            lawyer.removeChild(entry);
    }
    // Marked last, so a step broken off by an exception leaves no marker.
    AppendMarker(Settings);
}

void MarkSettingsUpgraded(vk::xml::Document &Settings)
{
    AppendMarker(Settings);
}
