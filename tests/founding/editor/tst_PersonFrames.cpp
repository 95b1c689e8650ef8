/*
 * Drives the person pickers and the frames for persons, firms, amounts, mandates, chapter titles
 * and countersignatures without a user, and compares what the controls show with what the document
 * holds. Most frame cases take one path: SetNodeHandler, AssignControls, a change on a control, a
 * look at the XML node, then UnassignControls while the document still lives. A picker opened by a
 * frame goes to the modal hook, which plays the user and returns the dialog's result. The fixture
 * gives each case a new Kft document, the opened client database and a presenter that answers
 * questions from a script.
 */
#include "EditorTestSupport.h"

#include "courtform/editor/ClientBase.h"
#include "founding/editor/Uvk4LOAddressInput.h"
#include "founding/editor/Uvk4LONTSzemelyPicker.h"
#include "founding/editor/Uvk4LOTSzemelyPicker.h"
#include "founding/editor/Uvk4LO_Common.Cegmutato.h"
#include "founding/editor/Uvk4LO_Common.Megbizatas.h"
#include "founding/editor/Uvk4LO_Common.MegbizatasIdeje.h"
#include "founding/editor/Uvk4LO_Common.MoneyType.h"
#include "founding/editor/Uvk4LO_Common.Szemely.h"
#include "founding/editor/Uvk4LO_Common.TermeszetesSzemely.h"

#include "framework/model/Cipher.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4FirmRegNo.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/RectShape.h"

#include "platform/AppPaths.h"
#include "platform/DataFolders.h"
#include "platform/widgets/ModalRunner.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

// Each case gets its own data root holding the fixture client database.
class PersonFramesTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs, so it has
    // to cope with a document that was not yet made. m_Root0 and m_Tagok are plain pointers into
    // m_Document and end with it.
    void SetUp() override
    {
        ASSERT_TRUE(m_ClientBase.Open());
        m_Document = NewLODocument(tlotKftTársaságiSzerződés);
        m_Root0 = LODocumentRoot(*m_Document);
        m_Tagok = m_Root0->KftTársaságiSzerződés->Tagok;
    }
    void TearDown() override
    {
        // The hook is global, and the cases that set one leave it in place. Cleared here, it
        // cannot answer a dialog of the next case, even when a case ended early on a failed
        // assertion.
        vk::setModalHook(nullptr);
        m_Document.reset();
        m_ClientBase.Close();
    }
    // The cast is not checked at run time: Index has to be one the sequence holds. The cases use 0
    // and 1, the two members a new Kft document starts with.
    TKFTTag *Tag(int Index) { return static_cast<TKFTTag *>(m_Tagok->Tag->Items(Index)); }

    TFixtureClientBase m_ClientBase;
    vktest::ScriptedPresenter m_Messages;
    std::unique_ptr<TvkDocument> m_Document;
    TLétesítőOkirat *m_Root0 = nullptr;
    TKFTTagok *m_Tagok = nullptr;
};

TEST_F(PersonFramesTest, NaturalPickerOffersNamedPersonsOnceAndShowsEveryAddress)
{
    // Only the first member gets a name. The second stays as created, which is what the count of
    // one below relies on.
    Tag(0)->SzemélyAdatok->TermészetesSzemély->Név->SetXMLNodeText(u"Tóth Ede"_s);
    TvkLOTSzemelyPicker Picker(nullptr, m_Root0);
    // The picker is not executed here, so its show handler is called by hand before the lists are
    // read.
    Picker.FormShow();
    EXPECT_EQ(Picker.DocumentPersons().size(), 1); // the nameless second member is left out
    EXPECT_EQ(Picker.vkewlOkiratSzemelyek->GetLines().size(), 1);
    const QStringList Database = Picker.vkewlAdatbazis->GetLines();
    // Fatal, because entries 0 and 1 are read right after. The failure text joins the entries with
    // bars to show what the list did hold.
    ASSERT_EQ(Database.size(), 2) << Database.join(u" | "_s).toStdString();
    EXPECT_TRUE(Database[0].startsWith(u"Kiss Anna"_s));
    EXPECT_TRUE(Database[1].startsWith(u"Nagy Péter"_s));
    EXPECT_FALSE(Picker.btnOK->isEnabled());

    // Setting the text to a full line of the list counts as choosing that line, so OK and the
    // detail fields are expected to follow at once.
    Picker.vkewlAdatbazis->SetText(Database[1]);
    EXPECT_TRUE(Picker.btnOK->isEnabled());
    EXPECT_EQ(Picker.ledtNev->text(), u"Nagy Péter"_s);
    // The addresses stand one to a line, so two lines mean two addresses. One address, or an empty
    // field, would split into a single piece.
    EXPECT_EQ(Picker.memLakcim->toPlainText().split(u'\n').size(), 2);
    // A choice in one list empties the other; OK stays enabled.
    Picker.vkewlOkiratSzemelyek->SetText(Picker.vkewlOkiratSzemelyek->GetLines().first());
    EXPECT_TRUE(Picker.vkewlAdatbazis->text().isEmpty());
    // The picker's result has to follow the latest choice: it is now the document's person,
    // although the database person was chosen before.
    EXPECT_EQ(Picker.TSzemély().Név, u"Tóth Ede"_s);
    EXPECT_TRUE(Picker.btnOK->isEnabled());
}

