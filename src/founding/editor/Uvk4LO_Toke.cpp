/*
 * Builds the editor frames for the capital and share chapters and ties them to nodes of the XML
 * model. Constructors stack captions and sub-frames downwards with a running Y, which usually
 * becomes the frame's height. A frame is then used in three steps: SetNodeHandler casts the node
 * to the class the frame edits and keeps the pointer, AssignControls binds the controls, and
 * UnassignControls releases them and clears the pointer. With a null node or one of another class
 * the pointer stays null and AssignControls does no more than its base part. Binding again after a
 * release needs a new SetNodeHandler call.
 */
#include "Uvk4LO_Toke.h"

#include "Uvk4LOFrameKit.h"
#include "Uvk4LORepeatStripeContainer.h"
#include "Uvk4LOStripes.h"
#include "Uvk4LO_Common.MoneyType.h"
#include "Uvk4LO_Common.Number.h"

#include "founding/model/Uvk4LOXML.Hozzajarulas.h"

#include "framework/widgets/UStripeRegistry.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/RectShape.h"

using namespace Uvk4LOXML;

namespace {

const QStringList CMoneyHint = {QStringLiteral("Az összeget számmal és betűvel, a "),
                                QStringLiteral("pénznemet rövidítéssel kiírva kell megadni. ")};
const QStringList CCountHint = {QStringLiteral("A darabszám számmal és betűvel megadva")};
const QStringList CNonCashHint = {QStringLiteral("Nem pénzbeli vagyoni hozzájárulás esetén kötelezően kitöltendő. "),
                                  QStringLiteral("Több nem pénzbeli vagyoni hozzájárulás esetén bővíthető. ")};

// Puts the "mandatory" line in front, so Mandatory(CMoneyHint) yields three strings; the shared
// constant itself is not changed.
QStringList Mandatory(const QStringList &Hint)
{
    return QStringList{QStringLiteral("Kitöltése kötelező.")} + Hint;
}

// A caption with its info icon on one line; Y moves below it.
TvkLabel *Caption(QWidget *Parent, int &Y, const QString &Text, const QStringList &Hint)
{
    TvkLabel *Label = lokit::Label(Parent, Text, 0, Y);
    // The icon is placed before Y moves on, so it sits on the caption's line. From Y = 2 the
    // caption goes to 2, the icon to 4, and the next item to 24.
    if (!Hint.isEmpty())
        lokit::Info(Parent, Hint, Label->width() + 4, Y + 2);
    Y += 22;
    return Label;
}

// Gives the frame to Parent, which then owns it in the Qt way, and returns it with its own type so
// callers can store it without a cast. The height is read just once, here, so the frame must have
// its size before it is passed in.
template <class T>
T *Below(QWidget *Parent, int &Y, T *Frame)
{
    Frame->setParent(Parent);
    Frame->move(0, Y);
    Y += Frame->height() + 6;
    return Frame;
}

// From Y = 2 the caption is at 2 and the money frame at 24; a frame 30 high leaves Y at 60. The
// label is dropped, so a caller that must keep it uses Caption and Below directly.
TvkLOCommonMoneyType *MoneyBand(QWidget *Parent, int &Y, const QString &Text, const QStringList &Hint)
{
    Caption(Parent, Y, Text, Hint);
    return Below(Parent, Y, new TvkLOCommonMoneyType());
}

// The count hint is fixed here; a band that needs another hint cannot use this helper.
TvkLOCommonNumber *NumberBand(QWidget *Parent, int &Y, const QString &Text)
{
    Caption(Parent, Y, Text, CCountHint);
    return Below(Parent, Y, new TvkLOCommonNumber());
}

// Takes the frame by its base class, so one helper serves money, number and looked-up frames, and
// the virtual call reaches the override of the real class. A null handler is passed on as it is.
void Hand(TvkStripe *Frame, IvkXMLHandlerComponent *Handler)
{
    Frame->SetNodeHandler(Handler);
}

// A frame of another chapter, found by its class name; a caption-only
// stand-in while that class is not registered.
TvkStripe *FrameByName(const char *Name)
{
    // Either way the new frame has been given no parent here, so the caller must parent it or
    // delete it.
    if (TvkStripeClass Class = RequireStripeClass(QString::fromLatin1(Name)))
        return Class->Create();
    auto *Placeholder = new TvkLOPlaceholder();
    Placeholder->SetFrameClassName(QString::fromLatin1(Name));
    return Placeholder;
}

// The rows of the contributions in kind (description and value).
TvkLORepeatStripeContainer *NonCashRows(QWidget *Parent, int &Y, TvkLORepeatStripe *&FirstRow)
{
    TvkStripe *Made = FrameByName("TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas");
    // The lookup promises no more than a TvkStripe, while the container needs a repeat row.
    // Anything else is deleted, as no parent owns it yet, and an empty row 30 high takes its
    // place. FirstRow is therefore never null on return.
    FirstRow = dynamic_cast<TvkLORepeatStripe *>(Made);
    if (!FirstRow) {
        delete Made;
        FirstRow = new TvkLORepeatStripe();
        FirstRow->resize(lokit::CFrameWidth, 30);
    }
    auto *Container = new TvkLORepeatStripeContainer(Parent);
    // The container starts with the height of its first row, which is why the row is made before
    // it.
    Container->setGeometry(0, Y, lokit::CFrameWidth, FirstRow->height());
    FirstRow->setParent(Container);
    Container->SetRSWarningNaming(QStringLiteral("A nem pénzbeli vagyoni hozzájárulás"));
    Container->SetFirstChild(FirstRow);
    // Must come before Y is advanced, because the next item is placed by the fitted height and not
    // by the starting one.
    Container->FitHeightToRows();
    Y += Container->height() + 6;
    return Container;
}

void BindSequence(TvkLORepeatStripeContainer *Container, TLOSequence *Sequence, IvkXMLHandlerComponent *Owner)
{
    // With either pointer missing the container is left as it was; it is never given a node
    // without a sequence.
    if (!Owner || !Sequence)
        return;
    // The container needs both: the sequence that holds the rows and, as its node, the object that
    // owns that sequence. The sequence is set first, so it is already there when the node arrives.
    Container->SetNamedSequence(Sequence);
    Container->SetNodeHandler(Owner);
}

} // namespace

