#pragma once

// A popup (a drop-down list, a menu) is a window of its own, so
// QWidget::isAncestorOf and QWidget::window() stop at it; to the user it is
// part of the control it drops from. Whatever watches the focus, a
// deactivation or a press outside of a window asks here, so that working a
// list of its own never counts as leaving it. A popup belongs to a control
// only when it is made with that control as its parent.

class QWidget;

namespace vk {

// The control whose popup holds Widget, followed through popups opened from
// popups; Widget itself when it is in no popup, or in one that belongs to no
// control.
QWidget *outsidePopups(QWidget *Widget);

// True when Widget is Owner, lies inside it, or lies in a popup opened from a
// control inside it. A dialog or tool window is a window of its own, whatever
// its parent.
bool belongsTo(const QWidget *Widget, const QWidget *Owner);

// True for a window's menu bar: it has the keyboard only while a menu opened
// with the keys is worked, and gives it back to the control it came from;
// like a popup, going there and back leaves nothing.
bool isMenuBar(const QWidget *Widget);

} // namespace vk
