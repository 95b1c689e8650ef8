/*
 * Exercises the contract editor window end to end: building a form, opening and saving files,
 * scrolling, printing and highlighting. Tests that need a file first write a template through a
 * window of their own, often alter its text on disk, then open it in a fresh window and check the
 * chapter list, the paper, the history and the modified flag. Dialogs are answered by objects and
 * hooks set up before the call that needs them: a presenter for messages, a save answer for the
 * path, a hook for the print range. Since the printer is shared, the print test takes its target
 * and hook off again.
 */
#include "ContractEditorTestSupport.h"
#include "support/ScriptedPresenter.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/USZMChapterStripes.h"
#include "contract/editor/Uvk4SZM_Address.h"
#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/VerString.h"
#include "framework/widgets/PrintTarget.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/Uvk4Highlighter.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace szmtest;
using namespace Qt::StringLiterals;

namespace {

// The message constants are plain UTF-16 arrays; the conversion reads up to the terminating zero.
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// Gives a null string when the file cannot be opened, so a missing file shows up as a failed text
// check in the caller, not as an error here.
QString ReadText(const QString &Path)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(File.readAll());
}

// Returns void because a fatal gtest assertion can only stand in a void function. The file is
// closed when File goes out of scope, so the text is on disk before the caller opens it again.
void WriteText(const QString &Path, const QString &Text)
{
    QFile File(Path);
    // Truncating matters when a test rewrites a template in place: a shorter text would otherwise
    // leave the tail of the old one behind it.
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(Text.toUtf8());
}

// A saved template of the form, written through the window.
QString SavedTemplate(const QTemporaryDir &Dir, TvkSZMType Type, const QString &Name = u"t.xml"_s)
{
    const QString Path = Dir.filePath(Name);
    auto Window = NewWindow();
    Window->NewEmptyDocument(Type);
    // Supplies the path that SaveFileAs would ask the user for, so it has to exist before that
    // call.
    TSaveAnswer Answer(Path);
    // A non-fatal check, since a fatal one does not compile in a function that returns a value.
    EXPECT_TRUE(Window->SaveFileAs());
    return Path;
}

QString LegacyNotice()
{
    return S(SShowLegacyFormatNotice);
}

} // namespace