// --- the valuation of the contributions in kind

TvkLOTokeNemPenzbeliVagyoniHozzajarulasE::TvkLOTokeNemPenzbeliVagyoniHozzajarulasE(QWidget *Parent)
    : TvkLOTermeszetesVagyNemTermeszetes(Parent)
{
    int Y = 2;
    vklblCaption =
        Caption(this, Y, QStringLiteral("A nem pénzbeli vagyoni hozzájárulás értékelése "),
                {QStringLiteral("Szükség esetén kitöltendő ")});
    // The caption moves Y from 2 to 24, so the panel starts at 26, clear of the caption line.
    SetPanelTop(Y + 2);
}

// --- assets of the partnerships

TvkLOTokeVagyon::TvkLOTokeVagyon(QWidget *Parent) : TvkStripe(Parent)
{
    // The height of 10 is provisional; the real one is known after the last band and is set at the
    // end.
    resize(lokit::CFrameWidth, 10);
    int Y = 2;
    vkLOMoneyOsszeg = MoneyBand(this, Y, QStringLiteral("A társaság működéséhez szükséges vagyon mértéke "),
                                Mandatory(CMoneyHint));
    vkLOMoneyPenzbeli = MoneyBand(this, Y, QStringLiteral("Pénzbeli vagyoni hozzájárulás összege "), CMoneyHint);
    vkLOMoneyNemPenzbeli =
        MoneyBand(this, Y, QStringLiteral("Nem pénzbeli vagyoni hozzájárulás összege "), CMoneyHint);
    resize(lokit::CFrameWidth, Y);
}

void TvkLOTokeVagyon::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // The cast decides whether this frame is live. When it fails the money frames are not given
    // new nodes, and AssignControls does not reach them.
    FVagyon = Value ? dynamic_cast<TVagyon *>(Value->GetComponent()) : nullptr;
    if (!FVagyon)
        return;
    Hand(vkLOMoneyOsszeg, FVagyon->Összeg);
    Hand(vkLOMoneyPenzbeli, FVagyon->PénzbeliVagyoniBetétÖsszege);
    Hand(vkLOMoneyNemPenzbeli, FVagyon->NemPénzbeliVagyoniHozzájárulás);
}

void TvkLOTokeVagyon::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FVagyon)
        return;
    vkLOMoneyOsszeg->AssignControls();
    vkLOMoneyPenzbeli->AssignControls();
    vkLOMoneyNemPenzbeli->AssignControls();
}

