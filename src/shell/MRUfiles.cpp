/*
 * Keeps a list of file names, most recent first, and mirrors it as actions in the menu that holds
 * an anchor action. A change to the list ends in FilesChanged, which drops the old actions and
 * builds new ones, so the position each action captured keeps matching the list. Saving and
 * loading use numbered INI keys, so both need the same prefix.
 */
#include "MRUfiles.h"

#include "platform/IniFile.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

TMRUFiles::TMRUFiles(vk::Component *AOwner) : vk::Component(AOwner) {}

TMRUFiles::~TMRUFiles()
{
    // The menu owns the actions and may outlive this object, while their click handlers capture
    // this object, so they have to go now.
    RemoveMenuItems();
}

// Paths are compared exactly: the file system is case-sensitive, so two names
// that differ only in letter case are two files.
int TMRUFiles::IndexOf(const QString &FileName) const
{
    return FFiles.indexOf(FileName);
}

void TMRUFiles::Add(const QString &FileName)
{
    if (FileName.isEmpty() || FMaxEntries == 0)
        return;
    const int at = IndexOf(FileName);
    if (at >= 0)
        FFiles.removeAt(at);
    // Makes room before the prepend: with a limit of 9 and 9 entries, index 8 goes and the new
    // name brings the count back to 9. A name already listed was taken out above, so moving it up
    // pushes nothing out.
    while (FFiles.size() >= FMaxEntries)
        FFiles.removeAt(FMaxEntries - 1);
    FFiles.prepend(FileName);
    FilesChanged();
}

void TMRUFiles::LoadFromIni(const QString &IniFileName, const QString &Section)
{
    const vk::IniFile ini(IniFileName);
    FFiles.clear();
    for (int i = 1; i <= FMaxEntries; ++i) {
        const QString value = ini.readString(Section, FPrefix + QString::number(i));
        if (value.isEmpty())
            break;
        // A repeated name is skipped but still uses up its number, so fewer than FMaxEntries names
        // may be loaded.
        if (IndexOf(value) < 0)
            FFiles.append(value);
    }
    FilesChanged();
}

void TMRUFiles::SaveToIni(const QString &IniFileName, const QString &Section)
{
    vk::IniFile ini(IniFileName);
    // Without this, a list that shrank from 5 entries to 3 would leave keys 4 and 5 behind for the
    // next load.
    ini.eraseSection(Section);
    for (int i = 0; i < FFiles.size(); ++i)
        ini.writeString(Section, FPrefix + QString::number(i + 1), FFiles.at(i));
}

void TMRUFiles::SetMenuItem(QAction *Value)
{
    if (FMenuItem == Value)
        return;
    RemoveMenuItems();
    FMenuItem = Value;
    FilesChanged();
}

void TMRUFiles::SetMaxEntries(int Value)
{
    // Clamped before narrowing: 300 becomes 255, where the bare cast would give 44.
    FMaxEntries = static_cast<quint8>(qBound(0, Value, 255));
    if (FFiles.size() > FMaxEntries) {
        FFiles = FFiles.mid(0, FMaxEntries);
        FilesChanged();
    }
}

void TMRUFiles::SetNumbered(bool Value)
{
    FNumbered = Value;
    FilesChanged();
}

void TMRUFiles::SetFullPath(bool Value)
{
    FFullPath = Value;
    FilesChanged();
}

void TMRUFiles::SetHint(const QString &Value)
{
    FHint = Value;
    FilesChanged();
}

QMenu *TMRUFiles::AnchorMenu() const
{
    if (!FMenuItem)
        return nullptr;
    for (QObject *object : FMenuItem->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(object))
            return menu;
    }
    return nullptr;
}

void TMRUFiles::RemoveMenuItems()
{
    // An action already deleted along with its menu has a null QPointer, and deleting null does
    // nothing.
    for (const QPointer<QAction> &item : FMenuItems)
        delete item.data();
    FMenuItems.clear();
}

void TMRUFiles::InsertAfterAnchor(QMenu *Menu, QAction *Item)
{
    const QList<QAction *> actions = Menu->actions();
    const int at = actions.indexOf(FMenuItem.data());
    if (at >= 0 && at + 1 < actions.size())
        Menu->insertAction(actions.at(at + 1), Item);
    else
        Menu->addAction(Item);
    FMenuItems.emplace_back(Item);
}

void TMRUFiles::FilesChanged()
{
    RemoveMenuItems();
    QMenu *menu = AnchorMenu();
    if (!menu)
        return;
    // Each item goes right after the anchor, so building from the last entry
    // leaves the first entry on top.
    for (int i = static_cast<int>(FFiles.size()) - 1; i >= 0; --i) {
        const QString &entry = FFiles.at(i);
        QString text = FFullPath ? entry : QFileInfo(entry).fileName();
        // A single "&" would mark a shortcut key, so "R&D" must be passed as "R&&D".
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QString caption;
        if (!FNumbered)
            caption = text;
        else if (i < 10)
            caption = QStringLiteral("&%1 %2").arg(i + 1).arg(text);
        else
            caption = QStringLiteral("  ") + text;
        auto *item = new QAction(caption, menu);
        QString hint = FHint;
        hint.replace(QStringLiteral("%s"), entry);
        item->setStatusTip(hint);
        item->setToolTip(hint);
        if (OnMenuItem)
            OnMenuItem(this, i, item);
        item->setData(i);
        QObject::connect(item, &QAction::triggered, item, [this, i] { ItemClicked(i); });
        InsertAfterAnchor(menu, item);
    }
    // Inserted last, the separator lands directly under the anchor: for entries A and B the menu
    // reads anchor, separator, A, B.
    if (!FFiles.isEmpty()) {
        auto *separator = new QAction(menu);
        separator->setSeparator(true);
        InsertAfterAnchor(menu, separator);
    }
}

void TMRUFiles::ItemClicked(int Index)
{
    if (Index >= 0 && Index < FFiles.size() && OnClick)
        OnClick(this, FFiles.at(Index));
}