TEST(VisualSZMDocTest, EachFormListsItsOpeningStripeAndChapters)
{
    struct TCase
    {
        TvkSZMType Type;
        // Counts the chapters without the opening stripe, so a Kft with 18 chapters gives 19 list
        // rows and 19 stripes on the paper.
        int Chapters;
        QString Opening;
        QString First;
        QString Last;
    };
    const TCase Cases[] = {
        {vkSZMKft, 18, u"Társasági szerződés"_s, u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
         u"XVIII. Egyéb rendelkezések"_s},
        {vkSZM1szKft, 18, u"Alapító okirat"_s, u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
         u"XVIII. Egyéb rendelkezések"_s},
        {vkSZMBt, 18, u"Társasági szerződés"_s, u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
         u"18. Vegyes és záró rendelkezések, nyilatkozatok"_s},
        {vkSZMKkt, 17, u"Társasági szerződés"_s, u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
         u"17. Vegyes és záró rendelkezések, nyilatkozatok"_s},
        {vkSZMEc, 11, u"Alapító okirat"_s, u"1. Az egyéni cég cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
         u"11. Egyéb rendelkezések"_s},
        {vkSZMZrt, 17, u"Alapszabály"_s, u"1. A társaság neve, székhelye, telephelye(i), fióktelepe(i)"_s,
         u"17. Egyéb rendelkezések"_s},
        {vkSZM1szZrt, 15, u"Alapító okirat"_s, u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s,
         u"15. Egyéb rendelkezések"_s},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(int(Case.Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Case.Type);
        const auto Items = Window->ChapterItems();
        // Fatal, because the checks below index the first, second and last item.
        ASSERT_EQ(Items.size(), Case.Chapters + 1);
        EXPECT_EQ(Window->ListView1->count(), Case.Chapters + 1);
        EXPECT_EQ(Items.first().Caption, Case.Opening);
        EXPECT_EQ(Items.at(1).Caption, Case.First);
        EXPECT_EQ(Items.last().Caption, Case.Last);
        // The opening stripe, then one chapter frame per chapter.
        const QList<TvkStripe *> Stripes = Window->Paper()->GetStripes();
        ASSERT_EQ(Stripes.size(), Case.Chapters + 1);
        EXPECT_EQ(Stripes.first(), Items.first().Stripe);
        // The paper and the item list hold different objects from index 1 on: the paper holds the
        // frame, the item holds the chapter stripe inside it. Only the opening stripe is the same
        // object in both.
        auto *Frame = qobject_cast<TvkSZM_Fejezet *>(Stripes.at(1));
        ASSERT_NE(Frame, nullptr);
        EXPECT_EQ(Frame->ChapterStripe(), Items.at(1).Stripe);
        // The frame adds the title band to the height of its chapter. A chapter that grows without
        // its frame following would break this sum.
        EXPECT_EQ(Frame->height(), CSZMChapterTitleHeight + Items.at(1).Stripe->height());
        // Building the stripes must not count as an edit, or closing an untouched new form would
        // ask about saving.
        EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
        EXPECT_EQ(Window->vkDocument()->GetTitle(), u"Új szerződésminta"_s);
    }
}

TEST(VisualSZMDocTest, ARegisteredClassIsBuiltAndOthersArePlaceholders)
{
    // Makes this one class available to the window while the object lives, so it has to be
    // declared before the form is built.
    TStandIn StandIn(u"TvkSZM_tarsasag_megszunese_kft"_s);
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    for (const auto &Item : Window->ChapterItems()) {
        const bool Expected = Item.StripeClass == u"TvkSZM_tarsasag_megszunese_kft"_s;
        EXPECT_EQ(Item.Built, Expected) << Item.StripeClass.toStdString();
        EXPECT_EQ(dynamic_cast<TTallStripe *>(Item.Stripe) != nullptr, Expected);
    }
}

TEST(VisualSZMDocTest, KftCountersignatureIsKeptBase64)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    EXPECT_TRUE(Window->Szerződésminta()->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte->GetBase64EncodeText());
    // Reuses the window on purpose: the encoding has to follow the type of the new document and
    // not stay on from the Kft before it.
    Window->NewEmptyDocument(vkSZMBt);
    EXPECT_FALSE(Window->Szerződésminta()->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte->GetBase64EncodeText());
}

TEST(VisualSZMDocTest, OpeningACurrentFileShowsTheNoticeAndStaysUnmodified)
{
    QTemporaryDir Dir;
    const QString Path = SavedTemplate(Dir, vkSZMZrt);
    vktest::ScriptedPresenter Presenter;
    // Queued before OpenFile, because the notice comes up during opening.
    Presenter.expect(LegacyNotice());
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Path));
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
    EXPECT_EQ(Window->Filename(), Path);
    // 17 chapters of the Zrt form plus the opening stripe.
    EXPECT_EQ(Window->ChapterItems().size(), 18);
    // The one line comes from the save in SavedTemplate; opening a file of the current version
    // adds none.
    EXPECT_EQ(Window->History().size(), 1);
    // Closing an unmodified template asks nothing.
    EXPECT_TRUE(Window->CloseDocument());
    EXPECT_EQ(Window->vkDocument(), nullptr);
    EXPECT_TRUE(Window->Paper()->GetStripes().isEmpty());
}

TEST(VisualSZMDocTest, AnUpgradedFileGetsItsHistoryLineAndAsksOnClose)
{
    QTemporaryDir Dir;
    const QString Path = SavedTemplate(Dir, vkSZMKft);
    QString Text = ReadText(Path);
    const QString Current = u"Generated by Vendrik "_s + GetFileVersion();
    // Guards the replacement below: if the stamp were not found, the file would stay current and
    // the test would check the wrong case.
    ASSERT_TRUE(Text.contains(Current));
    // Turns the file into one from an older version. The hash in the history comment still belongs
    // to the text before this change, and the file is expected to open all the same.
    Text.replace(Current, u"Generated by Vendrik 4.24.1.0"_s);
    WriteText(Path, Text);

    vktest::ScriptedPresenter Presenter;
    Presenter.expect(LegacyNotice());
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Path));
    ASSERT_FALSE(Window->History().isEmpty());
    // Compares only the end of the line, leaving open what stands before the message.
    EXPECT_TRUE(Window->History().last().endsWith(u"Dokumentum frissítve: 4.24.1.0 -> "_s + GetFileVersion()))
        << Window->History().last().toStdString();
    // The upgrade itself counts as a change, unlike opening a current file, and this is what makes
    // CloseDocument ask.
    EXPECT_TRUE(Window->vkDocument()->IsDocumentModified());
    // The message holds a placeholder for the file name, filled in here as the window is expected
    // to do. Cancel has to keep the document, so that the same question can be asked again below
    // and answered with No.
    Presenter.expect(S(SAskSaveChanges).replace(u"%s"_s, Path), vk::Cancel);
    EXPECT_FALSE(Window->CloseDocument());
    EXPECT_NE(Window->vkDocument(), nullptr);
    Presenter.expect(S(SAskSaveChanges).replace(u"%s"_s, Path), vk::No);
    EXPECT_TRUE(Window->CloseDocument());
}

