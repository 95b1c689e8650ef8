// The main window's commands that reach outside the document area: the
// declaration exports, the editable deed and the official PDF, the online
// company extract and the change request made of it, the client database and
// the toolbar's lawyer list.

#include "UMainWindow.h"

#include "DownloadSaveWarning.h"
#include "LawyerHandling.h"
#include "USectionSelector.h"
#include "UExportDialogs.h"
#include "UVisualDocument.h"

#include "courtform/editor/ClientBase.h"
#include "courtform/editor/Uvk4ClientBaseForm.h"
#include "framework/model/UDocumentInformation.h"
#include "framework/model/UsrMessages.h"
#include "platform/FileOperations.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/ModalRunner.h"

#include <QComboBox>
#include <QFile>

namespace {

inline constexpr char16_t SClientsFileFilter[] = u"dat file-ok|*.dat";
inline constexpr char16_t SClientsFileName[] = u"Ügyfelek.dat";
inline constexpr char16_t SExtractFileFilter[] = u"XML dokumentumok|*.xml";

QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// The message of a failed precondition; none for the exports that have none.
void ShowPreconditionFailed(TActionId Id)
{
    // Ids without a case here get no message, so a failed precondition of theirs ends the export
    // silently.
    switch (Id) {
    case ActExportGenerateSignatureTemplate:
    case ActExportGenerateGt23:
    case ActExportAcceptance:
        ShowNoRepresentativeForExport();
        break;
    case ActExportSupervisor:
        ShowNoSupervisorForExport();
        break;
    case ActExportPropertyUsage:
        ShowPropertyUseDataMissing();
        break;
    default:
        break;
    }
}

// RunExport asks this before it looks at the open document, so these five are looked up as request
// exports even while a template or a founding document is open.
bool IsRequestExport(TActionId Id)
{
    return Id == ActExportGenerateSignatureTemplate || Id == ActExportGenerateGt23 || Id == ActExportAcceptance
        || Id == ActExportSupervisor || Id == ActExportPropertyUsage;
}

// The client dialogs: made without owner, in a mode, shown, then released.
template <typename TForm>
void RunClientDialog(QWidget *Parent, void (TvkClientBaseFormBase::*SetMode)())
{
    // TForm has to derive from TvkClientBaseFormBase, since the mode setter is a pointer to a
    // member of that base. The form lives on the stack and goes when the function returns.
    TForm form(Parent);
    (form.*SetMode)();
    vk::runModal(form);
    form.hide();
}

} // namespace

// Gathers afresh, for each export, what the registered preconditions, runners and dialogs work on.
// Lawyer is set only while one is selected, and the three document fields only while there is a
// visual document; otherwise they keep the values a new TExportContext has.
TExportContext TForm1::ExportContext() const
{
    TExportContext context;
    // The method is const, but the dialogs need a parent they may change.
    context.Parent = const_cast<TForm1 *>(this);
    if (LawyerSelected())
        context.Lawyer = FLawyerHandling->Data();
    if (FvkVisualDocument) {
        context.Request = FvkVisualDocument->vkVisualFirmDoc();
        context.Template = FvkVisualDocument->vkVisualSZMDoc();
        context.Founding = FvkVisualDocument->vkVisualLODoc();
    }
    return context;
}

