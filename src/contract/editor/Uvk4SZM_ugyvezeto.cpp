/*
 * Builds the chapters on who manages the company: managing directors for the Kft and Ec forms,
 * board and chief executive for the Zrt forms. BuildTerm lays out the part they have in common,
 * the length, start and end of the appointment and the legal relationship, and TSZMTermControls
 * binds it. Director and member rows take their entry in SetNodeHandler and connect their inputs
 * in AssignControls. The board chapter differs: it binds its own choice and the chief executive
 * already in SetNodeHandler, and its destructor lets go of them. Layout helpers take Y by
 * reference and move it down as they add controls.
 */
#include "Uvk4SZM_ugyvezeto.h"

#include "USZMStripeKit.h"
#include "USZMTableStripe.h"
#include "Uvk4CheckText.h"
#include "Uvk4RepeatStripeContainer.h"
#include "Uvk4SZM_Address.h"
#include "Uvk4SZM_PersonPicker.h"
#include "Uvk4SZM_nev_cim.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "courtform/editor/Uvk4Address.h"

#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"

#include "platform/widgets/ModalRunner.h"

#include <QPushButton>

using namespace Uvk4SZM;
using namespace szmkit;
using namespace Qt::StringLiterals;

namespace {

// The style decides the captions, the numbering, the stored text of one option and whether the
// relationship group is built at all.
enum TTermStyle : std::uint8_t {
    tsKft,        // "ca)"/"cb)", "fa)"/"fb)"
    tsPlain,      // "a)"/"b)" with "szól.", unnumbered relationship
    tsEgyszChief, // as plain; "határozott időre" stored without the comma, no relationship
};

constexpr int CRowWidth = 616;
constexpr int CCaptionWidth = 200;

TvkEdit *Edit(QWidget *Parent, int Left, int Top, int Width)
{
    auto *E = new TvkEdit(Parent);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    E->setFont(Font);
    E->setGeometry(Left, Top, Width, TvkEdit::CDefaultHeight);
    return E;
}

// Caption is what the user reads, while Value is the text that stands for the option in the data,
// so rewording a caption does not affect stored contracts but changing Value does. Y moves on by
// 24, the option's height of 22 plus a gap of 2.
TvkCheckText *Option(QWidget *Parent, TvkCheckTextGroup *Group, const QString &Caption, const QString &Value, int Left,
                     int &Y, bool Numbered = true)
{
    auto *C = new TvkCheckText(Parent);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    C->setFont(Font);
    C->setGeometry(Left, Y, 420, 22);
    C->SetCaption(Caption);
    C->SetTxtChecked(Value);
    C->SetNumbered(Numbered);
    C->SetCheckTextGroup(Group);
    Y += 24;
    return C;
}

// Fills T with the controls it creates as children of P, and leaves Y below the last of them.
// Hints are added only for the Kft style, and only when the caller passes a list.
void BuildTerm(QWidget *P, int Left, int &Y, TSZMTermControls &T, TTermStyle Style, QList<TvkInfo *> *Infos = nullptr)
{
    const bool Kft = Style == tsKft;
    TvkLabel *L = Label(P, Kft ? u"c) Az ügyvezetői megbízatás "_s : u"A megbízatás"_s, Left, Y);
    if (Kft && Infos)
        Infos->append(Info(P, {u"Valamelyik pont jelölendő "_s}, L->geometry().right() + 4, Y + 2));
    Y += 22;
    T.Term = new TvkCheckTextGroup(P);
    const int OptLeft = Left + 16;
    // The shown and the stored text differ: the Kft option reads "határozott időre szól." but
    // stores "határozott időre,". The single-member chief executive stores it without the comma,
    // so the two values must not be merged.
    T.Határozott = Option(P, T.Term, Kft ? u"határozott időre szól. "_s : u"határozott időre,"_s,
                          Style == tsEgyszChief ? u"határozott időre"_s : u"határozott időre,"_s, OptLeft, Y);
    T.Határozatlan = Option(P, T.Term, Kft ? u"határozatlan időre szól. "_s : u"határozatlan időre"_s,
                            u"határozatlan időre"_s, OptLeft, Y);
    // The prefix turns the option numbers into "ca)" and "cb)". The other styles end the sentence
    // with a separate label instead, which takes a line of its own.
    if (Kft)
        T.Term->SetNumberingPreFix(u"c"_s);
    else {
        Label(P, u"szól."_s, OptLeft, Y);
        Y += 22;
    }
    TvkLabel *Start = Label(P, Kft ? u"d) A megbízatás kezdő időpontja "_s : u"A megbízatás kezdő időpontja: "_s, Left, Y + 4);
    // The box starts at least 260 pixels from Left, so the start and end boxes line up. With Left
    // 0, a caption ending at 180 gives 260, and one ending at 280 gives 286, so a wide font cannot
    // run into the box.
    T.Kezdete = Edit(P, std::max(Start->geometry().right() + 6, Left + 260), Y, 150);
    if (Kft && Infos)
        Infos->append(Info(P, {u"Kitöltése kötelező "_s}, T.Kezdete->geometry().right() + 4, Y + 6));
    Y += 30;
    TvkLabel *End = Label(P, Kft ? u"e) A megbízatás lejárta "_s : u"A megbízatás lejárta: "_s, Left, Y + 4);
    T.Vége = Edit(P, std::max(End->geometry().right() + 6, Left + 260), Y, 150);
    if (Kft && Infos)
        Infos->append(Info(P, {u"A XII. pont 1. alpont c) pont ca) alpontja jelölése esetén kitöltendő. "_s},
                           T.Vége->geometry().right() + 4, Y + 6));
    Y += 30;
    // T.Relationship is not created for this style, and the code that binds or releases the group
    // tests for that.
    if (Style == tsEgyszChief)
        return;
    L = Label(P, Kft ? u"f) A vezető tisztségviselő a társaság ügyvezetését "_s
                     : u"A vezető tisztségviselő a társaság ügyvezetését"_s,
              Left, Y);
    if (Kft && Infos)
        Infos->append(Info(P, {u"Kitöltése nem kötelező, kitöltése esetén valamelyik pont jelölendő "_s},
                           L->geometry().right() + 4, Y + 2));
    Y += 22;
    T.Relationship = new TvkCheckTextGroup(P);
    // Only the Kft form numbers these two options. The stored text is the same in both forms,
    // although the captions differ.
    T.Megbízási = Option(P, T.Relationship, Kft ? u"megbízási jogviszonyban látja el. "_s : u"megbízási jogviszonyban/"_s,
                         u"megbízási jogviszonyban"_s, OptLeft, Y, Kft);
    T.Munkaviszony = Option(P, T.Relationship, Kft ? u"munkaviszonyban látja el."_s : u"munkaviszonyban"_s,
                            u"munkaviszonyban"_s, OptLeft, Y, Kft);
    if (Kft)
        T.Relationship->SetNumberingPreFix(u"f"_s);
    else {
        Label(P, u" látja el."_s, OptLeft, Y);
        Y += 22;
    }
}

void BindPerson(TvkSZM_nev_cim *Block, TSzemélymutató *P, bool On)
{
    // Does nothing without a person node. With On false the same paths are walked and given null,
    // so one function serves for both binding and unbinding. The address goes through the field's
    // own SetNodeHandler, since it consists of several parts.
    if (!P)
        return;
    Bind(P->Név, On ? Block->vkEdit1 : nullptr);
    if (P->Lakóhely)
        Block->vkSZM_Address_field1->SetNodeHandler(On ? P->Lakóhely->TagoltCím : nullptr);
}

TvkSZM_nev_cim *PersonBlock(QWidget *Parent, int Left, int &Y, const QString &Button, const QString &Label,
                            const QString &Address)
{
    auto *B = new TvkSZM_nev_cim(Parent);
    B->setGeometry(Left, Y, CRowWidth - 20 - Left, B->height());
    // A null Button keeps the captions the block was built with. The test is isNull, so an empty
    // but non-null text would still replace them.
    if (!Button.isNull())
        B->SetCaptions(Button, Label, Address);
    Y += B->height() + 2;
    return B;
}

void FocusName(TvkStripe *Row, TvkSZM_nev_cim *Block)
{
    // Moves on only when the row itself has the focus. If the user clicked straight into another
    // field of the row, the focus stays there.
    if (Row->hasFocus() && Block->vkEdit1->isEnabled())
        Block->vkEdit1->setFocus();
}

} // namespace

