/*
 * Lists the persons or organisations found in several XML documents and lets the user pick one,
 * whose data is then shown in a disabled party block. On showing, the dialog collects entries from
 * the request, the client database and, in the dual pickers, a second document set beforehand
 * through a static slot. Every collected entry pairs a line of text with its XML node, and the
 * change handler uses the text to find the node again. The source list also carries a kind, which
 * decides how the node is read into the block's controls. FFilling must be up while lists are
 * rewritten, or clearing a text would be taken for a choice.
 */
#include "Uvk4PartyPickers.h"

#include "courtform/editor/ClientBase.h"
#include "courtform/editor/Uvk4NemTermSzemelyXAdo.h"
#include "courtform/editor/Uvk4TermSzemelyXSzuletesiIdoAdo.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UTextUtils.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4FirmRegNo.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"

#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// A party block is 672 wide and is placed at half a margin, x = 4, so it ends at 676, inside the
// dialog width of 680. Changing one of these numbers means checking the others.
constexpr int CMargin = 8;
constexpr int CRow = 26;
constexpr int CCaptionWidth = 260;
constexpr int CWidth = 680;

// The slot is a function-local static, made at the first call and shared by every person picker.
// It is returned by reference so that the setter can assign to it. Firms have a slot of their own,
// so setting one leaves the other as it was.
vk::xml::DocumentPtr &PersonSecondDocument()
{
    static vk::xml::DocumentPtr Document;
    return Document;
}

vk::xml::DocumentPtr &FirmSecondDocument()
{
    static vk::xml::DocumentPtr Document;
    return Document;
}

// The text of a child; empty when missing or when it is no text (a damaged entry).
QString SafeChildText(const vk::xml::Node &Parent, const QString &Name)
{
    // One unreadable field must not stop the reading of the others, so a standard exception here
    // becomes an empty text and the rest of the entry is still shown or listed.
    try {
        return ChildLeafText(Parent, Name);
    } catch (const std::exception &) {
        return QString();
    }
}

// Tells whether an address element really holds something: at least one direct text child must be
// non-empty after trimming. An element with only blank children counts as empty, and so does a
// null node, so callers may pass the result of a failed search directly. Deeper descendants are
// not looked at.
bool HasFilledTextChild(const vk::xml::Node &Node)
{
    if (Node.isNull())
        return false;
    for (vk::xml::Node child = Node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement() && child.isTextElement() && !TrimSpacesAndControls(child.peekText()).isEmpty())
            return true;
    }
    return false;
}

// Follows Parent, then Holder, then "TagoltCím", and gives an empty text when either step is
// missing, so callers can treat a missing address and an empty one alike.
QString AddressTextOf(const vk::xml::Node &Parent, const QString &Holder)
{
    const vk::xml::Node holder = Parent.findChild(Holder);
    if (holder.isNull())
        return QString();
    const vk::xml::Node address = holder.findChild(u"TagoltCím"_s);
    return address.isNull() ? QString() : AddressToText(address);
}

using TLineOf = std::function<QString(const vk::xml::Node &)>; // empty: not offered

// Goes through the tree depth first and asks LineOf for the text of every element whose name is in
// EntryNames. An entry is not descended into, even when LineOf rejects it, so an entry nested in
// another one is not offered. When two entries give the same line, the first in document order is
// kept.
void Walk(const vk::xml::Node &Parent, const QStringList &EntryNames, const TLineOf &LineOf,
          std::map<QString, vk::xml::Node> &Found)
{
    for (vk::xml::Node child = Parent.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        if (EntryNames.contains(child.localName())) {
            const QString line = LineOf(child);
            if (!line.isEmpty())
                Found.emplace(line, child); // a text already present is not added again
        } else {
            Walk(child, EntryNames, LineOf, Found);
        }
    }
}

// Gives the offered entries of one document, with unique texts. The uniqueness matters beyond
// tidiness: ListChanged finds the chosen node by comparing texts, so two equal lines could not be
// told apart. A null document or one without a root gives an empty list, which lets callers pass
// an unset pointer.
QList<TPickableEntry> Collect(const vk::xml::Document *XML, const QStringList &EntryNames, const TLineOf &LineOf)
{
    QList<TPickableEntry> result;
    if (!XML || XML->documentElement().isNull())
        return result;
    std::map<QString, vk::xml::Node> found;
    Walk(XML->documentElement(), EntryNames, LineOf, found);
    for (const auto &[text, node] : found)
        result.append({text, node});
    // Sorted as the user reads them, not by code points.
    std::sort(result.begin(), result.end(), [](const TPickableEntry &A, const TPickableEntry &B) {
        return QString::localeAwareCompare(A.Text, B.Text) < 0;
    });
    return result;
}

