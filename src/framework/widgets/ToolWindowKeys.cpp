#include "ToolWindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWindow>

bool HandleToolWindowKey(QWidget *Window, QKeyEvent *Event, QPushButton *DefaultButton, QPushButton *CancelButton)
{
    const Qt::KeyboardModifiers Held = Event->modifiers() & ~Qt::KeypadModifier;
    switch (Event->key()) {
    case Qt::Key_Escape:
        if (Held != Qt::NoModifier)
            return false;
        CancelButton->click();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (Held != Qt::NoModifier)
            return false;
        // A button reached with Tab is the one Enter presses, as in a dialog.
        auto *Focused = qobject_cast<QPushButton *>(Window->focusWidget());
        QPushButton *Pressed = Focused ? Focused : DefaultButton;
        if (Pressed->isEnabled())
            Pressed->click();
        break;
    }
    case Qt::Key_F4:
        if (!(Held & Qt::AltModifier))
            return false;
        break;
    default:
        return false;
    }
    Event->accept();
    return true;
}

void KeepAboveWindowOf(QWidget *Tool, const QWidget *Control)
{
    QWindow *Document = Control->window()->windowHandle();
    if (!Document)
        return;
    Tool->winId(); // its own window handle, to be tied to the document's
    Tool->windowHandle()->setTransientParent(Document);
}

void ShowToolWindow(QWidget *Tool)
{
    Tool->show();
    Tool->raise();
    Tool->activateWindow();
}

void HideToolWindow(QWidget *Tool)
{
    // The application's active window, not isActiveWindow(): a style may
    // count a tool window active whenever its owner is.
    const bool HeldKeyboard = QApplication::activeWindow() == Tool;
    Tool->hide();
    if (!HeldKeyboard)
        return;
    if (QWindow *Owner = Tool->windowHandle() ? Tool->windowHandle()->transientParent() : nullptr)
        Owner->requestActivate();
}

bool FocusWentOnFrom(const QWidget *Line)
{
    const QWidget *Focused = Line->window()->focusWidget();
    return Focused && Focused != Line && !Line->isAncestorOf(Focused);
}
