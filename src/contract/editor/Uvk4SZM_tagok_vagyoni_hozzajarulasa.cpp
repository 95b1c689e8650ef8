/*
 * Builds the contribution rows and chapters of the two partnership forms and ties their controls
 * to the members' entries. A chapter passes its section to a repeat container, while each row
 * keeps its own entry in FEntry and connects or disconnects its controls through Bind. The Bt and
 * the Kkt share this code: a thin chapter subclass picks the row class, which picks the texts. The
 * node handler has to be set before AssignControls, because without an entry or section the
 * binding is skipped.
 */
#include "Uvk4SZM_tagok_vagyoni_hozzajarulasa.h"

#include "USZMFlowKit.h"
#include "USZMStripeKit.h"
#include "Uvk4CheckText.h"
#include "Uvk4RepeatStripeContainer.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"

#include <QPushButton>

using namespace Uvk4SZM;
using namespace szmkit;
using szmflow::TFlow;
using szmflow::TOption;
using namespace Qt::StringLiterals;

// One form's row: the chapter number in the heading and the Bt's closing note.
struct TSZMHozzajarulasTexts
{
    // Ends with its own dot, because the member's number is appended directly to it.
    const char16_t *Chapter;
    // Null when the form has no closing note; the row then ends after the date field.
    const char16_t *Closing;
};

namespace {

// Rows keep a reference to these records, not a copy, so they must outlive every row.
const TSZMHozzajarulasTexts CBt = {u"8.", u"(aláhúzással jelölendő)."};
const TSZMHozzajarulasTexts CKkt = {u"7.", nullptr};

// Both places of payment go into one element.
constexpr TOption CBefizetés[2] = {{u"a társaság pénzforgalmi számlájára /", u"számla"},
                                   {u"a társaság házipénztárába", u"házipénztár"}};
constexpr char16_t SIdeje[] = u"rendelkezésre bocsátásának ideje:";

constexpr int CWidth = 666;
constexpr int CRowWidth = 650;

// Gives null for a missing entry, a missing item list and an empty list alike, so the caller needs
// a single check.
TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás *FirstItem(TAlrovat_TagokTörzsbetétje *Entry)
{
    if (!Entry || !Entry->NemPénzbeliHozzájárulás || Entry->NemPénzbeliHozzájárulás->AlrovatCount() == 0)
        return nullptr;
    return Entry->NemPénzbeliHozzájárulás->GetAlrovat(0);
}

} // namespace

// --- rows

TvkSZMHozzajarulasRowBase::TvkSZMHozzajarulasRowBase(const TSZMHozzajarulasTexts &Texts, QWidget *Parent)
    : TvkRepeatStripe(Parent), FTexts(Texts)
{
    // Controls are placed in the order of the calls below, so moving a call moves its control in
    // the sentence.
    TFlow Flow(this, 0, CRowWidth - 20, 0, 2);
    // A provisional heading, "8.1." for the Bt, which stands until UpdateSorszám puts in the
    // entry's own number.
    lblHeading = Flow.Text(S(Texts.Chapter) + u"1."_s, true);
    Flow.NewLine();
    Button1 = Flow.CaptionButton(u"Név (Cégnév):"_s);
    vkMemo1 = Flow.Memo(0);
    Flow.NewLine();
    Flow.Text(u"vagyoni hozzájárulás összege:"_s);
    vkNumEditÖsszeg = Flow.NumEdit(130, u"Az összeg számmal"_s);
    Flow.Text(u"Ft."_s);
    Flow.NewLine();
    Flow.Text(u"A vagyoni hozzájárulás összetétele:"_s);
    Flow.NewLine();
    Flow.Text(u"a)"_s);
    vkNumEditKészpénz = Flow.NumEdit(130, u"Az összeg számmal"_s);
    Flow.Text(u"Ft készpénz, amelynek"_s);
    Flow.Text(u"módja: befizetés "_s);
    vkCheckTextGroup1 = new TvkCheckTextGroup(this);
    vkCheckText1 = Flow.Option(vkCheckTextGroup1, CBefizetés[0], false, true);
    vkCheckText2 = Flow.Option(vkCheckTextGroup1, CBefizetés[1], false, true);
    Flow.Text(u","_s);
    Flow.Text(S(SIdeje));
    vkEditKészpénzIdeje = Flow.Edit(150);
    Flow.NewLine();
    Flow.Text(u"b)"_s);
    vkMemoNemPénzbeli = Flow.Memo(400);
    Flow.Text(u"megnevezésű"_s);
    vkNumEditNemPénzbeli = Flow.NumEdit(130, u"Az érték számmal"_s);
    Flow.Text(u"Ft"_s);
    Flow.Text(u"értékű nem pénzbeli vagyoni hozzájárulás, amely"_s);
    Flow.Text(S(SIdeje));
    vkEditNemPénzbeliIdeje = Flow.Edit(150);
    if (Texts.Closing)
        Flow.Text(S(Texts.Closing));
    // The height follows from where the flow ended. The chapter's constructor reads it to size the
    // container, so it must be set here.
    resize(CRowWidth, Flow.Bottom() + 8);
    connect(Button1, &QPushButton::clicked, this, [this] { vk::guarded([this] { Button1Click(); }); });
}

void TvkSZMHozzajarulasRowBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkRepeatStripe::SetNodeHandler(Value);
    // A null handler or a component of another type leaves FEntry unchanged, so a later
    // Bind(false) still works on the former entry.
    if (Value)
        if (auto *Entry = dynamic_cast<TAlrovat_TagokTörzsbetétje *>(Value->GetComponent()))
            FEntry = Entry;
}

