/*
 * Connects the court-form editor to the shell. Calls from the shell are turned into editor calls,
 * with the request type choosing how an empty document is opened and a lawyer's data written field
 * by field into the open request. Registration supplies the window factory and also links the
 * pickers to the second open document.
 */
#include "CourtFormDocumentWindow.h"

#include "courtform/editor/Uvk4PartyPickers.h"

#include "courtform/editor/Uvk4Address.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/Uvk4Paper.h"

#include <QListWidget>

QWidget *TCourtFormDocumentWindow::DocumentPageList()
{
    return ListView1;
}

QWidget *TCourtFormDocumentWindow::DocumentPaper()
{
    return GetPaper();
}

vk::xml::DocumentPtr TCourtFormDocumentWindow::XMLDocument() const
{
    TvkDocument *document = GetvkDocument();
    return document ? document->GetXMLDocument() : nullptr;
}

void TCourtFormDocumentWindow::NewEmptyRequest(TDocumentType Type, TFirmTypeID FirmTypeID)
{
    switch (Type) {
    case dtRegistration:
        OpenEmptyRegDocument(FirmTypeID);
        break;
    case dtChange:
        OpenEmptyChangeDocument(FirmTypeID);
        break;
    // A name reservation has no firm type, so FirmTypeID is ignored here.
    default:
        OpenEmptyNameResDocument();
        break;
    }
}

void TCourtFormDocumentWindow::FitPaper()
{
    if (TvkPaper *paper = GetPaper())
        paper->AutoAdjustPaperSize();
}

void TCourtFormDocumentWindow::SetOnSaveTimer(std::function<void()> Handler)
{
    // An empty handler clears the event. Wrapping it in the lambda below would instead throw
    // std::bad_function_call when the event fires.
    if (!Handler) {
        TvkVisualFirmDoc::SetOnSaveTimer(TNotifyEvent());
        return;
    }
    TvkVisualFirmDoc::SetOnSaveTimer(
        TNotifyEvent(this, std::function<void(vk::Object *)>([Handler](vk::Object *) { Handler(); })));
}

namespace {

// Writes the XML node first, then refreshes the control from it, and last reports the change to
// the handler. The order matters: the control is loaded from the node, so it would show the old
// value if refreshed earlier. A missing handler or node is skipped.
void WriteField(TvkParentedNodeHandler *Handler, const QString &Value)
{
    if (!Handler)
        return;
    vk::xml::Node node = Handler->GetXMLNode();
    if (node.isNull())
        return;
    node.setText(Value);
    Handler->SetControlValueFromXML();
    Handler->ChildNodeChanged();
}

} // namespace

void TCourtFormDocumentWindow::WriteLawyer(const TLawyerData &Lawyer)
{
    // Without this block nothing is written. The address part is tested separately, so the name,
    // employer and contact fields are still filled when it is absent.
    Uvk4XMLGenerator::TJogiKépviselőAdatai *block = JogiKépviselőAdatai();
    if (!block)
        return;
    WriteField(block->Név, Lawyer.Name);
    WriteField(block->MunkáltatóNeve, Lawyer.Employer);
    if (block->TagoltCím) {
        WriteField(block->TagoltCím->Irsz, Lawyer.Zip);
        WriteField(block->TagoltCím->Hely, Lawyer.Town);
        WriteField(block->TagoltCím->Terület, Lawyer.Street);
        WriteField(block->TagoltCím->Hsz, Lawyer.HouseNo);
    }
    WriteField(block->E_mail, Lawyer.Email);
    WriteField(block->Telefon, Lawyer.Phone);
    WriteField(block->KamaraiAzonosítóSzám, Lawyer.KASZ);
}

void RegisterCourtFormDocumentWindow()
{
    RegisterDocumentWindow(dkKérelem, [](QWidget *Parent) -> std::unique_ptr<IvkDocumentWindow> {
        return std::make_unique<TCourtFormDocumentWindow>(Parent);
    });
    // The court-form pickers offer the other open document's addresses, persons and firms.
    SetSecondDocumentSink([](const vk::xml::DocumentPtr &Document) {
        SetAddressPickerSecondDocument(Document);
        SetPersonDualPickerDocument(Document);
        SetFirmDualPickerDocument(Document);
    });
}
