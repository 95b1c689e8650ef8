/*
 * Lets the user pick the persons named in a founding paper, then makes the paper and hands it on
 * to be saved and opened. The base class builds the labelled lists and keeps OK in step with them;
 * the derived classes fill the lists in InitForm and read the selections back when they generate.
 * The source document pointer has to be set before InitForm, and InitForm has to run before
 * RunFoundingDialog, which decides from the list counts whether to show the dialog. List rows and
 * stored choices share one order, so a row index finds its person.
 */
#include "rtf/widgets/UvkFoundingDialogs.h"

#include "rtf/widgets/URTFSaveGenerated.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"
#include "platform/widgets/ModalRunner.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Uvk4LOXML;

namespace {

// Gives null when no template is set, which the callers take as nothing to list or generate. The
// raw pointer does not keep the document alive.
const vk::xml::Document *xmlOf(Uvk4SZM::TSzerződésminta *root)
{
    if (!root)
        return nullptr;
    return root->GetXMLNode().ownerDocument();
}

// Keeps the order of the choices, which selected relies on to get from a row back to its person.
template <typename T>
QStringList textsOf(const QList<T> &choices)
{
    QStringList texts;
    for (const T &c : choices)
        texts << c.Text;
    return texts;
}

// Returns a const reference into the choices, so the empty fallback is static: a local one would
// leave the reference dangling. With two choices, index 1 gives the second, while -1 (no
// selection) or 2 gives the empty one. The choices must not change between filling the list and
// this call.
template <typename T>
auto selected(const QList<T> &choices, const QComboBox *list) -> decltype(choices.first())
{
    static const T none{};
    const int index = list->currentIndex();
    return index >= 0 && index < choices.size() ? choices.at(index) : none;
}

} // namespace

// --- the common shape

