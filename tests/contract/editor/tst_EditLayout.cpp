// Every text of a contract template stands whole after every edit: a long
// text typed into a memo and Backspaced away again, a memo or a chosen passage
// highlighted through its menu and the highlight taken back. After each step
// every text fits its control and nothing covers anything; at the end each
// chapter stands exactly as it does when the same document is saved and
// opened afresh.

#include "ChapterLayoutChecks.h"
#include "ContractEditorTestSupport.h"

#include "support/EditSteps.h"
#include "support/LayoutChecks.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/USZMChapterStripes.h"
#include "contract/editor/Uvk4SZM_Address.h"
#include "contract/editor/Uvk4SZM_cegnev_szekhely_telephely.h"
#include "contract/editor/Uvk4CheckText.h"

#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

#include <gtest/gtest.h>

using namespace szmtest;
using namespace Qt::StringLiterals;

namespace {

const QString SHighlight = u"Kiemelés"_s;
const QString SNoHighlight = u"Kiemelés megszüntetése"_s;

// What the reader of a chapter in view meets: texts that do not fit or cover
// each other, and a chapter cut by its own frame.
QStringList ProblemsIn(const TvkVisualSZMDoc::TChapterItem &Item)
{
    QStringList Found = ChapterLayoutProblems(Item) + ChoiceHeightProblems(Item);
    if (QWidget *Frame = ChapterFrameOf(Item); Frame != Item.Stripe) {
        const int Wanted = CSZMChapterTitleHeight + Item.Stripe->height();
        if (Frame->height() != Wanted)
            Found << Item.Caption + u": the frame is %1 px high, its title and chapter %2"_s.arg(Frame->height()).arg(Wanted);
    }
    return Found;
}

// The steps, each followed by the checks of its chapter. Returns the faults
// found, each named with the step that showed it.
class TStepper
{
public:
    explicit TStepper(const TvkVisualSZMDoc::TChapterItem &Item) : FItem(Item) {}

    void Check(const QString &Step)
    {
        QApplication::processEvents();
        for (const QString &Problem : ProblemsIn(FItem))
            FFaults << Step + u": "_s + Problem;
    }

    void Memo(TvkMemo *Memo, int Index)
    {
        const QString Name = u"%1, memo %2 «%3»"_s.arg(FItem.Caption).arg(Index).arg(Memo->toPlainText().left(30));
        const vktest::TMemoSteps Done =
            vktest::EditMemo(Memo, Memo->GetExtendedPopup(), [&](const QString &Step) { Check(Name + u" "_s + Step); });
        FTyped += Done.Typed ? 1 : 0;
        FHighlighted += Done.Highlighted ? 1 : 0;
        for (const QString &Fault : Done.Faults)
            FFaults << Name + u": "_s + Fault;
    }

    void Choice(TvkCheckText *Choice)
    {
        const QString Name = FItem.Caption + u", choice "_s + Choice->NumberingValue() + u" «"_s
            + Choice->Caption().left(30) + u"»"_s;
        const QPoint At = Choice->CaptionRect().center();
        if (!vktest::ChooseFromContextMenu(Choice, At, SHighlight))
            return; // a choice without the menu, or one that is not chosen
        ++FHighlighted;
        Check(Name + u" highlighted"_s);
        if (vktest::ChooseFromContextMenu(Choice, At, SNoHighlight))
            Check(Name + u" unhighlighted"_s);
    }

    QStringList Faults() const { return FFaults; }
    int Typed() const { return FTyped; }
    int Highlighted() const { return FHighlighted; }

private:
    int FTyped = 0;
    int FHighlighted = 0;
    TvkVisualSZMDoc::TChapterItem FItem;
    QStringList FFaults;
};

class EditLayoutTest : public ::testing::TestWithParam<TvkSZMType>
{
protected:
    void SetUp() override { RegisterContractEditorStripes(); }

    QTemporaryDir m_Dir;
};

} // namespace

