/*
 * Builds the form frames for business shares, their transfer and additional payments, and ties
 * their widgets to the XML model. A frame lives through a fixed cycle: SetNodeHandler casts the
 * incoming component to the model type it expects, AssignControls binds fields and hooks, and
 * UnassignControls undoes this and forgets the handler. Lists of holders, joint shares and refusal
 * reasons are shown by repeat containers built around a first row. Two frames also keep model
 * values consistent with one another: the consent flag follows the refusal reasons, and the two
 * ways of giving a payment frequency exclude each other. Flags guard those writes against the
 * change reports they cause themselves.
 */
#include "Uvk4LO_Uzletresz.h"

#include "Uvk4LOFrameKit.h"
#include "Uvk4LORepeatStripeContainer.h"
#include "Uvk4LOTSzemelyPicker.h"
#include "Uvk4LO_Common.MoneyType.h"
#include "Uvk4LO_Common.TermeszetesSzemely.h"

#include "founding/model/Uvk4LOXML.Atruhazas.h"
#include "founding/model/Uvk4LOXML.Potbefizetes.h"
#include "founding/model/Uvk4LOXML.Uzletresz.h"

#include "framework/model/Uvk4SzemelyCollector.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/RectShape.h"

#include <QPushButton>

using namespace Uvk4LOXML;

namespace {

// A percentage: centred, five characters, two decimals at most.
TvkNumEdit *PercentEdit(QWidget *Parent, int X, int Y)
{
    auto *Edit = new TvkNumEdit(Parent);
    Edit->setAlignment(Qt::AlignCenter);
    // The separator counts towards the five characters, so 12,34 just fits and 100 fits without
    // decimals.
    Edit->SetMaxLength(5);
    Edit->SetDecimalPointAllowed(true);
    Edit->SetMaxFracDigits(2);
    Edit->setToolTip(QStringLiteral("Százalékos adattal megadva"));
    Edit->setGeometry(X, Y, 60, TvkEdit::CDefaultHeight);
    return Edit;
}

// The height of 27 is where the memo starts; with auto height on it can grow, so a layout must not
// take it as final.
TvkMemo *GrowingMemo(QWidget *Parent, int X, int Y, int Width)
{
    auto *Memo = new TvkMemo(Parent);
    Memo->setGeometry(X, Y, Width, 27);
    Memo->SetAutoHeight(true);
    return Memo;
}

// Wraps a row built without a parent in a new container, which becomes the row's parent. The width
// is read from Parent at once, so the calling constructor must have set its own width first; this
// is why those constructors resize to a provisional height of 10 before anything else. Callers
// read the container's height afterwards to place what lies below it.
TvkLORepeatStripeContainer *Container(QWidget *Parent, int Y, TvkLORepeatStripe *FirstRow, const QString &Naming)
{
    auto *Result = new TvkLORepeatStripeContainer(Parent);
    Result->setGeometry(0, Y, Parent->width(), FirstRow->height());
    FirstRow->setParent(Result);
    Result->SetRSWarningNaming(Naming);
    Result->SetFirstChild(FirstRow);
    Result->FitHeightToRows();
    return Result;
}

// Gives a container the list it shows and the component that owns the list. If either is null the
// container is left as it was, so callers need not test the sequence themselves.
void BindSequence(TvkLORepeatStripeContainer *Container, TLOSequence *Sequence, IvkXMLHandlerComponent *Owner)
{
    if (!Owner || !Sequence)
        return;
    Container->SetNamedSequence(Sequence);
    Container->SetNodeHandler(Owner);
}

// Holds a flag true for the length of a block and clears it on each way out, an exception
// included. It resets to false and not to the earlier value, so two nested scopes on one flag
// would clear it when the inner one ends. The flag is held by reference and must outlive the
// scope.
struct TFlagScope
{
    explicit TFlagScope(bool &Flag) : FFlag(Flag) { FFlag = true; }
    ~TFlagScope() { FFlag = false; }
    bool &FFlag;
};

// A null handler counts as unchanged, so callers can pass optional model fields straight in.
bool IsChanged(TvkNodeHandler *Handler)
{
    return Handler && Handler->Changed();
}

} // namespace

// --- a member's own share ---

TvkLOUzletreszOnallo::TvkLOUzletreszOnallo(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 28);
    TvkLabel *Caption = lokit::Label(this, QStringLiteral("Önálló üzletrész esetén az üzletrész mértéke: "), 0, 4);
    // The row is laid out from left to right by measured text. With a caption 250 wide the field
    // stands at 254, and the percent label at 318, which is the field's width of 60 and a gap of 4
    // further on.
    vkneOnalloUzletresz = PercentEdit(this, Caption->width() + 4, 0);
    TvkLabel *Percent = lokit::Label(this, QStringLiteral("% "), vkneOnalloUzletresz->x() + 64, 4);
    lokit::Info(this, {QStringLiteral("Százalékos adattal megadva. ")}, Percent->x() + Percent->width() + 4, 6);
}

