#pragma once

// The ways the user puts text into a limited edit field of a window that the
// framework's table cannot stand in for: Qt's own right-click menu, opened by
// a right click and its "Beillesztés" clicked after the click's handler has
// returned, and a middle click pasting the desktop's selection (X11 only),
// each followed by undo.

#include <QString>
#include <QStringList>

#include <functional>

class TvkEdit;
namespace vk::xml {
class Node;
}

namespace vktest {

// The element Edit is bound to; null when none.
vk::xml::Node BoundElement(TvkEdit *Edit);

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
