#include "ToolWindowKeys.h"

#include "platform/widgets/KeyboardHolder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QList>
#include <QPointer>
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

namespace {

// The control a tool window was opened for, kept with the tool.
class TToolControl : public QObject
{
public:
    TToolControl(QWidget *Tool, const QWidget *Control) : QObject(Tool), FControl(Control) {}

    const QWidget *Control() const { return FControl; }

    static TToolControl *Of(const QWidget *Tool)
    {
        for (QObject *Child : Tool->children())
            if (auto *Kept = dynamic_cast<TToolControl *>(Child))
                return Kept;
        return nullptr;
    }

private:
    QPointer<const QWidget> FControl;
};

} // namespace

namespace {

// The window of the program that had the keyboard last, so that what had it
// when the program was put away is still known after the window system took
// it on the way.
class TLastKeyboardWindow : public QObject
{
public:
    static QWindow *Get()
    {
        static auto *Tracker = new TLastKeyboardWindow(qApp);
        return Tracker->FLast;
    }

private:
    explicit TLastKeyboardWindow(QObject *Parent) : QObject(Parent), FLast(QGuiApplication::focusWindow())
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *Now) {
            if (Now)
                FLast = Now;
        });
    }

    QPointer<QWindow> FLast;
};

// A document window put away (minimised, with the desktop shown, or with a
// tool of its own minimised, which the window manager puts away with it)
// comes back as the user left it: its tool windows come back with it, by the
// window manager, and the one that had the keyboard has it again once the
// window is back and active. Away is the window's state, not an event's: put
// away it is minimised, or not on the screen at all while still shown.
class TRestoreWatch : public QObject
{
public:
    static void Install(QWidget *Window)
    {
        for (QObject *Child : Window->children())
            if (dynamic_cast<TRestoreWatch *>(Child))
                return;
        new TRestoreWatch(Window);
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        switch (Event->type()) {
        case QEvent::WindowStateChange:
        case QEvent::Expose:
            if (Watched == parent() || Watched == FHandle)
                Follow();
            break;
        case QEvent::MouseButtonPress:
            // A click into the window puts the keyboard where the user chose:
            // a return still waiting for its first window is over.
            if (Watched == FHandle)
                FRestoring = false;
            break;
        default:
            break;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    explicit TRestoreWatch(QWidget *Window) : QObject(Window), FHandle(Window->windowHandle())
    {
        Window->installEventFilter(this);
        if (FHandle)
            FHandle->installEventFilter(this);
        // The first window given the keyboard once the window is back tells
        // what the window system made of the return: Qt may still count the
        // tool active from before (a desktop shown takes the keyboard from
        // no one), so the state before the return says nothing.
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *Now) {
            if (!FRestoring || FAway)
                return;
            if (Now && Now == FHandle)
                QMetaObject::invokeMethod(this, &TRestoreWatch::GiveBack, Qt::QueuedConnection);
            else
                FRestoring = false; // the keyboard went elsewhere: the user's doing
        });
    }

    QWidget *Window() const { return static_cast<QWidget *>(parent()); }

    bool Away() const
    {
        return Window()->isVisible() && (Window()->isMinimized() || (FHandle && !FHandle->isExposed()));
    }

    void Follow()
    {
        if (Away() && !FAway) {
            FAway = true;
            FRestoring = false;
            FToolWithKeyboard = ToolWithTheKeyboard();
        } else if (!Away() && FAway) {
            FAway = false;
            FRestoring = FToolWithKeyboard != nullptr;
            // Given the keyboard before it was told back on the screen.
            if (FRestoring && FHandle && QGuiApplication::focusWindow() == FHandle)
                QMetaObject::invokeMethod(this, &TRestoreWatch::GiveBack, Qt::QueuedConnection);
        }
    }

