#include "platform/MessagePresenter.h"
#include "platform/widgets/MessageBoxPresenter.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vendrik"));

    vk::MessageBoxPresenter presenter;
    vk::setMessagePresenter(&presenter);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vendrik"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