void TSZMTermControls::Bind(TMegbízásIdeje *Ideje, IvkXMLHandlerComponent *Módja, bool On)
{
    // The two parts are independent: a missing time node does not keep the relationship from being
    // bound. The szmkit prefix is needed because this method's own name hides the helper.
    if (Ideje) {
        szmkit::Bind(Ideje->Érték, On ? Term : nullptr);
        szmkit::Bind(Ideje->Kezdete, On ? Kezdete : nullptr);
        szmkit::Bind(Ideje->Vége, On ? Vége : nullptr);
    }
    if (Relationship)
        szmkit::Bind(Módja, On ? Relationship : nullptr);
}

// --- Kft managing director

TvkSZMRS_ugyvezeto_kft::TvkSZMRS_ugyvezeto_kft(QWidget *Parent) : TvkRepeatStripe(Parent)
{
    const int Width = CRowWidth - 20;
    int Y = 2;
    // The caption starts with the full stop because UpdateSorszám puts the row's number before it.
    lblHeading = Label(this, u". A társaság ügyvezetésére és képviseletére jogosult ügyvezető "_s, 0, Y, 0, true);
    vkInfo1 = Info(this, {u"Az ügyvezető személyétől függően az a) vagy a b) alpontot kell kitölteni. "_s},
                   lblHeading->geometry().right() + 4, Y + 2);
    Y += 22;
    Label(this, u"a) Természetes személy ügyvezető adatai: "_s, 0, Y);
    Y += 22;
    vkSZM_nev_cim1 = PersonBlock(this, 0, Y, u"aa) Név"_s, u"aa) Név "_s, u"ab) Lakcím "_s);
    Label(this, u"b) A nem természetes személy ügyvezető adatai: "_s, 0, Y);
    Y += 22;
    Label(this, u"ba) Elnevezés "_s, 0, Y + 4, CCaptionWidth - 4);
    // Occupies the same place as the label with the same caption and, being created later, lies
    // above it.
    Button1 = new QPushButton(u"ba) Elnevezés"_s, this);
    Button1->setGeometry(0, Y + 1, CCaptionWidth - 4, 25);
    vkEditCégnév = Edit(this, CCaptionWidth, Y + 2, Width - CCaptionWidth);
    Y += 32;
    TvkLabel *No = Label(this, u"bb) Nyilvántartási szám "_s, 0, Y + 4);
    Info(this, {u"Cég esetén cégjegyzékszám "_s}, No->geometry().right() + 4, Y + 6);
    vkEditCégjegyzékszám = Edit(this, CCaptionWidth, Y + 2, Width - CCaptionWidth);
    Y += 32;
    Label(this, u"bc) Székhely "_s, 0, Y + 4);
    vkSZM_Address_field1 = new TvkSZM_Address_field(this);
    vkSZM_Address_field1->setGeometry(CCaptionWidth, Y + 2, Width - CCaptionWidth, 27);
    Y += 32;
    vkSZM_nev_cim2 = PersonBlock(this, 0, Y, u"bd) Képviseletére jogosult neve"_s, u"bd) Képviseletére jogosult neve "_s,
                                 u"be) Képviseletére jogosult lakcíme "_s);
    // Passing a list is what makes BuildTerm add its hints.
    QList<TvkInfo *> Infos;
    BuildTerm(this, 0, Y, Term, tsKft, &Infos);
    resize(CRowWidth, Y + 4);
    connect(Button1, &QPushButton::clicked, this, [this] { vk::guarded([this] { Button1Click(); }); });
}

