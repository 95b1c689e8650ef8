/*
 * Lays out the form sections for a meeting's rules and a member's votes and ties their widgets to
 * the XML model. A frame is used in a fixed order: SetNodeHandler finds the model object,
 * AssignControls binds the widgets, and UnassignControls releases them and forgets the object. The
 * base meeting frame installs a query-state callback on the model. That callback refreshes the red
 * outlines around open questions, and its presence also tells the event handlers that they may
 * clear a competing answer. The derived frames put their own bands below the shared ones and
 * extend the same refresh.
 */
#include "Uvk4LO_Gyules.h"

#include "Uvk4LOAddressInput.h"
#include "Uvk4LOFrameKit.h"
#include "Uvk4LO_Common.MoneyType.h"

#include "founding/model/Uvk4LOXML.Gyules.h"

#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/RectShape.h"

using namespace Uvk4LOXML;

namespace {

const QString SValamelyik = QStringLiteral("Valamelyik pont jelölendő ");
const QString SKotelezoen = QStringLiteral("Valamelyik pont kötelezően választandó. ");

// Treats a missing node like an empty one: null gives false. The outline tests below depend on
// this, as they pass child nodes without checking them first.
bool Filled(TvkNodeHandler *Handler)
{
    return Handler && Handler->Changed();
}

// Holds a flag at true for the length of a block and drops it on every way out, an early return
// included. The destructor writes false and not the earlier value, so two scopes on one flag must
// not be nested: the end of the inner one would also end the outer one.
struct TFlagScope
{
    explicit TFlagScope(bool &Flag) : FFlag(Flag) { FFlag = true; }
    ~TFlagScope() { FFlag = false; }
    // A reference to the owner's flag and not a copy, so the flag must outlive the scope.
    bool &FFlag;
};

// The caller gets a plain pointer, but Parent owns the edit through Qt's object tree. The width is
// fixed at 50; the ratio field, which needs more, is resized after the call.
TvkNumEdit *NumberEdit(QWidget *Parent, int X, int Y, const QString &Hint)
{
    auto *Edit = new TvkNumEdit(Parent);
    Edit->setAlignment(Qt::AlignCenter);
    Edit->setToolTip(Hint);
    Edit->setGeometry(X, Y, 50, TvkEdit::CDefaultHeight);
    return Edit;
}

} // namespace

// --- a member's votes ---

TvkLOGyulesSzavazat::TvkLOGyulesSzavazat(QWidget *Parent) : TvkStripe(Parent)
{
    // The row is built from left to right, each widget placed by the measured width of the one
    // before it, so a longer caption pushes the rest along. With a first caption 200 wide, the
    // count field runs from 204 to 254 and the next caption starts at 262.
    resize(lokit::CFrameWidth, 28);
    TvkLabel *Count = lokit::Label(this, QStringLiteral("Taggyűlés során a tag szavazatszáma: "), 0, 4);
    vkneSzavazatSzam = NumberEdit(this, Count->width() + 4, 0, QStringLiteral("Számmal megadva"));
    TvkLabel *Ratio = lokit::Label(this, QStringLiteral("szavazati aránya: "),
                                   vkneSzavazatSzam->x() + vkneSzavazatSzam->width() + 8, 4);
    vkneSzavazatiArany = NumberEdit(this, Ratio->x() + Ratio->width() + 4, 0,
                                    QStringLiteral("Százalékos adattal megadva"));
    // Five characters hold two digits, a separator and two decimals, as in 33.33, which agrees
    // with the limit of two fraction digits set below.
    vkneSzavazatiArany->setMaxLength(5);
    vkneSzavazatiArany->SetDecimalPointAllowed(true);
    vkneSzavazatiArany->SetMaxFracDigits(2);
    vkneSzavazatiArany->resize(60, vkneSzavazatiArany->height());
    // The field is 60 wide by now, so x + 64 puts the percent sign 4 pixels past its right edge.
    lokit::Label(this, QStringLiteral("% "), vkneSzavazatiArany->x() + 64, 4);
}

