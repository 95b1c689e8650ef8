/*
 * Asks for a file name to save or open, through a Qt dialog run modally or through a hook that
 * replaces it. The two hooks are separate, so installing one leaves the other dialog real. When a
 * hook is set it gets the request unchanged and its answer is returned as is, before any dialog is
 * built.
 */
#include "platform/widgets/FileDialogs.h"

#include "platform/widgets/ModalRunner.h"

#include <QFileDialog>
#include <QStringList>

namespace vk {

namespace {

// Returned by reference so that the setter can replace the stored hook; it starts out empty, which
// tests as false.
SaveFileHook &hook()
{
    static SaveFileHook installed;
    return installed;
}

OpenFileHook &openHook()
{
    static OpenFileHook installed;
    return installed;
}

} // namespace

QString dialogNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Takes the parts in pairs, so "Text|*.txt;*.log|All|*" becomes "Text (*.txt *.log);;All (*)".
    // A last description without a pattern is dropped, and an empty filter gives an empty string.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts.at(i), QString(parts.at(i + 1)).replace(u';', u' '));
    return filters.join(QStringLiteral(";;"));
}

QString getSaveFileName(QWidget *parent, const SaveFileRequest &request)
{
    if (hook())
        return hook()(request);
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(dialogNameFilters(request.filter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Qt's option is the negative of the request's flag, hence the inversion.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    dialog.setSizeGripEnabled(true);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (runModal(dialog) != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

void setSaveFileHook(SaveFileHook installed)
{
    hook() = std::move(installed);
}

QString getOpenFileName(QWidget *parent, const OpenFileRequest &request)
{
    if (openHook())
        return openHook()(request);
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(dialogNameFilters(request.filter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setSizeGripEnabled(true);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (runModal(dialog) != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

void setOpenFileHook(OpenFileHook installed)
{
    openHook() = std::move(installed);
}

} // namespace vk