TEST(VisualSZMDocTest, RefusedFilesLeaveNoDocument)
{
    QTemporaryDir Dir;
    // The well-formed text from which the four refused files are derived, each with a single kind
    // of damage.
    const QString Good = ReadText(SavedTemplate(Dir, vkSZMKft));
    struct TCase
    {
        const char *Name;
        QString Text;
        QString Message;
    };
    QString Foreign = Good;
    // Renames both the start and the end of the root, so the text stays well-formed and is refused
    // for its root name alone. The first pattern has no closing bracket because attributes follow
    // the name.
    Foreign.replace(u"<SzerződésMinta"_s, u"<Valami"_s).replace(u"</SzerződésMinta>"_s, u"</Valami>"_s);
    QString BadElement = Good;
        // A replacement that finds nothing changes nothing, and the case would then open a good
        // file.
        ASSERT_TRUE(BadElement.contains(u"</ÁltalánosAdatok>"_s));
    // Adds one unknown child just before the end of the element; the XML is still well-formed, so
    // the refusal has to come from the check of the element names.
    BadElement.replace(u"</ÁltalánosAdatok>"_s, u"<Idegen/></ÁltalánosAdatok>"_s);
    QString Newer = Good;
    Newer.replace(u"Generated by Vendrik "_s + GetFileVersion(), u"Generated by Vendrik 99.0.0.0"_s);
    const TCase Cases[] = {
        {"damaged", Good.left(Good.size() / 2), S(SShowFileCorrupt)},
        {"foreign root", Foreign, S(SShowFileCorrupt)},
        {"bad element", BadElement, S(SShowFileCorrupt)},
        {"newer", Newer, S(SShowFileNeedsNewerVersion1) + u"99.0.0"_s + S(SShowFileNeedsNewerVersion2)},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const QString Path = Dir.filePath(QString::fromLatin1(Case.Name) + u".xml"_s);
        WriteText(Path, Case.Text);
        vktest::ScriptedPresenter Presenter;
        Presenter.expect(Case.Message);
        // A new window for each case, so nothing left over from the case before can hide or cause
        // a failure.
        auto Window = NewWindow();
        EXPECT_FALSE(Window->OpenFile(Path));
        // A refused file must leave the window as if nothing had been opened: no document, no
        // stripes, no list rows and no file name.
        EXPECT_EQ(Window->vkDocument(), nullptr);
        EXPECT_TRUE(Window->Paper()->GetStripes().isEmpty());
        EXPECT_EQ(Window->ListView1->count(), 0);
        EXPECT_TRUE(Window->Filename().isEmpty());
    }
}