// A null Value or a component of another type leaves FSzavazat null, and the frame then stays
// unbound without reporting an error.
void TvkLOGyulesSzavazat::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FSzavazat = Value ? dynamic_cast<TSzavazat *>(Value->GetComponent()) : nullptr;
}

void TvkLOGyulesSzavazat::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FSzavazat)
        return;
    lokit::Bind(FSzavazat->SzavazatSzám, vkneSzavazatSzam);
    lokit::Bind(FSzavazat->SzavazatiArány, vkneSzavazatiArany);
}

// Releases the fields in the reverse order of binding while FSzavazat still leads to their nodes,
// and only then forgets it. Binding again therefore needs a new SetNodeHandler call first.
void TvkLOGyulesSzavazat::UnassignControls()
{
    if (FSzavazat) {
        lokit::Unbind(FSzavazat->SzavazatiArány);
        lokit::Unbind(FSzavazat->SzavazatSzám);
    }
    FSzavazat = nullptr;
    TvkStripe::UnassignControls();
}

// --- the meeting of the partners and the base of the others ---

TvkLOGyulesTagokGyulese::TvkLOGyulesTagokGyulese(QWidget *Parent)
    : TvkLOGyulesTagokGyulese(Parent, QStringLiteral("Döntéshozatal gyűlésen kívül "),
                              QStringLiteral("A gyűlést évente "), QStringLiteral("A gyűlés helyszíne "))
{
}

TvkLOGyulesTagokGyulese::TvkLOGyulesTagokGyulese(QWidget *Parent, const QString &Dontes, const QString &Osszehivas,
                                                 const QString &Helyszin)
    : TvkStripe(Parent)
{
    // The meeting kinds differ here only in their captions, so the shared bands are complete
    // before a derived constructor body runs. Those constructors read height() to learn where the
    // shared bands end.
    Build(Dontes, Osszehivas, Helyszin);
}

// Returns the group to bind and moves Y to the next free line, which the caller must go on from or
// the bands overlap. With Stacked false the options stand in a row beside the caption; with
// Stacked true they go one below the other under it. Take a stacked band at Y = 0 with three
// options 21 high: they start at 24, 48 and 72, the frame spans 24 to 93, and Y comes back as 101.
TvkRadioButtonGroup *TvkLOGyulesTagokGyulese::AddChoiceBand(int &Y, const QString &Caption,
                                                            const QList<std::pair<QString, QString>> &Options,
                                                            bool Stacked, const QString &Hint, TShape *&Frame,
                                                            TvkLabel **CaptionLabel)
{
    TvkLabel *Label = lokit::Label(this, Caption, 0, Y + 2);
    if (CaptionLabel)
        *CaptionLabel = Label;
    auto *Group = new TvkRadioButtonGroup(this);
    int X = Stacked ? 20 : Label->width() + 8;
    int Top = Stacked ? Y + 24 : Y;
    const int BandTop = Top;
    int Right = X;
    int RowHeight = 21;
    for (const auto &[Text, Value] : Options) {
        auto *Button = new TvkRadioButton(this);
        Button->SetCaption(Text);
        // Value is the text that stands for the option in the data, kept apart from the caption
        // the user reads.
        Button->SetTxtChecked(Value);
        Button->SetRadioButtonGroup(Group);
        Button->move(X, Top);
        // A caption longer than the line wraps, and its option grows a line.
        const int Height = lokit::FitChoice(Button, 600 - X);
        Right = std::max(Right, X + Button->width());
        if (Stacked)
            Top += Height + 3;
        else {
            // The next option in the row starts 12 pixels past this one and has that much less of
            // the 600 pixel line left before it wraps.
            X += Button->width() + 12;
            RowHeight = std::max(RowHeight, Height);
        }
    }
    // The stacked loop adds its gap of 3 after the last option too, so it is taken off again here.
    const int Bottom = Stacked ? Top - 3 : Top + RowHeight;
    lokit::Info(this, {Hint}, 626, BandTop + 3);
    // The frame starts 2 pixels left of the options, and the 2 added to its width makes it end 2
    // pixels past the rightmost one. Beside a caption 100 wide, the options start at 108 and the
    // frame at 106.
    const int Left = Stacked ? 18 : Label->width() + 6;
    Frame = lokit::RedFrame(this, QRect(Left, BandTop, Right - Left + 2, Bottom - BandTop));
    Y = Bottom + 8;
    return Group;
}

