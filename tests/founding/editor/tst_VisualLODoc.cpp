/*
 * Drives whole founding-document windows through creating, saving, opening, closing and scrolling,
 * and compares the chapter list, the paper and the file on disk with what each form should give. A
 * test makes its window with NewWindow, fills it by NewEmptyDocument or OpenFile, and reads the
 * result back through ChapterListItems and the document. File dialogs are answered by a save hook
 * and messages by the scripted presenter, so both have to be set before the call that needs them.
 * The hook and the upgrader outlive a window, so the fixture clears them after every test.
 */
#include "EditorTestSupport.h"

#include "founding/editor/Uvk4LO_Kezdete.h"

#include "framework/model/UsrMessages.h"
#include "framework/model/VerString.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/widgets/Uvk4StatusThumbnail.h"

#include "platform/widgets/FileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

struct TFormCase
{
    TLOType Type;
    // Counts the chapters without the opening item, which the list holds besides: 18 here means 19
    // list items, indexes 0 to 18.
    int Chapters;
    const char16_t *Opening;
    // What the opening stripe's icon says of an empty document.
    const char16_t *Empty;
};

const TFormCase CForms[] = {
    {tlotBtTársaságiSzerződés, 16, u"Társasági szerződés - adatbevitel", u"A társasági szerződés üres."},
    {tlotKftTársaságiSzerződés, 18, u"Társasági szerződés - adatbevitel", u"A társasági szerződés üres."},
    {tlotEgyszemélyesKftAlapítóOkirat, 14, u"Alapító okirat - adatbevitel", u"Az alapító okirat üres."},
    {tlotZrtAlapszabály, 18, u"Alapszabály - adatbevitel", u"Az alapszabály üres."},
    {tlotEgyszemélyesZrtAlapszabály, 15, u"Alapszabály - adatbevitel", u"Az alapszabály üres."},
    {tlotKKTTársaságiSzerződés, 15, u"Társasági szerződés - adatbevitel", u"A társasági szerződés üres."},
    {tlotEgyéniCégAlapítóOkirat, 13, u"Alapító okirat - adatbevitel", u"Az alapító okirat üres."},
    {tlotVégrehajtóiIrodaAlapítóOkirat, 16, u"Alapító okirat - adatbevitel", u"Az alapító okirat üres."},
    {tlotEszVégrehajtóiIrodaAlapítóOkirat, 11, u"Alapító okirat - adatbevitel", u"Az alapító okirat üres."},
};

// A file that cannot be opened reads as an empty text, so a missing file shows up as failed
// content checks in the caller.
QString ReadText(const QString &Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
}

class VisualLODocTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        vk::setSaveFileHook(nullptr);
        TvkVisualLODoc::SetUpgrader(nullptr);
    }
    QString Path(const QString &Name) const { return m_Dir.filePath(Name); }
    // Saves a new document of the form to Name through Save As.
    QString SavedNew(TLOType Type, const QString &Name)
    {
        // The window is local and gone on return, so the caller opens the file in a window that
        // shares no state with the one that wrote it.
        auto Window = NewWindow();
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning a QString cannot do.
        EXPECT_TRUE(Window->NewEmptyDocument(Type));
        const QString File = Path(Name);
        vk::setSaveFileHook([File](const vk::SaveFileRequest &) { return File; });
        EXPECT_TRUE(Window->SaveFileAs());
        vk::setSaveFileHook(nullptr);
        return File;
    }

    QTemporaryDir m_Dir;
    vktest::ScriptedPresenter m_Messages;
};

