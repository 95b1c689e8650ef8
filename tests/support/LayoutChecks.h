#pragma once

// Checks of a laid-out window as its reader meets it: every caption fits its
// control, no text is covered by another text or an input box, and no control
// pokes out of its parent. Each check returns one line per fault, naming the
// controls and where they stand, so a failing test shows what to look at.

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QAbstractItemView;
class QImage;
class QWidget;

namespace vktest {

// What a control shows. Text is drawn in Font inside Area with Flags (Qt
// alignment and text flags, Qt::TextWordWrap included when it wraps). A box
// without text (an edit field) covers Area whole. Marker is a further part that
// must stay clear, such as a check box's square.
struct TextBox
{
    QString Text;
    QRect Area;
    QFont Font;
    int Flags = 0;
    bool Rich = false;
    QRect Marker;
    // A picture (an icon) in place of text: it covers Area whole and, like a
    // text, no input box may lie over it.
    bool Picture = false;
};

// Reads the text boxes of a control type the check does not know (a widget that
// paints its own caption, or several captions: one box each); empty when the
// widget is not one of its kind.
using TextBoxReader = std::function<std::vector<TextBox>(const QWidget *)>;
using TextBoxReaders = std::vector<TextBoxReader>;

// The text boxes of a visible control: labels, buttons, check boxes and radio
// buttons with text, and input boxes, one box each; the extra readers are
// asked first.
std::vector<TextBox> ReadTextBoxes(const QWidget *Widget, const TextBoxReaders &Extra = {});

// The rectangle the text takes when drawn (Area's coordinates).
QRect InkRect(const TextBox &Box);

// Controls under Root whose text, wrapped at their width in their font, needs
// more room than they have.
QStringList TextFitProblems(QWidget *Root, const TextBoxReaders &Extra = {});
// Pairs of visible controls under Root whose drawn texts (or a text and an
// input box) overlap.
QStringList OverlapProblems(QWidget *Root, const TextBoxReaders &Extra = {});
// Visible controls under Root that do not lie inside their parent (the content
// of a scroll area's viewport may, it scrolls).
QStringList OutsideParentProblems(QWidget *Root);
// Visible texts under Root whose drawn text (as far as their own control
// shows it) reaches past the edge of their parent or of any control between
// them and Root, Root's own edge included: the reader sees them cut there.
QStringList TextPastEdgeProblems(QWidget *Root, const TextBoxReaders &Extra = {});
// All three.
QStringList LayoutProblems(QWidget *Root, const TextBoxReaders &Extra = {});

// Line edits under Root (Root included) and drop-down lists under it whose
// value is wider than the room they give it: the reader sees only part of it.
QStringList ValueFitProblems(QWidget *Root);
// Line edits under Root (Root included) whose value is wider than their room
// and is not shown from its start, seen on their pixels: the box's picture
// differs from the one it gives with the caret at the start (a selection from
// the start kept). An edit with the focus counts as well; its caret is kept
// steady while the pictures are taken, and caret and selection are put back.
QStringList ValueStartProblems(QWidget *Root);
// Text areas (memos) under Root (Root included) that show one of their lines
// cut at their upper or lower edge, or fewer lines than their text lays out,
// seen on the pixels of their viewports: a band of dark ink per text line.
QStringList TextAreaLineCutProblems(QWidget *Root);
// Text areas (memos) under Root (Root included) whose text needs more room
// than they show: taller than their viewport, wider when they do not wrap, or
// the area itself cut off by a parent that is smaller than it.
QStringList TextAreaFitProblems(QWidget *Root);
// Scroll areas under Root (Root included), lists among them, that show a
// horizontal scroll bar: their lines are wider than the room they have.
QStringList ScrollBarProblems(QWidget *Root);
// An open list (a drop-down's popup) as its reader meets it: every row as tall
// as its text at least, every row in view whole unless the list scrolls, each
// line whole without a horizontal scroll bar where the line fits the screen,
// and the list itself on the screen.
QStringList ListRowProblems(QAbstractItemView *List);
// True when Image is null or every pixel is the same: a picture that shows
// nothing, such as a button's missing icon.
bool IsBlank(const QImage &Image);

// "QLabel "name" «text» at (x,y w×h)" in Root's coordinates.
QString DescribeControl(const QWidget *Widget, const QWidget *Root);

} // namespace vktest
