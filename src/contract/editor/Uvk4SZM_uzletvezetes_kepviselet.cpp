/*
 * Builds and binds the chapter on who manages and represents a partnership, in a Bt and a Kkt
 * variant, together with the rows for named members. Constructors lay controls out from top to
 * bottom, the helpers moving a running Y past what they placed. The chapter is a numbered choice
 * with a block of controls or a row container under each option. SetNodeHandler picks the model
 * class and hands its lists to the containers, AssignControls binds the fields, and
 * UnassignControls releases them through the same Bind functions with On false.
 */
#include "Uvk4SZM_uzletvezetes_kepviselet.h"

#include "USZMStripeKit.h"
#include "Uvk4CheckText.h"
#include "Uvk4RepeatStripeContainer.h"
#include "Uvk4SZM_Address.h"
#include "Uvk4SZM_nev_cim.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"

using namespace Uvk4SZM;
using namespace szmkit;
using namespace Qt::StringLiterals;

namespace {

// Right edge for option texts, not their width: an option at Left 45 is 555 wide, one at Left 85
// is 515.
constexpr int CWidth = 600;

TvkEdit *Edit(QWidget *Parent, int Left, int Top)
{
    auto *E = new TvkEdit(Parent);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    E->setFont(Font);
    E->setGeometry(Left, Top, 150, TvkEdit::CDefaultHeight);
    return E;
}

// Caption is what the user sees, Value what the option stands for in the document. Y is both input
// and output: the option is placed at Y, and Y comes back as the place for the next control.
TvkCheckText *Option(QWidget *Parent, TvkCheckTextGroup *Group, const QString &Caption, const QString &Value, int Left,
                     int &Y, bool Numbered)
{
    auto *C = new TvkCheckText(Parent);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    C->setFont(Font);
    C->setGeometry(Left, Y, CWidth - Left, 22);
    C->SetCaption(Caption);
    C->SetTxtChecked(Value);
    C->SetNumbered(Numbered);
    C->SetAutoHeight(true);
    C->SetCheckTextGroup(Group);
    // Read only after the caption, width and auto height are set, so that a caption wrapped over
    // several lines pushes the next control down. QRect::bottom() is top + height - 1, so an
    // option at 100 that is 22 high ends at 121 and Y becomes 124, a gap of two pixels.
    Y = C->geometry().bottom() + 3;
    return C;
}

// Name (optional), the designated natural person (optional), the dates and the relationship.
void BuildJogosult(QWidget *P, int Left, int &Y, TSZMJogosultControls &C, bool Name, bool Person, bool End)
{
    // Parts not asked for leave their pointers in C null, and BindJogosult relies on that to skip
    // them.
    if (Name) {
        C.Név = new TvkSZM_nev(P);
        C.Név->move(Left, Y);
        Y += C.Név->height() + 2;
    }
    if (Person) {
        Label(P, u"A jogi személy tag által kijelölt természetes személy:"_s, Left, Y);
        Y += 22;
        C.Kijelölt = new TvkSZM_nev_cim(P);
        C.Kijelölt->move(Left, Y);
        Y += C.Kijelölt->height() + 2;
    }
    TvkLabel *L = Label(P, u"A jogviszony kezdete: "_s, Left, Y + 4);
    // Lines the date fields up in a column 200 pixels from Left, unless the label is longer. With
    // Left 69 the column is at 269; a label ending at 180 leaves it there, one ending at 280 moves
    // the field to 286.
    C.Kezdete = Edit(P, std::max(L->geometry().right() + 6, Left + 200), Y);
    Y += 30;
    if (End) {
        L = Label(P, u"A jogviszony vége: "_s, Left, Y + 4);
        C.Vége = Edit(P, std::max(L->geometry().right() + 6, Left + 200), Y);
        Y += 30;
    }
    // Start of a sentence that the two options and the closing label below complete, so the order
    // of these controls is the order of the words.
    Label(P, u"A vezető tisztségviselő a társaság ügyvezetését"_s, Left, Y);
    Y += 22;
    C.Módja = new TvkCheckTextGroup(P);
    // The slash only separates the two alternatives on screen; the value is kept without it.
    C.Megbízási = Option(P, C.Módja, u"megbízási jogviszonyban/"_s, u"megbízási jogviszonyban"_s, Left + 16, Y, false);
    C.Munkaviszony = Option(P, C.Módja, u"munkaviszonyban"_s, u"munkaviszonyban"_s, Left + 16, Y, false);
    Label(P, u" látja el."_s, Left + 16, Y);
    Y += 24;
}

// Binds the controls to a person's elements; the name block also gets Node so its picker reaches the document.
template <class T>
void BindJogosult(TSZMJogosultControls &C, T *H, IvkXMLHandlerComponent *Node, bool On)
{
    // An absent model element means there is nothing to bind or release.
    if (!H)
        return;
    // Checked at compile time, because the model classes passed as T differ in their members. A
    // class without Név drops this branch instead of failing to compile; the null test inside then
    // covers a block built without the name control.
    if constexpr (requires { H->Név; }) {
        if (C.Név) {
            Bind(H->Név, On ? C.Név->vkEdit1 : nullptr);
            C.Név->SetNodeHandler(On ? Node : nullptr);
        }
    }
    if constexpr (requires { H->KijelöltTermészetesSzemély; }) {
        // Both sides may be missing: the block may have been built without this control, and the
        // model may have no designated person.
        if (C.Kijelölt && H->KijelöltTermészetesSzemély) {
            TSzemélymutató *P = H->KijelöltTermészetesSzemély;
            Bind(P->Név, On ? C.Kijelölt->vkEdit1 : nullptr);
            if (P->Lakóhely)
                C.Kijelölt->vkSZM_Address_field1->SetNodeHandler(On ? P->Lakóhely->TagoltCím : nullptr);
        }
    }
    // Bound without a test, so every T must have JogviszonyKezdete and MegbízásMódja, and
    // BuildJogosult creates both controls in every variant.
    Bind(H->JogviszonyKezdete, On ? C.Kezdete : nullptr);
    if constexpr (requires { H->JogviszonyVége; })
        if (C.Vége)
            Bind(H->JogviszonyVége, On ? C.Vége : nullptr);
    Bind(H->MegbízásMódja, On ? C.Módja : nullptr);
}

} // namespace