// An empty name stands for a missing document or root, so comparing it with a known root name
// needs no null check at the caller.
QString RootName(const vk::xml::Document *XML)
{
    return XML && !XML->documentElement().isNull() ? XML->documentElement().localName() : QString();
}

// Clearing the text sets off the list's change handler, so the callers here run with FFilling up.
// The text goes first, as the line shown from an earlier filling may not be among the new ones.
void ShowLines(TvkEditWithList *List, const QList<TPickableEntry> &Entries)
{
    QStringList lines;
    for (const TPickableEntry &entry : Entries)
        lines << entry.Text;
    List->SetText(QString());
    List->SetLines(lines);
    List->SetButtonVisible(true);
}

// What a shown residence holds, in the order a Hungarian form shows it.
QStringList AddressTexts(const TvkAddress *Address)
{
    // The postcode is read from both of its controls, so it is found whichever of them holds it.
    QStringList texts{Address->vkOrszág->GetText(), Address->vkIrszBoxes->GetXMLValue(),
                      Address->vkIrszEdit->GetText(), Address->vkHely->GetText()};
    for (TvkEdit *edit : {Address->vkKerület, Address->vkTerület, Address->vkJelleg, Address->vkHsz,
                          Address->vkÉpület, Address->vkLépcsőház, Address->vkSzint, Address->vkAjtó})
        texts << edit->GetText();
    return texts;
}

} // namespace

// Offers the person entries whose name is not blank. An exception while one entry is read or
// described drops that entry alone, and the rest of the list is still built.
QList<TPickableEntry> CollectPickablePersons(const vk::xml::Document *XML)
{
    return Collect(XML, {QString::fromUtf16(SPersonEntry)}, [](const vk::xml::Node &Entry) {
        try {
            if (TrimSpacesAndControls(ChildLeafText(Entry, u"Név"_s)).isEmpty())
                return QString();
            return PersonDescription(Entry);
        } catch (const std::exception &) {
            return QString();
        }
    });
}

// An organisation is offered only when its "CégAzonosító" has a non-blank name and its address has
// at least one filled part. The checks run in this order because the name is read from the
// identifier node, which must exist first.
QList<TPickableEntry> CollectPickableFirms(const vk::xml::Document *XML)
{
    return Collect(XML, {QString::fromUtf16(SFirmEntry)}, [](const vk::xml::Node &Entry) {
        try {
            const vk::xml::Node id = Entry.findChild(u"CégAzonosító"_s);
            if (id.isNull() || TrimSpacesAndControls(ChildLeafText(id, u"Név"_s)).isEmpty()
                || !HasFilledTextChild(id.findChild(u"TagoltCím"_s)))
                return QString();
            return FirmDescription(Entry);
        } catch (const std::exception &) {
            return QString();
        }
    });
}

// In a founding document persons stand under three element names, and one list gathers them. Only
// the name is required; the address is added after "; " when there is one. A person listed in two
// roles with the same name and address therefore appears once.
QList<TPickableEntry> CollectFoundingPersons(const vk::xml::Document *XML)
{
    return Collect(XML, {u"TermészetesSzemély"_s, u"Cégvezető"_s, u"KépviseletreJogosult"_s},
                   [](const vk::xml::Node &Entry) {
                       QString line = SafeChildText(Entry, u"Név"_s);
                       if (line.isEmpty())
                           return QString();
                       const QString address = AddressTextOf(Entry, u"Lakcím"_s);
                       if (!address.isEmpty())
                           line += u"; "_s + address;
                       return line;
                   });
}

