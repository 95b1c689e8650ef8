/*
 * Builds the pages of a Hungarian company court application form and ties their controls to
 * elements of the request's XML document. Constructors lay out the controls, mostly with a TCursor
 * whose running Y then gives the page height. AssignControls later finds child handlers by element
 * name and hands them the controls, and the document type can decide which elements, captions and
 * icons are used. Bind and Child tolerate null, so an absent element leaves its control unbound.
 * The VAT and tax declaration pages cache a typed handler in SetNodeHandler, and their
 * AssignControls depends on it.
 */
#include "Uvk4Adatlap.h"

#include "courtform/editor/Uvk4Address.h"
#include "courtform/editor/Uvk4EditorLayout.h"
#include "courtform/editor/Uvk4PagePattern.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4FirmRegNo.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4XMLLabel.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/Uvk4StatusThumbnail.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"

#include <QFontMetrics>
#include <QFrame>

using namespace Uvk4XMLGenerator;
using namespace Qt::StringLiterals;
using editorlayout::TCursor;
using editorlayout::BottomOf;

namespace {

// Also the reference for right-aligned icons: a 20 pixel wide thumbnail placed at CPageWidth -
// width - 4 lands at x = 656.
constexpr int CPageWidth = 680;
constexpr int CContentTop = 36;

// Does nothing when either side is null. Callers can therefore nest Child calls inside it without
// testing each result, and a missing element costs only its own binding.
void Bind(IvkXMLHandlerComponent *Handler, IvkXMLInputControl *Control)
{
    if (Handler && Control)
        Handler->SetXMLInputControl(Control);
}

// A null parent gives null, so lookups can be chained through an optional level such as
// KérelmezőAdatai. Position travels by reference: callers pass one counter through successive
// siblings and restart at 0 when they turn to another parent, so the order of lookups under a
// parent should be changed with care.
IvkXMLHandlerComponent *Child(IvkXMLHandlerComponent *Parent, const QString &Name, int &Position)
{
    return Parent ? Parent->GetChild(Name, Position) : nullptr;
}

// The sentence runs on from entry to entry, and the entries hold no trailing space or line break.
// The list therefore goes to Info as a list and not as one joined string.
const QStringList SHint1B1{u"Jelölje x-szel, ha a közkereseti társaság, a betéti társaság, a korlátolt"_s,
                           u"felelősségű társaság vagy a zártkörűen működő részvénytársaság létesítő"_s,
                           u"okirata szerződésminta alapján készült és a 2006. évi V. törvény 48. §-a"_s,
                           u"alapján egyszerűsített cégeljárás lefolytatását kéri."_s};
const QStringList SHint1B2{u"Tüntesse fel az eredeti kérelem folytán kapott cégjegyzékszámot,"_s,
                           u"ha a kérelmet elutasító végzés közlését követően ismételten bejegyzési"_s,
                           u"kérelmet terjeszt elő."_s};
// The first two entries match the hint of TvkAdatlap1V5, but the last differs: this one names
// section 16 alone, that one sections 16 and 22. Merging the two would give one of the forms a
// wrong instruction.
const QStringList SHint1B3{u"Átalakulás, egyesülés, szétválás esetén az egyes rovatoknál a kezdő"_s,
                           u"időpontot, valamint a változások időpontját nem kell kitölteni,"_s,
                           u"a 16. rovat egyértelmű kitöltése azonban szükséges."_s};

} // namespace

// --- TvkDataSheetPage

TvkDataSheetPage::TvkDataSheetPage(QWidget *Parent) : TvkBSection(Parent)
{
    // Only the width is settled here. The inherited height stays until the derived constructor
    // knows where its last control ends and calls FinishLayout.
    resize(CPageWidth, height());
}

// Removes the numbering controls inherited from TvkBSection, which these pages do not show. With
// MoveThumbnail the state icon first takes over the vertical position of the number label, keeping
// its own x.
void TvkDataSheetPage::DropRovatNumbering(bool MoveThumbnail)
{
    // Must come before the deletions, because the new position is read from vkLabel1.
    if (MoveThumbnail && vkLabel1 && vkStatusThumbnail1)
        vkStatusThumbnail1->move(vkStatusThumbnail1->x(), vkLabel1->y());
    // Deleting a null pointer is harmless, and resetting this plain pointer makes a second call
    // skip the move above instead of reading a destroyed label.
    delete vkLabel1;
    vkLabel1 = nullptr;
    delete vkXMLLabel1.data();
    delete vkNumEdit1.data();
}

// Makes the section and its state icon follow an element other than the page's own node, such as
// the name or address below it. With a null handler the section keeps the handler it already had.
// Call it after DropRovatNumbering, as the pages here do, and after the element has been looked
// up.
void TvkDataSheetPage::FollowHandler(IvkXMLHandlerComponent *Handler)
{
    if (!Handler)
        return;
    if (vkStatusThumbnail1)
        Handler->StateChangeNotification(vkStatusThumbnail1);
    SetSectionNodeHandler(Handler);
}

// Bottom is the y where the content ends, and 8 pixels of margin are added: content ending at 200
// gives a page 208 high. It may be called again once the content has changed height, as
// TvkAdatlap3 does.
void TvkDataSheetPage::FinishLayout(int Bottom)
{
    resize(CPageWidth, Bottom + 8);
}

// --- TvkAdatlap1B

TvkAdatlap1B::TvkAdatlap1B(QWidget *Parent) : TvkDataSheetPage(Parent)
{
    // The cursor moves down as controls are added, so the order of these calls is the order on the
    // page. Each hint is added just before the question it explains.
    TCursor C{this, 8};
    C.Title(u"Eljárás adatai:"_s);
    C.Info(SHint1B1);
    C.Label(u"Ha a cég névfoglalással élt, akkor adja meg a cégbíróság határozatának számát:"_s);
    vkNévfoglalásiHatározat = C.FirmRegNo();
    vkSzerződésminta = C.YesNo(
        u"A cég létesítő okirata szerződésminta alapján készült, egyszerűsített eljárás lefolytatását kéri:"_s);
    C.Info(SHint1B2);
    C.Label(u"Amennyiben a cég ismételten bejegyzési kérelmet nyújt be, tüntesse fel a cég cégjegyzékszámát:"_s);
    vkCégjegyzékszám = C.FirmRegNo();
    C.Info(SHint1B3);
    vkÁtalakulásNapja = C.YesNo(
        u"Átalakulás, egyesülés, szétválás bejegyzésének kérelme esetén az új adatok, illetőleg a módosuló adatok "
        u"változásának időpontját az átalakulás, egyesülés, szétválás napjával kéri bejegyezni:"_s);
    vkOnlineEljárás = C.YesNo(u"Az online alapított cég cégbejegyzési eljárásának feltételei fennállnak:"_s);
    FinishLayout(C.Y);
}

