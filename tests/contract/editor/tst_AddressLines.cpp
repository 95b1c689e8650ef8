// The address lines of a contract template (seats, members, representatives,
// officers) with long, real addresses: each wraps inside its field, the field
// and its chapter grow by the lines it needs, and the paper prints every word
// of it inside the page, as the screen shows it.

#include "ChapterLayoutChecks.h"
#include "ContractEditorTestSupport.h"
#include "support/FrameworkTextBoxes.h"
#include "support/LayoutChecks.h"
#include "support/PdfSheets.h"
#include "support/ScriptedPresenter.h"
#include "support/WindowInput.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/USZMChapterStripes.h"
#include "contract/editor/Uvk4CheckText.h"
#include "contract/editor/Uvk4SZM_Address.h"

#include "framework/model/UsrMessages.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace szmtest;
using namespace Qt::StringLiterals;

namespace {

// The address fields shown in the window.
QList<TvkSZM_Address_field *> AddressFields(TvkVisualSZMDoc &Window)
{
    QList<TvkSZM_Address_field *> Fields;
    for (QWidget *Child : Window.findChildren<QWidget *>())
        if (auto *Field = dynamic_cast<TvkSZM_Address_field *>(Child); Field && Field->isVisibleTo(&Window))
            Fields << Field;
    return Fields;
}

class AddressLinesTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterContractEditorStripes(); }

    std::unique_ptr<TvkVisualSZMDoc> Open(TvkSZMType Type) { return OpenShown(LongAddressesFile(Type, m_Dir)); }

    QTemporaryDir m_Dir;
};

} // namespace

// On screen: each line shows its whole address inside its field ("…Épület 24
// ép. Te" was all a 396-pixel field showed of a line 600 pixels wide), and
// the grown field covers nothing below it.
TEST_F(AddressLinesTest, EveryLongAddressWrapsInsideItsFieldAndItsRowGrows)
{
    for (TvkSZMType Type : CFilledForms) {
        SCOPED_TRACE(int(Type));
        auto Window = Open(Type);
        ASSERT_NE(Window, nullptr);
        const QList<TvkSZM_Address_field *> Fields = AddressFields(*Window);
        ASSERT_GT(Fields.size(), 3);
        int Wrapped = 0;
        for (TvkSZM_Address_field *Field : Fields) {
            EXPECT_EQ(Field->vkMemo1->width(), Field->width());
            if (Field->vkMemo1->height() > 30)
                ++Wrapped;
        }
        EXPECT_GT(Wrapped, 0) << "the long addresses are there to be wrapped";
        QStringList Problems;
        for (const auto &Item : Window->ChapterItems()) {
            if (!Item.Stripe)
                continue;
            Problems << vktest::TextAreaFitProblems(Item.Stripe);
            // What a grown line may cover: the texts below it.
            for (const QString &Overlap : vktest::OverlapProblems(Item.Stripe, vktest::FrameworkTextBoxReaders()))
                if (Overlap.contains(u"TvkMemo"))
                    Problems << Overlap;
        }
        EXPECT_TRUE(Problems.isEmpty()) << Problems.join(u'\n').toStdString();
    }
}

// On paper: the address prints whole, and no word of it stands beyond the
// page's printable width, where a line wider than its field put the words the
// screen hid ("ajtó" of "be) Képviseletére jogosult lakcíme").
TEST_F(AddressLinesTest, EveryLongAddressPrintsWholeInsideThePage)
{
    for (TvkSZMType Type : {vkSZMKft, vkSZMZrt}) {
        SCOPED_TRACE(int(Type));
        auto Window = Open(Type);
        ASSERT_NE(Window, nullptr);
        const QString Pdf = PrintToPdf(*Window, m_Dir, Type);
        const testsupport::TPdfWords Read = testsupport::ReadPdfWords(Pdf);
        ASSERT_TRUE(Read.Error.isEmpty()) << Read.Error.toStdString();
        // The words of the address lines, which must all stand on the page.
        QSet<QString> AddressWords;
        for (TvkSZM_Address_field *Field : AddressFields(*Window))
            for (const QString &Word : Field->vkMemo1->GetText().split(u' ', Qt::SkipEmptyParts))
                AddressWords.insert(Word);
        ASSERT_TRUE(AddressWords.contains(u"ajtó"_s));
        const TvkPrinter &Printer = SharedPrinter();
        QString Paper;
        for (qsizetype N = 0; N < Read.Sheets.size(); ++N) {
            const testsupport::TPdfSheetWords &Sheet = Read.Sheets[N];
            const double Scale = Sheet.Size.width() / Printer.GetPageSize().x();
            const double Right = (Printer.GetPageSize().x() - Printer.GetPageMargins().Right) * Scale;
            for (const testsupport::TPdfWord &Word : Sheet.Words) {
                Paper += Word.Text;
                if (AddressWords.contains(Word.Text))
                    EXPECT_LE(Word.Box.right(), Right + 1)
                    << "sheet " << N + 1 << ": «" << Word.Text.toStdString() << "» beyond the page's width, at " << Word.Box.left() << ".." << Word.Box.right() << " of " << Right;
            }
        }
        Paper = testsupport::Squashed(Paper);
        int Checked = 0;
        for (TvkSZM_Address_field *Field : AddressFields(*Window)) {
            const QString Line = testsupport::Squashed(Field->vkMemo1->GetText());
            if (Line.isEmpty())
                continue;
            ++Checked;
            EXPECT_TRUE(Paper.contains(Line)) << Field->vkMemo1->GetText().toStdString();
        }
        EXPECT_GT(Checked, 3);
    }
}

