/*
 * Builds the company-assets chapter of a Bt or Kkt contract and ties its inputs to the contract's
 * data nodes. One shared base lays out three pairs of figures and words and a list of non-cash
 * items; the two chapter classes only choose the fixed texts. SetNodeHandler finds the node and
 * hands the item list to the container, then AssignControls connects the inputs and
 * UnassignControls disconnects them. FHandler carries the node between these calls. FAssigned
 * separates loading from editing, so a figure rewrites its words only after AssignControls has
 * finished.
 */
#include "Uvk4SZM_tarsasag_vagyona.h"

#include "USZMFlowKit.h"
#include "USZMStripeKit.h"
#include "Uvk4RepeatStripeContainer.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"

using namespace Uvk4SZM;
using namespace szmkit;
using szmflow::TFlow;
using namespace Qt::StringLiterals;

// The fixed text between the amounts, in reading order; only the end of the
// cash part differs between the two forms.
struct TSZMVagyonaTexts
{
    // The base constructor reads these arrays by fixed index, so adding or removing a piece means
    // changing the layout code too. The struct stays outside the unnamed namespace because the
    // header declares it for that constructor.
    const char16_t *Whole[4];
    const char16_t *Cash[3];
    const char16_t *NonCash[4];
    const char16_t *ListCaption;
};

namespace {

const TSZMVagyonaTexts CBt = {
    {u"A tagok a társaság működéséhez szükséges vagyon mértékét", u" Ft, azaz", u"forint összegben",
     u"határozzák meg, amely"},
    {u"a)", u"Ft, azaz", u"forint készpénzből áll,"},
    {u"b)", u"Ft, azaz", u"forint", u"nem pénzbeli vagyoni hozzájárulásból áll."},
    u"A nem pénzbeli vagyoni hozzájárulás megnevezése és értéke:"};
const TSZMVagyonaTexts CKkt = {
    {u"A tagok a társaság működéséhez szükséges vagyon mértékét", u" Ft, azaz", u"forint összegben",
     u"határozzák meg, amely"},
    {u"a)", u"Ft, azaz", u"forint készpénzből,"},
    {u"b)", u"Ft, azaz", u"forint", u"nem pénzbeli vagyoni hozzájárulásból áll."},
    u"A nem pénzbeli vagyoni hozzájárulás megnevezése és értéke:"};

constexpr int CWidth = 666;
constexpr int CNumberWidth = 45;
// Rows start after the number column and take the rest of the width: 666 - 45 = 621.
constexpr int CRowWidth = CWidth - CNumberWidth;

} // namespace

// --- the non-cash item row

TvkSZMRS_tarsasag_vagyona_kkt_bt::TvkSZMRS_tarsasag_vagyona_kkt_bt(QWidget *Parent) : TvkRepeatStripe(Parent)
{
    TFlow Flow(this, 0, CRowWidth - 20, 0, 2);
    vkMemo1 = Flow.Memo(330);
    Flow.Text(u" értéke: "_s);
    vkNumEdit1 = Flow.NumEdit(130, u"Az érték számmal"_s);
    resize(CRowWidth, Flow.Bottom() + 4);
}

void TvkSZMRS_tarsasag_vagyona_kkt_bt::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    // A null handler or one of another kind leaves FEntry as it was, so UnassignControls can still
    // reach the entry that was bound.
    TvkRepeatStripe::SetNodeHandler(Value);
    if (Value)
        if (auto *Entry = dynamic_cast<TAlrovat_Hozzájárulás *>(Value->GetComponent()))
            FEntry = Entry;
}

void TvkSZMRS_tarsasag_vagyona_kkt_bt::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    if (!FEntry)
        return;
    Bind(FEntry->Megnevezés, vkMemo1);
    Bind(FEntry->Érték, vkNumEdit1);
}

void TvkSZMRS_tarsasag_vagyona_kkt_bt::UnassignControls()
{
    if (FEntry) {
        Bind(FEntry->Érték, nullptr);
        Bind(FEntry->Megnevezés, nullptr);
    }
    TvkRepeatStripe::UnassignControls();
}

// --- the chapter