// Y marks the first free line from band to band, and its last value becomes the height of the
// frame. The events are connected at the end, when the widgets they involve exist.
void TvkLOGyulesTagokGyulese::Build(const QString &Dontes, const QString &Osszehivas, const QString &Helyszin)
{
    int Y = 0;
    vkrgDontes = AddChoiceBand(Y, Dontes,
                               {{QStringLiteral("nem lehetséges"), QStringLiteral("false")},
                                {QStringLiteral("lehetséges"), QStringLiteral("true")}},
                               false, SValamelyik, shpDontesHiba, &vklblDontes);

    vklblOsszehivas = lokit::Label(this, Osszehivas, 0, Y + 2);
    const int ConveneTop = Y + 24;
    vkcbOsszehivasLegalabbEgy = new TvkCheckBox(this);
    vkcbOsszehivasLegalabbEgy->SetCaption(QStringLiteral("legalább egyszer össze kell hívni"));
    vkcbOsszehivasLegalabbEgy->SetTxtChecked(QStringLiteral("true"));
    vkcbOsszehivasLegalabbEgy->setGeometry(20, ConveneTop, 400, 21);
    vkneOsszehivasGyakorisagEvente = NumberEdit(this, 20, ConveneTop + 26, QStringLiteral("Számmal megadva"));
    // 72 is the left edge of the number field, 20, plus its width of 50 and a gap of 2.
    TvkLabel *Months = lokit::Label(this, QStringLiteral(" hónapi gyakorisággal össze kell hívni "), 72,
                                    ConveneTop + 30);
    lokit::Info(this, {SValamelyik}, 626, ConveneTop + 3);
    // One frame surrounds both ways of answering, because one of the two is wanted and not both.
    // The check box runs from 20 to 420, so a width of 404 from 18 leaves 2 pixels on either side,
    // unless the text after the number reaches further.
    shpOsszehivasHiba = lokit::RedFrame(
        this, QRect(18, ConveneTop, std::max(404, Months->x() + Months->width() - 18), 26 + TvkEdit::CDefaultHeight));
    Y = ConveneTop + 26 + TvkEdit::CDefaultHeight + 8;

    vklblHelyszin = lokit::Label(this, Helyszin, 0, Y + 2);
    const int PlaceTop = Y + 24;
    vkcbHelyszinSzekhely = new TvkCheckBox(this);
    vkcbHelyszinSzekhely->SetCaption(QStringLiteral("székhely vagy telephely"));
    vkcbHelyszinSzekhely->SetTxtChecked(QStringLiteral("true"));
    vkcbHelyszinSzekhely->setGeometry(20, PlaceTop, 400, 21);
    lokit::Label(this, QStringLiteral("címe: "), 20, PlaceTop + 30);
    vkloaiHelyszinCim = new TvkLOAddressInput(this);
    vkloaiHelyszinCim->setGeometry(80, PlaceTop + 26, 520, 27);
    lokit::Info(this, {SKotelezoen}, 626, PlaceTop + 3);
    // The address field ends at 600 across (80 + 520) and 53 below PlaceTop (26 + 27); the frame
    // closes around it and the check box.
    shpHelyszinHiba = lokit::RedFrame(this, QRect(18, PlaceTop, 584, 53));
    Y = PlaceTop + 53 + 8;
    resize(lokit::CFrameWidth, Y);

    // These hooks, together with the memo callback set in AssignControls, keep the two answers of
    // a band exclusive. They stay connected while the model comes and goes, so each handler asks
    // Hooked() before it clears anything.
    vkcbOsszehivasLegalabbEgy->SetOnCheckedTrue(
        TCheckEvent(this, &TvkLOGyulesTagokGyulese::cicbOsszehivasLegalabbEgyCheckedTrue));
    vkneOsszehivasGyakorisagEvente->SetOnChange(
        TNotifyEvent(this, &TvkLOGyulesTagokGyulese::cineOsszehivasGyakorisagEventeChange));
    vkcbHelyszinSzekhely->SetOnCheckedTrue(TCheckEvent(this, &TvkLOGyulesTagokGyulese::cicbHelyszinSzekhelyCheckedTrue));
}