void TvkAdatlap1B::AssignControls()
{
    TvkDataSheetPage::AssignControls();
    DropRovatNumbering(true);
    // Two counters for two levels: P for the search under the page's node, Q for the children of
    // EljárásAdatai. If that element is absent, the five lookups give null and none of the
    // controls is bound.
    int P = 0;
    IvkXMLHandlerComponent *Eljárás = Child(GetNodeHandler(), u"EljárásAdatai"_s, P);
    int Q = 0;
    Bind(Child(Eljárás, u"NévfoglalásiHatározat"_s, Q), vkNévfoglalásiHatározat);
    Bind(Child(Eljárás, u"Szerződésminta"_s, Q), vkSzerződésminta);
    Bind(Child(Eljárás, u"Cégjegyzékszám"_s, Q), vkCégjegyzékszám);
    Bind(Child(Eljárás, u"ÁtalakulásNapja"_s, Q), vkÁtalakulásNapja);
    Bind(Child(Eljárás, u"OnlineEljárás"_s, Q), vkOnlineEljárás);
    // The state shown is that of the whole EljárásAdatai block and not of one of its five fields.
    FollowHandler(Eljárás);
}

// --- TvkAdatlap1V1

TvkAdatlap1V1::TvkAdatlap1V1(QWidget *Parent) : TvkDataSheetPage(Parent)
{
    TCursor C{this, 8};
    C.Title(u"A cég cégjegyzékszáma:"_s);
    vkInfo = C.Info({QString::fromUtf16(SCsakBejegyzettCégeknek)});
    vkCégjegyzékszám = C.FirmRegNo();
    FinishLayout(C.Y);
}

// The page's own node is the value here, so it is bound directly with no child lookup. The steps
// of FollowHandler are written out because the state icon is wanted for change requests only,
// while the section handler is set for all document types.
void TvkAdatlap1V1::AssignControls()
{
    TvkDataSheetPage::AssignControls();
    DropRovatNumbering(false);
    IvkXMLHandlerComponent *Handler = GetNodeHandler();
    if (!Handler)
        return;
    Bind(Handler, vkCégjegyzékszám);
    SetSectionNodeHandler(Handler);
    if (Handler->DocumentType() == dtChange) {
        if (vkStatusThumbnail1) {
            // Registered before the overlap test, which then works with the icon's geometry as it
            // stands at that moment.
            Handler->StateChangeNotification(vkStatusThumbnail1);
            // The state icon stands where the information icon was laid out.
            if (vkInfo && vkInfo->geometry().intersects(vkStatusThumbnail1->geometry()))
                vkInfo->move(vkStatusThumbnail1->x() - vkInfo->width() - 8, vkInfo->y());
        }
    } else {
        // Outside change requests the hint does not apply, so the icon is destroyed and not merely
        // hidden. Code that uses vkInfo after this must test it first.
        delete vkInfo.data();
    }
}

// --- TvkAdatlap1V2 .. 1V6

TvkAdatlap1V2::TvkAdatlap1V2(QWidget *Parent) : TvkDataSheetPage(Parent)
{
    TCursor C{this, 8};
    C.Label(u"Ha a cég névfoglalással élt, akkor adja meg a cégbíróság határozatának számát:"_s);
    vkNévfoglalásiHatározat = C.FirmRegNo();
    FinishLayout(C.Y);
}

void TvkAdatlap1V2::AssignControls()
{
    TvkDataSheetPage::AssignControls();
    DropRovatNumbering(false);
    // The page's node is itself the reservation decision number. TvkAdatlap1B holds the same field
    // one level down, as a child of EljárásAdatai.
    Bind(GetNodeHandler(), vkNévfoglalásiHatározat);
}

// Shared base for pages made of one yes/no question bound to the page's own node. Derived classes
// supply only texts, and TvkAdatlap1V5 also reacts to the answer. An empty Hint leaves out the
// information icon, which TvkAdatlap1V6 uses.
TvkSingleBoxDataSheetPage::TvkSingleBoxDataSheetPage(const QString &Caption, const QStringList &Hint,
                                                     QWidget *Parent)
    : TvkDataSheetPage(Parent)
{
    TCursor C{this, 8};
    if (!Hint.isEmpty())
        C.Info(Hint);
    vkBox = C.YesNo(Caption);
    FinishLayout(C.Y);
}

void TvkSingleBoxDataSheetPage::AssignControls()
{
    TvkDataSheetPage::AssignControls();
    DropRovatNumbering(false);
    Bind(GetNodeHandler(), vkBox);
}

TvkAdatlap1V3::TvkAdatlap1V3(QWidget *Parent)
    : TvkSingleBoxDataSheetPage(u"A Ctv. 50. § (2b) bekezdése szerinti eljárás lefolytatását kéri."_s,
                                {u"Jelölje X-szel, ha a Ctv. 50. § (2b) bekezdése"_s,
                                 u"szerinti eljárás lefolytatását kéri."_s},
                                Parent)
{
}

TvkAdatlap1V4::TvkAdatlap1V4(QWidget *Parent)
    : TvkSingleBoxDataSheetPage(
          u"Amennyiben a cég ismételten változásbejegyzési kérelmet nyújt be, ennek tényét tüntesse fel:"_s,
          {u"Jelölje X-szel, ha az eredetileg benyújtott változásbejegyzési kérelem érdemi"_s,
           u"vizsgálat nélküli elutasítása folytán a cég ismételten változásbejegyzési"_s,
           u"kérelmet terjeszt elő."_s},
          Parent)
{
}

TvkAdatlap1V5::TvkAdatlap1V5(QWidget *Parent)
    : TvkSingleBoxDataSheetPage(
          u"Átalakulás, egyesülés, szétválás bejegyzésének kérelme esetén az új adatok, illetőleg a módosuló adatok "
          u"változásának időpontját az átalakulás, az egyesülés, a szétválás napjával kéri bejegyezni"_s,
          {u"Átalakulás, egyesülés, szétválás esetén az egyes rovatoknál a kezdő"_s,
           u"időpontot, valamint a változások időpontját nem kell kitölteni,"_s,
           u"a 16. és 22. rovatok egyértelmű kitöltése azonban szükséges."_s},
          Parent)
{
    // vkBox already exists here, because the base constructor creates it before this body runs.
    vkBox->SetOnCheckChanged(TNotifyEvent(this, &TvkAdatlap1V5::BoxChanged));
}

