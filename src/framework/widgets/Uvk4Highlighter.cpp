/*
 * Builds one popup menu with editing commands and a highlight pair, and applies the editing
 * commands to the attached edit control. Attaching a control shows the editing items, detaching it
 * hides them. Their enabled state is worked out each time the menu is about to open, from the
 * control and the clipboard, and a chosen item is then carried out by Edit. For the highlight pair
 * only the enabled state is kept here.
 */
#include "Uvk4Highlighter.h"

#include "EventGuard.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

struct TItemDef
{
    const char16_t *Caption; // nil: a separator
    const char *Name;
};

// The position in this table is the item's TItem value: the constructor casts the index to it and
// the setters look actions up by it. A new entry must go into both at the same place.
constexpr TItemDef CItems[TdmHighlighter::ItemCount] = {
    {SmiUndo, "miUndo"},           {nullptr, "N1"},       {SmiCut, "miCut"},
    {SmiCopy, "miCopy"},           {SmiPaste, "miPaste"}, {SmiDelete, "miDelete"},
    {nullptr, "N2"},               {SmiSelectAll, "miSelectAll"}, {nullptr, "N3"},
    {SmiHighlight, "miHighlight"}, {SmiNoHighlight, "miNoHighlight"},
};

// The editing block ends where the highlight pair begins, so its trailing separator is hidden
// along with it.
constexpr int CEditingItemCount = TdmHighlighter::miHighlight; // miUndo to N3

// What the menu needs of the control, for the three kinds of edit it serves.
struct TEditState
{
    bool CanUndo = false;
    int SelectionLength = 0;
    int TextLength = 0;
};

// The three edit classes share no base with these functions, so each is asked in its own way. Any
// other widget gives the defaults, which disable every command that depends on this state.
TEditState StateOf(QWidget *Edit)
{
    TEditState State;
    if (auto *Line = qobject_cast<QLineEdit *>(Edit)) {
        State.CanUndo = Line->isUndoAvailable();
        State.SelectionLength = static_cast<int>(Line->selectedText().size());
        State.TextLength = static_cast<int>(Line->text().size());
    } else if (auto *Plain = qobject_cast<QPlainTextEdit *>(Edit)) {
        State.CanUndo = Plain->document()->isUndoAvailable();
        State.SelectionLength = static_cast<int>(Plain->textCursor().selectedText().size());
        State.TextLength = static_cast<int>(Plain->toPlainText().size());
    } else if (auto *Rich = qobject_cast<QTextEdit *>(Edit)) {
        State.CanUndo = Rich->document()->isUndoAvailable();
        State.SelectionLength = static_cast<int>(Rich->textCursor().selectedText().size());
        State.TextLength = static_cast<int>(Rich->toPlainText().size());
    }
    return State;
}

// A template because the classes merely have slots of the same names. Delete has no such slot and
// is handled in Edit, so it falls to the default like the separators.
template <typename E>
void Perform(E *Edit, TdmHighlighter::TItem Which)
{
    switch (Which) {
    case TdmHighlighter::miUndo:
        Edit->undo();
        break;
    case TdmHighlighter::miCut:
        Edit->cut();
        break;
    case TdmHighlighter::miCopy:
        Edit->copy();
        break;
    case TdmHighlighter::miPaste:
        Edit->paste();
        break;
    case TdmHighlighter::miSelectAll:
        Edit->selectAll();
        break;
    default:
        break;
    }
}

} // namespace