void TvkLOTokeVagyon::UnassignControls()
{
    // The sub-frames are released in the reverse of the binding order, and without testing
    // FVagyon, so this also runs when nothing was bound.
    vkLOMoneyNemPenzbeli->UnassignControls();
    vkLOMoneyPenzbeli->UnassignControls();
    vkLOMoneyOsszeg->UnassignControls();
    FVagyon = nullptr;
    TvkStripe::UnassignControls();
}

// --- contributions in kind: amount and ratio

TvkLOTokeNemPenzbeliVagyoniHozzajarulas::TvkLOTokeNemPenzbeliVagyoniHozzajarulas(QWidget *Parent)
    : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 10);
    int Y = 0;
    vkLOMoneyOsszege =
        MoneyBand(this, Y, QStringLiteral("A nem pénzbeli vagyoni hozzájárulás összege "), CMoneyHint);
    TvkLabel *Ratio = lokit::Label(this, QStringLiteral("A nem pénzbeli vagyoni hozzájárulás aránya "), 0, Y + 4);
    vkneArany = new TvkNumEdit(this);
    vkneArany->setAlignment(Qt::AlignCenter);
    // Five characters are enough for a percentage such as 33.33 with its two decimals.
    vkneArany->SetMaxLength(5);
    vkneArany->SetDecimalPointAllowed(true);
    vkneArany->SetMaxFracDigits(2);
    vkneArany->setToolTip(QStringLiteral("Százalékos adattal megadva"));
    vkneArany->setGeometry(Ratio->width() + 4, Y, 60, TvkEdit::CDefaultHeight);
    // The edit is 60 wide, so an offset of 64 leaves a gap of 4 before the percent sign.
    TvkLabel *Percent = lokit::Label(this, QStringLiteral("% "), vkneArany->x() + 64, Y + 4);
    lokit::Info(this,
                {QStringLiteral("Nem pénzbeli vagyoni hozzájárulás  esetén "),
                 QStringLiteral("kötelezően kitöltendő, százalékos adattal megadva. ")},
                Percent->x() + Percent->width() + 4, Y + 6);
    Y += TvkEdit::CDefaultHeight + 6;
    resize(lokit::CFrameWidth, Y);
}

// Keeps the node and nothing more; the amount frame gets its own node later, in AssignControls.
void TvkLOTokeNemPenzbeliVagyoniHozzajarulas::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FNemPénzbeli = Value ? dynamic_cast<Toke::TNemPénzbeliVagyoniHozzájárulás *>(Value->GetComponent()) : nullptr;
}

void TvkLOTokeNemPenzbeliVagyoniHozzajarulas::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FNemPénzbeli)
        return;
    // The amount frame must have its node before its controls are assigned, and this is the one
    // place where it gets it.
    vkLOMoneyOsszege->SetNodeHandler(FNemPénzbeli->Összege);
    vkLOMoneyOsszege->AssignControls();
    lokit::Bind(FNemPénzbeli->Aránya, vkneArany);
}

void TvkLOTokeNemPenzbeliVagyoniHozzajarulas::UnassignControls()
{
    // Unbinding reaches the ratio through the node, so it has to happen before the pointer is
    // cleared below.
    if (FNemPénzbeli)
        lokit::Unbind(FNemPénzbeli->Aránya);
    vkLOMoneyOsszege->UnassignControls();
    FNemPénzbeli = nullptr;
    TvkStripe::UnassignControls();
}

TvkLOTokeZrtNemPenzbeliVagyoniHozzajarulas::TvkLOTokeZrtNemPenzbeliVagyoniHozzajarulas(QWidget *Parent)
    : TvkLOTokeNemPenzbeliVagyoniHozzajarulas(Parent)
{
    // The base constructor has already sized the frame to its content, so height() is the first
    // free line and the valuation goes under the ratio.
    int Y = height();
    vkLOErtekelese = Below(this, Y, new TvkLOTokeNemPenzbeliVagyoniHozzajarulasE());
    resize(lokit::CFrameWidth, Y);
}

