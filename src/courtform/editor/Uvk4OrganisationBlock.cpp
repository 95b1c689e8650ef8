/*
 * Builds the data-entry block for an organisation from a TOrganisationLayout and ties it to the
 * XML handlers of the firm. Rows that the layout leaves out keep null pointers, and binding,
 * release and copying test these. SetNodeHandler and UnassignControls both work on what
 * GetCégazonosító returns, which is either the bound handler or a member of the bound TCégmutató.
 * The firm picker writes into the controls, and saving takes the XML element behind the handler.
 */
#include "Uvk4OrganisationBlock.h"

#include "courtform/editor/ClientBase.h"
#include "courtform/editor/Uvk4EditorLayout.h"
#include "courtform/editor/Uvk4PartyPickers.h"
#include "courtform/model/Uvk4XMLPersons.h"

#include "framework/model/UTextUtils.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4FirmRegNo.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"

#include "platform/widgets/ModalRunner.h"

#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Uvk4XMLGenerator;
using namespace Qt::StringLiterals;

namespace {

constexpr int CBlockWidth = CPartyBlockWidth;
constexpr int CCaptionLeft = 30;
constexpr int CCaptionWidth = 250;
// Captions take x 30 to 280, so the fields start at 30 + 250 + 4 = 284.
constexpr int CFieldLeft = CCaptionLeft + CCaptionWidth + 4;
constexpr int CFieldWidth = CBlockWidth - CFieldLeft - 8;
constexpr int CRow = 30;

// A caption as high as its wrapped text needs.
TvkLabel *Caption(QWidget *Parent, const QString &Text, int Y, int &Height)
{
    auto *label = new TvkLabel(Text, Parent);
    label->setWordWrap(true);
    // At least 22 high, more when the text wraps. A caption of 22 keeps the row at 30, while one
    // of 56 makes it 62, and the callers move Y on by that.
    const int height = std::max(22, label->heightForWidth(CCaptionWidth));
    label->setGeometry(CCaptionLeft, Y + 3, CCaptionWidth, height);
    Height = std::max(CRow, height + 6);
    return label;
}

TvkEdit *EditRow(QWidget *Parent, const QString &Text, int &Y, int Width = CFieldWidth)
{
    int height = CRow;
    Caption(Parent, Text, Y, height);
    auto *edit = new TvkEdit(Parent);
    edit->setGeometry(CFieldLeft, Y, Width, TvkEdit::CDefaultHeight);
    Y += height;
    return edit;
}

TvkMemo *MemoRow(QWidget *Parent, const QString &Text, int &Y)
{
    int height = CRow;
    Caption(Parent, Text, Y, height);
    auto *memo = new TvkMemo(Parent);
    memo->setGeometry(CFieldLeft, Y, CFieldWidth, TvkMemo::CDefaultHeight);
    editorlayout::GrowWithText(memo);
    // The row must hold the taller of caption and memo. It counts the memo's default height; later
    // growth is left to the function attached above.
    Y += std::max(height, TvkMemo::CDefaultHeight + 4);
    return memo;
}

TvkCheckBox *BoxRow(QWidget *Parent, const QString &Text, int &Y)
{
    auto *box = new TvkCheckBox(Parent);
    box->SetCaption(Text);
    box->SetTxtChecked(u"true"_s);
    box->setGeometry(CCaptionLeft, Y, CBlockWidth - CCaptionLeft - 4, TCRBase::CDefaultHeight);
    Y += CRow;
    return box;
}

} // namespace

