/*
 * Keeps the settings document, its path and a digest of its last known text in one static store
 * that the functions here share. Loading finds the file, reads and upgrades it, or falls back to a
 * new document, and then takes a snapshot. Saving compares the present digest with that snapshot
 * and writes only on a difference. LoadStoredSettings or OpenUnsavedDefaultSettings has to run
 * before SettingsRoot or SettingsElement, which raise without a document.
 */
#include "StoredSettings.h"

#include "StoredSettingsUpgrade.h"

#include "framework/model/Cipher.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/VerString.h"
#include "platform/AppPaths.h"
#include "platform/FileOperations.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

struct TSettingsStore
{
    vk::xml::DocumentPtr Document;
    QString FilePath;
    QString Snapshot;
    // Set when an unreadable file could not be set aside: it must not be overwritten.
    bool SavingBlocked = false;
};

TSettingsStore &Store()
{
    static TSettingsStore store;
    return store;
}

bool FileIsThere(const QString &Path)
{
    // exists() follows a link and is false when its target is gone. The second test makes such a
    // link count as a file, so loading sets it aside instead of taking the place as free.
    const QFileInfo info(Path);
    return info.exists() || info.isSymLink();
}

// The loaded document, or nothing when the file cannot be read, deciphered or
// parsed, is not a settings document, or its upgrade fails.
vk::xml::DocumentPtr ReadSettingsFile(const QString &Path)
{
    try {
        QByteArray plain;
        DecryptFileToStream(Path, plain);
        vk::xml::ParseResult parsed = vk::xml::Document::parse(plain);
        if (!parsed)
            return nullptr;
        const vk::xml::Node root = parsed.document->documentElement();
        if (root.isNull() || root.localName() != QString::fromUtf16(SSettingsRoot))
            return nullptr;
        // Runs after the root check because the steps work on the root element. The caller thus
        // gets a document already in the present layout.
        RunSettingsUpgrades(*parsed.document);
        return parsed.document;
    } catch (const std::exception &) {
        return nullptr;
    }
}

} // namespace

vk::xml::Document *SettingsDocument()
{
    return Store().Document.get();
}

vk::xml::Node SettingsRoot()
{
    if (!Store().Document)
        throw Exception(QStringLiteral("A beállítások nincsenek megnyitva."));
    return Store().Document->documentElement();
}

vk::xml::Node SettingsElement(const QString &Name)
{
    return SettingsRoot().childOrCreate(Name);
}

QString SettingsFilePath()
{
    return Store().FilePath;
}

QString MRUFilePath()
{
    return ConfigurationFolder() + QString::fromUtf16(SMRUFileName);
}

void LoadStoredSettings()
{
    const QString fileName = QString::fromUtf16(SSettingsFileName);
    const QString oldPath = vk::executableFolder() + fileName;
    // Fetched before the store is touched: if the folder cannot be had, the exception leaves the
    // earlier document and path as they were.
    const QString newPath = ConfigurationFolder() + fileName;
    if (!FileIsThere(newPath) && FileIsThere(oldPath))
        QFile::rename(oldPath, newPath); // a failure leaves the old file where it was

    TSettingsStore &store = Store();
    store.FilePath = newPath;
    store.SavingBlocked = false;
    store.Document.reset();
    // Nothing of an earlier load counts: a new document of defaults is always written.
    store.Snapshot.clear();

    if (FileIsThere(newPath)) {
        store.Document = ReadSettingsFile(newPath);
        if (!store.Document) {
            const QString keptAs = SetAsideDataFile(newPath);
            // An empty name means the file is still in place. The flag must be set before
            // CreateEmptySettings below, which ends with a save and would otherwise write over it.
            store.SavingBlocked = keptAs.isEmpty();
            ShowErrorMessage(store.SavingBlocked ? QString::fromUtf16(SSettingsFileNotSetAside).arg(newPath)
                                                 : QString::fromUtf16(SSettingsFileSetAside).arg(keptAs));
        }
    }
    if (!store.Document)
        CreateEmptySettings();
    // Taken after the upgrades, so an upgrade alone does not count as a change. It reaches the
    // file with the next real change, and until then is repeated at each load.
    TakeSettingsSnapshot();
}

void OpenUnsavedDefaultSettings()
{
    TSettingsStore &store = Store();
    store.Document.reset();
    // Comes before CreateEmptySettings, whose closing save then returns without writing.
    store.SavingBlocked = true;
    CreateEmptySettings();
    TakeSettingsSnapshot();
}

void CreateEmptySettings()
{
    TSettingsStore &store = Store();
    if (!store.Document)
        store.Document = vk::xml::Document::create(QString::fromUtf16(SSettingsEncoding));
    else
        store.Document->setEncoding(QString::fromUtf16(SSettingsEncoding));
    // A document that already has the right root keeps its content; only a missing or differently
    // named root is replaced by an empty one.
    const vk::xml::Node root = store.Document->documentElement();
    if (root.isNull() || root.localName() != QString::fromUtf16(SSettingsRoot))
        store.Document->setDocumentElement(store.Document->createElement(QString::fromUtf16(SSettingsRoot)));
    MarkSettingsUpgraded(*store.Document);
    SaveStoredSettingsIfChanged();
}

void SaveStoredSettingsIfChanged()
{
    TSettingsStore &store = Store();
    if (!store.Document || store.SavingBlocked || !SettingsChanged())
        return;
    // Set only after the change test, so a new program version by itself does not cause a write.
    // The snapshot taken below includes the attribute, so it is not seen as a change next time.
    SettingsRoot().setAttribute(QString::fromUtf16(SSettingsVersionAttribute), GetFileVersion());
    // Serialised in the encoding the declaration names; libxml2 writes what
    // ISO-8859-2 lacks as character references.
    const QByteArray text = store.Document->serialize(false);
    if (text.isEmpty())
        throw Exception(QStringLiteral("A beállítások nem menthetők."));
    EncryptBytesToFile(text, store.FilePath);
    TakeSettingsSnapshot();
}

void CloseStoredSettings()
{
    Store().Document.reset();
    Store().FilePath.clear();
}

QString SettingsDigest()
{
    const vk::xml::Document *document = Store().Document.get();
    // Hashes the same serialised form that is saved, so any edit that alters the text counts, even
    // an empty element added by childOrCreate.
    return document ? StreamSHA1Hex(document->serialize(false)) : QString();
}

void TakeSettingsSnapshot()
{
    Store().Snapshot = SettingsDigest();
}

bool SettingsChanged()
{
    return SettingsDigest() != Store().Snapshot;
}