void TvkSZMRS_ugyvezeto_kft::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    // A null handler or one of another kind does not clear FEntry. The other rows here follow the
    // same pattern.
    TvkRepeatStripe::SetNodeHandler(Value);
    if (Value)
        if (auto *Entry = dynamic_cast<TAlrovat_TársaságÜgyvezetője *>(Value->GetComponent()))
            FEntry = Entry;
}

void TvkSZMRS_ugyvezeto_kft::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    if (!FEntry)
        return;
    // The natural person and the firm are both bound when their nodes exist; which of the two gets
    // filled in is up to the user.
    BindPerson(vkSZM_nev_cim1, FEntry->SzemélyMutató, true);
    if (TCégAzonosító *C = FEntry->CégAzonosító) {
        Bind(C->Név, vkEditCégnév);
        Bind(C->Cégjegyzékszám, vkEditCégjegyzékszám);
        vkSZM_Address_field1->SetNodeHandler(C->TagoltCím);
        // The row has room for one representative, so only the first is bound. The count is tested
        // first because the list may be empty.
        if (C->KépviseletreJogosultak && C->KépviseletreJogosultak->AlrovatCount() > 0) {
            TKépviselőAdatai *Rep = C->KépviseletreJogosultak->GetAlrovat(0);
            Bind(Rep->Név, vkSZM_nev_cim2->vkEdit1);
            vkSZM_nev_cim2->vkSZM_Address_field1->SetNodeHandler(Rep->TagoltCím);
        }
    }
    Term.Bind(FEntry->MegbízásIdeje, FEntry->MegbízásMódja, true);
    UpdateSorszám();
}