TEST_F(VisualLODocTest, EveryFormListsItsOpeningAndChaptersWithLiveIcons)
{
    for (const TFormCase &Case : CForms) {
        // Several forms share the same captions, so the form's number is what tells a failing one
        // apart.
        SCOPED_TRACE(int(Case.Type));
        auto Window = NewWindow();
        ASSERT_TRUE(Window->NewEmptyDocument(Case.Type));
        const auto Items = Window->ChapterListItems();
        // Fatal, because the lines below index the first two items and the last one.
        ASSERT_EQ(Items.size(), Case.Chapters + 1);
        EXPECT_EQ(Items[0].Caption, Q(Case.Opening));
        EXPECT_EQ(Items.last().Caption, u"Ellenjegyzés"_s);
        EXPECT_EQ(Items[1].Caption, u"Általános adatok"_s);
        for (const auto &Item : Items) {
            SCOPED_TRACE(Item.Caption.toStdString());
            // The picture is the state minus one: none while irrelevant.
            EXPECT_EQ(Item.ImageIndex, int(Item.State) - 1);
            // The opening is recognised by its address, not its caption, which differs between
            // forms. This works only because the loop takes the items by reference; a copy would
            // never match.
            const bool MustBeBuilt = Item.Caption == u"Ellenjegyzés"_s || Item.Caption == u"Kelt"_s ||
                                     Item.Caption == u"Közlemény helye"_s || &Item == &Items[0];
            if (MustBeBuilt)
                EXPECT_TRUE(Item.Built);
        }
        // Six of the nine forms have this chapter; the sole proprietor's form and the two
        // executor's office forms do not, and the comparison checks both directions.
        const bool HasAnnouncement = std::any_of(Items.begin(), Items.end(),
                                                 [](const auto &I) { return I.Caption == u"Közlemény helye"_s; });
        EXPECT_EQ(HasAnnouncement, Case.Type != tlotEgyéniCégAlapítóOkirat &&
                                       Case.Type != tlotVégrehajtóiIrodaAlapítóOkirat &&
                                       Case.Type != tlotEszVégrehajtóiIrodaAlapítóOkirat);
        // The window takes no baseline of its own: the shell stores a new
        // document right after building it, and it is never "saved" without a name.
        EXPECT_TRUE(Window->vkDocument()->IsDocumentModified());
        // Storing makes the present content the baseline, which clears the modified mark. Being
        // saved takes a file name too, so DocumentSaved stays false.
        Window->StoreCurrentXML();
        EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
        EXPECT_FALSE(Window->DocumentSaved());
    }
}

TEST_F(VisualLODocTest, PartnershipManagementIsTheMandateFrameAndAnEmptyOptionalChapterShowsNoIcon)
{
    for (TLOType Type : {tlotBtTársaságiSzerződés, tlotKKTTársaságiSzerződés}) {
        auto Window = NewWindow();
        ASSERT_TRUE(Window->NewEmptyDocument(Type));
        for (const auto &Item : Window->ChapterListItems()) {
            if (Item.Caption == u"Ügyvezetés és képviselet"_s) {
                EXPECT_EQ(Item.StripeClass, u"TvkLOCommonMegbizatas"_s);
                EXPECT_TRUE(Item.Built);
            }
            if (Item.Caption == u"Pótbefizetés"_s) {
                // With the rule that the picture is the state minus one, irrelevant is state 0 and
                // gives -1, no picture. The chapter is built all the same: having no icon does not
                // mean having no frame.
                EXPECT_EQ(Item.State, vksIrrelevant);
                EXPECT_EQ(Item.ImageIndex, -1);
                EXPECT_TRUE(Item.Built);
            }
        }
    }
}

TEST_F(VisualLODocTest, UnknownFormShowsTheErrorAndLeavesNoDocument)
{
    // Scripted ahead of the call, since the message comes up while NewEmptyDocument is still
    // running.
    m_Messages.expect(Q(SLODokumentumTípusKell));
    auto Window = NewWindow();
    EXPECT_FALSE(Window->NewEmptyDocument(tlotUnknown));
    EXPECT_EQ(Window->vkDocument(), nullptr);
    // The refusal must leave the list and the paper empty as well, not just the document pointer.
    EXPECT_EQ(Window->ListViewLO->count(), 0);
    EXPECT_TRUE(Window->OiletPaperLO->GetStripes().isEmpty());
}

