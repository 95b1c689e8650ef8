#include "CourtFormDocumentWindow.h"

#include "platform/MessagePresenter.h"
#include "platform/widgets/MessageBoxPresenter.h"
#include "rtf/RtfNeighbours.h"
#include "shell/UMainWindow.h"
#include "upgrade/widgets/UCourtFormExtractImport.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    vk::MessageBoxPresenter presenter;
    vk::setMessagePresenter(&presenter);
    SetRtfFrameworkServices(&FrameworkRtfServices());
    InstallCourtFormExtractImport();
    RegisterCourtFormDocumentWindow();
    return RunVendrik(app, QApplication::arguments());
}
