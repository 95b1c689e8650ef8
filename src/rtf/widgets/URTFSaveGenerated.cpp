/*
 * Takes finished RTF text from the save dialog through writing to opening, where a cancelled
 * dialog or a failed write ends the run, and also gives the declaration dialogs their shared look.
 */
#include "rtf/widgets/URTFSaveGenerated.h"

#include "rtf/URTFUtils.h"

#include "framework/model/UsrMessages.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/ShellOpen.h"

#include <QDialog>
#include <QDir>
#include <QPalette>

bool SaveGeneratedRtf(QWidget *Parent, const QString &Rtf)
{
    vk::SaveFileRequest request;
    request.title = SGeneratedSaveTitle;
    request.filter = SGeneratedSaveFilter;
    request.defaultSuffix = SGeneratedSaveExtension;
    request.overwritePrompt = true;
    const QString fileName = vk::getSaveFileName(Parent, request);
    if (fileName.isEmpty())
        return false;
    try {
        WriteRtfFile(fileName, Rtf);
    } catch (const ERtfWrite &e) {
        // Only ERtfWrite becomes a message here; another kind of exception passes on to the
        // caller.
        ShowErrorMessage(e.message());
        return false;
    }
    // The file is already written at this point, so a failed open only tells the user the path and
    // the result stays true.
    if (!vk::shellOpen(fileName))
        ShowInformationMessage(QString::fromUtf16(SGeneratedWrittenIn) + QDir::toNativeSeparators(fileName) +
                               QString::fromUtf16(SGeneratedNotOpened));
    return true;
}

void SetupDeclarationDialog(QDialog &Dialog, const QString &Caption)
{
    Dialog.setWindowTitle(Caption);
    Dialog.setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPalette palette = Dialog.palette();
    palette.setColor(QPalette::Window, Qt::white);
    Dialog.setPalette(palette);
    Dialog.setAutoFillBackground(true);
    Dialog.setModal(true);
}
