#include "ToolWindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QList>
#include <QPointer>
#include <QTimer>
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

namespace {

// Keeps the keyboard in a shown window of the program while tool windows come
// and go faster than the window manager answers. A tool asks for its
// activation when it shows; hidden before the answer came, the window manager
// (or Qt, asked again by the accessibility bridge) may still hand the keyboard
// to the hidden window, or the keyboard may leave the document window for
// nothing: X keeps its focus on the program while Qt has no focus window, and
// every key is lost until a click. So once a tool hid, its document window
// takes the keyboard back whenever the hidden tool or no window gets it, until
// the document window (or another shown window) has it.
class TKeyboardKeeper : public QObject
{
public:
    static TKeyboardKeeper &Instance()
    {
        static auto *Keeper = new TKeyboardKeeper(qApp);
        return *Keeper;
    }

    void Shown(QWidget *Tool)
    {
        Watch(Tool);
        if (FTool == Tool)
            Settle();
        // Asked for its activation: pending until the tool has the keyboard.
        FAsked = Tool;
    }

    void Hidden(QWidget *Tool, QWindow *Owner)
    {
        Watch(Tool);
        const bool Pending = FAsked == Tool;
        FAsked = nullptr;
        FTool = Tool;
        FOwner = Owner;
        FGivenBack = 0;
        FPending = Pending;
        if (Pending) {
            // The window manager answers the tool's activation after this:
            // asked for the document window now, the answer that comes last
            // is the document window's. Watched a while, as the keyboard
            // may still go to the hidden tool or to no window meanwhile.
            Owner->requestActivate();
            const int Round = ++FRound;
            QTimer::singleShot(CPendingWatchMs, this, [this, Round] {
                if (Round == FRound && FPending)
                    Settle();
            });
        }
        Check();
        // A window freed while it has the keyboard leaves Qt with none, and
        // says so to no one: looked at once the events queued now have run.
        QMetaObject::invokeMethod(this, &TKeyboardKeeper::Check, Qt::QueuedConnection);
    }

private:
    explicit TKeyboardKeeper(QObject *Parent) : QObject(Parent)
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *Now) {
            ++FChanges;
            if (FAsked && FAsked->windowHandle() == Now)
                FAsked = nullptr;
            Check();
        });
    }

    void Watch(QWidget *Tool)
    {
        if (FWatched.contains(Tool))
            return;
        FWatched.append(Tool);
        connect(Tool, &QObject::destroyed, this, [this] {
            FWatched.removeAll(nullptr);
            QMetaObject::invokeMethod(this, &TKeyboardKeeper::Check, Qt::QueuedConnection);
        });
    }

    // A hidden tool window of ours, whoever it was hidden by.
    bool IsHiddenTool(const QWindow *Window) const
    {
        for (const QPointer<QWidget> &Tool : FWatched)
            if (Tool && Tool->windowHandle() == Window && !Tool->isVisible())
                return true;
        return false;
    }

    void Check()
    {
        QWindow *Now = QGuiApplication::focusWindow();
        if (Now && IsHiddenTool(Now)) {
            // A late activation of a hidden tool: its document window takes it.
            QWindow *Owner = Now->transientParent();
            GiveBack(Owner ? Owner : FOwner.data());
            return;
        }
        if (!FOwner)
            return;
        if (Now == FOwner && FPending)
            return; // where it belongs, until the late answer may come
        if (Now == FOwner || (Now && Now->isVisible())) {
            Settle(); // the keyboard is where it belongs: in a shown window
            return;
        }
        if (!Now)
            GiveBack(FOwner);
    }

    void GiveBack(QWindow *Owner)
    {
        // Bounded: a user who went to another program meanwhile keeps it.
        // Once for each state of the keyboard: asked again only when it
        // moved again since.
        if (FGivenBack > 0 && FChangesAtGiveBack == FChanges)
            return;
        FChangesAtGiveBack = FChanges;
        if (!Owner || !Owner->isVisible() || ++FGivenBack > 3) {
            Settle();
            return;
        }
        FOwner = Owner;
        // Qt at once, so that the next key has a window and a control: X
        // delivers the keys to the document window, whose focus it kept or
        // gets back by the activation asked for.
        if (QWidget *Window = QWidget::find(Owner->winId()); Window && Window->isWindow())
            QApplication::setActiveWindow(Window);
        Owner->requestActivate();
    }

    void Settle()
    {
        FTool = nullptr;
        FOwner = nullptr;
        FPending = false;
    }

    // How long a document window whose tool hid with its activation pending
    // is kept the keyboard: well past any window manager's answer.
    static constexpr int CPendingWatchMs = 3000;

    QList<QPointer<QWidget>> FWatched;
    QPointer<QWidget> FAsked;
    bool FPending = false;
    int FRound = 0;
    QPointer<QWidget> FTool;
    QPointer<QWindow> FOwner;
    int FGivenBack = 0;
    int FChanges = 0; // of Qt's focus window
    int FChangesAtGiveBack = -1;
};

} // namespace

void ShowToolWindow(QWidget *Tool)
{
    TKeyboardKeeper::Instance().Shown(Tool);
    Tool->show();
    Tool->raise();
    Tool->activateWindow();
}

void HideToolWindow(QWidget *Tool)
{
    QWindow *Owner = Tool->windowHandle() ? Tool->windowHandle()->transientParent() : nullptr;
    Tool->hide();
    if (Owner)
        TKeyboardKeeper::Instance().Hidden(Tool, Owner);
}

bool FocusWentOnFrom(const QWidget *Line)
{
    const QWidget *Focused = Line->window()->focusWidget();
    return Focused && Focused != Line && !Line->isAncestorOf(Focused);
}
