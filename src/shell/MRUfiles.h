#pragma once

// The recent-files list: entries most recent first, shown as numbered menu items
// right after an anchor item and kept in an INI file.

#include "platform/Component.h"
#include "platform/Event.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class QAction;
class QMenu;

inline constexpr char16_t SMRUDefaultHint[] = u"%s megnyitása";
inline constexpr char16_t SMRUDefaultPrefix[] = u"File";

using TMRUClickEvent = vk::Delegate<vk::Object *, const QString &>;
using TMRUMenuItemEvent = vk::Delegate<vk::Object *, int, QAction *>;

class TMRUFiles : public vk::Component
{
public:
    explicit TMRUFiles(vk::Component *AOwner = nullptr);
    ~TMRUFiles() override;

    // Puts a file at the top (an empty name does nothing).
    void Add(const QString &FileName);
    // Replaces the list with the keys Prefix1.. of Section, up to the first empty one.
    void LoadFromIni(const QString &IniFileName, const QString &Section);
    // Replaces Section with the list. Raises when the file cannot be written.
    void SaveToIni(const QString &IniFileName, const QString &Section);

    const QStringList &Files() const { return FFiles; }

    // The anchor: the list's items follow it in its menu.
    QAction *GetMenuItem() const { return FMenuItem; }
    void SetMenuItem(QAction *Value);
    int GetMaxEntries() const { return FMaxEntries; }
    void SetMaxEntries(int Value);
    bool GetNumbered() const { return FNumbered; }
    void SetNumbered(bool Value);
    bool GetFullPath() const { return FFullPath; }
    void SetFullPath(bool Value);
    const QString &GetHint() const { return FHint; }
    void SetHint(const QString &Value);
    const QString &GetPrefix() const { return FPrefix; }
    void SetPrefix(const QString &Value) { FPrefix = Value; }

    // (component, the chosen entry)
    TMRUClickEvent OnClick;
    // (component, entry position from 0, its menu item) while the menu is built
    TMRUMenuItemEvent OnMenuItem;

private:
    QMenu *AnchorMenu() const;
    void FilesChanged();
    void RemoveMenuItems();
    void InsertAfterAnchor(QMenu *Menu, QAction *Item);
    void ItemClicked(int Index);
    int IndexOf(const QString &FileName) const;

    QPointer<QAction> FMenuItem;
    quint8 FMaxEntries = 9;
    bool FNumbered = true;
    bool FFullPath = true;
    QString FHint = QString::fromUtf16(SMRUDefaultHint);
    QString FPrefix = QString::fromUtf16(SMRUDefaultPrefix);
    QStringList FFiles;
    std::vector<QPointer<QAction>> FMenuItems; // the items this list put into the menu
};
