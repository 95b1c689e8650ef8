/*
 * Builds the data-entry block for one person from a TNaturalPersonLayout and ties its controls to
 * the person's XML handlers. The constructor stacks just the rows the layout asks for, so a null
 * control pointer means that the row does not exist, and the other methods test for that.
 * SetNodeHandler binds the controls and UnassignControls releases them in reverse; both reach the
 * data through GetSzemélymutató, whichever kind of handler the block is bound to. Page settings
 * belong before binding, because the residence's form is decided there. A picked person is copied
 * into the controls, not into the handlers.
 */
#include "Uvk4NaturalPersonBlock.h"

#include "courtform/editor/ClientBase.h"
#include "courtform/editor/Uvk4PartyPickers.h"
#include "courtform/model/Uvk4XMLCompanyFormEntries.h"
#include "courtform/model/Uvk4XMLPersons.h"

#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"

#include "platform/widgets/ModalRunner.h"

#include <memory>

using namespace Uvk4XMLGenerator;
using namespace Qt::StringLiterals;

namespace {

constexpr int CBlockWidth = CPartyBlockWidth;
constexpr int CCaptionLeft = 30;
constexpr int CCaptionWidth = 200;
// Captions take x 30 to 230, so the fields start at 30 + 200 + 4 = 234.
constexpr int CFieldLeft = CCaptionLeft + CCaptionWidth + 4;
constexpr int CRow = 30;

// A caption as high as its wrapped text needs; Row gets the row's height.
TvkLabel *Caption(QWidget *Parent, const QString &Text, int Y, int Width = CCaptionWidth, int *Row = nullptr)
{
    auto *label = new TvkLabel(Text, Parent);
    label->setWordWrap(true);
    // The wrapped text decides the height, with 22 as the least. A caption of 22 needs 28, so its
    // row stays at 30; one that wraps to 40 gives a row of 46.
    const int height = std::max(22, label->heightForWidth(Width));
    label->setGeometry(CCaptionLeft, Y + 3, Width, height);
    if (Row)
        *Row = std::max(CRow, height + 6);
    return label;
}

TvkEdit *EditRow(QWidget *Parent, const QString &Text, int &Y, int Width)
{
    int row = CRow;
    Caption(Parent, Text, Y, CCaptionWidth, &row);
    auto *edit = new TvkEdit(Parent);
    edit->setGeometry(CFieldLeft, Y, Width, TvkEdit::CDefaultHeight);
    // Y moves on by the row height that Caption worked out, so a wrapped caption cannot run into
    // the next row.
    Y += row;
    return edit;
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

TvkAddress *AddressRow(QWidget *Parent, const QString &Title, int &Y)
{
    auto *address = new TvkAddress(Parent);
    address->SetTitle(Title);
    // The title is the button that copies in an address of the open documents.
    address->SetPickerButtonVisible(true);
    address->move(4, Y);
    // The step is the address's real height plus a gap of 4. SetDeleteLowerAddress counts on the
    // same 4 when it closes or reopens this band.
    Y += address->height() + 4;
    return address;
}

// The form a residence takes from its layout and the page's settings.
TAddressTypeSet FormOf(TAddressTypeSet Wanted)
{
    // An empty set (0) falls back to the Hungarian form, so the address is not given a type
    // without any form.
    return Wanted ? Wanted : TAddressTypeSet(atHungarian);
}

} // namespace

TvkNaturalPersonBlock::TvkNaturalPersonBlock(QWidget *Parent, const TNaturalPersonLayout &Layout)
    : TvkPartyBlock(Parent), FLayout(Layout)
{
    int y = 4;
    // The button does not advance y: it shares the first row, left of the captions that start at x
    // 30.
    MakeToolsButton(4, y);
    if (FLayout.Heading) {
        lblHeading = Caption(this, QString::fromUtf16(FLayout.HeadingText), y, 400);
        y += CRow;
    }
    const int fieldWidth = CBlockWidth - CFieldLeft - 8;
    vkNév = EditRow(this, u"Név:"_s, y, fieldWidth);
    vkAnyjaNeve = EditRow(this, u"Anyja neve:"_s, y, fieldWidth);
    if (FLayout.BirthDate) {
        Caption(this, u"Születési ideje:"_s, y);
        vkSzületésiIdő = new TvkDateSimple(this);
        vkSzületésiIdő->move(CFieldLeft, y);
        y += std::max(CRow, vkSzületésiIdő->height() + 4);
    }
    // The row is laid out on a copy of y and so takes no space. With y at 150, the hidden row and
    // the next visible one both stand at 150 until ShowBirthPlace opens a gap there.
    if (FLayout.BirthPlace) {
        // Only the picker fills it; it neither shows nor binds.
        int hidden = y;
        lblSzületésiHely = Caption(this, u"Születési hely:"_s, hidden);
        vkSzületésiHely = EditRow(this, QString(), hidden, fieldWidth);
        lblSzületésiHely->hide();
        vkSzületésiHely->setEnabled(false);
        vkSzületésiHely->hide();
    }
    if (FLayout.TaxId) {
        vkAdóazonosítóJel = EditRow(this, u"Adóazonosító jele:"_s, y, 120);
        vkAdóazonosítóJel->setAlignment(Qt::AlignCenter);
        KeepDigits(vkAdóazonosítóJel, 10);
    }
    if (FLayout.ForeignTaxId) {
        vkKülföldiAdóazonosítóJel = EditRow(this, u"Külföldi közteherviselési azonosító:"_s, y, fieldWidth);
        vkKülföldiAdóazonosítóJel->SetMaxLength(40);
        Caption(this, u"Ország:"_s, y);
        vkOrszág = new TvkEditWithList(this);
        vkOrszág->setToolTip(u"Országkód"_s);
        vkOrszág->SetMaxLength(2);
        vkOrszág->setGeometry(CFieldLeft, y, 60, TvkEdit::CDefaultHeight);
        // The field holds a two-letter code and is 60 wide, so its list needs a width of its own
        // to be readable.
        vkOrszág->SetDropDownWidth(400);
        vkOrszág->SetInputFilter(ifUpperCase);
        FillCountryCodeList(vkOrszág);
        y += CRow;
    }
    if (FLayout.Box == TNaturalPersonLayout::bxA)
        vkNincsAdóazonosítóJel = BoxRow(this, QString::fromUtf16(SNincsAdóazonosítóA), y);
    else if (FLayout.Box == TNaturalPersonLayout::bxB)
        vkNincsAdóazonosítóJel = BoxRow(this, QString::fromUtf16(SNincsAdóazonosítóB), y);
    vkLakóhely = AddressRow(this, u"Lakóhely:"_s, y);
    // Just rsMixed is settled here. The two kinds that depend on a page setting start as Hungarian
    // and get their real form in SetNodeHandler, when the setting is known.
    vkLakóhely->SetAddressType(FLayout.Residence == TNaturalPersonLayout::rsMixed ? CAddressMixed
                                                                                   : TAddressTypeSet(atHungarian));
    if (FLayout.ForeignResidence) {
        vkKülföldiLakóhely = AddressRow(this, QString::fromUtf16(SKülföldiLakóhely), y);
        vkKülföldiLakóhely->SetForeign();
    }
    if (FLayout.Agent != TNaturalPersonLayout::agNone) {
        // The sheets go below the box, from its left edge: the box starts at the block's edge.
        MakeAgentBox(0, y, CBlockWidth);
        y += CRow;
    }
    resize(CBlockWidth, y + 2);
}

// Gives the person's data for either kind of binding: the handler itself, or the member of the
// bound TTermészetesSzemély. Null when nothing is bound, which callers must test.
TSzemélymutató *TvkNaturalPersonBlock::GetSzemélymutató() const
{
    if (FLayout.Handler == TNaturalPersonLayout::hSzemélymutató)
        return HandlerAs<TSzemélymutató>(GetNodeHandler());
    TTermészetesSzemély *person = GetTermészetesSzemély();
    return person ? person->Személymutató : nullptr;
}

// Null in the hSzemélymutató layouts even while the block is bound, so the agOwn agent and minor
// handlers exist just for hTermészetesSzemély.
TTermészetesSzemély *TvkNaturalPersonBlock::GetTermészetesSzemély() const
{
    if (FLayout.Handler != TNaturalPersonLayout::hTermészetesSzemély)
        return nullptr;
    return HandlerAs<TTermészetesSzemély>(GetNodeHandler());
}

// Hides or shows the foreign residence and moves the controls below it by its band. In a layout
// without that row it merely stores the flag.
void TvkNaturalPersonBlock::SetDeleteLowerAddress(bool Value)
{
    // The shift is relative, so applying the same value twice would move the lower controls twice.
    if (Value == FDeleteLowerAddress)
        return;
    FDeleteLowerAddress = Value;
    if (!vkKülföldiLakóhely)
        return;
    // The residence row and the gap below it, as the layout stacks them.
    const int Band = vkKülföldiLakóhely->height() + 4;
    // Hiding moves what lies below the address's bottom edge; showing moves what has since closed
    // up to its top. With the address at y 300 and 100 high, the band is 104: a control at 404
    // goes up to 300, and later from 300 back to 404. This relies on the hidden address keeping
    // its own y.
    const int From = Value ? vkKülföldiLakóhely->y() + vkKülföldiLakóhely->height() : vkKülföldiLakóhely->y();
    vkKülföldiLakóhely->setVisible(!Value);
    MoveControlsBelow(this, From, Value ? -Band : Band, vkKülföldiLakóhely);
    IncreaseHeightBy(Value ? -Band : Band);
}

bool TvkNaturalPersonBlock::ShowsForeignResidence() const
{
    return vkKülföldiLakóhely && !FDeleteLowerAddress;
}

// A form set by the host wins over everything else, and then anything but CAddressMixed counts as
// not mixed. Otherwise the layout decides, in two of its kinds through a page flag. CopyFromPicker
// asks this too, so the copied address suits the form shown.
bool TvkNaturalPersonBlock::ResidenceMixed() const
{
    if (FResidenceForm)
        return FResidenceForm == CAddressMixed;
    switch (FLayout.Residence) {
    case TNaturalPersonLayout::rsHungarian:
        return false;
    case TNaturalPersonLayout::rsMixed:
        return true;
    case TNaturalPersonLayout::rsByUpperAddressForeign:
        return FUpperAddressForeign;
    case TNaturalPersonLayout::rsByAddressForeign:
        return FAddressForeign;
    }
    return false;
}

void TvkNaturalPersonBlock::ShowBirthPlace()
{
    // Nothing happens when the layout has no birth place or its row is already shown, so a
    // repeated call does not open a second gap.
    if (!vkSzületésiHely || !vkSzületésiHely->isHidden())
        return;
    // The row's y is saved before OpenRow, and label and edit are then put back at it, whether or
    // not opening the gap moved them. The 3 is the same offset that Caption gives a label.
    const int rowY = vkSzületésiHely->y();
    OpenRow(this, rowY, CRow);
    lblSzületésiHely->move(lblSzületésiHely->x(), rowY + 3);
    vkSzületésiHely->move(vkSzületésiHely->x(), rowY);
    lblSzületésiHely->show();
    vkSzületésiHely->setEnabled(true);
    vkSzületésiHely->show();
}

void TvkNaturalPersonBlock::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    // The base goes first, because GetSzemélymutató below works from the handler that
    // GetNodeHandler returns.
    TvkPartyBlock::SetNodeHandler(Value);
    // Done before the test for a person, so an unbound block shows the right rows as well. The
    // print setting follows the visibility, which keeps a removed residence out of print.
    if (vkKülföldiLakóhely) {
        vkKülföldiLakóhely->setVisible(!FDeleteLowerAddress);
        vkKülföldiLakóhely->GetPrintSettings()->SetPrintable(!FDeleteLowerAddress);
    }
    TSzemélymutató *person = GetSzemélymutató();
    if (!person)
        return;
    BindControl(person->Név, vkNév);
    BindControl(person->AnyjaNeve, vkAnyjaNeve);
    if (vkSzületésiIdő)
        BindControl(person->SzületésiIdő, vkSzületésiIdő);
    if (vkAdóazonosítóJel)
        BindControl(person->AdóazonosítóJel, vkAdóazonosítóJel);
    if (vkKülföldiAdóazonosítóJel)
        BindControl(person->KülföldiAdóazonosítóJel, vkKülföldiAdóazonosítóJel);
    if (vkOrszág)
        BindControl(person->Ország, vkOrszág);
    if (vkNincsAdóazonosítóJel)
        BindControl(person->NincsAdóazonosítóJel, vkNincsAdóazonosítóJel);
    // The form is worked out anew at each binding, since the page may have changed its settings
    // after construction, and is set before the address gets its handler.
    vkLakóhely->SetAddressType(FormOf(ResidenceMixed() ? CAddressMixed : TAddressTypeSet(atHungarian)));
    if (person->Lakóhely)
        vkLakóhely->SetNodeHandler(person->Lakóhely->TagoltCím);
    // Remembers that the foreign address was really bound. UnassignControls needs this, because
    // SetDeleteLowerAddress may change ShowsForeignResidence between binding and release.
    FForeignResidenceBound = false;
    if (ShowsForeignResidence()) {
        vkKülföldiLakóhely->SetForeign();
        if (person->KülföldiLakóhely) {
            vkKülföldiLakóhely->SetNodeHandler(person->KülföldiLakóhely->TagoltCím);
            FForeignResidenceBound = true;
        }
    }
    ShowAgentSheetsWhenNeeded();
}