void TvkSZMRS_ugyvezeto_kft::UnassignControls()
{
    // Undoes AssignControls in reverse order and under the same conditions, before the base class
    // does its own unassigning. A control bound above needs its counterpart here, or its node
    // would go on pointing at it.
    if (FEntry) {
        Term.Bind(FEntry->MegbízásIdeje, FEntry->MegbízásMódja, false);
        if (TCégAzonosító *C = FEntry->CégAzonosító) {
            if (C->KépviseletreJogosultak && C->KépviseletreJogosultak->AlrovatCount() > 0) {
                TKépviselőAdatai *Rep = C->KépviseletreJogosultak->GetAlrovat(0);
                vkSZM_nev_cim2->vkSZM_Address_field1->SetNodeHandler(nullptr);
                Bind(Rep->Név, nullptr);
            }
            vkSZM_Address_field1->SetNodeHandler(nullptr);
            Bind(C->Cégjegyzékszám, nullptr);
            Bind(C->Név, nullptr);
        }
        BindPerson(vkSZM_nev_cim1, FEntry->SzemélyMutató, false);
    }
    TvkRepeatStripe::UnassignControls();
}

void TvkSZMRS_ugyvezeto_kft::UpdateSorszám()
{
    TvkRepeatStripe::UpdateSorszám();
    // A stored 2 gives "2. A társaság ...". Without an entry or a number node the heading starts
    // with the full stop.
    const QString Number = FEntry && FEntry->Sorszám ? FEntry->Sorszám->GetXMLNode().peekText() : QString();
    lblHeading->SetCaption(Number + u". A társaság ügyvezetésére és képviseletére jogosult ügyvezető "_s);
    lblHeading->adjustSize();
    // The heading's width changes with its number, so the icon is moved to stay 3 pixels behind
    // it.
    vkInfo1->move(lblHeading->geometry().right() + 1 + 3, vkInfo1->y());
}

void TvkSZMRS_ugyvezeto_kft::DoEnter()
{
    TvkRepeatStripe::DoEnter();
    FocusName(this, vkSZM_nev_cim1);
}

void TvkSZMRS_ugyvezeto_kft::Button1Click()
{
    // The address node is read from the field itself, where AssignControls has put it, and the
    // picker gets the three controls of the firm's data to work with.
    szmtab::PickFirm(window(), vkSZM_Address_field1->GetNodeHandler(), vkEditCégnév, vkEditCégjegyzékszám,
                     vkSZM_Address_field1);
}

// --- Ec managing director

