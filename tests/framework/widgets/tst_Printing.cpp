/*
 * Checks how a printer object cuts widget stripes into pages, mostly by recording the sheets and
 * replaying them into pixels and texts. A test builds stripes of coloured blocks, calls
 * StartPrinting, the PrintStripe functions and FinishPrinting in that order, then compares
 * colours, row positions and sheet counts. The expected rows rest on a page of 800 by 1122 with 60
 * rows above and 90 below the content, which leaves 972 printable rows from 60 to 1031. The later
 * tests write real PDF files and search their content, and the last one drives the print dialog
 * through a hook.
 */
#include "WidgetTestSupport.h"

#include "framework/widgets/PrintTarget.h"
#include "framework/widgets/UPrinting.h"

#include "platform/Resources.h"
#include "support/PdfSheets.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace widgettest;
using namespace Qt::StringLiterals;

namespace {

// A stripe of Height pixels made of blocks of Every pixels in Color, each a
// breakpoint candidate at its bottom (Every 0: one block, no candidates).
std::unique_ptr<TTestStripe> MakeStripe(int Height, int Every, QColor Color)
{
    auto Stripe = std::make_unique<TTestStripe>();
    Stripe->resize(680, Height);
    if (Every <= 0) {
        new TBlock(Stripe.get(), QRect(0, 0, 680, Height), Color);
        return Stripe;
    }
    // The last block is shortened to what is left, so the blocks never reach past the stripe:
    // Height 250 with Every 100 gives blocks of 100, 100 and 50 rows.
    for (int Top = 0; Top < Height; Top += Every) {
        auto *Block = new TBlock(Stripe.get(), QRect(0, Top, 680, std::min(Every, Height - Top)), Color);
        Block->Settings()->SetMightBreakAfter(true);
    }
    return Stripe;
}

// Each test gets a fresh printer that draws into Sheets, so the helpers below read what the latest
// job recorded there. A test that sends its job to another target has to look at that target
// itself.
class PrintingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The printer is given the address of Sheets, so Sheets may be assigned a new value later
        // without being set again. Numbering starts switched off to keep the sheets free of text,
        // and tests that look at page numbers switch it on.
        Printer.SetPrintTarget(&Sheets);
        Printer.SetPageNumbering(false);
    }

    // What sheet Index shows.
    std::unique_ptr<RecordingDevice> Sheet(int Index) const { return Replay(Sheets.sheets().at(Index).page); }
    // The sheets' page numbers, as printed.
    QStringList PageNumbers() const
    {
        QStringList Result;
        // A page number is recognised by its leading en dash alone, so stripe texts that begin
        // with that character would be counted too. The result follows the order of the sheets.
        for (int I = 0; I < Sheets.sheets().size(); ++I)
            for (const QString &Text : Sheet(I)->TextStrings())
                if (Text.startsWith(u'–'))
                    Result.append(Text);
        return Result;
    }
    // Sheet Index as pixels (clipping applied), 800 x 1122 on white.
    QImage Pixels(int Index) const
    {
        // The image has the size of the default page, so a pixel row here is a page row and
        // expectations can be written in page coordinates.
        QImage Image(800, 1122, QImage::Format_RGB32);
        Image.fill(Qt::white);
        QPainter Painter(&Image);
        Painter.drawPicture(0, 0, Sheets.sheets().at(Index).page);
        return Image;
    }
    // The colours down the column x = 100 of sheet Index, each run once.
    QList<QColor> Colours(int Index) const
    {
        const QImage Image = Pixels(Index);
        QList<QColor> Result;
        // White is skipped without ending a run: red, white, red yields one entry, while red,
        // green, red yields three. Page numbers sit near the middle of the page and do not touch
        // column 100.
        for (int Y = 0; Y < Image.height(); ++Y) {
            const QColor C = Image.pixelColor(100, Y);
            if (C != Qt::white && (Result.isEmpty() || Result.last() != C))
                Result.append(C);
        }
        return Result;
    }
    // The rows of column x = 100 of sheet Index in Color: first and last.
    std::pair<int, int> Rows(int Index, QColor Color) const
    {
        const QImage Image = Pixels(Index);
        // A colour that does not occur gives -1 and -1. Only the outer rows are kept, so a gap
        // between them would not show in the result.
        int First = -1;
        int Last = -1;
        for (int Y = 0; Y < Image.height(); ++Y)
            if (Image.pixelColor(100, Y) == Color) {
                if (First < 0)
                    First = Y;
                Last = Y;
            }
        return {First, Last};
    }

    // Declared before Printer and therefore destroyed after it, so the target outlives the printer
    // that points to it.
    vk::RecordingPrintTarget Sheets;
    TvkPrinter Printer;
};

} // namespace