void TvkLOGyulesTagokGyulese::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FTagokGyűlése = Value ? dynamic_cast<TTagokGyűlése *>(Value->GetComponent()) : nullptr;
    // Each step of the path is tested before it is followed, as the place or its address may be
    // absent from the model.
    if (FTagokGyűlése && FTagokGyűlése->Helyszín && FTagokGyűlése->Helyszín->Cím)
        vkloaiHelyszinCim->SetNodeHandler(FTagokGyűlése->Helyszín->Cím->TagoltCím);
}

// The callback doubles as the sign that the shared widgets are bound: it is set after they are
// bound and removed before they are released. Events that arrive during either phase find it
// absent and leave the model alone.
bool TvkLOGyulesTagokGyulese::Hooked() const
{
    return FTagokGyűlése && FTagokGyűlése->GetOnQueryState();
}

// Hooked() has to come first, because it also proves FTagokGyűlése non-null for the second test.
bool TvkLOGyulesTagokGyulese::ShowsOutlines() const
{
    return Hooked() && FTagokGyűlése->GetStatusDisplayEnabled();
}

void TvkLOGyulesTagokGyulese::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FTagokGyűlése)
        return;
    lokit::Bind(FTagokGyűlése->DöntéshozatalGyűlésenKivülIs, vkrgDontes);
    if (TÖsszehívás *Convening = FTagokGyűlése->Összehívás) {
        lokit::Bind(Convening->ÉventeEgyszer, vkcbOsszehivasLegalabbEgy);
        lokit::Bind(Convening->GyakoriságÉvente, vkneOsszehivasGyakorisagEvente);
    }
    if (FTagokGyűlése->Helyszín)
        lokit::Bind(FTagokGyűlése->Helyszín->Székhely, vkcbHelyszinSzekhely);
    vkloaiHelyszinCim->AssignControls();
    // Must follow the binds above. Installed earlier, it would let a change event raised by
    // filling a widget clear the competing node.
    FTagokGyűlése->SetOnQueryState(TQueryState(this, &TvkLOGyulesTagokGyulese::QueryState));
    // The qualified name switches off the virtual call, so only the shared outlines are refreshed.
    // A derived frame has not bound its own widgets yet and runs its full UpdateHiba once it has.
    TvkLOGyulesTagokGyulese::UpdateHiba();
    TvkNodeHandler *AtSeat = FTagokGyűlése->Helyszín ? FTagokGyűlése->Helyszín->Székhely : nullptr;
    vkloaiHelyszinCim->SetOnMemoFilled([this] { HelyszinMemoFilled(); }, {AtSeat});
}

void TvkLOGyulesTagokGyulese::UnassignControls()
{
    // The callback captures this frame, so it is replaced by an empty one before anything else is
    // released.
    vkloaiHelyszinCim->SetOnMemoFilled({});
    if (FTagokGyűlése) {
        FTagokGyűlése->SetOnQueryState(TQueryState());
        vkloaiHelyszinCim->UnassignControls();
        if (FTagokGyűlése->Helyszín)
            lokit::Unbind(FTagokGyűlése->Helyszín->Székhely);
        if (TÖsszehívás *Convening = FTagokGyűlése->Összehívás) {
            lokit::Unbind(Convening->GyakoriságÉvente);
            lokit::Unbind(Convening->ÉventeEgyszer);
        }
        lokit::Unbind(FTagokGyűlése->DöntéshozatalGyűlésenKivülIs);
    }
    FTagokGyűlése = nullptr;
    // Here the call is virtual, so a derived frame hides its own outlines as well: with
    // FTagokGyűlése null, ShowsOutlines() is false and no condition can hold.
    UpdateHiba();
    TvkStripe::UnassignControls();
}

void TvkLOGyulesTagokGyulese::QueryState(IvkXMLHandlerComponent *)
{
    UpdateHiba();
}