void TvkLOUzletreszOnallo::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // A component of another type gives null here, and the later binding steps then skip the field
    // instead of writing to a foreign node.
    FÖnálló = Value ? dynamic_cast<TÖnálló *>(Value->GetComponent()) : nullptr;
}

void TvkLOUzletreszOnallo::AssignControls()
{
    TvkStripe::AssignControls();
    if (FÖnálló)
        lokit::Bind(FÖnálló->ÜzletrészMértéke, vkneOnalloUzletresz);
}

void TvkLOUzletreszOnallo::UnassignControls()
{
    if (FÖnálló)
        lokit::Unbind(FÖnálló->ÜzletrészMértéke);
    // Forgotten once unbound, so a second call finds no handler and goes straight to the base
    // class.
    FÖnálló = nullptr;
    TvkStripe::UnassignControls();
}

// --- joint shares ---

TvkLORSUzletreszTagNev::TvkLORSUzletreszTagNev(QWidget *Parent) : TvkLORepeatStripe(Parent)
{
    resize(560, 32);
    btnNev = new QPushButton(QStringLiteral("Név:"), this);
    btnNev->setGeometry(0, 2, 80, 25);
    vkmemNev = GrowingMemo(this, 86, 1, 410);
    // The row is the context object of the connection, so Qt drops it when the row is destroyed
    // and the captured pointer is not used after that.
    QObject::connect(btnNev, &QPushButton::clicked, this, [this] { vk::guarded([this] { btnNevClick(); }); });
}

void TvkLORSUzletreszTagNev::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORepeatStripe::SetNodeHandler(Value);
    // The row's own node is the name itself, so the handler is kept as it comes, without a cast to
    // a richer type or a search for a child field.
    FTagNév = ParentedNodeHandler();
}

void TvkLORSUzletreszTagNev::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    lokit::Bind(FTagNév, vkmemNev);
    lokit::Touch(FTagNév);
}

void TvkLORSUzletreszTagNev::UnassignControls()
{
    lokit::Unbind(FTagNév);
    FTagNév = nullptr;
    TvkLORepeatStripe::UnassignControls();
}

// Lets the user pick a person and puts the name into the memo instead of into the handler, so that
// the text takes the same way as a typed one. The other data in the record are dropped. If the
// picker returns false the memo keeps its text, and an unbound row does nothing.
void TvkLORSUzletreszTagNev::btnNevClick()
{
    if (!FTagNév)
        return;
    TTSzemély Record;
    if (PickTSzemély(FTagNév, Record))
        vkmemNev->SetText(Record.Név);
}

// Stacks the share's percentage, the list of holders and the common representative from top to
// bottom. The height of 10 is provisional and replaced at the end, when the heights of the nested
// parts are known.
TvkLORSUzletreszKozos::TvkLORSUzletreszKozos(QWidget *Parent) : TvkLORepeatStripe(Parent)
{
    resize(lokit::CFrameWidth, 10);
    TvkLabel *Caption = lokit::Label(this, QStringLiteral("Üzletrész mértéke: "), 0, 4);
    vkneUzletreszMerteke = PercentEdit(this, Caption->width() + 4, 0);
    TvkLabel *Percent = lokit::Label(this, QStringLiteral("% "), vkneUzletreszMerteke->x() + 64, 4);
    lokit::Info(this, {QStringLiteral("Százalékos adattal megadva ")}, Percent->x() + Percent->width() + 4, 6);
    TvkLabel *Names = lokit::Label(this, QStringLiteral("Üzletrész jogosultjainak neve: "), 0, 34);
    lokit::Info(this, {QStringLiteral("Közös üzletrész jogosultjainak száma szerint bővítendő. ")},
                Names->width() + 4, 36);
    vkLORSUzletreszTagNev = new TvkLORSUzletreszTagNev();
    vkLORSUzletreszTagNev->resize(620, vkLORSUzletreszTagNev->height());
    vkLORSCUzletreszTagNev =
        Container(this, 56, vkLORSUzletreszTagNev, QStringLiteral("A közös üzletrész jogosultjának"));
    // The helper placed the container at the left edge over the full width; this indents it by 20
    // and narrows it to the 620 the row was given above, keeping the fitted height.
    vkLORSCUzletreszTagNev->setGeometry(20, 56, 620, vkLORSCUzletreszTagNev->height());
    // What follows starts below the list as it is at construction: a container 32 high puts the
    // representative at 56 + 32 + 4 = 92.
    const int Y = 56 + vkLORSCUzletreszTagNev->height() + 4;
    vkLOCommonTermeszetesSzemelyKozosKepviselo = new TvkLOCommonTermeszetesSzemely(this);
    vkLOCommonTermeszetesSzemelyKozosKepviselo->move(0, Y);
    vkLOCommonTermeszetesSzemelyKozosKepviselo->vklblDescription->SetCaption(QStringLiteral("Közös képviselő: "));
    resize(lokit::CFrameWidth, Y + vkLOCommonTermeszetesSzemelyKozosKepviselo->height() + 4);
}