// Finds the export registered for this command and the open document, checks its precondition,
// then either runs it directly or goes through its dialog. False means that nothing was started:
// no registration, a failed precondition or no dialog. A dialog the user cancels still returns
// true.
bool TForm1::RunExport(TActionId Id)
{
    const TExportContext context = ExportContext();
    const TExportRegistration *registration = nullptr;
    if (IsRequestExport(Id)) {
        registration = FindExport(Id, dkKérelem, AnyExportForm);
    } else if (context.Template && context.Template->XMLDocument()) {
        // The type read from the document's XML picks the registration. A template is tried before
        // a founding document, and with neither of them open the registration stays null and the
        // export ends below.
        registration = FindExport(Id, dkSzerződésminta, GetSZMType(*context.Template->XMLDocument()));
    } else if (context.Founding && context.Founding->XMLDocument()) {
        registration = FindExport(Id, dkLétesítőOkirat, GetLOType(*context.Founding->XMLDocument()));
    }
    if (!registration)
        return false;
    if (registration->Precondition && !registration->Precondition(context)) {
        ShowPreconditionFailed(Id);
        return false;
    }
    // An export with its own Run needs no dialog; the others must supply CreateDialog, which is
    // called without a test.
    if (registration->Run) {
        registration->Run(context);
        return true;
    }
    std::unique_ptr<IvkExportDialog> dialog = registration->CreateDialog(context);
    if (!dialog)
        return false;
    // InitForm comes before ChoicesAvailable is asked, and it also runs when the dialog is never
    // shown, because Generate follows in that case too.
    dialog->InitForm();
    // A dialog that need not be shown and has nothing to choose counts as accepted, so its
    // document is generated straight away.
    const int result = dialog->AlwaysShown() || dialog->ChoicesAvailable() ? vk::runModal(dialog->Dialog())
                                                                           : int(QDialog::Accepted);
    if (result == QDialog::Accepted)
        dialog->Generate();
    return true;
}

// These handlers drop RunExport's result: a command with no export registered for the open
// document simply does nothing.
void TForm1::ActExportGenerateSignatureTemplateExecute() { RunExport(ActExportGenerateSignatureTemplate); }
void TForm1::ActExportGenerateGt23Execute() { RunExport(ActExportGenerateGt23); }
void TForm1::ActExportAcceptanceExecute() { RunExport(ActExportAcceptance); }
void TForm1::ActExportSupervisorExecute() { RunExport(ActExportSupervisor); }
void TForm1::ActExportPropertyUsageExecute() { RunExport(ActExportPropertyUsage); }
void TForm1::ActExportFoundingDecisionExecute() { RunExport(ActExportFoundingDecision); }
void TForm1::ActExportAuthorizationExecute() { RunExport(ActExportAuthorization); }
void TForm1::ActExportDepositPaymentExecute() { RunExport(ActExportDepositPayment); }
void TForm1::ActExportMembersListExecute() { RunExport(ActExportMembersList); }
void TForm1::ActExportApportPaymentExecute() { RunExport(ActExportApportPayment); }

void TForm1::ActExportSZMRtfExecute()
{
    // Offered for founding documents only.
    if (!FvkVisualDocument || !FvkVisualDocument->vkVisualLODoc())
        return;
    if (!AskFormatNotForModelContract())
        return;
    RunExport(ActExportSZMRtf);
}

void TForm1::ActExportGeneratePDFExecute()
{
    // A missing founding document and an unsaved one end the same way, with the request to save
    // first.
    IvkDocumentWindow *founding = FvkVisualDocument ? FvkVisualDocument->vkVisualLODoc() : nullptr;
    if (!founding || !founding->DocumentSaved()) {
        ShowSaveBeforePDFUpload();
        return;
    }
    // Only a stored warning or error asks the user, and a refusal stops the export; every other
    // state goes on without a question.
    switch (founding->StoredState()) {
    case vksWarning:
        if (!AskGenerateDespiteWarnings())
            return;
        break;
    case vksError:
        if (!AskGenerateDespiteErrors())
            return;
        break;
    default:
        break;
    }
    RunExport(ActExportGeneratePDF);
}

// --- online

void TForm1::ActOnlineSaveAsExecute()
{
    vk::SaveFileRequest request;
    request.title = FActions[ActOnlineDownload]->statusTip();
    request.filter = S(SExtractFileFilter);
    request.defaultSuffix = QStringLiteral("xml");
    // The name chosen last is offered again, so a retry after a failed save starts from it.
    // ActOnlineDownloadExecute clears it first, so a new download starts with none.
    request.fileName = FOnlineSaveFileName;
    FOnlineSaveFileName = vk::getSaveFileName(this, request);
    if (FOnlineSaveFileName.isEmpty())
        ActOnlineSaveAsCancel();
}

void TForm1::ActOnlineSaveAsCancel()
{
    FOnlineSaveFileName.clear();
}

