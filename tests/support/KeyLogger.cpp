// Another program beside the one under test: a window of a process of its own
// that writes to its standard output its X window ("window <id>"), then every
// character it receives from the keyboard ("key <character>") and every change
// of its activation ("active", "inactive"). It ends at once when its standard
// input closes (the test that started it is gone). Arguments: the window's
// left, top, width and height.

#include <QApplication>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

class TLoggingWindow : public QWidget
{
protected:
    void keyPressEvent(QKeyEvent *Event) override
    {
        if (!Event->text().isEmpty())
            Say("key " + Event->text().toUtf8());
    }
    bool event(QEvent *Event) override
    {
        if (Event->type() == QEvent::WindowActivate)
            Say("active");
        else if (Event->type() == QEvent::WindowDeactivate)
            Say("inactive");
        return QWidget::event(Event);
    }

public:
    static void Say(const QByteArray &Line)
    {
        std::fwrite(Line.constData(), 1, Line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication App(argc, argv);
    const QStringList Args = QApplication::arguments();
    TLoggingWindow Window;
    Window.setWindowTitle(QStringLiteral("Másik program"));
    if (Args.size() >= 5)
        Window.setGeometry(Args[1].toInt(), Args[2].toInt(), Args[3].toInt(), Args[4].toInt());
    Window.show();
    TLoggingWindow::Say("window " + QByteArray::number(Window.winId()));
    QSocketNotifier Input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&Input, &QSocketNotifier::activated, &App, [] {
        char Buffer[64];
        if (::read(STDIN_FILENO, Buffer, sizeof Buffer) <= 0)
            ::_exit(0);
    });
    return App.exec();
}
