// Printed requests read back as the court reads them: every page of a filled
// request is printed to PDF, and the text of its sheets must hold everything
// the page shows.

#include "PageTestSupport.h"
#include "PrintTestSupport.h"

#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/model/URequestSamples.h"
#include "courtform/model/Uvk4XMLRequests.h"
#include "support/PdfSheets.h"
#include "support/ScriptedPresenter.h"

#include "framework/model/Uvk4Document.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4Paper.h"
#include "framework/widgets/UStripeReferenceList.h"
#include "platform/widgets/ModalRunner.h"

#include <QFile>
#include <QSet>
#include <QPushButton>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using printtest::TPrintRun;
using namespace Uvk4XMLGenerator;

namespace {

// The headings the declaration to the tax authority and the data sheet must carry.
const QStringList CVatHeadings{
    u"1. számú melléklet"_s,
    u"Nyilatkozat a NAV számára"_s,
    u"Az áfaalanyiság, áfaalanyként való nyilvántartásba vétel kizárása"_s,
    u"Az áfafizetési kötelezettség megállapításának módja:"_s,
    u"Áfamentesség:"_s,
    u"Közösségi adószám igénylése, illetve bejelentés az Áfa tv. 20. §-a és 257/B. §-a alapján"_s,
    u"Bejelentés az Áfa tv. 49/A. § (2) vagy (3) bekezdése alapján"_s,
    u"Pénzforgalmi elszámolás választásával kapcsolatos nyilatkozat"_s,
    u"Ezúton kijelentjük, hogy a pénzforgalmi elszámolás választásának alapjául szolgáló feltételek esetünkben "
    u"fennállnak."_s,
    u"Bejelentés az Áfa tv. 89/A. §-a vagy 96. §-a alapján"_s,
    u"Az MNB- vagy EKB-árfolyam alkalmazásának bejelentése az Áfa. tv. 80. §-a vagy 80/A. §-a alapján"_s,
};
const QStringList CDataSheetHeadings{
    u"Eljárás adatai:"_s,
    u"A cég elnevezése:"_s,
    u"A mellékletek száma összesen:"_s,
    u"A melléklet megnevezése"_s,
    u"A jogi képviselő kijelenti, hogy a kérelemhez csatolt okiratok (mellékletek) törvényességi szempontú "
    u"vizsgálatát elvégezte."_s,
    u"Jogi képviselő adatai:"_s,
    u"Neve:"_s,
    u"Kamarai azonosító szám:"_s,
};

TvkDocument *NewFilledRequest(TDocumentType Kind, TFirmTypeID FirmTypeID)
{
    TvkDocument *Document = NewCourtFormRequest(Kind, FirmTypeID);
    const vk::xml::Node Root = Document->GetXMLDocument()->documentElement();
    if (Kind == dtRegistration) {
        auto *Request = dynamic_cast<TCégbejegyzésiKérelem *>(Document->GetHandler(Root.firstChild()));
        if (Request)
            URequestSamples::GenerateRealistic(*Document, Request, 8);
        printtest::FillLawyer(*Document);
        // The data sheet's remaining fields: fees, attachments and the like.
        for (vk::xml::Node Child = Root.firstChild().firstChild(); !Child.isNull(); Child = Child.nextSibling())
            if (Child.isElement() && Child.localName() == u"Adatlap"_s)
                printtest::FillEmptyLeaves(*Document, Child);
    } else {
        printtest::FillEmptyLeaves(*Document, Root);
    }
    return Document;
}

// A window with the request opened from its saved file, as a user has it;
// Edit may change the saved document first.
std::unique_ptr<TvkVisualFirmDoc> OpenSaved(TvkDocument &Document, const QString &File,
                                            const std::function<void(const vk::xml::Node &Root)> &Edit = {})
{
    vk::xml::DocumentPtr Clean;
    EXPECT_TRUE(ExportCleanCourtForm(Document, Clean));
    if (!Clean)
        return nullptr;
    if (Edit)
        Edit(Clean->documentElement());
    EXPECT_TRUE(Clean->saveToFile(File).isEmpty());
    auto Window = std::make_unique<TvkVisualFirmDoc>();
    Window->resize(1200, 800);
    EXPECT_TRUE(Window->OpenFile(File));
    return Window;
}

struct TPrintout
{
    TPrintRun *Run = nullptr;
    QStringList Sheets;
    QString All; // every sheet, squashed
};

// Prints the opened request to Pdf (every page, or the declaration to the tax
// authority only) and reads the sheets back.
void PrintAndRead(TvkVisualFirmDoc &Window, const QString &Pdf, bool VatOnly, TPrintRun &Run, TPrintout &Out)
{
    Out.Run = &Run;
    if (VatOnly)
        Window.PrintApeh();
    else
        Window.Print(false);
    const testsupport::TPdfSheets Read = testsupport::ReadPdfSheets(Pdf);
    ASSERT_TRUE(Read.Error.isEmpty()) << Read.Error.toStdString();
    Out.Sheets = Read.Sheets;
    Out.All = testsupport::Squashed(Read.Sheets.join(QChar(u'\n')));
}

// Every value and caption every printed page showed is on its sheets; no page
// had to be cut at a sheet's edge.
void ExpectEverythingOnPaper(const TPrintout &Out)
{
    ASSERT_FALSE(Out.Run->Frames.isEmpty());
    QStringList Missing;
    for (const printtest::TPrintedFrame &Page : Out.Run->Frames)
        Missing << printtest::MissingOnPaper(Page, Out.Sheets);
    EXPECT_TRUE(Missing.isEmpty()) << Missing.join(u'\n').toStdString();
    QStringList Cuts;
    for (const TvkPrinter::TForcedCut &Cut : SharedPrinter().GetForcedCuts())
        Cuts << Cut.StripeClass + u" rows "_s + QString::number(Cut.From) + u"-"_s + QString::number(Cut.Till);
    EXPECT_TRUE(Cuts.isEmpty()) << "pages with no break within a sheet: " << Cuts.join(u", "_s).toStdString();
}

void ExpectOnPaper(const TPrintout &Out, const QStringList &Texts)
{
    for (const QString &Text : Texts)
        EXPECT_TRUE(Out.All.contains(testsupport::Squashed(Text))) << Text.toStdString();
}

// A filled request of Kind (a Kft's, when it has a company form) opened from
// its saved file in Dir, every page printed to "request.pdf" there and read
// back; with Whole, every page is checked to carry what it shows.
std::unique_ptr<TvkVisualFirmDoc> PrintFilledRequest(TDocumentType Kind, QTemporaryDir &Dir, bool Whole, TPrintout &Out)
{
    std::unique_ptr<TvkDocument> Document(NewFilledRequest(Kind, 7));
    auto Window = OpenSaved(*Document, Dir.filePath(u"request.xml"_s));
    if (!Window)
        return Window;
    const QString Pdf = Dir.filePath(u"request.pdf"_s);
    vk::PdfFileTarget Sheets(Pdf, 150);
    TPrintRun Run([](TfrmPrintPageChoice &Dialog) { Dialog.BitBtn1Click(); }, &Sheets);
    PrintAndRead(*Window, Pdf, false, Run, Out);
    if (Whole)
        ExpectEverythingOnPaper(Out);
    Out.Run = nullptr;
    return Window;
}

} // namespace