TEST_F(PrintingTest, AStripeIsCutAtTheLastBreakpointThatFits)
{
    // The first stripe takes 500 of the 972 rows. The second has candidates at 100, 200, 300, 400
    // and 500, and 400 is the last one within the remaining 472.
    auto First = MakeStripe(500, 100, Qt::red);
    auto Second = MakeStripe(500, 100, Qt::blue);
    Printer.StartPrinting();
    Printer.PrintStripe(First.get());
    EXPECT_EQ(Printer.GetUsedHeight(), 500) << "one slice on an empty page";
    Printer.PrintStripe(Second.get());
    Printer.FinishPrinting();

    ASSERT_EQ(Sheets.sheets().size(), 2);
    EXPECT_EQ(Sheets.title(), u"Vendrik - Dokumentum"_s);
    EXPECT_EQ(Sheets.jobsBegun(), 1);
    EXPECT_EQ(Sheets.jobsEnded(), 1);
    EXPECT_EQ(Sheets.newSheetCalls(), 1) << "the first sheet needs none";
    // 472 rows are left: the second stripe's slice ends at its breakpoint 400.
    EXPECT_EQ(Rows(0, Qt::red), std::make_pair(60, 559));
    EXPECT_EQ(Rows(0, Qt::blue), std::make_pair(560, 959));
    // The rest starts one row below the breakpoint, at the top margin.
    EXPECT_EQ(Rows(1, Qt::blue), std::make_pair(60, 158)) << "rows 401 to 499";
    EXPECT_EQ(Rows(1, Qt::red), std::make_pair(-1, -1));
}

TEST_F(PrintingTest, AStripeTallerThanASheetIsCutAtTheSheetEdgeAndGoesOn)
{
    // No breakpoint is offered and 1100 rows exceed a whole page, so the stripe first moves to a
    // fresh page and is then cut by force after 972 rows. The other 128 rows fill 60 to 187 of the
    // third sheet, with the blue stripe directly beneath.
    auto Tall = MakeStripe(1100, 0, Qt::red);
    auto After = MakeStripe(50, 0, Qt::blue);
    Printer.StartPrinting();
    Printer.PrintStripe(Tall.get());
    Printer.PrintStripe(After.get());
    Printer.FinishPrinting();
    ASSERT_EQ(Sheets.sheets().size(), 3) << "a new page even when the current one is empty";
    EXPECT_EQ(Rows(0, Qt::red), std::make_pair(-1, -1));
    EXPECT_EQ(Rows(1, Qt::red), std::make_pair(60, 1031)) << "rows 0 to 971: never past the bottom margin";
    EXPECT_EQ(Rows(2, Qt::red), std::make_pair(60, 187)) << "rows 972 to 1099: no row lost";
    EXPECT_EQ(Rows(2, Qt::blue), std::make_pair(188, 237)) << "what follows goes on below it";
    ASSERT_EQ(Printer.GetForcedCuts().size(), 1) << "the cut is a fault of the stripe";
    EXPECT_EQ(Printer.GetForcedCuts().first().StripeClass, u"TTestStripe"_s);
    // Till is counted in rows of the stripe, not of the sheet: 972 is the first row that goes to
    // the next page.
    EXPECT_EQ(Printer.GetForcedCuts().first().Till, 972);
    EXPECT_EQ(Printer.GetNumberOfPages({Tall.get()}), 3);

    // A job without stripes is enough to show that the list of cuts does not carry over from the
    // job before.
    Printer.StartPrinting();
    Printer.FinishPrinting();
    EXPECT_TRUE(Printer.GetForcedCuts().isEmpty()) << "each job starts without cuts";
}