// The entry element has the same name as in a request, but the fields lie directly under it and
// the name is in "Elnevezés". Both name and seat are required, while the two register numbers are
// added only when filled. With everything present the line reads: name; ny. sz.: number; cjsz.:
// number; seat.
QList<TPickableEntry> CollectFoundingFirms(const vk::xml::Document *XML)
{
    return Collect(XML, {QString::fromUtf16(SFirmEntry)}, [](const vk::xml::Node &Entry) {
        QString line = TrimSpacesAndControls(SafeChildText(Entry, u"Elnevezés"_s));
        const QString seat = AddressTextOf(Entry, u"Székhely"_s);
        if (line.isEmpty() || seat.isEmpty())
            return QString();
        const QString register_ = TrimSpacesAndControls(SafeChildText(Entry, u"NyilvántartásiSzám"_s));
        if (!register_.isEmpty())
            line += u"; ny. sz.: "_s + register_;
        const QString number = TrimSpacesAndControls(SafeChildText(Entry, u"Cégjegyzékszám"_s));
        if (!number.isEmpty())
            line += u"; cjsz.: "_s + number;
        return line + u"; "_s + seat;
    });
}

// The second document may be of two kinds with different layouts, so its root name selects the
// collector. Any other root, or no document, gives an empty list rather than an error.
QList<TPickableEntry> CollectSecondDocumentPersons(const vk::xml::Document *XML)
{
    const QString root = RootName(XML);
    if (root == QString::fromUtf16(SContractTemplateRoot))
        return CollectPickablePersons(XML);
    if (root == QString::fromUtf16(SFoundingDocumentRoot))
        return CollectFoundingPersons(XML);
    return {};
}

// The root names tested here must agree with the test in TvkFirmDualPicker::FillLists, which picks
// the matching way to read the chosen node.
QList<TPickableEntry> CollectSecondDocumentFirms(const vk::xml::Document *XML)
{
    const QString root = RootName(XML);
    if (root == QString::fromUtf16(SContractTemplateRoot))
        return CollectPickableFirms(XML);
    if (root == QString::fromUtf16(SFoundingDocumentRoot))
        return CollectFoundingFirms(XML);
    return {};
}

// Takes effect at the next filling of a dual picker's lists; a dialog already filled goes on using
// the document it took then. A null pointer empties the third list at that filling.
void SetPersonDualPickerDocument(const vk::xml::DocumentPtr &Document)
{
    PersonSecondDocument() = Document;
}

vk::xml::DocumentPtr PersonDualPickerDocument()
{
    return PersonSecondDocument();
}

void SetFirmDualPickerDocument(const vk::xml::DocumentPtr &Document)
{
    FirmSecondDocument() = Document;
}

vk::xml::DocumentPtr FirmDualPickerDocument()
{
    return FirmSecondDocument();
}

// --- TvkPartyPickerBase

TvkPartyPickerBase::TvkPartyPickerBase(QWidget *Parent, const char16_t *Title) : QDialog(Parent, Qt::Tool)
{
    setWindowTitle(QString::fromUtf16(Title));
    setStyleSheet(u"QDialog { background: white; }"_s);
    // FNextY is the running top of the next free row. NewList and PlaceBlock advance it, so the
    // order of these calls is the order of the controls from top to bottom.
    FNextY = CMargin;
    vkEditWithList1 = NewList(SKérelemSzemélyek, lblDocument);
    FDatabaseList = NewList(SAdatbázisSzemélyek, lblDatabase);
}

TvkPartyPickerBase::~TvkPartyPickerBase() = default;

// Called by the derived constructors after they have placed their block, since the buttons go to
// the row that FNextY has reached by then.
void TvkPartyPickerBase::AddButtons()
{
    btnOK = new QPushButton(u"OK"_s, this);
    btnOK->setDefault(true);
    // Nothing is chosen yet; ListChanged enables the button once a line has been matched to an
    // entry.
    btnOK->setEnabled(false);
    btnCancel = new QPushButton(u"Mégse"_s, this);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    PlaceButtons();
}

// Makes a caption with its list below and hands the caption back through Label. With FNextY at 8
// the caption is at 8, the list at 30, and the next row starts at 62 (8 + 22 + 26 + 6).
TvkEditWithList *TvkPartyPickerBase::NewList(const char16_t *Caption, TvkLabel *&Label)
{
    Label = new TvkLabel(QString::fromUtf16(Caption), this);
    Label->setGeometry(CMargin, FNextY, 300, 20);
    auto *list = new TvkEditWithList(this);
    // The user can only pick a line, not type one, because the text is the key by which the entry
    // is found.
    list->SetReadOnly(true);
    list->SetButtonVisible(true);
    list->setGeometry(CMargin, FNextY + 22, CWidth - 2 * CMargin, CRow);
    // The handler captures the list itself, so one ListChanged serves them all and knows which one
    // changed.
    list->SetOnChange(TNotifyEvent(this, [this, list](vk::Object *) { ListChanged(list); }));
    FNextY += 22 + CRow + 6;
    return list;
}

