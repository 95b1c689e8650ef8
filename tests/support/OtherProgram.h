#pragma once

// Another program's window beside the program under test, on the same X
// server under its window manager: a process of its own (KeyLogger.cpp) that
// tells which characters reached it. The user goes there as a user does, with
// Alt+Tab or a click, and the X server says whether it has the keyboard.

#include <QByteArray>
#include <QProcess>
#include <QRect>
#include <QString>

namespace vktest {

class TOtherProgram
{
public:
    // Starts it with its window at Geometry on the screen.
    explicit TOtherProgram(const QRect &Geometry);
    ~TOtherProgram();

    // Its window is shown and framed by the window manager.
    bool Shown();
    // The X server gives it the keys: its window has the input focus.
    bool HasKeyboard() const;
    // The window the X server gives the keys to, as a name for messages.
    static std::string FocusName();
    // Every character it received so far, in order.
    QString Received();
    // How many times it became the active window so far.
    int Activations();

    // The user goes to it with Alt+Tab (Alt held and Tab pressed once more
    // while another window comes first, up to three Tabs), or with a click into
    // its window; true once it became the active window.
    bool GoByAltTab();
    bool GoByClick();

private:
    void Read();

    QProcess FProcess;
    QRect FGeometry;
    QByteArray FPending;
    QString FReceived;
    int FActivations = 0;
    unsigned long FWindow = 0;
};

// The window with the X server's input focus (0 for none, 1 for the pointer's root).
unsigned long XFocusWindow();

} // namespace vktest
