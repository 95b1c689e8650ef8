/*
 * Builds the stripe on which a company's period of operation is chosen as indefinite or as fixed
 * until a date, and ties it to the first entry of its section. Five thin classes each hand one
 * text record to a common base, whose constructor lays out one of two designs and wires the
 * events. SetNodeHandler has to find the entry before AssignControls can bind it. FAssigned
 * separates loading from editing: the look is refreshed at any time, but the choice and the date
 * act on each other only while it is true.
 */
#include "Uvk4SZM_mukodes_idotartama.h"

#include "USZMStripeKit.h"
#include "Uvk4CheckText.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/UTextUtils.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"

#include <QFrame>
#include <QMouseEvent>

using namespace Uvk4SZM;
using namespace szmkit;
using namespace Qt::StringLiterals;

// One stripe class's texts; Form names the company form whose rules apply.
struct TSZMDurationTexts
{
    // Key into the rule table only; the layout comes from KftLayout. CBase names vkSZMBt, whose
    // row holds the same values as the vkSZMKkt row.
    TvkSZMType Form;
    bool KftLayout;
    const char16_t *Heading, *Indefinite, *Fixed;
    // Base layout: the text after the date. Kft layout: the line after the choice,
    // the second point's text before and after the date.
    const char16_t *Suffix, *Closing, *Point2, *Point2End;
    const char16_t *DateInfo[2];
};

namespace {

using R = TSZMDurationRules;

// The rules between the choice and the date, per company form.
const TSZMDurationRules CDurationRules[] = {
    // IndefiniteClearsDate, DateTicksFixed, ClickTicksFixed, UnderlineFollowsFixed, BoldLabel
    /* vkSZMKft    */ {true, true, false, false, R::blHeading},
    /* vkSZM1szKft */ {true, true, false, false, R::blHeading},
    /* vkSZMBt     */ {true, true, true, true, R::blSuffix},
    /* vkSZMKkt    */ {true, true, true, true, R::blSuffix},
    /* vkSZMEc     */ {false, false, false, true, R::blSuffix},
    /* vkSZMZrt    */ {false, false, false, true, R::blSuffix},
    /* vkSZM1szZrt */ {false, false, false, true, R::blSuffix},
};

const TSZMDurationRules &RulesOf(TvkSZMType Form)
{
    // Form 1 is row 0 and form 7 is row 6, so the rows must keep the order of the enumeration. A
    // value outside is pulled to the nearer end: 0 gives row 0 and 9 gives row 6, so the index
    // stays within the table.
    const int Index = std::clamp(static_cast<int>(Form), 1, 7) - 1;
    return CDurationRules[Index];
}

const TSZMDurationTexts CBase = {vkSZMBt, false, u"A társaság időtartama:", u"határozatlan.", u"határozott,",
                                 u" -ig.", nullptr, nullptr, nullptr, {nullptr, nullptr}};
const TSZMDurationTexts CEc = {vkSZMEc, false, u"Az egyéni cég időtartama:", u"határozatlan.", u"határozott,",
                               u" -ig.", nullptr, nullptr, nullptr, {nullptr, nullptr}};
const TSZMDurationTexts CZrt = {vkSZMZrt, false, u"A társaság időtartama:", u"határozatlan.", u"határozott,",
                                u" -ig.", nullptr, nullptr, nullptr, {nullptr, nullptr}};
const TSZMDurationTexts CKft = {vkSZMKft,
                                true,
                                u"1. A társaság: ",
                                u"határozatlan időre",
                                u"határozott időre",
                                nullptr,
                                u"jön létre.",
                                u"2. A tagok a társaságot",
                                u"-ig tartó határozott időre hozzák létre ",
                                {u"A IV. pont 1. alpont b) pontja jelölése esetén a kitöltés ",
                                 u"kötelező dátum vagy a határidő egyértelmű megadásával. "}};
// A copy of CKft with three fields changed, so a text edited there changes here too. CKft has to
// stand above, because objects of one source file are initialised in the order of their
// definition.
const TSZMDurationTexts CEgyszKft = [] {
    TSZMDurationTexts T = CKft;
    T.Form = vkSZM1szKft;
    T.Point2 = u"2. Az alapító a társaságot ";
    T.DateInfo[1] = u"kötelező, dátum vagy a határidő más egyértelmű megadásával. ";
    return T;
}();

constexpr char16_t IVálasztandó[] = u"Valamelyik pont kötelezően választandó. ";
constexpr int CWidth = 666;
constexpr int CDateWidth = 150;

TvkCheckText *Option(QWidget *Parent, TvkCheckTextGroup *Group, const QString &Caption, const QString &Value, int Left,
                     int Top, int Width = 300)
{
    auto *C = new TvkCheckText(Parent);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    C->setFont(Font);
    C->setGeometry(Left, Top, Width, 22);
    C->SetCaption(Caption);
    C->SetTxtChecked(Value);
    C->SetCheckTextGroup(Group);
    return C;
}

TvkEdit *DateEdit(QWidget *Parent, int Left, int Top)
{
    auto *E = new TvkEdit(Parent);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    E->setFont(Font);
    E->setGeometry(Left, Top, CDateWidth, TvkEdit::CDefaultHeight);
    return E;
}

} // namespace