// --- the rovat frames on paper

namespace {

// Where the frame lines of the rovat pages on one printed sheet are open:
// below the header both side lines must run unbroken from a top line down
// to a bottom line, whatever part of a page the sheet carries. One line per
// fault, in logical pixels of the 800 x 1122 page.
QStringList OpenFrames(const QImage &Sheet)
{
    QStringList Faults;
    const double Scale = Sheet.width() / 800.0;
    const auto Logical = [Scale](int Row) { return QString::number(qRound(Row / Scale)); };
    const auto Dark = [&Sheet](int X, int Y) { return qGray(Sheet.pixel(X, Y)) < 128; };
    const auto DarkNear = [&](int X, int Y) {
        for (int D = -2; D <= 2; ++D)
            if (Dark(X + D, Y))
                return true;
        return false;
    };
    // The pages stand at the left margin of 60 and are 680 wide; the header above them is 91 high.
    const int Left = qRound(60 * Scale), Right = qRound(739 * Scale);
    const int Top = qRound(151 * Scale) + 1;
    const auto Across = [&](int Y) {
        int Count = 0;
        for (int X = Left; X <= Right; ++X)
            Count += Dark(X, Y) ? 1 : 0;
        return Count * 10 >= (Right - Left + 1) * 9;
    };
    const auto LineNear = [&](int Y) {
        for (int D = -2; D <= 2; ++D)
            if (Y + D >= 0 && Y + D < Sheet.height() && Across(Y + D))
                return true;
        return false;
    };
    struct TRun
    {
        int First = -1, Last = -1;
    };
    const auto Side = [&](int X, const QString &Name) {
        TRun Run;
        for (int Y = Top; Y < Sheet.height(); ++Y)
            if (DarkNear(X, Y)) {
                if (Run.First < 0)
                    Run.First = Y;
                else if (Y > Run.Last + 1)
                    Faults << Name + u" line broken from "_s + Logical(Run.Last) + u" to "_s + Logical(Y);
                Run.Last = Y;
            }
        return Run;
    };
    const TRun L = Side(Left, u"left"_s);
    const TRun R = Side(Right, u"right"_s);
    if (L.First < 0 && R.First < 0)
        return Faults;
    if (L.First < 0 || R.First < 0 || std::abs(L.Last - R.Last) > 2 || std::abs(L.First - R.First) > 2)
        Faults << u"the side lines differ: left "_s + Logical(L.First) + u"-"_s + Logical(L.Last) + u", right "_s
                + Logical(R.First) + u"-"_s + Logical(R.Last);
    else {
        if (L.First > Top + 2 && !LineNear(L.First))
            Faults << u"no top line at "_s + Logical(L.First);
        if (!LineNear(L.Last))
            Faults << u"no bottom line at "_s + Logical(L.Last);
    }
    return Faults;
}

// The printed sheets of a filled request: each sheet's part of a rovat framed
// whole; the empty attachment row kept for the next name prints nothing;
// rovat 1 prints its number once.
void ExpectClosedFramesAndNoStrayRows(const TPrintout &Out, const QString &Pdf)
{
    // Text: the one attachment's language once, no row of its own for the
    // empty entry; rovat 1 reads "1/1" once.
    int AttachmentSheets = 0;
    for (const QString &Sheet : Out.Sheets)
        if (Sheet.contains(u"A melléklet megnevezése"_s)) {
            ++AttachmentSheets;
            EXPECT_EQ(Sheet.count(u"magyar"_s), 1) << Sheet.toStdString();
            EXPECT_TRUE(Sheet.contains(u"Társasági szerződés"_s)) << "the filled row prints";
        }
    EXPECT_EQ(AttachmentSheets, 1);
    int RovatOne = 0;
    for (const QString &Sheet : Out.Sheets)
        for (const QString &Line : Sheet.split(u'\n'))
            if (Line.trimmed().startsWith(u"1/1"_s)) {
                ++RovatOne;
                EXPECT_EQ(Line.simplified(), u"1/1"_s);
            }
    EXPECT_EQ(RovatOne, 1);

    // Pixels: the sheets of the general and the company-form data.
    const testsupport::TPdfPictures Pictures = testsupport::DrawPdfSheets(Pdf, 100);
    ASSERT_TRUE(Pictures.Error.isEmpty()) << Pictures.Error.toStdString();
    ASSERT_EQ(Pictures.Sheets.size(), Out.Sheets.size());
    QStringList Faults;
    int Framed = 0;
    for (int I = 0; I < Out.Sheets.size(); ++I) {
        const QString Text = testsupport::Squashed(Out.Sheets[I]);
        if (!Text.contains(u"Általánosadatok"_s) && !Text.contains(u"(cégformától"_s))
            continue;
        ++Framed;
        for (const QString &Fault : OpenFrames(Pictures.Sheets[I]))
            Faults << u"sheet "_s + QString::number(I + 1) + u": "_s + Fault;
    }
    EXPECT_GT(Framed, 5);
    EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();
}

} // namespace