    // The shown tool of this window that had the keyboard last, or the one
    // that serves the control with the window's focus (a click on the
    // window's frame, its minimise button too, gives the window the keyboard
    // on the way); nil when there is none.
    QWidget *ToolWithTheKeyboard() const
    {
        QWindow *Last = TLastKeyboardWindow::Get();
        const QWidget *Focused = Window()->focusWidget();
        QWidget *Serving = nullptr;
        for (QWidget *Top : QApplication::topLevelWidgets()) {
            const TToolControl *Tool = TToolControl::Of(Top);
            const QWidget *Control = Tool ? Tool->Control() : nullptr;
            if (!Control || Control->window() != Window() || !Top->isVisible())
                continue;
            if (Top->windowHandle() == Last)
                return Top;
            if (Focused && (Control == Focused || Control->isAncestorOf(Focused)))
                Serving = Top;
        }
        return Serving;
    }

    // Asked of the state once the restore has been told: the window shown
    // and active again, the tool still shown for it.
    void GiveBack()
    {
        if (!FRestoring)
            return;
        FRestoring = false;
        QWidget *Tool = FToolWithKeyboard;
        const TToolControl *Kept = Tool ? TToolControl::Of(Tool) : nullptr;
        if (!Kept || !Kept->Control() || Kept->Control()->window() != Window() || !Tool->isVisible())
            return; // the tool went meanwhile, or serves another window now
        if (Away() || QGuiApplication::focusWindow() != FHandle)
            return; // the keyboard went on meanwhile
        Tool->raise();
        Tool->activateWindow();
    }

    QPointer<QWindow> FHandle;
    QPointer<QWidget> FToolWithKeyboard;
    bool FAway = false;
    bool FRestoring = false;
};

} // namespace

void KeepAboveWindowOf(QWidget *Tool, const QWidget *Control)
{
    delete TToolControl::Of(Tool);
    new TToolControl(Tool, Control);
    TLastKeyboardWindow::Get();
    TRestoreWatch::Install(Control->window());
    QWindow *Document = Control->window()->windowHandle();
    if (!Document)
        return;
    Tool->winId(); // its own window handle, to be tied to the document's
    Tool->windowHandle()->setTransientParent(Document);
}

void CloseToolWindowsOf(const QWidget *Part)
{
    for (QWidget *Top : QApplication::topLevelWidgets()) {
        const TToolControl *Tool = TToolControl::Of(Top);
        const QWidget *Control = Tool ? Tool->Control() : nullptr;
        if (Control && Top->isVisible() && (Control == Part || Part->isAncestorOf(Control)))
            Top->close();
    }
}

namespace {

// A window of the program that can take the keyboard: shown on the screen, not
// minimised.
bool CanTakeKeyboard(const QWindow *Window)
{
    return Window && Window->isVisible() && Window->isExposed() && !(Window->windowStates() & Qt::WindowMinimized);
}

// Keeps the keyboard in a shown window of the program while tool windows come
// and go faster than the window manager answers, and never takes it from
// anyone else. A tool asks for its activation when it shows; hidden before the
// answer came, the window manager may still hand the keyboard to the hidden
// window, or move it away from the document window to none: X keeps its focus
// on no window, or on the program while Qt has no focus window, and every key
// is lost until a click. Qt alone cannot tell that from a switch to another
// program, which also leaves it with no focus window; the X server can. So
// whenever a hidden tool of ours, or no window of ours, has Qt's keyboard, the
// X server is asked where its keyboard is: on no window, or on the program,
// the tool's document window takes it; on another program's window (a switch
// by Alt+Tab or a click), or on another shown window of ours (a dialog coming
// up), it stays where it is.
class TKeyboardKeeper : public QObject
{
public:
    static TKeyboardKeeper &Instance()
    {
        static auto *Keeper = new TKeyboardKeeper(qApp);
        return *Keeper;
    }

    void Shown(QWidget *Tool) { Watch(Tool); }