const TSZMDurationRules &SZMDurationRules(TvkSZMType Form)
{
    return RulesOf(Form);
}

// Y runs down the stripe and sets its height: the Kft layout has the date at 96 and closes at 132,
// the base layout has it at 44 beside the second choice and closes at 82. FTexts is a reference,
// so the record handed in must outlive the stripe.
TvkSZMMukodesIdotartamaBase::TvkSZMMukodesIdotartamaBase(const TSZMDurationTexts &Texts, QWidget *Parent)
    : TvkStripe(Parent), FTexts(Texts)
{
    const TSZMDurationTexts &T = Texts;
    vkCheckTextGroup1 = new TvkCheckTextGroup(this);
    int Y = 0;
    lblHeading = Label(this, S(T.Heading), 0, Y);
    if (T.KftLayout)
        Infos.append(Info(this, {S(IVálasztandó)}, lblHeading->geometry().right() + 4, Y + 2));
    Y += 22;
    const int Left = 16;
    vkCheckText1 = Option(this, vkCheckTextGroup1, S(T.Indefinite), u"határozatlan"_s, Left, Y);
    Y += 24;
    if (T.KftLayout) {
        vkCheckText2 = Option(this, vkCheckTextGroup1, S(T.Fixed), u"határozott"_s, Left, Y);
        Y += 24;
        Label(this, S(T.Closing), Left, Y);
        Y += 26;
        TvkLabel *P2 = Label(this, S(T.Point2), 0, Y + 4);
        vkEdit1 = DateEdit(this, P2->geometry().right() + 1 + 6, Y);
        lblSuffix = Label(this, S(T.Point2End), vkEdit1->geometry().right() + 1 + 4, Y + 4);
        Infos.append(Info(this, {S(T.DateInfo[0]), S(T.DateInfo[1])}, lblSuffix->geometry().right() + 4, Y + 6));
        Y += 32;
    } else {
        vkCheckText2 = Option(this, vkCheckTextGroup1, S(T.Fixed), u"határozott"_s, Left, Y, 150);
        vkEdit1 = DateEdit(this, Left + 150 + 6, Y - 2);
        lblSuffix = Label(this, S(T.Suffix), vkEdit1->geometry().right() + 1 + 2, Y + 2);
        shpUnderline = new QFrame(this);
        shpUnderline->setFrameShape(QFrame::HLine);
        shpUnderline->setGeometry(vkEdit1->x(), vkEdit1->geometry().bottom() + 1, CDateWidth, 2);
        shpUnderline->hide();
        Y += 32;
    }
    resize(CWidth, Y + 4);
    // Wired once all controls exist, since the handlers use the choices, the date and the labels
    // without a null test.
    vkCheckText1->OnCheckChanged = TNotifyEvent(
        nullptr, std::function<void(vk::Object *)>([this](vk::Object *) { CheckChanged(vkCheckText1); }));
    vkCheckText2->OnCheckChanged = TNotifyEvent(
        nullptr, std::function<void(vk::Object *)>([this](vk::Object *) { CheckChanged(vkCheckText2); }));
    vkCheckText2->AfterVáltozott =
        TNotifyEvent(nullptr, std::function<void(vk::Object *)>([this](vk::Object *) { FixedVáltozott(); }));
    vkEdit1->SetOnChange(TNotifyEvent(nullptr, std::function<void(vk::Object *)>([this](vk::Object *) { DateChanged(); })));
    vkEdit1->installEventFilter(this);
}

// The stripe may go while still bound. Its child controls are deleted later, by the QWidget base,
// so they can still be taken off their nodes here.
TvkSZMMukodesIdotartamaBase::~TvkSZMMukodesIdotartamaBase()
{
    FAssigned = false;
    if (GetNodeHandler())
        Unbind();
}

const TSZMDurationRules &TvkSZMMukodesIdotartamaBase::Rules() const
{
    return RulesOf(FTexts.Form);
}

void TvkSZMMukodesIdotartamaBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // Both pointers are set anew on each call, so a null Value or a component of another type
    // clears them and AssignControls then binds nothing.
    MűködésBefejezése = Value ? dynamic_cast<TRovat *>(Value->GetComponent()) : nullptr;
    // An empty section leaves the stripe unbound.
    MűködésBefejezése0 = MűködésBefejezése && !MűködésBefejezése->GetAlrovatok().isEmpty()
                             ? dynamic_cast<TAlrovat_MűködésBefejezése *>(MűködésBefejezése->GetAlrovatok().first())
                             : nullptr;
}