// Releases in the reverse order of SetNodeHandler: agent sheets, addresses, then the single
// controls. The base comes last, because GetSzemélymutató still needs the bound handler here.
void TvkNaturalPersonBlock::UnassignControls()
{
    DropAgentSheets();
    if (FForeignResidenceBound)
        vkKülföldiLakóhely->UnassignControls();
    FForeignResidenceBound = false;
    vkLakóhely->UnassignControls();
    if (TSzemélymutató *person = GetSzemélymutató()) {
        if (vkNincsAdóazonosítóJel)
            UnbindControl(person->NincsAdóazonosítóJel);
        if (vkOrszág)
            UnbindControl(person->Ország);
        if (vkKülföldiAdóazonosítóJel)
            UnbindControl(person->KülföldiAdóazonosítóJel);
        if (vkAdóazonosítóJel)
            UnbindControl(person->AdóazonosítóJel);
        if (vkSzületésiIdő)
            UnbindControl(person->SzületésiIdő);
        UnbindControl(person->AnyjaNeve);
        UnbindControl(person->Név);
    }
    TvkPartyBlock::UnassignControls();
}

// With agOwn the agent belongs to the bound person. With agEntry it belongs to the entry, which is
// found as the parent node of the bound handler. Null when the block is unbound or has no agent.
TKézbesítésiMegbízott *TvkNaturalPersonBlock::AgentHandler() const
{
    switch (FLayout.Agent) {
    case TNaturalPersonLayout::agNone:
        return nullptr;
    case TNaturalPersonLayout::agOwn: {
        TTermészetesSzemély *person = GetTermészetesSzemély();
        return person ? person->KézbesítésiMegbízott.get() : nullptr;
    }
    case TNaturalPersonLayout::agEntry: {
        IvkXMLHandlerComponent *handler = GetNodeHandler();
        auto *entry = handler ? HandlerAs<TCégformaAlrovat>(handler->ParentNode()) : nullptr;
        return entry ? entry->KézbesítésiMegbízott : nullptr;
    }
    }
    return nullptr;
}