TdmHighlighter::TdmHighlighter(QObject *Owner) : QObject(Owner)
{
    // A QMenu can have only a widget as parent and Owner is a plain QObject, so the menu has none
    // and the destructor deletes it.
    FpmHighlighter = new QMenu();
    FpmHighlighter->setObjectName(QStringLiteral("pmHighlighter"));
    for (int I = 0; I < ItemCount; ++I) {
        QAction *Action = CItems[I].Caption ? FpmHighlighter->addAction(QString::fromUtf16(CItems[I].Caption))
                                            : FpmHighlighter->addSeparator();
        Action->setObjectName(QString::fromLatin1(CItems[I].Name));
        FItems[I] = Action;
        if (CItems[I].Caption && I < CEditingItemCount) {
            const auto Which = static_cast<TItem>(I);
            connect(Action, &QAction::triggered, this, [this, Which] { vk::guarded([&] { Edit(Which); }); });
        }
    }
    connect(FpmHighlighter, &QMenu::aboutToShow, this, [this] { vk::guarded([this] { UpdateItemsForPopup(); }); });
    // The state after construction: short menu, not highlighted.
    FShortMenu = false;
    // The setters return at once when the value is unchanged. Each field is therefore first given
    // the opposite value, or the items would keep the visibility and enabled state Qt gave them.
    SetShortMenu(true);
    FHighlighted = true;
    SetHighlighted(false);
}

TdmHighlighter::~TdmHighlighter()
{
    delete FpmHighlighter;
}

void TdmHighlighter::SetShortMenu(bool Value)
{
    if (Value == FShortMenu)
        return;
    FShortMenu = Value;
    for (int I = 0; I < CEditingItemCount; ++I)
        FItems[I]->setVisible(!Value);
}

void TdmHighlighter::SetCustomEdit(QWidget *Value)
{
    if (Value == FCustomEdit)
        return;
    FCustomEdit = Value;
    SetShortMenu(Value == nullptr);
}

void TdmHighlighter::SetHighlighted(bool Value)
{
    if (Value == FHighlighted)
        return;
    FHighlighted = Value;
    // One of the two is enabled at a time, the one that would change the current state.
    FItems[miHighlight]->setEnabled(!Value);
    FItems[miNoHighlight]->setEnabled(Value);
}

void TdmHighlighter::UpdateItemsForPopup()
{
    // In the short menu the editing items are hidden, so their state need not be kept up to date.
    if (FShortMenu || !FCustomEdit)
        return;
    const TEditState State = StateOf(FCustomEdit);
    const QClipboard *Clipboard = QGuiApplication::clipboard();
    FItems[miUndo]->setEnabled(State.CanUndo);
    FItems[miCut]->setEnabled(State.SelectionLength > 0);
    FItems[miCopy]->setEnabled(State.SelectionLength > 0);
    FItems[miDelete]->setEnabled(State.SelectionLength > 0);
    FItems[miPaste]->setEnabled(Clipboard && !Clipboard->text().isEmpty());
    // Pointless once everything is selected: with ten characters it is enabled for a selection of
    // nine and disabled for ten. Both lengths count a paragraph end as one character, so they can
    // be compared.
    FItems[miSelectAll]->setEnabled(State.TextLength > 0 && State.SelectionLength < State.TextLength);
}

void TdmHighlighter::Edit(TItem Which)
{
    if (FShortMenu || !FCustomEdit)
        return;
    if (auto *Line = qobject_cast<QLineEdit *>(FCustomEdit.data())) {
        if (Which == miDelete) {
            if (Line->hasSelectedText())
                Line->insert(QString());
        } else
            Perform(Line, Which);
    } else if (auto *Plain = qobject_cast<QPlainTextEdit *>(FCustomEdit.data())) {
        if (Which == miDelete) {
            // textCursor returns a copy. Removing through it changes the document at once, but the
            // control's own cursor is set only by handing the copy back.
            QTextCursor Cursor = Plain->textCursor();
            Cursor.removeSelectedText();
            Plain->setTextCursor(Cursor);
        } else
            Perform(Plain, Which);
    } else if (auto *Rich = qobject_cast<QTextEdit *>(FCustomEdit.data())) {
        if (Which == miDelete) {
            QTextCursor Cursor = Rich->textCursor();
            Cursor.removeSelectedText();
            Rich->setTextCursor(Cursor);
        } else
            Perform(Rich, Which);
    }
}
