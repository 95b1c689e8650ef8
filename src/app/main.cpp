#include "platform/MessagePresenter.h"
#include "platform/widgets/MessageBoxPresenter.h"
#include "shell/UMainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    vk::MessageBoxPresenter presenter;
    vk::setMessagePresenter(&presenter);
    return RunVendrik(app, QApplication::arguments());
}