// Passes the answer on to the document as its change date mode: 2 when the box is ticked, 1 when
// it is cleared. The document is reached through the page's node handler, so a change of the box
// while no node is assigned, or while the component is not a TvkNodeHandler, has no effect.
void TvkAdatlap1V5::BoxChanged(vk::Object *)
{
    IvkXMLHandlerComponent *Handler = GetNodeHandler();
    auto *NodeHandler = Handler ? dynamic_cast<TvkNodeHandler *>(Handler->GetComponent()) : nullptr;
    if (!NodeHandler)
        return;
    // The mode belongs to this request only: other open documents keep theirs.
    SetChangeDateMode(NodeHandler->GetOwnerDocument(), vkBox->GetChecked() ? 2 : 1);
}

TvkAdatlap1V6::TvkAdatlap1V6(QWidget *Parent)
    : TvkSingleBoxDataSheetPage(
          u"Korlátolt felelősségű társaság esetében amennyiben a kérelem a társaság jegyzett tőkéjének módosítására "
          u"vonatkozó kérelmet tartalmaz, vagy a kérelemhez csatolt létesítő okirat cégjegyzék adatot nem érintő "
          u"módosítást tartalmaz, ennek tényét tüntesse fel"_s,
          {}, Parent)
{
}

// --- TvkAdatlap1V7

TvkAdatlap1V7::TvkAdatlap1V7(QWidget *Parent) : TvkDataSheetPage(Parent)
{
    TCursor C{this, 8};
    vkRtTőzsdeiBevezetés = C.YesNo(u"Amennyiben a 2006. évi V. törvény 52. § (1)-(2) bekezdés szerinti "
                                   u"változásbejegyzési kérelmet nyújt be, ennek tényét tüntesse fel:"_s);
    vkRtTőzsdeiBevezetésIgazolása =
        C.YesNo(u"Amennyiben a 2006. évi V. törvény 52. § (3) bekezdés szerinti mellékleteket nyújtja be, és nem "
                u"alkalmazandó az 52. § (5) bekezdése, ennek tényét tüntesse fel:"_s);
    vkOnlineEljárás = C.YesNo(
        u"Az online alapított cég cégbejegyzési (változásbejegyzési) eljárásának feltételei fennállnak:"_s);
    FinishLayout(C.Y);
}

void TvkAdatlap1V7::AssignControls()
{
    TvkDataSheetPage::AssignControls();
    DropRovatNumbering(false);
    // The page's node already is the parent of the three fields, so there is no step down to
    // EljárásAdatai as in TvkAdatlap1B. One counter serves the three sibling lookups.
    IvkXMLHandlerComponent *Eljárás = GetNodeHandler();
    int P = 0;
    Bind(Child(Eljárás, u"RtTőzsdeiBevezetés"_s, P), vkRtTőzsdeiBevezetés);
    Bind(Child(Eljárás, u"RtTőzsdeiBevezetésIgazolása"_s, P), vkRtTőzsdeiBevezetésIgazolása);
    Bind(Child(Eljárás, u"OnlineEljárás"_s, P), vkOnlineEljárás);
}

// --- TvkAdatlap2

TvkAdatlap2::TvkAdatlap2(QWidget *Parent) : TvkDataSheetPage(Parent)
{
    TCursor C{this, 8};
    C.Title(u"A cég elnevezése:"_s);
    vkInfo = C.Info({QString::fromUtf16(SCsakBejegyzettCégeknek)});
    vkMemoNév = C.Memo();
    FinishLayout(C.Y);
}

void TvkAdatlap2::AssignControls()
{
    TvkDataSheetPage::AssignControls();
    DropRovatNumbering(true);
    IvkXMLHandlerComponent *Adatlap = GetNodeHandler();
    if (!Adatlap)
        return;
    // Stays null for a document type the switch does not know, or when an element is missing. Bind
    // and FollowHandler then both do nothing.
    IvkXMLHandlerComponent *Név = nullptr;
    int P = 0;
    switch (Adatlap->DocumentType()) {
    case dtRegistration:
    {
        // Only a registration keeps the name inside the applicant's block. The counter restarts at
        // 0 because the second search runs under a different parent.
        IvkXMLHandlerComponent *Kérelmező = Child(Adatlap, u"KérelmezőAdatai"_s, P);
        P = 0;
        Név = Child(Kérelmező, u"Név"_s, P);
        break;
    }
    case dtChange:
        Név = Child(Adatlap, u"Név"_s, P);
        break;
    case dtReservation:
        // A reservation has the name under a different element name, Elnevezése, so the lookup for
        // a change request would not serve here.
        Név = Child(Adatlap, u"Elnevezése"_s, P);
        break;
    default:
        break;
    }
    Bind(Név, vkMemoNév);
    FollowHandler(Név);
    // The hint stays on name reservations only. On other types the icon goes and the name box is
    // widened into its place, both under the one condition so that the box never covers a
    // remaining icon.
    if (Adatlap->DocumentType() != dtReservation && vkInfo) {
        delete vkInfo.data();
        // Without the icon the name box takes the whole row.
        vkMemoNév->resize(editorlayout::CWidth, vkMemoNév->height());
    }
}

// --- TvkAdatlap3

TvkAdatlap3::TvkAdatlap3(QWidget *Parent) : TvkDataSheetPage(Parent)
{
    // This page has a single composite control, so it is placed by hand at CContentTop instead of
    // through a cursor. The height set here is provisional, since AssignControls measures the
    // block again.
    vkAddress = new TvkAddress(this);
    vkAddress->move(editorlayout::CLeft, CContentTop);
    vkAddress->SetTitle(QString::fromUtf16(SSzékhelyCaption));
    FinishLayout(BottomOf(vkAddress));
}