// A question with one node is outlined while that node is empty. The other two bands offer two
// ways to answer, and comparing the Filled results with == catches both faulty states: neither
// given (false == false) and both given (true == true). With only the check box set, true == false
// hides the outline.
void TvkLOGyulesTagokGyulese::UpdateHiba()
{
    const bool Shown = ShowsOutlines();
    // May be null. Shown is false in that case, and each condition stops at it before the pointer
    // is followed.
    TTagokGyűlése *Meeting = FTagokGyűlése;
    lokit::ShowFrame(shpDontesHiba, Shown && !Filled(Meeting->DöntéshozatalGyűlésenKivülIs));
    lokit::ShowFrame(shpOsszehivasHiba, Shown && Meeting->Összehívás &&
                                            Filled(Meeting->Összehívás->ÉventeEgyszer) ==
                                                Filled(Meeting->Összehívás->GyakoriságÉvente));
    lokit::ShowFrame(shpHelyszinHiba, Shown && Meeting->Helyszín &&
                                          Filled(Meeting->Helyszín->Székhely) == Filled(Meeting->Helyszín->Cím));
}

void TvkLOGyulesTagokGyulese::cicbOsszehivasLegalabbEgyCheckedTrue(vk::Object *, bool &)
{
    if (!Hooked() || !FTagokGyűlése->Összehívás || !FTagokGyűlése->Összehívás->GyakoriságÉvente)
        return;
    // Clearing the number can raise its change event, whose handler would clear the check box the
    // user has just set. While the flag is up, that handler returns at once.
    TFlagScope Scope(FExcluding);
    FTagokGyűlése->Összehívás->GyakoriságÉvente->Clear();
}

// The opposite direction: a change of the frequency clears the check box. When the change comes
// from the check box handler, FExcluding is true and nothing may happen here.
void TvkLOGyulesTagokGyulese::cineOsszehivasGyakorisagEventeChange(vk::Object *)
{
    if (FExcluding || !Hooked() || !FTagokGyűlése->Összehívás || !FTagokGyűlése->Összehívás->ÉventeEgyszer)
        return;
    FTagokGyűlése->Összehívás->ÉventeEgyszer->Clear();
}

// Goes through the address input and not through a single node, as the handlers around it do.
void TvkLOGyulesTagokGyulese::cicbHelyszinSzekhelyCheckedTrue(vk::Object *, bool &)
{
    if (Hooked())
        vkloaiHelyszinCim->Clear();
}

// Called when the address input reports a filled text. It drops the seat choice, so the place
// keeps one answer.
void TvkLOGyulesTagokGyulese::HelyszinMemoFilled()
{
    if (!Hooked() || !FTagokGyűlése->Helyszín || !FTagokGyűlése->Helyszín->Székhely)
        return;
    FTagokGyűlése->Helyszín->Székhely->Clear();
}

// --- the Kft's members' meeting ---

namespace {

// Caption and data value of each option, shared by the two taggyűlés frames. The second text is
// what the button gets as its checked value, so editing it changes the data and not just the
// wording.
const QList<std::pair<QString, QString>> CTaggyulesNapja = {
    {QStringLiteral("a taggyűlés napjára is összehívható"), QStringLiteral("Aznap")},
    {QStringLiteral("az eredeti időpontot legfeljebb tizenöt nappal követő időpontra hívható össze"),
     QStringLiteral("Max15NappalKésőbb")},
    {QStringLiteral("az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő időpontra hívható össze"),
     QStringLiteral("Min3Max15NappalKésőbb")},
};

// The same three choices with a limit of twenty-one days instead of fifteen. The values differ
// along with the captions, so the two lists cannot stand in for each other.
const QList<std::pair<QString, QString>> CKozgyulesNapja = {
    {QStringLiteral("a közgyűlés napjára is összehívható"), QStringLiteral("Aznap")},
    {QStringLiteral("az eredeti időpontot legfeljebb huszonegy nappal követő időpontra hívható össze"),
     QStringLiteral("Max21NappalKésőbb")},
    {QStringLiteral("az eredeti időpontot legalább három és legfeljebb huszonegy nappal követő időpontra hívható össze"),
     QStringLiteral("Min3Max21NappalKésőbb")},
};

} // namespace