TvkSZMTarsasagVagyonaChapterBase::TvkSZMTarsasagVagyonaChapterBase(const TSZMVagyonaTexts &Texts, QWidget *Parent)
    : TvkStripe(Parent)
{
    TFlow Flow(this, 0, CWidth - 10, 0);
    Flow.Text(S(Texts.Whole[0]));
    Figures[0] = Flow.NumEdit(130, u"Az összeg számmal"_s);
    Flow.Text(S(Texts.Whole[1]));
    Words[0] = Flow.Edit(330, u"Az összeg betűvel"_s);
    Flow.Text(S(Texts.Whole[2]));
    Flow.Text(S(Texts.Whole[3]));
    Flow.NewLine(4);
    Flow.Text(S(Texts.Cash[0]));
    Figures[1] = Flow.NumEdit(130, u"Az összeg számmal"_s);
    Flow.Text(S(Texts.Cash[1]));
    Words[1] = Flow.Edit(330, u"Az összeg betűvel"_s);
    Flow.Text(S(Texts.Cash[2]));
    Flow.NewLine(4);
    Flow.Text(S(Texts.NonCash[0]));
    Figures[2] = Flow.NumEdit(130, u"Az összeg számmal"_s);
    Flow.Text(S(Texts.NonCash[1]));
    Words[2] = Flow.Edit(330, u"Az összeg betűvel"_s);
    Flow.Text(S(Texts.NonCash[2]));
    Flow.Text(S(Texts.NonCash[3]));
    Flow.NewLine(6);
    Flow.Text(S(Texts.ListCaption));

    vkRepeatStripeContainer1 = new TvkRepeatStripeContainer(this);
    auto *First = new TvkSZMRS_tarsasag_vagyona_kkt_bt();
    vkRepeatStripeContainer1->resize(CRowWidth, First->height());
    vkRepeatStripeContainer1->SetFirstChild(First);
    // Matches the padding in SetNodeHandler, which brings the list itself up to two items.
    vkRepeatStripeContainer1->SetMinimumStripeCount(2);
    Flow.Block(vkRepeatStripeContainer1, CNumberWidth, CRowWidth);
    resize(CWidth, Flow.Bottom() + 6);
    // Connected last, when all three pairs exist. FiguresChanged still ignores every call until
    // AssignControls sets FAssigned.
    for (TvkNumEdit *F : Figures)
        F->SetOnChange(TNotifyEvent(this, &TvkSZMTarsasagVagyonaChapterBase::FiguresChanged));
}

void TvkSZMTarsasagVagyonaChapterBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // Unlike the row, the chapter forgets its node when it gets null or another kind, and Bind
    // then does nothing.
    FHandler = Value ? dynamic_cast<TTársaságVagyona *>(Value->GetComponent()) : nullptr;
    if (!FHandler || !FHandler->NemPénzbeliHozzájárulás || !FHandler->NemPénzbeliHozzájárulás->Felsorolás)
        return;
    // A list with one item is continued from item 0, which gives the second. This has to happen
    // before SetFelsorolás, so that the container receives the list already padded.
    TFelsorolás<TAlrovat_Hozzájárulás> *List = FHandler->NemPénzbeliHozzájárulás->Felsorolás;
    // At least two items are offered.
    while (List->AlrovatCount() < 2)
        List->ContinueAlrovat(List->GetAlrovat(List->AlrovatCount() - 1));
    vkRepeatStripeContainer1->SetFelsorolás(List);
}

void TvkSZMTarsasagVagyonaChapterBase::Bind(bool On)
{
    TTársaságVagyona *V = FHandler;
    if (!V)
        return;
    // The szmkit prefix is needed: inside this class the plain name finds the member Bind(bool),
    // which hides the helper. With On false each handler gets a null control. The cash and
    // non-cash nodes may be missing, and their inputs are then left alone.
    szmkit::Bind(V->Összeg, On ? Figures[0] : nullptr);
    szmkit::Bind(V->Szövegesen, On ? Words[0] : nullptr);
    if (TTársaságVagyonaHozzájárulás *K = V->Készpénz) {
        szmkit::Bind(K->Összeg, On ? Figures[1] : nullptr);
        szmkit::Bind(K->Szövegesen, On ? Words[1] : nullptr);
    }
    if (TTársaságVagyonaHozzájárulás *N = V->NemPénzbeliHozzájárulás) {
        szmkit::Bind(N->Összeg, On ? Figures[2] : nullptr);
        szmkit::Bind(N->Szövegesen, On ? Words[2] : nullptr);
    }
}

void TvkSZMTarsasagVagyonaChapterBase::AssignControls()
{
    TvkStripe::AssignControls();
    Bind(true);
    if (FHandler)
        vkRepeatStripeContainer1->AssignControls();
    // From here on every change is the user's: loading never rewrites the words.
    FAssigned = FHandler != nullptr;
}

void TvkSZMTarsasagVagyonaChapterBase::UnassignControls()
{
    // Cleared before the controls are detached, so a change raised while unbinding cannot rewrite
    // the words.
    FAssigned = false;
    Bind(false);
    TvkStripe::UnassignControls();
}

void TvkSZMTarsasagVagyonaChapterBase::FiguresChanged(vk::Object *Sender)
{
    if (!FAssigned)
        return;
    // Figures and Words share their index, so a change in Figures[1] rewrites only Words[1], the
    // cash amount in words. The cast makes both sides of the comparison pointers to the same base
    // class.
    for (int I = 0; I < 3; ++I)
        if (static_cast<vk::Object *>(Figures[I]) == Sender)
            FillNumberInWords(Figures[I], Words[I]);
}

TvkSZM_tarsasag_vagyona_bt::TvkSZM_tarsasag_vagyona_bt(QWidget *Parent)
    : TvkSZMTarsasagVagyonaChapterBase(CBt, Parent)
{
}
TvkSZM_tarsasag_vagyona_kkt::TvkSZM_tarsasag_vagyona_kkt(QWidget *Parent)
    : TvkSZMTarsasagVagyonaChapterBase(CKkt, Parent)
{
}
