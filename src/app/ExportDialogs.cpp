/*
 * Registers the exports the shell can offer, each under an action, a document kind and a form. A
 * registration may hold a precondition, a factory for the dialog, or a Run function that works
 * without one. The factories copy the lawyer and the open document from the export context into a
 * dialog form, and wrap it in one adapter whose stored functions do the initialising, the test for
 * choices and the generating. A factory returns null when the document it needs is not open.
 */
#include "ExportDialogs.h"
#include "ContractTemplateDocumentWindow.h"
#include "FoundingDocumentWindow.h"

#include "founding/rtf/widgets/ULODeedExport.h"

#include "rtf/URTFGeneratorCommon.h"
#include "rtf/URTFGeneratorVK.h"
#include "rtf/widgets/UvkFoundingDialogs.h"
#include "rtf/widgets/UvkPersonCheckList.h"
#include "rtf/widgets/UvkPropertyUsage.h"
#include "rtf/widgets/UvkSubscriberPicker.h"
#include "shell/UExportDialogs.h"
#include "shell/UMainWindow.h"
#include "shell/UploadWait.h"

#include "framework/model/UDocumentInformation.h"

#include <functional>

namespace {

// The lawyer as the declarations take it.
TLawyer ToLawyer(const TLawyerData &Data)
{
    // Copies the name, the KASZ number and the address. The whole street text goes into
    // PublicPlaceName, and the employer, e-mail and phone are left behind.
    TLawyer lawyer;
    lawyer.Name = Data.Name;
    lawyer.KASZ = Data.KASZ;
    lawyer.Address.ZipNo = Data.Zip;
    lawyer.Address.City = Data.Town;
    lawyer.Address.PublicPlaceName = Data.Street;
    lawyer.Address.HouseNo = Data.HouseNo;
    lawyer.Address.Building = Data.Building;
    lawyer.Address.Level = Data.Floor;
    lawyer.Address.Door = Data.Door;
    return lawyer;
}

vk::xml::DocumentPtr RequestXML(const TExportContext &Context)
{
    // Null both when no request window is open and when that window holds no document, so one test
    // by the caller covers both cases.
    return Context.Request ? Context.Request->XMLDocument() : nullptr;
}

// A dialog of the declarations with its generating method.
template <typename TDialogClass>
class TExportDialog final : public IvkExportDialog
{
public:
    // Adapts dialog classes that share no interface of their own. Whoever creates it fills in the
    // functions below; one left empty makes its step do nothing.
    explicit TExportDialog(QWidget *Parent) : Form(Parent) {}
    QDialog &Dialog() override { return Form; }
    void InitForm() override
    {
        if (Init)
            Init();
    }
    // A dialog without a test of its own counts as having choices.
    bool ChoicesAvailable() const override { return Choices ? Choices() : true; }
    bool AlwaysShown() const override { return Always; }
    void Generate() override
    {
        if (Generator)
            Generator();
    }

