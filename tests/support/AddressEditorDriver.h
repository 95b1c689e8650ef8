#pragma once

// Drives an address line's editor ("Címszerkesztés...") as the user does, every
// press and key sent through the window system, over one table of cases shared
// by the contract template and the founding document: Esc and Enter in the
// editor, its lists, the known addresses chosen again and after an edit.

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractScrollArea;
class QPushButton;
class TvkEdit;
class TvkEditWithList;
namespace vk::xml {
class Node;
}

namespace vktest {

// The controls of one open editor the cases use.
struct TAddressEditorControls
{
    QWidget *Window = nullptr;           // the editor's own top-level window
    TvkEditWithList *Known = nullptr;    // the document's addresses, at the top
    TvkEditWithList *Country = nullptr;
    TvkEdit *PostalCode = nullptr;
    TvkEdit *Street = nullptr;           // the public-space name, a plain box
    QPushButton *OK = nullptr;
    QPushButton *Cancel = nullptr;
};

// One address line of a shown document window.
struct TAddressLine
{
    // The user clicks into the line; the window manager then activates the
    // editor that opened. Nil when no editor shows.
    std::function<QWidget *()> Enter;
    // A key typed in the line brings back its hidden editor; nil when it did not show.
    std::function<QWidget *()> TypeInLine;
    // The user goes on to another field of the paper: the line's editor is released.
    std::function<void()> Leave;
    // The window manager gives the document window back after the editor hid.
    std::function<void()> BackToPaper;
    // The line's editor window, shown or hidden; nil while none exists.
    std::function<QWidget *()> Editor;
    std::function<TAddressEditorControls(QWidget *)> Controls;
    // The eleven parts in the document, country to door.
    std::function<QStringList()> Parts;
    // Writes the parts as a file holds them and shows them in the line, the
    // document unmodified after: a case that failed leaves the next one the
    // address as opened.
    std::function<void(const QStringList &)> PutBack;
    // The line as the paper shows it.
    std::function<QString()> Line;
    std::function<bool()> Modified;
};

// The ways into and out of a line that every document window shares:
// ScrollIntoView brings a widget of Window's paper into view, Memo is the
// line's text box, Editor gives the line's editor (nil while none exists) and
// Away is the field the user goes on to. The rest is left to the caller.
TAddressLine LineOnPaper(QWidget &Window, const std::function<void(QWidget *)> &ScrollIntoView,
                         QAbstractScrollArea *Memo, const std::function<QWidget *()> &Editor, QWidget *Away);

// Runs every case on the line. The line must hold an address and the document
// at least one address of another text; it is as opened (unmodified) before
// and after.
void CheckAddressEditorKeysAndChoices(const TAddressLine &Line);

// The first plain edit shown in Window (an edit with no list, date or number
// of its own) outside every address line: where the user goes on to.
QWidget *PlainEditOutside(QWidget &Window, const std::function<bool(const QWidget *)> &IsAddressLine);

// The local names of the elements from the document element down to Node,
// joined by "/": which address of the document a line shows.
QString ElementPath(const vk::xml::Node &Node);

} // namespace vktest