TEST(VisualSZMDocTest, SavingWritesTheHistoryCommentAfterTheRoot)
{
    QTemporaryDir Dir;
    const QString Path = SavedTemplate(Dir, vkSZMBt);
    const vk::xml::ParseResult Saved = vk::xml::Document::load(Path);
    ASSERT_TRUE(Saved);
    vk::xml::Document &Doc = *Saved.document;
    // The history comment is the last top-level node and the root stands directly before it. With
    // four top-level nodes, the root is at index 2 and the comment at 3.
    const int Count = Doc.topLevelCount();
    const vk::xml::Node Last = Doc.topLevelNode(Count - 1);
    ASSERT_TRUE(IsFileInfoComment(Last));
    EXPECT_EQ(Doc.topLevelIndexOf(Doc.documentElement()), Count - 2);
    TFileInfo Info;
    ASSERT_TRUE(ReadFileInfo(Last, Info));
    EXPECT_TRUE(Info.UTF8);
    EXPECT_TRUE(Info.Saver.isEmpty());
    const QString History = Base64DecodeText(Info.History, true);
    EXPECT_TRUE(History.endsWith(u"Mentés: "_s + GetFileVersion())) << History.toStdString();
    // The hash is that of the saved text without its history comment.
    const QString Text = ReadText(Path);
    // Searches from the end because the version stamp before the root is a comment too. The check
    // below also stops the test on -1, when no comment was found.
    const qsizetype CommentAt = Text.lastIndexOf(u"<!--"_s);
    ASSERT_GT(CommentAt, 0);
    // The hashed part runs up to the first character of the comment, so any white space between
    // the root and the comment belongs to it.
    EXPECT_EQ(Info.Hash, SHA1Hex(Text.left(CommentAt)));

    // A second save adds a second line, read back on opening.
    vktest::ScriptedPresenter Presenter;
    Presenter.expect(LegacyNotice());
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Path));
    // One line from the first save; opening adds none, so the second line below can only come from
    // SaveFile.
    ASSERT_EQ(Window->History().size(), 1);
    ASSERT_TRUE(Window->SaveFile());
    EXPECT_EQ(Window->History().size(), 2);
    EXPECT_TRUE(Window->History().at(1).endsWith(u"Mentés: "_s + GetFileVersion()));
}

TEST(VisualSZMDocTest, AFailedSaveChangesNeitherFileNorHistory)
{
    QTemporaryDir Dir;
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    // The folders do not exist, so the file cannot be created there.
    const QString Bad = Dir.filePath(u"nincs/ilyen/mappa/t.xml"_s);
    vktest::ScriptedPresenter Presenter;
    Presenter.expect(S(SShowCannotSave));
    {
        // Kept in a scope of its own, so the answer with the bad path is gone before the one with
        // the good path is made.
        TSaveAnswer Answer(Bad);
        EXPECT_FALSE(Window->SaveFileAs());
    }
    // The line for a save may only stay in the history once the file is written. A line left by
    // the failed try would make the count after the good save 2.
    EXPECT_TRUE(Window->History().isEmpty());
    EXPECT_FALSE(QFile::exists(Bad));
    // A later successful save records exactly one line.
    const QString Good = Dir.filePath(u"jo.xml"_s);
    TSaveAnswer Answer(Good);
    ASSERT_TRUE(Window->SaveFileAs());
    EXPECT_EQ(Window->History().size(), 1);
}

TEST(VisualSZMDocTest, AShortHistoryCommentGivesNoHistory)
{
    QTemporaryDir Dir;
    const QString Path = SavedTemplate(Dir, vkSZMEc);
    QString Text = ReadText(Path);
    const qsizetype From = Text.lastIndexOf(u"<!--"_s);
    // Marks the start of the closing sign, which is three characters long; the replacement
    // therefore runs to To + 3 and takes out the whole old comment.
    const qsizetype To = Text.lastIndexOf(u"-->"_s);
    ASSERT_GT(To, From);
    // 12 + 24 + 12 = 48 characters.
    Text.replace(From, To + 3 - From, u"<!--RmlsZUluZm8=AAAAAAAAAAAAAAAAAAAAAAAARmlsZUluZm8=-->"_s);
    WriteText(Path, Text);
    vktest::ScriptedPresenter Presenter;
    Presenter.expect(LegacyNotice());
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Path));
    // A history comment too short to hold its data is not an error: the file opens and the history
    // is simply empty.
    EXPECT_TRUE(Window->History().isEmpty());
}