TEST_F(PersonFramesTest, PickingAPersonWritesTheNameAndOnlyTheFirstAddress)
{
    TvkLOCommonTermeszetesSzemely Frame;
    Frame.SetNodeHandler(Tag(1)->SzemélyAdatok->TermészetesSzemély);
    Frame.AssignControls();
    // The hook receives the dialog in place of a user. The cast to a reference throws if the frame
    // opens some other dialog, and value(1) gives an empty text instead of reading past the end
    // when the list is shorter. Returning Accepted stands for pressing OK.
    vk::setModalHook([](QDialog &Dialog) {
        auto &Picker = dynamic_cast<TvkLOTSzemelyPicker &>(Dialog);
        Picker.FormShow();
        Picker.vkewlAdatbazis->SetText(Picker.vkewlAdatbazis->GetLines().value(1));
        return int(QDialog::Accepted);
    });
    // The hook has to be set before this call, since the picker opens and closes inside it.
    Frame.btnNevClick();
    TTSzemély Written;
    // Read back through the handler and not from the frame, so that the check covers what reached
    // the document. The controls are compared separately below.
    Tag(1)->SzemélyAdatok->TermészetesSzemély->GetTSzemély(Written);
    EXPECT_EQ(Written.Név, u"Nagy Péter"_s);
    // The picker case above shows two addresses for this same person; a single one may arrive in
    // the document. Fatal, because element 0 is read next.
    ASSERT_EQ(Written.Címek.size(), 1);
    EXPECT_EQ(Written.Címek[0].Hely, u"Budapest"_s);
    EXPECT_EQ(Frame.vkmemNev->GetText(), u"Nagy Péter"_s);
    EXPECT_TRUE(Frame.vkLOAILakcim->vkmemAddress->GetText().contains(u"Budapest"_s));
    Frame.UnassignControls();
}

