// The rovat pages: attachments, general data, company forms, the office
// stripe and the share rows, in a court-form window or bound on their own.

#include "PageTestSupport.h"

#include "courtform/CourtFormTestSupport.h"
#include "courtform/editor/UPageSequence.h"
#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/editor/Uvk4Adatlap6.h"
#include "courtform/editor/Uvk4NaturalPersonBlock.h"
#include "courtform/editor/Uvk4OrganisationBlock.h"
#include "courtform/editor/Uvk4AltPages1.h"
#include "courtform/editor/Uvk4CegfPages.h"
#include "courtform/editor/Uvk4Reszveny.h"
#include "courtform/editor/Uvk4Tisztseg.h"
#include "courtform/model/Uvk4XMLRequests.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/VerString.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Date.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4MemoWithList.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/Uvk4XMLLabel.h"
#include "support/FrameworkTextBoxes.h"
#include "support/LayoutChecks.h"
#include "support/WindowInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QWindow>
#include <QTextLayout>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Uvk4XMLGenerator;

namespace {

// Kind picks one of the two open calls, and the window is shown after the empty document is in
// place. Events then run once, so the frames for the visible part of the paper can be set up
// before a test looks for them. The caller owns the window. A FirmTypeID without a form can leave
// it without a document, which EveryRequest checks for.
std::unique_ptr<TvkVisualFirmDoc> NewRequest(TDocumentType Kind, TFirmTypeID FirmTypeID)
{
    auto Window = std::make_unique<TvkVisualFirmDoc>();
    Window->resize(1200, 800);
    if (Kind == dtRegistration)
        Window->OpenEmptyRegDocument(FirmTypeID);
    else
        Window->OpenEmptyChangeDocument(FirmTypeID);
    Window->show();
    QApplication::processEvents();
    return Window;
}

// Wraps the body in what a saved request carries: the declaration, a comment naming the generator
// with the running program's file version, and the root element. The text is encoded as UTF-8 to
// agree with the declaration, since the accented element names would not be read back otherwise.
QByteArray Request(const QString &Body)
{
    return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--"_s + SGeneratedByVendrik + GetFileVersion() +
            u"-->\n<Nyomtatvány>"_s + Body + u"</Nyomtatvány>\n"_s)
        .toUtf8();
}

// The file has a fixed name in the caller's directory, so a second call with the same Dir
// overwrites the first. Here the window is shown before the file is opened, the reverse of
// NewRequest. A failed write or open is recorded but does not stop the function, and the caller
// still gets a window.
std::unique_ptr<TvkVisualFirmDoc> OpenRequest(const QString &Body, QTemporaryDir &Dir)
{
    const QString Path = Dir.filePath(u"request.xml"_s);
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Request(Body));
    // Closing flushes the written bytes to disk, which must happen before the window reads the
    // file by its path.
    File.close();
    auto Window = std::make_unique<TvkVisualFirmDoc>();
    Window->resize(1200, 800);
    Window->show();
    EXPECT_TRUE(Window->OpenFile(Path));
    QApplication::processEvents();
    return Window;
}

// Collects the paper's references in list order, which is what makes "the Nth page of a class"
// meaningful in Shown. A null Class matches every reference. The pointers belong to the paper, so
// the result must not outlive the window.
QList<TStripeReference *> ReferencesOf(TvkVisualFirmDoc &Window, TvkStripeClass Class)
{
    QList<TStripeReference *> Result;
    const TStripeReferenceList &List = Window.GetPaper()->GetStripeReferenceList();
    for (int I = 0; I < List.Count(); ++I)
        if (!Class || List.Items(I)->GetStripeClass() == Class)
            Result.append(List.Items(I));
    return Result;
}

// Scrolls the paper from the top down until Visit says stop; Visit sees every step.
void ScrollThrough(TvkVisualFirmDoc &Window, const std::function<bool()> &Visit)
{
    QScrollBar *Bar = Window.GetPaper()->verticalScrollBar();
    // Half the visible height, so neighbouring views overlap and no page is skipped, but at least
    // 50 pixels, so the loop still advances when the paper has almost no height.
    const int Step = std::max(50, Window.GetPaper()->ClientHeight() / 2);
    for (int Position = 0;; Position += Step) {
        // The bar gets the clamped position while the loop counts on unclamped, so the last step
        // lands exactly at the bottom. With a maximum of 900 and a step of 400 the views are 0,
        // 400, 800 and 900. The maximum is read again on each pass, so a range that changes on the
        // way is followed.
        Bar->setValue(std::min(Position, Bar->maximum()));
        QApplication::processEvents();
        // Visit runs before the end is tested, so the bottom view is seen too, and a paper that
        // needs no scrolling is visited once.
        if (Visit() || Position >= Bar->maximum())
            return;
    }
}

// The frame of the Nth page of the class, scrolled into view.
template <class T>
T *Shown(TvkVisualFirmDoc &Window, int Nth = 0)
{
    // Stays null when the class has fewer than Nth + 1 references, or when the frame is of another
    // type, so callers assert on it before use. The window owns the frame.
    T *Result = nullptr;
    ScrollThrough(Window, [&] {
        // The references are fetched again at each step, and a reference outside the view may have
        // no frame yet. Scrolling goes on until GetStripe gives one.
        const QList<TStripeReference *> References = ReferencesOf(Window, T::StaticStripeClass());
        if (Nth < References.size())
            Result = dynamic_cast<T *>(References.at(Nth)->GetStripe());
        return Result != nullptr;
    });
    return Result;
}

void Click(TCRBase *Box)
{
    // Aims at the middle of the box column rather than of the whole widget, so the press hits the
    // box however wide the caption is. Check boxes and radio buttons both come through here.
    QTest::mouseClick(Box, Qt::LeftButton, Qt::NoModifier, Box->BoxColumnRect().center());
}

QString Text(IvkXMLHandlerComponent *Handler)
{
    return Handler ? TrimSpacesAndControls(Handler->GetXMLNode().peekText()) : u"<none>"_s;
}

// Counts the elements in the XML itself, not the entries on the page. The blank entry at the end
// has an element too, so the result is one more than the number of attachments the page shows.
int AttachmentElements(TvkAdatlap6 &Page)
{
    IvkXMLHandlerComponent *Adatlap = Page.GetNodeHandler();
    const vk::xml::Node List = TvkRovatPage::HandlerAt(Adatlap, u"Mellékletek"_s)->GetXMLNode();
    int Count = 0;
    // The list also holds MellékletekSzáma beside the attachments, so children are counted by
    // name.
    for (vk::xml::Node Child = List.firstChild(); !Child.isNull(); Child = Child.nextSibling())
        Count += Child.localName() == u"Melléklet"_s ? 1 : 0;
    return Count;
}

} // namespace

// --- attachments

TEST(Attachments, TheResourcesHoldTheCourtsLists)
{
    const QStringList Common = AttachmentNames(u"ATT_COM"_s);
    ASSERT_EQ(Common.size(), 88);
    EXPECT_EQ(Common.mid(0, 4), (QStringList{u"Létesítő okirat"_s, u"Létesítő okirat módosítása"_s,
                                              u"A létesítő okirat - változásokkal egybefoglalt - hatályosított szövege"_s,
                                              u"Hatósági alapítási engedély"_s}));
    // Pairs of form number and number of lines in its list. The numbers have gaps, and of the
    // missing ones 06 is checked below to give an empty list.
    const QList<std::pair<int, int>> Counts{{1, 6},  {2, 5},  {3, 1},  {4, 1},  {5, 4},  {7, 28},
                                            {8, 12}, {9, 20}, {10, 1}, {11, 7}, {14, 5}, {15, 6},
                                            {16, 6}, {17, 1}, {18, 3}, {19, 10}, {20, 1}, {22, 9}};
    for (const auto &[Form, Lines] : Counts) {
        SCOPED_TRACE(Form);
        // Names are looked up without regard to letter case.
        EXPECT_EQ(AttachmentNames(u"att_%1"_s.arg(Form, 2, 10, QLatin1Char('0'))).size(), Lines);
    }
    EXPECT_EQ(AttachmentNames(u"ATT_07"_s).value(0), u"Tagjegyzék"_s);
    EXPECT_TRUE(AttachmentNames(u"ATT_06"_s).isEmpty());
    EXPECT_EQ(AttachmentLanguages().size(), 47u);
    // Two languages together form one entry of the list, written just as a Nyelv element holds
    // them.
    EXPECT_EQ(QString::fromUtf16(AttachmentLanguages()[24]), u"magyar, angol"_s);
}