// Hands the parts of one joint share to the nested editors: the holders' sequence to the inner
// container, the representative to the person frame. If the row's node is of another type, it
// stops before touching them.
void TvkLORSUzletreszKozos::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORepeatStripe::SetNodeHandler(Value);
    FKözös = dynamic_cast<TKözös *>(ParentedNodeHandler());
    if (!FKözös)
        return;
    // The sequence is a member of Jogosultak, so that object must exist before its list can be
    // reached; it is also passed on as the list's owner.
    if (FKözös->Jogosultak)
        BindSequence(vkLORSCUzletreszTagNev, FKözös->Jogosultak->TagNév.get(), FKözös->Jogosultak);
    vkLOCommonTermeszetesSzemelyKozosKepviselo->SetNodeHandler(FKözös->KözösKépviselő);
}

// Own field first, then the nested editors, which bind themselves to the handlers received in
// SetNodeHandler. That call must therefore come before this one.
void TvkLORSUzletreszKozos::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    if (!FKözös)
        return;
    lokit::Bind(FKözös->ÜzletrészMértéke, vkneUzletreszMerteke);
    lokit::Touch(FKözös->ÜzletrészMértéke);
    vkLORSCUzletreszTagNev->AssignControls();
    vkLOCommonTermeszetesSzemelyKozosKepviselo->AssignControls();
}

// Takes things down in the reverse order of AssignControls. The nested editors are released even
// when the row has no handler, while the percentage needs the handler to be found and so is tested
// for.
void TvkLORSUzletreszKozos::UnassignControls()
{
    vkLOCommonTermeszetesSzemelyKozosKepviselo->UnassignControls();
    vkLORSCUzletreszTagNev->UnassignControls();
    if (FKözös)
        lokit::Unbind(FKözös->ÜzletrészMértéke);
    FKözös = nullptr;
    TvkLORepeatStripe::UnassignControls();
}

TvkLOUzletreszKozosUzletresz::TvkLOUzletreszKozosUzletresz(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 10);
    TvkLabel *Caption = lokit::Label(this, QStringLiteral("Közös üzletrész esetén "), 0, 0);
    lokit::Info(this, {QStringLiteral("Közös üzletrész esetén kötelezően kitöltendő ")}, Caption->width() + 4, 2);
    // Lists are nested two deep here: a row of this container is a whole joint share, which
    // carries a container of its own for the holders' names.
    vkLORSKozosUzletresz = new TvkLORSUzletreszKozos();
    vkLORSCKozosUzletresz = Container(this, 24, vkLORSKozosUzletresz, QStringLiteral("A közös üzletrész"));
    resize(lokit::CFrameWidth, 24 + vkLORSCKozosUzletresz->height() + 4);
}

void TvkLOUzletreszKozosUzletresz::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FKözösÜzletrész = Value ? dynamic_cast<TKözösÜzletrész *>(Value->GetComponent()) : nullptr;
    if (FKözösÜzletrész)
        BindSequence(vkLORSCKozosUzletresz, FKözösÜzletrész->Üzletrész.get(), FKözösÜzletrész);
}

void TvkLOUzletreszKozosUzletresz::AssignControls()
{
    TvkStripe::AssignControls();
    if (FKözösÜzletrész)
        vkLORSCKozosUzletresz->AssignControls();
}

void TvkLOUzletreszKozosUzletresz::UnassignControls()
{
    // Released without a test of the handler and before it is forgotten, so the rows let go of
    // their nodes while the frame is still attached.
    vkLORSCKozosUzletresz->UnassignControls();
    FKözösÜzletrész = nullptr;
    TvkStripe::UnassignControls();
}

// --- transfer of business shares ---