TvkOrganisationBlock::TvkOrganisationBlock(QWidget *Parent, const TOrganisationLayout &Layout)
    : TvkPartyBlock(Parent), FLayout(Layout)
{
    int y = 4;
    // A name-and-seat layout gets no tools button and no identifier rows, so vkCégjegyzékszám and
    // its neighbours stay null. Every use of them elsewhere needs a test.
    if (!FLayout.NameSeatOnly) {
        MakeToolsButton(4, y);
        int height = CRow;
        lblCégjegyzékszám = Caption(this, FLayout.RegNoCaption, y, height);
        vkCégjegyzékszám = new TvkFirmRegNo(this);
        vkCégjegyzékszám->move(CFieldLeft, y);
        y += std::max(height, vkCégjegyzékszám->height() + 4);
        if (FLayout.Register == TOrganisationLayout::rgShort)
            vkNyilvántartásiSzám =
                EditRow(this, u"Cégnek nem minősülő egyéb szervezet esetén a nyilvántartási szám:"_s, y);
        else if (FLayout.Register == TOrganisationLayout::rgLong)
            vkNyilvántartásiSzám = EditRow(this,
                                           u"Cégnek nem minősülő egyéb szervezet esetén a nyilvántartási szám vagy "
                                           u"nyilvántartási szám/kamarai azonosító szám:"_s,
                                           y);
        vkEUID = EditRow(this, u"EUID:"_s, y);
        vkEUID->SetInputFilter(ifUpperCase);
        vkNincsEUID = BoxRow(this, u"A szervezet EUID-val nem rendelkezik:"_s, y);
        if (FLayout.Foreign) {
            vkKülföldiNyilvántartásiSzám = EditRow(this, u"Külföldi cég, szervezet esetén a nyilvántartási szám :"_s, y);
            vkKülföldiNyilvántartásiSzám->SetMaxLength(50);
            vkKülföldiNyilvántartóHatóságNeve =
                MemoRow(this, u"Külföldi cég, szervezet esetén a nyilvántartási hatóság:"_s, y);
            vkKülföldiNyilvántartóHatóságNeve->SetMaxLength(255);
        }
    }
    vkNév = MemoRow(this, FLayout.NameCaption, y);
    vkSzékhely = new TvkAddress(this);
    vkSzékhely->SetTitle(u"Székhelye:"_s);
    vkSzékhely->SetPickerButtonVisible(true);
    vkSzékhely->move(4, y);
    y += vkSzékhely->height() + 4;
    // The three tax controls are made together, so FLayout.Tax stands for all of them in
    // CopyFromPicker.
    if (FLayout.Tax) {
        vkAdószám = EditRow(this, u"Adószáma:"_s, y, 130);
        vkAdószám->setAlignment(Qt::AlignCenter);
        KeepDigits(vkAdószám, 11);
        vkKülföldiAdószám = EditRow(this, u"Külföldi közteherviselési azonosító:"_s, y);
        vkKülföldiAdószám->SetMaxLength(40);
        int height = CRow;
        Caption(this, u"Ország:"_s, y, height);
        vkOrszág = new TvkEditWithList(this);
        vkOrszág->setToolTip(u"Országkód"_s);
        vkOrszág->SetMaxLength(2);
        vkOrszág->setGeometry(CFieldLeft, y, 60, TvkEdit::CDefaultHeight);
        vkOrszág->SetDropDownWidth(400);
        vkOrszág->SetInputFilter(ifUpperCase);
        FillCountryCodeList(vkOrszág);
        y += height;
    }
    if (FLayout.NoTaxBox)
        vkNincsAdószám = BoxRow(this, u"A tag külföldi közteherviselési azonosítóval nem rendelkezik:"_s, y);
    if (FLayout.AgentBox) {
        // The sheets go below the box, from its left edge: the box starts at the block's edge.
        MakeAgentBox(0, y, CBlockWidth);
        y += CRow;
    }
    // y has gathered the height of every row built, so the block is just as tall as its layout
    // needs.
    resize(CBlockWidth, y + 2);
}

// Switches off automatic height for the memos. The foreign authority's memo exists just in layouts
// with Foreign set, hence the test.
void TvkOrganisationBlock::KeepMemoHeights()
{
    for (TvkMemo *memo : {vkKülföldiNyilvántartóHatóságNeve, vkNév})
        if (memo)
            memo->SetAutoHeight(false);
}

// Makes the name memo tall enough for the given number of lines and moves what lies below it down.
// It grows the memo but does not shrink it.
void TvkOrganisationBlock::ShowNameLines(int Lines)
{
    // Measured as the box lays its text out, so that no line is left partly hidden.
    QTextDocument Sample;
    Sample.setDefaultFont(vkNév->font());
    Sample.setDocumentMargin(TvkMemo::CDocumentMargin);
    // Lines - 1 line breaks make that many lines: 3 gives two breaks and so three empty lines.
    // Zero or less still measures one line.
    Sample.setPlainText(QString(std::max(0, Lines - 1), u'\n'));
    // Rounded up, so a text height of 52.4 counts as 53, plus the border above and below.
    const int Need = static_cast<int>(std::ceil(Sample.size().height())) + 2 * TvkMemo::CBorder;
    const int By = Need - vkNév->height();
    if (By <= 0)
        return;
    // The gap is opened from the memo's old bottom edge, so this has to come before the resize.
    OpenRow(this, vkNév->y() + vkNév->height(), By);
    vkNév->resize(vkNév->width(), Need);
}