TEST_F(PersonFramesTest, FirmPickerShowsTheRightNumberAndEmptiesTheRepresentative)
{
    TCégmutató *Firm = Tag(0)->SzemélyAdatok->Cégmutató;
    // Filled beforehand so that the empty name at the end proves that the pick removed it. Without
    // this line the check would also pass if the pick left the representative alone.
    Firm->KépviseletreJogosult->Név->SetXMLNodeText(u"Régi Képviselő"_s);
    TvkLOCommonCegmutato Frame;
    Frame.SetNodeHandler(Firm);
    Frame.AssignControls();
    vk::setModalHook([](QDialog &Dialog) {
        auto &Picker = dynamic_cast<TvkLONTSzemelyPicker &>(Dialog);
        Picker.FormShow();
        const QStringList Lines = Picker.vkewlAdatbazis->GetLines();
        EXPECT_EQ(Lines.size(), 2); // the nameless firm is left out
        Picker.vkewlAdatbazis->SetText(Lines.value(0)); // "Alapítvány a Jóért"
        EXPECT_EQ(Picker.lblCjNySzam->text(), u"Nyilvántartási szám:"_s);
        // isVisibleTo asks whether the field would show if the picker did. isVisible would be
        // false for both number fields here, as the dialog is not on the screen.
        EXPECT_TRUE(Picker.edtNySzam->isVisibleTo(&Picker));
        EXPECT_FALSE(Picker.vkfrnCegjegyzekszam->isVisibleTo(&Picker));
        // The second choice, in the same open picker, has to turn the label and both number fields
        // round again, so the case covers the switch as well as the first display.
        Picker.vkewlAdatbazis->SetText(Lines.value(1)); // "Minta Kft."
        EXPECT_EQ(Picker.lblCjNySzam->text(), u"Cégjegyzékszám:"_s);
        EXPECT_FALSE(Picker.edtNySzam->isVisibleTo(&Picker));
        EXPECT_EQ(Picker.vkfrnCegjegyzekszam->GetXMLValue(), u"0109123456"_s);
        EXPECT_TRUE(Picker.ledtKepviseletreJogosultNev->text().isEmpty());
        return int(QDialog::Accepted);
    });
    Frame.btnElnevezesClick();
    TNTSzemély Written;
    // The accepted firm is the last one chosen in the hook, so nothing of the foundation looked at
    // first may be left in what is read here.
    Firm->GetNTSzemély(Written);
    EXPECT_EQ(Written.Elnevezés, u"Minta Kft."_s);
    EXPECT_EQ(Written.Cégjegyzékszám, u"0109123456"_s);
    EXPECT_EQ(Written.Székhely.Hely, u"Budapest"_s);
    EXPECT_TRUE(Written.KépviseletreJogosult.Név.isEmpty());
    EXPECT_TRUE(Frame.vkLOAISzekhely->vkmemAddress->GetText().contains(u"Nádor"_s));
    Frame.UnassignControls();
}

TEST_F(PersonFramesTest, SwitchingAFilledPersonAsksAndNoKeepsEverything)
{
    TSzemély *Person = Tag(0)->SzemélyAdatok;
    TvkLOCommonSzemely Frame;
    Frame.SetNodeHandler(Person);
    Frame.AssignControls();
    // Both accessors give null while no type is ticked, so callers have to check them before use.
    EXPECT_EQ(Frame.TermeszetesSzemely(), nullptr);
    EXPECT_EQ(Frame.Ceg(), nullptr);
    // The height without an inner frame is the measure for the check that ticking a type makes the
    // frame grow.
    const int Empty = Frame.height();

    // An empty natural person goes to a firm without a question.
    Frame.vkrbTermeszetesSzemely->SetChecked(true);
    ASSERT_NE(Frame.TermeszetesSzemely(), nullptr);
    EXPECT_GT(Frame.height(), Empty);
    Frame.vkrbCeg->SetChecked(true);
    EXPECT_EQ(Frame.TermeszetesSzemely(), nullptr);
    ASSERT_NE(Frame.Ceg(), nullptr);
    EXPECT_EQ(Person->GetSzemélyTípus(), sztCégmutató);

    // Back to a natural person, filled; switching asks, No keeps it all.
    Frame.vkrbTermeszetesSzemely->SetChecked(true);
    ASSERT_NE(Frame.TermeszetesSzemely(), nullptr);
    Frame.TermeszetesSzemely()->vkmemNev->SetText(u"Fehér Ilona"_s);
    // The answer has to be scripted before the click, because the question is asked inside
    // SetChecked.
    m_Messages.expect(Q(SAskDeleteNaturalPerson), vk::No);
    Frame.vkrbCeg->SetChecked(true);
    // After No the buttons have to go back as well: SetChecked(true) on the firm ends with the
    // firm unticked, no firm frame and the name still in its node.
    EXPECT_TRUE(Frame.vkrbTermeszetesSzemely->GetChecked());
    EXPECT_FALSE(Frame.vkrbCeg->GetChecked());
    EXPECT_EQ(Frame.Ceg(), nullptr);
    EXPECT_EQ(Person->TermészetesSzemély->Név->GetXMLNode().peekText(), u"Fehér Ilona"_s);

    m_Messages.expect(Q(SAskDeleteNaturalPerson), vk::Yes);
    Frame.vkrbCeg->SetChecked(true);
    EXPECT_TRUE(Frame.vkrbCeg->GetChecked());
    // After Yes the branch left behind is emptied and is no longer mandatory. A check of the
    // buttons alone would miss a name that stayed in the document under the other type.
    EXPECT_TRUE(Person->TermészetesSzemély->Név->GetXMLNode().peekText().isEmpty());
    EXPECT_FALSE(Person->TermészetesSzemély->GetMandatory());
    Frame.UnassignControls();
}