// --- rows

TvkSZMRS_uzletvezetes_korlatozas_nelkul::TvkSZMRS_uzletvezetes_korlatozas_nelkul(QWidget *Parent)
    : TvkSZMRS_uzletvezetes_korlatozas_nelkul(false, Parent)
{
}

// FixedTime only decides whether the end date is built; name and designated person are in both
// kinds of row.
TvkSZMRS_uzletvezetes_korlatozas_nelkul::TvkSZMRS_uzletvezetes_korlatozas_nelkul(bool FixedTime, QWidget *Parent)
    : TvkRepeatStripe(Parent)
{
    int Y = 2;
    BuildJogosult(this, 0, Y, Controls, true, true, FixedTime);
    resize(616, Y);
}

void TvkSZMRS_uzletvezetes_korlatozas_nelkul::Bind(bool On)
{
    // The type of the entry, not the kind of row, selects the model class. A null or unrelated
    // entry fails both casts and nothing is bound. A row without the end date skips it through the
    // null test in BindJogosult.
    TAlrovat *Entry = AlrovatNode();
    if (auto *Fixed = dynamic_cast<TAlrovat_HatározottIdeigJogosultak *>(Entry))
        BindJogosult(Controls, Fixed, Entry, On);
    else if (auto *Unlimited = dynamic_cast<TAlrovat_IdőbeliKorlátozásNélkülJogosultak *>(Entry))
        BindJogosult(Controls, Unlimited, Entry, On);
}

void TvkSZMRS_uzletvezetes_korlatozas_nelkul::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    Bind(true);
}

void TvkSZMRS_uzletvezetes_korlatozas_nelkul::UnassignControls()
{
    // Reverse of AssignControls: the row's own fields are released before the base class does its
    // part.
    Bind(false);
    TvkRepeatStripe::UnassignControls();
}

