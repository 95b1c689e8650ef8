#pragma once

// Drives a field's drop-down list as the user does, every press and key sent
// through the window system (see WindowInput.h): a press opens the list, then
// Esc, a press outside it or a click on one of its rows closes it again. One
// case of a table checks all three on one field of a window that stays built:
// after each, the list's state, the field's text, the bound node, the
// document's modified flag and that the enclosing editor or dialog is open.

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractItemView;
class TvkEditWithList;

namespace vktest {

// A field with a list, as the driver sees it. Its functions hold on while the
// field is freed under them (a faulty editor may free itself): closed, no text.
struct TFieldList
{
    QPointer<QWidget> Field;
    // Where a press opens the list, in Field's coordinates.
    std::function<QPoint()> OpenAt;
    // The open list's view; nil while closed.
    std::function<QAbstractItemView *()> List;
    std::function<bool()> IsOpen;
    std::function<QString()> Text;
};

// An edit with a list: its arrow opens it where it shows one, else its face
// (which opens the list of a read-only field and only places the caret in an
// editable one).
TFieldList FieldListOf(TvkEditWithList *Edit);

// What a press on the field's arrow or face does with its list.
enum class TListOpens {
    Yes,   // it opens; a click on the row chooses it
    No,    // nothing opens (an editable field without lines or with one line has no arrow)
    Maybe, // it may show what it offers (a read-only field with no line, a read-only mode),
           // but nothing changes, whatever is clicked
};

struct TListCase
{
    TListCase(const char *AName, std::function<TFieldList()> AField, TListOpens AOpens, int ARow = 0,
              QString AWantText = {}, std::function<QString()> ANode = {}, QString AWantNode = {},
              bool AWantModified = false)
        : Name(AName), Field(std::move(AField)), Opens(AOpens), Row(ARow), WantText(std::move(AWantText)),
          Node(std::move(ANode)), WantNode(std::move(AWantNode)), WantModified(AWantModified)
    {
    }

    const char *Name;
    // The field, found afresh for each step.
    std::function<TFieldList()> Field;
    TListOpens Opens = TListOpens::Yes;
    // The row the click chooses and the field's text after it.
    int Row = 0;
    QString WantText;
    // The bound node's text now (nil: the field binds no node), and after the choice.
    std::function<QString()> Node;
    QString WantNode;
    // The document's modified flag after the choice (it stays as it was after Esc and the press outside).
    bool WantModified = false;
};

// The window, editor or dialog holding the fields of a table.
struct TListHost
{
    // The document's modified flag (nil: the host has no document).
    std::function<bool()> Modified;
    // The enclosing editor or dialog is still open.
    std::function<bool()> Open;
    // Brings the editor or dialog back after a step closed it, so that the
    // following steps and cases still run (nil: the case stops there).
    std::function<void()> Reopen;
    // Where the press outside the list lands (Widget's coordinates); nil: an
    // empty spot of the field's own parent near the field, not under the list.
    std::function<std::pair<QWidget *, QPoint>(const TFieldList &)> Outside;
};

// Opens the list by a press on its arrow or face; true when it opened.
bool PressToOpen(const TFieldList &Field);
// An empty, uncovered spot of the field's parent near the field and away from
// its open list; the parent's origin when there is none.
std::pair<QWidget *, QPoint> EmptySpotBeside(const TFieldList &Field);
// A press and release on the open list's row, given to the list's own window.
void ClickRow(const TFieldList &Field, int Row);
// Lets the posted close and deferred deletes run.
void Settle();

// Runs the three steps on one field and checks what they leave.
void CheckFieldList(const TListHost &Host, const TListCase &Case);

} // namespace vktest