TEST_F(PersonFramesTest, AMandatoryChoiceWithoutATypeShowsItsOutlineAtOnce)
{
    TSzemély *Person = Tag(0)->SzemélyAdatok;
    // The outline is expected just because the person is mandatory, so the case stops here if a
    // new document no longer makes it so.
    ASSERT_TRUE(Person->GetMandatory());
    TvkLOCommonSzemely Frame;
    Frame.SetNodeHandler(Person);
    Frame.AssignControls();
    // isHidden tells whether the outline itself was hidden. The frame is not shown in this case,
    // so isVisible would be false whatever the outline's own state. No edit or GetState call comes
    // before this check: binding alone has to bring the outline up.
    EXPECT_FALSE(Frame.shpSzemelyTipusHiba->isHidden());
    Frame.vkrbTermeszetesSzemely->SetChecked(true);
    EXPECT_TRUE(Frame.shpSzemelyTipusHiba->isHidden());
    Frame.UnassignControls();
}

TEST_F(PersonFramesTest, AmountInWordsFollowsTheFigures)
{
    TMoneyType *Money = m_Root0->KftTársaságiSzerződés->TörzsTőke->Összeg;
    TvkLOCommonMoneyType Frame;
    Frame.SetNodeHandler(Money);
    Frame.AssignControls();
    struct Case
    {
        QString Figures;
        QString Words;
    };
    // Zero is an amount and has a word; an empty field has none. The empty case comes last so that
    // it has to erase the words of the case before it, rather than find the field still blank.
    const Case Cases[] = {{u"3000000"_s, u"hárommillió"_s}, {u"0"_s, u"nulla"_s}, {QString(), QString()}};
    for (const Case &C : Cases) {
        Frame.vknedtOsszeg->SetText(C.Figures);
        EXPECT_EQ(Frame.vkedtBetuvel->text(), C.Words) << C.Figures.toStdString();
        // The words are derived from the figures but stored as well, so the node is compared along
        // with the control.
        EXPECT_EQ(Money->Betűvel->GetXMLNode().peekText(), C.Words);
    }
    // Lower case letters come out in upper case and the fourth is dropped: hufx ends as HUF.
    TypeInto(Frame.vkedtPenznem, u"hufx"_s);
    EXPECT_EQ(Money->Pénznem->GetXMLNode().peekText(), u"HUF"_s);
    Frame.UnassignControls();
}

TEST_F(PersonFramesTest, AnOptionalMandateShowsNoOutlineUntilFilledAndIndefiniteClearsTheEndDate)
{
    TBtTársaságiSzerződés *Bt = nullptr;
    // The fixture's document is a Kft, so this case makes its own Bt document. Frame is declared
    // after it and is therefore destroyed before it.
    auto BtDocument = NewLODocument(tlotBtTársaságiSzerződés);
    Bt = LODocumentRoot(*BtDocument)->BtTársaságiSzerződés;
    TMegbízatás *Mandate = Bt->ÜgyvezetésKépviselet;
    ASSERT_FALSE(Mandate->GetMandatory());
    TvkLOCommonMegbizatas Frame;
    Frame.SetNodeHandler(Mandate);
    Frame.AssignControls();
    // The term is a frame inside the mandate's frame and is bound together with it; it gets no
    // node handler of its own here.
    TvkLOCommonMegbizatasIdeje *Term = Frame.MegbizatasIdeje;
    EXPECT_TRUE(Term->shpMegbizatasKezdeteHiba->isHidden());
    EXPECT_TRUE(Term->shpMegbizatasIdejeHiba->isHidden());

    Term->vkdsVegDatum->SetXMLValue(u"2030-12-31"_s);
    // The returned state is not used. The call has the mandate evaluated after the edit, before
    // the outlines are looked at. With an end date of 2030-12-31 and no start, the optional
    // mandate is no longer empty and its missing start counts.
    Mandate->GetState();
    EXPECT_EQ(Mandate->MegbízatásIdeje->MegbízatásLejárta->GetXMLNode().peekText(), u"2030-12-31"_s);
    EXPECT_FALSE(Term->shpMegbizatasKezdeteHiba->isHidden()); // no start date yet
    Term->vkcbHatarozatlan->ToggleState(); // as a click does
    EXPECT_EQ(Mandate->MegbízatásIdeje->Határozatlan->GetXMLNode().peekText(), u"true"_s);
    // An indefinite term and an end date exclude each other, so ticking the box has to remove the
    // 2030-12-31 written above from the document too.
    EXPECT_TRUE(Mandate->MegbízatásIdeje->MegbízatásLejárta->GetXMLNode().peekText().isEmpty());
    Frame.UnassignControls();
}

} // namespace