// FOnlineSaveFileName carries the outcome: it is empty on return when the request failed or the
// user cancelled, and names the saved file otherwise. ActOnlineNewExecute relies on this.
void TForm1::ActOnlineDownloadExecute()
{
    FOnlineSaveFileName.clear();
    QByteArray extract;
    // The name and chamber number go as the lawyer's fields hold them.
    const bool selected = LawyerSelected();
    // Without a selected lawyer both values go as empty strings.
    if (!RequestCompanyExtract(extract, selected ? FLawyerHandling->LawyerName() : QString(),
                               selected ? FLawyerHandling->KASZ() : QString(), this))
        return;
    // Asked again until the extract is saved or the dialog is cancelled.
    for (;;) {
        ActOnlineSaveAsExecute();
        if (FOnlineSaveFileName.isEmpty())
            return;
        QString error;
        if (vk::fileOperations()->replace(FOnlineSaveFileName, extract, &error))
            return;
        ShowCannotSave();
    }
}

void TForm1::ActOnlineNewExecute()
{
    {
        // The block destroys the warning dialog before the download opens its own. Its result is
        // not used, so the download follows however it was closed.
        TfrmDownloadSaveWarning warning(this);
        vk::runModal(warning);
    }
    ActOnlineDownloadExecute();
    // The import reads the file just saved, so it is skipped when no file was written.
    if (!FOnlineSaveFileName.isEmpty())
        ActFileImportAccept(FOnlineSaveFileName);
}

// --- clients

void TForm1::ActClientsNewTSzExecute() { RunClientDialog<TvkClientBaseForm>(this, &TvkClientBaseFormBase::SetAddMode); }
void TForm1::ActClientsEditTszExecute() { RunClientDialog<TvkClientBaseForm>(this, &TvkClientBaseFormBase::SetEditModeChoice); }
void TForm1::ActClientsDeleteTSzExecute() { RunClientDialog<TvkClientBaseForm>(this, &TvkClientBaseFormBase::SetDeleteMode); }
// The NTSz commands differ from the TSz ones in the form type only; the modes are the same members
// of the common base.
void TForm1::ActClientsNewNTSzExecute() { RunClientDialog<TvkClientBaseNTForm>(this, &TvkClientBaseFormBase::SetAddMode); }
void TForm1::ActClientsEditNTszExecute() { RunClientDialog<TvkClientBaseNTForm>(this, &TvkClientBaseFormBase::SetEditModeChoice); }
void TForm1::ActClientsDeleteNTSzExecute() { RunClientDialog<TvkClientBaseNTForm>(this, &TvkClientBaseFormBase::SetDeleteMode); }

void TForm1::ActClientsSaveExecute()
{
    vk::SaveFileRequest request;
    request.title = FActions[ActClientsSave]->statusTip();
    request.filter = S(SClientsFileFilter);
    request.defaultSuffix = QStringLiteral("dat");
    request.fileName = S(SClientsFileName);
    request.overwritePrompt = true;
    const QString target = vk::getSaveFileName(this, request);
    if (target.isEmpty())
        return;
    QFile source(ClientDatabasePath());
    QByteArray bytes;
    QString error;
    // Each step runs only if the one before succeeded, so the target is not replaced unless the
    // database was read whole. The read is limited to 1 << 30 = 1073741824 bytes.
    const bool copied = vk::fileOperations()->openForReading(source)
                     && vk::readBounded(source, qint64(1) << 30, bytes) == vk::BoundedRead::Read
                     && vk::fileOperations()->replace(target, bytes, &error);
    if (!copied)
        ShowCannotSaveReadOnly();
}

void TForm1::ActClientsLoadExecute()
{
    vk::OpenFileRequest request;
    request.title = FActions[ActClientsLoad]->statusTip();
    request.filter = S(SClientsFileFilter);
    request.defaultSuffix = QStringLiteral("dat");
    const QString source = vk::getOpenFileName(this, request);
    if (!source.isEmpty())
        ImportClientDatabaseFile(source);
}

// --- lawyers

void TForm1::CbLawyersChange(int Index)
{
    // The choice is applied before the two refreshes, so that they work from the new lawyer. They
    // run even when there is no FLawyerHandling.
    if (FLawyerHandling)
        FLawyerHandling->ApplyIndex(Index);
    RefreshLawyerCombo();
    RefreshWindowState();
}