TKiskorúKépviselője *TvkNaturalPersonBlock::MinorsHandler() const
{
    if (FLayout.Agent != TNaturalPersonLayout::agOwn)
        return nullptr;
    TTermészetesSzemély *person = GetTermészetesSzemély();
    return person ? person->KiskorúKépviselője.get() : nullptr;
}

// For the person's own agent this asks IfMade() where AgentHandler calls get(), so a caller can
// look without requesting the agent. The entry's agent is a plain pointer, so AgentHandler serves
// for it.
TKézbesítésiMegbízott *TvkNaturalPersonBlock::AgentHandlerIfMade() const
{
    if (FLayout.Agent != TNaturalPersonLayout::agOwn)
        return AgentHandler();
    TTermészetesSzemély *person = GetTermészetesSzemély();
    return person ? person->KézbesítésiMegbízott.IfMade() : nullptr;
}

TKiskorúKépviselője *TvkNaturalPersonBlock::MinorsHandlerIfMade() const
{
    if (FLayout.Agent != TNaturalPersonLayout::agOwn)
        return nullptr;
    TTermészetesSzemély *person = GetTermészetesSzemély();
    return person ? person->KiskorúKépviselője.IfMade() : nullptr;
}

bool TvkNaturalPersonBlock::CanSaveToClientDatabase() const
{
    // A foreign residence that is hidden counts as empty, so text left in it has no say in whether
    // the person can be saved.
    return CanSavePersonToClientDatabase(vkNév->GetText(), vkAnyjaNeve->GetText(), vkLakóhely->vkHely->GetText(),
                                         ShowsForeignResidence() ? vkKülföldiLakóhely->vkHely->GetText() : QString());
}