TvkSZMRS_ugyvezeto_ec::TvkSZMRS_ugyvezeto_ec(QWidget *Parent) : TvkRepeatStripe(Parent)
{
    int Y = 2;
    // Null texts keep the block's own captions, as the Ec form has no lettered points.
    vkSZM_nev_cim1 = PersonBlock(this, 0, Y, QString(), QString(), QString());
    BuildTerm(this, 0, Y, Term, tsPlain);
    resize(CRowWidth, Y + 4);
}

void TvkSZMRS_ugyvezeto_ec::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkRepeatStripe::SetNodeHandler(Value);
    if (Value)
        if (auto *Entry = dynamic_cast<TAlrovat_TársaságÜgyvezetője *>(Value->GetComponent()))
            FEntry = Entry;
}

void TvkSZMRS_ugyvezeto_ec::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    if (!FEntry)
        return;
    // No firm part and no heading number here, so unlike the Kft row nothing else has to be bound
    // or updated.
    BindPerson(vkSZM_nev_cim1, FEntry->SzemélyMutató, true);
    Term.Bind(FEntry->MegbízásIdeje, FEntry->MegbízásMódja, true);
}

void TvkSZMRS_ugyvezeto_ec::UnassignControls()
{
    if (FEntry) {
        Term.Bind(FEntry->MegbízásIdeje, FEntry->MegbízásMódja, false);
        BindPerson(vkSZM_nev_cim1, FEntry->SzemélyMutató, false);
    }
    TvkRepeatStripe::UnassignControls();
}

void TvkSZMRS_ugyvezeto_ec::DoEnter()
{
    TvkRepeatStripe::DoEnter();
    FocusName(this, vkSZM_nev_cim1);
}

// --- board member

TvkSZMRS_igazgatosag_tagja::TvkSZMRS_igazgatosag_tagja(QWidget *Parent) : TvkRepeatStripe(Parent)
{
    int Y = 2;
    vkSZM_nev_cim1 = PersonBlock(this, 0, Y, QString(), QString(), QString());
    BuildTerm(this, 0, Y, Term, tsPlain);
    resize(CRowWidth, Y + 4);
}

void TvkSZMRS_igazgatosag_tagja::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkRepeatStripe::SetNodeHandler(Value);
    if (Value)
        if (auto *Entry = dynamic_cast<TAlrovat_IgazgatóságTagok *>(Value->GetComponent()))
            FEntry = Entry;
}

void TvkSZMRS_igazgatosag_tagja::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    if (!FEntry)
        return;
    // Board entries are of another type than directors, but their person, time and relationship
    // nodes fit the same two helpers.
    BindPerson(vkSZM_nev_cim1, FEntry->Személymutató, true);
    Term.Bind(FEntry->MegbízásIdeje, FEntry->MegbízásMódja, true);
}

void TvkSZMRS_igazgatosag_tagja::UnassignControls()
{
    if (FEntry) {
        Term.Bind(FEntry->MegbízásIdeje, FEntry->MegbízásMódja, false);
        BindPerson(vkSZM_nev_cim1, FEntry->Személymutató, false);
    }
    TvkRepeatStripe::UnassignControls();
}

// --- managing-director chapters

TvkSZMUgyvezetoChapterBase::TvkSZMUgyvezetoChapterBase(TvkStripeClass Row, bool Ec, QWidget *Parent)
    : TvkStripe(Parent)
{
    int Y = 0;
    // The Ec form has a number column of 45 for its "6.1." line; the other form only indents its
    // rows by 16.
    const int Left = Ec ? 45 : 16;
    if (Ec) {
        Label(this, u"6.1."_s, 0, Y, 45);
        Label(this, u"Az egyéni cég ügyvezetésére és képviseletére jogosult ügyvezető:"_s, 45, Y);
        Y += 24;
    }
    vkRepeatStripeContainer1 = new TvkRepeatStripeContainer(this);
    // The row comes from the class passed in, so this base does not depend on the kind of
    // director.
    auto *First = dynamic_cast<TvkRepeatStripe *>(Row->Create());
    First->setObjectName(QString());
    vkRepeatStripeContainer1->setGeometry(Left, Y, 666 - Left, First->height());
    // Rows are built 616 wide and stretched here to the container: 666 - 45 = 621 or 666 - 16 =
    // 650.
    First->resize(666 - Left, First->height());
    vkRepeatStripeContainer1->SetFirstChild(First);
    resize(666, Y + First->height() + 4);
}

void TvkSZMUgyvezetoChapterBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // Only a TRovat node is handed on; for null or another kind the container keeps what it had.
    if (Value && dynamic_cast<TRovat *>(Value->GetComponent()))
        vkRepeatStripeContainer1->SetNodeHandler(Value);
}

void TvkSZMUgyvezetoChapterBase::AssignControls()
{
    TvkStripe::AssignControls();
    vkRepeatStripeContainer1->AssignControls();
}

TvkSZM_ugyvezeto_kft::TvkSZM_ugyvezeto_kft(QWidget *Parent)
    : TvkSZMUgyvezetoChapterBase(StripeClassOf<TvkSZMRS_ugyvezeto_kft>(), false, Parent)
{
}

TvkSZM_ugyvezeto_ec::TvkSZM_ugyvezeto_ec(QWidget *Parent)
    : TvkSZMUgyvezetoChapterBase(StripeClassOf<TvkSZMRS_ugyvezeto_ec>(), true, Parent)
{
}

// --- board and chief executive

TvkSZMIgazgatosagChapterBase::TvkSZMIgazgatosagChapterBase(bool OneMember, QWidget *Parent)
    : TvkStripe(Parent), FOneMember(OneMember)
{
    const int NW = 45;
    // The numbers of the three points come from this prefix: "9.1." to "9.3." in the single-member
    // form, "11.1." to "11.3." in the other.
    const QString P = OneMember ? u"9."_s : u"11."_s;
    int Y = 0;
    Label(this, P + u"1."_s, 0, Y, NW);
    Label(this, u"A társaság ügyvezetéseként"_s, NW, Y);
    Y += 22;
    vkCheckTextGroup1 = new TvkCheckTextGroup(this);
    vkCheckText1 = Option(this, vkCheckTextGroup1,
                          OneMember ? u"igazgatóság működik és az igazgatóság tagjai képviselik a társaságot."_s
                                    : u"igazgatóság működik és a társaságot az igazgatóság tagjai képviselik."_s,
                          u"igazgatóság"_s, NW, Y);
    // Option creates its controls 420 wide; these sentences are longer, so they get 600 and may
    // grow in height.
    vkCheckText1->resize(600, 22);
    vkCheckText1->SetAutoHeight(true);
    vkCheckText2 = Option(this, vkCheckTextGroup1,
                          u"igazgatóság kinevezésére nem kerül sor, az igazgatóság jogait vezérigazgató gyakorolja, és a "
                          u"vezérigazgató képviseli a társaságot."_s,
                          u"igazgatóság kinevezésére nem kerül sor"_s, NW, Y);
    vkCheckText2->resize(600, 44);
    vkCheckText2->SetAutoHeight(true);
    // Option has moved Y by only 24, but this text is 44 high, so Y is taken from the control
    // itself. Starting at 46, it ends at 89 and the next label stands at 95, as long as the
    // automatic height leaves it at 44.
    Y = vkCheckText2->geometry().bottom() + 6;
    Label(this, P + u"2."_s, 0, Y, NW);
    Label(this, u"Az igazgatóság tagjai:"_s, NW, Y);
    Y += 22;
    vkRepeatStripeContainer1 = new TvkRepeatStripeContainer(this);
    auto *First = new TvkSZMRS_igazgatosag_tagja();
    vkRepeatStripeContainer1->setGeometry(NW, Y, 666 - NW, First->height());
    First->resize(666 - NW, First->height());
    vkRepeatStripeContainer1->SetFirstChild(First);
    // Goes with the padding in SetNodeHandler, which brings a started list up to three members.
    vkRepeatStripeContainer1->SetMinimumStripeCount(3);
    vkRepeatStripeContainer1->SetButtonsVisible(OneMember);
    Y += First->height() + 6;
    Label(this, P + u"3."_s, 0, Y, NW);
    Label(this, u"A vezérigazgató:"_s, NW, Y);
    Y += 22;
    vkSZM_nev_cim1 = new TvkSZM_nev_cim(this);
    vkSZM_nev_cim1->move(NW, Y);
    Y += vkSZM_nev_cim1->height() + 2;
    // In the single-member form the chief executive has no relationship group.
    BuildTerm(this, NW, Y, Term, OneMember ? tsEgyszChief : tsPlain);
    resize(666, Y + 4);
}