void TvkAdatlap3::AssignControls()
{
    TvkDataSheetPage::AssignControls();
    DropRovatNumbering(true);
    IvkXMLHandlerComponent *Adatlap = GetNodeHandler();
    if (!Adatlap)
        return;
    IvkXMLHandlerComponent *Cím = nullptr;
    int P = 0;
    // A registration holds the address under the applicant's block, while the other types hold it
    // directly under the page's node. As with the name in TvkAdatlap2, the counter restarts when
    // the parent changes.
    if (Adatlap->DocumentType() == dtRegistration) {
        IvkXMLHandlerComponent *Kérelmező = Child(Adatlap, u"KérelmezőAdatai"_s, P);
        P = 0;
        Cím = Child(Kérelmező, u"TagoltCím"_s, P);
    } else {
        Cím = Child(Adatlap, u"TagoltCím"_s, P);
    }
    // Replaces the caption given in the constructor, because at reservation the seat is still only
    // an intended one.
    if (Adatlap->DocumentType() == dtReservation)
        vkAddress->SetTitle(QString::fromUtf16(SLeendőSzékhelyCaption));
    vkAddress->SetHungarian();
    vkAddress->SetNodeHandler(Cím);
    FollowHandler(Cím);
    // The address block has been given its mode and its node since the constructor ran, so its
    // bottom edge is read afresh and the page height follows it.
    FinishLayout(BottomOf(vkAddress));
}

// --- TvkAdatlap5B, 5V

TvkAdatlap5::TvkAdatlap5(const QString &Text, QWidget *Parent) : TvkSection(Parent)
{
    TCursor C{this, 8};
    lblText = C.Label(Text);
    vkKöltségtérítés = C.Amount(u"A befizetett költségtérítés:"_s);
    vkIlleték = C.Amount(u"Az illeték összege:"_s);
    // The same 8 pixel bottom margin as in FinishLayout, written out because this class derives
    // from TvkSection and does not have that method.
    resize(CPageWidth, C.Y + 8);
}

void TvkAdatlap5::AssignControls()
{
    TvkSection::AssignControls();
    IvkXMLHandlerComponent *Handler = GetNodeHandler();
    // The amounts are reached through typed members of TAdatlapBaseBV and not by element name. The
    // pointer is worked out again on every call, so a node of another type leaves it null and the
    // amounts unbound.
    Adatlap = Handler ? dynamic_cast<TAdatlapBaseBV *>(Handler->GetComponent()) : nullptr;
    if (!Adatlap)
        return;
    Bind(Adatlap->KöltségtérítésÖsszeg, vkKöltségtérítés);
    Bind(Adatlap->IlletékÖsszeg, vkIlleték);
}

TvkAdatlap5B::TvkAdatlap5B(QWidget *Parent)
    : TvkAdatlap5(u"azzal a kérelemmel fordul a Tisztelt Bírósághoz, hogy a mellékelt iratok alapján a céget a "
                  u"cégjegyzékbe bejegyezni szíveskedjék."_s,
                  Parent)
{
}

TvkAdatlap5V::TvkAdatlap5V(QWidget *Parent)
    : TvkAdatlap5(u"azzal a kérelemmel fordul a Tisztelt Bírósághoz, hogy a bejelentett változás(oka)t a "
                  u"cégnyilvántartásba bejegyezni szíveskedjék."_s,
                  Parent)
{
}

// --- TvkAdatlap8

namespace {

// One tick box of the declaration. Element is the name of the child it is bound to, and Value is
// both the text stored for a tick and the mark shown after the caption. Values repeat between
// groups, for example 1 in b-pont-1 and e-pont-1, so only Element identifies a box.
struct TVatBox
{
    const char16_t *Element;
    const char16_t *Value;
    const char16_t *Caption;
};

// The groups of boxes under their headings, in binding order.
struct TVatGroup
{
    // Also serves as a key: the constructor compares its opening words to decide which hint or
    // extra sentence goes with the group.
    const char16_t *Heading;
    // An initializer_list does not own its elements. The braces that initialise the static Groups
    // table keep the backing arrays alive as long as the table itself. A TVatGroup assigned from a
    // temporary list would be left with a dangling one.
    std::initializer_list<TVatBox> Boxes;
};

const QStringList SHintVatMethod{u"Áfaköteles tevékenység esetén az adómegállapítás módját"_s,
                                 u"ebben a rovatban kell jelölni. Ha a különös adózási mód, vagy"_s,
                                 u"adómentesség helyett választja az általános szabályokat,"_s,
                                 u"a megfelelő pontot és az 1. pontot is jelölni kell."_s};
const QStringList SHintVatExemption{u"Ebben a rovatban kell jelölnie mentessége jogcímét."_s};

// Added to the left edge of the box and taken off its width, so the right edge of a row stays at
// CLeft + CWidth.
constexpr int CDashWidth = 16;

// One row of the declaration: a dash, then the box with its caption. The row
// is as tall as its caption needs at the caption's real width. The dash of a
// row below a group's first may end a printed page above it, which keeps the
// long declaration on its sheets.
void PlaceVatRow(TCursor &C, TCRBase *Box, bool MayBreakAbove)
{
    // Works from the caption and font the box has now, so both must be set before the call. A
    // caption changed later would keep the old row height.
    auto *Dash = new TvkLabel(u"–"_s, C.Page);
    Dash->setGeometry(editorlayout::CLeft, C.Y, CDashWidth, 20);
    Dash->GetPrintSettings()->SetMightBreakBefore(MayBreakAbove);
    const int Width = editorlayout::CWidth - CDashWidth;
    // Leaves room for the tick square and its gap. The multiplication comes before the integer
    // division: a box size of 13 takes 13 * 7 / 4 = 22 pixels plus 3, whereas 7 / 4 worked out
    // first would give just 13 plus 3.
    const int CaptionWidth = Width - Box->GetBoxSize() * 7 / 4 - 3;
    // The height of 10000 is only a generous limit for the measurement. The width is what makes
    // the text wrap, and the height of the returned rectangle is the one used.
    const QRect Text = QFontMetrics(Box->font()).boundingRect(QRect(0, 0, CaptionWidth, 10000), Qt::TextWordWrap,
                                                             Box->GetCaption());
    // Three wrapped lines measuring 45 pixels ask for 45 + 6 = 51, while a one-line caption falls
    // back to the default height if that is larger.
    const int Height = std::max<int>(TCRBase::CDefaultHeight, Text.height() + 6);
    Box->setGeometry(editorlayout::CLeft + CDashWidth, C.Y, Width, Height);
    C.Y += Height + editorlayout::CGap;
}

} // namespace