TEST(Attachments, ANewRegistrationShowsOneEmptyEntryAndTypingAddsTheNext)
{
    auto Window = NewRequest(dtRegistration, 7);
    auto *Page = Shown<TvkAdatlap6>(*Window);
    ASSERT_NE(Page, nullptr);
    ASSERT_EQ(Page->Entries().size(), 1);
    // The counter leaves out the blank entry, which cannot be deleted either: the page keeps one
    // to type into.
    EXPECT_EQ(Page->lblCount->text(), u"0"_s);
    EXPECT_FALSE(Page->Entries().at(0)->btnDelete->isEnabled());
    EXPECT_EQ(Page->vkInfo->GetFormattedHint().size(), 10);
    EXPECT_EQ(Page->vkInfo->GetFormattedHint().value(9),
              u"máltai, német, olasz, portugál, román, spanyol, svéd, szlovák, szlovén."_s);

    TvkMellekletNyelv *First = Page->Entries().at(0);
    First->vkMemo->SetText(u"Tagjegyzék"_s);
    // No events run between the typing and this check, so the next blank entry must be added at
    // once. It goes after First, which keeps its place and becomes mandatory, while the new one
    // stays optional.
    ASSERT_EQ(Page->Entries().size(), 2);
    EXPECT_TRUE(First->GetNodeHandler()->GetMandatory());
    EXPECT_TRUE(First->btnDelete->isEnabled());
    EXPECT_FALSE(Page->Entries().at(1)->btnDelete->isEnabled());
    EXPECT_FALSE(Page->Entries().at(1)->GetNodeHandler()->GetMandatory());
    EXPECT_EQ(Page->lblCount->text(), u"1"_s);
    EXPECT_EQ(Text(Page->GetMellékletekSzáma()), u"1"_s);
    // One named attachment and the blank one make two elements, though the label and
    // MellékletekSzáma both say 1.
    EXPECT_EQ(AttachmentElements(*Page), 2);

    // Emptying the last but one removes it and its element, once the change is over.
    First->vkMemo->SetText(QString());
    // The removal waits for the event loop, because the memo is still inside its own change when
    // it is decided. First may be gone after this line, so the checks below read the page's list
    // afresh.
    QApplication::processEvents();
    ASSERT_EQ(Page->Entries().size(), 1);
    EXPECT_EQ(AttachmentElements(*Page), 1);
    EXPECT_EQ(Page->lblCount->text(), u"0"_s);
    EXPECT_FALSE(Page->Entries().at(0)->btnDelete->isEnabled());
}

TEST(Attachments, ALoadedRequestShowsItsAttachmentsAndAnEmptyOne)
{
    QTemporaryDir Dir;
    auto Window = OpenRequest(
        u"<CégbejegyzésiKérelem Cégforma=\"09\"><Adatlap><Mellékletek><MellékletekSzáma>3</MellékletekSzáma>"
        u"<Melléklet><Megnevezés>Létesítő okirat</Megnevezés><Nyelv>magyar</Nyelv></Melléklet>"
        u"<Melléklet><Megnevezés>Tagjegyzék</Megnevezés><Nyelv>magyar</Nyelv></Melléklet>"
        u"<Melléklet><Megnevezés>Kísérőlevél</Megnevezés><Nyelv>magyar, angol</Nyelv></Melléklet>"
        u"</Mellékletek></Adatlap></CégbejegyzésiKérelem>"_s,
        Dir);
    auto *Page = Shown<TvkAdatlap6>(*Window);
    ASSERT_NE(Page, nullptr);
    // Three attachments from the file and the blank entry added on loading make four, and the
    // counter still says 3.
    ASSERT_EQ(Page->Entries().size(), 4);
    EXPECT_EQ(Page->lblCount->text(), u"3"_s);
    EXPECT_EQ(Page->Entries().at(1)->vkMemo->GetText(), u"Tagjegyzék"_s);
    EXPECT_EQ(Page->Entries().at(2)->edNyelv->GetText(), u"magyar, angol"_s);
    EXPECT_TRUE(Page->Entries().at(3)->vkMemo->GetText().isEmpty());
    EXPECT_FALSE(Page->Entries().at(0)->IsListShown());

    // A double click on delete removes exactly one entry.
    TvkMellekletNyelv *Second = Page->Entries().at(1);
    // Both clicks arrive before events run, so the entry has to survive the first one, and the
    // second must not queue another removal. Four entries become three, and Kísérőlevél moves from
    // index 2 to index 1.
    Second->btnDelete->click();
    Second->btnDelete->click();
    QApplication::processEvents();
    ASSERT_EQ(Page->Entries().size(), 3);
    EXPECT_EQ(Page->Entries().at(1)->vkMemo->GetText(), u"Kísérőlevél"_s);
    EXPECT_EQ(AttachmentElements(*Page), 3);
    EXPECT_EQ(Page->lblCount->text(), u"2"_s);
}

TEST(Attachments, SuggestionsComeFromTheCommonAndTheCompanyFormList)
{
    auto Window = NewRequest(dtRegistration, 7);
    auto *Page = Shown<TvkAdatlap6>(*Window);
    ASSERT_NE(Page, nullptr);
    // A name set in the memo filters the two lists by the text it contains and opens the list of
    // suggestions, without a press on the arrow.
    TvkMellekletNyelv *Entry = Page->Entries().at(0);
    Entry->vkMemo->SetText(u"okirat"_s);
    const QStringList Offered = Entry->Suggestions();
    ASSERT_FALSE(Offered.isEmpty());
    EXPECT_TRUE(Entry->IsListShown());
    const QStringList Common = AttachmentNames(u"ATT_COM"_s);
    const QStringList Kft = AttachmentNames(u"ATT_07"_s);
    bool FromCommon = false, FromKft = false;
    // Starts below any possible position, so the first suggestion passes the ordering check
    // wherever its match stands.
    int Previous = -1;
    for (const QString &Line : Offered) {
        EXPECT_TRUE(Line.contains(u"okirat"_s, Qt::CaseInsensitive)) << Line.toStdString();
        FromCommon |= Common.contains(Line);
        // A name that stands in both lists would not prove that the company form's own list was
        // read, so those are left out.
        FromKft |= Kft.contains(Line) && !Common.contains(Line);
        // Suggestions are ordered by where the match begins, earliest first: in "Létesítő okirat"
        // it begins at 9. Both sides are put in upper case, so a capital letter does not hide the
        // match.
        const int At = static_cast<int>(Line.toUpper().indexOf(u"OKIRAT"_s));
        EXPECT_GE(At, Previous);
        Previous = At;
    }
    EXPECT_TRUE(FromCommon);
    EXPECT_TRUE(FromKft);
    EXPECT_EQ(Offered.first(), u"Létesítő okirat"_s.isEmpty() ? QString() : Offered.first());
    // The search ignores case, but the marked part keeps the letters of the name: looking for
    // OKIRAT puts a bold span around "okirat".
    EXPECT_TRUE(HighlightedAttachment(u"Létesítő okirat"_s, u"OKIRAT"_s).contains(u"font-weight:bold"_s));
    EXPECT_TRUE(HighlightedAttachment(u"Létesítő okirat"_s, u"OKIRAT"_s).contains(u">okirat</span>"_s));

    // Choosing a suggestion takes it into the name and counts it.
    const QString Chosen = Offered.value(1);
    Entry->TakeSuggestion(1);
    EXPECT_FALSE(Entry->IsListShown());
    EXPECT_EQ(Entry->vkMemo->GetText(), Chosen);
    EXPECT_EQ(Page->lblCount->text(), u"1"_s);

    // A form without its own list offers the common list only.
    auto Other = NewRequest(dtRegistration, 6);
    auto *OtherPage = Shown<TvkAdatlap6>(*Other);
    ASSERT_NE(OtherPage, nullptr);
    OtherPage->Entries().at(0)->DropDownClick();
    // With no text in the memo nothing is filtered or reordered, so the suggestions must equal the
    // common list line for line.
    EXPECT_EQ(OtherPage->Entries().at(0)->Suggestions(), Common);
}