// The tools are hidden first because that can shorten the block, and the height read below must be
// the final one. The block is disabled, as it only displays the chosen party.
void TvkPartyPickerBase::PlaceBlock(TvkPartyBlock *Block)
{
    Block->HideTools();
    Block->setEnabled(false);
    Block->move(CMargin / 2, FNextY + 4);
    FNextY = Block->y() + Block->height() + 8;
}

// Lays out the buttons at FNextY and fits the dialog to them. It does not advance FNextY, and it
// can be called again after more rows were added, as the dual pickers do. OK spans 494 to 574 and
// the cancel button starts at 582, leaving a gap of 8.
void TvkPartyPickerBase::PlaceButtons()
{
    btnOK->setGeometry(CWidth - 2 * CMargin - 170, FNextY, 80, 26);
    btnCancel->setGeometry(CWidth - 2 * CMargin - 82, FNextY, 80, 26);
    resize(CWidth, FNextY + 38);
}

void TvkPartyPickerBase::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Refilling then would clear the line the user has already chosen, so only a show
    // made by the program fills the lists.
    if (!Event->spontaneous())
        vk::guarded([this] { FillLists(); });
}

// Both lists are rewritten with FFilling up, so the change events of the clearing are ignored. The
// flag is down again on return, which is why an override that adds a list must raise it anew.
void TvkPartyPickerBase::FillLists()
{
    FFilling = true;
    FillDocumentParties();
    FillDatabaseParties();
    FFilling = false;
}

// CollectPickable is supplied by the person and firm pickers, so the same filling code serves
// both.
void TvkPartyPickerBase::FillDocumentParties()
{
    FDocumentEntries = CollectPickable(FXML.get());
    ShowLines(vkEditWithList1, FDocumentEntries);
}

void TvkPartyPickerBase::FillDatabaseParties()
{
    // The pointer is kept in a member along with the entries, whose nodes belong to this document.
    FDatabase = SharedClientDatabase();
    FDatabaseEntries = CollectPickable(FDatabase.get());
    ShowLines(FDatabaseList, FDatabaseEntries);
}

// Text has to equal an entry's line exactly; with any other text no party is shown.
void TvkPartyPickerBase::ChooseFrom(TvkEditWithList *List, const QString &Text)
{
    List->SetText(Text); // the list's change handler does the rest
}

// Turns a changed text into a shown party: finds the source of the list, then the entry with the
// same text, and hands its node to ShowEntry together with the source's kind. An unmatched text,
// such as an empty one, changes nothing.
void TvkPartyPickerBase::ListChanged(TvkEditWithList *List)
{
    if (FFilling)
        return;
    for (const TSourceList &source : FLists) {
        if (source.List != List)
            continue;
        const QString text = List->GetText();
        for (const TPickableEntry &entry : *source.Entries) {
            if (entry.Text != text)
                continue;
            btnOK->setEnabled(true);
            // Only one list may show a choice, so the others are emptied. Without the flag each
            // clearing would call this method again for the other list.
            FFilling = true;
            for (const TSourceList &other : FLists) {
                if (other.List != List)
                    other.List->SetText(QString());
            }
            FFilling = false;
            ShowEntry(source.Kind, entry.Node);
            return;
        }
    }
}

// --- TvkPersonPickerBase

TvkPersonPickerBase::TvkPersonPickerBase(QWidget *Parent)
    : TvkPartyPickerBase(Parent, STermészetesSzemélyKiválasztása)
{
    vkEDBPersons = FDatabaseList;
    // The sources hold pointers to the entry members, not copies, so a refilling is seen here
    // without registering the lists again. Client database entries use the same kind as the
    // request's because they are read in the same way.
    FLists = {{vkEditWithList1, &FDocumentEntries, skRequest},
              {vkEDBPersons, &FDatabaseEntries, skRequest}};

    vkTermSzemely = new TvkTermSzemelyXSzuletesiIdoAdo(this);
    PlaceBlock(vkTermSzemely);
    // The block's controls are also reachable through the picker's own members. They point into
    // the block, so they are valid only as long as it exists.
    pnlPerson = vkTermSzemely;
    vkNév = vkTermSzemely->vkNév;
    vkAnyjaNeve = vkTermSzemely->vkAnyjaNeve;
    vkSzületésiIdő = vkTermSzemely->vkSzületésiIdő;
    // The birth place is filled but not shown, as in the pages.
    vkSzületésiHely = vkTermSzemely->vkSzületésiHely;
    vkAdóazonosítóJel = vkTermSzemely->vkAdóazonosítóJel;
    vkKülföldiAdóazonosítóJel = vkTermSzemely->vkKülföldiAdóazonosítóJel;
    vkOrszág = vkTermSzemely->vkOrszág;
    vkLakóhely = vkTermSzemely->vkLakóhely;
    vkKülföldiLakóhely = vkTermSzemely->vkKülföldiLakóhely;
    AddButtons();
}

