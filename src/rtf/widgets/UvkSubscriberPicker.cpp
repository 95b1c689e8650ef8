#include "rtf/widgets/UvkSubscriberPicker.h"

#include "rtf/widgets/URTFSaveGenerated.h"
#include "rtf/widgets/UvkPersonCheckList.h"

#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An address frame; Hungarian mode keeps the country for foreign addresses only.
QGroupBox *addressFrame(QWidget *parent, const QString &title, TSubscriberAddressFields &f, bool foreign)
{
    auto *box = new QGroupBox(title, parent);
    auto *grid = new QGridLayout(box);
    QLineEdit **fields[] = {&f.Country, &f.ZipNo,   &f.City,     &f.District, &f.PublicPlaceName, &f.PublicPlaceType,
                            &f.HouseNo, &f.Building, &f.Staircase, &f.Level,  &f.Door};
    const char16_t *placeholders[] = {u"ország",   u"irányítószám", u"település", u"kerület", u"közterület neve", u"jellege",
                                      u"házszám",  u"épület",       u"lépcsőház", u"emelet",  u"ajtó"};
    int i = 0;
    for (QLineEdit **field : fields) {
        *field = new QLineEdit(box);
        (*field)->setPlaceholderText(QString::fromUtf16(placeholders[i]));
        grid->addWidget(*field, i / 4, i % 4);
        ++i;
    }
    // The court-form editor's address modes: a Hungarian address has no country.
    f.Country->setEnabled(foreign);
    return box;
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

void fillAddress(const TSubscriberAddressFields &f, const vk::xml::Node &address)
{
    auto text = [&](const char16_t *name) { return VKText(VKChild(address, QString::fromUtf16(name))); };
    setShownFromStart(f.Country, text(u"Ország"));
    setShownFromStart(f.ZipNo, text(u"Irsz"));
    setShownFromStart(f.City, text(u"Hely"));
    setShownFromStart(f.District, text(u"Ker"));
    setShownFromStart(f.PublicPlaceName, text(u"Terület"));
    setShownFromStart(f.PublicPlaceType, text(u"Jelleg"));
    setShownFromStart(f.HouseNo, text(u"Hsz"));
    setShownFromStart(f.Building, text(u"Épület"));
    setShownFromStart(f.Staircase, text(u"Lépcsőház"));
    setShownFromStart(f.Level, text(u"Szint"));
    setShownFromStart(f.Door, text(u"Ajtó"));
}

TAddressRecord addressOf(const TSubscriberAddressFields &f, bool withCountry)
{
    TAddressRecord a;
    if (withCountry)
        a.Country = f.Country->text();
    a.ZipNo = f.ZipNo->text();
    a.City = f.City->text();
    a.PublicPlaceName = f.PublicPlaceName->text();
    a.PublicPlaceType = f.PublicPlaceType->text();
    a.HouseNo = f.HouseNo->text();
    a.Building = f.Building->text();
    a.Level = f.Level->text();
    a.Door = f.Door->text();
    a.District = f.District->text();
    a.Staircase = f.Staircase->text();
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
    QGroupBox *hungarian = addressFrame(this, SSubscriberAddressLabel, FHungarian, false);
    QGroupBox *foreign = addressFrame(this, SSubscriberForeignAddressLabel, FForeign, true);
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
    layout->addWidget(hungarian);
    layout->addWidget(foreign);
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
    fillAddress(FHungarian, VKPath(p, {SVK_Lakóhely, SVK_TagoltCím}));
    fillAddress(FForeign, VKPath(p, {SVK_KülföldiLakóhely, SVK_TagoltCím}));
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
    p.Address = FAddressToUse == atHungarian ? addressOf(FHungarian, false) : addressOf(FForeign, true);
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