TCégmutató *TvkOrganisationBlock::GetCégmutató() const
{
    if (FLayout.Handler != TOrganisationLayout::hCégmutató)
        return nullptr;
    return HandlerAs<TCégmutató>(GetNodeHandler());
}

// Gives the identity data for either kind of binding, directly or through the TCégmutató. Null
// when the block is unbound.
TCégazonosító *TvkOrganisationBlock::GetCégazonosító() const
{
    if (FLayout.Handler == TOrganisationLayout::hCégazonosító)
        return HandlerAs<TCégazonosító>(GetNodeHandler());
    TCégmutató *firm = GetCégmutató();
    return firm ? firm->CégAzonosító : nullptr;
}

TAddressTypeSet TvkOrganisationBlock::SeatForm() const
{
    // A type of 0 means that none was chosen, and the seat then takes the mixed form.
    return FAddressType ? FAddressType : CAddressMixed;
}

void TvkOrganisationBlock::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    // The base goes first, because GetCégazonosító reads the handler through GetNodeHandler.
    // Without identity data nothing more is bound and the agent sheets are not considered.
    TvkPartyBlock::SetNodeHandler(Value);
    TCégazonosító *id = GetCégazonosító();
    if (!id)
        return;
    if (vkCégjegyzékszám)
        BindControl(id->Cégjegyzékszám, vkCégjegyzékszám);
    if (vkNyilvántartásiSzám)
        BindControl(id->NyilvántartásiSzám, vkNyilvántartásiSzám);
    if (vkEUID)
        BindControl(id->EUID, vkEUID);
    if (vkNincsEUID)
        BindControl(id->NincsEUID, vkNincsEUID);
    if (vkKülföldiNyilvántartásiSzám)
        BindControl(id->KülföldiNyilvántartásiSzám, vkKülföldiNyilvántartásiSzám);
    if (vkKülföldiNyilvántartóHatóságNeve)
        BindControl(id->KülföldiNyilvántartóHatóságNeve, vkKülföldiNyilvántartóHatóságNeve);
    BindControl(id->Név, vkNév);
    // The seat gets its form before its handler, so it is bound in the form it will show.
    vkSzékhely->SetAddressType(SeatForm());
    vkSzékhely->SetNodeHandler(id->TagoltCím);
    if (vkAdószám)
        BindControl(id->Adószám, vkAdószám);
    if (vkKülföldiAdószám)
        BindControl(id->KülföldiAdószám, vkKülföldiAdószám);
    if (vkOrszág)
        BindControl(id->Ország, vkOrszág);
    if (vkNincsAdószám)
        BindControl(id->NincsAdószám, vkNincsAdószám);
    ShowAgentSheetsWhenNeeded();
}

// Gives the seat the same form that SetNodeHandler would, but binds nothing.
void TvkOrganisationBlock::ShowUnmade()
{
    vkSzékhely->SetAddressType(SeatForm());
}

// Undoes SetNodeHandler from the end to the start. The base comes last, because GetCégazonosító
// still needs the bound handler to find the nodes to release.
void TvkOrganisationBlock::UnassignControls()
{
    DropAgentSheets();
    vkSzékhely->UnassignControls();
    if (TCégazonosító *id = GetCégazonosító()) {
        if (vkNincsAdószám)
            UnbindControl(id->NincsAdószám);
        if (vkOrszág)
            UnbindControl(id->Ország);
        if (vkKülföldiAdószám)
            UnbindControl(id->KülföldiAdószám);
        if (vkAdószám)
            UnbindControl(id->Adószám);
        UnbindControl(id->Név);
        if (vkKülföldiNyilvántartóHatóságNeve)
            UnbindControl(id->KülföldiNyilvántartóHatóságNeve);
        if (vkKülföldiNyilvántartásiSzám)
            UnbindControl(id->KülföldiNyilvántartásiSzám);
        if (vkNincsEUID)
            UnbindControl(id->NincsEUID);
        if (vkEUID)
            UnbindControl(id->EUID);
        if (vkNyilvántartásiSzám)
            UnbindControl(id->NyilvántartásiSzám);
        if (vkCégjegyzékszám)
            UnbindControl(id->Cégjegyzékszám);
    }
    TvkPartyBlock::UnassignControls();
}