class PrintedRegistrationTest : public testing::TestWithParam<TFirmTypeID>
{
};

TEST_P(PrintedRegistrationTest, EveryPageCarriesWhatItShows)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    std::unique_ptr<TvkDocument> Document(NewFilledRequest(dtRegistration, GetParam()));
    auto Window = OpenSaved(*Document, Dir.filePath(u"request.xml"_s));
    ASSERT_TRUE(Window);
    const QString Pdf = Dir.filePath(u"request.pdf"_s);
    TPrintout Out;
    {
        vk::PdfFileTarget Sheets(Pdf, 150);
        TPrintRun Run([](TfrmPrintPageChoice &Dialog) { Dialog.BitBtn1Click(); }, &Sheets);
        PrintAndRead(*Window, Pdf, false, Run, Out);
        ExpectEverythingOnPaper(Out);
    }
    ExpectOnPaper(Out, CVatHeadings);
    ExpectOnPaper(Out, CDataSheetHeadings);
    ExpectOnPaper(Out, {u"Lakóhely:"_s, u"dr. Kovács Péter ügyvéd"_s, u"Minta Ügyvédi Iroda"_s, u"+36 1 234 5678"_s,
                        u"36061234"_s, u"iroda@kovacs-ugyved.hu"_s});
    EXPECT_TRUE(Out.All.contains(testsupport::Squashed(u"A mellékletek száma összesen: 1 db"_s)));
    if (GetParam() == 10) // the sole proprietorship: its owner's block as the court's form heads it
        ExpectOnPaper(Out, {u"Az egyéni cég tagjának adatai:"_s});
    if (GetParam() == 7) // a Kft with a few members: rovat pages run over several sheets
        ExpectClosedFramesAndNoStrayRows(Out, Pdf);
}

// Every company form that can be registered; the long company-form names
// (forms 11 and 21) wrap onto a second line on the company-form page.
INSTANTIATE_TEST_SUITE_P(EveryCompanyForm, PrintedRegistrationTest,
                         testing::Values(2, 3, 4, 5, 6, 7, 8, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 22),
                         [](const testing::TestParamInfo<TFirmTypeID> &Info) {
                             return "Form" + std::to_string(int(Info.param));
                         });

TEST(PrintedRequest, ChangeAndReservationCarryWhatTheyShow)
{
    struct TCase
    {
        const char *Name;
        TDocumentType Kind;
        QStringList Texts;
    };
    const TCase Cases[] = {
        {"Change", dtChange, {u"Változásbejegyzési kérelem"_s, u"1. számú melléklet"_s, u"Minta Ügyvédi Iroda"_s}},
        {"Reservation", dtReservation,
         {u"Névfoglalási kérelem"_s, u"A cég (leendő) székhelye:"_s, u"Minta Ügyvédi Iroda"_s}},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        QTemporaryDir Dir;
        TPrintout Out;
        ASSERT_TRUE(PrintFilledRequest(Case.Kind, Dir, true, Out));
        ExpectOnPaper(Out, Case.Texts);
    }
}

// "NAV only": the header and the start of the declaration share the first
// sheet, and the whole declaration reaches the paper.
TEST(PrintedRequest, VatDeclarationOnlyStartsOnTheHeadersSheetAndIsWhole)
{
    QTemporaryDir Dir;
    std::unique_ptr<TvkDocument> Document(NewFilledRequest(dtRegistration, 7));
    auto Window = OpenSaved(*Document, Dir.filePath(u"request.xml"_s));
    ASSERT_TRUE(Window);
    const QString Pdf = Dir.filePath(u"nav.pdf"_s);
    vk::PdfFileTarget Sheets(Pdf, 150);
    TPrintRun Run({}, &Sheets);
    TPrintout Out;
    PrintAndRead(*Window, Pdf, true, Run, Out);
    ExpectEverythingOnPaper(Out);
    ASSERT_GE(Out.Sheets.size(), 2);
    const QString First = testsupport::Squashed(Out.Sheets.first());
    EXPECT_TRUE(First.contains(u"Cégbejegyzésikérelem"_s)) << Out.Sheets.first().toStdString();
    EXPECT_TRUE(First.contains(u"NyilatkozataNAVszámára"_s)) << Out.Sheets.first().toStdString();
    ExpectOnPaper(Out, CVatHeadings);
    EXPECT_EQ(Run.Classes(), (QStringList{u"TvkFejlec"_s, u"TvkAdatlap8"_s, u"TvkAdatlap8C"_s, u"TvkAdatlap8T"_s}));
}