TEST_F(VisualLODocTest, SaveWritesTheFormFillerDataAndOnlyTheVersionComment)
{
    auto Window = NewWindow();
    ASSERT_TRUE(Window->NewEmptyDocument(tlotKftTársaságiSzerződés));
    Window->StoreCurrentXML();
    EXPECT_FALSE(Window->DocumentSaved()); // no file name yet
    const QString File = Path(u"kft.xml"_s);
    // Filled in by the hook, so a matching value below also proves that SaveFile, having no file
    // name yet, asked for one. The hook refers to locals of this test and must not be called after
    // it; TearDown removes it.
    QString Filter;
    vk::setSaveFileHook([&](const vk::SaveFileRequest &Request) {
        Filter = Request.filter;
        return File;
    });
    ASSERT_TRUE(Window->SaveFile());
    EXPECT_EQ(Filter, u"XML file-ok|*.xml"_s);
    EXPECT_TRUE(Window->DocumentSaved());
    const QString First = ReadText(File);
    EXPECT_TRUE(First.contains(u"Morvell Kft"_s));
    EXPECT_TRUE(First.contains(u">Vendrik<"_s));
    // The brackets around the value make it match only as the whole text of an element, not as a
    // part of a longer one.
    EXPECT_TRUE(First.contains(u">"_s + GetFileVersion() + u"<"_s));
    EXPECT_TRUE(First.contains(QRegularExpression(u">\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ<"_s)));
    EXPECT_TRUE(First.contains(u"<!--Generated by Vendrik "_s)) << First.left(200).toStdString();
    EXPECT_FALSE(First.contains(u"RmlsZUluZm8="_s));
    // Only the order is checked here, the comment ahead of the root element; that the comment
    // exists is checked above, as a missing one would give index -1 and pass.
    EXPECT_TRUE(First.indexOf(u"<!--"_s) < First.indexOf(u"LétesítőOkirat"_s));

    // Saving again must not pile up comments or values: apart from the time the two files have to
    // be equal.
    ASSERT_TRUE(Window->SaveFile());
    const QString Second = ReadText(File);
    const QRegularExpression Time(u"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ"_s);
    // Copies, because replace changes the string in place. Both times become a plain T, since the
    // second save may fall in a later second.
    QString A = First, B = Second;
    EXPECT_EQ(A.replace(Time, u"T"_s), B.replace(Time, u"T"_s));

    // DocumentSaved holds until the next edit.
    Window->LétesítőOkirat()->KftTársaságiSzerződés->Kelt->Hely->SetXMLNodeText(u"Budapest"_s);
    EXPECT_FALSE(Window->DocumentSaved());
}

TEST_F(VisualLODocTest, CancelledSaveAsWritesNothingAndAFailedSaveKeepsTheDocumentModified)
{
    auto Window = NewWindow();
    ASSERT_TRUE(Window->NewEmptyDocument(tlotBtTársaságiSzerződés));
    Window->StoreCurrentXML();
    // An empty path is how the hook says that the user cancelled the dialog.
    vk::setSaveFileHook([](const vk::SaveFileRequest &) { return QString(); });
    EXPECT_FALSE(Window->SaveFile());
    EXPECT_TRUE(Window->Filename().isEmpty());

    const QString Folder = Path(u"folder"_s);
    // A folder standing at the chosen path makes the write fail on every platform without touching
    // permissions.
    ASSERT_TRUE(QDir().mkpath(Folder));
    // The baseline was stored above, so without this edit the document would count as unmodified
    // and the check after the failed save could not hold.
    Window->LétesítőOkirat()->BtTársaságiSzerződés->Kelt->Hely->SetXMLNodeText(u"Pécs"_s);
    vk::setSaveFileHook([Folder](const vk::SaveFileRequest &) { return Folder; });
    m_Messages.expect(Q(SShowCannotSave));
    EXPECT_FALSE(Window->SaveFileAs());
    EXPECT_TRUE(Window->vkDocument()->IsDocumentModified());
    EXPECT_FALSE(Window->DocumentSaved());
    EXPECT_TRUE(QFileInfo(Folder).isDir());
}

TEST_F(VisualLODocTest, OpeningAnUnchangedFileAndClosingAsksNothing)
{
    const QString File = SavedNew(tlotZrtAlapszabály, u"zrt.xml"_s);
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(File));
    EXPECT_EQ(Window->LOType(), tlotZrtAlapszabály);
    // The 18 chapters of this form and the opening.
    EXPECT_EQ(Window->ChapterListItems().size(), 19);
    EXPECT_TRUE(Window->DocumentSaved());
    EXPECT_TRUE(Window->CloseDocument());
    EXPECT_EQ(Window->vkDocument(), nullptr);
    EXPECT_EQ(Window->ListViewLO->count(), 0);
}

TEST_F(VisualLODocTest, AnUpgradedFileAsksToSaveOnClose)
{
    // Written before the upgrader is set, so the file itself lacks the change and only opening it
    // brings the change in.
    const QString File = SavedNew(tlotKftTársaságiSzerződés, u"old.xml"_s);
    // A stand-in step that changes the document.
    TvkVisualLODoc::SetUpgrader([](vk::xml::Document &Document) {
        Document.insertTopLevel(0, Document.createComment(u"upgraded"_s));
        return true;
    });
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(File));
    EXPECT_FALSE(Window->DocumentSaved());
    // Cancel keeps the document open and still unsaved, which is why the second close asks the
    // same question again; No then closes it.
    m_Messages.expect(Q(SAskSaveChanges).replace(u"%s"_s, File), vk::Cancel);
    EXPECT_FALSE(Window->CloseDocument());
    EXPECT_NE(Window->vkDocument(), nullptr);
    m_Messages.expect(Q(SAskSaveChanges).replace(u"%s"_s, File), vk::No);
    EXPECT_TRUE(Window->CloseDocument());
}