QList<TPickableEntry> TvkPersonPickerBase::CollectPickable(const vk::xml::Document *XML) const
{
    return CollectPickablePersons(XML);
}

// The kind comes from the list the entry was chosen in, because the node alone does not say which
// layout it follows.
void TvkPersonPickerBase::ShowEntry(TSourceKind Kind, const vk::xml::Node &Node)
{
    switch (Kind) {
    case skRequest:
        FillFieldsFromXMLNode(Node);
        break;
    case skContractTemplate:
        FillFieldsFromXMLNode2(Node);
        break;
    case skFounding:
        FillFieldsFromFoundingNode(Node);
        break;
    }
}

// Reads a person of the request or the client database. A missing field comes back as an empty
// text and is still written, so nothing of the previously chosen person stays in that control.
void TvkPersonPickerBase::FillFieldsFromXMLNode(const vk::xml::Node &Node)
{
    vkNév->SetText(SafeChildText(Node, u"Név"_s));
    vkSzületésiIdő->SetXMLValue(SafeChildText(Node, u"SzületésiIdő"_s));
    vkSzületésiHely->SetText(SafeChildText(Node, u"SzületésiHely"_s));
    vkAnyjaNeve->SetText(SafeChildText(Node, u"AnyjaNeve"_s));
    vkAdóazonosítóJel->SetText(SafeChildText(Node, u"AdóazonosítóJel"_s));
    vkKülföldiAdóazonosítóJel->SetText(SafeChildText(Node, u"KülföldiAdóazonosítóJel"_s));
    vkOrszág->SetText(SafeChildText(Node, u"Ország"_s));
    const vk::xml::Node home = Node.findChild(u"Lakóhely"_s);
    const vk::xml::Node foreign = Node.findChild(u"KülföldiLakóhely"_s);
    // Either the holder or the address inside it may be missing; in both cases a null node is
    // passed on.
    vkLakóhely->FillFromXMLNode(home.isNull() ? vk::xml::Node() : home.findChild(u"TagoltCím"_s));
    const vk::xml::Node foreignAddress = foreign.isNull() ? vk::xml::Node() : foreign.findChild(u"TagoltCím"_s);
    vkKülföldiLakóhely->FillFromXMLNode(foreignAddress);
    if (HasFilledTextChild(foreignAddress))
        FOneAddressType = atForeign;
}

// Reads a person of a contract template. The plain fields are the same as in a request, but here
// the "Lakóhely" element may itself hold a foreign address, so the address type is checked before
// the two address controls are filled.
void TvkPersonPickerBase::FillFieldsFromXMLNode2(const vk::xml::Node &Node)
{
    vkNév->SetText(SafeChildText(Node, u"Név"_s));
    vkSzületésiIdő->SetXMLValue(SafeChildText(Node, u"SzületésiIdő"_s));
    vkSzületésiHely->SetText(SafeChildText(Node, u"SzületésiHely"_s));
    vkAnyjaNeve->SetText(SafeChildText(Node, u"AnyjaNeve"_s));
    vkAdóazonosítóJel->SetText(SafeChildText(Node, u"AdóazonosítóJel"_s));
    vkKülföldiAdóazonosítóJel->SetText(SafeChildText(Node, u"KülföldiAdóazonosítóJel"_s));
    vkOrszág->SetText(SafeChildText(Node, u"Ország"_s));
    auto addressOf = [&](const QString &Holder) {
        const vk::xml::Node holder = Node.findChild(Holder);
        return holder.isNull() ? vk::xml::Node() : holder.findChild(u"TagoltCím"_s);
    };
    const vk::xml::Node home = addressOf(u"Lakóhely"_s);
    const vk::xml::Node foreign = addressOf(u"KülföldiLakóhely"_s);
    // When the home address is foreign the two are exchanged: the content of "Lakóhely" goes to
    // the foreign control and that of "KülföldiLakóhely" to the other. FOneAddressType records
    // which case applied.
    if (!home.isNull() && AddressTypeOfNode(home) == atForeign) {
        vkLakóhely->FillFromXMLNode(foreign);
        vkKülföldiLakóhely->FillFromXMLNode(home);
        FOneAddressType = atForeign;
    } else {
        vkLakóhely->FillFromXMLNode(home);
        vkKülföldiLakóhely->FillFromXMLNode(foreign);
        FOneAddressType = atHungarian;
    }
}

