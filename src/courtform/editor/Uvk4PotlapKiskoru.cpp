/*
 * Builds the sheet of one representative from top to bottom, with a running y that finally gives
 * the sheet its height. SetNodeHandler binds the simple rows to the representative's elements and
 * hands the addresses and agent blocks their own nodes; UnassignControls undoes this in reverse
 * order. FBound is set at the end of binding and tells the check box handler whether it may empty
 * the tax number or only switch its field on and off. The picker path writes into the same
 * controls and respects the state the check box has left.
 */
#include "Uvk4PotlapKiskoru.h"

#include "courtform/editor/Uvk4Address.h"
#include "courtform/editor/Uvk4NemTermSzemely.h"
#include "courtform/editor/Uvk4PartyPickers.h"
#include "courtform/editor/Uvk4TermSzemelyAdoNincsAdoazonosito.h"
#include "courtform/model/Uvk4XMLPersons.h"

#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"

#include "platform/widgets/ModalRunner.h"

#include <memory>

using namespace Uvk4XMLGenerator;
using namespace Qt::StringLiterals;

namespace {

constexpr int CSheetWidth = CPartyBlockWidth;
constexpr int CCaptionLeft = 30;
constexpr int CFieldLeft = 234;
constexpr int CRow = 30;

// Y is both the top of the heading and the result: it moves on by 24, the 20 of the label plus a
// gap of 4.
TvkLabel *Heading(QWidget *Parent, const QString &Text, int &Y)
{
    auto *label = new TvkLabel(Text, Parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(8, Y, CSheetWidth - 16, 20);
    Y += 24;
    return label;
}

// Puts the caption 3 pixels lower than the edit, then moves Y on to the next row. The caption is
// 234 - 30 - 4 = 200 wide, so it ends 4 pixels before the field.
TvkEdit *EditRow(QWidget *Parent, const QString &Text, int &Y, int Width)
{
    auto *label = new TvkLabel(Text, Parent);
    label->setGeometry(CCaptionLeft, Y + 3, CFieldLeft - CCaptionLeft - 4, 22);
    auto *edit = new TvkEdit(Parent);
    edit->setGeometry(CFieldLeft, Y, Width, TvkEdit::CDefaultHeight);
    Y += CRow;
    return edit;
}

// Which has to bring its own trailing space: "egyik " gives "Kiskorú egyik törvényes", and an
// empty string gives "Kiskorú törvényes".
QString Formatted(const char16_t *Format, const QString &Which)
{
    return QString::fromUtf16(Format).replace(u"%s"_s, Which);
}

} // namespace

TvkPotlapKiskoru::TvkPotlapKiskoru(QWidget *Parent) : TvkPartyBlock(Parent)
{
    int y = 6;
    // Both headings show the raw "%s" until SetRepresentative has been called.
    lblHeading1 = Heading(this, QString::fromUtf16(SKiskorúKépviselőjénekAdatai), y);
    MakeToolsButton(4, y, false);
    vkNév = EditRow(this, u"Neve:"_s, y, CSheetWidth - CFieldLeft - 8);
    vkAnyjaNeve = EditRow(this, u"Anyja neve:"_s, y, CSheetWidth - CFieldLeft - 8);
    // EditRow moves y on, so the row's top is kept here to set the check box beside the field.
    const int taxRow = y;
    vkAdóazonosítóJel = EditRow(this, u"Adóazonosító jele:"_s, y, 120);
    vkAdóazonosítóJel->setAlignment(Qt::AlignCenter);
    KeepDigits(vkAdóazonosítóJel, 10);
    vkNincsAdóazonosítóJel = new TvkCheckBox(this);
    vkNincsAdóazonosítóJel->SetCaption(QString::fromUtf16(SNemRendelkezikAdóazonosítóJellel));
    vkNincsAdóazonosítóJel->SetTxtChecked(u"true"_s);
    vkNincsAdóazonosítóJel->setGeometry(CFieldLeft + 130, taxRow, CSheetWidth - CFieldLeft - 138,
                                         TCRBase::CDefaultHeight);
    vkNincsAdóazonosítóJel->SetOnCheckChanged(
        TNotifyEvent(this, [this](vk::Object *) { NincsAdóazonosítóJelChanged(); }));
    vkLakóhely = new TvkAddress(this);
    vkLakóhely->SetTitle(u"Lakóhely:"_s);
    vkLakóhely->SetPickerButtonVisible(true);
    vkLakóhely->SetHungarian();
    vkLakóhely->move(0, y);
    // The block's form is chosen before its height is read, so the rows below follow whatever
    // height it then has.
    y += vkLakóhely->height() + 4;
    vkKülföldiLakóhely = new TvkAddress(this);
    vkKülföldiLakóhely->SetTitle(QString::fromUtf16(SKülföldiLakóhely));
    vkKülföldiLakóhely->SetPickerButtonVisible(true);
    vkKülföldiLakóhely->SetForeign();
    vkKülföldiLakóhely->move(0, y);
    y += vkKülföldiLakóhely->height() + 4;
    lblHeading2 = Heading(this, QString::fromUtf16(SKiskorúKépviselőjeMegbízottjának), y);
    vkTermSzemely = new TvkTermSzemelyAdoNincsAdoazonosito(this);
    vkTermSzemely->move(0, y);
    y += vkTermSzemely->height() + 4;
    lblNemTermSzemely = Heading(this, QString::fromUtf16(SANemTermészetesSzemélyAdatai), y);
    vkNemTermSzemely = new TvkNemTermSzemely(this);
    vkNemTermSzemely->lblCégjegyzékszám->SetCaption(QString::fromUtf16(SCégEseténCégjegyzékszám));
    vkNemTermSzemely->move(0, y);
    y += vkNemTermSzemely->height() + 6;
    resize(CSheetWidth, y);
    // The frame is made last, when the sheet has its final size.
    Frame.Make(this);
}

TvkPotlapKiskoru::~TvkPotlapKiskoru() = default;

// Formats from the constants and not from the present captions, so it can be called again with
// another Which.
void TvkPotlapKiskoru::SetRepresentative(const QString &Which)
{
    lblHeading1->SetCaption(Formatted(SKiskorúKépviselőjénekAdatai, Which));
    lblHeading2->SetCaption(Formatted(SKiskorúKépviselőjeMegbízottjának, Which));
}

// When Value is not a representative, only the base class takes it and no control here is bound.
void TvkPotlapKiskoru::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkPartyBlock::SetNodeHandler(Value);
    auto *representative = HandlerAs<TKépviselőAdatai>(Value);
    if (!representative)
        return;
    BindControl(representative->Név, vkNév);
    BindControl(representative->AnyjaNeve, vkAnyjaNeve);
    BindControl(representative->AdóAzonosítóJel, vkAdóazonosítóJel);
    BindControl(representative->NincsAdóazonosítóJel, vkNincsAdóazonosítóJel);
    // Unbinding clears an address's form, so it is chosen again before the address gets its node.
    vkLakóhely->SetHungarian();
    if (representative->Lakóhely)
        vkLakóhely->SetNodeHandler(representative->Lakóhely->TagoltCím);
    vkKülföldiLakóhely->SetForeign();
    if (representative->KülföldiLakóhely)
        vkKülföldiLakóhely->SetNodeHandler(representative->KülföldiLakóhely->TagoltCím);
    // The person and the organisation are both bound, whichever of them the document fills.
    // Without an agent both blocks stay unbound.
    if (TKézbesítésiMegbízott *agent = representative->KézbesítésiMegbízott) {
        vkTermSzemely->SetResidenceForm(CAddressMixed);
        vkTermSzemely->SetNodeHandler(agent->Személymutató);
        vkNemTermSzemely->SetAddressType(CAddressMixed);
        vkNemTermSzemely->SetNodeHandler(agent->CégAzonosító);
    }
    // Set before the call below, so that a document with the box ticked and a number present has
    // the number emptied at once.
    FBound = true;
    NincsAdóazonosítóJelChanged();
}