// The agent hangs on the TCégmutató, so a block bound straight to a TCégazonosító gets null here
// even with AgentBox set.
TKézbesítésiMegbízott *TvkOrganisationBlock::AgentHandler() const
{
    if (!FLayout.AgentBox)
        return nullptr;
    TCégmutató *firm = GetCégmutató();
    return firm ? firm->KézbesítésiMegbízott : nullptr;
}

bool TvkOrganisationBlock::CanSaveToClientDatabase() const
{
    // Without a registration number row, as in the name-and-seat layout, the block offers no
    // saving.
    if (!vkCégjegyzékszám)
        return false;
    return CanSaveFirmToClientDatabase(vkNév->GetText(), vkSzékhely->vkHely->GetText(),
                                       vkCégjegyzékszám->GetXMLValue(), QString(), QString());
}

void TvkOrganisationBlock::SaveToClientDatabase()
{
    // A bound TCégmutató is saved as a whole. The return also covers a missing element, so the
    // code below deals just with blocks bound to the identity data.
    if (TCégmutató *firm = GetCégmutató()) {
        const vk::xml::Node element = firm->GetXMLNode();
        if (!element.isNull())
            SaveEntryToClientDatabase(element);
        return;
    }
    TCégazonosító *id = GetCégazonosító();
    const vk::xml::Node element = id ? id->GetXMLNode() : vk::xml::Node();
    if (element.isNull())
        return;
    // The identity element may sit inside a firm entry. Then the surrounding element is saved, so
    // that what it holds besides the identity goes along.
    const vk::xml::Node parent = element.parent();
    if (!parent.isNull() && parent.isElement() && parent.localName() == QString::fromUtf16(SFirmEntry))
        SaveEntryToClientDatabase(parent);
    else
        // An agent sheet's organisation has no "Cégmutató" around it: the
        // database gets one, so that the pickers offer it.
        SaveFirmIdentityToClientDatabase(element);
}

void TvkOrganisationBlock::LaunchFirmPicker()
{
    // A name-and-seat block opens no picker.
    if (FLayout.NameSeatOnly)
        return;
    // Held by a unique_ptr, the dialog outlives runModal, so CopyFromPicker can still read its
    // controls.
    std::unique_ptr<TvkFirmPickerBase> picker;
    if (FirmDualPickerDocument())
        picker = std::make_unique<TvkFirmDualPicker>(window());
    else
        picker = std::make_unique<TvkFirmPicker>(window());
    picker->SetXML(DocumentOfHandler(HandlerOrPlace()));
    if (vk::runModal(*picker) == QDialog::Accepted)
        CopyFromPicker(*picker);
}

// Overwrites each identifier this block has, the name and the seat with the picker's values, empty
// ones included. Rows the layout lacks are skipped.
void TvkOrganisationBlock::CopyFromPicker(const TvkFirmPickerBase &Picker)
{
    if (vkCégjegyzékszám)
        vkCégjegyzékszám->SetXMLValue(Picker.vkCégjegyzékszám->GetXMLValue());
    if (vkNyilvántartásiSzám)
        vkNyilvántartásiSzám->SetText(Picker.vkNyilvántartásiSzám->GetText());
    if (vkEUID)
        vkEUID->SetText(Picker.vkEUID->GetText());
    if (vkNincsEUID)
        vkNincsEUID->SetXMLValue(Picker.vkNincsEUID->GetXMLValue());
    if (vkKülföldiNyilvántartásiSzám)
        vkKülföldiNyilvántartásiSzám->SetText(Picker.vkKülföldiNyilvántartásiSzám->GetText());
    if (vkKülföldiNyilvántartóHatóságNeve)
        vkKülföldiNyilvántartóHatóságNeve->SetText(Picker.vkKülföldiNyilvántartóHatóságNeve->GetText());
    vkNév->SetText(Picker.vkNév->GetText());
    vkSzékhely->CopyFrom(*Picker.vkSzékhely);
    // The picker shows every seat in one form; a seat of another form takes
    // the country and postal code as they were typed.
    if (!vkSzékhely->HungarianLook()) {
        vkSzékhely->vkOrszág->SetText(Picker.vkSzékhely->vkOrszág->GetText());
        vkSzékhely->vkIrszEdit->SetText(Picker.vkSzékhely->vkIrszEdit->GetText());
    }
    if (FLayout.Tax) {
        vkAdószám->SetText(Picker.vkAdószám->GetText());
        vkKülföldiAdószám->SetText(Picker.vkKülföldiAdószám->GetText());
        vkOrszág->SetText(Picker.vkOrszág->GetText());
    }
}
