/*
 * Lays out three small person blocks and fills them from modal pickers. The name button opens the
 * picker, and only an accepted one changes anything. The name goes into its edit, while the
 * address is saved straight into the address field's node, which is also where the person picker
 * gets its document. Filling is a virtual method, so the block with the mother's name reuses the
 * picker call and adds its own field.
 */
#include "Uvk4SZM_nev_cim.h"

#include "USZMStripeKit.h"
#include "Uvk4NamePickerBase.h"
#include "Uvk4SZM_Address.h"
#include "Uvk4SZM_PersonPicker.h"

#include "contract/model/Uvk4SZM_XMLComplexTypes.h"

#include "courtform/editor/Uvk4Address.h"

#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"

#include "platform/widgets/ModalRunner.h"

#include <QPushButton>

using namespace szmkit;
using namespace Qt::StringLiterals;

namespace {

constexpr int CWidth = 560;
constexpr int CCaptionWidth = 200;

TvkEdit *NameEdit(QWidget *Parent, int Left, int Top, int Width)
{
    auto *E = new TvkEdit(Parent);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    E->setFont(Font);
    E->setGeometry(Left, Top, Width, TvkEdit::CDefaultHeight);
    return E;
}

QPushButton *CaptionButton(QWidget *Parent, const QString &Caption, int Top)
{
    auto *B = new QPushButton(Caption, Parent);
    B->setGeometry(0, Top, CCaptionWidth - 4, 25);
    return B;
}

} // namespace

TvkSZM_nev::TvkSZM_nev(QWidget *Parent) : TvkStripe(Parent)
{
    resize(CWidth, 30);
    vkLabel1 = Label(this, u"Név:"_s, 0, 4, CCaptionWidth - 4);
    // Label and button stand at the same place; created later, the button lies over the label.
    Button1 = CaptionButton(this, u"Név:"_s, 1);
    vkEdit1 = NameEdit(this, CCaptionWidth, 2, CWidth - CCaptionWidth);
    connect(Button1, &QPushButton::clicked, this, [this] { vk::guarded([this] { LaunchSimpleNameMemberPicker(); }); });
}

void TvkSZM_nev::SetCaptions(const QString &Button, const QString &LabelText)
{
    Button1->setText(Button);
    vkLabel1->SetCaption(LabelText);
}

void TvkSZM_nev::LaunchSimpleNameMemberPicker()
{
    IvkXMLHandlerComponent *Node = GetNodeHandler();
    const vk::xml::Document *Document = Node ? Node->GetXMLNode().ownerDocument() : nullptr;
    TvkSimpleNamePicker Picker(window());
    Picker.fmeMixedNameSelector->AllItems().FillFromMembers(Document, CPersonsAndFirms);
    if (vk::runModal(Picker) == QDialog::Accepted)
        vkEdit1->SetText(Picker.fmeMixedNameSelector->GetSelectedName());
}

TvkSZM_nev_cim::TvkSZM_nev_cim(QWidget *Parent) : TvkStripe(Parent)
{
    resize(CWidth, 62);
    vkLabel1 = Label(this, u"Név:"_s, 0, 4, CCaptionWidth - 4);
    Button1 = CaptionButton(this, u"Név:"_s, 1);
    vkEdit1 = NameEdit(this, CCaptionWidth, 2, CWidth - CCaptionWidth);
    vkLabel2 = Label(this, u"Lakcím:"_s, 0, 34, CCaptionWidth - 4);
    vkSZM_Address_field1 = new TvkSZM_Address_field(this);
    vkSZM_Address_field1->setGeometry(CCaptionWidth, 32, CWidth - CCaptionWidth, 27);
    connect(Button1, &QPushButton::clicked, this, [this] { vk::guarded([this] { LaunchPersonPicker(); }); });
}