TEST_F(VisualLODocTest, DamagedOrForeignFilesLeaveNoDocument)
{
    struct Case
    {
        const char *Name;
        QByteArray Content;
        // Whether the corrupt file message is expected. A well-formed file with another root
        // element is refused without that message.
        bool Message;
    };
    const Case Cases[] = {
        {"not XML", "<LétesítőOkirat><unclosed", true},
        {"unexpected element", "<LétesítőOkirat><KftTársaságiSzerződés><Idegen/></KftTársaságiSzerződés></LétesítőOkirat>",
         true},
        {"another kind", "<Nyomtatvány><CégbejegyzésiKérelem Cégforma=\"09\"/></Nyomtatvány>", false},
    };
    // A step that changes nothing, so the result depends on the content of each file alone.
    TvkVisualLODoc::SetUpgrader([](vk::xml::Document &) { return false; });
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        const QString File = Path(QString::fromLatin1(C.Name) + u".xml"_s);
        QFile Out(File);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
        Out.write(C.Content);
        // Closed before the window opens it, so that the buffered bytes are on disk.
        Out.close();
        if (C.Message)
            m_Messages.expect(Q(SShowFileCorrupt));
        auto Window = NewWindow();
        EXPECT_FALSE(Window->OpenFile(File));
        EXPECT_EQ(Window->vkDocument(), nullptr);
        EXPECT_TRUE(Window->OiletPaperLO->GetStripes().isEmpty());
    }
}

TEST_F(VisualLODocTest, PageDownMovesThreeQuartersAndAWheelNotchScrolls240)
{
    auto Window = NewWindow();
    ASSERT_TRUE(Window->NewEmptyDocument(tlotKftTársaságiSzerződés));
    Window->resize(1400, 400);
    Window->show();
    Window->HandleEvents(true);
    QApplication::processEvents();
    TOiletPaper *Paper = Window->OiletPaperLO;
    // Room for both moves, or the scroll bar would stop them short: at a height of 400 the page
    // takes 300 and the notch 240 more, ending at 540.
    ASSERT_GT(Paper->verticalScrollBar()->maximum(), 300 + 240);
    QKeyEvent PageDown(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(Paper->viewport(), &PageDown);
    // Three quarters of the window's height, rounded to the nearest: 400 gives 1202 / 4 = 300, and
    // 401 gives 1205 / 4 = 301, where plain division would give 300.
    EXPECT_EQ(Paper->VertScrollPosition(), (Window->height() * 3 + 2) / 4);
    const int Before = Paper->VertScrollPosition();
    const QPointF At(50, 50);
    // An angle delta of 120 is one notch of an ordinary wheel; the minus sign turns it towards the
    // user, which scrolls down.
    QWheelEvent Wheel(At, Paper->viewport()->mapToGlobal(At), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Paper->viewport(), &Wheel);
    EXPECT_EQ(Paper->VertScrollPosition(), Before + 240);
    QKeyEvent CtrlHome(QEvent::KeyRelease, Qt::Key_Home, Qt::ControlModifier);
    QApplication::sendEvent(Paper->viewport(), &CtrlHome);
    EXPECT_EQ(Paper->VertScrollPosition(), 0);
    Window->HandleEvents(false);
}

TEST_F(VisualLODocTest, ClickingAnItemBringsItsStripeToTheTopPadding)
{
    auto Window = NewWindow();
    ASSERT_TRUE(Window->NewEmptyDocument(tlotKftTársaságiSzerződés));
    Window->show();
    QApplication::processEvents();
    const auto Items = Window->ChapterListItems();
    // Index 0 is the opening, so this is the fifth chapter; the caption check below fails if the
    // order of chapters changes.
    const int Index = 5; // "Törzstőke"
    Window->ScrollToItem(Window->ListViewLO->item(Index));
    EXPECT_EQ(Items[Index].Caption, u"Törzstőke"_s);
    // Read from the live widget after the scroll: the stripes themselves move, so the position is
    // compared with the paper's padding and not with a scroll value.
    EXPECT_EQ(Items[Index].Stripe->y(), Window->OiletPaperLO->GetPadding().Top);
}

TEST_F(VisualLODocTest, OpeningStripeShowsItsNoticeRedOnLightYellow)
{
    TvkLOTarsasagiSzerzodesKezdeteKft Stripe;
    Stripe.show();
    QApplication::processEvents();
    const QImage Image = Stripe.grab().toImage();
    // Used directly as image coordinates, which needs the label to lie straight on the stripe and
    // a device pixel ratio of 1.
    const QRect Info = Stripe.vklblInfo->geometry();
    EXPECT_EQ(Stripe.vklblInfo->GetCaption(), Q(SLOKezdeteInfo));
    // The background in a corner of the notice, the text somewhere inside it.
    EXPECT_EQ(Image.pixelColor(Info.left() + 1, Info.top() + 1), QColor(0xFF, 0xFF, 0xE0));
    bool Red = false;
    for (int Y = Info.top(); Y < Info.bottom() && !Red; ++Y)
        for (int X = Info.left(); X < Info.right() && !Red; ++X) {
            const QColor C = Image.pixelColor(X, Y);
            // Near-pure red only: the background has green 255 and cannot pass, nor can the paler
            // pixels where the edge of a letter blends into it. One hit ends both loops.
            Red = C.red() > 200 && C.green() < 60 && C.blue() < 60;
        }
    EXPECT_TRUE(Red);
    EXPECT_EQ(Stripe.vklblMinta->GetCaption(), u"A KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG SZERZŐDÉSMINTÁJA "_s);
}

} // namespace