void TvkNaturalPersonBlock::SaveToClientDatabase()
{
    TSzemélymutató *person = GetSzemélymutató();
    // An unbound block yields a null node, and then nothing is saved.
    const vk::xml::Node element = person ? person->GetXMLNode() : vk::xml::Node();
    if (!element.isNull())
        SaveEntryToClientDatabase(element);
}

void TvkNaturalPersonBlock::LaunchPersonPicker()
{
    // The unique_ptr keeps the picker alive until the copy is done, since CopyFromPicker reads the
    // dialog's own controls. Any result but Accepted leaves the block as it was.
    std::unique_ptr<TvkPersonPickerBase> picker;
    if (PersonDualPickerDocument())
        picker = std::make_unique<TvkPersonDualPicker>(window());
    else
        picker = std::make_unique<TvkPersonPicker>(window());
    picker->SetAcceptedAddressTypes(FLayout.PickerAccepts);
    picker->SetXML(DocumentOfHandler(GetNodeHandler()));
    if (vk::runModal(*picker) == QDialog::Accepted)
        CopyFromPicker(*picker);
}

void TvkNaturalPersonBlock::CopyFromPicker(const TvkPersonPickerBase &Picker)
{
    vkNév->SetText(Picker.vkNév->GetText());
    vkAnyjaNeve->SetText(Picker.vkAnyjaNeve->GetText());
    if (vkSzületésiIdő)
        vkSzületésiIdő->SetXMLValue(Picker.vkSzületésiIdő->GetXMLValue());
    if (FLayout.CopiesTaxIds) {
        if (vkAdóazonosítóJel)
            vkAdóazonosítóJel->SetText(Picker.vkAdóazonosítóJel->GetText());
        if (vkKülföldiAdóazonosítóJel)
            vkKülföldiAdóazonosítóJel->SetText(Picker.vkKülföldiAdóazonosítóJel->GetText());
    }
    if (FLayout.CopiesCountry && vkOrszág)
        vkOrszág->SetText(Picker.vkOrszág->GetText());
    // The birth place is copied just when both sides have it enabled and shown. isVisibleTo
    // ignores whether the window itself is on screen, so this also works for the picker after it
    // has closed.
    if (vkSzületésiHely && vkSzületésiHely->isEnabled() && vkSzületésiHely->isVisibleTo(this)
        && Picker.vkSzületésiHely->isEnabled() && Picker.vkSzületésiHely->isVisibleTo(&Picker))
        vkSzületésiHely->SetText(Picker.vkSzületésiHely->GetText());
    // The choice between the two residences is made just for a block bound to a
    // TTermészetesSzemély or owned by an entry; any other block takes the picker's vkLakóhely even
    // in the mixed form.
    const bool mixedCopy = FLayout.Handler == TNaturalPersonLayout::hTermészetesSzemély
        || FLayout.Agent == TNaturalPersonLayout::agEntry;
    if (mixedCopy && ResidenceMixed()) {
        // A person without a Hungarian residence gives the foreign one.
        if (Picker.HasLocalAddress()) {
            // The country is emptied before the copy, so that one left from an earlier foreign
            // address does not stay beside a Hungarian one.
            vkLakóhely->vkOrszág->SetText(QString());
            vkLakóhely->CopyFrom(*Picker.vkLakóhely);
        } else {
            vkLakóhely->CopyFrom(*Picker.vkKülföldiLakóhely);
        }
    } else {
        vkLakóhely->CopyFrom(*Picker.vkLakóhely);
    }
    if (ShowsForeignResidence())
        vkKülföldiLakóhely->CopyFrom(*Picker.vkKülföldiLakóhely);
}