// Connects with On true and disconnects by passing null for the same fields, so a field added here
// is covered in both directions.
void TvkSZMHozzajarulasRowBase::Bind(bool On)
{
    TAlrovat_TagokTörzsbetétje *E = FEntry;
    if (!E)
        return;
    // The qualification is needed: inside the class, the member Bind hides the namespace function
    // of the same name.
    szmkit::Bind(E->Név, On ? vkMemo1 : nullptr);
    szmkit::Bind(E->Összeg, On ? vkNumEditÖsszeg : nullptr);
    // The cash part may be absent; its three controls then stay unbound.
    if (TTagokTörzsbetétjeKészpénz *K = E->Készpénz) {
        szmkit::Bind(K->Összeg, On ? vkNumEditKészpénz : nullptr);
        szmkit::Bind(K->SzolgáltatásMódja1, On ? vkCheckTextGroup1 : nullptr);
        szmkit::Bind(K->RendelkezésreBocsátásIdeje, On ? vkEditKészpénzIdeje : nullptr);
    }
    // Only the member's first non-cash item is shown.
    if (TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás *N = FirstItem(E)) {
        szmkit::Bind(N->Megnevezés, On ? vkMemoNemPénzbeli : nullptr);
        szmkit::Bind(N->Érték, On ? vkNumEditNemPénzbeli : nullptr);
        szmkit::Bind(N->RendelkezésreBocsátásIdeje, On ? vkEditNemPénzbeliIdeje : nullptr);
    }
}

void TvkSZMHozzajarulasRowBase::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    Bind(true);
    // The heading is not bound to a field, so it has to be filled in explicitly.
    UpdateSorszám();
}

void TvkSZMHozzajarulasRowBase::UnassignControls()
{
    // Reverse order of AssignControls: the row's own bindings go first, then the base class's.
    Bind(false);
    TvkRepeatStripe::UnassignControls();
}

void TvkSZMHozzajarulasRowBase::UpdateSorszám()
{
    TvkRepeatStripe::UpdateSorszám();
    if (!FEntry || !FEntry->Sorszám)
        return;
    // For a Bt entry numbered 2 this gives "8." + "2" + "." = "8.2.". The label is then resized,
    // since "8.10." needs more room.
    lblHeading->SetCaption(S(FTexts.Chapter) + FEntry->Sorszám->GetXMLNode().peekText() + u'.');
    lblHeading->adjustSize();
}

void TvkSZMHozzajarulasRowBase::Button1Click()
{
    szmflow::PickMemberName(this, FEntry, vkMemo1);
}

TvkSZMRS_tagok_vagyoni_hozzajarulasa_bt::TvkSZMRS_tagok_vagyoni_hozzajarulasa_bt(QWidget *Parent)
    : TvkSZMHozzajarulasRowBase(CBt, Parent)
{
}
TvkSZMRS_tagok_vagyoni_hozzajarulasa_kkt::TvkSZMRS_tagok_vagyoni_hozzajarulasa_kkt(QWidget *Parent)
    : TvkSZMHozzajarulasRowBase(CKkt, Parent)
{
}

// --- chapters

TvkSZMHozzajarulasChapterBase::TvkSZMHozzajarulasChapterBase(TvkRepeatStripe *FirstRow, QWidget *Parent)
    : TvkStripe(Parent)
{
    vkRepeatStripeContainer1 = new TvkRepeatStripeContainer(this);
    FirstRow->resize(CRowWidth, FirstRow->height());
    vkRepeatStripeContainer1->setGeometry(0, 0, CRowWidth, FirstRow->height());
    // The subclasses create the first row without a parent; it is handed to the container here,
    // after both have been given the same size.
    vkRepeatStripeContainer1->SetFirstChild(FirstRow);
    // Matches the two entries that SetNodeHandler arranges for a section holding one.
    vkRepeatStripeContainer1->SetMinimumStripeCount(2);
    resize(CWidth, vkRepeatStripeContainer1->height() + 4);
}

void TvkSZMHozzajarulasChapterBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // Becomes null for a missing handler or a component that is not a section, and AssignControls
    // then leaves the container alone.
    TagokTörzsbetétje = Value ? dynamic_cast<TRovat *>(Value->GetComponent()) : nullptr;
    if (!TagokTörzsbetétje)
        return;
    // The partnerships start with two members.
    if (TagokTörzsbetétje->GetAlrovatok().size() == 1)
        TagokTörzsbetétje->ContinueAlrovat(TagokTörzsbetétje->GetAlrovatok().first());
    vkRepeatStripeContainer1->SetNodeHandler(TagokTörzsbetétje);
}

void TvkSZMHozzajarulasChapterBase::AssignControls()
{
    TvkStripe::AssignControls();
    if (TagokTörzsbetétje)
        vkRepeatStripeContainer1->AssignControls();
}

TvkSZM_tagok_vagyoni_hozzajarulasa_bt::TvkSZM_tagok_vagyoni_hozzajarulasa_bt(QWidget *Parent)
    : TvkSZMHozzajarulasChapterBase(new TvkSZMRS_tagok_vagyoni_hozzajarulasa_bt(), Parent)
{
}
TvkSZM_tagok_vagyoni_hozzajarulasa_kkt::TvkSZM_tagok_vagyoni_hozzajarulasa_kkt(QWidget *Parent)
    : TvkSZMHozzajarulasChapterBase(new TvkSZMRS_tagok_vagyoni_hozzajarulasa_kkt(), Parent)
{
}