TEST(VisualSZMDocTest, KeysAndWheelScrollThePaper)
{
    auto Window = NewWindow();
    // The window has to be shown and its events processed before the measuring below, since the
    // scroll range depends on the laid-out size.
    Window->show();
    Window->NewEmptyDocument(vkSZMKft);
    QApplication::processEvents();
    TOiletPaper *Paper = Window->Paper();
    QWidget *View = Paper->viewport();
    const int Max = Paper->verticalScrollBar()->maximum();
    ASSERT_GT(Max, 0);
    // One page step is three quarters of the window height, rounded to the nearest pixel: a height
    // of 602 gives 451.5 and so 452.
    const int Step = static_cast<int>(std::lround(Window->height() * 3.0 / 4.0));

    // The paper scrolls on the release of a key, so no press event is sent. Events go to the
    // viewport, the widget that gets them in real use.
    QKeyEvent PageDown(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(View, &PageDown);
    // The scroll bar stops at its maximum, so a paper with less room than one step ends there.
    EXPECT_EQ(Paper->VertScrollPosition(), std::min(Step, Max));
    QKeyEvent CtrlEnd(QEvent::KeyRelease, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(View, &CtrlEnd);
    EXPECT_EQ(Paper->VertScrollPosition(), Max);
    QKeyEvent CtrlHome(QEvent::KeyRelease, Qt::Key_Home, Qt::ControlModifier);
    QApplication::sendEvent(View, &CtrlHome);
    EXPECT_EQ(Paper->VertScrollPosition(), 0);
    // One notch down moves the paper by twice the wheel amount.
    QWheelEvent Wheel(QPointF(10, 10), View->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(View, &Wheel);
    EXPECT_EQ(Paper->VertScrollPosition(), std::min(240, Max));
    // Not hooked: nothing moves.
    Window->HandleEvents(false);
    // sendEvent does not take ownership, so the event on the stack can be sent a second time. The
    // position must stay where the wheel left it.
    QApplication::sendEvent(View, &PageDown);
    EXPECT_EQ(Paper->VertScrollPosition(), std::min(240, Max));
}

TEST(VisualSZMDocTest, ListClickBringsTheChapterToTheTop)
{
    auto Window = NewWindow();
    Window->show();
    Window->NewEmptyDocument(vkSZMZrt);
    QApplication::processEvents();
    // Row 0 is the opening stripe, so row 3 is the third chapter.
    QListWidgetItem *Item = Window->ListView1->item(3);
    // Changes the current row instead of sending a mouse click; the jump has to follow from that
    // change alone.
    Window->ListView1->setCurrentItem(Item);
    TvkStripe *Stripe = Window->ChapterItems().at(3).Stripe;
    // The chapter stripe's top lies at the paper's top padding.
    EXPECT_EQ(Stripe->mapTo(Window->Paper()->viewport(), QPoint()).y(), Window->Paper()->GetPadding().Top);
}

TEST(VisualSZMDocTest, APrintRangePrintsOnlyItsSheets)
{
    // Tall chapters make the template several pages long.
    TStandIn A(u"TvkSZM_tarsasag_megszunese_zrt"_s);
    TStandIn B(u"TvkSZM_kozgyules_zrt"_s);
    TStandIn C(u"TvkSZM_tarsasag_alaptokeje_zrt"_s);
    TStandIn D(u"TvkSZM_potbefizetes_zrt"_s);
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMZrt);
    vk::RecordingPrintTarget Target;
    // The printer is shared and outlives this test, while Target is a local object; it is
    // therefore taken off again after printing.
    SharedPrinter().SetPrintTarget(&Target);
    int Offered = 0;
    // Stands in for the print dialog: it notes how many pages were offered, asks for sheets 3 to 4
    // and accepts by returning true. It refers to the local Offered, so it is removed right after
    // Print.
    vk::setPrintDialogHook([&](vk::PrintDialogRequest &Request) {
        Offered = Request.maxPage;
        Request.fromPage = 3;
        Request.toPage = 4;
        return true;
    });
    Window->Print();
    vk::setPrintDialogHook({});
    SharedPrinter().SetPrintTarget(nullptr);
    // The range asked for must exist, otherwise the sheet count below would prove nothing.
    EXPECT_GE(Offered, 4);
    // Both ends of the range are printed, so 3 to 4 gives two sheets.
    ASSERT_EQ(Target.sheets().size(), 2);
    for (const auto &Sheet : Target.sheets())
        EXPECT_GT(Sheet.page.size(), 0u);
    EXPECT_EQ(Target.jobsEnded(), 1);
}

// The saved copy: the version stamp stands directly before the root, after
// the template's own comments, and the elements of a file written with a
// foreign prefix are saved unprefixed in the program's namespace.
TEST(VisualSZMDocTest, TheSavedCopyStampsBeforeTheRootAndDropsForeignPrefixes)
{
    QTemporaryDir Dir;
    const QString Good = ReadText(SavedTemplate(Dir, vkSZMKft));
    // The replacements below rely on the root name being followed directly by the default
    // namespace declaration.
    ASSERT_TRUE(Good.contains(u"<SzerződésMinta xmlns=\""_s));
    QString Commented = Good;
    // Puts the comment between the old stamp and the root. After saving, the order has to be
    // comment, stamp, root, so the stamp must move and not just change its text.
    Commented.replace(u"<SzerződésMinta"_s, u"<!--saját megjegyzés--><SzerződésMinta"_s);
    // Every element of the prefixed file carries "p:", bound to the same namespace.
    QString Prefixed = Good;
    // Adds the prefix to start and end tags alike: Hely becomes p:Hely, and an end tag keeps its
    // slash before the prefix. Names beginning with an exclamation or question mark are left out,
    // which spares comments and the XML declaration.
    Prefixed.replace(QRegularExpression(u"<(/?)([^!?/\\s>][^\\s>/]*)"_s), u"<\\1p:\\2"_s);
    // Turns the default namespace declaration of the root into one that binds the prefix. Without
    // it the prefix would be unbound and the file not valid for a namespace-aware parser.
    Prefixed.replace(u"<p:SzerződésMinta xmlns=\""_s, u"<p:SzerződésMinta xmlns:p=\""_s);
    ASSERT_TRUE(Prefixed.contains(u"<p:ÁltalánosAdatok>"_s)) << Prefixed.left(600).toStdString();

    const QString Stamp = u"Generated by Vendrik "_s + GetFileVersion();
    for (const auto &[Name, Text] : {std::pair{"commented", Commented}, std::pair{"prefixed", Prefixed}}) {
        SCOPED_TRACE(Name);
        const QString Path = Dir.filePath(QString::fromLatin1(Name) + u".xml"_s);
        WriteText(Path, Text);
        vktest::ScriptedPresenter Presenter;
        Presenter.expect(LegacyNotice());
        auto Window = NewWindow();
        ASSERT_TRUE(Window->OpenFile(Path));
        // An edit, so that the save has something of its own to write.
        Window->Szerződésminta()->ÁltalánosAdatok->CégNeveÉsRövidNeve->CégNév->SetXMLNodeText(u"Minta Kft."_s);
        ASSERT_TRUE(Window->SaveFile());

        const QString Saved = ReadText(Path);
        const vk::xml::ParseResult Parsed = vk::xml::Document::parseString(Saved);
        ASSERT_TRUE(Parsed) << Parsed.error.toStdString();
        vk::xml::Document &Doc = *Parsed.document;
        const int RootAt = Doc.topLevelIndexOf(Doc.documentElement());
        // Makes sure there is a node before the root, since the next line reads index RootAt - 1.
        ASSERT_GE(RootAt, 1);
        EXPECT_EQ(Doc.topLevelNode(RootAt - 1).peekText(), Stamp);
        // The old stamp has to be replaced, not joined by a second one.
        EXPECT_EQ(Saved.count(u"Generated by Vendrik"_s), 1);
        if (Text == Commented) {
            EXPECT_EQ(Doc.topLevelNode(RootAt - 2).peekText(), u"saját megjegyzés"_s);
        }
        EXPECT_FALSE(Saved.contains(u"<p:"_s)) << Saved.left(600).toStdString();
        EXPECT_FALSE(Saved.contains(u"xmlns:p="_s));
        const vk::xml::Node General = Doc.documentElement().findChild(u"ÁltalánosAdatok"_s);
        ASSERT_FALSE(General.isNull());
        EXPECT_EQ(General.nodeName(), u"ÁltalánosAdatok"_s);
        // Dropping the prefix must not drop the namespace: the child still has to be in the same
        // one as the root.
        EXPECT_EQ(General.namespaceURI(), Doc.documentElement().namespaceURI());
        EXPECT_TRUE(Saved.contains(u"Minta Kft."_s));
    }
}

// A highlighted address: the "Változott" mark of its town makes the address
// line bold on screen and on paper; "Kiemelés" sets the mark, "Kiemelés
// megszüntetése" clears it, and the saved file keeps exactly what was chosen.
TEST(VisualSZMDocTest, AHighlightedAddressIsBoldOnScreenAndPaperAndSavesItsMark)
{
    // An unregistered class gives only a placeholder, and there would then be no address field to
    // find.
    RegisterContractEditorStripes();
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(u"kiemelt.xml"_s);
    // Finds the field that shows the seat by comparing node handlers, as the window may hold
    // several address fields. Handlers belong to one document, so the search is repeated for the
    // second window.
    auto SeatField = [](TvkVisualSZMDoc &Window) -> TvkSZM_Address_field * {
        auto *Seat = static_cast<Uvk4SZM::TAlrovat_Székhely *>(
            Window.Szerződésminta()->ÁltalánosAdatok->CégSzékhelye->GetAlrovatok().first());
        for (TvkSZM_Address_field *Field : Window.findChildren<TvkSZM_Address_field *>())
            if (Field->TagoltCím() == Seat->Cím)
                return Field;
        return nullptr;
    };
    // Collects one value for each drawn text that names the town. Comparing with a list of one
    // value therefore also proves that the address is printed exactly once.
    auto BoldOnPaper = [](TvkVisualSZMDoc &Window) {
        QList<bool> Weights;
        for (const widgettest::TDrawnText &Text : PrintedDrawnTexts(Window))
            if (Text.Text.contains(u"Pécsvárad"_s))
                Weights << Text.Bold;
        return Weights;
    };
    {
        auto Window = NewWindow();
        Window->NewEmptyDocument(vkSZMKft);
        TvkSZM_Address_field *Field = SeatField(*Window);
        ASSERT_NE(Field, nullptr);
        Field->TagoltCím()->Hely->SetXMLNodeText(u"Pécsvárad"_s);
        // The text was set on the node directly, past the memo, so the memo has to be told to show
        // it.
        Field->UpdateMemo();
        TdmHighlighter *Menu = Field->vkMemo1->GetHighlighter();
        ASSERT_NE(Menu, nullptr) << "the address line offers no highlight menu";
        EXPECT_EQ(Menu->Item(TdmHighlighter::miHighlight)->text(), QString::fromUtf16(SmiHighlight));
        EXPECT_TRUE(Menu->GetShortMenu());
        Menu->Item(TdmHighlighter::miHighlight)->trigger();
        TSaveAnswer Answer(Path);
        ASSERT_TRUE(Window->SaveFileAs());
    }
    EXPECT_TRUE(ReadText(Path).contains(u"<Hely Változott=\"1\">Pécsvárad</Hely>"_s)) << ReadText(Path).toStdString();

    vktest::ScriptedPresenter Presenter;
    Presenter.expect(LegacyNotice());
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Path));
    // The bold font is derived from the mark on loading; writing the mark back at that point would
    // make an untouched file ask about saving.
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified()) << "showing the mark writes nothing";
    TvkSZM_Address_field *Field = SeatField(*Window);
    ASSERT_NE(Field, nullptr);
    EXPECT_TRUE(Field->vkMemo1->GetVáltozott());
    EXPECT_TRUE(Field->vkMemo1->font().bold());
    EXPECT_EQ(BoldOnPaper(*Window), QList<bool>{true});

    TdmHighlighter *Menu = Field->vkMemo1->GetHighlighter();
    ASSERT_NE(Menu, nullptr);
    // No popup is opened here, so the refresh that precedes one is called by hand. A marked
    // address can only be cleared, so one item is off and the other on.
    Menu->UpdateItemsForPopup();
    EXPECT_FALSE(Menu->Item(TdmHighlighter::miHighlight)->isEnabled());
    // Fatal, because triggering a disabled action does nothing and the checks below would fail for
    // a misleading reason.
    ASSERT_TRUE(Menu->Item(TdmHighlighter::miNoHighlight)->isEnabled());
    EXPECT_EQ(Menu->Item(TdmHighlighter::miNoHighlight)->text(), QString::fromUtf16(SmiNoHighlight));
    Menu->Item(TdmHighlighter::miNoHighlight)->trigger();
    EXPECT_FALSE(Field->vkMemo1->font().bold());
    EXPECT_EQ(BoldOnPaper(*Window), QList<bool>{false});
    EXPECT_TRUE(Window->vkDocument()->IsDocumentModified());
    ASSERT_TRUE(Window->SaveFile());
    const QString Saved = ReadText(Path);
    // Clearing takes the attribute away altogether; it is not kept with another value.
    EXPECT_TRUE(Saved.contains(u"<Hely>Pécsvárad</Hely>"_s)) << Saved.toStdString();
    EXPECT_FALSE(Saved.contains(u"Változott"_s));
}