TvkLOGyulesTaggyules::TvkLOGyulesTaggyules(QWidget *Parent)
    : TvkLOGyulesTagokGyulese(Parent, QStringLiteral("Döntéshozatal taggyűlésen kívül "),
                              QStringLiteral("A taggyűlést évente "), QStringLiteral("A taggyűlés helyszíne "))
{
    // height() is the Y that Build finished with, its closing gap included, so the new band
    // follows directly below the shared ones.
    int Y = height();
    vkrgMegismetelt = AddChoiceBand(Y, QStringLiteral("A megismételt taggyűlés "), CTaggyulesNapja, true, SKotelezoen,
                                    shpMegismeteltHiba);
    resize(lokit::CFrameWidth, Y);
}

// Casts the same component a second time, to the more specific type, to reach the node that the
// base does not handle.
void TvkLOGyulesTaggyules::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLOGyulesTagokGyulese::SetNodeHandler(Value);
    FTaggyűlés = Value ? dynamic_cast<TTaggyűlés *>(Value->GetComponent()) : nullptr;
}

void TvkLOGyulesTaggyules::AssignControls()
{
    TvkLOGyulesTagokGyulese::AssignControls();
    if (FTaggyűlés)
        lokit::Bind(FTaggyűlés->MegismételtTaggyűlésNapja, vkrgMegismetelt);
    // Repeats the shared outlines and adds the frame's own, now that its group is bound too.
    UpdateHiba();
}

void TvkLOGyulesTaggyules::UnassignControls()
{
    if (FTaggyűlés)
        lokit::Unbind(FTaggyűlés->MegismételtTaggyűlésNapja);
    // Cleared before the base call, because the base calls the virtual UpdateHiba and so comes
    // back into this class.
    FTaggyűlés = nullptr;
    TvkLOGyulesTagokGyulese::UnassignControls();
}

void TvkLOGyulesTaggyules::UpdateHiba()
{
    TvkLOGyulesTagokGyulese::UpdateHiba();
    // FTaggyűlés is tested on its own, since the cast to it can fail where the base's cast
    // succeeds.
    lokit::ShowFrame(shpMegismeteltHiba, ShowsOutlines() && FTaggyűlés && !Filled(FTaggyűlés->MegismételtTaggyűlésNapja));
}

// --- the executor's office's members' meeting ---

TvkLOGyulesVHITaggyules::TvkLOGyulesVHITaggyules(QWidget *Parent) : TvkLOGyulesTagokGyulese(Parent)
{
    // The base gets no captions, so the shared bands keep its general wording while this band
    // speaks of the taggyűlés.
    int Y = height();
    vkrgMegismetelt = AddChoiceBand(Y, QStringLiteral("A megismételt taggyűlés "), CTaggyulesNapja, true, SKotelezoen,
                                    shpMegismeteltHiba);
    TvkLabel *Limit = lokit::Label(
        this, QStringLiteral("Értékhatár, mely felett a döntés a taggyűlés kizárólagos hatáskörébe tartozik "), 0, Y + 2,
        600);
    // The label has to wrap and take its final size before its height is read below, or the money
    // frame would be placed by the wrong height.
    Limit->setWordWrap(true);
    Limit->adjustSize();
    lokit::Info(this, {QStringLiteral("Kötelezően kitöltendő. "), QStringLiteral("Az összeget számmal és betűvel, a "),
                       QStringLiteral("pénznemet rövidítéssel kiírva kell megadni. ")},
                626, Y + 4);
    Y += Limit->height() + 6;
    vkLOMoneyTypeErtekhatar = new TvkLOCommonMoneyType(this);
    vkLOMoneyTypeErtekhatar->move(0, Y);
    Y += vkLOMoneyTypeErtekhatar->height() + 6;
    resize(lokit::CFrameWidth, Y);
}

void TvkLOGyulesVHITaggyules::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLOGyulesTagokGyulese::SetNodeHandler(Value);
    FVHITaggyűlés = Value ? dynamic_cast<TVHITaggyűlés *>(Value->GetComponent()) : nullptr;
}