void TvkLOTokeZrtNemPenzbeliVagyoniHozzajarulas::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    FZrt = Value ? dynamic_cast<TZrtNemPénzbeliVagyoniHozzájárulás *>(Value->GetComponent()) : nullptr;
    // The base would judge the node by its own, more general class. Passing null when the Zrt cast
    // fails keeps amount and ratio unbound too, so the frame is never half bound.
    TvkLOTokeNemPenzbeliVagyoniHozzajarulas::SetNodeHandler(FZrt ? Value : nullptr);
    if (FZrt)
        vkLOErtekelese->SetNodeHandler(FZrt->Értékelése);
}

void TvkLOTokeZrtNemPenzbeliVagyoniHozzajarulas::AssignControls()
{
    TvkLOTokeNemPenzbeliVagyoniHozzajarulas::AssignControls();
    if (FZrt)
        vkLOErtekelese->AssignControls();
}

void TvkLOTokeZrtNemPenzbeliVagyoniHozzajarulas::UnassignControls()
{
    // The added part goes first, then the base releases the amount and ratio and clears its own
    // pointer.
    vkLOErtekelese->UnassignControls();
    FZrt = nullptr;
    TvkLOTokeNemPenzbeliVagyoniHozzajarulas::UnassignControls();
}

// --- registered capital and share capital

TvkLOTokeTorzstoke::TvkLOTokeTorzstoke(QWidget *Parent)
    : TvkLOTokeTorzstoke(Parent, QStringLiteral("A törzstőke összege "), new TvkLOTokeNemPenzbeliVagyoniHozzajarulas())
{
}

// Shared by both capital frames: the subclass supplies the caption of the total and the frame for
// the contributions in kind. NonCash must come without an owner, since Below hands it to this
// frame.
TvkLOTokeTorzstoke::TvkLOTokeTorzstoke(QWidget *Parent, const QString &TotalCaption,
                                       TvkLOTokeNemPenzbeliVagyoniHozzajarulas *NonCash)
    : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 10);
    int Y = 2;
    // Done in two steps instead of with MoneyBand, because the label of the total is kept in
    // vklblOsszeg.
    vklblOsszeg = Caption(this, Y, TotalCaption, CMoneyHint);
    vkLOMoneyOsszeg = Below(this, Y, new TvkLOCommonMoneyType());
    vkLOMoneyPenzbeli = MoneyBand(this, Y, QStringLiteral("A pénzbeli vagyoni betét összege "), CMoneyHint);
    vkLONemPenzbeli = Below(this, Y, NonCash);
    resize(lokit::CFrameWidth, Y);
}

// Value must not be null; SetNodeHandler checks that before calling. The members are written after
// the cast has succeeded, so a refusal changes nothing. Copying the parts into members of common
// types lets the other methods work without knowing the node's class.
bool TvkLOTokeTorzstoke::Accept(IvkXMLHandlerComponent *Value)
{
    auto *Tőke = dynamic_cast<TTörzsTőke *>(Value->GetComponent());
    if (!Tőke)
        return false;
    FTőke = Tőke;
    FÖsszeg = Tőke->Összeg;
    FPénzbeli = Tőke->PénzbeliVagyoniBetétÖsszege;
    FNemPénzbeli = Tőke->NemPénzbeliVagyoniHozzájárulás;
    return true;
}

void TvkLOTokeTorzstoke::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // Cleared before Accept, which writes nothing when it refuses; otherwise pointers into the
    // previous node would survive.
    FTőke = nullptr;
    FÖsszeg = FPénzbeli = nullptr;
    FNemPénzbeli = nullptr;
    // The contributions in kind get their node at once, while the two money frames wait for
    // AssignControls.
    if (Value && Accept(Value))
        vkLONemPenzbeli->SetNodeHandler(FNemPénzbeli);
}

void TvkLOTokeTorzstoke::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FTőke)
        return;
    // Both money frames get their nodes before either is assigned; SetNodeHandler has only stored
    // the pointers.
    vkLOMoneyOsszeg->SetNodeHandler(FÖsszeg);
    vkLOMoneyPenzbeli->SetNodeHandler(FPénzbeli);
    vkLOMoneyOsszeg->AssignControls();
    vkLOMoneyPenzbeli->AssignControls();
    vkLONemPenzbeli->AssignControls();
}

void TvkLOTokeTorzstoke::UnassignControls()
{
    vkLONemPenzbeli->UnassignControls();
    vkLOMoneyPenzbeli->UnassignControls();
    vkLOMoneyOsszeg->UnassignControls();
    FTőke = nullptr;
    FÖsszeg = FPénzbeli = nullptr;
    FNemPénzbeli = nullptr;
    TvkStripe::UnassignControls();
}

