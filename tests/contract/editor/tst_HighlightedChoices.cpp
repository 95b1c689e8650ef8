// A highlighted choice of a contract template ("Kiemelés") is drawn bold, and
// bold takes more room: a passage that needs one more line in bold stands
// that much higher, on screen and on paper, and what follows moves down (and
// back up when the highlight ends) without covering anything.

#include "ChapterLayoutChecks.h"
#include "ContractEditorTestSupport.h"
#include "support/WindowInput.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/Uvk4CheckText.h"

#include "framework/widgets/Uvk4OiletPaper.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

using namespace szmtest;
using namespace Qt::StringLiterals;

namespace {

// The groups of the chapters the window shows, in the order it shows them.
QList<TvkCheckTextGroup *> GroupsOf(TvkVisualSZMDoc &Window)
{
    QList<TvkCheckTextGroup *> Groups;
    ForEachChapterInView(Window, [&](const TvkVisualSZMDoc::TChapterItem &Item) {
        Groups << Item.Stripe->findChildren<TvkCheckTextGroup *>();
    });
    return Groups;
}

// The filled template of Type with the Choice-th passage of every group (that
// has one) ticked and highlighted by the user, saved into Dir: the file's
// elements carry the "Változott" mark. Empty when it could not be made.
QString HighlightedFile(TvkSZMType Type, int Choice, const QTemporaryDir &Dir)
{
    auto Window = OpenShown(RealisticValuesFile(Type, Dir));
    if (!Window)
        return QString();
    for (TvkCheckTextGroup *Group : GroupsOf(*Window)) {
        const QList<TvkCheckText *> Members = Group->Members();
        if (Choice < Members.size()) {
            Members[Choice]->SetChecked(true);
            Members[Choice]->SetVáltozott(true);
        }
    }
    const QString Path = Dir.filePath(u"highlighted-%1-%2.xml"_s.arg(int(Type)).arg(Choice));
    TSaveAnswer Answer(Path);
    return Window->SaveFileAs() ? Path : QString();
}

struct THighlightCase
{
    TvkSZMType Form;
    // Which passage of each group is highlighted: 0 for a), 1 for b), 2 for c).
    int Choice;
};

void PrintTo(const THighlightCase &Case, std::ostream *Out)
{
    *Out << "form " << int(Case.Form) << ", choice " << Case.Choice;
}

class HighlightedChoicesTest : public ::testing::TestWithParam<THighlightCase>
{
protected:
    void SetUp() override { RegisterContractEditorStripes(); }

    QTemporaryDir m_Dir;
};

} // namespace

// A file whose elements carry the highlight: every shown passage and every
// bold text after it is as high as its text needs at its width in bold, and no
// text covers another; on paper every passage prints its last word, nothing
// prints over the next line and no blank band follows a passage. Showing the
// highlight writes nothing. The bold "b) dematerializált módon történik." of
// a Zrt stood 22 pixels high for its two lines and printed without its last
// word; the bold "gyakorlására" of a Kft's dividend date printed over "6. Az
// ügyvezető".
TEST_P(HighlightedChoicesTest, EveryHighlightedChoiceStandsWholeOnScreenAndPaper)
{
    const THighlightCase Case = GetParam();
    const QString Path = HighlightedFile(Case.Form, Case.Choice, m_Dir);
    ASSERT_FALSE(Path.isEmpty());
    auto Window = OpenShown(Path);
    ASSERT_NE(Window, nullptr);
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified()) << "showing the highlight writes nothing";
    QStringList Problems;
    int Bold = 0;
    ForEachChapterInView(*Window, [&](const TvkVisualSZMDoc::TChapterItem &Item) {
        for (const TChoice &Choice : ChoicesOf(Item))
            Bold += Choice.Control->font().bold() ? 1 : 0;
        Problems << ChoiceHeightProblems(Item) << ChapterLayoutProblems(Item);
    });
    EXPECT_GT(Bold, 0) << "the file's highlights show";
    Problems << PrintedChapterProblems(*Window, m_Dir, Case.Form);
    EXPECT_TRUE(Problems.isEmpty()) << Problems.size() << " problems:\n" << Problems.join(u'\n').toStdString();
}

// Each form with every passage its groups offer: the one-member Kft, the Ec
// and the one-member Zrt offer two in each group.
INSTANTIATE_TEST_SUITE_P(FormsAndChoices, HighlightedChoicesTest,
                         ::testing::ValuesIn(std::vector<THighlightCase>{
                             {vkSZMKft, 0}, {vkSZMKft, 1}, {vkSZMKft, 2}, {vkSZM1szKft, 0}, {vkSZM1szKft, 1},
                             {vkSZMBt, 0}, {vkSZMBt, 1}, {vkSZMBt, 2}, {vkSZMKkt, 0}, {vkSZMKkt, 1}, {vkSZMKkt, 2},
                             {vkSZMEc, 0}, {vkSZMEc, 1}, {vkSZMZrt, 0}, {vkSZMZrt, 1}, {vkSZMZrt, 2},
                             {vkSZM1szZrt, 0}, {vkSZM1szZrt, 1}}));