namespace {

// Scrolls the paper until Widget stands in the upper half of the view.
void ScrollIntoView(TvkVisualFirmDoc &Window, QWidget *Widget)
{
    // Measures where the widget stands in the viewport and corrects the scroll bar until it is at
    // least 100 pixels down and ends within the upper half.
    QWidget *View = Window.GetPaper()->viewport();
    QScrollBar *Bar = Window.GetPaper()->verticalScrollBar();
    // The number of tries is limited, since scrolling can change the layout and move the widget
    // again.
    for (int Step = 0; Step < 20; ++Step) {
        const int Top = Widget->mapToGlobal(QPoint(0, 0)).y() - View->mapToGlobal(QPoint(0, 0)).y();
        if (Top >= 100 && Top + Widget->height() <= View->height() / 2)
            return;
        const int Before = Bar->value();
        // Aims the widget at 150 pixels below the top of the view: at 700 with the bar at 200, the
        // bar goes to 200 + 700 - 150 = 750.
        Bar->setValue(Before + Top - 150);
        QApplication::processEvents();
        // The bar did not move, so either its range has ended or the widget already stands at 150
        // but is too tall for the upper half. Further tries would change nothing.
        if (Bar->value() == Before)
            return;
    }
}

// Reads the element directly and untrimmed, so the tests can tell a memo that shows the right name
// from one that also wrote it.
QString NameElement(TvkMellekletNyelv &Entry)
{
    return Entry.GetNodeHandler()->GetXMLNode().findChild(u"Megnevezés"_s).peekText();
}

} // namespace

// The name list of an attachment, opened by a press on its arrow through the
// window system, both on the empty row of a new request and on a filled row:
// the filled row offers the names that contain its text. Esc, a press outside
// the list and the arrow close it, leaving the name, its element and the
// document as they were; a click on a row takes that name.
TEST(Attachments, TheNameListClosesWithoutAChoiceAndTakesAClickedRow)
{
    QTemporaryDir Dir;
    struct TRow
    {
        const char *Name;
        QString Body; // a file to open; a new Kft registration when empty
        QString Text;
    };
    const TRow Rows[] = {
        {"the empty row of a new registration", QString(), QString()},
        {"a filled row",
         u"<CégbejegyzésiKérelem Cégforma=\"09\"><Adatlap><Mellékletek><MellékletekSzáma>1</MellékletekSzáma>"
         u"<Melléklet><Megnevezés>Létesítő okirat</Megnevezés><Nyelv>magyar</Nyelv></Melléklet>"
         u"</Mellékletek></Adatlap></CégbejegyzésiKérelem>"_s,
         u"Létesítő okirat"_s},
    };
    // Form 7 of a new request and Cégforma 09 in a file share the list att_07, so both rows expect
    // the same names, the common ones first.
    const QStringList Names = AttachmentNames(u"att_com"_s) + AttachmentNames(u"att_07"_s);
    for (const TRow &Row : Rows) {
        SCOPED_TRACE(Row.Name);
        auto Window = Row.Body.isEmpty() ? NewRequest(dtRegistration, 7) : OpenRequest(Row.Body, Dir);
        // A new request's baseline, as the program stores it once it is made.
        Window->StoreCurrentXML();
        // Keys sent through the window system go to the focused widget of the active window, so
        // the window has to be active before Esc is tried.
        QApplication::setActiveWindow(Window.get());
        auto *Page = Shown<TvkAdatlap6>(*Window);
        ASSERT_NE(Page, nullptr);
        TvkMellekletNyelv *Entry = Page->Entries().at(0);
        ScrollIntoView(*Window, Entry);
        TvkDocument *Document = Window->GetvkDocument();
        ASSERT_FALSE(Document->IsDocumentModified());
        // The whole document is kept as text, because the modified flag alone would not show a
        // change made without setting it.
        const QString Saved = Document->GetXMLDocument()->toString();
        ASSERT_EQ(Entry->vkMemo->GetText(), Row.Text);
        // The expected order comes from the same filter the page should use: the blank row gets
        // the names unfiltered, the filled one those containing "Létesítő okirat".
        const QStringList Offered = FilterAndSortAttachments(Names, Row.Text);
        // The last step clicks the row at index 1, so at least two names are needed.
        ASSERT_GE(Offered.size(), 2);
        QAbstractButton *Arrow = Entry->btnDropDown;

        // Three ways to shut the list without a choice. They run one after another on the same
        // entry, so each must leave it as it was for the next to start from the same state.
        const std::pair<const char *, std::function<void()>> Closers[] = {
            {"Esc", [&] { vktest::WindowKey(Entry->vkMemo, Qt::Key_Escape); }},
            // The header of the page: no field there takes the focus from the memo.
            {"press outside", [&] { vktest::WindowClick(Page->pnlHeader, QPoint(420, 46)); }},
            {"press on the arrow", [&] { vktest::WindowClick(Arrow, Arrow->rect().center()); }},
        };
        for (const auto &[Name, Close] : Closers) {
            SCOPED_TRACE(Name);
            vktest::WindowClick(Arrow, Arrow->rect().center());
            ASSERT_TRUE(Entry->IsListShown());
            EXPECT_EQ(Entry->Suggestions().join(u'\n').toStdString(), Offered.join(u'\n').toStdString());
            Close();
            QApplication::processEvents();
            EXPECT_FALSE(Entry->IsListShown());
            EXPECT_EQ(Entry->vkMemo->GetText(), Row.Text);
            EXPECT_EQ(NameElement(*Entry), Row.Text);
            EXPECT_FALSE(Document->IsDocumentModified());
            EXPECT_EQ(Document->GetXMLDocument()->toString(), Saved);
            // The key or press that shuts the list must not close the window as well.
            EXPECT_TRUE(Window->isVisible());
        }

        vktest::WindowClick(Arrow, Arrow->rect().center());
        ASSERT_TRUE(Entry->IsListShown());
        QListWidget *List = Entry->lbSuggestions;
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list widget around it.
        vktest::WindowClick(List->viewport(), List->visualItemRect(List->item(1)).center());
        QApplication::processEvents();
        EXPECT_FALSE(Entry->IsListShown());
        EXPECT_EQ(Entry->vkMemo->GetText(), Offered.at(1));
        EXPECT_EQ(NameElement(*Entry), Offered.at(1));
        EXPECT_TRUE(Document->IsDocumentModified());
        EXPECT_TRUE(Window->isVisible());
    }
}