TvkLOTokeAlaptoke::TvkLOTokeAlaptoke(QWidget *Parent)
    : TvkLOTokeTorzstoke(Parent, QStringLiteral("Az alaptőke összege "), new TvkLOTokeZrtNemPenzbeliVagyoniHozzajarulas())
{
}

// Same contract as the base version, for the share capital node. Its contributions in kind go to
// the Zrt frame made in the constructor, which accepts just the Zrt node class, so the two must be
// changed together.
bool TvkLOTokeAlaptoke::Accept(IvkXMLHandlerComponent *Value)
{
    auto *Tőke = dynamic_cast<TAlapTőke *>(Value->GetComponent());
    if (!Tőke)
        return false;
    FTőke = Tőke;
    FÖsszeg = Tőke->Összeg;
    FPénzbeli = Tőke->PénzbeliVagyoniBetétÖsszege;
    FNemPénzbeli = Tőke->NemPénzbeliVagyoniHozzájárulás;
    return true;
}

// --- share capital of the one-member Zrt

TvkLOTokeEZRTAlaptoke::TvkLOTokeEZRTAlaptoke(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 10);
    int Y = 2;
    vkLOMoneyOsszeg = MoneyBand(this, Y, QStringLiteral("Az alaptőke összege "), CMoneyHint);
    // This may be the placeholder, so the member is a plain TvkStripe and is used through the
    // virtual methods alone.
    vkLOPenzbeliVagyoniBetet = Below(this, Y, FrameByName("TvkLOHozzajarulasPenzbeliVagyoniBetet"));
    Caption(this, Y, QStringLiteral("Nem pénzbeli vagyoni hozzájárulás "), CNonCashHint);
    // Also sets vkLORSNemPenzbeli, the first row, through the reference parameter.
    vkLORSCNemPenzbeli = NonCashRows(this, Y, vkLORSNemPenzbeli);
    vkLOErtekeles = Below(this, Y, new TvkLOTokeNemPenzbeliVagyoniHozzajarulasE());
    resize(lokit::CFrameWidth, Y);
}

void TvkLOTokeEZRTAlaptoke::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FAlapTőke = Value ? dynamic_cast<TEZRTAlapTőke *>(Value->GetComponent()) : nullptr;
    if (!FAlapTőke)
        return;
    Hand(vkLOMoneyOsszeg, FAlapTőke->Összeg);
    Hand(vkLOPenzbeliVagyoniBetet, FAlapTőke->PénzbeliVagyoniHozzájárulás);
    // The rows hang on the capital node itself, so that node is passed as the owner beside its
    // sequence.
    BindSequence(vkLORSCNemPenzbeli, FAlapTőke->NemPénzbeliVagyoniHozzájárulás.get(), FAlapTőke);
    Hand(vkLOErtekeles, FAlapTőke->Értékelés);
}

void TvkLOTokeEZRTAlaptoke::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FAlapTőke)
        return;
    vkLOMoneyOsszeg->AssignControls();
    vkLOPenzbeliVagyoniBetet->AssignControls();
    vkLORSCNemPenzbeli->AssignControls();
    vkLOErtekeles->AssignControls();
}

void TvkLOTokeEZRTAlaptoke::UnassignControls()
{
    // Released from the bottom up, the valuation first and the total last, the reverse of
    // AssignControls.
    vkLOErtekeles->UnassignControls();
    vkLORSCNemPenzbeli->UnassignControls();
    vkLOPenzbeliVagyoniBetet->UnassignControls();
    vkLOMoneyOsszeg->UnassignControls();
    FAlapTőke = nullptr;
    TvkStripe::UnassignControls();
}

// --- capital of the sole trader

TvkLOTokeECToke::TvkLOTokeECToke(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 10);
    int Y = 2;
    vkLOMoneyOsszeg = MoneyBand(this, Y, QStringLiteral("A tőke összege "), CMoneyHint);
    vkLOMoneyPenzbeli = MoneyBand(this, Y, QStringLiteral("A pénzbeli vagyoni betét összege "), CMoneyHint);
    Caption(this, Y, QStringLiteral("A nem pénzbeli vagyoni hozzájárulás összege "), CNonCashHint);
    // Here the rows come last and, unlike in the one-member Zrt, no valuation follows them.
    vkLORSCNemPenzbeli = NonCashRows(this, Y, vkLORSNemPenzbeli);
    resize(lokit::CFrameWidth, Y);
}