namespace {

// Right-clicks Choice and clicks Item in the menu that opens; false when the
// menu did not offer it.
bool ChooseFromItsMenu(TvkCheckText *Choice, const QString &Item)
{
    bool Chosen = false;
    // The menu runs its own loop: it is answered from inside it.
    QTimer::singleShot(0, Choice, [&] {
        auto *Menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!Menu)
            return;
        for (QAction *Action : Menu->actions())
            if (Action->text() == Item && Action->isEnabled()) {
                vktest::WindowClick(Menu, Menu->actionGeometry(Action).center());
                Chosen = true;
                return;
            }
        Menu->close();
    });
    const QPoint At = Choice->CaptionRect().center();
    QContextMenuEvent Event(QContextMenuEvent::Mouse, At, Choice->mapToGlobal(At));
    QApplication::sendEvent(Choice, &Event);
    QApplication::processEvents();
    return Chosen;
}

// Where each control of a stripe stands.
QList<QRect> Places(const QWidget *Stripe)
{
    QList<QRect> Result;
    for (const QWidget *Control : Stripe->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        Result << Control->geometry();
    return Result;
}

} // namespace

// The user ticks the third way of reconvening a Kft's members' meeting, "c)
// az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő
// időpontra hívható össze.", and highlights it through its menu: the line it
// fills takes two in bold, and the passage stands as high as they are and
// moves what follows down; a click below its text still ticks nothing; it
// prints whole; and ending the highlight puts everything back.
TEST(HighlightedChoiceTest, TheMenusHighlightMovesWhatFollowsAndItsEndPutsItBack)
{
    RegisterContractEditorStripes();
    QTemporaryDir Dir;
    auto Window = OpenShown(RealisticValuesFile(vkSZMKft, Dir));
    ASSERT_NE(Window, nullptr);
    const QList<TvkVisualSZMDoc::TChapterItem> Items = Window->ChapterItems();
    TvkCheckText *Passage = nullptr;
    int Chapter = -1;
    for (int I = 0; I < Items.size() && !Passage; ++I) {
        BringIntoView(*Window, I);
        for (const TChoice &Choice : ChoicesOf(Items[I]))
            if (Choice.Control->Caption().startsWith(u"az eredeti időpontot legalább három és legfeljebb"_s)) {
                Passage = Choice.Control;
                Chapter = I;
            }
    }
    ASSERT_NE(Passage, nullptr);
    const TvkVisualSZMDoc::TChapterItem &Item = Items[Chapter];
    // The choice in the middle of the view, room below it for a click.
    QScrollBar *Bar = Window->Paper()->verticalScrollBar();
    Bar->setValue(Bar->value() + Passage->mapTo(Window->Paper()->viewport(), QPoint()).y()
                  - Window->Paper()->viewport()->height() / 2);
    QApplication::processEvents();
    if (!Passage->Checked())
        vktest::WindowClick(Passage, Passage->CaptionRect().center());
    ASSERT_TRUE(Passage->Checked());
    const int Regular = Passage->height();
    const int Bottom = Passage->geometry().bottom();
    const QList<QRect> Before = Places(Item.Stripe);
    const int StripeHeight = Item.Stripe->height();

    ASSERT_TRUE(ChooseFromItsMenu(Passage, u"Kiemelés"_s));
    ASSERT_TRUE(Passage->font().bold());
    EXPECT_TRUE(Window->vkDocument()->IsDocumentModified()) << "the user's highlight is a change";
    const int Grown = Passage->height() - Regular;
    EXPECT_GE(Passage->height(), 2 * QFontMetrics(Passage->font()).height()) << "two lines in bold";
    const QList<QRect> After = Places(Item.Stripe);
    ASSERT_EQ(After.size(), Before.size());
    for (qsizetype I = 0; I < Before.size(); ++I)
        if (Before[I].top() > Bottom)
            EXPECT_EQ(After[I], Before[I].translated(0, Grown)) << "a control below the choice moves down with it";
    EXPECT_EQ(Item.Stripe->height(), StripeHeight + Grown);
    QStringList Problems = ChoiceHeightProblems(Item) + ChapterLayoutProblems(Item);
    EXPECT_TRUE(Problems.isEmpty()) << Problems.join(u'\n').toStdString();

    // A click below the bold text lands on what follows, not on the choice.
    const QList<TChoice> Choices = ChoicesOf(Item);
    QList<bool> Ticked;
    for (const TChoice &Choice : Choices)
        Ticked << Choice.Control->Checked();
    vktest::WindowClick(Window.get(), BelowTheText(*Passage, Window.get()));
    for (qsizetype I = 0; I < Choices.size(); ++I)
        EXPECT_EQ(Choices[I].Control->Checked(), Ticked[I]) << DescribeChoice(Choices[I]).toStdString();

    Problems = PrintedChapterProblems(*Window, Dir, vkSZMKft);
    EXPECT_TRUE(Problems.isEmpty()) << Problems.size() << " problems:\n" << Problems.join(u'\n').toStdString();

    ASSERT_TRUE(ChooseFromItsMenu(Passage, u"Kiemelés megszüntetése"_s));
    EXPECT_FALSE(Passage->font().bold());
    EXPECT_EQ(Passage->height(), Regular);
    EXPECT_EQ(Places(Item.Stripe), Before) << "what follows is back in its place";
    EXPECT_EQ(Item.Stripe->height(), StripeHeight);
}