// The filled template of each form with long addresses and real small values:
// each memo of each chapter gets a long text typed and Backspaced away, and is
// highlighted and unhighlighted through its menu; so is each chosen passage.
// The chapter is checked after every step; then the document is saved, opened
// again, and every chapter must stand as the fresh one does.
TEST_P(EditLayoutTest, EveryTextFitsAfterEveryEditAndTheLayoutIsTheFreshOne)
{
    const TvkSZMType Form = GetParam();
    auto Window = OpenShown(RealisticValuesFile(Form, m_Dir));
    ASSERT_TRUE(Window);
    QStringList Faults;
    int Typed = 0;
    int Highlighted = 0;
    ForEachChapterInView(*Window, [&](const TvkVisualSZMDoc::TChapterItem &Item) {
        TStepper Stepper(Item);
        int Index = 0;
        for (TvkMemo *Memo : Item.Stripe->findChildren<TvkMemo *>())
            if (Memo->isVisibleTo(Item.Stripe) && Memo->isEnabled())
                Stepper.Memo(Memo, Index++);
        for (TvkCheckText *Choice : Item.Stripe->findChildren<TvkCheckText *>())
            if (Choice->isVisibleTo(Item.Stripe) && Choice->Checked())
                Stepper.Choice(Choice);
        Faults << Stepper.Faults();
        Typed += Stepper.Typed();
        Highlighted += Stepper.Highlighted();
    });
    // The steps reached the controls: texts went in and highlights came on.
    EXPECT_GT(Typed, 0);
    EXPECT_GT(Highlighted, 0);
    EXPECT_TRUE(Faults.isEmpty()) << Faults.mid(0, 25).join(u'\n').toStdString() << "\n(" << Faults.size()
                                  << " in all)";

    const QString Saved = m_Dir.filePath(u"edited.xml"_s);
    {
        TSaveAnswer Answer(Saved);
        ASSERT_TRUE(Window->SaveFileAs());
    }
    auto Fresh = OpenShown(Saved);
    ASSERT_TRUE(Fresh);
    QStringList Differences;
    for (int I = 0; I < Window->ChapterItems().size(); ++I)
        Differences << ChapterPlaceDifferences(ChapterPlacesOf(*Window, I), ChapterPlacesOf(*Fresh, I));
    EXPECT_TRUE(Differences.isEmpty()) << Differences.mid(0, 25).join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, EditLayoutTest,
                         ::testing::Values(vkSZMKft, vkSZM1szKft, vkSZMBt, vkSZMKkt, vkSZMEc, vkSZMZrt, vkSZM1szZrt));

// --- a highlighted line on paper

namespace {

// Lines Text takes in Area (its font and width), in regular weight or bold.
int LinesOf(const TvkMemo &Area, const QString &Text, bool Bold)
{
    std::unique_ptr<QTextDocument> Document(Area.document()->clone());
    QFont Font = Area.font();
    Font.setBold(Bold);
    // Measured on the memo's own device, as it lays out what it shows.
    Document->documentLayout()->setPaintDevice(Area.viewport());
    Document->setDocumentMargin(Area.document()->documentMargin());
    Document->setDefaultFont(Font);
    Document->setPlainText(Text);
    Document->setTextWidth(Area.width() - 2 * TvkMemo::CBorder);
    Document->size(); // lays the text out
    int Lines = 0;
    for (QTextBlock Block = Document->begin(); Block.isValid(); Block = Block.next())
        Lines += Block.layout()->lineCount();
    return Lines;
}

struct TLineCase
{
    TvkSZMType Form;
    // The element of chapter 1 the line shows, and the words it is made of
    // (one more at a time, until the bold of a highlight needs another line).
    const char16_t *Element;
    const char16_t *Words;
};

void PrintTo(const TLineCase &Case, std::ostream *Out)
{
    *Out << "form " << int(Case.Form) << ", " << QString::fromUtf16(Case.Element).toStdString();
}

class HighlightedLineTest : public ::testing::TestWithParam<TLineCase>
{
protected:
    void SetUp() override { RegisterContractEditorStripes(); }

    QTemporaryDir m_Dir;
};

// The memo of chapter 1 showing the case's element.
TvkMemo *LineOf(TvkVisualSZMDoc &Window, const TLineCase &Case)
{
    auto *Chapter = dynamic_cast<TvkSZMCegnevChapterBase *>(Window.ChapterItems().value(1).Stripe);
    if (!Chapter)
        return nullptr;
    return QString::fromUtf16(Case.Element) == u"Cégnév"_s ? Chapter->vkMemo1 : Chapter->vkSZM_Address_field1->vkMemo1;
}

} // namespace