// Reads a person of a founding document, from which only the name and a single address are taken.
// The remaining controls are emptied so that they do not keep the data of a person chosen before.
void TvkPersonPickerBase::FillFieldsFromFoundingNode(const vk::xml::Node &Node)
{
    vkNév->SetText(SafeChildText(Node, u"Név"_s));
    vkSzületésiIdő->SetXMLValue(QString());
    // The cast gives the braced list a single element type, which the loop needs to deduce it;
    // vkOrszág is declared with another type.
    for (TvkEdit *edit : {vkSzületésiHely, vkAnyjaNeve, vkAdóazonosítóJel, vkKülföldiAdóazonosítóJel,
                          static_cast<TvkEdit *>(vkOrszág)})
        edit->SetText(QString());
    // Both addresses are cleared before the search, since at most one of them is filled below and
    // the method may return without filling either.
    vkLakóhely->Clear();
    vkKülföldiLakóhely->Clear();
    const vk::xml::Node holder = Node.findChild(u"Lakcím"_s);
    const vk::xml::Node address = holder.isNull() ? vk::xml::Node() : holder.findChild(u"TagoltCím"_s);
    if (address.isNull())
        return;
    // The document has one address element for both cases, so its type decides which control
    // receives it.
    if (AddressTypeOfNode(address) == atForeign)
        vkKülföldiLakóhely->FillFromXMLNode(address);
    else
        vkLakóhely->FillFromXMLNode(address);
}

// True when at least one part of the address in vkLakóhely is not blank. It looks at the controls,
// not at the XML, so it answers for the party now shown.
bool TvkPersonPickerBase::HasLocalAddress() const
{
    const QStringList texts = AddressTexts(vkLakóhely);
    return std::any_of(texts.begin(), texts.end(),
                       [](const QString &Text) { return !TrimSpacesAndControls(Text).isEmpty(); });
}

// Lets the block grow by the birth place row and makes room for it in the dialog. If the block
// does not get taller, as when the row is already there, nothing is moved.
void TvkPersonPickerBase::ShowBirthPlace()
{
    // The old bottom edge must be taken before the block grows, because the widgets to be moved
    // are those that start at or below it. If the block ended at 420 and grew by 30, the controls
    // from 420 down move by 30 and the dialog gets 30 taller.
    const int bottom = vkTermSzemely->y() + vkTermSzemely->height();
    const int before = vkTermSzemely->height();
    vkTermSzemely->ShowBirthPlace();
    const int grown = vkTermSzemely->height() - before;
    if (grown <= 0)
        return;
    OpenRow(this, bottom, grown);
    // Keeps the layout position in step with the moved controls, so a later PlaceButtons would not
    // put the buttons over them.
    FNextY += grown;
}

// --- TvkPersonDualPicker

TvkPersonDualPicker::TvkPersonDualPicker(QWidget *Parent) : TvkPersonPicker(Parent)
{
    // The third list goes below the shown person, above the buttons.
    FNextY = pnlPerson->y() + pnlPerson->height() + 8;
    vkEditWithList2 = NewList(SSzerződésmintaSzemélyek, lblSecond);
    // The base constructor has already placed the buttons where the third list now stands, so they
    // are moved below it and the dialog is enlarged.
    PlaceButtons();
}

