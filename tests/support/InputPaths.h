#pragma once

// The ways the user puts text into an edit field, each given through the
// field's window as the user gives it: keys, the clipboard's paste keys, the
// right-click menu (Qt's own menu is opened by a right click and its
// "Beillesztés" clicked after the click's handler has returned; a field with
// the "Kiemelés" menu shows that one), a drop, a middle click pasting the
// desktop's selection (X11 only) and an input method's commit; then undo.

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class TvkEdit;
class TvkXMLInputControlBase;
namespace vk::xml {
class Node;
}

namespace vktest {

enum TInputPath { ipTyping, ipCtrlV, ipShiftInsert, ipMenu, ipDrop, ipMiddleClick, ipCommit, ipCommitReplacing };

struct TInputPathCase
{
    const char *Name;
    TInputPath Path;
};

// Every path, in the order above.
extern const TInputPathCase CInputPaths[8];

// Whether Path puts its text in place of the whole text (Ctrl+A first), or
// where it lands (a drop, a middle click) or before the caret at the end (a
// commit replacing the letter before it).
bool ReplacesAll(TInputPath Path);
// Where a drop or a middle click lands in Edit (Edit's coordinates): clear
// of a list's button.
QPoint LandingPoint(const TvkEdit *Edit);

// Text put into Edit, which has the focus, by Path. A drop and an input
// method's event go to the field the application would hand them to.
void PutInput(TvkEdit *Edit, TInputPath Path, const QString &Text);
// Undo after the input: through the menu that took it when it changed the
// text (the menu offers "Visszavonás" only then), else Ctrl+Z.
void UndoInput(TvkEdit *Edit, TInputPath Path, bool Changed);

// The element Control (an edit, a memo) is bound to; null when none.
vk::xml::Node BoundElement(const TvkXMLInputControlBase *Control);

// Runs the paths on Edit, which holds the stored value Long (longer than its
// limit): the menu's paste over the whole value gives the pasted text cut at
// the limit and its "Visszavonás" brings Long back; a middle click into the
// emptied field gives the selection cut at the limit, and Ctrl+Z twice brings
// Long back; a number field takes no letters from a middle click. Written
// gives what the document holds for the field, Prefix what it holds before the
// field's text. The faults found, each starting with Name.
QStringList CheckInputPaths(TvkEdit *Edit, const QString &Long, const std::function<QString()> &Written,
                            const QString &Name, const QString &Prefix = QString());

} // namespace vktest