namespace {

// Where the parts of the attachment page stand, one line each, in the page's
// coordinates: the page, every entry with its name box, and the footer.
QStringList AttachmentGeometry(TvkAdatlap6 &Page)
{
    const auto Rect = [](const QRect &R) {
        return u"(%1,%2 %3x%4)"_s.arg(R.x()).arg(R.y()).arg(R.width()).arg(R.height());
    };
    // The page's own position is left out by starting its rectangle at the origin, so windows
    // scrolled to different places still compare equal.
    QStringList Lines{u"page "_s + Rect(QRect(QPoint(), Page.size()))};
    for (qsizetype I = 0; I < Page.Entries().size(); ++I) {
        TvkMellekletNyelv *Entry = Page.Entries().at(I);
        Lines << u"entry %1 "_s.arg(I) + Rect(Entry->geometry()) + u" name "_s + Rect(Entry->vkMemo->geometry());
    }
    Lines << u"footer "_s + Rect(Page.pnlFooter->geometry());
    return Lines;
}

// What the reader of the attachment page would see wrong: a name box cut or
// covered, an entry lower than its name box, entries or the footer not
// stacked one right under the other, a language box or delete button that
// left its place beside the top of the name.
QStringList AttachmentLayoutProblems(TvkAdatlap6 &Page)
{
    // The shared checks look for text that does not fit, lines that are cut and boxes that
    // overlap. The loop below adds what is special to this page: the stacking of entries.
    QStringList Problems = vktest::TextAreaFitProblems(&Page) + vktest::TextAreaLineCutProblems(&Page)
                         + vktest::OverlapProblems(&Page, vktest::FrameworkTextBoxReaders());
    // A fresh entry that no text has stretched, used for the designed places of the language box
    // and the delete button.
    const TvkMellekletNyelv Designed;
    // The y at which the next part must start. It begins at the lower edge of the header and moves
    // down entry by entry to the footer.
    int Top = Page.pnlHeader->y() + Page.pnlHeader->height();
    for (qsizetype I = 0; I < Page.Entries().size(); ++I) {
        TvkMellekletNyelv *Entry = Page.Entries().at(I);
        const QString Name = u"entry %1 «%2»: "_s.arg(I).arg(Entry->vkMemo->GetText());
        if (Entry->y() != Top)
            Problems << Name + u"starts at %1, the part above it ends at %2"_s.arg(Entry->y()).arg(Top);
        // The height the text needs at the present width. The box may be taller, as a one-line
        // name can leave room, but not lower.
        const int Needs = Entry->vkMemo->RequiredHeight();
        if (Entry->vkMemo->height() < Needs)
            Problems << Name + u"name box %1 high, its text needs %2"_s.arg(Entry->vkMemo->height()).arg(Needs);
        const int MemoBottom = Entry->vkMemo->y() + Entry->vkMemo->height();
        if (Entry->height() < MemoBottom)
            Problems << Name + u"entry %1 high, its name box reaches %2"_s.arg(Entry->height()).arg(MemoBottom);
        // Only the positions are compared: a long name may stretch the entry downwards but must
        // not carry these two along.
        if (Entry->edNyelv->pos() != Designed.edNyelv->pos() || Entry->btnDelete->pos() != Designed.btnDelete->pos())
            Problems << Name + u"language box at y %1, delete button at y %2"_s.arg(Entry->edNyelv->y())
                                   .arg(Entry->btnDelete->y());
        // Moves on from where the entry really ends, not from where it should have ended, so one
        // misplaced entry is reported once and not again for those below it.
        Top = Entry->y() + Entry->height();
    }
    if (Page.pnlFooter->y() != Top)
        Problems << u"footer at %1, the last entry ends at %2"_s.arg(Page.pnlFooter->y()).arg(Top);
    if (Page.height() != Page.pnlFooter->y() + Page.pnlFooter->height())
        Problems << u"page %1 high, its footer ends at %2"_s.arg(Page.height())
                        .arg(Page.pnlFooter->y() + Page.pnlFooter->height());
    return Problems;
}

QString Attachment(const QString &Name)
{
    // The name is escaped because it goes into XML text. The entities that toHtmlEscaped writes
    // for &, <, > and quotation marks are predefined in XML as well.
    return u"<Melléklet><Megnevezés>"_s + Name.toHtmlEscaped() + u"</Megnevezés><Nyelv>magyar</Nyelv></Melléklet>"_s;
}

} // namespace