void TvkSZMRS_uzletvezetes_korlatozas_nelkul::DoEnter()
{
    TvkRepeatStripe::DoEnter();
    // Focus moves to the name only when the row itself has it, so clicking straight into another
    // field of the row is not overridden. Név can be used without a test because the constructor
    // always builds it.
    if (hasFocus() && Controls.Név->vkEdit1->isEnabled())
        Controls.Név->vkEdit1->setFocus();
}

// Everything else is inherited, including Bind, which already handles the fixed-term entry.
TvkSZMRS_uzletvezetes_hatarozott_ideig::TvkSZMRS_uzletvezetes_hatarozott_ideig(QWidget *Parent)
    : TvkSZMRS_uzletvezetes_korlatozas_nelkul(true, Parent)
{
}

// --- chapters

TvkSZMUzletvezetesChapterBase::TvkSZMUzletvezetesChapterBase(bool Bt, QWidget *Parent) : TvkStripe(Parent), FBt(Bt)
{
    const int NW = 45;
    int Y = 0;
    Label(this, Bt ? u"12.1."_s : u"11.1."_s, 0, Y, NW);
    Label(this, u"A társaság ügyvezetésére és képviseletére"_s, NW, Y);
    Y += 22;
    vkCheckTextGroup1 = new TvkCheckTextGroup(this);
    struct TItem
    {
        // A Value left out is a null QString, and the caption then serves as the value too.
        // Rewording such a caption therefore also changes what is stored.
        QString Caption, Value;
    };
    // Where a Value is given it differs from the caption, as in the first options, shown with a
    // full stop but stored with a comma. Keep such values exactly as they are, since documents are
    // matched against them. The Bt has five options, the Kkt four.
    const QList<TItem> Items =
        Bt ? QList<TItem>{{u"minden beltag időbeli korlátozás nélkül jogosult."_s,
                           u"minden beltag időbeli korlátozás nélkül jogosult,"_s},
                          {u"az alábbi beltag(ok) és/vagy kültag(ok) időbeli korlátozás nélkül jogosult(ak):"_s, {}},
                          {u"minden beltag határozott ideig jogosult,"_s, {}},
                          {u"az alábbi beltag(ok) és/vagy kültag(ok) határozott ideig jogosult(ak):"_s, {}},
                          {u"az alábbi, egyetlen ügyvezetésre és képviseletre jogosult tag, időbeli korlátozás nélkül jogosult:"_s,
                           u"az alábbi, egyetlen üzletvezetésre és képviseletre jogosult tag időbeli korlátozás nélkül jogosult:"_s}}
           : QList<TItem>{{u"minden tag időbeli korlátozás nélkül jogosult."_s, u"minden tag időbeli korlátozás nélkül jogosult,"_s},
                          {u"az alábbi tag(ok) időbeli korlátozás nélkül jogosult(ak):"_s, {}},
                          {u"minden tag határozott ideig jogosult"_s, {}},
                          {u"az alábbi tag(ok) határozott ideig jogosult(ak):"_s, {}}};
    // Container and first row get the same width, 666 - 45 = 621, and the row's height as built. Y
    // then moves below both.
    auto Container = [&](TvkRepeatStripe *First) {
        auto *C = new TvkRepeatStripeContainer(this);
        C->setGeometry(NW, Y, 666 - NW, First->height());
        First->resize(666 - NW, First->height());
        C->SetFirstChild(First);
        Y += First->height() + 4;
        return C;
    };
    for (qsizetype I = 0; I < Items.size(); ++I) {
        const TItem &Item = Items[I];
        TvkCheckText *Option_ = Option(this, vkCheckTextGroup1, Item.Caption,
                                       Item.Value.isNull() ? Item.Caption : Item.Value, NW, Y, true);
        // A page may end before b), c), d) and e).
        if (I > 0)
            Option_->PrintSettings()->SetMightBreakBefore(true);
        Options.append(Option_);
        // The case is the position in Items, so both lists must keep the same order of meanings: 0
        // and 2 for all members, 1 and 3 for listed ones. The Kkt list ends at 3, so case 4 is not
        // reached and the controls in Egyetlen are not built.
        switch (I) {
        case 0:
            BuildJogosult(this, NW + 24, Y, Minden, false, false, false);
            break;
        case 1:
            vkRepeatStripeContainer1 = Container(new TvkSZMRS_uzletvezetes_korlatozas_nelkul());
            break;
        case 2:
            BuildJogosult(this, NW + 24, Y, MindenHatározott, false, false, true);
            break;
        case 3:
            vkRepeatStripeContainer2 = Container(new TvkSZMRS_uzletvezetes_hatarozott_ideig());
            break;
        case 4:
            BuildJogosult(this, NW + 24, Y, Egyetlen, true, true, false);
            break;
        }
    }
    resize(666, Y + 4);
}

void TvkSZMUzletvezetesChapterBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // Cleared first, so a null node, or one of the wrong partnership form, leaves no handler and
    // Bind does nothing. A Bt node in the Kkt chapter fails the FBt test and then the second cast.
    FHandler = nullptr;
    if (!Value)
        return;
    if (auto *B = dynamic_cast<TBetétiTársaságÜzletvezetésKépviselet *>(Value->GetComponent()); B && FBt) {
        FHandler = B;
        vkRepeatStripeContainer1->SetFelsorolás(B->IdőbeliKorlátozásNélkülJogosultak);
        vkRepeatStripeContainer2->SetFelsorolás(B->HatározottIdeigJogosultak);
    } else if (auto *K = dynamic_cast<TKözkeresetiTársaságÜzletvezetésKépviselet *>(Value->GetComponent()); K && !FBt) {
        FHandler = K;
        vkRepeatStripeContainer1->SetFelsorolás(K->IdőbeliKorlátozásNélkülJogosultak);
        vkRepeatStripeContainer2->SetFelsorolás(K->HatározottIdeigJogosultak);
    }
}

void TvkSZMUzletvezetesChapterBase::Bind(bool On)
{
    if (auto *B = dynamic_cast<TBetétiTársaságÜzletvezetésKépviselet *>(FHandler)) {
        // Qualified because the member Bind hides the function of the same name in szmkit.
        // BindJogosult needs no qualifier, as no member shares its name.
        szmkit::Bind(B->Érték, On ? vkCheckTextGroup1 : nullptr);
        BindJogosult(Minden, B->MindenTagKorlátozásNélkülJogosult, B, On);
        BindJogosult(MindenHatározott, B->MindenBeltagHatározottIdeigJogosult, B, On);
        // Exists only in the Bt model, matching the fifth option.
        BindJogosult(Egyetlen, B->IdőbeliKorlátozásNélkülJogosultSzemély, B, On);
    } else if (auto *K = dynamic_cast<TKözkeresetiTársaságÜzletvezetésKépviselet *>(FHandler)) {
        szmkit::Bind(K->Érték, On ? vkCheckTextGroup1 : nullptr);
        BindJogosult(Minden, K->MindenTagKorlátozásNélkülJogosult, K, On);
        BindJogosult(MindenHatározott, K->MindenTagHatározottIdeigJogosult, K, On);
    }
}

void TvkSZMUzletvezetesChapterBase::AssignControls()
{
    TvkStripe::AssignControls();
    Bind(true);
    // The containers are told to assign after the chapter's own fields; their rows bind themselves
    // in their own AssignControls.
    vkRepeatStripeContainer1->AssignControls();
    vkRepeatStripeContainer2->AssignControls();
}

void TvkSZMUzletvezetesChapterBase::UnassignControls()
{
    Bind(false);
    TvkStripe::UnassignControls();
}

TvkSZM_uzletvezetes_kepviselet_bt::TvkSZM_uzletvezetes_kepviselet_bt(QWidget *Parent)
    : TvkSZMUzletvezetesChapterBase(true, Parent)
{
}

// False selects the Kkt: number 11.1, four options, and only a
// TKözkeresetiTársaságÜzletvezetésKépviselet node is accepted.
TvkSZM_uzletvezetes_kepviselet_kkt::TvkSZM_uzletvezetes_kepviselet_kkt(QWidget *Parent)
    : TvkSZMUzletvezetesChapterBase(false, Parent)
{
}