    // The stored functions hold raw pointers to this member. They stay valid because the adapter
    // lives on the heap, where moving its unique_ptr does not move the form, and because the
    // functions are destroyed before it.
    TDialogClass Form;
    std::function<void()> Init;
    std::function<bool()> Choices;
    std::function<void()> Generator;
    bool Always = false;
};

// The request's declaration of people: the check list filled for one kind.
void RegisterPersonCheckList(TActionId Action, bool (*Candidates)(const vk::xml::Document &, TFirmTypeID),
                             void (TvkPersonCheckList::*Fill)(), void (TvkPersonCheckList::*Generate)())
{
    // One dialog class serves several declarations; the three function pointers decide who
    // qualifies, how the list is filled and what is generated. They must belong to the same
    // declaration, since the compiler cannot tell a mixed set apart.
    TExportRegistration registration;
    registration.Precondition = [Candidates](const TExportContext &Context) {
        const vk::xml::DocumentPtr xml = RequestXML(Context);
        // The null test must come first, as both calls dereference the XML.
        return xml && Candidates(*xml, GetFirmTypeID(*xml));
    };
    registration.CreateDialog = [Fill, Generate](const TExportContext &Context) -> std::unique_ptr<IvkExportDialog> {
        auto dialog = std::make_unique<TExportDialog<TvkPersonCheckList>>(Context.Parent);
        TvkPersonCheckList *form = &dialog->Form;
        // The XML and the lawyer are set at once, while the list is filled later, when InitForm
        // runs Fill. Fill can therefore count on both.
        form->SetXML(RequestXML(Context));
        form->Lawyer = ToLawyer(Context.Lawyer);
        dialog->Init = [form, Fill] { (form->*Fill)(); };
        dialog->Generator = [form, Generate] { (form->*Generate)(); };
        dialog->Always = true;
        return dialog;
    };
    RegisterExport(Action, dkKérelem, AnyExportForm, registration);
}

// A founding paper: its dialog takes the open contract template or founding
// document, whichever its class reads, and the selected lawyer.
template <typename TDialogClass>
void RegisterFoundingPaper(TActionId Action, TDocumentKind Kind, int Form, void (TDialogClass::*Generate)())
{
    // No precondition is set here: a missing document shows itself when CreateDialog returns null.
    TExportRegistration registration;
    registration.CreateDialog = [Generate](const TExportContext &Context) -> std::unique_ptr<IvkExportDialog> {
        auto dialog = std::make_unique<TExportDialog<TDialogClass>>(Context.Parent);
        TDialogClass *form = &dialog->Form;
        // Decided at compile time by the member the dialog class has, so a class needs only one of
        // the two. The Kind given at registration must agree with it: a class with Szerződésminta
        // registered for dkLétesítőOkirat would look for a template window instead of the founding
        // document.
        if constexpr (requires { form->Szerződésminta; }) {
            // dynamic_cast turns a null pointer into null, so an absent window and a window of
            // another class are refused by the same test.
            auto *window = dynamic_cast<TContractTemplateDocumentWindow *>(Context.Template);
            if (!window || !window->Szerződésminta())
                return nullptr;
            form->Szerződésminta = window->Szerződésminta();
        } else {
            auto *window = dynamic_cast<TFoundingDocumentWindow *>(Context.Founding);
            if (!window || !window->LétesítőOkirat())
                return nullptr;
            form->LétesítőOkirat = window->LétesítőOkirat();
        }
        form->Lawyer = ToLawyer(Context.Lawyer);
        // These functions run after this factory has returned, so they capture the form pointer by
        // value and nothing of Context.
        dialog->Init = [form] { form->InitForm(); };
        dialog->Choices = [form] { return form->ChoicesAvailable(); };
        dialog->Generator = [form, Generate] { (form->*Generate)(); };
        return dialog;
    };
    RegisterExport(Action, Kind, Form, registration);
}

void RegisterFoundingPapers()
{
    // Form numbers come from two enumerations, vkSZM for templates and tlot for founding
    // documents, so a number has a meaning only together with its document kind.
    constexpr int Kft = tlotKftTársaságiSzerződés;
    constexpr int EKft = tlotEgyszemélyesKftAlapítóOkirat;
    RegisterFoundingPaper<TvkFoundingDecisions_Bt>(ActExportFoundingDecision, dkSzerződésminta, vkSZMBt,
                                                   &TvkFoundingDecisions_Bt::GenerateFoundingDecision);
    RegisterFoundingPaper<TvkFoundingDecisions_KKT>(ActExportFoundingDecision, dkSzerződésminta, vkSZMKkt,
                                                    &TvkFoundingDecisions_KKT::GenerateFoundingDecision);
    RegisterFoundingPaper<TvkFoundingDecisions_Kft>(ActExportFoundingDecision, dkLétesítőOkirat, Kft,
                                                    &TvkFoundingDecisions_Kft::GenerateFoundingDecision);
    RegisterFoundingPaper<TvkFoundingDecisions_eKft>(ActExportFoundingDecision, dkLétesítőOkirat, EKft,
                                                     &TvkFoundingDecisions_eKft::GenerateFoundingDecision);
    // Both forms share the dialog and the generator, unlike the founding decisions, which have a
    // class for each form.
    for (int form : {int(vkSZMBt), int(vkSZMKkt)})
        RegisterFoundingPaper<TvkFoundingWarrant>(ActExportAuthorization, dkSzerződésminta, form,
                                                  &TvkFoundingWarrant::GenerateFoundingWarrant);
    for (int form : {Kft, EKft})
        RegisterFoundingPaper<TvkFoundingWarrant_LO>(ActExportAuthorization, dkLétesítőOkirat, form,
                                                     &TvkFoundingWarrant_LO::GenerateFoundingWarrant);
    // The dialog class is the same for both forms, but the generator is not. The two names differ
    // by a single "e", and exchanging them would still compile, so check the pair when editing;
    // the members list and the Apport papers below follow the same pattern.
    RegisterFoundingPaper<TvkDeposit_Kft>(ActExportDepositPayment, dkLétesítőOkirat, Kft,
                                          &TvkDeposit_Kft::GenerateDepositKft);
    RegisterFoundingPaper<TvkDeposit_Kft>(ActExportDepositPayment, dkLétesítőOkirat, EKft,
                                          &TvkDeposit_Kft::GenerateDepositeKft);
    RegisterFoundingPaper<TvkMembersList_Kft>(ActExportMembersList, dkLétesítőOkirat, Kft,
                                              &TvkMembersList_Kft::GenerateMembersListKft);
    RegisterFoundingPaper<TvkMembersList_Kft>(ActExportMembersList, dkLétesítőOkirat, EKft,
                                              &TvkMembersList_Kft::GenerateMembersListeKft);
    RegisterFoundingPaper<TvkApport_Kft>(ActExportApportPayment, dkLétesítőOkirat, Kft,
                                         &TvkApport_Kft::GenerateApportKft);
    RegisterFoundingPaper<TvkApport_Kft>(ActExportApportPayment, dkLétesítőOkirat, EKft,
                                         &TvkApport_Kft::GenerateApporteKft);
}

} // namespace