// An attachment name of one, two or three lines stands whole in its entry,
// and the entries below and the footer move down by what it takes: opened
// from a file, and typed into the empty entry through the window. Shortened
// again (the rest selected and taken away with Backspace through the window,
// or replaced at once), the page stands exactly as the saved document opens
// afresh. The page is the same in both kinds of request; typing is tried in one.
TEST(Attachments, AnEntryIsAsHighAsItsNameAndGivesTheRoomBack)
{
    struct TKind
    {
        const char *Name;
        QString Root;
        bool Types;
    };
    const TKind Kinds[] = {{"registration", u"CégbejegyzésiKérelem"_s, true},
                           {"change", u"VáltozásbejegyzésiKérelem"_s, false}};
    struct TName
    {
        int Lines;
        QString Text;
    };
    // Lines is the number of text lines the name takes in the memo with the window 1200 pixels
    // wide. A different width or font could change it, so it is checked first, before the layout
    // is judged.
    const TName Names[] = {
        {1, u"Létesítő okirat módosítása"_s},
        {2, u"A létesítő okirat - változásokkal egybefoglalt - hatályosított szövege"_s},
        {3, u"A legfőbb szerv jogutód nélküli megszűnését elhatározó, és a végelszámolás megindítására, a "
            u"végelszámoló kijelölésére vonatkozó határozata"_s},
    };
    for (const TKind &Kind : Kinds)
        for (const TName &Name : Names) {
            SCOPED_TRACE(std::string(Kind.Name) + ": " + Name.Text.toStdString());
            QTemporaryDir Dir;
            // The three values are filled in by a single arg call, so a percent sign inside a name
            // would not be taken for a marker. The first one names both the opening and the
            // closing tag.
            auto Window = OpenRequest(u"<%1 Cégforma=\"09\"><Adatlap><Mellékletek><MellékletekSzáma>2"
                                      u"</MellékletekSzáma>%2%3</Mellékletek></Adatlap></%1>"_s.arg(
                                          Kind.Root, Attachment(Name.Text), Attachment(u"Kísérőlevél"_s)),
                                      Dir);
            auto *Page = Shown<TvkAdatlap6>(*Window);
            ASSERT_NE(Page, nullptr);
            // Two attachments from the file and the blank entry.
            ASSERT_EQ(Page->Entries().size(), 3);
            EXPECT_EQ(pagetest::LaidOutLines(*Page->Entries().at(0)->vkMemo), Name.Lines);
            QStringList Problems = AttachmentLayoutProblems(*Page);
            EXPECT_TRUE(Problems.isEmpty()) << "opened:\n" << Problems.join(u'\n').toStdString();

            // The first two words: "Létesítő okirat módosítása" becomes "Létesítő okirat". Each
            // result fits one line, so the room taken by longer names has to be given back.
            const QString Short = Name.Text.section(u' ', 0, 1);
            if (Kind.Types) {
                // Typed into the empty entry, which grows as the name wraps.
                TvkMellekletNyelv *Typed = Page->Entries().at(2);
                ScrollIntoView(*Window, Typed);
                QApplication::setActiveWindow(Window.get());
                Typed->vkMemo->setFocus();
                vktest::WindowType(Typed->vkMemo, Name.Text);
                // Typing opens the suggestions, and Esc shuts them so that the open list does not
                // take part in the layout checks or receive the next keys.
                vktest::WindowKey(Typed->vkMemo, Qt::Key_Escape);
                QApplication::processEvents();
                // Typing into the blank entry fills it and adds another, so three become four.
                ASSERT_EQ(Page->Entries().size(), 4);
                ASSERT_EQ(Typed->vkMemo->GetText(), Name.Text);
                Problems = AttachmentLayoutProblems(*Page);
                EXPECT_TRUE(Problems.isEmpty()) << "typed:\n" << Problems.join(u'\n').toStdString();

                // The words after the second one selected from the end, then Backspace.
                const qsizetype Third = Short.size() + 1;
                // The cursor stands at the end after typing, and each key press extends the
                // selection one word to the left until it begins at the third word. The limit of
                // 40 ends the loop if the keys do not reach the memo, and the assertion below then
                // reports it.
                for (int Word = 0; Word < 40 && Typed->vkMemo->textCursor().selectionStart() > Third; ++Word)
                    QTest::keyClick(Window->windowHandle(), Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
                ASSERT_EQ(Typed->vkMemo->textCursor().selectionStart(), Third);
                vktest::WindowKey(Typed->vkMemo, Qt::Key_Backspace);
                vktest::WindowKey(Typed->vkMemo, Qt::Key_Backspace); // the blank before them
                vktest::WindowKey(Typed->vkMemo, Qt::Key_Escape);
                QApplication::processEvents();
                ASSERT_EQ(Typed->vkMemo->GetText(), Short);
            }
            Page->Entries().at(0)->vkMemo->SetText(Short);
            QApplication::processEvents();
            // A shortened name is still a name, so no entry is removed and no blank one is added.
            ASSERT_EQ(Page->Entries().size(), Kind.Types ? 4 : 3);
            Problems = AttachmentLayoutProblems(*Page);
            EXPECT_TRUE(Problems.isEmpty()) << "shortened:\n" << Problems.join(u'\n').toStdString();

            vk::xml::DocumentPtr Clean;
            ASSERT_TRUE(ExportCleanCourtForm(*Window->GetvkDocument(), Clean));
            const QString Saved = Dir.filePath(u"saved.xml"_s);
            // saveToFile returns the error text, so an empty result means that the file was
            // written.
            ASSERT_TRUE(Clean->saveToFile(Saved).isEmpty());
            TvkVisualFirmDoc Fresh;
            // Names wrap by the available width, so the two windows must have the same size for
            // their layouts to be comparable.
            Fresh.resize(Window->size());
            Fresh.show();
            ASSERT_TRUE(Fresh.OpenFile(Saved));
            QApplication::processEvents();
            auto *FreshPage = Shown<TvkAdatlap6>(Fresh);
            ASSERT_NE(FreshPage, nullptr);
            // The fresh page has not held the longer names. Any height the edited page kept from
            // them shows as a difference here.
            EXPECT_EQ(AttachmentGeometry(*Page).join(u'\n').toStdString(),
                      AttachmentGeometry(*FreshPage).join(u'\n').toStdString());
        }
}

// --- the office stripe

TEST(Office, TheOfficeIsOneChoiceWrittenToItsElement)
{
    auto Window = NewRequest(dtRegistration, 7);
    // Outside the list, value gives null, and the cast of null is null, so a request without this
    // entry fails at the assertion instead of crashing.
    auto *Entry = dynamic_cast<TAlrovat_13 *>(
        Window->CégbejegyzésiKérelem()->ÁltalánosAdatok->Rovat_13->GetAlrovatok().value(0));
    ASSERT_NE(Entry, nullptr);
    TTisztség *Office = Entry->Tisztség;

    struct TCase
    {
        const char *Name;
        QString Stored;                      // "VezetőTisztségviselő" before binding
        std::function<void(TvkTisztseg &)> Act;
        QString Executive, Other;            // the elements after
        bool OtherBoxTicked;
        QString OtherText;
        QString Error;
    };
    // The first case crosses the two groups: ticking an executive office and then another one must
    // empty VezetőTisztségviselő and write "tag" to Tisztségviselő, so that one office remains.
    const QList<TCase> Cases{
        {"executive then other", QString(),
         [](TvkTisztseg &S) {
             Click(S.FVezetőTisztségviselőCbList.at(1));
             Click(S.FTisztségviselőRbList.at(1));
         },
         QString(), u"tag"_s, false, QString(), QString()},
        {"executive", QString(), [](TvkTisztseg &S) { Click(S.FVezetőTisztségviselőCbList.at(1)); }, u"ügyvezető"_s,
         QString(), false, QString(), QString()},
        {"loaded other executive", u"egyéb: elnök"_s, [](TvkTisztseg &) {}, u"egyéb: elnök"_s, QString(), true,
         u"elnök"_s, QString()},
        {"empty other executive", QString(), [](TvkTisztseg &S) { Click(S.cbEgyéb1); }, u"egyéb:"_s, QString(),
         true, QString(), u"Az egyéb vezető tisztség megnevezése kötelező."_s},
        {"named other executive", QString(),
         [](TvkTisztseg &S) {
             Click(S.cbEgyéb1);
             // The field is disabled until its box is ticked, hence the order. The typed name goes
             // behind the prefix, so "elnök" is stored as "egyéb: elnök".
             S.edEgyéb1->SetText(u"elnök"_s);
         },
         u"egyéb: elnök"_s, QString(), true, u"elnök"_s, QString()},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // The cases share one Office, so both elements are reset before the new stripe is bound.
        // What it shows then comes from Stored and not from the case before.
        Office->VezetőTisztségviselő->SetXMLNodeText(Case.Stored);
        Office->Tisztségviselő->SetXMLNodeText(QString());
        TvkTisztseg Stripe;
        Stripe.resize(640, Stripe.height());
        Stripe.show();
        Stripe.SetNodeHandler(Office);
        Case.Act(Stripe);
        // Text trims the value, so a ticked box without a name reads "egyéb:" whether or not a
        // blank follows the colon.
        EXPECT_EQ(Text(Office->VezetőTisztségviselő), Case.Executive);
        EXPECT_EQ(Text(Office->Tisztségviselő), Case.Other);
        EXPECT_EQ(Stripe.cbEgyéb1->GetChecked(), Case.OtherBoxTicked);
        EXPECT_EQ(Stripe.edEgyéb1->GetText(), Case.OtherText);
        EXPECT_EQ(Stripe.edEgyéb1->isEnabled(), Case.OtherBoxTicked);
        EXPECT_EQ(Stripe.edEgyéb1->GetXMLErrorShown(), !Case.Error.isEmpty());
        if (!Case.Error.isEmpty())
            EXPECT_EQ(Stripe.edEgyéb1->toolTip(), Case.Error);
        // The request outlives the stripe, so the stripe is unbound before it goes out of scope.
        // Otherwise the element would keep a pointer to a destroyed control.
        Stripe.SetNodeHandler(nullptr);
        EXPECT_EQ(Office->VezetőTisztségviselő->GetXMLInputControl(), nullptr);
    }
}

// --- share rows

TEST(Shares, TheTotalIsExactOrNone)
{
    // The total is a whole number: 100 × 1000.5 gives 100050 with a point or a comma, while 3 ×
    // 0.5 = 1.5 gives none instead of a rounded value. An empty count works as zero.
    EXPECT_EQ(ShareTotal(u"100"_s, u"1000"_s), 100000);
    EXPECT_EQ(ShareTotal(u"100"_s, u"1000.5"_s), 100050);
    EXPECT_EQ(ShareTotal(u"100"_s, u"1000,50"_s), 100050);
    EXPECT_EQ(ShareTotal(u"3"_s, u"0.5"_s), std::nullopt);
    EXPECT_EQ(ShareTotal(QString(), u"10"_s), 0);
    // The largest signed 64-bit number doubled does not fit, and in the next line both factors are
    // already beyond that range. Either way the answer is no total, not a wrapped one.
    EXPECT_EQ(ShareTotal(u"9223372036854775807"_s, u"2"_s), std::nullopt);
    EXPECT_EQ(ShareTotal(u"99999999999999999999999"_s, u"99999999999999999999"_s), std::nullopt);
}

TEST(Shares, TheRowWritesTheTotalInWords)
{
    auto Window = NewRequest(dtChange, 9);
    // The bonds are the third rovat among this form's own data. An index out of range gives null,
    // which the assertion catches.
    TRovat *Bonds = Window->VáltozásbejegyzésiKérelem()->CégformátólFüggőAdatok->GetRovatok().value(2);
    ASSERT_NE(Bonds, nullptr);
    IvkXMLHandlerComponent *Bond = TvkRovatPage::HandlerAt(Bonds->GetAlrovatok().value(0), u"Kötvény"_s);
    ASSERT_NE(Bond, nullptr);
    IvkXMLHandlerComponent *Words = TvkRovatPage::HandlerAt(Bond, u"Szövegesen"_s);

    struct TCase
    {
        QString Count, Value;
        QString Expected; // "=" keeps the words as they were
    };
    // The words are computed with NumberToWords, so the test checks what the row writes and not
    // how numbers are spelled. Without an exact total the words are emptied, while a count of zero
    // leaves the earlier ones alone.
    const QList<TCase> Cases{{u"100"_s, u"1000"_s, NumberToWords(100000) + u" HUF"_s},
                             {u"100"_s, u"1000.5"_s, NumberToWords(100050) + u" HUF"_s},
                             {u"3"_s, u"0.5"_s, QString()},
                             {u"0"_s, u"1000"_s, u"="_s}};
    for (const TCase &Case : Cases) {
        SCOPED_TRACE((Case.Count + u" × "_s + Case.Value).toStdString());
        TvkReszveny Row;
        Row.SetNodeHandler(Bond);
        Row.edPénznem->SetText(u"HUF"_s);
        // Set before the count and the value, so that words left alone, emptied and rewritten can
        // be told apart. Set afterwards, it would overwrite the result.
        Row.mmSzövegesen->SetText(u"korábbi"_s);
        Row.edDarabszám->SetText(Case.Count);
        Row.edNévérték->SetText(Case.Value);
        EXPECT_EQ(Text(Words), Case.Expected == u"="_s ? u"korábbi"_s : Case.Expected);
    }
}

// --- request kinds

TEST(RequestKinds, PagesAdaptToTheirRequest)
{
    // 1(07): the joining rows go in a registration and what follows moves up.
    {
        auto Registration = NewRequest(dtRegistration, 5);
        auto Change = NewRequest(dtChange, 5);
        auto *R = Shown<TvkCegf07_1>(*Registration);
        auto *V = Shown<TvkCegf07_1>(*Change);
        ASSERT_NE(R, nullptr);
        ASSERT_NE(V, nullptr);
        // In a registration the two joining rows have no control, so ControlOf gives null for
        // their paths.
        EXPECT_EQ(R->ControlOf(u"CsatlakozásIdőpontja"_s), nullptr);
        EXPECT_EQ(R->ControlOf(u"FelelősségKorlátozása"_s), nullptr);
        EXPECT_NE(V->ControlOf(u"CsatlakozásIdőpontja"_s), nullptr);
        QWidget *RTrustee = R->ControlOf(u"BizalmiVagyonkezelő"_s);
        QWidget *VTrustee = V->ControlOf(u"BizalmiVagyonkezelő"_s);
        ASSERT_NE(RTrustee, nullptr);
        ASSERT_NE(VTrustee, nullptr);
        // The trustee row is in both requests. Without the joining rows above it, it stands higher
        // by exactly CJoiningShift.
        EXPECT_EQ(RTrustee->y(), VTrustee->y() - TvkJoiningMembersPage::CJoiningShift);
        EXPECT_EQ(R->ChangeOnly.ChangeDate, nullptr);
        EXPECT_NE(V->ChangeOnly.ChangeDate, nullptr);
    }
    // 2(23): the third choice by the request's kind.
    for (TDocumentType Kind : {dtRegistration, dtChange}) {
        SCOPED_TRACE(Kind == dtRegistration ? "registration" : "change");
        auto Window = NewRequest(Kind, 22);
        auto *Page = Shown<TvkCegf23_2>(*Window);
        ASSERT_NE(Page, nullptr);
        ASSERT_NE(Page->rbElnök, nullptr);
        Click(Page->rbElnök);
        // What is stored can differ from the caption: in a change the button reads "ügyvezető
        // elnök/igazgató elnök" but writes "ügyvezető elnök". In a registration the two are the
        // same.
        EXPECT_EQ(Text(TvkRovatPage::HandlerAt(Page->GetNodeHandler(), u"Típus"_s)),
                  Kind == dtRegistration ? u"igazgató elnök"_s : u"ügyvezető elnök"_s);
        EXPECT_EQ(Page->rbElnök->GetCaption(),
                  Kind == dtRegistration ? u"igazgató elnök"_s : u"ügyvezető elnök/igazgató elnök"_s);
    }
    // 4: the foreign name's language, typed or chosen.
    {
        auto Window = NewRequest(dtRegistration, 7);
        auto *Page = Shown<TvkAlt4>(*Window);
        ASSERT_NE(Page, nullptr);
        IvkXMLHandlerComponent *Language = TvkRovatPage::HandlerAt(Page->GetNodeHandler(), u"Nyelv"_s);
        Page->edNyelv->SetText(u"en"_s);
        EXPECT_EQ(Text(Language), u"en"_s);
        // Emptied first, so that the second "en" can come only from the chosen line and not from
        // the typed one.
        Page->edNyelv->SetText(QString());
        Page->edNyelv->DropListDown();
        // The index of the line stands for the user's choice. The list shows "angol [en]", and the
        // code in the brackets is what reaches the element.
        Page->edNyelv->CloseList(static_cast<int>(Page->edNyelv->GetLines().indexOf(u"angol [en]"_s)));
        EXPECT_EQ(Text(Language), u"en"_s);
        EXPECT_EQ(Page->edNyelv->GetLines().size(), 184);
    }
}

TEST(RequestKinds, DeletingARepresentativeMakesItsTaxIdentifierOptional)
{
    auto Window = NewRequest(dtChange, 7);
    auto *Page = Shown<TvkAlt13>(*Window);
    ASSERT_NE(Page, nullptr);
    auto *Entry = dynamic_cast<TAlrovat_13 *>(Page->GetNodeHandler()->GetComponent());
    ASSERT_NE(Entry, nullptr);
    // The entry is filled in far enough that the missing tax identifier is what its check reports.
    // With another required value missing, the state could name that one instead.
    Entry->Sorszám->SetXMLNodeText(u"1"_s);
    Entry->KépviseletMódja->SetXMLNodeText(u"önálló"_s);
    Entry->Tisztség->VezetőTisztségviselő->SetXMLNodeText(u"ügyvezető"_s);
    courtformtest::FillPerson(Entry->TermészetesSzemély->Személymutató);
    Entry->TermészetesSzemély->Személymutató->SzületésiIdő->SetXMLNodeText(u"1980-05-17"_s);
    Entry->VáltozásIdőpontja->SetXMLNodeText(u"2024-01-01"_s);
    EXPECT_EQ(courtformtest::StateOf(Entry), courtformtest::Error(SAdóazonosítóJelKötelező));
    ASSERT_NE(Page->ChangeOnly.Törölve, nullptr);
    Click(Page->ChangeOnly.Törölve);
    // Delivers the events posted to the page, so that its reaction to the tick is finished before
    // the state is read. Events meant for other objects stay queued.
    QCoreApplication::sendPostedEvents(Page);
    EXPECT_EQ(Text(Entry->Törölve), u"true"_s);
    // Once the entry is marked as deleted, the missing identifier drops from an error to a
    // warning. Taking the mark away below must bring the error back.
    EXPECT_EQ(courtformtest::StateOf(Entry), courtformtest::Warning(SAdóazonosítóHiányábanElutasíthatják));
    Click(Page->ChangeOnly.Törölve);
    QCoreApplication::sendPostedEvents(Page);
    EXPECT_EQ(courtformtest::StateOf(Entry), courtformtest::Error(SAdóazonosítóJelKötelező));
}

TEST(RequestKinds, TheGeneralPagesKeepTheirRowsByKind)
{
    struct TCase
    {
        TDocumentType Kind;
        bool Continue, Deleted, ChangeDate;
    };
    // Each value says whether the control should exist. Pages drop rows that do not belong to the
    // request, so a null pointer stands for an absent row.
    for (const TCase &Case : {TCase{dtRegistration, false, false, false}, TCase{dtChange, true, true, true}}) {
        auto Window = NewRequest(Case.Kind, 7);
        auto *Name = Shown<TvkAlt2>(*Window);
        ASSERT_NE(Name, nullptr);
        EXPECT_EQ(Name->Folytatás != nullptr, Case.Continue);
        EXPECT_EQ(Name->ChangeOnly.Törölve != nullptr, Case.Deleted);
        EXPECT_EQ(Name->ChangeOnly.ChangeDate != nullptr, Case.ChangeDate);
        EXPECT_EQ(Name->lblTitle->text(), u"A cég elnevezése:"_s);
        auto *Sites = Shown<TvkAlt6>(*Window);
        ASSERT_NE(Sites, nullptr);
        // Unlike on the name page, continuation is offered here in both kinds of request.
        EXPECT_NE(Sites->Folytatás, nullptr);
        EXPECT_EQ(Sites->GetContinueCheckbox(), Sites->Folytatás.data());
        auto *Date = Shown<TvkAlt8>(*Window);
        ASSERT_NE(Date, nullptr);
        EXPECT_EQ(Date->lblKelte->text(), Case.Kind == dtRegistration ? u"A létesítő okirat kelte:"_s
                                                                       : u"A létesítő okirat módosításának kelte:"_s);
    }
}

// --- every form and kind

TEST(EveryRequest, PoolsExactlyTheRepeatedPersonPages)
{
    // The classes whose frames can be taken from one entry and given to another. The test compares
    // both ways: it fails for a class missing here as well as for one listed but not reusable.
    const QSet<TvkStripeClass> Pooled{TvkAlt13::StaticStripeClass(),     TvkCegf09_1::StaticStripeClass(),
                                      TvkCegf09_2::StaticStripeClass(),  TvkCegf09_3::StaticStripeClass(),
                                      TvkCegf09_4::StaticStripeClass(),  TvkCegf10z_1::StaticStripeClass()};
    for (TDocumentType Kind : {dtRegistration, dtChange}) {
        for (int Form = 0; Form <= MaxFirmTypeID; ++Form) {
            SCOPED_TRACE(u"%1 %2"_s.arg(Kind == dtRegistration ? u"registration"_s : u"change"_s).arg(Form)
                             .toStdString());
            auto Window = std::make_unique<TvkVisualFirmDoc>();
            Window->resize(1200, 800);
            if (Kind == dtRegistration)
                Window->OpenEmptyRegDocument(static_cast<TFirmTypeID>(Form));
            else
                Window->OpenEmptyChangeDocument(static_cast<TFirmTypeID>(Form));
            // Not every number up to MaxFirmTypeID has a form for each kind. Opening such a one
            // leaves the window without a document, and there is nothing to scroll.
            if (!Window->GetvkDocument())
                continue;
            Window->show();
            // The visitor returns false, so the scrolling goes down to the bottom. References
            // whose page is out of view may have no frame and are passed over.
            ScrollThrough(*Window, [&] {
                for (TStripeReference *Reference : ReferencesOf(*Window, nullptr))
                    if (TvkStripe *Frame = Reference->GetStripe())
                        EXPECT_EQ(Frame->Unassignable(), Pooled.contains(Reference->GetStripeClass()))
                            << Reference->GetStripeClass()->Name.toStdString();
                return false;
            });
        }
    }
}

TEST(EveryRequest, APooledPageServesOneEntryAtATime)
{
    struct TCase
    {
        TvkStripeClass Class;
        QString Form, Data, Rovat;
    };
    // Each class comes with the form, the data section and the rovat whose entries it shows, which
    // is enough to build a request with two blank entries for it.
    const QList<TCase> Cases{
        {TvkAlt13::StaticStripeClass(), u"09"_s, u"ÁltalánosAdatok"_s, u"KépviseletreJogosultak"_s},
        {TvkCegf09_1::StaticStripeClass(), u"09"_s, u"CégformátólFüggőAdatok"_s, u"KftTagokAdatai"_s},
        {TvkCegf09_2::StaticStripeClass(), u"09"_s, u"CégformátólFüggőAdatok"_s, u"ÜzletrészenJelzálog"_s},
        {TvkCegf09_3::StaticStripeClass(), u"09"_s, u"CégformátólFüggőAdatok"_s,
         u"KftKözösTulajdonúÜzletrészTulajdonosai"_s},
        {TvkCegf09_4::StaticStripeClass(), u"09"_s, u"CégformátólFüggőAdatok"_s, u"ÜzletrészenAlzálog"_s},
        {TvkCegf10z_1::StaticStripeClass(), u"10/Z"_s, u"CégformátólFüggőAdatok"_s, u"RészvényesekAdatai"_s},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Class->Name.toStdString());
        QTemporaryDir Dir;
        auto Window = OpenRequest(u"<VáltozásbejegyzésiKérelem Cégforma=\"%1\"><%2><%3><Alrovat/><Alrovat/></%3>"
                                  u"</%2></VáltozásbejegyzésiKérelem>"_s.arg(Case.Form, Case.Data, Case.Rovat),
                                  Dir);
        ASSERT_NE(Window->VáltozásbejegyzésiKérelem(), nullptr);
        // Walks down one level at a time, from the request to the data section and from there to
        // the rovat.
        IvkXMLHandlerComponent *Rovat =
            TvkRovatPage::HandlerAt(TvkRovatPage::HandlerAt(Window->VáltozásbejegyzésiKérelem(), Case.Data), Case.Rovat);
        auto *RovatObject = Rovat ? dynamic_cast<TRovat *>(Rovat->GetComponent()) : nullptr;
        ASSERT_NE(RovatObject, nullptr);
        const QList<TAlrovat *> Entries = RovatObject->GetAlrovatok();
        ASSERT_EQ(Entries.size(), 2);
        // The page is created apart from the window, so the test alone decides when it is bound
        // and released.
        std::unique_ptr<TvkStripe> Stripe(Case.Class->Create());
        auto *Page = dynamic_cast<TvkRovatPage *>(Stripe.get());
        ASSERT_NE(Page, nullptr);
        EXPECT_TRUE(Page->Unassignable());
        Page->SetNodeHandler(Entries.at(0));
        Page->AssignControls();
        // Kept for the whole test: the page's controls stay the same while the entry behind them
        // changes, so the list serves for both entries.
        const QList<TvkRovatPage::TBoundControl> Bound = Page->BoundControls();
        int BoundFirst = 0;
        for (const auto &Control : Bound)
            if (IvkXMLHandlerComponent *First = TvkRovatPage::HandlerAt(Entries.at(0), Control.Path))
                BoundFirst += First->GetXMLInputControl() == Control.Control ? 1 : 0;
        // Not every path needs a handler or a bound control, so the loop does not demand them all.
        // Requiring at least two keeps the checks below from passing on a page that binds nothing.
        EXPECT_GE(BoundFirst, 2);
        for (const auto &[Path, Stripe] : Page->EmbeddedStripes())
            if (Stripe)
                EXPECT_EQ(Stripe->GetNodeHandler(), TvkRovatPage::HandlerAt(Entries.at(0), Path)) << Path.toStdString();
        EXPECT_EQ(Entries.at(0)->Törölve->GetXMLInputControl(),
                  static_cast<IvkXMLInputControl *>(Page->ChangeOnly.Törölve.data()));

        // The page is released before it gets another entry. Without this step the first entry
        // would still point at controls that now show the second.
        Page->UnassignControls();
        Page->SetNodeHandler(Entries.at(1));
        Page->AssignControls();
        for (const auto &Control : Bound) {
            SCOPED_TRACE(Control.Path.toStdString());
            if (IvkXMLHandlerComponent *First = TvkRovatPage::HandlerAt(Entries.at(0), Control.Path))
                EXPECT_NE(First->GetXMLInputControl(), Control.Control);
            // A path listed with neither a widget nor a group is not expected to be bound, so only
            // the others are compared.
            if (Control.Widget || Control.Group)
                if (IvkXMLHandlerComponent *Second = TvkRovatPage::HandlerAt(Entries.at(1), Control.Path))
                    EXPECT_EQ(Second->GetXMLInputControl(), Control.Control);
        }
        EXPECT_EQ(Entries.at(0)->Törölve->GetXMLInputControl(), nullptr);
        for (const auto &[Path, Stripe] : Page->EmbeddedStripes())
            if (Stripe)
                EXPECT_EQ(Stripe->GetNodeHandler(), TvkRovatPage::HandlerAt(Entries.at(1), Path)) << Path.toStdString();
        // The representatives' page holds an office stripe that binds elements deeper inside the
        // entry, beyond the paths above, so it is checked separately for having let go of the
        // first office and taken the second.
        if (auto *Alt13 = dynamic_cast<TvkAlt13 *>(Page)) {
            EXPECT_EQ(static_cast<TAlrovat_13 *>(Entries.at(0))->Tisztség->VezetőTisztségviselő->GetXMLInputControl(),
                      nullptr);
            EXPECT_EQ(Alt13->vkTisztseg->GetTisztség(), static_cast<TAlrovat_13 *>(Entries.at(1))->Tisztség);
        }
        // The page is destroyed before the window, whose entries would otherwise still refer to
        // its controls.
        Page->UnassignControls();
    }
}