TEST_F(PrintingTest, PageNumbersSitCentredInTheBottomBand)
{
    Printer.SetPageNumbering(true);
    // Each stripe fills the 972 printable rows exactly, so three stripes make three pages without
    // any cut.
    auto A = MakeStripe(972, 0, Qt::red);
    auto B = MakeStripe(972, 0, Qt::green);
    auto C = MakeStripe(972, 0, Qt::blue);
    Printer.StartPrinting();
    for (TTestStripe *S : {A.get(), B.get(), C.get()})
        Printer.PrintStripe(S);
    Printer.FinishPrinting();

    EXPECT_EQ(PageNumbers(), (QStringList{u"– 1 –"_s, u"– 2 –"_s, u"– 3 –"_s}));
    const QList<TDrawnText> Texts = Sheet(2)->Texts();
    ASSERT_EQ(Texts.size(), 1);
    EXPECT_EQ(Texts.first().Text, QString::fromUtf16(u"\u2013 3 \u2013"));
    // The bottom band covers rows 1032 to 1121, below the last row a stripe can use.
    EXPECT_GT(Texts.first().Position.y(), 1122 - 90);
    EXPECT_LT(Texts.first().Position.y(), 1122);
    // Any position from 350 to 410 passes, which leaves room for fonts of different widths.
    EXPECT_NEAR(Texts.first().Position.x(), 380, 30) << "centred on 800 pixels";
}

TEST_F(PrintingTest, ARangeGivesOnlyItsSheetsWithTheirNumbersInTheWholeDocument)
{
    // Three ways to make six pages, each page in its own colour where possible.
    const QColor Colours6[] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow};
    struct Job
    {
        const char *Name;
        std::function<void(TvkPrinter &, std::vector<std::unique_ptr<TTestStripe>> &)> Print;
        // False where all pages share one colour, so that only the sheet count and the page
        // numbers can tell which pages came out.
        bool ColoursPerPage;
    };
    const Job Jobs[] = {
        {"six full pages",
         [&](TvkPrinter &P, auto &Keep) {
             for (const QColor &C : Colours6) {
                 Keep.push_back(MakeStripe(972, 0, C));
                 P.PrintStripe(Keep.back().get());
             }
         },
         true},
        {"six chapters on new pages",
         [&](TvkPrinter &P, auto &Keep) {
             for (const QColor &C : Colours6) {
                 Keep.push_back(MakeStripe(300, 100, C));
                 P.PrintStripeOnNewPage(Keep.back().get());
             }
         },
         true},
        {"one long stripe",
         [&](TvkPrinter &P, auto &Keep) {
             // The cuts fall at 900, 1800, 2700, 3600 and 4500. The second slice, for example,
             // starts at 901 and could reach 1872, so 1800 is its last usable candidate.
             Keep.push_back(MakeStripe(5000, 100, Qt::red)); // 900 rows a page: six pages
             P.PrintStripe(Keep.back().get());
         },
         false},
    };
    for (const Job &J : Jobs) {
        SCOPED_TRACE(J.Name);
        vk::RecordingPrintTarget Whole;
        {
            // The stripes stay alive in Keep until FinishPrinting has returned, because the
            // printer gets plain pointers to them.
            std::vector<std::unique_ptr<TTestStripe>> Keep;
            Printer.SetPrintTarget(&Whole);
            Printer.SetPageNumbering(true);
            Printer.StartPrinting();
            J.Print(Printer, Keep);
            Printer.FinishPrinting();
        }
        ASSERT_EQ(Whole.sheets().size(), 6);

        // Clears the sheets of the previous pass. The printer still points to Whole at this
        // moment, so the target has to be set again as well.
        Sheets = vk::RecordingPrintTarget();
        Printer.SetPrintTarget(&Sheets);
        std::vector<std::unique_ptr<TTestStripe>> Keep;
        Printer.StartPrinting();
        // The range is set once the job has started. The unrestricted run of the next pass expects
        // six sheets again, so a range must not outlast its job.
        Printer.SetPrintFromPage(3);
        Printer.SetPrintToPage(4);
        J.Print(Printer, Keep);
        Printer.FinishPrinting();

        ASSERT_EQ(Sheets.sheets().size(), 2);
        // Moving from page 3 to page 4 is the one sheet change; the pages left out before and
        // after request none.
        EXPECT_EQ(Sheets.newSheetCalls(), 1);
        EXPECT_EQ(PageNumbers(), (QStringList{u"– 3 –"_s, u"– 4 –"_s}));
        if (J.ColoursPerPage) {
            EXPECT_EQ(Colours(0), QList<QColor>{Colours6[2]});
            EXPECT_EQ(Colours(1), QList<QColor>{Colours6[3]});
        }
    }
}