// Has to run before the shell looks up an export. Each block has its own registration object, so
// no function set for one action carries over into the next.
void RegisterExportDialogs()
{
    {
        TExportRegistration registration;
        registration.Precondition = [](const TExportContext &Context) {
            const vk::xml::DocumentPtr xml = RequestXML(Context);
            return xml && HasSignatureTemplateCandidate(*xml);
        };
        registration.CreateDialog = [](const TExportContext &Context) -> std::unique_ptr<IvkExportDialog> {
            // Shown; what follows is the dialog's own work.
            auto dialog = std::make_unique<TExportDialog<TvkSubscriberPicker>>(Context.Parent);
            dialog->Form.FXML = RequestXML(Context);
            dialog->Form.Lawyer = ToLawyer(Context.Lawyer);
            // Init and Generator stay empty for this dialog, so the adapter's InitForm and
            // Generate do nothing.
            dialog->Always = true;
            return dialog;
        };
        RegisterExport(ActExportGenerateSignatureTemplate, dkKérelem, AnyExportForm, registration);
    }
    // In each of these calls the candidate test, the fill method and the generate method belong
    // together.
    RegisterPersonCheckList(ActExportGenerateGt23, HasGt23Candidates, &TvkPersonCheckList::FillChecklistForGt23,
                            &TvkPersonCheckList::GenerateGt23);
    RegisterPersonCheckList(ActExportAcceptance, HasAcceptanceCandidates, &TvkPersonCheckList::FillChecklistForElected,
                            &TvkPersonCheckList::GenerateElected);
    RegisterPersonCheckList(ActExportSupervisor, HasSupervisorCandidates,
                            &TvkPersonCheckList::FillChecklistForSupervisor, &TvkPersonCheckList::GenerateSupervisor);
    {
        TExportRegistration registration;
        registration.Precondition = [](const TExportContext &Context) {
            const vk::xml::DocumentPtr xml = RequestXML(Context);
            // A registration request with property addresses but no representatives is refused,
            // while a change request with the same content passes.
            return xml && HasPropertyAddresses(*xml) && (HasRepresentatives(*xml) || IsChangeRequestXML(*xml));
        };
        registration.CreateDialog = [](const TExportContext &Context) -> std::unique_ptr<IvkExportDialog> {
            // The form works on the bound document model, not on the XML the precondition read, so
            // its presence is tested again here.
            TvkDocument *document = Context.Request ? Context.Request->vkDocument() : nullptr;
            if (!document)
                return nullptr;
            auto *registrationRequest = RegistrationRequestOf(*document);
            // The change request is looked up only if there is no registration request. Exactly
            // one of the two pointers is therefore set when the form receives them, and the other
            // is null.
            auto *changeRequest = registrationRequest ? nullptr : ChangeRequestOf(*document);
            if (!registrationRequest && !changeRequest)
                return nullptr; // a name reservation: nothing to declare
            auto dialog = std::make_unique<TExportDialog<TvkPropertyUsage>>(Context.Parent);
            TvkPropertyUsage *form = &dialog->Form;
            form->Lawyer = ToLawyer(Context.Lawyer);
            form->FCégbejegyzésiKérelem = registrationRequest;
            form->FVáltozásbejegyzésiKérelem = changeRequest;
            dialog->Init = [form] { form->InitForm(); };
            dialog->Choices = [form] { return form->ChoicesAvailable(); };
            dialog->Generator = [form] { form->GeneratePropertyUsage(); };
            return dialog;
        };
        RegisterExport(ActExportPropertyUsage, dkKérelem, AnyExportForm, registration);
    }
    // The founding papers of Bt and Kkt templates and of Kft founding documents.
    RegisterFoundingPapers();
    // The official PDF of the open founding document's saved file.
    RegisterLODocumentPDFExport();
    // The editable deed of the open founding document, written without a dialog of choices.
    {
        TExportRegistration registration;
        // Run takes the place of a dialog factory: the export starts directly, with Parent passed
        // along. If no founding document is open, nothing happens and no message appears from
        // here.
        registration.Run = [](const TExportContext &Context) {
            auto *window = dynamic_cast<TFoundingDocumentWindow *>(Context.Founding);
            if (window && window->LétesítőOkirat())
                ExportLODocumentRTF(window->LétesítőOkirat(), Context.Parent);
        };
        RegisterExport(ActExportSZMRtf, dkLétesítőOkirat, AnyExportForm, registration);
    }
}
