#include "KeyboardHolder.h"

#include <QGuiApplication>
#include <QList>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

namespace vk {

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> Owned(T *Value)
{
    return Reply<T>(Value, &std::free);
}

QWindow *ProgramWindow(xcb_window_t Id)
{
    for (QWindow *Window : QGuiApplication::allWindows())
        if (Window->handle() && Window->winId() == Id)
            return Window;
    return nullptr;
}

xcb_atom_t Atom(xcb_connection_t *X, const char *Name)
{
    const auto Found = Owned(xcb_intern_atom_reply(
        X, xcb_intern_atom(X, 1, static_cast<uint16_t>(std::strlen(Name)), Name), nullptr));
    return Found ? Found->atom : XCB_ATOM_NONE;
}

// The window an EWMH window manager names as its own on the root window; it
// parks the keyboard there when it gives it to no window.
xcb_window_t ManagerWindow(xcb_connection_t *X, xcb_window_t Root)
{
    const xcb_atom_t Check = Atom(X, "_NET_SUPPORTING_WM_CHECK");
    if (Check == XCB_ATOM_NONE)
        return XCB_WINDOW_NONE;
    const auto Value = Owned(
        xcb_get_property_reply(X, xcb_get_property(X, 0, Root, Check, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!Value || Value->type != XCB_ATOM_WINDOW || Value->format != 32 || xcb_get_property_value_length(Value.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(Value.get()));
}

// A window this connection made: its id lies in the range the server gave us.
bool MadeByUs(xcb_connection_t *X, xcb_window_t Id)
{
    const xcb_setup_t *Setup = xcb_get_setup(X);
    return (Id & ~Setup->resource_id_mask) == Setup->resource_id_base;
}

bool HasProperty(xcb_connection_t *X, xcb_window_t Id, xcb_atom_t Property)
{
    const auto Value = Owned(
        xcb_get_property_reply(X, xcb_get_property(X, 0, Id, Property, XCB_ATOM_ANY, 0, 0), nullptr));
    return Value && Value->type != XCB_ATOM_NONE;
}

QList<xcb_window_t> Children(xcb_connection_t *X, xcb_window_t Id)
{
    QList<xcb_window_t> Found;
    if (const auto Tree = Owned(xcb_query_tree_reply(X, xcb_query_tree(X, Id), nullptr))) {
        const xcb_window_t *First = xcb_query_tree_children(Tree.get());
        Found = QList<xcb_window_t>(First, First + xcb_query_tree_children_length(Tree.get()));
    }
    return Found;
}

KeyboardPlace Ours(xcb_window_t Id)
{
    return {KeyboardHolder::Program, ProgramWindow(Id)};
}

KeyboardPlace AskX(xcb_connection_t *X)
{
    const auto Focus = Owned(xcb_get_input_focus_reply(X, xcb_get_input_focus(X), nullptr));
    if (!Focus)
        return {};
    // No window, or whichever the pointer stands over: no one chose it.
    if (Focus->focus == XCB_WINDOW_NONE || Focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return {KeyboardHolder::NoWindow, nullptr};
    if (MadeByUs(X, Focus->focus))
        return Ours(Focus->focus);
    const auto Tree = Owned(xcb_query_tree_reply(X, xcb_query_tree(X, Focus->focus), nullptr));
    if (!Tree)
        return {};
    const xcb_window_t Root = Tree->root;
    if (Focus->focus == Root || Focus->focus == ManagerWindow(X, Root))
        return {KeyboardHolder::NoWindow, nullptr};
    // A program's window is one the window manager manages (it has a WM_STATE),
    // or lies in one. The focus on a window of the manager's own (the frame
    // around a window being hidden, where the X server moves the focus when
    // that window goes) belongs to the window framed, or to no one.
    const xcb_atom_t State = Atom(X, "WM_STATE");
    for (xcb_window_t W = Focus->focus; W != XCB_WINDOW_NONE && W != Root;) {
        if (MadeByUs(X, W))
            return Ours(W);
        if (HasProperty(X, W, State))
            return {KeyboardHolder::OtherProgram, nullptr};
        const auto Up = Owned(xcb_query_tree_reply(X, xcb_query_tree(X, W), nullptr));
        W = Up ? Up->parent : XCB_WINDOW_NONE;
    }
    QList<xcb_window_t> Below = Children(X, Focus->focus);
    for (int Looked = 0; !Below.isEmpty() && Looked < 64; ++Looked) {
        const xcb_window_t W = Below.takeFirst();
        if (MadeByUs(X, W))
            return Ours(W);
        if (HasProperty(X, W, State))
            return {KeyboardHolder::OtherProgram, nullptr};
        Below += Children(X, W);
    }
    return {KeyboardHolder::NoWindow, nullptr};
}

} // namespace

KeyboardPlace keyboardPlace()
{
    if (auto *X11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (xcb_connection_t *X = X11->connection())
            return AskX(X);
    const QString Platform = QGuiApplication::platformName();
    if (Platform == QLatin1String("offscreen") || Platform == QLatin1String("minimal")) {
        QWindow *Focus = QGuiApplication::focusWindow();
        return {Focus ? KeyboardHolder::Program : KeyboardHolder::NoWindow, Focus};
    }
    return {};
}

} // namespace vk