void TvkLOGyulesVHITaggyules::AssignControls()
{
    TvkLOGyulesTagokGyulese::AssignControls();
    if (FVHITaggyűlés) {
        lokit::Bind(FVHITaggyűlés->MegismételtTaggyűlésNapja, vkrgMegismetelt);
        // The money frame gets its node here and not in SetNodeHandler, directly before it is
        // bound.
        vkLOMoneyTypeErtekhatar->SetNodeHandler(FVHITaggyűlés->Értékhatár);
        vkLOMoneyTypeErtekhatar->AssignControls();
    }
    UpdateHiba();
}

void TvkLOGyulesVHITaggyules::UnassignControls()
{
    // Runs whether or not a model was found, and before the pointer to the model is dropped.
    vkLOMoneyTypeErtekhatar->UnassignControls();
    if (FVHITaggyűlés)
        lokit::Unbind(FVHITaggyűlés->MegismételtTaggyűlésNapja);
    FVHITaggyűlés = nullptr;
    TvkLOGyulesTagokGyulese::UnassignControls();
}

void TvkLOGyulesVHITaggyules::UpdateHiba()
{
    TvkLOGyulesTagokGyulese::UpdateHiba();
    lokit::ShowFrame(shpMegismeteltHiba,
                     ShowsOutlines() && FVHITaggyűlés && !Filled(FVHITaggyűlés->MegismételtTaggyűlésNapja));
}

// --- the Zrt's general meeting ---

TvkLOGyulesKozGyules::TvkLOGyulesKozGyules(QWidget *Parent)
    : TvkLOGyulesTagokGyulese(Parent, QStringLiteral("Döntéshozatal közgyűlésen kívül "),
                              QStringLiteral("A közgyűlést évente "), QStringLiteral("A közgyűlés helyszíne "))
{
    int Y = height();
    vkrgMegismetelt = AddChoiceBand(Y, QStringLiteral("A megismételt közgyűlés "), CKozgyulesNapja, true, SKotelezoen,
                                    shpMegismeteltHiba);
    // Y already lies below the stacked band, whose height depends on how its captions wrapped.
    // This band has two short options and stays on one row.
    vkrgMeghivo = AddChoiceBand(Y, QStringLiteral("A közgyűlési meghívó megküldése "),
                                {{QStringLiteral("kizárólag postai úton"), QStringLiteral("false")},
                                 {QStringLiteral("elektronikus úton is"), QStringLiteral("true")}},
                                false, SValamelyik, shpMeghivoHiba);
    resize(lokit::CFrameWidth, Y);
}

void TvkLOGyulesKozGyules::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLOGyulesTagokGyulese::SetNodeHandler(Value);
    FKözgyűlés = Value ? dynamic_cast<TKözgyűlés *>(Value->GetComponent()) : nullptr;
}

void TvkLOGyulesKozGyules::AssignControls()
{
    TvkLOGyulesTagokGyulese::AssignControls();
    if (FKözgyűlés) {
        lokit::Bind(FKözgyűlés->MegismételtKözgyűlésNapja, vkrgMegismetelt);
        lokit::Bind(FKözgyűlés->ElektronikusMeghívó, vkrgMeghivo);
    }
    UpdateHiba();
}

// Both nodes are released through FKözgyűlés before it is cleared; the base then takes down the
// shared bands and hides the outlines.
void TvkLOGyulesKozGyules::UnassignControls()
{
    if (FKözgyűlés) {
        lokit::Unbind(FKözgyűlés->ElektronikusMeghívó);
        lokit::Unbind(FKözgyűlés->MegismételtKözgyűlésNapja);
    }
    FKözgyűlés = nullptr;
    TvkLOGyulesTagokGyulese::UnassignControls();
}

void TvkLOGyulesKozGyules::UpdateHiba()
{
    TvkLOGyulesTagokGyulese::UpdateHiba();
    // Includes the null test, so both conditions below may follow FKözgyűlés once Shown is true.
    const bool Shown = ShowsOutlines() && FKözgyűlés;
    lokit::ShowFrame(shpMegismeteltHiba, Shown && !Filled(FKözgyűlés->MegismételtKözgyűlésNapja));
    lokit::ShowFrame(shpMeghivoHiba, Shown && !Filled(FKözgyűlés->ElektronikusMeghívó));
}