// A company name or a seat that fills its line whole in regular weight and
// needs one more in bold is highlighted through the line's menu: the line
// grows by it, what follows moves down, and the paper prints every word of it
// with ink and nothing over the next line.
TEST_P(HighlightedLineTest, AHighlightedLineThatNeedsOneMoreInBoldPrintsWhole)
{
    const TLineCase Case = GetParam();
    const QString Base = RealisticValuesFile(Case.Form, m_Dir);
    ASSERT_FALSE(Base.isEmpty());
    QFile File(Base);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QString Text = QString::fromUtf8(File.readAll());
    File.close();

    // The words, one more at a time, until the bold of a highlight needs another line.
    const QString Element = QString::fromUtf16(Case.Element);
    const QStringList Words = QString::fromUtf16(Case.Words).split(u' ');
    QString Value;
    {
        auto Probe = OpenShown(Base);
        ASSERT_TRUE(Probe);
        BringIntoView(*Probe, 1);
        TvkMemo *Line = LineOf(*Probe, Case);
        ASSERT_TRUE(Line);
        const QString Shown = Line->toPlainText();
        const QString Stored = QRegularExpression(u"<%1>([^<]*)</%1>"_s.arg(Element)).match(Text).captured(1);
        ASSERT_TRUE(Shown.contains(Stored)) << Shown.toStdString();
        const QString All = Words.join(u' ');
        for (qsizetype N = 1; N <= All.size() && Value.isEmpty(); ++N) {
            const QString Candidate = All.left(N).trimmed();
            const QString Line1 = QString(Shown).replace(Stored, Candidate);
            if (!Candidate.endsWith(u' ') && LinesOf(*Line, Line1, true) > LinesOf(*Line, Line1, false))
                Value = Candidate;
        }
        ASSERT_FALSE(Value.isEmpty()) << "no words that need another line in bold";
    }
    // Only the first such element: the company's own name, the seat's street.
    const QRegularExpressionMatch First = QRegularExpression(u"<%1>[^<]*</%1>"_s.arg(Element)).match(Text);
    ASSERT_TRUE(First.hasMatch());
    QString Changed = Text;
    Changed.replace(First.capturedStart(), First.capturedLength(), u"<%1>%2</%1>"_s.arg(Element, Value));
    const QString Path = m_Dir.filePath(u"line.xml"_s);
    QFile Out(Path);
    ASSERT_TRUE(Out.open(QIODevice::WriteOnly) && Out.write(Changed.toUtf8()) > 0);
    Out.close();

    auto Window = OpenShown(Path);
    ASSERT_TRUE(Window);
    BringIntoView(*Window, 1);
    TvkMemo *Line = LineOf(*Window, Case);
    ASSERT_TRUE(Line);
    const int Before = Line->height();
    QWidget *Viewport = Line->viewport();
    ASSERT_TRUE(vktest::ChooseFromContextMenu(Viewport, QPoint(Viewport->width() / 2, Viewport->height() / 2), SHighlight));
    ASSERT_TRUE(Line->font().bold());
    EXPECT_GT(Line->height(), Before);
    const TvkVisualSZMDoc::TChapterItem Item = Window->ChapterItems()[1];
    EXPECT_TRUE(ProblemsIn(Item).isEmpty()) << ProblemsIn(Item).join(u'\n').toStdString();

    const QStringList Printed = PrintedChapterProblems(*Window, m_Dir, Case.Form);
    EXPECT_TRUE(Printed.isEmpty()) << Printed.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HighlightedLineTest,
    ::testing::Values(
        TLineCase{vkSZMKft, u"Terület",
                  u"Király Lajos és Ferenc herceg a Nagy királyi udvari tanácsos Budapesti Kereskedelmi és Iparkamara"},
        TLineCase{vkSZMZrt, u"Cégnév",
                  u"Lajos és Ferenc herceg a Nagy királyi udvari tanácsos Budapesti Kereskedelmi és Iparkamara "
                  u"Dunántúli Kirendeltségének Tiszteletbeli Elnöke Zártkörűen Működő Részvénytársaság"}));