TvkAdatlap8::TvkAdatlap8(QWidget *Parent) : TvkSection(Parent)
{
    TCursor C{this, 8};
    vkStatusThumbnail1 = new TvkStatusThumbnail(this);
    vkStatusThumbnail1->move(CPageWidth - vkStatusThumbnail1->width() - 4, 8);
    C.Label(u"1. számú melléklet"_s);
    C.Title(u"Nyilatkozat a NAV számára"_s);
    C.Title(u"Az áfaalanyiság, áfaalanyként való nyilvántartásba vétel kizárása"_s);
    C.Label(u"Nem minősülünk az általános forgalmi adó alanyának az Áfa tv."_s);
    // Created before the loop because each radio button joins it. The group as a whole is later
    // bound to a-pont, so the three answers share one element and are told apart by their checked
    // texts 1, 2 and 3.
    vkAPont = new TvkRadioButtonGroup(this);
    bool FirstRow = true;
    for (const auto &[Caption, Value] :
         {std::pair{u"5. §-a szerint: az Áfa tv. szerinti gazdasági tevékenységet nem folytatunk"_s, u"1"_s},
          std::pair{u"7. §-a szerint: kizárólag közhatalmi tevékenységet folytatunk."_s, u"2"_s},
          std::pair{u"Áfaalanyként belföldi nyilvántartásba vételre nem vagyunk kötelezettek."_s, u"3"_s}}) {
        auto *Radio = new TvkRadioButton(this);
        Radio->SetCaption(Caption);
        Radio->SetTxtChecked(Value);
        Radio->SetRadioButtonGroup(vkAPont);
        // For the first row the argument is false, so no page break is offered between the
        // introductory line and its first answer.
        PlaceVatRow(C, Radio, !FirstRow);
        FirstRow = false;
    }
    // The table drives both layout and binding. A new declaration point needs only a row here,
    // with an Element that exists under ÁFANyilatkozat; its check box, caption, row height and
    // binding follow from the loops. Rows appear on the page in table order.
    static const TVatGroup Groups[] = {
        {u"Az áfafizetési kötelezettség megállapításának módja:",
         {{u"b-pont-1", u"1", u"Az áfafizetési kötelezettséget az általános szabályok alapján állapítjuk meg."},
          {u"b-pont-G", u"G", u"Viszonteladóként ezen tevékenységünkre az Áfa tv. XVI/2. alfejezetének rendelkezéseit alkalmazzuk."},
          {u"b-pont-H", u"H", u"Viszonteladóként ezen tevékenységünk egészére nem alkalmazzuk az Áfa tv. XVI/2. alfejezetének rendelkezéseit."},
          {u"b-pont-I", u"I", u"Az adó összegének megállapítása érdekében a globális nyilvántartáson alapuló módszert alkalmazzuk."},
          {u"b-pont-J", u"J", u"Műalkotásnak, gyűjteménydarabnak, vagy régiségnek a viszonteladó általi közvetlen importja esetében, illetve műalkotás annak alkotójától, vagy az alkotó jogutódjától történő közvetlen beszerzése esetében a termék értékesítésének adóalapját az Áfa tv. 217. §-a alapján állapítjuk meg."},
          {u"b-pont-K", u"K", u"Az áfafizetési kötelezettséget a nyilvános árverés szervezőjére vonatkozó különös szabályok alapján állapítjuk meg."},
          {u"b-pont-L", u"L", u"Az áfafizetési kötelezettséget az utazásszervezési szolgáltatásra vonatkozó egyedi nyilvántartáson alapuló módszer alapján állapítjuk meg."},
          {u"b-pont-M", u"M", u"Befektetési arany más adóalany részére történő értékesítését adókötelessé tesszük."},
          {u"b-pont-R", u"R", u"Befektetési aranyat értékesítő fél nevében és javára folytatott közvetítői tevékenységünket adókötelessé tesszük."},
          {u"b-pont-N", u"N", u"Az áfafizetési kötelezettséget a mezőgazdasági kompenzációs rendszer helyett az általános áfa-fizetési szabályok szerint állapítjuk meg."},
          {u"b-pont-S", u"S", u"A lakóingatlannak nem minősülő ingatlan (ingatlanrész) bérbeadása, haszonbérbeadása tevékenységünkre adómentesség helyett az általános szabályok szerinti adókötelessé tételt választjuk."},
          {u"b-pont-T", u"T", u"A lakóingatlannak minősülő és lakóingatlannak nem minősülő ingatlan (ingatlanrész) bérbeadása, haszonbérbe adása tevékenységünkre adómentesség helyett az általános szabályok szerinti adókötelessé tételt választjuk."},
          {u"b-pont-V", u"V", u"A lakóingatlannak nem minősülő egyes beépített ingatlan (ingatlanrész) és az ehhez tartozó földrészlet értékesítése, illetve az egyes beépítetlen ingatlan (ingatlanrész) értékesítése tevékenységükre az adómentesség helyett az általános szabályok szerinti adókötelessé tételt választjuk."},
          {u"b-pont-P", u"P", u"A lakóingatlannak minősülő és a lakóingatlannak nem minősülő egyes beépített ingatlan (ingatlanrész) és az ehhez tartozó földrészlet értékesítése, illetve az egyes beépítetlen ingatlan (ingatlanrész) értékesítése tevékenységünkre az adómentesség helyett az általános szabályok szerinti adókötelessé tételt választjuk."}}},
        {u"Áfamentesség:",
         {{u"c-pont-6", u"6", u"Kizárólag közérdekű, vagy egyéb sajátos jellegére tekintettel adómentes tevékenységet folytatunk."},
          {u"c-pont-2", u"2", u"Alanyi adómentességet választunk."},
          {u"c-pont-7", u"7", u"Az Áfa tv. XIV. fejezete alapján mezőgazdasági tevékenységnek minősülő tevékenységet folytatunk és a kompenzációs felár megtéríttetésére tartunk igényt."},
          {u"c-pont-8", u"8", u"Mezőgazdasági kompenzációs rendszer mellett alanyi adómentességet választunk."},
          {u"c-pont-5", u"5", u"Lemondunk a mezőgazdasági kompenzációs rendszer alkalmazásáról, és alanyi adómentességet választunk."}}},
        {u"Közösségi adószám igénylése, illetve bejelentés az Áfa tv. 20. §-a és 257/B. §-a alapján",
         {{u"e-pont-1", u"1", u"Kereskedelmi kapcsolatot kívánunk létesíteni az EK más tagállamában illetőséggel bíró adóalannyal."},
          {u"e-pont-8", u"8", u"Kizárólag adólevonásra nem jogosító tevékenységet folytatunk, vagy alanyi adómentességet választottunk, illetve kizárólag mezőgazdasági tevékenységet folytató, különleges jogállású áfaalanynak vagy nem adóalany jogi személynek minősülünk és az adóévben az EK más tagállamában általunk beszerzett termék ellenértéke a 10.000 eurónak megfelelő pénzösszeget meghaladja."},
          {u"e-pont-9", u"9", u"Kizárólag adólevonásra nem jogosító tevékenységet folytatunk, vagy alanyi adómentességet választottunk, illetve kizárólag mezőgazdasági tevékenységet folytató, különleges jogállású áfaalanynak vagy nem adóalany jogi személynek minősülünk és az adóévben az EK más tagállamában általunk beszerzett termék ellenértéke a 10.000 eurónak megfelelő pénzösszeget nem haladja meg, de a belföldi áfafizetési kötelezettséget választjuk."},
          {u"e-pont-7", u"7", u"Kizárólag adólevonásra nem jogosító tevékenységet folytatunk, vagy alanyi adómentességet választottunk, illetve kizárólag mezőgazdasági tevékenységet folytató, különleges jogállású áfaalanynak minősülünk, közösségi adószámmal nem rendelkezünk és az EK más tagállamában illetősséggel bíró adóalanynak szolgáltatást nyújtunk, illetve tőle szolgáltatást igénybe veszünk."}}},
        {u"Pénzforgalmi elszámolás választásával kapcsolatos nyilatkozat",
         {{u"f-pont-penzforgalom", u"X", u"Az Áfa-törvény XIII/A. fejezete szerinti pénzforgalmi elszámolást választjuk."}}},
        {u"Bejelentés az Áfa tv. 89/A. §-a vagy 96. §-a alapján",
         {{u"g-pont-1", u"X", u"Az Áfa tv. 89/A §-ában meghatározott adóraktár üzemeltetőjeként járunk el."},
          {u"g-pont-2", u"X", u"Az Áfa tv. 96. §-a szerinti közvetett vámjogi képviselőként járunk el."}}},
        {u"Bejelentés az Áfa tv. 49/A. § (2) vagy (3) bekezdése alapján",
         {{u"j-pont", u"X", u"Az adott naptári évben, valamint – amennyiben ilyen termékértékesítést vagy szolgáltatásnyújtást teljesítettünk – az adott naptári évet megelőző naptári évben a távolról is nyújtható szolgáltatásaink és/vagy Közösségen belüli távértékesítéseink ellenértéke együttesen a 10.000 eurónak megfelelő pénzösszeget nem haladja meg, de a szolgáltatást igénybevevő nem adóalany letelepedési helye (lakóhelye vagy szokásos tartózkodási helye) vagy a termék rendeltetés helye szerinti adózást alkalmazzuk."},
          {u"j-pont-2", u"X", u"Az adott naptári évben, valamint – amennyiben ilyen termékértékesítést vagy szolgáltatásnyújtást teljesítettünk – az adott naptári évet megelőző naptári évben a távolról is nyújtható szolgáltatásaink és/vagy Közösségen belüli távértékesítéseink ellenértéke együttesen a 10.000 eurónak megfelelő pénzösszeget meghaladta."}}},
        {u"Az MNB- vagy EKB-árfolyam alkalmazásának bejelentése az Áfa. tv. 80. §-a vagy 80/A. §-a alapján",
         {{u"k-pont-1", u"X", u"Termék értékesítése, szolgáltatás nyújtása, valamint termék Közösségen belüli beszerzése esetében, a külföldi pénznemben kifejezett adóalap forintra történő átszámításához az MNB által hivatalosan közzétett árfolyamot alkalmazzuk."},
          {u"k-pont-2", u"X", u"Termék értékesítése, szolgáltatás nyújtása, valamint termék Közösségen belüli beszerzése esetében, a külföldi pénznemben kifejezett adóalap forintra történő átszámításához az EKB által hivatalosan közzétett árfolyamot alkalmazzuk."}}},
    };
    for (const TVatGroup &Group : Groups) {
        // The hint is chosen by the opening words of the heading, so rewording a heading in the
        // table without changing these tests would silently drop its hint. The icon is added
        // before the title it belongs to.
        if (QStringView(Group.Heading).startsWith(u"Az áfafizetési"))
            C.Info(SHintVatMethod);
        else if (QStringView(Group.Heading).startsWith(u"Áfamentesség"))
            C.Info(SHintVatExemption);
        C.Title(QString::fromUtf16(Group.Heading));
        if (QStringView(Group.Heading).startsWith(u"Pénzforgalmi"))
            C.Label(u"Ezúton kijelentjük, hogy a pénzforgalmi elszámolás választásának alapjául szolgáló feltételek "
                    u"esetünkben fennállnak."_s);
        FirstRow = true;
        for (const TVatBox &Box : Group.Boxes) {
            const QString Value = QString::fromUtf16(Box.Value);
            auto *Check = new TvkCheckBox(this);
            // The value is shown in brackets after the text, so the row for b-pont-G ends in (G).
            Check->SetCaption(QString::fromUtf16(Box.Caption) + u" ("_s + Value + u")"_s);
            Check->SetTxtChecked(Value);
            PlaceVatRow(C, Check, !FirstRow);
            FirstRow = false;
            // This is the page's own list, not Group.Boxes. It keeps element names beside their
            // controls so that AssignControls can bind them without going through the table again.
            Boxes.append({QString::fromUtf16(Box.Element), Check});
        }
    }
    // The page never gets shorter than 2069: a cursor at 1900 still gives 2069, while one at 2100
    // gives 2108.
    resize(CPageWidth, std::max(C.Y + 8, 2069));
}