    void Hidden(QWidget *Tool, QWindow *Owner)
    {
        Watch(Tool);
        FOwner = Owner;
        // Hidden with Qt's keyboard: its document window takes it at once.
        Check();
        // A window freed while it has the keyboard leaves Qt with none, and
        // says so to no one: looked at once the events queued now have run.
        QMetaObject::invokeMethod(this, &TKeyboardKeeper::Check, Qt::QueuedConnection);
    }

private:
    explicit TKeyboardKeeper(QObject *Parent) : QObject(Parent)
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { Check(); });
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
            GiveBack(Owner ? Owner : FOwner.data(), true);
        } else if (!Now && FOwner) {
            GiveBack(FOwner, false);
        }
    }

    // Owner takes the keyboard, when no one else has it. ToHiddenTool: Qt has
    // given it to a hidden tool of ours.
    void GiveBack(QWindow *Owner, bool ToHiddenTool)
    {
        if (!CanTakeKeyboard(Owner))
            return;
        const vk::KeyboardPlace Place = vk::keyboardPlace();
        switch (Place.Holder) {
        case vk::KeyboardHolder::OtherProgram:
            return; // the user went there
        case vk::KeyboardHolder::Unknown:
            // The window system cannot say: Qt's own word counts only when
            // it gave the keyboard to a window of ours.
            if (!ToHiddenTool)
                return;
            break;
        case vk::KeyboardHolder::Program:
            // Another shown window of ours has it, Qt hears of it next.
            if (Place.Window && Place.Window != Owner && !IsHiddenTool(Place.Window) && Place.Window->isVisible())
                return;
            break;
        case vk::KeyboardHolder::NoWindow:
            break;
        }
        Activate(Owner);
    }

    static void Activate(QWindow *Owner)
    {
        // Qt at once, so that the next key has a window and a control: X
        // delivers the keys to the document window, whose focus it kept or
        // gets by the activation asked for (which also tells Qt, when X kept
        // it there all along).
        if (QWidget *Window = QWidget::find(Owner->winId()); Window && Window->isWindow())
            QApplication::setActiveWindow(Window);
        Owner->requestActivate();
    }

    QList<QPointer<QWidget>> FWatched;
    QPointer<QWindow> FOwner; // the document window of the tool hidden last
};

} // namespace

void ShowToolWindow(QWidget *Tool)
{
    TKeyboardKeeper::Instance().Shown(Tool);
    // A tool hidden while the window system had it put away keeps that state,
    // and shown so it would put its document window away with it.
    if (!Tool->isVisible() && Tool->isMinimized())
        Tool->setWindowState(Tool->windowState() & ~Qt::WindowMinimized);
    Tool->show();
    Tool->raise();
    Tool->activateWindow();
}

void HideToolWindow(QWidget *Tool)
{
    QWindow *Owner = Tool->windowHandle() ? Tool->windowHandle()->transientParent() : nullptr;
    // While the tool (or its document window) has the keyboard, it is handed
    // to the document window before the tool goes: the window manager would
    // otherwise give it to the window that had it before the tool, which may
    // be another program's. Never from a dialog of ours, or from anyone else.
    if (Owner && Tool->isVisible() && CanTakeKeyboard(Owner)) {
        const vk::KeyboardPlace Place = vk::keyboardPlace();
        if (Place.Holder == vk::KeyboardHolder::Program
            && (Place.Window == Tool->windowHandle() || Place.Window == Owner))
            Owner->requestActivate();
    }
    Tool->hide();
    if (Owner)
        TKeyboardKeeper::Instance().Hidden(Tool, Owner);
}

bool FocusWentOnFrom(const QWidget *Line)
{
    const QWidget *Focused = Line->window()->focusWidget();
    return Focused && Focused != Line && !Line->isAncestorOf(Focused);
}

namespace {

class TFocusGoneOnWatch : public QObject
{
public:
    TFocusGoneOnWatch(QWidget *Tool, const QWidget *Line, std::function<void()> Release)
        : QObject(Tool), FLine(Line), FRelease(std::move(Release))
    {
        Tool->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // Looked at once the activation is over: released on its way in, the
        // tool would leave Qt's focus in a window going away.
        if (Event->type() == QEvent::WindowActivate)
            QMetaObject::invokeMethod(
                this, [this] { if (FLine && FocusWentOnFrom(FLine)) FRelease(); }, Qt::QueuedConnection);
        return QObject::eventFilter(Watched, Event);
    }

private:
    QPointer<const QWidget> FLine;
    std::function<void()> FRelease;
};

} // namespace

void ReleaseWhenFocusWentOn(QWidget *Tool, const QWidget *Line, std::function<void()> Release)
{
    new TFocusGoneOnWatch(Tool, Line, std::move(Release));
}