TEST_F(PrintingTest, ARangePastTheEndPrintsNoSheet)
{
    Printer.SetPageNumbering(true);
    auto A = MakeStripe(972, 0, Qt::red);
    auto B = MakeStripe(972, 0, Qt::green);
    Printer.StartPrinting();
    // The job makes two pages and the range begins at 7, so no sheet is produced, yet the job must
    // still be closed once.
    Printer.SetPrintFromPage(7);
    Printer.SetPrintToPage(8);
    Printer.PrintStripe(A.get());
    Printer.PrintStripe(B.get());
    Printer.FinishPrinting();
    EXPECT_TRUE(Sheets.sheets().isEmpty());
    EXPECT_EQ(Sheets.jobsEnded(), 1);
}

TEST_F(PrintingTest, AHeaderHeadsEveryPageAndCountsInThePageCount)
{
    auto Header = MakeStripe(80, 0, Qt::gray);
    auto Body = MakeStripe(1800, 100, Qt::red);
    Printer.SetFejléc(Header.get());
    // Counted while the header is set, since the job drops it at the end. Without the header 972
    // rows would be free and the body would need two pages, cut at 900, instead of three.
    const int Counted = Printer.GetNumberOfPages({Body.get()});
    Printer.StartPrinting();
    Printer.PrintStripe(Body.get());
    Printer.FinishPrinting();

    ASSERT_EQ(Sheets.sheets().size(), 3) << "892 rows a page: 800 + 800 + 200";
    EXPECT_EQ(Counted, 3) << "the count leaves no page out for the header";
    EXPECT_EQ(Printer.GetFejléc(), nullptr) << "forgotten at the end of the job";
    for (int I = 0; I < 3; ++I) {
        SCOPED_TRACE(I);
        EXPECT_EQ(Rows(I, Qt::gray), std::make_pair(60, 139));
        EXPECT_EQ(Rows(I, Qt::red).first, 140) << "the first stripe starts at 60 + 80";
    }
}