// The page-choice dialog as the window shows it: a new request with only its
// fees typed in is printed with the items ticked at first, and the request
// sentence and the fee reach the paper.
TEST(PrintedRequest, FirstTicksPrintTheRequestSentenceAndTheFee)
{
    const QStringList DataSheet{u"Eljárás adatai"_s,          u"A cég elnevezése"_s, u"A cég székhelye"_s,
                                u"Költségtérítés, illeték"_s, u"Mellékletek"_s,      u"ÁFA nyilatkozat"_s,
                                u"Jogi képviselő adatai"_s};
    struct TCase
    {
        const char *Name;
        TDocumentType Kind;
        QStringList Ticked; // every other item starts unticked
        QString Sentence;   // the request's own sentence; none on a name reservation
    };
    const TCase Cases[] = {
        {"Registration", dtRegistration,
         DataSheet + QStringList{u"1 - Cégforma"_s, u"2 - Cégnév"_s, u"5 - Székhely"_s,
                                 u"8 - Létesítő okirat kelte"_s, u"9 - Tevékenység"_s, u"11 - Jegyzett tőke"_s,
                                 u"13 - Képviseletre jogosultak"_s, u"45 - Elektronikus elérhetőség"_s,
                                 u"1 - A tag(ok) adatai"_s},
         u"azzal a kérelemmel fordul a Tisztelt Bírósághoz, hogy a mellékelt iratok alapján a céget a "
         u"cégjegyzékbe bejegyezni szíveskedjék."_s},
        {"Change", dtChange,
         {u"Cégjegyzékszám"_s, u"Eljárás adatai"_s, u"A cég elnevezése"_s, u"A cég székhelye"_s,
          u"Költségtérítés, illeték"_s, u"Mellékletek"_s, u"Jogi képviselő adatai"_s},
         u"azzal a kérelemmel fordul a Tisztelt Bírósághoz, hogy a bejelentett változás(oka)t a "
         u"cégnyilvántartásba bejegyezni szíveskedjék."_s},
        {"Reservation", dtReservation,
         {u"Névfoglalási kérelem"_s, u"Cégjegyzékszám"_s, u"Elnevezés"_s, u"A cég (leendő) székhelye"_s,
          u"Illeték"_s, u"A (leendő) cég lefoglalni kívánt elnevezése"_s, u"Jogi képviselő adatai"_s},
         QString()},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        QTemporaryDir Dir;
        auto Window = std::make_unique<TvkVisualFirmDoc>();
        Window->resize(1200, 800);
        printtest::OpenEmptyRequest(*Window, Case.Kind, 7);
        TvkDocument &Document = *Window->GetvkDocument();
        const vk::xml::Node Root = Document.GetXMLDocument()->documentElement();
        for (const auto &[Element, Value] : {std::pair{u"IlletékÖsszeg"_s, u"50000"_s},
                                             std::pair{u"KöltségtérítésÖsszeg"_s, u"5000"_s}}) {
            const vk::xml::Node Node = printtest::FindElement(Root, Element);
            if (Case.Kind == dtReservation && Element == u"KöltségtérítésÖsszeg"_s)
                continue;
            ASSERT_FALSE(Node.isNull()) << Element.toStdString();
            Document.GetHandler(Node)->SetXMLNodeText(Value);
        }

        const QString Pdf = Dir.filePath(u"request.pdf"_s);
        vk::PdfFileTarget Sheets(Pdf, 150);
        SharedPrinter().SetPrintTarget(&Sheets);
        vk::setPrintDialogHook([](vk::PrintDialogRequest &) { return true; });
        QStringList Ticked, Unticked;
        vk::setModalHook([&](QDialog &Shown) {
            auto *Dialog = dynamic_cast<TfrmPrintPageChoice *>(&Shown);
            EXPECT_TRUE(Dialog);
            if (!Dialog)
                return int(QDialog::Rejected);
            Dialog->show();
            for (int I = 0; I < Dialog->ItemCount(); ++I)
                (Dialog->IsChecked(I) ? Ticked : Unticked) << Dialog->Item(I).Caption;
            EXPECT_TRUE(Dialog->Button3->isEnabled());
            Dialog->Button3->click();
            return Dialog->result();
        });
        Window->Print(false);
        vk::setModalHook({});
        vk::setPrintDialogHook({});
        SharedPrinter().SetPrintTarget(nullptr);

        EXPECT_EQ(Ticked.join(u", "_s).toStdString(), Case.Ticked.join(u", "_s).toStdString())
            << "unticked: " << Unticked.join(u", "_s).toStdString();
        const testsupport::TPdfSheets Read = testsupport::ReadPdfSheets(Pdf);
        ASSERT_TRUE(Read.Error.isEmpty()) << Read.Error.toStdString();
        const QString All = testsupport::Squashed(Read.Sheets.join(u'\n'));
        if (!Case.Sentence.isEmpty())
            EXPECT_TRUE(All.contains(testsupport::Squashed(Case.Sentence))) << Read.Sheets.join(u'\n').toStdString();
        EXPECT_TRUE(All.contains(testsupport::Squashed(u"Az illeték összege:"_s)));
        EXPECT_TRUE(All.contains(u"50000"_s) || All.contains(u"50.000"_s)) << Read.Sheets.join(u'\n').toStdString();
    }
}

