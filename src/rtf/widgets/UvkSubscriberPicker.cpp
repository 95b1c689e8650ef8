#include "rtf/widgets/UvkSubscriberPicker.h"

#include "rtf/widgets/URTFSaveGenerated.h"
#include "rtf/widgets/UvkPersonCheckList.h"

#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The court form's address frame, in the form that the frame's address takes.
// Unbound to any document, it has no addresses to copy in: its title stays a
// plain caption.
TvkAddress *addressFrame(QWidget *parent, const QString &title, TAddressTypes form)
{
    auto *address = new TvkAddress(parent);
    address->SetTitle(title);
    address->SetPickerButtonVisible(false);
    address->SetAddressType(form);
    address->setMinimumSize(address->size());
    return address;
}

// A value put into a box shows from its start, however long: the line edit
// would put the caret after it and show its end. A box the user types in
// keeps its caret.
void setShownFromStart(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    if (!edit->hasFocus())
        edit->setCursorPosition(0);
}

// The address as the court form would store it from the frame: the country
// and the free postal code in the foreign form, the boxes' code in the
// Hungarian one; district and staircase go with it, so that the paper's
// one-line text is the request's.
TAddressRecord addressOf(const TvkAddress &f)
{
    TAddressRecord a;
    if (f.HungarianLook()) {
        a.ZipNo = f.vkIrszBoxes->GetXMLValue();
    } else {
        a.Country = f.vkOrszág->GetXMLValue();
        a.ZipNo = f.vkIrszEdit->GetXMLValue();
    }
    a.City = f.vkHely->GetXMLValue();
    a.PublicPlaceName = f.vkTerület->GetXMLValue();
    a.PublicPlaceType = f.vkJelleg->GetXMLValue();
    a.HouseNo = f.vkHsz->GetXMLValue();
    a.Building = f.vkÉpület->GetXMLValue();
    a.Level = f.vkSzint->GetXMLValue();
    a.Door = f.vkAjtó->GetXMLValue();
    a.District = f.vkKerület->GetXMLValue();
    a.Staircase = f.vkLépcsőház->GetXMLValue();
    return a;
}

} // namespace