namespace {

// A question: its label, two options writing "true" and "false", the info
// icon and the hidden outline.
TvkRadioButtonGroup *Question(QWidget *Parent, int &Y, const QString &Text, const QString &Yes, const QString &No,
                              TShape *&Frame)
{
    // Y is both input and output: it comes in as the top of the question and leaves as the top of
    // the next one. A label 20 high starting at Y = 2 puts the options at 26 and the next question
    // at 56.
    TvkLabel *Caption = lokit::Label(Parent, Text, 0, Y, 620);
    Caption->setWordWrap(true);
    // Adjusting the size finds the height the wrapped text needs but may also change the width, so
    // the width of 620 is put back with the height found.
    Caption->adjustSize();
    Caption->resize(620, Caption->height());
    Y += Caption->height() + 4;
    auto *Group = new TvkRadioButtonGroup(Parent);
    int X = 20;
    // The first option writes "true" and the second "false", so the order in which a caller passes
    // the two texts decides the meaning of the answer.
    for (const auto &[Option, Value] : {std::pair{Yes, QStringLiteral("true")}, std::pair{No, QStringLiteral("false")}}) {
        auto *Button = new TvkRadioButton(Parent);
        Button->SetCaption(Option);
        Button->SetTxtChecked(Value);
        Button->SetRadioButtonGroup(Group);
        Button->move(X, Y);
        lokit::FitChoice(Button);
        X += Button->width() + 16;
    }
    lokit::Info(Parent, {QStringLiteral("Valamelyik pont jelölendő ")}, X, Y + 3);
    // X has already moved past the last option and its gap of 16. With options 80 and 100 wide it
    // stands at 20 + 96 + 116 = 232, so the outline runs from 16 to 232 and ends where the info
    // icon begins.
    Frame = lokit::RedFrame(Parent, QRect(16, Y, X - 16, 21));
    Y += 30;
    return Group;
}

} // namespace

// Places three yes-or-no questions below one another, with Y carrying the position from one to the
// next. The outline pointers are passed by reference and filled in by the helper, so they must not
// be used before their question is built.
TvkLOAtruhazasUzletreszAtruhazas::TvkLOAtruhazasUzletreszAtruhazas(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 10);
    int Y = 2;
    vkrgElovasarlasiJog =
        Question(this, Y, QStringLiteral("Elővásárlási jog a tagot, a társaságot vagy a taggyűlés által kijelölt személyt "),
                 QStringLiteral("megilleti"), QStringLiteral("nem illeti meg"), shpElovasarlasiJogHiba);
    vkrgKivulallo = Question(
        this, Y,
        QStringLiteral("Üzletrész kívülálló személyre történő átruházásához a taggyűlés (a társaság) beleegyezése "),
        QStringLiteral("szükséges"), QStringLiteral("nem szükséges"), shpKivulalloHiba);
    vkrgNemPenzert = Question(
        this, Y, QStringLiteral("Pénzszolgáltatás ellenében történő átruházáson kívüli jogcímen az üzletrész "),
        QStringLiteral("átruházható"), QStringLiteral("nem ruházható át"), shpNemPenzertHiba);
    resize(lokit::CFrameWidth, Y);
}

void TvkLOAtruhazasUzletreszAtruhazas::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FÜzletrészÁtruházás = Value ? dynamic_cast<TÜzletrészÁtruházás *>(Value->GetComponent()) : nullptr;
}

void TvkLOAtruhazasUzletreszAtruhazas::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FÜzletrészÁtruházás)
        return;
    lokit::Bind(FÜzletrészÁtruházás->ElővásárlásiJog, vkrgElovasarlasiJog);
    lokit::Bind(FÜzletrészÁtruházás->KívülállóraÁtruházáshozBelegyezésSzükséges, vkrgKivulallo);
    lokit::Bind(FÜzletrészÁtruházás->EgyébJogcímenÁtruházható, vkrgNemPenzert);
    // The hook is set after the three bindings, so it does not run while they are being made; the
    // direct call below then draws the first state.
    FÜzletrészÁtruházás->SetOnQueryState(TQueryState(this, &TvkLOAtruhazasUzletreszAtruhazas::QueryState));
    UpdateHiba();
}

void TvkLOAtruhazasUzletreszAtruhazas::UnassignControls()
{
    if (FÜzletrészÁtruházás) {
        // The hook goes first, so that a state query raised while the fields are being unbound no
        // longer reaches this frame.
        FÜzletrészÁtruházás->SetOnQueryState(TQueryState());
        lokit::Unbind(FÜzletrészÁtruházás->EgyébJogcímenÁtruházható);
        lokit::Unbind(FÜzletrészÁtruházás->KívülállóraÁtruházáshozBelegyezésSzükséges);
        lokit::Unbind(FÜzletrészÁtruházás->ElővásárlásiJog);
    }
    // Must be null before the outlines are updated: without a handler UpdateHiba hides them all,
    // so no red frame stays on an unbound form.
    FÜzletrészÁtruházás = nullptr;
    UpdateHiba();
    TvkStripe::UnassignControls();
}