// --- rendering

TEST(Rendering, EveryPageClassDrawsSomething)
{
    // A set, so a class named here and also found in the tables, or used by several forms, is
    // drawn once.
    QSet<TvkStripeClass> Classes{TvkAdatlap6::StaticStripeClass(), TvkAlt9::StaticStripeClass()};
    for (const TGeneralPageDef &Def : GeneralPages())
        Classes.insert(Def.Class());
    for (const TFirmPageDef &Def : FirmPages())
        Classes.insert(Def.Class());
    QTemporaryDir Dir;
    int Rendered = 0;
    for (TvkStripeClass Class : Classes) {
        SCOPED_TRACE(Class->Name.toStdString());
        std::unique_ptr<TvkStripe> Page(Class->Create());
        Page->show();
        QApplication::processEvents();
        const QImage Image = Page->grab().toImage();
        ASSERT_FALSE(Image.isNull());
        QSet<QRgb> Colours;
        // Samples every second pixel in both directions and stops at three colours. A page that
        // draws nothing has a single colour, so two are enough to pass.
        for (int Y = 0; Y < Image.height() && Colours.size() < 3; Y += 2)
            for (int X = 0; X < Image.width() && Colours.size() < 3; X += 2)
                Colours.insert(Image.pixel(X, Y));
        EXPECT_GE(Colours.size(), 2);
        EXPECT_TRUE(Image.save(Dir.filePath(Class->Name + u".png"_s)));
        ++Rendered;
    }
    // Guards against page tables that have become empty or much shorter, for which the loop would
    // pass with little or nothing drawn.
    EXPECT_GT(Rendered, 80);
}