// Takes the bindings apart in the reverse of the order SetNodeHandler made them. The base class
// comes last because the node handler is still needed to find the representative's elements.
void TvkPotlapKiskoru::UnassignControls()
{
    // The embedded agent blocks are unbound too, so that a sheet kept for
    // another binding leaves nothing of the earlier one behind.
    vkNemTermSzemely->UnassignControls();
    vkTermSzemely->UnassignControls();
    vkKülföldiLakóhely->UnassignControls();
    vkLakóhely->UnassignControls();
    if (auto *representative = HandlerAs<TKépviselőAdatai>(GetNodeHandler())) {
        UnbindControl(representative->NincsAdóazonosítóJel);
        UnbindControl(representative->AdóAzonosítóJel);
        UnbindControl(representative->AnyjaNeve);
        UnbindControl(representative->Név);
    }
    FBound = false;
    TvkPartyBlock::UnassignControls();
}

// Ticking the box disables the field and, once the sheet is bound, empties it. Unticking enables
// the field again but does not bring the old number back.
void TvkPotlapKiskoru::NincsAdóazonosítóJelChanged()
{
    const bool none = vkNincsAdóazonosítóJel->GetChecked();
    vkAdóazonosítóJel->setEnabled(!none);
    if (none && FBound && !vkAdóazonosítóJel->GetText().isEmpty())
        vkAdóazonosítóJel->SetText(QString());
}

// The picker lives until its values have been copied. Cancelling leaves the sheet as it was.
void TvkPotlapKiskoru::LaunchPersonPicker()
{
    std::unique_ptr<TvkPersonPickerBase> picker;
    if (PersonDualPickerDocument())
        picker = std::make_unique<TvkPersonDualPicker>(window());
    else
        picker = std::make_unique<TvkPersonPicker>(window());
    picker->SetAcceptedAddressTypes(CAddressMixed);
    picker->SetXML(DocumentOfHandler(GetNodeHandler()));
    if (vk::runModal(*picker) == QDialog::Accepted)
        CopyFromPicker(*picker);
}

// Empty picker fields are copied too, so the picked person replaces the earlier one and does not
// mix with it.
void TvkPotlapKiskoru::CopyFromPicker(const TvkPersonPickerBase &Picker)
{
    vkNév->SetText(Picker.vkNév->GetText());
    vkAnyjaNeve->SetText(Picker.vkAnyjaNeve->GetText());
    // A disabled field means the box says there is no number, so the picked one is dropped.
    if (vkAdóazonosítóJel->isEnabled())
        vkAdóazonosítóJel->SetText(Picker.vkAdóazonosítóJel->GetText());
    vkLakóhely->CopyFrom(*Picker.vkLakóhely);
    vkKülföldiLakóhely->CopyFrom(*Picker.vkKülföldiLakóhely);
}