// The attachment count is derived from the list: a file whose count says
// otherwise is shown, printed and saved with the recount, one number on
// screen, paper and file.
TEST(PrintedAttachments, AWrongCountIsRecountedOnScreenPaperAndFile)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    std::unique_ptr<TvkDocument> Document(NewFilledRequest(dtRegistration, static_cast<TFirmTypeID>(7)));
    vk::xml::Node Count =
        printtest::FindElement(Document->GetXMLDocument()->documentElement(), u"MellékletekSzáma"_s);
    ASSERT_FALSE(Count.isNull());
    Count.setText(u"5"_s);
    const QString Opened = Dir.filePath(u"request.xml"_s);
    auto Window = OpenSaved(*Document, Opened);
    ASSERT_TRUE(Window);
    QFile Written(Opened);
    ASSERT_TRUE(Written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(QString::fromUtf8(Written.readAll()).contains(u"MellékletekSzáma>5<"_s));

    const QString Pdf = Dir.filePath(u"request.pdf"_s);
    TPrintout Out;
    {
        vk::PdfFileTarget Sheets(Pdf, 150);
        TPrintRun Run([](TfrmPrintPageChoice &Dialog) { Dialog.BitBtn1Click(); }, &Sheets);
        PrintAndRead(*Window, Pdf, false, Run, Out);
    }
    EXPECT_TRUE(Out.All.contains(testsupport::Squashed(u"A mellékletek száma összesen: 1 db"_s)));

    // Whatever the filled request lacks, the user saves it.
    vktest::GoOnPresenter GoOn;
    const QString Saved = Dir.filePath(u"saved.xml"_s);
    TvkVisualFirmDoc::SetSaveFileChooser([Saved](QWidget *, const QString &) { return Saved; });
    const bool SavedOk = Window->SaveFileAs();
    TvkVisualFirmDoc::SetSaveFileChooser({});
    ASSERT_TRUE(SavedOk);
    QFile File(Saved);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QString Text = QString::fromUtf8(File.readAll());
    EXPECT_TRUE(Text.contains(u"MellékletekSzáma>1<"_s)) << Text.toStdString();
    EXPECT_FALSE(Text.contains(u"MellékletekSzáma>5<"_s));
}

// A long attachment name prints on the lines it takes on screen, and the next
// attachment stands below its last line: no word printed over another, none
// without ink.
TEST(PrintedAttachments, ALongNamePrintsWholeAboveTheNextOne)
{
    const QString Long = u"Vezető tisztségviselő(k) megválasztást elfogadó nyilatkozata - mely az "
                         u"összeférhetetlenségre is kiterjed"_s;
    const QString Next = u"Kísérőlevél"_s;
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    std::unique_ptr<TvkDocument> Document(NewFilledRequest(dtRegistration, static_cast<TFirmTypeID>(7)));
    auto Window = OpenSaved(*Document, Dir.filePath(u"request.xml"_s), [&](const vk::xml::Node &Root) {
        vk::xml::Node First = printtest::FindElement(Root, u"Melléklet"_s);
        ASSERT_FALSE(First.isNull());
        First.findChild(u"Megnevezés"_s).setText(Long);
        vk::xml::Node List = First.parentElement();
        vk::xml::Node Second = List.appendChild(List.createChildElement(u"Melléklet"_s));
        Second.appendChild(Second.createChildElement(u"Megnevezés"_s)).setText(Next);
        Second.appendChild(Second.createChildElement(u"Nyelv"_s)).setText(u"magyar"_s);
    });
    ASSERT_TRUE(Window);

    const QString Pdf = Dir.filePath(u"request.pdf"_s);
    {
        vk::PdfFileTarget Sheets(Pdf, 150);
        TPrintRun Run(
            [](TfrmPrintPageChoice &Dialog) {
                for (int I = 0; I < Dialog.ItemCount(); ++I)
                    Dialog.SetChecked(I, Dialog.Item(I).Caption == u"Mellékletek"_s);
            },
            &Sheets);
        Window->Print(false);
        ASSERT_TRUE(Run.Classes().contains(u"TvkAdatlap6"_s)) << Run.Classes().join(u", "_s).toStdString();
    }
    const testsupport::TPdfWords Read = testsupport::ReadPdfWords(Pdf);
    ASSERT_TRUE(Read.Error.isEmpty()) << Read.Error.toStdString();
    const testsupport::TPdfPictures Pictures = testsupport::DrawPdfSheets(Pdf, 100);
    ASSERT_TRUE(Pictures.Error.isEmpty()) << Pictures.Error.toStdString();
    ASSERT_EQ(Pictures.Sheets.size(), Read.Sheets.size());

    const auto WordOn = [](const testsupport::TPdfSheetWords &Sheet, const QString &Text) {
        for (const testsupport::TPdfWord &Word : Sheet.Words)
            if (Word.Text == Text)
                return std::optional<QRectF>(Word.Box);
        return std::optional<QRectF>();
    };
    int Found = 0;
    for (qsizetype N = 0; N < Read.Sheets.size(); ++N) {
        const testsupport::TPdfSheetWords &Sheet = Read.Sheets[N];
        const std::optional<QRectF> Last = WordOn(Sheet, u"kiterjed"_s), Below = WordOn(Sheet, Next);
        if (!Below)
            continue;
        ++Found;
        SCOPED_TRACE("sheet " + std::to_string(N + 1));
        ASSERT_TRUE(Last) << "the long name's last word is not on the sheet of the next one";
        EXPECT_LE(Last->bottom(), Below->top()) << "«kiterjed» " << Last->top() << "-" << Last->bottom() << ", «"
                                                << Next.toStdString() << "» " << Below->top() << "-"
                                                << Below->bottom();
        EXPECT_TRUE(testsupport::OverlappingWords(Sheet).isEmpty())
            << testsupport::OverlappingWords(Sheet).join(u'\n').toStdString();
        const TvkPrinter &Printer = SharedPrinter();
        const double PageRight = double(Printer.GetPageMargins().Left + 680) / Printer.GetPageSize().x();
        const QStringList Cut = testsupport::CutWords(Sheet, Pictures.Sheets[N], Sheet.Size.width() * PageRight);
        EXPECT_TRUE(Cut.isEmpty()) << Cut.join(u'\n').toStdString();
    }
    EXPECT_EQ(Found, 1);
}