// Fills the two base lists, then the third. The third is registered as a source only here, because
// its kind depends on the root of the document that is set at the time of showing.
void TvkPersonDualPicker::FillLists()
{
    TvkPersonPicker::FillLists();
    // The base method lowered the flag when it finished, so it is raised again for the third list.
    FFilling = true;
    // The dialog keeps its own pointer, so the document its entries came from stays the same even
    // if another one is set while it is open.
    FSecondDocument = PersonDualPickerDocument();
    const vk::xml::DocumentPtr &second = FSecondDocument;
    FSecondEntries = CollectSecondDocumentPersons(second.get());
    ShowLines(vkEditWithList2, FSecondEntries);
    const bool founding = RootName(second.get()) == QString::fromUtf16(SFoundingDocumentRoot);
    // Each showing adds this source again; removing the earlier one avoids a duplicate whose kind
    // might belong to a previous document.
    FLists.removeIf([this](const TSourceList &S) { return S.List == vkEditWithList2; });
    FLists.append({vkEditWithList2, &FSecondEntries, founding ? skFounding : skContractTemplate});
    FFilling = false;
}

// --- TvkFirmPickerBase

TvkFirmPickerBase::TvkFirmPickerBase(QWidget *Parent)
    : TvkPartyPickerBase(Parent, SNemTermészetesSzemélyKiválasztása)
{
    vkEDBFirms = FDatabaseList;
    // The order of this list does not matter for the lookup, as ListChanged compares the list
    // pointers.
    FLists = {{vkEditWithList1, &FDocumentEntries, skRequest}, {vkEDBFirms, &FDatabaseEntries, skRequest}};

    vkNemTermSzemely = new TvkNemTermSzemelyXAdo(this);
    vkNemTermSzemely->KeepMemoHeights();
    PlaceBlock(vkNemTermSzemely);
    pnlFirm = vkNemTermSzemely;
    vkNemTermSzemely->lblCégjegyzékszám->SetCaption(QString::fromUtf16(SCégEseténCégjegyzékszám));
    vkCégjegyzékszám = vkNemTermSzemely->vkCégjegyzékszám;
    vkNyilvántartásiSzám = vkNemTermSzemely->vkNyilvántartásiSzám;
    vkKülföldiNyilvántartásiSzám = vkNemTermSzemely->vkKülföldiNyilvántartásiSzám;
    vkKülföldiNyilvántartóHatóságNeve = vkNemTermSzemely->vkKülföldiNyilvántartóHatóságNeve;
    vkNév = vkNemTermSzemely->vkNév;
    vkSzékhely = vkNemTermSzemely->vkSzékhely;
    vkSzékhely->SetHungarian();
    vkEUID = vkNemTermSzemely->vkEUID;
    vkNincsEUID = vkNemTermSzemely->vkNincsEUID;
    vkAdószám = vkNemTermSzemely->vkAdószám;
    vkKülföldiAdószám = vkNemTermSzemely->vkKülföldiAdószám;
    vkOrszág = vkNemTermSzemely->vkOrszág;
    AddButtons();
}

QList<TPickableEntry> TvkFirmPickerBase::CollectPickable(const vk::xml::Document *XML) const
{
    return CollectPickableFirms(XML);
}

void TvkFirmPickerBase::ShowEntry(TSourceKind Kind, const vk::xml::Node &Node)
{
    // An organisation reads the same in a request, the client database and a template.
    if (Kind == skFounding)
        FillFieldsFromFoundingNode(Node);
    else
        FillFieldsFromXMLNode(Node);
}

// Reads an organisation of a request, the client database or a contract template. All the fields
// are under "CégAzonosító", not directly under the entry, and absent ones are written as empty
// texts over the earlier choice.
void TvkFirmPickerBase::FillFieldsFromXMLNode(const vk::xml::Node &Node)
{
    const vk::xml::Node id = Node.findChild(u"CégAzonosító"_s);
    vkCégjegyzékszám->SetXMLValue(SafeChildText(id, u"Cégjegyzékszám"_s));
    vkNyilvántartásiSzám->SetText(SafeChildText(id, u"NyilvántartásiSzám"_s));
    vkKülföldiNyilvántartásiSzám->SetText(SafeChildText(id, u"KülföldiNyilvántartásiSzám"_s));
    vkKülföldiNyilvántartóHatóságNeve->SetText(SafeChildText(id, u"KülföldiNyilvántartóHatóságNeve"_s));
    vkEUID->SetText(SafeChildText(id, u"EUID"_s));
    vkNincsEUID->SetXMLValue(SafeChildText(id, u"NincsEUID"_s));
    vkNév->SetText(SafeChildText(id, u"Név"_s));
    vkSzékhely->FillFromXMLNode(id.isNull() ? vk::xml::Node() : id.findChild(u"TagoltCím"_s));
    vkAdószám->SetText(SafeChildText(id, u"Adószám"_s));
    vkKülföldiAdószám->SetText(SafeChildText(id, u"KülföldiAdószám"_s));
    vkOrszág->SetText(SafeChildText(id, u"Ország"_s));
}