TvkAdatlap8::~TvkAdatlap8() = default;

// Resolves the typed registration sheet and its VAT declaration once for this page. If the new
// node is null or of another type, both pointers become null, so nothing of the former document is
// kept and AssignControls binds nothing.
void TvkAdatlap8::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkSection::SetNodeHandler(Value);
    AdatlapBejegyzés = Value ? dynamic_cast<TAdatlapBejegyzés *>(Value->GetComponent()) : nullptr;
    ÁFANyilatkozat = AdatlapBejegyzés ? AdatlapBejegyzés->ÁFANyilatkozat : nullptr;
}

void TvkAdatlap8::AssignControls()
{
    TvkSection::AssignControls();
    if (!ÁFANyilatkozat)
        return;
    int P = 0;
    Bind(ÁFANyilatkozat->GetChild(u"a-pont"_s, P), vkAPont);
    for (const auto &[Element, Box] : Boxes) {
        // Each search starts again from 0, so no box depends on where the previous one was found,
        // and groups or rows can be reordered for display.
        P = 0;
        Bind(ÁFANyilatkozat->GetChild(Element, P), Box);
    }
    ÁFANyilatkozat->StateChangeNotification(vkStatusThumbnail1);
    // The section follows the declaration element and not the registration sheet that contains it,
    // in line with the state icon registered just above.
    SetSectionNodeHandler(ÁFANyilatkozat);
}