TEST_F(PrintingTest, TheCountMatchesWhatPrintingMakes)
{
    struct Case
    {
        const char *Name;
        QList<int> Heights;
        int Every;
        int HeaderHeight;
    };
    // The cases lie around the page limits: 900 rows fit into 972 but not into the 892 left by a
    // header of 80, 980 exceeds a full page, and 900 exceeds the 872 left by a header of 100. The
    // last two cases offer no breakpoints, so they reach the forced cut.
    const Case Cases[] = {
        {"nothing", {}, 100, 0},
        {"one short", {300}, 100, 0},
        {"fits without header only", {900}, 100, 80},
        {"several", {500, 500, 500, 1200}, 100, 0},
        {"several with header", {500, 500, 500, 1200}, 100, 80},
        {"unbreakable", {400, 980, 300}, 0, 0},
        {"unbreakable with header", {400, 900, 300}, 0, 100},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        std::vector<std::unique_ptr<TTestStripe>> Stripes;
        QList<TvkStripe *> List;
        for (int H : C.Heights) {
            Stripes.push_back(MakeStripe(H, C.Every, Qt::red));
            List.append(Stripes.back().get());
        }
        auto Header = MakeStripe(C.HeaderHeight, 0, Qt::gray);
        vk::RecordingPrintTarget Target;
        Printer.SetPrintTarget(&Target);
        // Set anew for each case because every finished job forgets its header. The stripe of
        // height 0 made for cases without a header is not handed over.
        Printer.SetFejléc(C.HeaderHeight > 0 ? Header.get() : nullptr);
        const int Counted = Printer.GetNumberOfPages(List);
        Printer.StartPrinting();
        for (TvkStripe *S : List)
            Printer.PrintStripe(S);
        Printer.FinishPrinting();
        EXPECT_EQ(Counted, Target.sheets().size());
    }
    // An empty list counts as one page, in line with the single sheet that a job without stripes
    // produces.
    EXPECT_EQ(Printer.GetNumberOfPages(QList<TvkStripe *>{}), 1);
}

TEST_F(PrintingTest, NewPageRequestsMakeNoEmptySheets)
{
    // The long stripe finds 672 free rows under the chapter and is cut at 600. Its remaining 899
    // rows, 601 to 1499, fit on the second page.
    auto Chapter = MakeStripe(300, 100, Qt::red);
    auto Long = MakeStripe(1500, 100, Qt::green);
    auto Next = MakeStripe(100, 100, Qt::blue);
    Printer.StartPrinting();
    Printer.PrintStripeOnNewPage(Chapter.get()); // nothing printed yet: no new page
    Printer.PrintStripe(Long.get());             // runs onto a second page
    Printer.PrintStripeOnNewPage(Next.get());    // the tail of the long one is there
    Printer.FinishPrinting();
    ASSERT_EQ(Sheets.sheets().size(), 3);
    EXPECT_EQ(Colours(0), (QList<QColor>{Qt::red, Qt::green}));
    EXPECT_EQ(Colours(1), QList<QColor>{Qt::green});
    EXPECT_EQ(Colours(2), QList<QColor>{Qt::blue});
}

TEST_F(PrintingTest, NothingLeftToPrintStartsNoPage)
{
    // 999 printable rows; the stripe's last slice would end at 999 and the
    // next one would start past its bottom.
    Printer.SetPageSize(QPoint(800, 60 + 999 + 90));
    auto Stripe = std::make_unique<TTestStripe>();
    // The stripe is one row taller than its block. The slice ends at the breakpoint 999, the next
    // would start at row 1000, and the stripe's last row is 999, so nothing remains for a second
    // page.
    Stripe->resize(680, 1000);
    auto *Block = new TBlock(Stripe.get(), QRect(0, 0, 680, 999), Qt::red);
    Block->Settings()->SetMightBreakAfter(true);
    auto Empty = std::make_unique<TTestStripe>();
    Empty->resize(680, 0);

    EXPECT_EQ(Printer.GetNumberOfPages({Stripe.get(), Empty.get()}), 1);
    Printer.StartPrinting();
    Printer.PrintStripe(Stripe.get());
    Printer.PrintStripe(Empty.get());
    Printer.FinishPrinting();
    EXPECT_EQ(Sheets.sheets().size(), 1);
}