TvkSubscriberPicker::TvkSubscriberPicker(QWidget *Parent) : QDialog(Parent)
{
    SetupDeclarationDialog(*this, SSubscriberPickerCaption);
    FPickList = new QComboBox(this);
    FPickList->setEditable(true);
    FPickList->setInsertPolicy(QComboBox::NoInsert);
    FName = new QLineEdit(this);
    FMothersName = new QLineEdit(this);
    FHungarian = addressFrame(this, SSubscriberAddressLabel, atHungarian);
    FForeign = addressFrame(this, SSubscriberForeignAddressLabel, atForeign);
    FIDCard = new QLineEdit(this);
    FNationality = new QLineEdit(SSubscriberDefaultNationality, this);
    FAddressCard = new QLineEdit(this);
    FOffice = new QLabel(this);
    FOK = new QPushButton(SOKButton, this);
    FOK->setDefault(true);
    FOK->setEnabled(false);
    FCancel = new QPushButton(SCancelButton, this);

    auto *person = new QFormLayout;
    person->addRow(FPickList);
    person->addRow(QStringLiteral("Név:"), FName);
    person->addRow(QStringLiteral("Anyja neve:"), FMothersName);
    auto *identity = new QFormLayout;
    identity->addRow(SSubscriberIDCardLabel, FIDCard);
    identity->addRow(SSubscriberNationalityLabel, FNationality);
    identity->addRow(SSubscriberAddressCardLabel, FAddressCard);
    identity->addRow(SSubscriberOfficeLabel, FOffice);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(person);
    layout->addWidget(FHungarian);
    layout->addWidget(FForeign);
    layout->addLayout(identity);
    layout->addLayout(buttons);

    connect(FPickList, &QComboBox::editTextChanged, this, [this] { PickListChange(); });
    // A line chosen from the list (by mouse or arrow keys) shows from its start,
    // selected whole for retyping.
    connect(FPickList, &QComboBox::activated, this, [this] {
        const int length = static_cast<int>(FPickList->lineEdit()->text().size());
        FPickList->lineEdit()->setSelection(length, -length);
    });
    connect(FOK, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TvkSubscriberPicker::showEvent(QShowEvent *Event)
{
    FormShow();
    QDialog::showEvent(Event);
}

void TvkSubscriberPicker::FormShow()
{
    const QSignalBlocker blocker(FPickList);
    FPickList->clear();
    FCandidates = FXML ? SignatureCandidates(*FXML) : QList<TDeclarationPerson>();
    for (const TDeclarationPerson &candidate : FCandidates)
        FPickList->addItem(candidate.Description);
    FPickList->setCurrentIndex(-1);
    FPickList->setEditText(QString());
    if (FCandidates.size() == 1) {
        FPickList->setCurrentIndex(0);
        PickListChange();
        // The only line shows from its start, as the values copied from it do.
        FPickList->lineEdit()->setCursorPosition(0);
        FName->setFocus();
    }
}

void TvkSubscriberPicker::PickListChange()
{
    const QString text = FPickList->currentText();
    for (const TDeclarationPerson &candidate : FCandidates) {
        if (candidate.Description == text) {
            FOK->setEnabled(true);
            FillFieldsFromXMLNode(candidate.Entry);
            return;
        }
    }
}

void TvkSubscriberPicker::FillFieldsFromXMLNode(const vk::xml::Node &Person)
{
    const vk::xml::Node p = VKChild(Person, SVK_Személymutató);
    setShownFromStart(FName, VKText(VKChild(p, SVK_Név)));
    setShownFromStart(FMothersName, VKText(VKChild(p, SVK_AnyjaNeve)));
    FHungarian->FillFromXMLNode(VKPath(p, {SVK_Lakóhely, SVK_TagoltCím}));
    FForeign->FillFromXMLNode(VKPath(p, {SVK_KülföldiLakóhely, SVK_TagoltCím}));
    sTisztségMegnevezése = OfficeNameOf(Person.parentElement());
    QFont font = FOffice->font();
    font.setItalic(sTisztségMegnevezése.isEmpty());
    FOffice->setFont(font);
    FOffice->setText(sTisztségMegnevezése.isEmpty() ? SSubscriberManualOffice : sTisztségMegnevezése);
    if (HasCompleteHungarianAddress(p))
        FAddressToUse = atHungarian;
    else if (HasCompleteForeignAddress(p))
        FAddressToUse = atForeign;
    else
        FAddressToUse = atHungarian;
}

void TvkSubscriberPicker::Button1Click()
{
    const std::pair<QLineEdit *, const QString *> required[] = {
        {FIDCard, &SSubscriberIDCardMissing},
        {FNationality, &SSubscriberNationalityMissing},
        {FAddressCard, &SSubscriberAddressCardMissing},
    };
    for (const auto &[edit, message] : required) {
        if (TrimSpacesAndControls(edit->text()).isEmpty()) {
            ShowErrorMessage(*message);
            edit->setFocus();
            return;
        }
    }
    accept();
}

TProcurator TvkSubscriberPicker::Procurator() const
{
    TProcurator p;
    p.Name = FName->text();
    p.MothersName = FMothersName->text();
    p.Address = addressOf(FAddressToUse == atHungarian ? *FHungarian : *FForeign);
    p.IDCardNo = FIDCard->text();
    p.Nationality = FNationality->text();
    p.AddressCardNo = FAddressCard->text();
    p.OfficeName = sTisztségMegnevezése;
    return p;
}

void TvkSubscriberPicker::done(int Result)
{
    QDialog::done(Result);
    if (Result == QDialog::Accepted)
        FormClose();
}

void TvkSubscriberPicker::FormClose()
{
    if (!FXML)
        return;
    try {
        SaveGeneratedRtf(this, GenerateSpecimenSignature(*FXML, Procurator(), Lawyer));
    } catch (const std::exception &e) {
        ShowErrorMessage(vk::exceptionText(e));
    }
}