void TvkSZM_nev_cim::SetCaptions(const QString &Button, const QString &LabelText, const QString &AddressLabel)
{
    Button1->setText(Button);
    vkLabel1->SetCaption(LabelText);
    vkLabel2->SetCaption(AddressLabel);
    // A caption longer than the caption column ("be) Képviseletére jogosult
    // lakcíme") is widened and its input moved right by as much, so that no
    // caption is cut on screen or on paper.
    auto Fit = [](TvkLabel *L, QWidget *Input, QPushButton *Twin) {
        // A caption 230 wide needs 232, more than the 196 given: the label grows to 232, the input
        // starts at 238 and, keeping its right edge at 559, is 322 wide. The input gets at least
        // 60 even if it then passes that edge. Widths only grow, so a shorter caption set later
        // moves nothing back.
        const int Needed = L->fontMetrics().horizontalAdvance(L->text()) + 2;
        if (Needed <= L->width())
            return;
        L->resize(Needed, L->height());
        if (Twin)
            Twin->resize(Needed, Twin->height());
        const int Left = L->x() + Needed + 6;
        const int Right = Input->geometry().right();
        Input->setGeometry(Left, Input->y(), std::max(60, Right - Left + 1), Input->height());
    };
    Fit(vkLabel1, vkEdit1, Button1);
    Fit(vkLabel2, vkSZM_Address_field1, nullptr);
}

void TvkSZM_nev_cim::LaunchPersonPicker()
{
    // The document comes from the address field's node, not the stripe's own. SetXML is given a
    // shared pointer, which weak_from_this recovers from the raw one; without a node the picker
    // opens with no document set.
    IvkXMLHandlerComponent *Address = vkSZM_Address_field1->GetNodeHandler();
    vk::xml::Document *Document = Address ? Address->GetXMLNode().ownerDocument() : nullptr;
    TvkSZMPersonPicker Picker(window());
    if (Document)
        Picker.SetXML(Document->weak_from_this().lock());
    Picker.SetAcceptedAddressTypes(CAddressMixed);
    if (vk::runModal(Picker) == QDialog::Accepted)
        FillFromPicker(Picker);
}

void TvkSZM_nev_cim::FillFromPicker(TvkSZMPersonPicker &Picker)
{
    vkEdit1->SetText(Picker.vkNév->GetText());
    Uvk4SZM::TSZM_TagoltCím *Cím = vkSZM_Address_field1->TagoltCím();
    if (!Cím)
        return;
    // A foreign-only pick is shown in the second block.
    TvkAddress *From = Picker.GetOneAddressType() == atForeign ? Picker.vkKülföldiLakóhely : Picker.vkLakóhely;
    // SaveTo writes to the node and not through the field, so the field's views are refreshed
    // afterwards. The name above is set even when there is no address to fill.
    From->SaveTo(Cím->GetXMLNode());
    vkSZM_Address_field1->UpdateMemo();
    vkSZM_Address_field1->UpdateSZM_Address();
}

// The base has already laid out two rows. The mother's name takes the second one, the address row
// moves down by 32, and the height grows from 62 to 94.
TvkSZM_nev_an_cim::TvkSZM_nev_an_cim(QWidget *Parent) : TvkSZM_nev_cim(Parent)
{
    vkLabel3 = Label(this, u"Anyja születési neve:"_s, 0, 34, CCaptionWidth - 4);
    vkEdit2 = NameEdit(this, CCaptionWidth, 32, CWidth - CCaptionWidth);
    vkLabel2->move(0, 66);
    vkSZM_Address_field1->move(CCaptionWidth, 64);
    resize(CWidth, 94);
}

void TvkSZM_nev_an_cim::FillFromPicker(TvkSZMPersonPicker &Picker)
{
    // The base's early return for a missing address ends only this call, so the mother's name is
    // still filled in.
    TvkSZM_nev_cim::FillFromPicker(Picker);
    vkEdit2->SetText(Picker.vkAnyjaNeve->GetText());
}