TEST_F(PrintingTest, ThePageIsStretchedToTheSheetKeepingItsProportions)
{
    struct Case
    {
        QSize Sheet;
        QSize Want;
    };
    // The smaller of the two scale factors wins, and the other side is rounded: 4960 * 1122 / 800
    // = 6956.4 gives 6956, and 4960 * 800 / 1122 = 3536.5 gives 3537.
    const Case Cases[] = {
        {QSize(800, 1122), QSize(800, 1122)},
        {QSize(4960, 7016), QSize(4960, 6956)}, // portrait: the sheet's width
        {QSize(7016, 4960), QSize(3537, 4960)}, // landscape: the sheet's height
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Sheet.width());
        EXPECT_EQ(TvkPrinter::FitPageToSheet(QPoint(800, 1122), C.Sheet), C.Want);
        vk::RecordingPrintTarget Target(C.Sheet);
        Printer.SetPrintTarget(&Target);
        Printer.StartPrinting();
        Printer.FinishPrinting();
        // No stripe is printed here, yet the job leaves one sheet, which is enough to read the
        // fitted size from.
        ASSERT_EQ(Target.sheets().size(), 1);
        EXPECT_EQ(Target.sheets().first().fittedSize, C.Want);
    }
}

TEST_F(PrintingTest, AFailureInsidePrintingStillEndsTheJob)
{
    auto Stripe = MakeStripe(200, 0, Qt::red);
    // A child of the stripe, so it is deleted together with it. Its print method throws, which
    // puts the failure in the middle of PrintStripe.
    auto *Failing = new QWidget(Stripe.get());
    struct Thrower
    {
        void Print(QPainter &, int, int) { throw std::runtime_error("paper jam"); }
    } T;
    new TPrintable(Failing, TPrintMethod(&T, &Thrower::Print));
    auto Header = MakeStripe(50, 0, Qt::gray);
    Printer.SetFejléc(Header.get());
    Printer.StartPrinting();
    try {
        Printer.PrintStripe(Stripe.get());
        // Reports the missing exception without leaving the test, so the job is still finished
        // below.
        ADD_FAILURE() << "the failure went unnoticed";
    } catch (const std::runtime_error &) {
    }
    // The caller still has to finish the job after catching the exception; this call must close it
    // and drop the header even though a stripe was left half printed.
    Printer.FinishPrinting();
    EXPECT_EQ(Sheets.jobsEnded(), 1);
    EXPECT_EQ(Printer.GetFejléc(), nullptr);
}

// --- vector output

namespace {

// The decompressed content of every stream of a PDF file, and the raw bytes.
QByteArray PdfText(const QByteArray &Pdf)
{
    // Starts with the raw bytes, so dictionaries and uncompressed streams can be searched too. The
    // loop searches Pdf, which does not change while inflated content is appended to All.
    QByteArray All = Pdf;
    qsizetype From = 0;
    while ((From = Pdf.indexOf("stream", From)) >= 0) {
        // Steps over the six letters of the keyword and the line end after it, to where the stream
        // data begins.
        qsizetype Start = From + 6;
        if (Start < Pdf.size() && Pdf[Start] == '\r')
            ++Start;
        if (Start < Pdf.size() && Pdf[Start] == '\n')
            ++Start;
        const qsizetype End = Pdf.indexOf("endstream", Start);
        if (End < 0)
            break;
        // Streams that do not inflate are passed over and remain present only in their raw form.
        if (auto Inflated = vk::zlibInflate(Pdf.mid(Start, End - Start).trimmed()))
            All += "\n" + *Inflated;
        // Continues behind the nine letters of "endstream"; otherwise the "stream" inside that
        // word would be taken for the start of another one.
        From = End + 9;
    }
    return All;
}

void PrintTextPage(TvkPrinter &Printer, vk::PrintTarget &Target)
{
    auto Stripe = std::make_unique<TTestStripe>();
    Stripe->resize(680, 300);
    new TBlock(Stripe.get(), QRect(0, 0, 400, 40), Qt::white, u"Cegjegyzekszam 01-09-123456"_s);
    Printer.SetPrintTarget(&Target);
    Printer.SetPageNumbering(true);
    Printer.StartPrinting();
    Printer.PrintStripe(Stripe.get());
    Printer.FinishPrinting();
}

} // namespace

