/*
 * Starts the program: it installs the Hungarian interface, the message presenter and the services
 * of the deed code, registers the document windows and export dialogs, then hands control to the
 * shell, whose result becomes the exit code.
 */
#include "CourtFormDocumentWindow.h"
#include "ContractTemplateDocumentWindow.h"
#include "FoundingDocumentWindow.h"
#include "ExportDialogs.h"

#include "platform/MessagePresenter.h"
#include "platform/widgets/HungarianUi.h"
#include "platform/widgets/MessageBoxPresenter.h"
#include "rtf/RtfNeighbours.h"
#include "rtf/UContractDeed.h"
#include "shell/ProgramSettings.h"
#include "shell/UMainWindow.h"
#include "upgrade/widgets/UCourtFormExtractImport.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    vk::installHungarianUi(app);
    // Lives on the stack of main, so the pointer handed over next stays valid until RunVendrik has
    // returned.
    vk::MessageBoxPresenter presenter;
    vk::setMessagePresenter(&presenter);
    SetRtfFrameworkServices(&FrameworkRtfServices());
    InstallCourtFormExtractImport();
    // The contract-template deed prints activity codes when the setting is on.
    SetTeaorPrintingHook([] { return ReadOffByDefaultSwitch(QString::fromUtf16(STeaorPrintKey)); });
    RegisterCourtFormDocumentWindow();
    RegisterContractTemplateDocumentWindow();
    RegisterFoundingDocumentWindow();
    RegisterExportDialogs();
    return RunVendrik(app, QApplication::arguments());
}