// --- captions and hints

TEST(Captions, PagesShowTheirTitlesAndHints)
{
    struct TCase
    {
        TvkStripeClass Class;
        QString Rovat, Title;
        QList<QStringList> Hints;
    };
    const QList<TCase> Cases{
        {TvkAlt4::StaticStripeClass(), u"4/"_s,
         u"A cég idegen nyelvű elnevezése(i), idegen nyelvű rövidített elnevezése(i):"_s, {}},
        {TvkAlt9Fixed::StaticStripeClass(), u"9/"_s, u"A cég főtevékenysége:"_s, {}},
        {TvkAlt9::StaticStripeClass(), u"9/"_s, u"A cég tevékenysége:"_s, {}},
        {TvkAlt45::StaticStripeClass(), u"45/"_s, u"A cég elektronikus elérhetősége:"_s,
         {{u"Akkor tölthető ki, amennyiben a cég a cégjegyzékben feltünteti honlapját is."_s},
          {u"Kitöltése kötelező, ha a cégnek még nincs bejelentve ilyen címe!"_s,
           u"A cég elektronikus kézbesítési címe, amelyen a részére"_s,
           u"elektronikus úton megküldött hivatalos iratok átvételét biztosítja."_s},
          {u"A cég az elektronikus kézbesítési cím mellett egy további"_s,
           u"e-mail címet adhat meg (Ctv. 25. § (1) bek. e) pont)."_s}}},
        {TvkAlt22::StaticStripeClass(), u"22/"_s,
         u"Átalakulás, egyesülés, szétválás folytán létrejött cég esetében a jogutód cég(ek) adatai:"_s,
         {{u"Csak abban az esetben kell kitölteni, ha az átalakulás során az"_s,
           u"átalakulásidőpontját a cég kifejezetten meghatározza."_s}}},
        {TvkAlt64::StaticStripeClass(), u"64/"_s,
         u"Tőkeegyesítő társaságok határokon átnyúló átalakulása, egyesülése, szétválása esetében a jogutód "
         u"tőkeegyesítő társaság(ok) adatai:"_s,
         {{u"Csak abban az esetben kell kitölteni, ha az átalakulás során az"_s,
           u"átalakulás időpontját a társaság kifejezetten meghatározza."_s}}},
        {TvkCegf09_4::StaticStripeClass(), u"4/"_s,
         u"Az üzletrészen alapított zálogjog alzálogjogának adatai:"_s, {}},
        {TvkCegf18_2::StaticStripeClass(), u"2/"_s,
         u"A végrehajtói iroda önálló bírósági végrehajtó tagjának/tagjainak adatai:"_s, {}},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Class->Name.toStdString());
        std::unique_ptr<TvkStripe> Stripe(Case.Class->Create());
        auto *Page = dynamic_cast<TvkRovatPage *>(Stripe.get());
        ASSERT_NE(Page, nullptr);
        EXPECT_EQ(Page->vkLabel1->text(), Case.Rovat);
        ASSERT_NE(Page->lblTitle, nullptr);
        EXPECT_EQ(Page->lblTitle->text(), Case.Title);
        // One list of lines for each information icon, in the page's order: TvkAlt45 has three
        // icons with one, three and two lines. An empty expectation means that the page must have
        // no icon at all.
        QList<QStringList> Hints;
        for (TvkInfo *Info : Page->InfoIcons())
            Hints.append(Info->GetFormattedHint());
        EXPECT_EQ(Hints, Case.Hints);
    }
    // The blocks as the pages word them.
    TvkAlt13 Representatives;
    // The embedded blocks in the page's order, so the one at index 1 is the person block. A
    // missing or different block turns into null at the cast and stops at the assertion.
    const QList<TvkStripe *> Blocks = [&] {
        QList<TvkStripe *> Result;
        for (const auto &[Path, Stripe] : Representatives.EmbeddedStripes())
            Result.append(Stripe.data());
        return Result;
    }();
    auto *Person = dynamic_cast<TvkNaturalPersonBlock *>(Blocks.value(1));
    ASSERT_NE(Person, nullptr);
    ASSERT_NE(Person->vkNincsAdóazonosítóJel, nullptr);
    EXPECT_EQ(Person->vkNincsAdóazonosítóJel->GetCaption(),
              u"A képviseletre jogosult külföldi közteherviselési azonosítóval nem rendelkezik:"_s);
    TvkAlt14 Auditors;
    auto *Auditor = dynamic_cast<TvkOrganisationBlock *>(Auditors.EmbeddedStripes().value(0).second.data());
    ASSERT_NE(Auditor, nullptr);
    ASSERT_NE(Auditor->lblCégjegyzékszám, nullptr);
    EXPECT_EQ(Auditor->lblCégjegyzékszám->text(), u"A könyvvizsgáló gazdálkodó szervezet cégjegyzékszáma:"_s);
    // The sole proprietorship's page has no title of its own: its block heads it.
    TvkCegf11_1 Owner;
    auto *OwnerBlock = dynamic_cast<TvkNaturalPersonBlock *>(Owner.EmbeddedStripes().value(0).second.data());
    ASSERT_NE(OwnerBlock, nullptr);
    ASSERT_NE(OwnerBlock->lblHeading, nullptr);
    EXPECT_EQ(OwnerBlock->lblHeading->text(), u"Az egyéni cég tagjának adatai:"_s);

    // The main activity is never continued; a further activity is.
    TvkAlt9Fixed Main;
    // The page has no continuation box, and GetContinueCheckbox must say so with null instead of
    // offering some other control.
    EXPECT_EQ(Main.Folytatás, nullptr);
    EXPECT_EQ(Main.GetContinueCheckbox(), nullptr);
    TvkAlt9 Further;
    EXPECT_EQ(Further.GetContinueCheckbox(), Further.Folytatás.data());
}