// --- TvkAdatlap8C

TvkAdatlap8C::TvkAdatlap8C(QWidget *Parent) : TvkSection(Parent)
{
    TCursor C{this, 8};
    C.Title(u"i) A kisvállalati adózás (KIVA) választásával kapcsolatos nyilatkozat"_s);
    vkIPont = C.Box(u"A kisadózó vállalkozások tételes adójáról és a kisvállalati adóról szóló 2012. évi CXLVII. "
                    u"törvény 19. § (9) bekezdése alapján bejelentkezünk a kisvállalati adó hatálya alá"_s,
                    u"X"_s);
    resize(CPageWidth, C.Y + 8);
}

// Says whether the KIVA declaration may be ticked for a firm type. It is a list of permitted
// codes, so a new or unknown type is refused until it is added, and so is the 0 that
// SetNodeHandler sets when there is no document to read.
bool TvkAdatlap8C::FillableFor(TFirmTypeID FirmTypeID)
{
    switch (FirmTypeID) {
    case 2: case 3: case 4: case 7: case 8: case 10: case 14: case 16: case 17: case 20:
        return true;
    default:
        return false;
    }
}

void TvkAdatlap8C::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkSection::SetNodeHandler(Value);
    AdatlapBejegyzés = Value ? dynamic_cast<TAdatlapBejegyzés *>(Value->GetComponent()) : nullptr;
    // Reset before the lookup, so that the type of a former document cannot survive when the new
    // node is of another kind or has no owner document.
    FirmTypeID = 0;
    if (AdatlapBejegyzés) {
        if (TvkDocument *Document = AdatlapBejegyzés->GetOwnerDocument()) {
            // The firm type is read from the document's XML when the node is set and then kept.
            // AssignControls works with this stored value and does not read the document again.
            TDocumentInformation Info;
            GetDocumentInformation(*Document->GetXMLDocument(), Info);
            FirmTypeID = Info.FirmTypeID;
        }
    }
}

void TvkAdatlap8C::AssignControls()
{
    TvkSection::AssignControls();
    if (!AdatlapBejegyzés || !AdatlapBejegyzés->ÁFANyilatkozat)
        return;
    int P = 0;
    // The box is bound for non-fillable firm types too. A tick already in the document therefore
    // still has a control through which the user can clear it.
    Bind(AdatlapBejegyzés->ÁFANyilatkozat->GetChild(u"i-pont"_s, P), vkIPont);
    if (!FillableFor(FirmTypeID))
        MakeNonFillable();
}

void TvkAdatlap8C::MakeNonFillable()
{
    // Ticking is refused with a word to the user; a tick loaded from a file
    // can still be cleared, so the request never gets stuck with it.
    vkIPont->SetOnCheckedTrue(TCheckEvent(this, [](vk::Object *, bool &AllowChange) {
        // AllowChange is passed by reference, and setting it to false is what refuses the tick.
        // The message alone would not stop it.
        AllowChange = false;
        ShowNotFillableForFirmType();
    }));
    // Ticking and clearing have separate events. An empty one here means that clearing meets no
    // objection.
    vkIPont->SetOnCheckedFalse({});
}

// --- TvkAdatlap8T

TvkAdatlap8T::TvkAdatlap8T(QWidget *Parent) : TvkSection(Parent)
{
    TCursor C{this, 8};
    C.Title(u"j) Társasági adó devizában történő megfizetésével kapcsolatos nyilatkozat"_s);
    // The heading carries the letter j, but these boxes belong to m-pont-1 and m-pont-2. The
    // elements named j-pont and j-pont-2 are bound by TvkAdatlap8, so go by element name when
    // changing either page.
    vkMPont1 = C.Box(u"A társasági adó fizetési kötelezettségünket az adóévben amerikai dollárban teljesítjük. (USD)"_s,
                     u"X"_s);
    vkMPont2 = C.Box(u"A társasági adó fizetési kötelezettségünket az adóévben euróban teljesítjük. (EUR)"_s, u"X"_s);
    resize(CPageWidth, C.Y + 8);
}

void TvkAdatlap8T::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkSection::SetNodeHandler(Value);
    AdatlapBejegyzés = Value ? dynamic_cast<TAdatlapBejegyzés *>(Value->GetComponent()) : nullptr;
}

// Depends on the sheet cached by SetNodeHandler. The section handler is left alone here, and both
// boxes are looked up under the same VAT declaration that TvkAdatlap8 binds to.
void TvkAdatlap8T::AssignControls()
{
    TvkSection::AssignControls();
    if (!AdatlapBejegyzés || !AdatlapBejegyzés->ÁFANyilatkozat)
        return;
    int P = 0;
    Bind(AdatlapBejegyzés->ÁFANyilatkozat->GetChild(u"m-pont-1"_s, P), vkMPont1);
    Bind(AdatlapBejegyzés->ÁFANyilatkozat->GetChild(u"m-pont-2"_s, P), vkMPont2);
}

// --- TvkAdatlap9

namespace {

// Read-only stops typing, and the focus policy keeps the field out of the tab order, so the user
// passes over it. The parent owns the new widget, as usual in Qt.
TvkEdit *NewDisplayEdit(QWidget *Parent, const QRect &Geometry)
{
    auto *Edit = new TvkEdit(Parent);
    Edit->setReadOnly(true);
    Edit->setFocusPolicy(Qt::NoFocus);
    Edit->setGeometry(Geometry);
    return Edit;
}

TvkLabel *NewLabelAt(QWidget *Parent, const QString &Caption, const QRect &Geometry)
{
    auto *Label = new TvkLabel(Caption, Parent);
    Label->setGeometry(Geometry);
    return Label;
}

} // namespace