TvkFoundingChoiceDialog::TvkFoundingChoiceDialog(const QString &Caption, const QStringList &Labels, QWidget *Parent)
    : QDialog(Parent)
{
    SetupDeclarationDialog(*this, Caption);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    for (int i = 0; i < Labels.size(); ++i) {
        auto *label = new QLabel(Labels.at(i), this);
        auto *list = new QComboBox(this);
        list->setEditable(false);
        list->setMinimumWidth(260);
        label->setBuddy(list);
        grid->addWidget(label, i, 0);
        grid->addWidget(list, i, 1);
        // The lists are still empty during construction, so no index change can reach
        // ComboBoxCloseUp before FOK exists.
        connect(list, &QComboBox::currentIndexChanged, this, [this] { ComboBoxCloseUp(); });
        FLists << list;
    }
    layout->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    FOK = new QPushButton(SFoundingOK, this);
    FOK->setDefault(true);
    FOK->setEnabled(false);
    FCancel = new QPushButton(SFoundingCancel, this);
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    layout->addLayout(buttons);
    connect(FOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// An empty list counts as a choice too: counts of 1 and 1 give false, but 1 and 0 give true. The
// dialog is then shown with OK disabled, and the paper is not made without a person.
bool TvkFoundingChoiceDialog::ChoicesAvailable() const
{
    for (const QComboBox *list : FLists)
        if (list->count() != 1)
            return true;
    return false;
}

void TvkFoundingChoiceDialog::ComboBoxCloseUp()
{
    bool all = true;
    for (const QComboBox *list : FLists)
        all = all && list->currentIndex() >= 0;
    FOK->setEnabled(all);
}

void TvkFoundingChoiceDialog::FillList(QComboBox *List, const QStringList &Texts)
{
    List->clear();
    List->addItems(Texts);
    List->setCurrentIndex(Texts.isEmpty() ? -1 : 0);
    // Called directly because a fill that leaves the index as it was, such as no texts into an
    // empty list, sends no change signal.
    ComboBoxCloseUp();
}

bool TvkFoundingChoiceDialog::SaveAndOpen(const QString &Rtf)
{
    if (Rtf.isEmpty())
        return false;
    // By now this dialog is closed or was never shown, so the save dialog belongs to the parent
    // window instead.
    return SaveGeneratedRtf(parentWidget(), Rtf);
}

// Expects InitForm to have run, since the list counts decide whether the dialog appears. True
// means only that Generate was called; a cancelled or failed save inside it is not reported here.
bool RunFoundingDialog(TvkFoundingChoiceDialog &Dialog, const std::function<void()> &Generate)
{
    if (Dialog.ChoicesAvailable() && vk::runModal(Dialog) != QDialog::Accepted)
        return false;
    Generate();
    return true;
}

// --- contract-template minutes

TvkFoundingDecisions_KKT::TvkFoundingDecisions_KKT(QWidget *Parent) : TvkFoundingDecisions_KKT(Parent, false) {}

// Bt decides both which member group InitForm lists and which minutes are generated, so one class
// serves both company forms.
TvkFoundingDecisions_KKT::TvkFoundingDecisions_KKT(QWidget *Parent, bool Bt)
    : TvkFoundingChoiceDialog(SFoundingMembersCaption, {SFoundingChairmanLabel, SFoundingDirectorLabel}, Parent), FBt(Bt)
{
    // FLists follows the order of the labels given above: 0 is the chairman, 1 the director.
    // Reordering the labels means changing these indexes too.
    ComboBox1 = FLists.at(0);
    ComboBox2 = FLists.at(1);
    Button1 = FOK;
    Button2 = FCancel;
}

TvkFoundingDecisions_Bt::TvkFoundingDecisions_Bt(QWidget *Parent) : TvkFoundingDecisions_KKT(Parent, true) {}

void TvkFoundingDecisions_KKT::InitForm()
{
    // Cleared first, so that without a template both lists end up empty and OK stays disabled.
    FChairmen.clear();
    FDirectors.clear();
    if (const vk::xml::Document *xml = xmlOf(Szerződésminta)) {
        const QString group = FBt ? SSZM_BetétiTársaságBeltagja : SSZM_KözkeresetiTársaságTagjai;
        FChairmen = SZMMemberPersons(*xml, group, false);
        // A Kkt's managing director may be any member, named or not.
        FDirectors = FBt ? FChairmen : SZMMemberPersons(*xml, group, true);
    }
    FillList(ComboBox1, textsOf(FChairmen));
    FillList(ComboBox2, textsOf(FDirectors));
}

void TvkFoundingDecisions_KKT::GenerateFoundingDecision()
{
    const vk::xml::Document *xml = xmlOf(Szerződésminta);
    if (!xml)
        return;
    const vk::xml::Node chairman = selected(FChairmen, ComboBox1).Person;
    const vk::xml::Node director = selected(FDirectors, ComboBox2).Person;
    // The generators take the director before the chairman, the reverse of the list order. Both
    // are plain nodes, so the compiler would not notice a swap.
    const std::optional<QString> rtf = FBt ? GenerateCheckedBtFoundingMinutes(*xml, director, chairman, AskSZMCheck)
                                           : GenerateCheckedKktFoundingMinutes(*xml, director, chairman, AskSZMCheck);
    // No value means that no minutes were made, so no save dialog appears.
    if (rtf)
        SaveAndOpen(*rtf);
}

// --- founding-document minutes and decision

TvkFoundingDecisions_Kft::TvkFoundingDecisions_Kft(QWidget *Parent)
    : TvkFoundingChoiceDialog(SFoundingMembersCaption, {SFoundingChairmanLabel, SFoundingDirectorLabel}, Parent)
{
    cbxElnok = FLists.at(0);
    cbxUgyvezeto = FLists.at(1);
    btnOK = FOK;
    btnCancel = FCancel;
}

void TvkFoundingDecisions_Kft::InitForm()
{
    // The document is checked here because its contract is read directly; the fallback is an empty
    // list of the same type.
    FChairmen = LétesítőOkirat ? LOKftChairmen(LétesítőOkirat->KftTársaságiSzerződés) : decltype(FChairmen)();
    FDirectors = LOManagingDirectors(LétesítőOkirat);
    FillList(cbxElnok, textsOf(FChairmen));
    FillList(cbxUgyvezeto, textsOf(FDirectors));
}

void TvkFoundingDecisions_Kft::GenerateFoundingDecision()
{
    // A founding document that holds no Kft contract makes no minutes, even if directors were
    // listed.
    if (!LétesítőOkirat || !LétesítőOkirat->KftTársaságiSzerződés)
        return;
    SaveAndOpen(GenerateKftFoundingMinutes(LétesítőOkirat->KftTársaságiSzerződés, selected(FDirectors, cbxUgyvezeto).Handler,
                                           selected(FChairmen, cbxElnok).Handler));
}

TvkFoundingDecisions_eKft::TvkFoundingDecisions_eKft(QWidget *Parent)
    : TvkFoundingChoiceDialog(SFoundingMembersCaption, {SFoundingDirectorLabel}, Parent)
{
    cbxUgyvezeto = FLists.at(0);
    btnOK = FOK;
    btnCancel = FCancel;
}

void TvkFoundingDecisions_eKft::InitForm()
{
    FDirectors = LOManagingDirectors(LétesítőOkirat);
    FillList(cbxUgyvezeto, textsOf(FDirectors));
}

void TvkFoundingDecisions_eKft::GenerateFoundingDecision()
{
    // The one-member deed is a field of its own, so a document with only the Kft contract stops
    // here.
    if (!LétesítőOkirat || !LétesítőOkirat->ESzKftAlapítóOkirat)
        return;
    SaveAndOpen(GenerateEKftFoundingDecision(LétesítőOkirat->ESzKftAlapítóOkirat, selected(FDirectors, cbxUgyvezeto).Handler));
}

// --- warrants

TvkFoundingWarrant::TvkFoundingWarrant(QWidget *Parent)
    : TvkFoundingChoiceDialog(SFoundingSignatoryCaption, {SFoundingSignatoryLabel}, Parent)
{
    cbxCegjegyzesreJogosult = FLists.at(0);
    btnOK = FOK;
    btnCancel = FCancel;
}

void TvkFoundingWarrant::InitForm()
{
    const vk::xml::Document *xml = xmlOf(Szerződésminta);
    // Without a template the list is emptied rather than left with the persons of an earlier call.
    FPersons = xml ? SZMWarrantPersons(*xml) : QList<TSZMPersonChoice>();
    FillList(cbxCegjegyzesreJogosult, textsOf(FPersons));
}

void TvkFoundingWarrant::GenerateFoundingWarrant()
{
    // Lawyer is passed on as it stands; nothing in this class fills it, so the caller sets it
    // beforehand.
    if (const vk::xml::Document *xml = xmlOf(Szerződésminta))
        SaveAndOpen(GenerateSZMWarrant(*xml, selected(FPersons, cbxCegjegyzesreJogosult).Person, Lawyer));
}

TvkFoundingWarrant_LO::TvkFoundingWarrant_LO(QWidget *Parent)
    : TvkFoundingChoiceDialog(SFoundingSignatoryCaption, {SFoundingSignatoryLabel}, Parent)
{
    cbxCegjegyzesreJogosult = FLists.at(0);
    btnOK = FOK;
    btnCancel = FCancel;
}

void TvkFoundingWarrant_LO::InitForm()
{
    FPersons = LOWarrantPersons(LétesítőOkirat);
    FillList(cbxCegjegyzesreJogosult, textsOf(FPersons));
}

// The chosen Handler was stored by InitForm, so the founding document has to stay in place from
// the filling until the warrant is made.
void TvkFoundingWarrant_LO::GenerateFoundingWarrant()
{
    SaveAndOpen(GenerateLOWarrant(LétesítőOkirat, selected(FPersons, cbxCegjegyzesreJogosult).Handler, Lawyer));
}

// --- managing director's papers

TvkManagingDirectorDialog::TvkManagingDirectorDialog(QWidget *Parent)
    : TvkFoundingChoiceDialog(SFoundingMembersCaption, {SFoundingDirectorLabel}, Parent)
{
    // Only the list is set here; the derived classes publish the OK and Cancel buttons under their
    // own field names.
    cbxUgyvezeto = FLists.at(0);
}

void TvkManagingDirectorDialog::InitForm()
{
    FDirectors = LOManagingDirectors(LétesítőOkirat);
    FillList(cbxUgyvezeto, textsOf(FDirectors));
}

// With no row selected this is the Handler of an empty choice, not that of the first director.
TKFTÜgyvezető *TvkManagingDirectorDialog::Selected() const
{
    return selected(FDirectors, cbxUgyvezeto).Handler;
}

TvkDeposit_Kft::TvkDeposit_Kft(QWidget *Parent) : TvkManagingDirectorDialog(Parent)
{
    btnOK = FOK;
    btnCancel = FCancel;
}

// The dialog is the same for both company forms, so the caller picks the method that fits the
// deed. If that deed is absent, nothing is made and no message appears.
void TvkDeposit_Kft::GenerateDepositKft()
{
    if (LétesítőOkirat && LétesítőOkirat->KftTársaságiSzerződés)
        SaveAndOpen(GenerateKftDeposit(LétesítőOkirat->KftTársaságiSzerződés, Selected(), Lawyer));
}

void TvkDeposit_Kft::GenerateDepositeKft()
{
    if (LétesítőOkirat && LétesítőOkirat->ESzKftAlapítóOkirat)
        SaveAndOpen(GenerateEKftDeposit(LétesítőOkirat->ESzKftAlapítóOkirat, Selected(), Lawyer));
}

TvkMembersList_Kft::TvkMembersList_Kft(QWidget *Parent) : TvkManagingDirectorDialog(Parent)
{
    btnOK = FOK;
    btnCancel = FCancel;
}

// Unlike the deposit and apport papers, the members' list takes no Lawyer.
void TvkMembersList_Kft::GenerateMembersListKft()
{
    if (LétesítőOkirat && LétesítőOkirat->KftTársaságiSzerződés)
        SaveAndOpen(GenerateKftMembersList(LétesítőOkirat->KftTársaságiSzerződés, Selected()));
}

void TvkMembersList_Kft::GenerateMembersListeKft()
{
    if (LétesítőOkirat && LétesítőOkirat->ESzKftAlapítóOkirat)
        SaveAndOpen(GenerateEKftMembersList(LétesítőOkirat->ESzKftAlapítóOkirat, Selected()));
}

TvkApport_Kft::TvkApport_Kft(QWidget *Parent) : TvkManagingDirectorDialog(Parent)
{
    BtnOK = FOK;
    BtnCancel = FCancel;
}

void TvkApport_Kft::GenerateApportKft()
{
    if (LétesítőOkirat && LétesítőOkirat->KftTársaságiSzerződés)
        SaveAndOpen(GenerateKftApport(LétesítőOkirat->KftTársaságiSzerződés, Selected(), Lawyer));
}

// Reads the one-member deed, while the director comes from the same list as for GenerateApportKft.
void TvkApport_Kft::GenerateApporteKft()
{
    if (LétesítőOkirat && LétesítőOkirat->ESzKftAlapítóOkirat)
        SaveAndOpen(GenerateEKftApport(LétesítőOkirat->ESzKftAlapítóOkirat, Selected(), Lawyer));
}