void TvkLOTokeECToke::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FTőke = Value ? dynamic_cast<TECTőke *>(Value->GetComponent()) : nullptr;
    if (!FTőke)
        return;
    Hand(vkLOMoneyOsszeg, FTőke->Összeg);
    Hand(vkLOMoneyPenzbeli, FTőke->PénzbeliVagyoniBetétÖsszege);
    // A capital node without a sequence still binds its two amounts; BindSequence then skips the
    // rows.
    BindSequence(vkLORSCNemPenzbeli, FTőke->NemPénzbeliVagyoniHozzájárulás.get(), FTőke);
}

void TvkLOTokeECToke::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FTőke)
        return;
    vkLOMoneyOsszeg->AssignControls();
    vkLOMoneyPenzbeli->AssignControls();
    vkLORSCNemPenzbeli->AssignControls();
}

void TvkLOTokeECToke::UnassignControls()
{
    // The rows are released while FTőke, the owner of their sequence, is still set.
    vkLORSCNemPenzbeli->UnassignControls();
    vkLOMoneyPenzbeli->UnassignControls();
    vkLOMoneyOsszeg->UnassignControls();
    FTőke = nullptr;
    TvkStripe::UnassignControls();
}

// --- shares

TvkLOTokeReszveny::TvkLOTokeReszveny(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 10);
    int Y = 2;
    vkLONumberDarabszam = NumberBand(this, Y, QStringLiteral("A részvények száma: "));
    vkLOMoneyNevertek = MoneyBand(this, Y, QStringLiteral("A részvények névértéke "), Mandatory(CMoneyHint));
    vkLOMoneyKibocsatasiErtek =
        MoneyBand(this, Y, QStringLiteral("A részvények kibocsátási értéke "), Mandatory(CMoneyHint));
    TvkLabel *Issue = lokit::Label(this, QStringLiteral("A részvények előállítása "), 0, Y + 2);
    vkrgElollitasa = new TvkRadioButtonGroup(this);
    int X = Issue->width() + 8;
    // Places a button at X and moves X past it, so the order of the calls is the order on screen.
    // A text 100 wide gives a button of 140 and moves X by 148. The caption and the text for the
    // checked state are separate, so the wording can change without touching the value.
    const auto Button = [&](const QString &Text, const QString &Value) {
        auto *Result = new TvkRadioButton(this);
        Result->SetCaption(Text);
        Result->SetTxtChecked(Value);
        Result->SetRadioButtonGroup(vkrgElollitasa);
        Result->SetWordWrap(false);
        Result->resize(Result->fontMetrics().horizontalAdvance(Text) + 40, 21);
        Result->move(X, Y);
        X += Result->width() + 8;
        return Result;
    };
    // Remembers where the buttons begin, as each call moves X and the outline needs both ends.
    const int Left = X;
    vkrbNyomdai = Button(QStringLiteral("nyomdai úton történik"), QStringLiteral("Nyomdai"));
    vkrbDematerializalt = Button(QStringLiteral("dematerializált módon történik"), QStringLiteral("Dematerializált"));
    lokit::Info(this, {QStringLiteral("Valamelyik pont jelölendő ")}, X, Y + 2);
    // X already includes the gap of 8 after the last button, which is taken off again. With
    // buttons of 140 and 180, X is Left + 336 and the outline is 328 wide.
    shpElollitasaHiba = lokit::RedFrame(this, QRect(Left, Y, X - Left - 8, 21));
    Y += 30;
    resize(lokit::CFrameWidth, Y);
}

// Comparing the callback's object with this frame leaves alone a check that another frame has set
// on the same node since.
TvkLOTokeReszveny::~TvkLOTokeReszveny()
{
    // A frame freed while bound must not stay the handler's state check.
    if (FRészvény && GetNodeHandler() && FRészvény->GetOnQueryState().object() == this)
        FRészvény->SetOnQueryState(TQueryState());
}

void TvkLOTokeReszveny::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FRészvény = Value ? dynamic_cast<TRészvény *>(Value->GetComponent()) : nullptr;
    if (!FRészvény)
        return;
    Hand(vkLONumberDarabszam, FRészvény->Darabszám);
    Hand(vkLOMoneyNevertek, FRészvény->Névérték);
    Hand(vkLOMoneyKibocsatasiErtek, FRészvény->KibocsátásiÉrték);
}