#include "founding/editor/Uvk4LO_Ellenjegyzes.h"
#include "founding/editor/Uvk4LO_Fejezet_cim.h"

#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4StatusThumbnail.h"

namespace {

TEST(ChapterTitle, IconAndTitleAreCentredTogether)
{
    TvkLOFejezetCim Stripe;
    // The order matters: the check after the loop relies on the wide title being the last one set.
    for (const QString &Title : {u"Kelt"_s, QString(200, u'W')}) {
        Stripe.SetTitle(Title);
        const int IconLeft = Stripe.vkStatusThumbnail->x();
        const int TitleWidth = Stripe.vklblTitle->width();
        // Icon, a gap of 6 and title are centred as one block. In a stripe 600 wide, an icon of 16
        // and a title of 78 leave 500, so the icon starts at 250 and the title at 272. A title of
        // 1000 gives -422 / 2 = -211: the block overhangs both sides evenly instead of being held
        // at 0.
        EXPECT_EQ(IconLeft, (Stripe.width() - Stripe.vkStatusThumbnail->width() - TitleWidth - 6) / 2);
        EXPECT_EQ(Stripe.vklblTitle->x(), IconLeft + Stripe.vkStatusThumbnail->width() + 6);
    }
    EXPECT_LT(Stripe.vkStatusThumbnail->x(), 0); // a title wider than the stripe
}

TEST_F(PersonFramesTest, CountersignatureKeepsLineBreaksAndBlanks)
{
    TLOParentedNodeHandler *Handler = m_Root0->KftTársaságiSzerződés->Ellenjegyzés;
    TvkLOEllenjegyzes Stripe;
    Stripe.SetNodeHandler(Handler);
    Stripe.AssignControls();
    // Two blanks at each end and a line break inside: trimming or joining lines anywhere between
    // control and node would change the text compared below.
    Stripe.vkmemEllenjegyzes->SetText(u"  Ellenjegyzem\nBudapest, 2025.  "_s);
    EXPECT_EQ(Handler->GetXMLNode().peekText(), u"  Ellenjegyzem\nBudapest, 2025.  "_s);
    Stripe.UnassignControls();
}

TEST_F(PersonFramesTest, BothOrNeitherFirmNumberShowsTheOutlineWhileTheFirmIsInError)
{
    TCégmutató *Firm = Tag(0)->SzemélyAdatok->Cégmutató;
    // The outline is tied to the firm being in error, so the firm is made mandatory and its state
    // display is switched on before the frame is bound.
    Firm->SetMandatory(true);
    Firm->SetStatusDisplayEnabled(true);
    TvkLOCommonCegmutato Frame;
    Frame.SetNodeHandler(Firm);
    Frame.AssignControls();
    Frame.vkmemElnevezes->SetText(u"Minta Kft."_s);
    Firm->GetState();
    EXPECT_FALSE(Frame.shpNyilvantartasiCegjegyzekSzamHiba->isHidden()); // neither number
    Frame.vkedtNyilvantartasiSzam->SetText(u"12345"_s);
    Firm->GetState();
    EXPECT_TRUE(Frame.shpNyilvantartasiCegjegyzekSzamHiba->isHidden()); // exactly one
    // This third step tells "exactly one" from "at least one": a rule that only looked for a
    // missing number would pass the first two steps and fail here.
    Frame.vkfrnCegjegyzekszam->SetXMLValue(u"0109123456"_s);
    Firm->GetState();
    EXPECT_FALSE(Frame.shpNyilvantartasiCegjegyzekSzamHiba->isHidden()); // both
    Frame.UnassignControls();
}

} // namespace