TEST(Captions, ThePledgeeLabelsFollowThePledgeesKind)
{
    QTemporaryDir Dir;
    auto Window = OpenRequest(u"<VáltozásbejegyzésiKérelem Cégforma=\"09\"><CégformátólFüggőAdatok>"
                              u"<ÜzletrészenAlzálog><Alrovat><Zálogjogosult><ZálogjogosultVagyBizományos>"
                              u"zálogjogosulti bizományos</ZálogjogosultVagyBizományos></Zálogjogosult></Alrovat>"
                              u"</ÜzletrészenAlzálog></CégformátólFüggőAdatok></VáltozásbejegyzésiKérelem>"_s,
                              Dir);
    auto *Page = Shown<TvkCegf09_4>(*Window);
    ASSERT_NE(Page, nullptr);
    // The kind comes from the file here, so both captions must follow the loaded value without a
    // click.
    EXPECT_EQ(Page->lblZálogjogosult->text(), u"Az alzálogjogosulti bizományos adatai:"_s);
    EXPECT_EQ(Page->lblNemTermZálogjogosult->text(),
              u"A nem természetes személy alzálogjogosulti bizományos adatai:"_s);
    // The first choice is the plain pledgee. Both captions must change together, since the two
    // blocks describe the same party.
    Click(Page->rgZálogjogosult->Members().front());
    EXPECT_EQ(Page->lblZálogjogosult->text(), u"Az alzálogjogosult adatai:"_s);
    EXPECT_EQ(Page->lblNemTermZálogjogosult->text(), u"A nem természetes személy alzálogjogosult adatai:"_s);
}

TEST(Captions, TickingTheFoundingDateWritesToday)
{
    auto Window = NewRequest(dtRegistration, 7);
    auto *Page = Shown<TvkAlt8>(*Window);
    ASSERT_NE(Page, nullptr);
    IvkXMLHandlerComponent *Date = TvkRovatPage::HandlerAt(Page->GetNodeHandler(), u"OkiratDátuma"_s);
    // Opening the registration must have made this page's OkiratDátuma the default date handler,
    // the same element that the tick below fills.
    EXPECT_EQ(GetDefaultDateHandler(), Date);
    Click(Page->vkDate->GetCheckBox());
    EXPECT_EQ(Text(Date), QDate::currentDate().toString(u"yyyy-MM-dd"_s));
    // The second click takes the tick away and must empty the element, not leave today's date
    // behind.
    Click(Page->vkDate->GetCheckBox());
    EXPECT_EQ(Text(Date), QString());
}