void TvkLOAtruhazasUzletreszAtruhazas::QueryState(IvkXMLHandlerComponent *)
{
    UpdateHiba();
}

// Outlines the questions that are still open while the model has status display switched on. With
// the first answered and the other two not, the last two frames show. The handler's fields are
// read behind Shown, which is false when there is no handler.
void TvkLOAtruhazasUzletreszAtruhazas::UpdateHiba()
{
    TÜzletrészÁtruházás *Handler = FÜzletrészÁtruházás;
    const bool Shown = Handler && Handler->GetStatusDisplayEnabled();
    lokit::ShowFrame(shpElovasarlasiJogHiba, Shown && !IsChanged(Handler->ElővásárlásiJog));
    lokit::ShowFrame(shpKivulalloHiba, Shown && !IsChanged(Handler->KívülállóraÁtruházáshozBelegyezésSzükséges));
    lokit::ShowFrame(shpNemPenzertHiba, Shown && !IsChanged(Handler->EgyébJogcímenÁtruházható));
}

// --- transfer of shares ---

namespace {
const QString SMegtagadasOka = QStringLiteral("A társasági beleegyezés megtagadásának oka ");
const QString SMegtagadasOkai = QStringLiteral("A társasági beleegyezés megtagadásának okai ");
} // namespace

TvkLORSAtruhazasRAMegtagadasOka::TvkLORSAtruhazasRAMegtagadasOka(QWidget *Parent) : TvkLORepeatStripe(Parent)
{
    resize(lokit::CFrameWidth, 32);
    vkmemMegtagadasOka = GrowingMemo(this, 20, 1, 590);
}

void TvkLORSAtruhazasRAMegtagadasOka::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORepeatStripe::SetNodeHandler(Value);
    // As with a holder's name, the reason is the text of the row's own node, and the memo is bound
    // directly to it.
    FMegtagadásOka = ParentedNodeHandler();
}

void TvkLORSAtruhazasRAMegtagadasOka::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    lokit::Bind(FMegtagadásOka, vkmemMegtagadasOka);
    lokit::Touch(FMegtagadásOka);
}

void TvkLORSAtruhazasRAMegtagadasOka::UnassignControls()
{
    lokit::Unbind(FMegtagadásOka);
    FMegtagadásOka = nullptr;
    TvkLORepeatStripe::UnassignControls();
}

TvkLOAtruhazasReszvenyAtruhazas::TvkLOAtruhazasReszvenyAtruhazas(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 10);
    // Built with the longer plural caption so that the info icon beside it, placed by the label's
    // width, leaves room for either form. The singular is set right after the icon has been
    // placed.
    vklblMegtagadasOka = lokit::Label(this, SMegtagadasOkai, 0, 2);
    lokit::Info(this, {QStringLiteral("Ha van ok a beleegyezés megtagadására, "),
                       QStringLiteral("legalább egy ok megadása kötelező")},
                vklblMegtagadasOka->width() + 4, 4);
    vklblMegtagadasOka->SetCaption(SMegtagadasOka);
    vkLORSAtruhazasRAMegtagadasOka = new TvkLORSAtruhazasRAMegtagadasOka();
    vkLORSCAtruhazasRAMegtagadasOka =
        Container(this, 26, vkLORSAtruhazasRAMegtagadasOka, QStringLiteral("A megtagadás"));
    const int Y = 26 + vkLORSCAtruhazasRAMegtagadasOka->height() + 6;
    vkcbBeleegyezesNemKell = new TvkCheckBox(this);
    const QString Caption =
        QStringLiteral("A részvények átruházásához a részvénytársaság beleegyezésére nincs szükség");
    vkcbBeleegyezesNemKell->SetCaption(Caption);
    vkcbBeleegyezesNemKell->SetTxtChecked(QStringLiteral("true"));
    vkcbBeleegyezesNemKell->setToolTip(QStringLiteral("Automatikusan kerül kitöltésre"));
    vkcbBeleegyezesNemKell->move(0, Y);
    lokit::FitChoice(vkcbBeleegyezesNemKell, 620);
    // The user cannot click the box because its value is worked out from the reasons;
    // UpdateBeleegyezes writes it.
    vkcbBeleegyezesNemKell->setEnabled(false);
    lokit::Info(this, {QStringLiteral("Automatikusan kerül kitöltésre")}, 626, Y + 3);
    resize(lokit::CFrameWidth, Y + vkcbBeleegyezesNemKell->height() + 7);
}