void TvkSZMMukodesIdotartamaBase::AssignControls()
{
    TvkStripe::AssignControls();
    // Binding may change the controls and so run their handlers. With the flag down, a loaded date
    // beside határozatlan is not erased, nor does it tick határozott.
    FAssigned = false;
    if (!MűködésBefejezése0)
        return;
    Bind(MűködésBefejezése0->Érték, vkCheckTextGroup1);
    Bind(MűködésBefejezése0->BefejezésIdeje, vkEdit1);
    UpdateUnderline();
    FixedVáltozott();
    // From here on the rules act: what binding showed stays as it was loaded.
    FAssigned = true;
}

void TvkSZMMukodesIdotartamaBase::UnassignControls()
{
    FAssigned = false;
    Unbind();
    TvkStripe::UnassignControls();
}

// Takes both controls off their nodes. The entry's address is looked up in the section's list
// before anything is read through it, and an entry no longer listed is just forgotten. Otherwise
// MűködésBefejezése0 is kept, so AssignControls can bind it again.
void TvkSZMMukodesIdotartamaBase::Unbind()
{
    // The entry may have left its section meanwhile (and been freed with its element).
    if (!MűködésBefejezése0 || !GetNodeHandler() ||
        !MűködésBefejezése->GetAlrovatok().contains(MűködésBefejezése0)) {
        MűködésBefejezése0 = nullptr;
        return;
    }
    // A node gives up its control only if it is still this stripe's; one bound meanwhile to
    // another control keeps that.
    auto Release = [](IvkXMLHandlerComponent *H, IvkXMLInputControl *C) {
        if (H && H->GetXMLInputControl() == C)
            H->SetXMLInputControl(nullptr);
    };
    Release(MűködésBefejezése0->BefejezésIdeje, vkEdit1);
    Release(MűködésBefejezése0->Érték, vkCheckTextGroup1);
}

void TvkSZMMukodesIdotartamaBase::CheckChanged(TvkCheckText *Sender)
{
    if (Sender == vkCheckText2 || Sender == vkCheckText1)
        UpdateUnderline();
    if (!FAssigned)
        return;
    // Holds for the Bt, the Kkt and both Kft rows. Should emptying the date raise DateChanged, it
    // finds blank text and leaves the choice as it is.
    if (Sender == vkCheckText1 && vkCheckText1->Checked() && Rules().IndefiniteClearsDate)
        vkEdit1->SetText(QString());
}

// In a form with DateTicksFixed, typing 2 into the empty field ticks vkCheckText2. Spaces and
// control characters alone do not count, and clearing the date does not untick the choice.
void TvkSZMMukodesIdotartamaBase::DateChanged()
{
    if (!FAssigned || !Rules().DateTicksFixed)
        return;
    if (!TrimSpacesAndControls(vkEdit1->GetText()).isEmpty() && !vkCheckText2->Checked())
        vkCheckText2->SetChecked(true);
}

// Ticks the fixed choice on a mouse press in the date field, before anything is typed; only the
// vkSZMBt and vkSZMKkt rows ask for it. The event goes on to TvkStripe either way, so the press is
// not used up here.
bool TvkSZMMukodesIdotartamaBase::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == vkEdit1 && Event->type() == QEvent::MouseButtonPress && FAssigned && Rules().ClickTicksFixed &&
        !vkCheckText2->Checked())
        vkCheckText2->SetChecked(true);
    return TvkStripe::eventFilter(Watched, Event);
}

void TvkSZMMukodesIdotartamaBase::FixedVáltozott()
{
    // The changed mark decides, not the tick: a határozott that is ticked but carries no mark
    // stays regular.
    const bool Bold = vkCheckText2->GetVáltozott();
    ShowBold(vkEdit1, Bold);
    ShowBold(Rules().BoldLabel == TSZMDurationRules::blHeading ? lblHeading : lblSuffix, Bold);
}

void TvkSZMMukodesIdotartamaBase::UpdateUnderline()
{
    if (shpUnderline)
        shpUnderline->setVisible(Rules().UnderlineFollowsFixed && vkCheckText2->Checked());
}

TvkSZM_mukodes_idotartama::TvkSZM_mukodes_idotartama(QWidget *Parent) : TvkSZMMukodesIdotartamaBase(CBase, Parent) {}

TvkSZM_mukodes_idotartama_ec::TvkSZM_mukodes_idotartama_ec(QWidget *Parent) : TvkSZMMukodesIdotartamaBase(CEc, Parent)
{
}

TvkSZM_mukodes_idotartama_zrt::TvkSZM_mukodes_idotartama_zrt(QWidget *Parent)
    : TvkSZMMukodesIdotartamaBase(CZrt, Parent)
{
}

TvkSZM_mukodes_idotartama_kft::TvkSZM_mukodes_idotartama_kft(QWidget *Parent)
    : TvkSZMMukodesIdotartamaBase(CKft, Parent)
{
}

TvkSZM_mukodes_idotartama_egysz_kft::TvkSZM_mukodes_idotartama_egysz_kft(QWidget *Parent)
    : TvkSZMMukodesIdotartamaBase(CEgyszKft, Parent)
{
}
