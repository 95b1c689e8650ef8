#include "ToolWindowKeys.h"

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