// Covers a frame destroyed without UnassignControls. After a regular release the handler is
// already null here and nothing is done; otherwise the two callbacks pointing to this object would
// outlive it.
TvkLOAtruhazasReszvenyAtruhazas::~TvkLOAtruhazasReszvenyAtruhazas()
{
    // A frame freed while bound leaves the handler nothing of its own.
    if (FRészvényÁtruházás && GetNodeHandler()) {
        FRészvényÁtruházás->UnsubscribeFromOnChange(
            TNotifyEvent(this, &TvkLOAtruhazasReszvenyAtruhazas::TransferChanged));
        FRészvényÁtruházás->SetOnQueryState(TQueryState());
    }
}

void TvkLOAtruhazasReszvenyAtruhazas::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FRészvényÁtruházás = Value ? dynamic_cast<TRészvényÁtruházás *>(Value->GetComponent()) : nullptr;
    if (FRészvényÁtruházás)
        BindSequence(vkLORSCAtruhazasRAMegtagadasOka, FRészvényÁtruházás->MegtagadásOka.get(), FRészvényÁtruházás);
}

// The order matters: the box and the reason rows are bound, then the reasons are recorded, and the
// change subscription comes last. Opening a document therefore does not count as an edit, and the
// consent flag is not rewritten by it.
void TvkLOAtruhazasReszvenyAtruhazas::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FRészvényÁtruházás)
        return;
    lokit::Bind(FRészvényÁtruházás->KívülállóraÁtruházáshozBelegyezésNemSzükséges, vkcbBeleegyezesNemKell);
    vkLORSCAtruhazasRAMegtagadasOka->AssignControls();
    FRészvényÁtruházás->SetOnQueryState(TQueryState(this, &TvkLOAtruhazasReszvenyAtruhazas::QueryState));
    // The document is shown as it is: the model gave the flag to a document
    // holding neither it nor a reason, and a flag beside reasons stays, the
    // model's error showing the conflict until the user edits the reasons.
    FReasonsSeen = ReasonsHeld();
    // From here on a change is measured against the list just recorded; subscribing before that
    // would compare the first report with an outdated list.
    FRészvényÁtruházás->SubscribeToOnChange(TNotifyEvent(this, &TvkLOAtruhazasReszvenyAtruhazas::TransferChanged));
    UpdateLabel();
}

void TvkLOAtruhazasReszvenyAtruhazas::UnassignControls()
{
    // Both callbacks are removed before the rows and the box are released, so changes reported
    // during the release cannot rewrite the flag. The subscription is found again by the same
    // object and method, so this pair must match the one used in AssignControls.
    if (FRészvényÁtruházás) {
        FRészvényÁtruházás->UnsubscribeFromOnChange(
            TNotifyEvent(this, &TvkLOAtruhazasReszvenyAtruhazas::TransferChanged));
        FRészvényÁtruházás->SetOnQueryState(TQueryState());
        vkLORSCAtruhazasRAMegtagadasOka->UnassignControls();
        lokit::Unbind(FRészvényÁtruházás->KívülállóraÁtruházáshozBelegyezésNemSzükséges);
    }
    FRészvényÁtruházás = nullptr;
    TvkStripe::UnassignControls();
}

void TvkLOAtruhazasReszvenyAtruhazas::QueryState(IvkXMLHandlerComponent *)
{
    // Reading the state only shows: the flag follows the user's edits alone.
    UpdateLabel();
}

// Tells the user's edits from other reports by comparing texts. When the only reason goes from
// empty to "x", the list differs and the flag is worked out again; when a row is merely bound, the
// list is equal and the report is dropped. Reports raised by writing the flag itself are stopped
// by FUpdating.
void TvkLOAtruhazasReszvenyAtruhazas::TransferChanged(vk::Object *)
{
    if (FUpdating || !FRészvényÁtruházás)
        return;
    // A row of a long list is built only when it comes near the view, and
    // binding it reports its reason as changed: only a report that finds the
    // reasons other than they were comes from the user's edit.
    QStringList Reasons = ReasonsHeld();
    if (Reasons == FReasonsSeen)
        return;
    // Recorded before the flag is updated, so a further report about the same edit already finds
    // the lists equal.
    FReasonsSeen = std::move(Reasons);
    UpdateBeleegyezes();
}

// Reads the texts from the XML nodes and not from the memos, as a row may not have been built yet.
// Order and number count too: one empty reason gives a list of one empty text, which differs from
// an empty list. Without a handler or a sequence the list is empty.
QStringList TvkLOAtruhazasReszvenyAtruhazas::ReasonsHeld() const
{
    QStringList Texts;
    if (const TLOSequence *Reasons = FRészvényÁtruházás ? FRészvényÁtruházás->MegtagadásOka.get() : nullptr)
        for (const TLOParentedNodeHandler *Reason : Reasons->List())
            Texts << Reason->GetXMLNode().peekText();
    return Texts;
}