// --- memos of several lines on paper

namespace {

// A firm's name and two more lines: three lines in a page-wide memo, four or
// five in an organisation block's. Its last word stands once in each memo.
const QString CLongMemoText = u"Alfa Béta Ingatlanfejlesztő, Beruházó, Kereskedelmi, Szolgáltató és Vagyonkezelő "
                              u"Korlátolt Felelősségű Társaság végelszámolás alatt\nVégelszámoló: Kékmadár Bt.\n"
                              u"Telephely: Zöldmező"_s;
const QString CLastWord = u"Zöldmező"_s;

// Every memo of the first page of each kind but the attachments' gets the
// long text, as the user would type it; the pages that hold one.
QSet<const TStripeReference *> FillEveryMemo(TvkVisualFirmDoc &Window)
{
    QSet<const TStripeReference *> Filled;
    QSet<QString> Kinds{u"TvkAdatlap6"_s};
    Window.show();
    pagetest::VisitPages(Window, {}, [&](int Index, TvkStripe &Page) {
        if (Kinds.contains(Page.ClassType()->Name))
            return;
        Kinds.insert(Page.ClassType()->Name);
        for (TvkMemo *Memo : Page.findChildren<TvkMemo *>())
            if (Memo->isVisibleTo(&Page) && Memo->isEnabled() && !Memo->isReadOnly()) {
                Memo->SetText(CLongMemoText);
                Filled.insert(Window.GetPaper()->GetStripeReferenceList().Items(Index));
            }
    });
    Window.hide();
    return Filled;
}

} // namespace

// A request with the long text in every memo of each page kind, printed: every word of every
// memo has ink across its letters on its sheet, none lies over another or is
// cut at a control's or a sheet's edge, and a page that grew past a sheet goes
// on to the next one (the name reservation's ten names do).
TEST(PrintedMemos, EveryLineOfEveryMemoPrintsWithInk)
{
    struct TCase
    {
        const char *Name;
        TDocumentType Kind;
        TFirmTypeID FirmTypeID;
        QString TallPage; // a page that needs more than one sheet now
    };
    const TCase Cases[] = {
        {"registration Kft", dtRegistration, 7, QString()},
        {"name reservation", dtReservation, 0, u"TvkNevfogl1"_s},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        QTemporaryDir Dir;
        std::unique_ptr<TvkDocument> Document(NewFilledRequest(Case.Kind, Case.FirmTypeID));
        auto Window = OpenSaved(*Document, Dir.filePath(u"request.xml"_s));
        ASSERT_TRUE(Window);
        const QSet<const TStripeReference *> Filled = FillEveryMemo(*Window);

        const QString Pdf = Dir.filePath(u"request.pdf"_s);
        TPrintout Out;
        int Memos = 0;
        QList<TfrmPrintPageChoice::TPrintedPage> Log;
        {
            vk::PdfFileTarget Sheets(Pdf, 150);
            // The pages with memos, and the header.
            TPrintRun Run(
                [&Filled](TfrmPrintPageChoice &Dialog) {
                    for (int I = 0; I < Dialog.ItemCount(); ++I)
                        Dialog.SetChecked(I, Filled.contains(Dialog.Item(I).Reference));
                },
                &Sheets);
            PrintAndRead(*Window, Pdf, false, Run, Out);
            ExpectEverythingOnPaper(Out);
            for (const printtest::TPrintedFrame &Page : Run.Frames)
                for (const printtest::TShownText &Text : Page.Texts)
                    Memos += Text.Text.endsWith(CLastWord) ? 1 : 0;
            Log = Run.Log;
        }
        EXPECT_GT(Memos, 0);
        if (!Case.TallPage.isEmpty()) {
            const auto Tall = std::find_if(Log.begin(), Log.end(), [&](const auto &Page) { return Page.Class == Case.TallPage; });
            ASSERT_NE(Tall, Log.end());
            EXPECT_GT(Tall->After, Tall->Before) << "the grown page stays on one sheet";
        }

        const testsupport::TPdfWords Read = testsupport::ReadPdfWords(Pdf);
        ASSERT_TRUE(Read.Error.isEmpty()) << Read.Error.toStdString();
        const testsupport::TPdfPictures Pictures = testsupport::DrawPdfSheets(Pdf, 100);
        ASSERT_TRUE(Pictures.Error.isEmpty()) << Pictures.Error.toStdString();
        ASSERT_EQ(Pictures.Sheets.size(), Read.Sheets.size());
        const TvkPrinter &Printer = SharedPrinter();
        const double PageRight = double(Printer.GetPageMargins().Left + 680) / Printer.GetPageSize().x();
        QStringList Faults;
        int Inked = 0;
        for (qsizetype N = 0; N < Read.Sheets.size(); ++N) {
            const testsupport::TPdfSheetWords &Sheet = Read.Sheets[N];
            const QString On = u"sheet %1: "_s.arg(N + 1);
            for (const QString &Fault : testsupport::OverlappingWords(Sheet) + testsupport::TopsOnlyWords(Sheet, Pictures.Sheets[N])
                                            + testsupport::CutWords(Sheet, Pictures.Sheets[N], Sheet.Size.width() * PageRight))
                Faults << On + Fault;
            for (const testsupport::TPdfWord &Word : Sheet.Words)
                if (Word.Text == CLastWord && testsupport::LettersInked(Word, Pictures.Sheets[N], Sheet.Size))
                    ++Inked;
        }
        EXPECT_TRUE(Faults.isEmpty()) << Faults.mid(0, 25).join(u'\n').toStdString() << "\n(" << Faults.size() << " in all)";
        // Each memo's last line is printed once, with ink.
        EXPECT_EQ(Inked, Memos);
    }
}