TEST_F(PrintingTest, APdfHoldsTextNotAPicture)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    struct Output
    {
        const char *Name;
        QString File;
        std::function<void(const QString &)> Print;
    };
    const Output Outputs[] = {
        {"QPdfWriter", Dir.filePath(u"writer.pdf"_s),
         [&](const QString &File) {
             vk::PdfFileTarget Target(File);
             PrintTextPage(Printer, Target);
         }},
        {"QPrinter PDF", Dir.filePath(u"printer.pdf"_s),
         [&](const QString &File) {
             QPrinter Pdf(QPrinter::HighResolution);
             Pdf.setOutputFormat(QPrinter::PdfFormat);
             Pdf.setOutputFileName(File);
             vk::PrinterTarget Target(&Pdf);
             PrintTextPage(Printer, Target);
             EXPECT_EQ(Pdf.docName(), u"Vendrik - Dokumentum"_s);
         }},
    };
    for (const Output &O : Outputs) {
        SCOPED_TRACE(O.Name);
        // The target, and in the second case the QPrinter too, is destroyed when this call
        // returns, before the file is opened for reading.
        O.Print(O.File);
        QFile File(O.File);
        ASSERT_TRUE(File.open(QIODevice::ReadOnly));
        const QByteArray Bytes = File.readAll();
        ASSERT_TRUE(Bytes.startsWith("%PDF"));
        const QByteArray Content = PdfText(Bytes);
        // FontFile2 marks an embedded TrueType font and FontFile a Type 1 font; either will do.
        EXPECT_TRUE(Content.contains("/FontFile2") || Content.contains("/FontFile")) << "an embedded font";
        EXPECT_TRUE(Content.contains(" Tj") || Content.contains("TJ")) << "text drawing operators";
        EXPECT_FALSE(Content.contains("/Subtype /Image") || Content.contains("/Subtype/Image")) << "no page image";
        const testsupport::TPdfSheets Read = testsupport::ReadPdfSheets(O.File);
        ASSERT_TRUE(Read.Error.isEmpty()) << Read.Error.toStdString();
        ASSERT_EQ(Read.Sheets.size(), 1);
        const QString Text = Read.Sheets.first();
        EXPECT_TRUE(Text.contains(u"Cegjegyzekszam 01-09-123456"_s)) << Text.toStdString();
        // The footer is drawn as "– 1 –" (the recorded pages show it); a reader
        // of the PDF may drop the narrow blanks, so they are not compared here.
        EXPECT_TRUE(testsupport::Squashed(Text).contains(u"–1–"_s)) << Text.toStdString();
    }
}

TEST(PrintDialog, GoesThroughTheInstalledHookAndNeverOpensInTests)
{
    QPrinter Printer;
    vk::PrintDialogRequest Request;
    Request.printer = &Printer;
    Request.maxPage = 6;
    // This holds only while no hook is installed, so it has to come before the hook is set.
    EXPECT_THROW(vk::execPrintDialog(Request), vk::Exception) << "no dialog in a headless run";

    // Returning true only for the maximum of 6 shows that the request reaches the hook, and
    // writing through the reference shows that the chosen range gets back to the caller.
    vk::setPrintDialogHook([](vk::PrintDialogRequest &R) {
        R.fromPage = 3;
        R.toPage = 4;
        return R.maxPage == 6;
    });
    EXPECT_TRUE(vk::execPrintDialog(Request));
    EXPECT_EQ(std::make_pair(Request.fromPage, Request.toPage), std::make_pair(3, 4));
    // Takes the hook out again so that it does not answer for later tests. The checks above do not
    // abort the test, so this line runs even if one of them fails.
    vk::setPrintDialogHook(nullptr);
}