// Keeps the flag and the reasons opposite to each other: a reason clears the flag, no reason sets
// it. It writes when the two disagree with that rule and otherwise leaves the document alone.
void TvkLOAtruhazasReszvenyAtruhazas::UpdateBeleegyezes()
{
    if (FUpdating || !FRészvényÁtruházás)
        return;
    TTrueBoolean *Flag = FRészvényÁtruházás->KívülállóraÁtruházáshozBelegyezésNemSzükséges;
    TLOSequence *Reasons = FRészvényÁtruházás->MegtagadásOka.get();
    if (!Flag || !Reasons)
        return;
    const bool ReasonGiven = Reasons->Changed();
    // Different values already mean a consistent state. Both true means a reason beside a set
    // flag, so the flag is emptied; both false means neither is there, so the flag becomes "true".
    if (IsChanged(Flag) != ReasonGiven)
        return;
    // Writing the box is itself a change below the transfer; the scope keeps TransferChanged and
    // this method from running again on account of it.
    TFlagScope Scope(FUpdating);
    // Written through the binding, as the box cannot be clicked.
    vkcbBeleegyezesNemKell->SetXMLValue(ReasonGiven ? QString() : QStringLiteral("true"));
    // The reasons were not edited by this write, so their status display is refreshed explicitly
    // once the flag has changed.
    Reasons->UpdateStatusDisplays();
}

// The plural caption needs at least two rows: none or one gives the singular, two the plural. Rows
// are counted whether or not they hold text.
void TvkLOAtruhazasReszvenyAtruhazas::UpdateLabel()
{
    const TLOSequence *Reasons = FRészvényÁtruházás ? FRészvényÁtruházás->MegtagadásOka.get() : nullptr;
    vklblMegtagadasOka->SetCaption(Reasons && Reasons->Count() >= 2 ? SMegtagadasOkai : SMegtagadasOka);
}

// --- additional payment ---

TvkLOPotbefizetesPotbefizetes::TvkLOPotbefizetesPotbefizetes(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 10);
    lokit::Label(this, QStringLiteral("A pótbefizetés legmagasabb összege: "), 0, 2);
    lokit::Info(this, {QStringLiteral("Az összeget számmal és betűvel, a "),
                       QStringLiteral("pénznemet rövidítéssel kiírva kell megadni. ")},
                626, 4);
    vkLOMoneyTypeLegmagasabbOsszeg = new TvkLOCommonMoneyType(this);
    vkLOMoneyTypeLegmagasabbOsszeg->move(0, 24);
    int Y = 24 + vkLOMoneyTypeLegmagasabbOsszeg->height() + 6;
    lokit::Label(this, QStringLiteral("A pótbefizetés gyakorisága: "), 0, Y + 2);
    lokit::Info(this, {QStringLiteral("Ha pótbefizetés előírható, valamelyik pont kötelezően jelölendő. ")}, 626,
                Y + 4);
    Y += 26;
    // Kept because Y moves on: the outline drawn later has to start at the first of the two
    // frequency choices.
    const int FrequencyTop = Y;
    vkcbEgyAlkalommal = new TvkCheckBox(this);
    vkcbEgyAlkalommal->SetCaption(QStringLiteral("Üzleti évenként legfeljebb egy alkalommal"));
    vkcbEgyAlkalommal->SetTxtChecked(QStringLiteral("true"));
    vkcbEgyAlkalommal->setGeometry(20, Y, 400, 21);
    Y += 28;
    TvkLabel *Yearly = lokit::Label(this, QStringLiteral("Üzleti évenként "), 20, Y + 4);
    vkneUzletiEvenkent = new TvkNumEdit(this);
    vkneUzletiEvenkent->setAlignment(Qt::AlignCenter);
    vkneUzletiEvenkent->setToolTip(QStringLiteral("Számmal megadva"));
    vkneUzletiEvenkent->setGeometry(Yearly->x() + Yearly->width() + 2, Y, 50, TvkEdit::CDefaultHeight);
    TvkLabel *Times = lokit::Label(this, QStringLiteral(" alkalommal "),
                                   vkneUzletiEvenkent->x() + vkneUzletiEvenkent->width() + 2, Y + 4);
    Y += TvkEdit::CDefaultHeight;
    // The outline encloses both choices. It starts at 18, and its least width of 404 reaches 422,
    // two beyond the check box that ends at 420; if the line with the number ends further right,
    // that edge decides.
    shpGyakorisagaHiba =
        lokit::RedFrame(this, QRect(18, FrequencyTop, std::max(404, Times->x() + Times->width() - 18), Y - FrequencyTop));
    resize(lokit::CFrameWidth, Y + 6);
    // These two events are attached once, for the life of the widgets, and so also fire while
    // values are being loaded. The handlers ask Hooked() before they act.
    vkcbEgyAlkalommal->SetOnCheckedTrue(TCheckEvent(this, &TvkLOPotbefizetesPotbefizetes::EgyAlkalommalCheckedTrue));
    vkneUzletiEvenkent->SetOnChange(TNotifyEvent(this, &TvkLOPotbefizetesPotbefizetes::UzletiEvenkentChange));
}

