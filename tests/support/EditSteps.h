#pragma once

// Edits made as the user makes them, through the window system (keys, the
// clipboard's paste, the right-click menu), and the one oracle of a window's
// layout after them: the places its controls have when the same document is
// saved and opened afresh.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QLineEdit;
class QTextEdit;
class QWidget;

namespace vktest {

// Scrolls the nearest scroll area holding Control so that Control's top
// stands near the top of the view, when it is not whole in view.
void ScrollIntoView(QWidget *Control);

// A long text to type into a memo: plain words, so that the caret can walk
// back over them word by word.
QString LongWords();

// Right-clicks Target at At (Target's coordinates) through its window and
// clicks Item (the caption as shown, without "&" and shortcut) in the menu
// that opens, as the user's second click comes: a menu Qt shows with popup()
// is clicked after the right click's handler has returned. False when no menu
// offered it enabled.
bool ChooseFromContextMenu(QWidget *Target, QPoint At, const QString &Item);

// The whole of Edit's text selected through its window (Ctrl+A with the focus
// in it) and Text pasted over it with Ctrl+V; what Edit holds after.
QString PasteOverAll(QLineEdit *Edit, const QString &Text);

// The caret to the end of Area's text (a click into it, then Ctrl+End) and
// Text pasted there with Ctrl+V; what Area holds after.
QString PasteAtEnd(QTextEdit *Area, const QString &Text);
// Backspaces away what follows Original at the end of Area's text, selecting
// it word by word with Ctrl+Shift+Left first; false when Area does not hold
// Original again after.
bool DeleteBackTo(QTextEdit *Area, const QString &Original);

// What the steps over one memo did.
struct TMemoSteps
{
    bool Typed = false;       // a long text went in (and was Backspaced away)
    bool Highlighted = false; // its menu's "Kiemelés" was taken (and taken back)
    QStringList Faults;       // a step that did not do what the user asked
};

// The user's edits of one memo, each followed by Check(name of the step):
// unless it is read-only, a long text typed at its end and Backspaced away;
// when Highlight, "Kiemelés" and "Kiemelés megszüntetése" from its menu.
TMemoSteps EditMemo(QTextEdit *Memo, bool Highlight, const std::function<void(const QString &Step)> &Check);

// Where one visible control stands: its path of class names and indexes from
// the root and its geometry in its parent.
struct TPlace
{
    QString Path;
    QRect Geometry;
};

// Every control shown under Root (Root excluded), in tree order: hidden
// controls and what lies in them are left out, so is any separate window.
QList<TPlace> PlacesUnder(const QWidget *Root);
// The first differences between two lists of places (at most Max lines), each
// naming the control and both geometries; empty when they agree.
QStringList PlaceDifferences(const QList<TPlace> &Now, const QList<TPlace> &Fresh, int Max = 12);

} // namespace vktest