// Reads an organisation of a founding document, where the fields lie directly under the entry.
// Texts are trimmed here, as they are when the line for the list is made.
void TvkFirmPickerBase::FillFieldsFromFoundingNode(const vk::xml::Node &Node)
{
    vkCégjegyzékszám->SetXMLValue(TrimSpacesAndControls(SafeChildText(Node, u"Cégjegyzékszám"_s)));
    vkNyilvántartásiSzám->SetText(TrimSpacesAndControls(SafeChildText(Node, u"NyilvántartásiSzám"_s)));
    vkNév->SetText(TrimSpacesAndControls(SafeChildText(Node, u"Elnevezés"_s)));
    const vk::xml::Node seat = Node.findChild(u"Székhely"_s);
    const vk::xml::Node address = seat.isNull() ? vk::xml::Node() : seat.findChild(u"TagoltCím"_s);
    if (address.isNull())
        vkSzékhely->Clear();
    else
        vkSzékhely->FillFromXMLNode(address);
    // The founding entry is not read for these fields, so they are emptied; otherwise they would
    // still show the organisation chosen before.
    vkKülföldiNyilvántartóHatóságNeve->SetText(QString());
    for (TvkEdit *edit : {vkKülföldiNyilvántartásiSzám, vkEUID, vkAdószám, vkKülföldiAdószám,
                          static_cast<TvkEdit *>(vkOrszág)})
        edit->SetText(QString());
    vkNincsEUID->SetXMLValue(QString());
}

QString TvkFirmPickerBase::GetCjsz() const
{
    // The boxes hold ten digits; the number is given as it is written, "01-09-123456".
    const QString digits = TrimSpacesAndControls(vkCégjegyzékszám->GetXMLValue());
    // A number of another length is returned without hyphens, just as it stands in the boxes.
    // Empty boxes thus give an empty text, which GetCjszOrNysz relies on.
    return digits.size() == 10 ? digits.left(2) + u'-' + digits.mid(2, 2) + u'-' + digits.mid(4) : digits;
}

// Gives the first number that is filled, in the order company register number, domestic register
// number, foreign register number, and an empty text when there is none.
QString TvkFirmPickerBase::GetCjszOrNysz() const
{
    const QString cjsz = GetCjsz();
    if (!cjsz.isEmpty())
        return cjsz;
    for (const TvkEdit *edit : {vkNyilvántartásiSzám, vkKülföldiNyilvántartásiSzám}) {
        const QString text = TrimSpacesAndControls(edit->GetText());
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

// --- TvkFirmDualPicker

TvkFirmDualPicker::TvkFirmDualPicker(QWidget *Parent) : TvkFirmPicker(Parent)
{
    // Goes back to the row just below the shown organisation, where the buttons stand until
    // PlaceButtons moves them under the new list.
    FNextY = pnlFirm->y() + pnlFirm->height() + 8;
    vkEditWithList2 = NewList(SSzerződésmintaSzemélyek, lblSecond);
    PlaceButtons();
}

// Works as in the person dual picker, but with the firm slot: the base lists first, then the third
// list under a newly raised flag, and its source registered afresh.
void TvkFirmDualPicker::FillLists()
{
    TvkFirmPicker::FillLists();
    FFilling = true;
    FSecondDocument = FirmDualPickerDocument();
    const vk::xml::DocumentPtr &second = FSecondDocument;
    FSecondEntries = CollectSecondDocumentFirms(second.get());
    ShowLines(vkEditWithList2, FSecondEntries);
    // Decides how a chosen node will be read. Any root other than that of a founding document gets
    // the template kind, which is harmless for an unknown root because its list is empty.
    const bool founding = RootName(second.get()) == QString::fromUtf16(SFoundingDocumentRoot);
    FLists.removeIf([this](const TSourceList &S) { return S.List == vkEditWithList2; });
    FLists.append({vkEditWithList2, &FSecondEntries, founding ? skFounding : skContractTemplate});
    FFilling = false;
}