void TvkLOTokeReszveny::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FRészvény)
        return;
    vkLONumberDarabszam->AssignControls();
    vkLOMoneyNevertek->AssignControls();
    vkLOMoneyKibocsatasiErtek->AssignControls();
    lokit::Bind(FRészvény->Előállítása, vkrgElollitasa);
    // Set after the radio group is bound, so the state check finds the form of issue already
    // connected.
    FRészvény->SetOnQueryState(TQueryState(this, &TvkLOTokeReszveny::QueryState));
    // The callback acts on later state queries, so the outline is brought up to date once by hand.
    UpdateHiba();
}

void TvkLOTokeReszveny::UnassignControls()
{
    if (FRészvény) {
        // Taken off before the field is unbound, so a state query during the release does not come
        // back to this frame.
        FRészvény->SetOnQueryState(TQueryState());
        lokit::Unbind(FRészvény->Előállítása);
    }
    // Hidden outright, because FRészvény is still set here and UpdateHiba could show the outline
    // again.
    lokit::ShowFrame(shpElollitasaHiba, false);
    vkLOMoneyKibocsatasiErtek->UnassignControls();
    vkLOMoneyNevertek->UnassignControls();
    vkLONumberDarabszam->UnassignControls();
    FRészvény = nullptr;
    TvkStripe::UnassignControls();
}

// The sender is ignored; the outline is worked out afresh from FRészvény.
void TvkLOTokeReszveny::QueryState(IvkXMLHandlerComponent *)
{
    UpdateHiba();
}

void TvkLOTokeReszveny::UpdateHiba()
{
    // Short-circuit order matters: the node is tested before it is used, and the field before its
    // state is read. With no node, or with status display turned off, the outline is hidden even
    // if the field is in error.
    lokit::ShowFrame(shpElollitasaHiba, FRészvény && FRészvény->GetStatusDisplayEnabled() &&
                                            FRészvény->Előállítása &&
                                            FRészvény->Előállítása->GetState() == vksError);
}

TvkLOTokeEZRTReszveny::TvkLOTokeEZRTReszveny(QWidget *Parent) : TvkLOTokeReszveny(Parent)
{
    // Continues under the base content. If the base is 400 high, the heading is at 400, the first
    // caption at 424 and its number frame at 446.
    int Y = height();
    lokit::Label(this, QStringLiteral("A részvényest megillető részvények megoszlása "), 0, Y);
    Y += 24;
    vkLONumberPenzbeliUtan = NumberBand(this, Y, QStringLiteral("A pénzbeli vagyoni hozzájárulás után "));
    vkLONumberNemPenzbeliUtan = NumberBand(this, Y, QStringLiteral("A nem pénzbeli vagyoni hozzájárulás után "));
    resize(lokit::CFrameWidth, Y);
}

void TvkLOTokeEZRTReszveny::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    // The node goes to the base unfiltered, so an ordinary share node still binds the common
    // fields while the two split counts stay unbound.
    TvkLOTokeReszveny::SetNodeHandler(Value);
    FEZRTRészvény = Value ? dynamic_cast<TEZRTRészvény *>(Value->GetComponent()) : nullptr;
    if (!FEZRTRészvény)
        return;
    Hand(vkLONumberPenzbeliUtan, FEZRTRészvény->PénzbeliVagyoniHozzájárulásUtán);
    Hand(vkLONumberNemPenzbeliUtan, FEZRTRészvény->NemPénzbeliVagyoniHozzájárulásUtán);
}

void TvkLOTokeEZRTReszveny::AssignControls()
{
    // The base part also installs the state check and refreshes the outline; the split counts take
    // no part in that.
    TvkLOTokeReszveny::AssignControls();
    if (!FEZRTRészvény)
        return;
    vkLONumberPenzbeliUtan->AssignControls();
    vkLONumberNemPenzbeliUtan->AssignControls();
}

void TvkLOTokeEZRTReszveny::UnassignControls()
{
    // The split counts are released before the base, which then removes the state check, hides the
    // outline and clears FRészvény.
    vkLONumberNemPenzbeliUtan->UnassignControls();
    vkLONumberPenzbeliUtan->UnassignControls();
    FEZRTRészvény = nullptr;
    TvkLOTokeReszveny::UnassignControls();
}