void TvkLOPotbefizetesPotbefizetes::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FPótbefizetés = Value ? dynamic_cast<TPótbefizetés *>(Value->GetComponent()) : nullptr;
}

// Tells whether the frame is fully bound. The query hook is set last in AssignControls and removed
// first in UnassignControls, so a widget event during loading or release is seen as not coming
// from the user.
bool TvkLOPotbefizetesPotbefizetes::Hooked() const
{
    return FPótbefizetés && FPótbefizetés->GetOnQueryState();
}

void TvkLOPotbefizetesPotbefizetes::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FPótbefizetés)
        return;
    // The amount's frame receives its handler here and not in SetNodeHandler, directly before it
    // is bound.
    vkLOMoneyTypeLegmagasabbOsszeg->SetNodeHandler(FPótbefizetés->LegmagasabbÖsszeg);
    vkLOMoneyTypeLegmagasabbOsszeg->AssignControls();
    if (TLOGyakoriság *Frequency = FPótbefizetés->Gyakoriság) {
        lokit::Bind(Frequency->EgyAlkalommal, vkcbEgyAlkalommal);
        lokit::Bind(Frequency->ÜzletiÉvenként, vkneUzletiEvenkent);
    }
    FPótbefizetés->SetOnQueryState(TQueryState(this, &TvkLOPotbefizetesPotbefizetes::QueryState));
    UpdateHiba();
}

void TvkLOPotbefizetesPotbefizetes::UnassignControls()
{
    if (FPótbefizetés) {
        // Removing the hook first also makes Hooked() false, so a field emptied by unbinding
        // cannot clear the other one in the document.
        FPótbefizetés->SetOnQueryState(TQueryState());
        if (TLOGyakoriság *Frequency = FPótbefizetés->Gyakoriság) {
            lokit::Unbind(Frequency->ÜzletiÉvenként);
            lokit::Unbind(Frequency->EgyAlkalommal);
        }
    }
    vkLOMoneyTypeLegmagasabbOsszeg->UnassignControls();
    FPótbefizetés = nullptr;
    UpdateHiba();
    TvkStripe::UnassignControls();
}

void TvkLOPotbefizetesPotbefizetes::QueryState(IvkXMLHandlerComponent *)
{
    UpdateHiba();
}

// The frequency is outlined when the payment holds some data, its status display is on and the
// model reports an error for it. A wholly empty payment is thus not marked, since it need not be
// filled in.
void TvkLOPotbefizetesPotbefizetes::UpdateHiba()
{
    TLOGyakoriság *Frequency = FPótbefizetés ? FPótbefizetés->Gyakoriság : nullptr;
    lokit::ShowFrame(shpGyakorisagaHiba, Frequency && FPótbefizetés->Changed() &&
                                             Frequency->GetStatusDisplayEnabled() && Frequency->GetState() == vksError);
}

// Checking "at most once" empties the yearly number. That clearing changes the number field, whose
// event would in turn clear the box just checked; FExcluding stops this return path.
void TvkLOPotbefizetesPotbefizetes::EgyAlkalommalCheckedTrue(vk::Object *, bool &)
{
    if (!Hooked() || !FPótbefizetés->Gyakoriság || !FPótbefizetés->Gyakoriság->ÜzletiÉvenként)
        return;
    TFlagScope Scope(FExcluding);
    FPótbefizetés->Gyakoriság->ÜzletiÉvenként->Clear();
}

// The opposite direction: typing 3 as the yearly number clears the box. No flag is needed here,
// because the box reports back when it becomes checked, not when it is cleared.
void TvkLOPotbefizetesPotbefizetes::UzletiEvenkentChange(vk::Object *)
{
    if (FExcluding || !Hooked() || !FPótbefizetés->Gyakoriság || !FPótbefizetés->Gyakoriság->EgyAlkalommal)
        return;
    FPótbefizetés->Gyakoriság->EgyAlkalommal->Clear();
}