TvkSZMIgazgatosagChapterBase::~TvkSZMIgazgatosagChapterBase()
{
    // The chapter is bound from SetNodeHandler on, so its nodes may still point at its controls
    // when it is destroyed.
    Unbind();
}

void TvkSZMIgazgatosagChapterBase::Unbind()
{
    if (!FHandler)
        return;
    // Clears a node's control only if it is still the one of this chapter, so a binding made since
    // then by another control survives.
    auto Release = [](IvkXMLHandlerComponent *H, IvkXMLInputControl *C) {
        if (H && H->GetXMLInputControl() == C)
            H->SetXMLInputControl(nullptr);
    };
    Release(FHandler->Érték, vkCheckTextGroup1);
    if (TVezérigazgató *V = FHandler->Vezérigazgató) {
        if (V->MegbízásIdeje) {
            Release(V->MegbízásIdeje->Érték, Term.Term);
            Release(V->MegbízásIdeje->Kezdete, Term.Kezdete);
            Release(V->MegbízásIdeje->Vége, Term.Vége);
        }
        if (Term.Relationship)
            Release(V->MegbízásMódja, Term.Relationship);
        if (V->Személymutató) {
            Release(V->Személymutató->Név, vkSZM_nev_cim1->vkEdit1);
            vkSZM_nev_cim1->vkSZM_Address_field1->SetNodeHandler(nullptr);
        }
    }
    // Makes a second call return at once.
    FHandler = nullptr;
}

void TvkSZMIgazgatosagChapterBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    auto *H = Value ? dynamic_cast<TIgazgatóságVezérigazgató *>(Value->GetComponent()) : nullptr;
    if (!H)
        return;
    FHandler = H;
    Bind(H->Érték, vkCheckTextGroup1);
    if (H->Igazgatóság && H->Igazgatóság->Tagok) {
        // A single member is continued from item 0 and then from item 1, which gives three. An
        // empty list is left empty, since there is no last member to continue from.
        auto *Tagok = H->Igazgatóság->Tagok;
        // At least three board members before the rows are laid out.
        while (Tagok->AlrovatCount() > 0 && Tagok->AlrovatCount() < 3)
            Tagok->ContinueAlrovat(Tagok->GetAlrovat(Tagok->AlrovatCount() - 1));
        vkRepeatStripeContainer1->SetFelsorolás(Tagok);
    }
    if (TVezérigazgató *V = H->Vezérigazgató) {
        // The chief executive is bound here and not in AssignControls; Unbind is the counterpart
        // and has to cover the same nodes.
        BindPerson(vkSZM_nev_cim1, V->Személymutató, true);
        Term.Bind(V->MegbízásIdeje, V->MegbízásMódja, true);
    }
}

void TvkSZMIgazgatosagChapterBase::AssignControls()
{
    TvkStripe::AssignControls();
    // Only the rows are left to connect, since SetNodeHandler has already bound the choice and the
    // chief executive.
    vkRepeatStripeContainer1->AssignControls();
}

// False selects points 11.1 to 11.3, hides the row buttons and gives the chief executive the
// relationship group.
TvkSZM_igazgatosag_vezerigazgato_zrt::TvkSZM_igazgatosag_vezerigazgato_zrt(QWidget *Parent)
    : TvkSZMIgazgatosagChapterBase(false, Parent)
{
}

// True selects points 9.1 to 9.3, shows the row buttons and drops the relationship group.
TvkSZM_igazgatosag_vezerigazgato_egysz_zrt::TvkSZM_igazgatosag_vezerigazgato_egysz_zrt(QWidget *Parent)
    : TvkSZMIgazgatosagChapterBase(true, Parent)
{
}