TvkAdatlap9::TvkAdatlap9(QWidget *Parent) : TvkSection(Parent)
{
    // Placeholder text without its number, because the document type is not known yet.
    // AssignControls replaces the whole caption, not just the number.
    lblMelléklet = NewLabelAt(this, u". számú melléklet"_s, QRect(8, 8, 300, 20));
    NewLabelAt(this, u"Jogi képviselő adatai:"_s, QRect(8, 32, 400, 22));
    vkStatusThumbnail1 = new TvkStatusThumbnail(this);
    vkStatusThumbnail1->move(CPageWidth - vkStatusThumbnail1->width() - 4, 32);
    // A child of the page and not of the disabled panel below, so the explanation of how to fill
    // in the block stays available.
    auto *Info = new TvkInfo(this);
    Info->SetFormattedHint({u"Ez a blokk kézzel nem szerkeszthető. A kitöltéshez válasszon jogi képviselőt a"_s,
                            u"\"Kiválasztott jogi képviselő\" listában, majd kattintson a mellette álló ikonra."_s});
    Info->move(CPageWidth - 60, 32);
    // A disabled panel: the fields show the chosen lawyer and take no focus.
    auto *Panel = new QWidget(this);
    // In Qt a disabled parent also disables its children, including those created later, so one
    // call covers the whole block. The height of 300 below is provisional until the rows have been
    // placed.
    Panel->setEnabled(false);
    Panel->setGeometry(0, 60, CPageWidth, 300);
    int Y = 0;
    // Rows are H + 6 apart and measured from the top of the panel, not of the page. With an H of
    // 22 they would start at 0, 28, 56 and so on. Row labels sit 3 pixels lower to line up with
    // the text in the fields.
    constexpr int L = 8, F = 200, W = 460, H = TvkEdit::CDefaultHeight;
    NewLabelAt(Panel, u"Neve:"_s, QRect(L, Y + 3, 180, 20));
    vkNév = NewDisplayEdit(Panel, QRect(F, Y, W, H));
    Y += H + 6;
    NewLabelAt(Panel, u"Irodájának címe:"_s, QRect(L, Y + 3, 180, 20));
    vkIrsz = new TvkZipNoHandler(Panel);
    vkIrsz->move(F, Y);
    vkIrsz->setFocusPolicy(Qt::NoFocus);
    // Placed from the real width of the postcode control, so it moves along if that width changes.
    // The small labels then start 204 to its right: 200 for the field and a gap of 4.
    vkHely = NewDisplayEdit(Panel, QRect(F + vkIrsz->width() + 6, Y, 200, H));
    NewSmallLabel(Panel, u"város,"_s, QRect(vkHely->x() + 204, Y, 60, 12));
    NewSmallLabel(Panel, u"község"_s, QRect(vkHely->x() + 204, Y + 12, 60, 12));
    Y += H + 6;
    vkTerület = NewDisplayEdit(Panel, QRect(F, Y, 200, H));
    NewSmallLabel(Panel, u"út"_s, QRect(F + 204, Y, 40, 12));
    NewSmallLabel(Panel, u"utca"_s, QRect(F + 204, Y + 12, 40, 12));
    vkHsz = NewDisplayEdit(Panel, QRect(F + 250, Y, 80, H));
    NewSmallLabel(Panel, u"házszám"_s, QRect(F + 334, Y, 70, 12));
    NewSmallLabel(Panel, u"hrsz."_s, QRect(F + 334, Y + 12, 70, 12));
    Y += H + 6;
    NewLabelAt(Panel, u"E-mail:"_s, QRect(L, Y + 3, 180, 20));
    vkEmail = NewDisplayEdit(Panel, QRect(F, Y, W, H));
    Y += H + 6;
    NewLabelAt(Panel, u"Telefon:"_s, QRect(L, Y + 3, 180, 20));
    vkTelefon = NewDisplayEdit(Panel, QRect(F, Y, W, H));
    Y += H + 6;
    NewLabelAt(Panel, u"Munkáltató neve:"_s, QRect(L, Y + 3, 180, 20));
    vkMunkáltató = NewDisplayEdit(Panel, QRect(F, Y, W, H));
    Y += H + 6;
    NewLabelAt(Panel, u"Kamarai azonosító szám:"_s, QRect(L, Y + 3, 190, 20));
    vkKamarai = NewDisplayEdit(Panel, QRect(F, Y, W, H));
    Y += H + 6;
    // Y now stands just below the last row. With an H of 22, seven rows give 7 * 28 = 196, so the
    // footer starts at 60 + 196 + 12 = 268 and the page is 268 + 48 = 316 high.
    Panel->resize(CPageWidth, Y);
    int Footer = Panel->y() + Y + 12;
    NewLabelAt(this, u"Dátum: ......................................"_s, QRect(L, Footer, 300, 20));
    NewLabelAt(this, u"............................................"_s, QRect(400, Footer, 260, 20));
    NewLabelAt(this, u"jogi képviselő aláírása"_s, QRect(440, Footer + 20, 220, 20));
    resize(CPageWidth, Footer + 48);
}

void TvkAdatlap9::AssignControls()
{
    TvkSection::AssignControls();
    IvkXMLHandlerComponent *Adatlap = GetNodeHandler();
    if (!Adatlap)
        return;
    int P = 0;
    IvkXMLHandlerComponent *Jogi = Child(Adatlap, u"JogiKépviselőAdatai"_s, P);
    if (!Jogi)
        return;
    P = 0;
    Bind(Child(Jogi, u"Név"_s, P), vkNév);
    Bind(Child(Jogi, u"MunkáltatóNeve"_s, P), vkMunkáltató);
    // The address element is looked up here, in turn with its siblings, so that it shares their
    // counter. Its own children are searched further down with the separate counter Q.
    IvkXMLHandlerComponent *Cím = Child(Jogi, u"TagoltCím"_s, P);
    Bind(Child(Jogi, u"E-mail"_s, P), vkEmail);
    Bind(Child(Jogi, u"Telefon"_s, P), vkTelefon);
    Bind(Child(Jogi, u"KamaraiAzonosítóSzám"_s, P), vkKamarai);
    int Q = 0;
    Bind(Child(Cím, u"Irsz"_s, Q), vkIrsz);
    Bind(Child(Cím, u"Hely"_s, Q), vkHely);
    Bind(Child(Cím, u"Terület"_s, Q), vkTerület);
    Bind(Child(Cím, u"Hsz"_s, Q), vkHsz);
    // State icon and section follow the lawyer's block, while the document type below is still
    // taken from the sheet that contains it.
    Jogi->StateChangeNotification(vkStatusThumbnail1);
    SetSectionNodeHandler(Jogi);
    switch (Adatlap->DocumentType()) {
    case dtRegistration:
        // In a registration the VAT declaration of TvkAdatlap8 is already headed as attachment 1,
        // so this sheet is number 2. A change request has this sheet as number 1.
        lblMelléklet->SetCaption(u"2. számú melléklet"_s);
        break;
    case dtChange:
        lblMelléklet->SetCaption(u"1. számú melléklet"_s);
        break;
    default:
        // Any other document type, name reservation included, gets an empty caption, which also
        // clears the unnumbered placeholder.
        lblMelléklet->SetCaption(QString());
        break;
    }
}