namespace {

// The words of every sheet, one line each: the sheet, the word and its box in
// whole points.
QStringList SheetWordLines(const testsupport::TPdfWords &Read)
{
    QStringList Lines;
    for (qsizetype N = 0; N < Read.Sheets.size(); ++N)
        for (const testsupport::TPdfWord &Word : Read.Sheets[N].Words)
            Lines << u"%1 %2 %3 %4 %5 %6"_s.arg(N + 1)
                         .arg(qRound(Word.Box.left()))
                         .arg(qRound(Word.Box.top()))
                         .arg(qRound(Word.Box.right()))
                         .arg(qRound(Word.Box.bottom()))
                         .arg(Word.Text);
    return Lines;
}

} // namespace

// A request whose texts fit their memos prints exactly the sheets it printed
// before memos grew with their text: every word where it stood. The sheets are
// kept in the fixtures; VK_WRITE_PRINT_FIXTURES=1 writes them afresh.
TEST(PrintedMemos, ShortValuesPrintTheSheetsTheyPrintedBefore)
{
    struct TCase
    {
        const char *Fixture;
        TDocumentType Kind;
    };
    const TCase Cases[] = {{"registration-kft.txt", dtRegistration}, {"name-reservation.txt", dtReservation}};
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Fixture);
        QTemporaryDir Dir;
        TPrintout Out;
        ASSERT_TRUE(PrintFilledRequest(Case.Kind, Dir, false, Out));
        const testsupport::TPdfWords Read = testsupport::ReadPdfWords(Dir.filePath(u"request.pdf"_s));
        ASSERT_TRUE(Read.Error.isEmpty()) << Read.Error.toStdString();
        const QStringList Printed = SheetWordLines(Read);
        QFile Kept(QStringLiteral(VK_FIXTURES_DIR "/print/short-values-") + QString::fromUtf8(Case.Fixture));
        if (qEnvironmentVariableIsSet("VK_WRITE_PRINT_FIXTURES")) {
            ASSERT_TRUE(Kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
            Kept.write((Printed.join(u'\n') + u'\n').toUtf8());
            continue;
        }
        ASSERT_TRUE(Kept.open(QIODevice::ReadOnly)) << Kept.fileName().toStdString();
        const QStringList Before = QString::fromUtf8(Kept.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QStringList Differences;
        for (qsizetype I = 0; I < std::max(Before.size(), Printed.size()) && Differences.size() < 12; ++I) {
            const QString Was = I < Before.size() ? Before[I] : u"(nothing)"_s;
            const QString Is = I < Printed.size() ? Printed[I] : u"(nothing)"_s;
            if (Was != Is)
                Differences << u"before: "_s + Was + u"   now: "_s + Is;
        }
        EXPECT_TRUE(Differences.isEmpty()) << Differences.join(u'\n').toStdString();
    }
}

// --- the agent's and minor's sheets on paper

namespace {

// Where a word on a sheet (Picture: the sheet drawn) stands outside the
// silver frame of an agent's or minor's sheet: no frame line left of it on its
// row (between the page's black frame line and the row's first word), or,
// when Last, the frame's side line does not run on below it to a line across.
QStringList OutsideTheFrame(const testsupport::TPdfSheetWords &Sheet, const testsupport::TPdfWord &Word,
                            const QImage &Picture, bool Last)
{
    const double Scale = Picture.width() / Sheet.Size.width();
    const auto Silver = [&Picture](int X, int Y) {
        const int Grey = qGray(Picture.pixel(X, Y));
        return Grey > 160 && Grey < 224;
    };
    const int Top = qRound(Word.Box.top() * Scale), Bottom = qRound(Word.Box.bottom() * Scale);
    const int Row = (Top + Bottom) / 2;
    // The row's first word, and the page's frame line left of it.
    double RowLeft = Word.Box.left();
    for (const testsupport::TPdfWord &Other : Sheet.Words)
        if (Other.Box.top() < Word.Box.bottom() && Other.Box.bottom() > Word.Box.top())
            RowLeft = std::min(RowLeft, Other.Box.left());
    const int Before = qFloor(RowLeft * Scale) - 2;
    int PageLine = 0;
    for (int X = 0; X < Before; ++X)
        if (qGray(Picture.pixel(X, Row)) < 64) {
            PageLine = X;
            break;
        }
    const QString Name = u"«%1» at %2,%3 pt"_s.arg(Word.Text).arg(qRound(Word.Box.left())).arg(qRound(Word.Box.top()));
    QStringList Faults;
    int Line = -1;
    for (int X = PageLine + 1; X < Before && Line < 0; ++X)
        if (Silver(X, Row))
            Line = X;
    if (Line < 0)
        Faults << Name + u": no frame line beside it"_s;
    if (Last && Line >= 0) {
        // The side line runs on below the row, to a line across (or on into
        // the next sheet's frame, which the sheets of one block share).
        int End = Row;
        while (End + 1 < Picture.height() && Silver(Line, End + 1))
            ++End;
        const auto Across = [&](int Y) {
            int Count = 0;
            for (int X = Line; X < Line + qRound(300 * Scale); ++X)
                Count += Silver(X, Y) ? 1 : 0;
            return Count >= qRound(290 * Scale);
        };
        // A page cut at the sheet's edge closes with its own black line.
        bool Cut = false;
        for (int Y = End + 1; Y <= End + 3 && Y < Picture.height(); ++Y)
            Cut = Cut || qGray(Picture.pixel(Line, Y)) < 64;
        if (End <= Bottom)
            Faults << Name + u": the frame ends above its foot"_s;
        else if (!Cut && !Across(End) && !Across(End - 1))
            Faults << Name + u": the frame's side line ends below it without a line across"_s;
    }
    return Faults;
}

} // namespace

