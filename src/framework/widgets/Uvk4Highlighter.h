#pragma once

// The popup menu of edits and memos: the usual editing items and the two
// items that set and clear the control's changed mark. A highlighter without
// a control shows only the two mark items.

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;

inline constexpr char16_t SmiUndo[] = u"Visszavonás";
inline constexpr char16_t SmiCut[] = u"Kivágás";
inline constexpr char16_t SmiCopy[] = u"Másolás";
inline constexpr char16_t SmiPaste[] = u"Beillesztés";
inline constexpr char16_t SmiDelete[] = u"Törlés";
inline constexpr char16_t SmiSelectAll[] = u"Az összes kijelölése";
inline constexpr char16_t SmiHighlight[] = u"Kiemelés";
inline constexpr char16_t SmiNoHighlight[] = u"Kiemelés megszüntetése";

class TdmHighlighter : public QObject
{
    Q_OBJECT
public:
    // The items in menu order.
    enum TItem { miUndo, N1, miCut, miCopy, miPaste, miDelete, N2, miSelectAll, N3, miHighlight, miNoHighlight, ItemCount };

    explicit TdmHighlighter(QObject *Owner = nullptr);
    ~TdmHighlighter() override;

    QMenu *GetpmHighlighter() const { return FpmHighlighter; }
    QAction *Item(TItem Which) const { return FItems[Which]; }

    bool GetShortMenu() const { return FShortMenu; }
    // True hides the editing items (the first nine).
    void SetShortMenu(bool Value);
    // A line edit, plain-text edit or text edit; setting a control shows the full menu.
    QWidget *GetCustomEdit() const { return FCustomEdit; }
    void SetCustomEdit(QWidget *Value);
    bool GetHighlighted() const { return FHighlighted; }
    // "Kiemelés" is enabled only while false, "Kiemelés megszüntetése" only while true.
    void SetHighlighted(bool Value);

    // The enabling done when the menu pops up.
    void UpdateItemsForPopup();

private:
    void Edit(TItem Which);

    QMenu *FpmHighlighter = nullptr;
    QAction *FItems[ItemCount] = {};
    bool FShortMenu = true;
    QPointer<QWidget> FCustomEdit;
    bool FHighlighted = false;
};