namespace {

class ContractChapterLayoutTest : public ::testing::TestWithParam<TvkSZMType>
{
protected:
    void SetUp() override { RegisterContractEditorStripes(); }

    // The filled template of the form, realistic values in it, opened and shown.
    std::unique_ptr<TvkVisualSZMDoc> OpenFilled() { return OpenShown(RealisticValuesFile(GetParam(), m_Dir)); }

    QTemporaryDir m_Dir;
};

} // namespace

// Every chapter of a filled template, long addresses in it, as the user comes
// to it: each value shows whole in its box and no two texts cover each other.
TEST_P(ContractChapterLayoutTest, EveryChapterOfAFilledTemplateShowsItsValuesWholeAndApart)
{
    auto Window = OpenFilled();
    ASSERT_NE(Window, nullptr);
    QStringList Problems;
    int Checked = 0;
    ForEachChapterInView(*Window, [&](const TvkVisualSZMDoc::TChapterItem &Item) {
        ++Checked;
        Problems << ChapterLayoutProblems(Item);
    });
    // Every chapter came into view to be checked.
    EXPECT_EQ(Checked, Window->ChapterItems().size());
    EXPECT_TRUE(Problems.isEmpty()) << Problems.size() << " problems:\n" << Problems.join(u'\n').toStdString();
}

// Every choice of every chapter of a filled template, as the user comes to it:
// as high as its text wrapped at the width it shows it in, a line more at
// most. A choice whose text was set before it was first laid out measured it
// at the narrow width it was made with and stood four lines high for one line
// of text (the seat's choices of the first chapter).
TEST_P(ContractChapterLayoutTest, EveryChoiceIsAsHighAsItsTextNeeds)
{
    auto Window = OpenFilled();
    ASSERT_NE(Window, nullptr);
    QStringList Problems;
    int Checked = 0;
    ForEachChapterInView(*Window, [&](const TvkVisualSZMDoc::TChapterItem &Item) {
        Checked += int(ChoicesOf(Item).size());
        Problems << ChoiceHeightProblems(Item);
    });
    // Choices stand in many chapters of every form.
    EXPECT_GT(Checked, 10);
    EXPECT_TRUE(Problems.isEmpty()) << Problems.size() << " problems:\n" << Problems.join(u'\n').toStdString();
}

// A click half a line below the seat's last choice, on the caption of the
// point that follows it, ticks nothing and leaves the document as it was
// opened: the choice stood four lines high and took the click.
TEST(ContractChoiceTest, AClickBelowTheSeatsLastChoiceTicksNothing)
{
    RegisterContractEditorStripes();
    QTemporaryDir Dir;
    auto Window = OpenShown(RealisticValuesFile(vkSZMKft, Dir));
    ASSERT_NE(Window, nullptr);
    ASSERT_FALSE(Window->vkDocument()->IsDocumentModified());
    BringIntoView(*Window, 1);
    const QList<TChoice> Choices = ChoicesOf(Window->ChapterItems().value(1));
    ASSERT_EQ(Choices.size(), 2);
    QList<bool> Before;
    for (const TChoice &Choice : Choices)
        Before << Choice.Control->Checked();
    const QPoint At = BelowTheText(*Choices.last().Control, Window.get());
    ASSERT_TRUE(Window->rect().contains(At));
    vktest::WindowClick(Window.get(), At);
    QApplication::processEvents();
    for (qsizetype I = 0; I < Choices.size(); ++I)
        EXPECT_EQ(Choices[I].Control->Checked(), Before[I]) << DescribeChoice(Choices[I]).toStdString();
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
}

// The same template on paper, read by its pixels: the sheet's text holds every
// word whole even where the paper cuts it (the company-form words after a Zrt's
// name stood past the chapter's edge), so each word's ink must reach its end,
// and nothing is drawn beyond the page's printable width. After every choice
// the paper goes on within a line (a choice as high as four lines left a blank
// band after its one line of text, where a click ticked it).
TEST_P(ContractChapterLayoutTest, EveryChapterPrintsItsTextsWholeInsideThePage)
{
    auto Window = OpenFilled();
    ASSERT_NE(Window, nullptr);
    const QStringList Problems = PrintedChapterProblems(*Window, m_Dir, GetParam());
    EXPECT_TRUE(Problems.isEmpty()) << Problems.size() << " problems:\n" << Problems.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, ContractChapterLayoutTest, ::testing::ValuesIn(CFilledForms));