// A registration whose delivery agent's and minor's sheets hold firm names of
// five lines, printed: each sheet's frame goes round every row of the sheet,
// from the name down to the seat's last row.
TEST(PrintedAgentSheets, EveryRowPrintsInsideItsFrame)
{
    QTemporaryDir Dir;
    // About twelve entries: the first representative has an agent, the
    // eighth member is a minor.
    const std::unique_ptr<TvkDocument> Document = URequestSamples::GenerateRequest(dtRegistration, 7, 12, false);
    auto Window = OpenSaved(*Document, Dir.filePath(u"request.xml"_s));
    ASSERT_TRUE(Window);
    QSet<const TStripeReference *> Filled;
    int Names = 0;
    Window->show();
    // The representative with an agent, the minor member.
    pagetest::VisitPages(*Window, {u"TvkAlt13"_s, u"TvkCegf09_1"_s}, [&](int Index, TvkStripe &Page) {
        for (TvkStripe *Sheet : pagetest::AgentSheetsOf(Page))
            for (TvkMemo *Memo : Sheet->findChildren<TvkMemo *>()) {
                if (!Memo->isVisibleTo(Sheet))
                    continue;
                // Five lines and more: the name box grows by three lines at least.
                Memo->SetText(CLongMemoText + u"\nKézbesítési megbízott"_s);
                EXPECT_GE(pagetest::LaidOutLines(*Memo), 5);
                Filled.insert(Window->GetPaper()->GetStripeReferenceList().Items(Index));
                ++Names;
            }
    });
    Window->hide();
    ASSERT_EQ(Filled.size(), 2);
    ASSERT_EQ(Names, 4) << "the representative's agent, the minor's own and the agents of its two representatives";

    const QString Pdf = Dir.filePath(u"request.pdf"_s);
    {
        vk::PdfFileTarget Sheets(Pdf, 150);
        TPrintRun Run(
            [&Filled](TfrmPrintPageChoice &Dialog) {
                // A rovat prints with all its pages.
                QSet<TvkStripeClass> Classes;
                for (const TStripeReference *Reference : Filled)
                    Classes.insert(Reference->GetStripeClass());
                for (int I = 0; I < Dialog.ItemCount(); ++I)
                    Dialog.SetChecked(I, Classes.contains(Dialog.Item(I).Reference->GetStripeClass()));
            },
            &Sheets);
        Window->Print(false);
    }
    const testsupport::TPdfWords Read = testsupport::ReadPdfWords(Pdf);
    ASSERT_TRUE(Read.Error.isEmpty()) << Read.Error.toStdString();
    const testsupport::TPdfPictures Pictures = testsupport::DrawPdfSheets(Pdf, 100);
    ASSERT_TRUE(Pictures.Error.isEmpty()) << Pictures.Error.toStdString();
    ASSERT_EQ(Pictures.Sheets.size(), Read.Sheets.size());

    // The words in reading order: sheet by sheet, row by row.
    struct TPlaced
    {
        qsizetype Sheet;
        testsupport::TPdfWord Word;
    };
    QList<TPlaced> Words;
    for (qsizetype N = 0; N < Read.Sheets.size(); ++N) {
        QList<testsupport::TPdfWord> OnSheet = Read.Sheets[N].Words;
        std::stable_sort(OnSheet.begin(), OnSheet.end(), [](const auto &A, const auto &B) {
            return A.Box.top() < B.Box.top() - 2 || (std::abs(A.Box.top() - B.Box.top()) <= 2 && A.Box.left() < B.Box.left());
        });
        for (const testsupport::TPdfWord &Word : OnSheet)
            Words << TPlaced{N, Word};
    }
    // From each name's last line down to its seat's last row ("ajtó").
    QStringList Faults;
    int Framed = 0;
    for (qsizetype I = 0; I < Words.size(); ++I) {
        if (Words[I].Word.Text != CLastWord)
            continue;
        qsizetype Last = I;
        while (Last < Words.size() && Words[Last].Word.Text != u"ajtó"_s)
            ++Last;
        if (Last == Words.size()) {
            Faults << u"no seat printed after a name"_s;
            continue;
        }
        ++Framed;
        for (qsizetype J = I; J <= Last; ++J) {
            const TPlaced &At = Words[J];
            for (const QString &Fault : OutsideTheFrame(Read.Sheets[At.Sheet], At.Word, Pictures.Sheets[At.Sheet], J == Last))
                Faults << u"sheet %1: "_s.arg(At.Sheet + 1) + Fault;
        }
    }
    EXPECT_EQ(Framed, Names);
    EXPECT_TRUE(Faults.isEmpty()) << Faults.mid(0, 25).join(u'\n').toStdString() << "\n(" << Faults.size() << " in all)";
}