// A document nobody has filled says so on its opening stripe, new or saved at
// once and opened again: the values the program gives it by itself (the Zrt's
// consent flag) do not fill it.
TEST_F(VisualLODocTest, AnEmptyDocumentSaysSoNewAndReopened)
{
    for (const TFormCase &Case : CForms) {
        SCOPED_TRACE(QString::fromUtf16(Case.Empty).toStdString() + " " + std::to_string(int(Case.Type)));
        auto New = NewWindow();
        ASSERT_TRUE(New->NewEmptyDocument(Case.Type));
        New->StoreCurrentXML();
        // Named by the form's number, so the forms do not overwrite each other's file in the
        // shared folder.
        const QString File = Path(u"empty-%1.xml"_s.arg(int(Case.Type)));
        vk::setSaveFileHook([File](const vk::SaveFileRequest &) { return File; });
        ASSERT_TRUE(New->SaveFileAs());
        vk::setSaveFileHook(nullptr);
        auto Reopened = NewWindow();
        ASSERT_TRUE(Reopened->OpenFile(File));
        // Reading back a file the program wrote must not change it, or merely opening it would
        // lead to a question on closing.
        EXPECT_FALSE(Reopened->vkDocument()->IsDocumentModified());
        for (TvkVisualLODoc *Window : {New.get(), Reopened.get()}) {
            const auto Items = Window->ChapterListItems();
            ASSERT_FALSE(Items.isEmpty());
            EXPECT_EQ(Items[0].State, vksError);
            auto *Opening = dynamic_cast<TvkLOKezdete *>(Items[0].Frame);
            // The cast gives null for a frame of another class; stopping here keeps the next line
            // from using it.
            ASSERT_TRUE(Opening);
            EXPECT_EQ(Opening->vkStatusThumbnail->toolTip().toStdString(), QString::fromUtf16(Case.Empty).toStdString())
                << (Window == New.get() ? "new" : "reopened");
        }
    }
}

// An opened file's states are worked out before the window lists its chapters:
// a chapter with an error shows its picture at once, without a further edit.
TEST_F(VisualLODocTest, AnOpenedFileShowsTheStatesOfItsChaptersAtOnce)
{
    const QString File = SavedNew(tlotKftTársaságiSzerződés, u"kft.xml"_s);
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(File));
    QApplication::processEvents();
    bool AnError = false;
    for (int I = 0; I < Window->ListViewLO->count(); ++I) {
        const QListWidgetItem *ListItem = Window->ListViewLO->item(I);
        const auto Item = Window->ChapterListItems().value(I);
        SCOPED_TRACE(Item.Caption.toStdString());
        EXPECT_EQ(Item.ImageIndex, int(Item.State) - 1);
        // Compares the icon really drawn in the list with the state, as the picture index alone
        // would not show that the list was updated.
        EXPECT_EQ(ListItem->icon().isNull(), Item.State == vksIrrelevant);
        // Remembers whether some chapter had an error; without one the loop could pass and say
        // nothing about errors showing at once.
        AnError = AnError || Item.State == vksError;
    }
    EXPECT_TRUE(AnError) << "a new document leaves required data empty";
}
