/*
 * Drives the document window of the court forms from the outside: opens empty, stored and imported
 * requests and checks the page list, the saved file, the scrolling paper, the printed pages and
 * the address and country pickers. The tests go through two views of a request, the page-list
 * items with their captions and groups, and the paper's list of stripe references, each of which
 * may or may not hold a frame at the moment. Answers a user would give come from a scripted
 * presenter, a replaceable file chooser and a modal hook, so an expected message has to be queued
 * before the call that shows it. The chooser, the import and the modal hook are process-wide,
 * hence the tests put them back to empty after use. Large requests are generated, written to a
 * temporary directory and opened twice or paged through, to show that lazily framed pages behave
 * like framed ones.
 */
#include "courtform/editor/PrintChoice.h"
#include "courtform/editor/UCourtFormImport.h"
#include "courtform/editor/UPageSequence.h"
#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/editor/Uvk4Adatlap.h"
#include "courtform/editor/Uvk4Fejlec.h"
#include "courtform/editor/Uvk4Adatlap6.h"
#include "courtform/editor/Uvk4AltPages1.h"
#include "courtform/editor/Uvk4CegfPages.h"
#include "courtform/editor/Uvk4PartyBlock.h"
#include "courtform/model/URequestSamples.h"
#include "courtform/model/Uvk4XMLRequests.h"
#include "support/LayoutChecks.h"
#include "support/PdfSheets.h"
#include "support/ScriptedPresenter.h"
#include "support/WindowInput.h"
#include "PrintTestSupport.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/VerString.h"
#include "framework/widgets/PrintTarget.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "courtform/editor/Uvk4Nevfogl1.h"
#include "courtform/editor/Uvk4Address.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"
#include "platform/widgets/ModalRunner.h"
#include <QPushButton>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>
#include <QProcess>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// PerGroup has at least one slot even when the list has no groups, so an ungrouped list of seven
// items reads as Groups 0 and PerGroup {7}.
struct TGroupCounts
{
    int Groups = 0;
    QList<int> PerGroup;
};

// Sorts the items into slots by their group index. An item with a negative index lands in slot 0;
// an index at or above the slot count would run past the list, so the groups and the items must
// come from the same window state.
TGroupCounts CountItems(const TvkVisualFirmDoc &Window)
{
    TGroupCounts Result;
    Result.Groups = static_cast<int>(Window.PageListGroups().size());
    // Without groups this still gives one slot, which the items of an ungrouped list need below.
    const int Slots = std::max(1, Result.Groups);
    for (int I = 0; I < Slots; ++I)
        Result.PerGroup.append(0);
    for (const auto &Item : Window.PageListItems())
        ++Result.PerGroup[std::max(0, Item.Group)];
    return Result;
}

// The comparison is exact, so the caption has to include the leading rovat number and the dash, as
// in "63 - ...".
bool HasItem(const TvkVisualFirmDoc &Window, const QString &Caption)
{
    for (const auto &Item : Window.PageListItems())
        if (Item.Caption == Caption)
            return true;
    return false;
}

// Counts references, not frames: a page far below the view that has no frame yet is counted like
// the others.
int PagesOfClass(TvkVisualFirmDoc &Window, TvkStripeClass Class)
{
    int Count = 0;
    const TStripeReferenceList &List = Window.GetPaper()->GetStripeReferenceList();
    for (int I = 0; I < List.Count(); ++I)
        Count += List.Items(I)->GetStripeClass() == Class ? 1 : 0;
    return Count;
}

// The window is not shown here; tests that need layout or painting call show() themselves. The
// height matters to paging, since one PageDown moves the paper by three quarters of it, 600 for a
// height of 800.
std::unique_ptr<TvkVisualFirmDoc> NewWindow()
{
    auto Window = std::make_unique<TvkVisualFirmDoc>();
    Window->resize(1200, 800);
    return Window;
}

} // namespace

// --- page lists

struct TPageListCase
{
    const char *Name;
    TDocumentType Kind;
    // Not used for the reservation, which takes the default branch of the test and opens without a
    // company form.
    TFirmTypeID FirmTypeID;
    QList<int> PerGroup; // items per group; one entry without groups
    int Groups;
};

// Carries no state of its own; it exists to tie the parameter type to the suite.
class PageListTest : public testing::TestWithParam<TPageListCase>
{
};

TEST_P(PageListTest, ItemsPerGroup)
{
    const TPageListCase &Case = GetParam();
    auto Window = NewWindow();
    // The kind selects the opening call, because registrations and changes need a company form and
    // a reservation does not. The default branch serves dtReservation.
    switch (Case.Kind) {
    case dtRegistration:
        Window->OpenEmptyRegDocument(Case.FirmTypeID);
        break;
    case dtChange:
        Window->OpenEmptyChangeDocument(Case.FirmTypeID);
        break;
    default:
        Window->OpenEmptyNameResDocument();
        break;
    }
    const TGroupCounts Counts = CountItems(*Window);
    EXPECT_EQ(Counts.Groups, Case.Groups);
    // Comparing the whole list also checks the number of slots, so a group that exists but is
    // empty has to appear as a 0.
    EXPECT_EQ(Counts.PerGroup, Case.PerGroup);
}

// The numbers are items per group in list order: a Kft registration has 7 + 27 + 4 = 38 items in
// three groups. The joint venture's registration keeps its third group with no item in it, hence
// {7, 26, 0} with three groups. The names become part of the test names, so they must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Requests, PageListTest,
    testing::Values(TPageListCase{"Reservation", dtReservation, 0, {7}, 0},
                    TPageListCase{"KftRegistration", dtRegistration, 7, {7, 27, 4}, 3},
                    TPageListCase{"KftChange", dtChange, 7, {7, 29, 4}, 3},
                    TPageListCase{"JointVentureChange", dtChange, 6, {7, 29 - 2, 1}, 3},
                    TPageListCase{"JointVentureRegistration", dtRegistration, 6, {7, 26, 0}, 3}),
    [](const testing::TestParamInfo<TPageListCase> &Info) { return std::string(Info.param.Name); });

TEST(PageList, KftRegistrationHasVatSubPagesWithoutItems)
{
    auto Window = NewWindow();
    Window->OpenEmptyRegDocument(7);
    EXPECT_EQ(PagesOfClass(*Window, TvkAdatlap8C::StaticStripeClass()), 1);
    EXPECT_EQ(PagesOfClass(*Window, TvkAdatlap8T::StaticStripeClass()), 1);
    // An item without a reference would have no page to lead to. The assertion stops at the first
    // such item and names its caption.
    for (const auto &Item : Window->PageListItems())
        ASSERT_NE(Item.Reference, nullptr) << Item.Caption.toStdString();
    // A Kft registration lists one of the two capital-merger rovats only; in a change of form 8 or
    // 9 both appear, as the next test shows.
    EXPECT_TRUE(HasItem(*Window, u"63 - Tőkeegyesítő jogelőd"_s));
    EXPECT_FALSE(HasItem(*Window, u"64 - Tőkeegyesítő jogutód"_s));
}

TEST(PageList, CapitalMergerRovatsFollowTheCompanyForm)
{
    struct TCase
    {
        TFirmTypeID FirmTypeID;
        bool Has63And64;
    };
    // Both rovats appear together or not at all in a change, so one flag covers the two captions.
    for (const TCase &Case : {TCase{4, false}, TCase{8, true}, TCase{9, true}}) {
        auto Window = NewWindow();
        Window->OpenEmptyChangeDocument(Case.FirmTypeID);
        EXPECT_EQ(HasItem(*Window, u"63 - Tőkeegyesítő jogelőd"_s), Case.Has63And64) << int(Case.FirmTypeID);
        EXPECT_EQ(HasItem(*Window, u"64 - Tőkeegyesítő jogutód"_s), Case.Has63And64) << int(Case.FirmTypeID);
    }
}

TEST(PageList, CompanyFormHeaderOfJointVentureOnlyInAChange)
{
    // The same form is opened both ways, so a difference in the counts can only come from the
    // request kind. The header and the page it heads have to come and go together.
    for (TDocumentType Kind : {dtRegistration, dtChange}) {
        auto Window = NewWindow();
        if (Kind == dtRegistration)
            Window->OpenEmptyRegDocument(6);
        else
            Window->OpenEmptyChangeDocument(6);
        EXPECT_EQ(PagesOfClass(*Window, TvkFejlecCegf::StaticStripeClass()), Kind == dtChange ? 1 : 0);
        EXPECT_EQ(PagesOfClass(*Window, TvkCegf08_1::StaticStripeClass()), Kind == dtChange ? 1 : 0);
    }
}

TEST(PageList, ManagementTypeRovatOfTheEuropeanCooperative)
{
    auto Window = NewWindow();
    // Two rovats carry the number 2 with different captions. Checking that one is present and the
    // other absent shows that the caption was chosen by the company form.
    Window->OpenEmptyChangeDocument(22);
    EXPECT_TRUE(HasItem(*Window, u"2 - Az ügyvezetés típusa"_s));
    EXPECT_FALSE(HasItem(*Window, u"2 - A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai"_s));
}

// --- the file's life

namespace {

// The message constants are UTF-16 text ending in a null character, which fromUtf16 needs because
// no length is passed.
QString Msg(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// Answers the save dialog with a fixed path for as long as the object lives. The chooser is
// static, so it serves every window, and the destructor clears it; keep the object in scope until
// the save has returned.
struct TSaveTo
{
    explicit TSaveTo(const QString &Path)
    {
        // The path is captured by value, so the chooser does not depend on the lifetime of the
        // argument.
        TvkVisualFirmDoc::SetSaveFileChooser([Path](QWidget *, const QString &) { return Path; });
    }
    ~TSaveTo() { TvkVisualFirmDoc::SetSaveFileChooser({}); }
};

// A file that cannot be opened gives the same empty result as an empty file; tests that care about
// the difference check for existence separately.
QByteArray ReadAll(const QString &Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// Returns void because a fatal assertion leaves the function with a plain return. It ends only
// this helper, and the calling test goes on. The bytes reach the disk when the QFile is destroyed
// on return.
void WriteAll(const QString &Path, const QByteArray &Bytes)
{
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
}

// A request file of the current program version, so it opens without upgrade.
QByteArray CurrentRequest(const QString &Body)
{
    // The stamp comment with the current file version stands before the root, where the version is
    // looked for. Body is pasted in as it is, without escaping, so it has to be XML already. The
    // conversion to UTF-8 matches the encoding named in the declaration.
    return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--"_s + SGeneratedByVendrik + GetFileVersion() +
            u"-->\n<Nyomtatvány>"_s + Body + u"</Nyomtatvány>\n"_s)
        .toUtf8();
}

// The top-level comments before and after the root of a saved file.
struct TTopLevel
{
    int StampsBefore = 0;
    int FileInfosAfter = 0;
    // Takes any node after the root that is not a file-info comment. Before the root, a node
    // without the stamp is counted nowhere.
    int OthersAfter = 0;
};

// Walks the top-level nodes once and switches sides at the root element. A file that does not
// parse gives three zeros, which fails a test that expects one stamp.
TTopLevel TopLevelOf(const QString &Path)
{
    TTopLevel Result;
    const vk::xml::ParseResult Parsed = vk::xml::Document::load(Path);
    if (!Parsed)
        return Result;
    bool AfterRoot = false;
    for (int I = 0; I < Parsed.document->topLevelCount(); ++I) {
        const vk::xml::Node Node = Parsed.document->topLevelNode(I);
        // The root itself is counted in neither group; it only marks where "before" ends and
        // "after" begins.
        if (Node.isElement()) {
            AfterRoot = true;
            continue;
        }
        const QString Text = Node.peekText();
        // The stamp is recognised by its beginning alone, as the version follows it and changes
        // between releases.
        if (!AfterRoot && Text.startsWith(SGeneratedByVendrik))
            ++Result.StampsBefore;
        else if (AfterRoot && IsFileInfoComment(Node))
            ++Result.FileInfosAfter;
        else if (AfterRoot)
            ++Result.OthersAfter;
    }
    return Result;
}

// Makes a directory unwritable for the duration; false when this system
// cannot (an administrator writes everywhere unless the directory is immutable).
class TReadOnlyDir
{
public:
    // Takes away the write permission first and tries the immutable flag only if a file can still
    // be created, as it can for an administrator. When chattr is missing or fails, the directory
    // stays writable and FImmutable stays false, so callers have to ask Writable() before relying
    // on it.
    explicit TReadOnlyDir(const QString &Path) : FPath(Path)
    {
        QFile::setPermissions(Path, QFile::ReadOwner | QFile::ExeOwner);
        if (Writable() && QProcess::execute(u"chattr"_s, {u"+i"_s, Path}) == 0)
            FImmutable = true;
    }
    // The immutable flag has to go first, because permissions of an immutable directory cannot be
    // changed. Afterwards the owner can write again, which the temporary directory needs for its
    // own removal.
    ~TReadOnlyDir()
    {
        if (FImmutable)
            QProcess::execute(u"chattr"_s, {u"-i"_s, FPath});
        QFile::setPermissions(FPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Tries to create a file instead of reading the permission bits, since those do not bind an
    // administrator. The probe is removed again, so the directory's contents stay as they were.
    bool Writable() const
    {
        QFile Probe(FPath + u"/probe"_s);
        const bool Ok = Probe.open(QIODevice::WriteOnly);
        if (Ok) {
            Probe.close();
            Probe.remove();
        }
        return Ok;
    }

private:
    QString FPath;
    bool FImmutable = false;
};

} // namespace

TEST(FileLife, SavedReservationReopensUnmodifiedWithItsHistory)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(u"nevfoglalas.xml"_s);
    {
        // The inner block destroys the first window before the file is read, so whatever the
        // second window knows about the request comes from the file.
        vktest::ScriptedPresenter Presenter;
        // The empty reservation lacks its first name.
        Presenter.expect(Msg(SConfirmFaultyDocument), vk::Ok);
        auto Window = NewWindow();
        Window->OpenEmptyNameResDocument();
        Window->StoreCurrentXML();
        TSaveTo Chooser(Path);
        ASSERT_TRUE(Window->SaveFile());
        EXPECT_EQ(Window->GetFilename(), Path);
        EXPECT_FALSE(Window->GetvkDocument()->IsDocumentModified());
    }
    // One stamp before the root and one file-info comment after it, with nothing else behind the
    // root: saving must not pile up comments.
    const TTopLevel Top = TopLevelOf(Path);
    EXPECT_EQ(Top.StampsBefore, 1);
    EXPECT_EQ(Top.FileInfosAfter, 1);
    EXPECT_EQ(Top.OthersAfter, 0);

    auto Reopened = NewWindow();
    ASSERT_TRUE(Reopened->OpenFile(Path));
    EXPECT_EQ(Reopened->GetDocumentMode(), dmReserve);
    EXPECT_FALSE(Reopened->GetvkDocument()->IsDocumentModified());
    // The history travels inside the file. After one save it has two lines in order of time, the
    // creation and then the save.
    const QStringList History = Reopened->GetHistory();
    ASSERT_EQ(History.size(), 2);
    EXPECT_TRUE(History[0].contains(SHistoryCreated)) << History[0].toStdString();
    EXPECT_TRUE(History[1].contains(u"Mentés: "_s)) << History[1].toStdString();
}

TEST(FileLife, FailedSaveKeepsTheOldFileAndAddsNoHistory)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(u"nevfoglalas.xml"_s);
    vktest::ScriptedPresenter Presenter;
    Presenter.expect(Msg(SConfirmFaultyDocument), vk::Ok);
    auto Window = NewWindow();
    Window->OpenEmptyNameResDocument();
    TSaveTo Chooser(Path);
    ASSERT_TRUE(Window->SaveFile());
    // The state after the first, successful save is the measure for the failed one: the bytes on
    // disk, the history shown and the file-info comment in the document in memory.
    const QByteArray Saved = ReadAll(Path);
    const QStringList History = Window->GetHistory();
    const QString Comment = FindFileInfoNode(*Window->GetvkDocument()->GetXMLDocument()).peekText();

    // Declared after Dir and therefore destroyed before it, so the directory is writable again
    // when QTemporaryDir deletes it. It also comes after the first save, which still needs to
    // write there.
    TReadOnlyDir ReadOnly(Dir.path());
    // Without this check the second save would succeed on such a system and the test would fail
    // for a reason outside the code under test.
    if (ReadOnly.Writable())
        GTEST_SKIP() << "this system cannot make a directory unwritable";
    // The reservation still lacks its name, so the second save asks the same question again and
    // reaches the disk only after Ok. The failure message comes after that, hence the order of the
    // two expectations.
    Presenter.expect(Msg(SConfirmFaultyDocument), vk::Ok);
    Presenter.expect(Msg(SShowCannotSave));
    EXPECT_FALSE(Window->SaveFile());
    EXPECT_EQ(ReadAll(Path), Saved);
    EXPECT_EQ(Window->GetHistory(), History);
    // Compares the comment node in memory as well: a save line added before writing would have to
    // be taken back when the write fails.
    EXPECT_EQ(FindFileInfoNode(*Window->GetvkDocument()->GetXMLDocument()).peekText(), Comment);
}

TEST(FileLife, CancelAtTheFaultyDocumentQuestionWritesNothing)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(u"nevfoglalas.xml"_s);
    vktest::ScriptedPresenter Presenter;
    Presenter.expect(Msg(SConfirmFaultyDocument), vk::Cancel);
    auto Window = NewWindow();
    Window->OpenEmptyNameResDocument();
    TSaveTo Chooser(Path);
    EXPECT_FALSE(Window->SaveFile());
    EXPECT_FALSE(QFile::exists(Path));
    // Only the creation line is there; a cancelled save leaves no trace in the history.
    EXPECT_EQ(Window->GetHistory().size(), 1);
}

// Describes one file and the outcome of opening it. Content is ignored when a fixture is named.
// Modified and HistoryLine are looked at only for a file that opens, and a null HistoryLine skips
// the history check.
struct TOpenCase
{
    const char *Name;
    QByteArray Content;     // written to the file; empty: the fixture below
    const char *Fixture;    // under the fixtures directory
    const char16_t *Message; // the one message shown; null for none
    bool Opens;
    bool Modified;
    const char *HistoryLine; // a line the history must hold
};

class OpenTest : public testing::TestWithParam<TOpenCase>
{
};

TEST_P(OpenTest, OpensOrRefuses)
{
    const TOpenCase &Case = GetParam();
    QTemporaryDir Dir;
    QString Path = Dir.filePath(u"request.xml"_s);
    // Fixtures are opened where they lie, while inline contents are first written into the
    // temporary directory.
    if (Case.Fixture)
        Path = QStringLiteral(VK_FIXTURES_DIR "/") + QString::fromUtf8(Case.Fixture);
    else
        WriteAll(Path, Case.Content);
    vktest::ScriptedPresenter Presenter;
    if (Case.Message)
        Presenter.expect(Msg(Case.Message));
    auto Window = NewWindow();
    // Fatal on a mismatch, because the checks below read the document of an opened file and would
    // otherwise follow a null pointer.
    ASSERT_EQ(Window->OpenFile(Path), Case.Opens);
    // A refused file has to leave the window as it was created: no document, no items, no pages on
    // the paper and nothing on the screen.
    if (!Case.Opens) {
        EXPECT_EQ(Window->GetvkDocument(), nullptr);
        EXPECT_TRUE(Window->PageListItems().isEmpty());
        EXPECT_EQ(Window->GetPaper()->GetStripeReferenceList().Count(), 0);
        EXPECT_FALSE(Window->isVisible());
        return;
    }
    EXPECT_EQ(Window->GetvkDocument()->IsDocumentModified(), Case.Modified);
    if (Case.HistoryLine) {
        // The line may stand anywhere in the history and needs only to contain the text, since a
        // history line can carry more, such as a time.
        bool Found = false;
        for (const QString &Line : Window->GetHistory())
            Found = Found || Line.contains(QString::fromUtf8(Case.HistoryLine));
        EXPECT_TRUE(Found);
    }
}

// The value 14 is refused in a registration and accepted in a change, so the refusal depends on
// the form and the request kind together. NotXml breaks off inside a tag, while UnexpectedElement
// is well-formed with an element that does not belong there; both give the same message. The
// upgraded file opens as modified, because its contents now differ from those on disk.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenTest,
    testing::Values(
        TOpenCase{"KftRegistration", CurrentRequest(u"<CégbejegyzésiKérelem Cégforma=\"09\"/>"_s), nullptr, nullptr,
                  true, false, nullptr},
        TOpenCase{"RegistrationOfForm13Refused", CurrentRequest(u"<CégbejegyzésiKérelem Cégforma=\"14\"/>"_s),
                  nullptr, SShowFirmTypeNotRegistrable, false, false, nullptr},
        TOpenCase{"ChangeOfForm13Opens", CurrentRequest(u"<VáltozásbejegyzésiKérelem Cégforma=\"14\"/>"_s), nullptr,
                  nullptr, true, false, nullptr},
        TOpenCase{"NotXml", QByteArray("<Nyomtatvány><CégbejegyzésiKérelem"), nullptr, SShowFileCorrupt, false,
                  false, nullptr},
        TOpenCase{"UnexpectedElement",
                  CurrentRequest(u"<CégbejegyzésiKérelem Cégforma=\"09\"><Idegen/></CégbejegyzésiKérelem>"_s),
                  nullptr, SShowFileCorrupt, false, false, nullptr},
        TOpenCase{"OlderVersionUpgraded", {}, "upgrade/activities-4.24.3.xml", nullptr, true, true,
                  "Dokumentum frissítve: "}),
    [](const testing::TestParamInfo<TOpenCase> &Info) { return std::string(Info.param.Name); });

TEST(FileLife, CloseAsksOnlyWhenModified)
{
    vktest::ScriptedPresenter Presenter;
    auto Window = NewWindow();
    Window->OpenEmptyNameResDocument();
    // Takes the current contents as the baseline for "modified". Without this call a new document
    // counts as modified, which the second half of the test uses.
    Window->StoreCurrentXML();
    // No message is queued here, so closing has to go through without a question.
    EXPECT_TRUE(Window->CloseDocument());
    EXPECT_EQ(Window->GetvkDocument(), nullptr);
    EXPECT_EQ(Window->GetDocumentMode(), dmNone);

    Window = NewWindow();
    Window->OpenEmptyNameResDocument(); // no baseline: modified
    // The question contains %s for the title of the request, so the expected text is put together
    // the same way. Cancel has to keep the document, which the last line checks.
    Presenter.expect(QString::fromUtf16(SAskSaveChanges).replace(u"%s"_s, QString::fromUtf16(SÚjNévfoglalásiKérelem)),
                     vk::Cancel);
    EXPECT_FALSE(Window->CloseDocument());
    EXPECT_NE(Window->GetvkDocument(), nullptr);
}

// --- import

namespace {

// Stands in for the converter of company extracts. Converts and Confirms select the outcome of the
// two steps, so a test can stop the import at either of them.
class TFakeImport : public ICourtFormImport
{
public:
    bool Converts = true;
    bool Confirms = true;
    int Dialogs = 0;

    // Ignores the extract and adds a fixed, empty change request below the target's root, so
    // Target must already have a document element. With Converts false it returns before touching
    // Target.
    bool ConvertExtractToChangeRequest(vk::xml::Document &, vk::xml::Document &Target) override
    {
        if (!Converts)
            return false;
        vk::xml::Node Root = Target.documentElement();
        vk::xml::Node Request = Root.createChildElement(u"VáltozásbejegyzésiKérelem"_s);
        Root.appendChild(Request);
        Request.setAttribute(u"Cégforma"_s, u"09"_s);
        return true;
    }
    bool ConfirmConversion(vk::xml::Node, QWidget *) override
    {
        ++Dialogs;
        return Confirms;
    }
};

} // namespace

TEST(Import, ExtractBecomesAModifiedChangeRequest)
{
    struct TCase
    {
        const char *Name;
        const char *Fixture;
        bool Converts;
        bool Confirms;
        const char16_t *Message;
        bool Opens;
        // Stands last with a default of true, so only the case without an import has to give a
        // value.
        bool Available = true;
    };
    // The cases follow the import's ways out: no importer, success, refusal by the user, failed
    // conversion and a file of the wrong kind. The user's refusal shows no message, unlike the
    // failures. The last case has a working converter, so its refusal can only come from the file.
    const TCase Cases[] = {
        {"NoImportAvailable", "docinfo/extract.xml", true, true, SShowImportFailed, false, false},
        {"Converted", "docinfo/extract.xml", true, true, nullptr, true},
        {"Cancelled", "docinfo/extract.xml", true, false, nullptr, false},
        {"ConversionFailed", "docinfo/extract.xml", false, true, SShowImportFailed, false},
        {"NotAnExtract", "docinfo/reservation.xml", true, true, SShowNotImportable, false},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        auto Import = std::make_shared<TFakeImport>();
        Import->Converts = Case.Converts;
        Import->Confirms = Case.Confirms;
        // Registers the fake for the whole process; a null pointer stands for a program without an
        // import. It has to be in place before the window opens the file.
        SetCourtFormImport(Case.Available ? Import : nullptr);
        vktest::ScriptedPresenter Presenter;
        if (Case.Message)
            Presenter.expect(Msg(Case.Message));
        auto Window = NewWindow();
        EXPECT_EQ(Window->OpenAndConvertFile(QStringLiteral(VK_FIXTURES_DIR "/") + QString::fromUtf8(Case.Fixture)),
                  Case.Opens);
        // The result is a new change request, not the extract: it is unsaved, has no file name and
        // starts a history of its own with a single line.
        if (Case.Opens) {
            EXPECT_EQ(Window->GetDocumentMode(), dmChange);
            EXPECT_TRUE(Window->GetvkDocument()->IsDocumentModified());
            EXPECT_TRUE(Window->GetFilename().isEmpty());
            ASSERT_EQ(Window->GetHistory().size(), 1);
            EXPECT_TRUE(Window->GetHistory()[0].contains(SHistoryCreatedFromOnline));
        } else {
            EXPECT_EQ(Window->GetvkDocument(), nullptr);
            EXPECT_TRUE(Window->PageListItems().isEmpty());
        }
        // Clears the registration at the end of each pass, so the next case and the tests that
        // follow start without an importer.
        SetCourtFormImport(nullptr);
    }
}

// --- continuation of a loaded rovat

namespace {

// Aims at the box column, because QTest::mouseClick without a position hits the middle of the
// widget, which may be its caption.
void ClickBox(TvkCheckBox *Box)
{
    QTest::mouseClick(Box, Qt::LeftButton, Qt::NoModifier, Box->BoxColumnRect().center());
}

// Returns the topmost page of the class, or null when the request has none. For a rovat with
// continuation pages this is the first of them.
TStripeReference *FirstReferenceOf(TvkVisualFirmDoc &Window, TvkStripeClass Class)
{
    const TStripeReferenceList &List = Window.GetPaper()->GetStripeReferenceList();
    for (int I = 0; I < List.Count(); ++I)
        if (List.Items(I)->GetStripeClass() == Class)
            return List.Items(I);
    return nullptr;
}

// Gives null in two cases: the request has no page of the class, or the page has no frame at the
// moment. Tests therefore check the result before using it.
template <class T>
T *FrameOf(TvkVisualFirmDoc &Window)
{
    TStripeReference *Reference = FirstReferenceOf(Window, T::StaticStripeClass());
    return Reference ? dynamic_cast<T *>(Reference->GetStripe()) : nullptr;
}

// Shows the window before opening, so pages get laid out as they would be for a user. A failed
// opening is only recorded, and the window is returned all the same, so callers check the document
// first.
std::unique_ptr<TvkVisualFirmDoc> OpenText(const QByteArray &Content, QTemporaryDir &Dir)
{
    const QString Path = Dir.filePath(u"request.xml"_s);
    QFile File(Path);
    File.open(QIODevice::WriteOnly);
    File.write(Content);
    // The file is closed before it is opened again by path, so the buffered bytes are on disk by
    // then.
    File.close();
    auto Window = NewWindow();
    Window->show();
    EXPECT_TRUE(Window->OpenFile(Path));
    return Window;
}

} // namespace

TEST(Continuation, LoadedEntriesGetAPageEachAndOneItem)
{
    QTemporaryDir Dir;
    auto Window = OpenText(CurrentRequest(u"<CégbejegyzésiKérelem Cégforma=\"09\"><ÁltalánosAdatok>"
                                          u"<KépviseletreJogosultak><Alrovat/><Alrovat/><Alrovat/>"
                                          u"</KépviseletreJogosultak></ÁltalánosAdatok></CégbejegyzésiKérelem>"_s),
                           Dir);
    ASSERT_NE(Window->GetvkDocument(), nullptr);
    // Three entries in the file give three pages of the same class, while the page list shows the
    // rovat once.
    EXPECT_EQ(PagesOfClass(*Window, TvkAlt13::StaticStripeClass()), 3);
    int Items = 0;
    for (const auto &Item : Window->PageListItems())
        Items += Item.Caption == u"13 - Képviseletre jogosultak"_s ? 1 : 0;
    EXPECT_EQ(Items, 1);

    // Unticking the first page's "Folytatás:" (confirmed) drops the two pages below and their entries.
    auto *First = dynamic_cast<TSectionReference *>(FirstReferenceOf(*Window, TvkAlt13::StaticStripeClass()));
    ASSERT_NE(First, nullptr);
    // Finds the list row that leads to the first page and scrolls there, which gives the page its
    // frame. The row's text is trimmed before comparing, as it may be indented under its group.
    for (const auto &Item : Window->PageListItems())
        if (Item.Reference == First) {
            for (int I = 0; I < Window->ListView1->count(); ++I)
                if (Window->ListView1->item(I)->text().trimmed() == Item.Caption)
                    Window->ScrollToItem(Window->ListView1->item(I));
        }
    QApplication::processEvents();
    auto *Page = dynamic_cast<TvkSection *>(First->GetStripe());
    ASSERT_NE(Page, nullptr);
    ASSERT_NE(Page->GetContinueCheckbox(), nullptr);
    EXPECT_TRUE(Page->GetContinueCheckbox()->GetChecked());
    vktest::ScriptedPresenter Presenter;
    // Queued before the tick is removed, because SetChecked(false) asks at once. Yes lets the
    // entries below be dropped.
    Presenter.expect(Msg(SAskDiscontinueRovat), vk::Yes);
    Page->GetContinueCheckbox()->SetChecked(false);
    // Both sides have to shrink from three to one: the pages on the paper here and the entries in
    // the data on the next line.
    EXPECT_EQ(PagesOfClass(*Window, TvkAlt13::StaticStripeClass()), 1);
    EXPECT_EQ(Window->CégbejegyzésiKérelem()->ÁltalánosAdatok->Rovat_13->GetAlrovatok().size(), 1);
}

// --- a large request

namespace {

// A registration of a limited company with about Count members, activities,
// representatives and sites, written to Dir as the benchmarks write it.
// With AllFields every repeatable rovat gets entries whose person, address,
// date and text fields hold samples, and the validation states are mixed.
QString WriteLargeRequest(const QTemporaryDir &Dir, int Count, bool AllFields = false)
{
    // The request is built in the data model alone, without a window, which keeps generating
    // hundreds of entries independent of the pages.
    std::unique_ptr<TvkDocument> Document(Uvk4XMLGenerator::NewCourtFormRequest(dtRegistration, 7));
    // The request element is the first child of the root; its handler gives access to the typed
    // rovats that the sample generators fill.
    auto *Request = dynamic_cast<Uvk4XMLGenerator::TCégbejegyzésiKérelem *>(
        Document->GetHandler(Document->GetXMLDocument()->documentElement().firstChild()));
    if (AllFields)
        URequestSamples::GenerateAllFields(*Document, Request, Count);
    else
        URequestSamples::GenerateRealistic(*Document, Request, Count);
    // The export writes into a second document, and that one is saved. saveToFile returns an error
    // text, so an empty result means success.
    vk::xml::DocumentPtr Clean;
    EXPECT_TRUE(Uvk4XMLGenerator::ExportCleanCourtForm(*Document, Clean));
    const QString Path = Dir.filePath(u"large.xml"_s);
    EXPECT_TRUE(Clean->saveToFile(Path).isEmpty());
    return Path;
}

// Every shown page starts where the one above it ends when that one is shown
// too, and every placed frame stands where its page is.
void ExpectPagesWithoutGaps(TvkPaper &Paper)
{
    const TStripeReferenceList &List = Paper.GetStripeReferenceList();
    const TStripeReferenceObjectList &Shown = Paper.GetDisplayedStripeReferences();
    // Starts at 1 because each page is compared with the one above it. With a page at 1000 that is
    // 500 high, the next one has to start at 1500. A pair with a page that is not displayed is
    // skipped.
    for (int I = 1; I < List.Count(); ++I) {
        const TStripeReference *Above = List.Items(I - 1);
        if (!Shown.Contains(Above) || !Shown.Contains(List.Items(I)))
            continue;
        ASSERT_EQ(List.Items(I)->GetPosition().y(), Above->GetPosition().y() + Above->GetSize().height())
            << "page " << I;
    }
    // Frames are reused from page to page, so two references must never hold the same one at a
    // time. The map remembers the first holder to name both pages in the message.
    QHash<const TvkStripe *, int> Owners;
    for (int I = 0; I < List.Count(); ++I)
        if (const TvkStripe *Frame = List.Items(I)->GetStripe()) {
            ASSERT_FALSE(Owners.contains(Frame)) << "pages " << Owners.value(Frame) << " and " << I << " share a frame";
            Owners.insert(Frame, I);
        }
    for (int I = 0; I < Shown.Count(); ++I) {
        const TStripeReference *Reference = Shown.Items(I);
        ASSERT_NE(Reference->GetStripe(), nullptr);
        // The top margin shifts the frame inside its page only when the reference aligns with
        // margins; otherwise frame and page start at the same height.
        const int MarginTop = Reference->GetAlignWithMargins() ? Reference->GetMargins().Top : 0;
        EXPECT_EQ(Reference->GetStripe()->y(), Paper.DisplayedTopPositionOf(Reference) + MarginTop)
            << "page " << List.IndexOf(Reference);
    }
}

// Measures how lazily the paper works: pages without a frame exist in the list but cost no widget.
int FramedPages(TvkPaper &Paper)
{
    int Count = 0;
    const TStripeReferenceList &List = Paper.GetStripeReferenceList();
    for (int I = 0; I < List.Count(); ++I)
        Count += List.Items(I)->GetStripe() ? 1 : 0;
    return Count;
}

// Larger than the window of NewWindow(): at a height of 900 one page step is 675. The events are
// processed so the first layout is done before a test counts frames or reads positions.
std::unique_ptr<TvkVisualFirmDoc> OpenLarge(const QString &Path)
{
    auto Window = std::make_unique<TvkVisualFirmDoc>();
    Window->resize(1400, 900);
    Window->show();
    EXPECT_TRUE(Window->OpenFile(Path));
    QApplication::processEvents();
    return Window;
}

// Sends only the key release, which is what the paper scrolls on. sendEvent delivers it at once,
// so the new scroll position can be read right after the call.
void Press(TvkPaper &Paper, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QKeyEvent Event(QEvent::KeyRelease, Key, Modifiers);
    QApplication::sendEvent(Paper.viewport(), &Event);
}

// A snapshot of what the validation shows: the state and hint of the root and the image of each
// page-list item. The defaulted comparison covers the three fields, so two snapshots can go
// straight into EXPECT_EQ.
struct TRequestReading
{
    TvkState State;
    QString Hint;
    QList<int> Images;
    bool operator==(const TRequestReading &) const = default;
};

// The images are taken in list order, so a difference in the number or order of items also makes
// two readings unequal.
TRequestReading ReadingOf(TvkVisualFirmDoc &Window)
{
    IvkXMLHandlerComponent *Root = Window.GetvkDocument()->GetDocumentElementHandler();
    TRequestReading Result{Root->GetState(), Root->GetStateString(), {}};
    for (const auto &Item : Window.PageListItems())
        Result.Images.append(Item.ImageIndex);
    return Result;
}

// Every element and attribute in a warning or error state, with its hint.
void CollectProblems(TvkDocument &Document, const vk::xml::Node &Element, const QString &Path, QStringList &Out)
{
    // The path grows with each level: the root's local name after a slash, then the child's, and
    // "/@" before an attribute. Repeated entries share a path, so only their order in the output
    // tells them apart.
    const QString Here = Path + u'/' + Element.localName();
    const auto Report = [&Out](const QString &Where, TvkNodeHandler *Handler) {
        const TvkState State = Handler->GetState();
        if (State == vksWarning || State == vksError)
            Out << Where + u' ' + QString::number(int(State)) + u' ' + Handler->GetStateString();
    };
    // An element without a handler is left out of the report, but its attributes and children are
    // still visited below.
    if (TvkNodeHandler *Handler = Document.GetHandler(Element))
        Report(Here, Handler);
    for (int I = 0; I < Element.attributeCount(); ++I)
        if (TvkNodeHandler *Handler = Document.GetHandler(Element.attributeAt(I)))
            Report(Here + u"/@"_s + Element.attributeAt(I).localName(), Handler);
    // Children are walked in document order, which makes the list comparable between two windows
    // on the same request.
    for (vk::xml::Node Child = Element.firstChild(); !Child.isNull(); Child = Child.nextSibling())
        if (Child.isElement())
            CollectProblems(Document, Child, Here, Out);
}

// What a lawyer gets out of an opened request: its validation, the file a
// save writes and the text of every printed sheet.
struct TRequestOutput
{
    TRequestReading Reading;
    QStringList Problems;
    QByteArray Saved; // without comments: the file history carries the time
    QStringList Sheets;
};

TRequestOutput OutputOf(TvkVisualFirmDoc &Window, const QTemporaryDir &Dir, const QString &Name)
{
    TRequestOutput Result;
    // The validation is read before saving and printing, so neither can influence it.
    Result.Reading = ReadingOf(Window);
    TvkDocument &Document = *Window.GetvkDocument();
    CollectProblems(Document, Document.GetXMLDocument()->documentElement(), QString(), Result.Problems);
    {
        vktest::ScriptedPresenter Presenter;
        // The question is asked only for a document in a warning or error state, so it is expected
        // only then; this relies on the states being ordered by severity.
        if (Window.GetvkDocument()->GetDocumentElementHandler()->GetState() >= vksWarning)
            Presenter.expect(Msg(SConfirmFaultyDocument), vk::Ok);
        TSaveTo Chooser(Dir.filePath(Name + u".xml"_s));
        // Asks for a path even if the document has one, so the opened source file stays untouched
        // for the second window.
        EXPECT_TRUE(Window.SaveFileAs());
        // The lazy match ends at the nearest "-->", so the elements between two comments survive,
        // and the option lets a comment run over several lines. For example "<!--a--><x/><!--b-->"
        // becomes "<x/>".
        static const QRegularExpression Comment(u"<!--.*?-->"_s, QRegularExpression::DotMatchesEverythingOption);
        Result.Saved = QString::fromUtf8(ReadAll(Dir.filePath(Name + u".xml"_s))).remove(Comment).toUtf8();
    }
    // Printing last: it lays out and binds a print frame for every page.
    const QString Pdf = Dir.filePath(Name + u".pdf"_s);
    {
        // Target and run live in a block of their own and are gone before the PDF is read back.
        vk::PdfFileTarget Sheets(Pdf, 150);
        // Accepts the page choice as the dialog proposes it, without changing a tick.
        printtest::TPrintRun Run([](TfrmPrintPageChoice &Dialog) { Dialog.BitBtn1Click(); }, &Sheets);
        Window.Print(false);
    }
    const testsupport::TPdfSheets Read = testsupport::ReadPdfSheets(Pdf);
    EXPECT_TRUE(Read.Error.isEmpty()) << Read.Error.toStdString();
    Result.Sheets = Read.Sheets;
    return Result;
}

} // namespace

TEST(LargeRequest, PagesNotSeenValidateSaveAndPrintAsSeenOnes)
{
    QTemporaryDir Dir;
    const QString Path = WriteLargeRequest(Dir, 100, true);
    auto Unseen = OpenLarge(Path);
    // Makes sure the window really has pages that were never framed; otherwise both sides of the
    // comparison would have been seen.
    ASSERT_LT(FramedPages(*Unseen->GetPaper()), Unseen->GetPaper()->GetStripeReferenceList().Count());
    // Validates, saves and prints while most entries have never been on the screen.
    const TRequestOutput FromUnseen = OutputOf(*Unseen, Dir, u"unseen"_s);
    Unseen.reset();

    auto Seen = OpenLarge(Path);
    TvkPaper &Paper = *Seen->GetPaper();
    int Steps = 0;
    // Before starts at -1, so the loop runs at least once. It ends when a PageDown no longer moves
    // the paper; that last, idle press is counted in Steps too.
    for (int Before = -1; Paper.VertScrollPosition() != Before; ++Steps) {
        Before = Paper.VertScrollPosition();
        Press(Paper, Qt::Key_PageDown);
    }
    // Guards against a paper that does not scroll: the loop would then end at once and nothing
    // more would have been seen.
    ASSERT_GT(Steps, 10);
    const TRequestOutput FromSeen = OutputOf(*Seen, Dir, u"seen"_s);

    // The sample entries leave some fields in error: the comparison is not of two empty lists.
    EXPECT_FALSE(FromSeen.Problems.isEmpty());
    EXPECT_EQ(FromUnseen.Reading, FromSeen.Reading);
    // The lists are joined into one text each, so a failure prints the differing lines instead of
    // two containers.
    EXPECT_EQ(FromUnseen.Problems.join(u'\n').toStdString(), FromSeen.Problems.join(u'\n').toStdString());
    EXPECT_EQ(FromUnseen.Saved.toStdString(), FromSeen.Saved.toStdString());
    EXPECT_GT(FromSeen.Sheets.size(), 20);
    EXPECT_EQ(FromUnseen.Sheets.join(u'\f').toStdString(), FromSeen.Sheets.join(u'\f').toStdString());
}

TEST(LargeRequest, PagesGetFramesWhenSeenAndMoveThePagesBelow)
{
    QTemporaryDir Dir;
    // The 300 entries use the realistic samples, not the ones that fill each field.
    auto Window = OpenLarge(WriteLargeRequest(Dir, 300));
    TvkPaper &Paper = *Window->GetPaper();
    ASSERT_GT(Paper.GetStripeReferenceList().Count(), 300);
    // The entries' pages far below the view have no frame yet (the pages of
    // the data sheet and each rovat's first page keep theirs).
    EXPECT_LT(FramedPages(Paper), 100);
    ExpectPagesWithoutGaps(Paper);
    // Taken before any paging, as the measure for the comparison at the end: binding a page to a
    // frame must not change the validation.
    const TRequestReading Opened = ReadingOf(*Window);

    // Paging down lays every page out once; the pages below a page that
    // turned out taller or shorter than assumed move with it.
    int Steps = 0;
    // Steps counts only presses that moved the paper, because the break comes before the
    // increment. The positions are checked after each press, so a failure names the step at which
    // the pages came apart.
    for (;; ++Steps) {
        const int Before = Paper.VertScrollPosition();
        Press(Paper, Qt::Key_PageDown);
        ASSERT_NO_FATAL_FAILURE(ExpectPagesWithoutGaps(Paper)) << "step " << Steps;
        if (Paper.VertScrollPosition() == Before)
            break;
    }
    EXPECT_GT(Steps, 50);
    // Every page has been bound by now: the request reads as it did at opening.
    EXPECT_EQ(ReadingOf(*Window), Opened);
}

TEST(LargeRequest, PagingUpIntoUnseenPagesMovesTheScreenByOneStep)
{
    QTemporaryDir Dir;
    auto Window = OpenLarge(WriteLargeRequest(Dir, 300));
    TvkPaper &Paper = *Window->GetPaper();
    const TRequestReading Opened = ReadingOf(*Window);
    // Jumps straight to the end, so the pages in between have not been laid out and still have
    // their assumed heights.
    Press(Paper, Qt::Key_End, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(ExpectPagesWithoutGaps(Paper));
    // The distance one PageUp has to cover: 900 * 3 / 4 = 675 for the window of OpenLarge.
    const int Step = Window->height() * 3 / 4;
    int Steps = 0;
    // Stops two steps before the top, 1350 here, so each press checked has room for a full step
    // and is not cut short by the start of the paper.
    while (Paper.VertScrollPosition() > 2 * Step) {
        // A page on the screen keeps its place relative to the paper while the
        // pages above it get their frames.
        const int First = Paper.FirstDisplayedIndex();
        ASSERT_GE(First, 0);
        const TStripeReference *Shown = Paper.GetStripeReferenceList().Items(First);
        const int TopBefore = Paper.DisplayedTopPositionOf(Shown);
        Press(Paper, Qt::Key_PageUp);
        // Paging up moves the page on the screen down by exactly one step, even if pages above it
        // were just laid out with another height. The position relative to the view is compared
        // because the scroll value itself may shift with those heights.
        ASSERT_EQ(Paper.DisplayedTopPositionOf(Shown), TopBefore + Step) << "step " << Steps;
        ASSERT_NO_FATAL_FAILURE(ExpectPagesWithoutGaps(Paper));
        ++Steps;
    }
    EXPECT_GT(Steps, 50);
    EXPECT_EQ(ReadingOf(*Window), Opened);
}

// Pages whose agent sheets go when their frame goes back to the pool: the
// pages below keep their places, paging shows every row and a page-list
// click brings the page's top to the view's top.
namespace {

// Ticks the first agent box of the page the list item leads to.
void TickAgentBox(TvkVisualFirmDoc &Window, TvkStripeClass Class)
{
    TStripeReference *Reference = nullptr;
    const TStripeReferenceList &List = Window.GetPaper()->GetStripeReferenceList();
    for (int I = 0; I < List.Count() && !Reference; ++I)
        if (List.Items(I)->GetStripeClass() == Class)
            Reference = List.Items(I);
    ASSERT_NE(Reference, nullptr) << Class->Name.toStdString();
    // The argument is a distance, not a target: with the page at 5000 and the view at 1200 the
    // paper moves by 3800. Scrolling there gives the page a frame, which the search for the box
    // needs.
    Window.GetPaper()->VertScrollBy(Reference->GetPosition().y() - Window.GetPaper()->VertScrollPosition());
    QApplication::processEvents();
    ASSERT_NE(Reference->GetStripe(), nullptr);
    TvkCheckBox *Box = nullptr;
    // The first check box with the agent caption wins; the test of !Box keeps later ones from
    // replacing it.
    for (QWidget *Child : Reference->GetStripe()->findChildren<QWidget *>())
        if (auto *Candidate = dynamic_cast<TvkCheckBox *>(Child);
            !Box && Candidate && Candidate->GetCaption() == QString::fromUtf16(SKézbesítésiMegbízottAdatai))
            Box = Candidate;
    ASSERT_NE(Box, nullptr) << Class->Name.toStdString();
    // The height is taken before the tick, as the reference grows when the agent sheet opens
    // inside the page.
    const int Before = Reference->GetSize().height();
    Box->setFocus();
    Box->ToggleState();
    QApplication::processEvents();
    ASSERT_TRUE(Box->GetChecked());
    ASSERT_GT(Reference->GetSize().height(), Before + 400) << "the sheet is shown";
}

// Each page starts where the one above it ends, shown or not: paging
// from one page to the next skips nothing and shows nothing twice.
void ExpectEveryPageBelowTheOneAbove(TvkPaper &Paper)
{
    // Unlike ExpectPagesWithoutGaps() it leaves out no pair, so a page that grew or shrank outside
    // the view has to have moved its followers too.
    const TStripeReferenceList &List = Paper.GetStripeReferenceList();
    for (int I = 1; I < List.Count(); ++I) {
        const TStripeReference *Above = List.Items(I - 1);
        ASSERT_EQ(List.Items(I)->GetPosition().y(), Above->GetPosition().y() + Above->GetSize().height())
            << "page " << I << " of class " << List.Items(I)->GetStripeClass()->Name.toStdString();
    }
}

// The frames placed on the paper stand one below the other, none overlapping.
void ExpectFramesEdgeToEdge(TvkPaper &Paper)
{
    const TStripeReferenceList &List = Paper.GetStripeReferenceList();
    const TStripeReferenceObjectList &Shown = Paper.GetDisplayedStripeReferences();
    for (int I = 1; I < List.Count(); ++I) {
        const TStripeReference *Above = List.Items(I - 1);
        const TStripeReference *Below = List.Items(I);
        if (!Shown.Contains(Above) || !Shown.Contains(Below))
            continue;
        const TvkStripe *Upper = Above->GetStripe();
        const TvkStripe *Lower = Below->GetStripe();
        // Two neighbours are separated by the lower margin of the upper page plus the upper margin
        // of the lower one, each only if that page aligns with margins. With margins of 4 and 3, a
        // frame at 100 that is 500 high is followed by one at 607.
        const int Gap = (Above->GetAlignWithMargins() ? Above->GetMargins().Bottom : 0)
            + (Below->GetAlignWithMargins() ? Below->GetMargins().Top : 0);
        ASSERT_EQ(Lower->y(), Upper->y() + Upper->height() + Gap) << "pages " << I - 1 << " and " << I;
    }
}

} // namespace

TEST(PageList, EveryItemBringsItsPageTopToTheViewTopWithAgentSheetsShown)
{
    auto Window = NewWindow();
    Window->OpenEmptyRegDocument(7);
    Window->show();
    QApplication::processEvents();
    TvkPaper &Paper = *Window->GetPaper();
    // Two pages far apart are made taller by an agent sheet, so the pages below them no longer
    // stand at their initial positions.
    ASSERT_NO_FATAL_FAILURE(TickAgentBox(*Window, TvkAlt13::StaticStripeClass()));
    ASSERT_NO_FATAL_FAILURE(TickAgentBox(*Window, TvkCegf09_1::StaticStripeClass()));
    Window->ListView1->setFocus();
    QApplication::processEvents();

    // Paging down from the top: each step shows what follows the last screen.
    Press(Paper, Qt::Key_Home, Qt::ControlModifier);
    for (int Steps = 0;; ++Steps) {
        ASSERT_NO_FATAL_FAILURE(ExpectEveryPageBelowTheOneAbove(Paper)) << "step " << Steps;
        ASSERT_NO_FATAL_FAILURE(ExpectFramesEdgeToEdge(Paper)) << "step " << Steps;
        const int Before = Paper.VertScrollPosition();
        Press(Paper, Qt::Key_PageDown);
        if (Paper.VertScrollPosition() == Before)
            break;
        // Bounds the loop: if heights kept changing while paging, the scroll position might never
        // come to rest.
        ASSERT_LT(Steps, 200);
    }

    // The height in the view at which a page starts when the paper is scrolled exactly to it: the
    // clearance above the paper plus its padding.
    const int Top = Paper.GetPaperClearance().GetTop() + Paper.GetPadding().Top;
    // Read after the paging above, when the pages have been laid out once and the length of the
    // paper is known.
    const int Bottom = Paper.verticalScrollBar()->maximum();
    int Checked = 0;
    for (int I = 0; I < Window->ListView1->count(); ++I) {
        QListWidgetItem *Item = Window->ListView1->item(I);
        // The item's page, as the window keeps it with the item.
        const auto *Reference = reinterpret_cast<const TStripeReference *>(Item->data(Qt::UserRole).value<quintptr>());
        // Rows that lead to no page hold a null reference and are passed over.
        if (!Reference)
            continue;
        SCOPED_TRACE(Item->text().toStdString());
        // Brings the row into the list's viewport first; otherwise its rectangle could lie outside
        // and the click would miss it.
        Window->ListView1->scrollToItem(Item);
        QTest::mouseClick(Window->ListView1->viewport(), Qt::LeftButton, {},
                          Window->ListView1->visualItemRect(Item).center());
        QApplication::processEvents();
        ASSERT_NE(Reference->GetStripe(), nullptr);
        ASSERT_TRUE(Reference->GetStripe()->isVisible());
        const int MarginTop = Reference->GetAlignWithMargins() ? Reference->GetMargins().Top : 0;
        if (Paper.VertScrollPosition() < Bottom)
            EXPECT_EQ(Reference->GetStripe()->y(), Top + MarginTop);
        else // the last pages: the paper's end stops the view below their top
            EXPECT_LE(Reference->GetStripe()->y(), Top + MarginTop);
        ASSERT_NO_FATAL_FAILURE(ExpectEveryPageBelowTheOneAbove(Paper));
        ASSERT_NO_FATAL_FAILURE(ExpectFramesEdgeToEdge(Paper));
        ++Checked;
    }
    // Makes sure the loop really clicked through the pages, since rows without a reference are
    // skipped silently.
    EXPECT_GT(Checked, 30);
}

// --- paging and the reminder

TEST(Paging, PageDownAndWheelScrollThePaper)
{
    auto Window = NewWindow();
    Window->resize(1200, 800);
    Window->OpenEmptyRegDocument(7);
    Window->show();
    QApplication::processEvents();
    TvkPaper *Paper = Window->GetPaper();
    ASSERT_EQ(Paper->VertScrollPosition(), 0);

    QKeyEvent PageDown(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(Paper->viewport(), &PageDown);
    // Three quarters of the window height of 800.
    EXPECT_EQ(Paper->VertScrollPosition(), 600);

    const QPointF At(100, 100);
    // An angle delta of 120 is one notch of a common wheel, and the positive sign means away from
    // the user, which scrolls up. The paper goes back by 60, from 600 to 540.
    QWheelEvent Notch(At, Paper->viewport()->mapToGlobal(At), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Paper->viewport(), &Notch);
    EXPECT_EQ(Paper->VertScrollPosition(), 540);

    QKeyEvent CtrlHome(QEvent::KeyRelease, Qt::Key_Home, Qt::ControlModifier);
    QApplication::sendEvent(Paper->viewport(), &CtrlHome);
    EXPECT_EQ(Paper->VertScrollPosition(), 0);
}

TEST(SaveReminder, ShowsOnlyForAModifiedDocument)
{
    // Runs the same phases for both states, so the only difference is whether the warning shows in
    // the warning phase.
    for (bool Modified : {false, true}) {
        auto Window = NewWindow();
        Window->OpenEmptyNameResDocument();
        if (!Modified)
            Window->StoreCurrentXML();
        EXPECT_FALSE(Window->ShouldShowSaveWarning());
        // Each call moves on to the other phase. The timer interval follows the phase even when
        // the document is unmodified and nothing is shown, which the interval checks below hold on
        // to.
        Window->StepSaveWarningState(); // the quiet phase ends
        EXPECT_EQ(Window->ShouldShowSaveWarning(), Modified);
        EXPECT_EQ(Window->GetSaveTimer()->interval(), CSaveReminderWarningMs);
        Window->StepSaveWarningState(); // the warning phase ends
        EXPECT_FALSE(Window->ShouldShowSaveWarning());
        EXPECT_EQ(Window->GetSaveTimer()->interval(), CSaveReminderQuietMs);
        // Enters the warning phase a second time, so the click has a warning to dismiss in the
        // modified case.
        Window->StepSaveWarningState();
        Window->SaveWarningClicked(nullptr);
        EXPECT_FALSE(Window->ShouldShowSaveWarning());
    }
}

// --- data-sheet pages

TEST(DataSheet, SmallBusinessTaxBoxOfAFormThatMayNotFillIt)
{
    auto Window = NewWindow();
    // Form 5 is one that may not fill the box; form 7 at the end of the test may.
    Window->OpenEmptyRegDocument(5);
    // A tick as a file brings it.
    int Position = 0;
    IvkXMLHandlerComponent *IPont =
        Window->CégbejegyzésiKérelem()->Adatlap->ÁFANyilatkozat->GetChild(u"i-pont"_s, Position);
    ASSERT_NE(IPont, nullptr);
    // Writes the mark into the XML and then pushes it to the control, past the check that a user's
    // click goes through.
    IPont->GetXMLNode().setText(u"X"_s);
    IPont->SetControlValueFromXML();
    auto *Page = FrameOf<TvkAdatlap8C>(*Window);
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->FirmTypeID, 5);
    EXPECT_TRUE(Page->vkIPont->GetChecked());
    {
        vktest::ScriptedPresenter Presenter;
        // Clearing comes before the expectation is queued, so a message at this click would be
        // unexpected. Only the second click, which would set the box again, may show one.
        ClickBox(Page->vkIPont); // the loaded tick can be cleared
        EXPECT_FALSE(Page->vkIPont->GetChecked());
        Presenter.expect(Msg(SShowNotFillableForFirmType));
        ClickBox(Page->vkIPont); // but not set again
        EXPECT_FALSE(Page->vkIPont->GetChecked());
    }
    // The cleared and refused box must have reached the document too, not only the screen.
    EXPECT_NE(IPont->GetXMLNode().peekText(), u"X"_s);

    auto Kft = NewWindow();
    Kft->OpenEmptyRegDocument(7);
    auto *KftPage = FrameOf<TvkAdatlap8C>(*Kft);
    ASSERT_NE(KftPage, nullptr);
    // No message is expected here: for this form the click simply sets the box.
    vktest::ScriptedPresenter Quiet;
    ClickBox(KftPage->vkIPont);
    EXPECT_TRUE(KftPage->vkIPont->GetChecked());
}

TEST(DataSheet, HeaderFollowsTheRequestKind)
{
    struct TCase
    {
        TDocumentType Kind;
        QString Title;
    };
    for (const TCase &Case : {TCase{dtRegistration, u"Cégbejegyzési kérelem"_s},
                              TCase{dtChange, u"Változásbejegyzési kérelem"_s},
                              TCase{dtReservation, u"Névfoglalási kérelem"_s}}) {
        // The same header page serves the three kinds, so its title has to be set from the
        // request.
        auto Window = NewWindow();
        printtest::OpenEmptyRequest(*Window, Case.Kind, 7);
        auto *Header = FrameOf<TvkFejlec>(*Window);
        ASSERT_NE(Header, nullptr);
        EXPECT_EQ(Header->vkLblTitle->text(), Case.Title);
    }
}

TEST(NameReservation, EmptyPreferenceBeforeAFilledOneIsAnError)
{
    auto Window = NewWindow();
    Window->OpenEmptyNameResDocument();
    auto *Page = FrameOf<TvkNevfogl1>(*Window);
    ASSERT_NE(Page, nullptr);
    // The flag is raised before the insertion, so the memo already counts as edited when the new
    // text announces its change.
    Page->vkNév[2]->document()->setModified(true);
    Page->vkNév[2]->insertPlainText(u"Harmadik Kft."_s);
    struct TRow
    {
        int Index;
        bool Error;
        QString Message;
    };
    // Only entry 2 is filled. Entry 1 is empty before it and has to report the gap, while 3 and 4
    // are empty after it and stay without error. Entry 0 is left out, as a missing first name is a
    // fault in any case.
    for (const TRow &Row : {TRow{1, true, QString::fromUtf16(SElnevezésÜresenMaradt)}, TRow{2, false, QString()},
                            TRow{3, false, QString()}, TRow{4, false, QString()}}) {
        IvkXMLHandlerComponent *Entry = Page->Névfoglalás[Row.Index];
        EXPECT_EQ(Entry->GetState() == vksError, Row.Error) << Row.Index;
        if (Row.Error)
            EXPECT_EQ(Entry->GetStateString(), Row.Message);
    }
}

// --- page-choice printing

using printtest::ChooseGroup;
using printtest::TPrintRun;

TEST(Printing, VatDeclarationOnlyOfARegistration)
{
    struct TCase
    {
        TFirmTypeID FirmTypeID;
        QStringList Pages;
    };
    // The two lists differ by one page: form 5 prints no TvkAdatlap8C, the page with the box it
    // may not fill.
    for (const TCase &Case :
         {TCase{7, {u"TvkFejlec"_s, u"TvkAdatlap8"_s, u"TvkAdatlap8C"_s, u"TvkAdatlap8T"_s}},
          TCase{5, {u"TvkFejlec"_s, u"TvkAdatlap8"_s, u"TvkAdatlap8T"_s}}}) {
        auto Window = NewWindow();
        Window->OpenEmptyRegDocument(Case.FirmTypeID);
        // Has to exist before the print call, because it supplies the target and logs the pages
        // printed to it.
        TPrintRun Run;
        Window->PrintApeh();
        EXPECT_EQ(Run.Classes(), Case.Pages) << int(Case.FirmTypeID);
        // Fatal, since the next lines read the first two log entries.
        ASSERT_GE(Run.Log.size(), 2);
        // The declaration starts on the header's sheet: no empty sheet before it.
        EXPECT_EQ(Run.Log[0].Before, 1);
        EXPECT_EQ(Run.Log[1].Before, 1);
        // The header and the declaration pages go out as one job, begun and ended once, and the
        // document has to leave its printing mode afterwards.
        EXPECT_EQ(Run.Target.jobsBegun(), 1);
        EXPECT_EQ(Run.Target.jobsEnded(), 1);
        EXPECT_FALSE(Window->GetvkDocument()->GetInPrintingMode());
    }
}

TEST(Printing, EveryDataSheetPageOnceForChangesAndReservations)
{
    struct TCase
    {
        const char *Name;
        TDocumentType Kind;
        int Group;
        QStringList Pages;
    };
    // The pages stand in the order of printing, which is not the order of their names: in a change
    // TvkAdatlap1V3 comes after 1V4 and 1V5. The group index is the one the dialog offers, 0 for
    // the change and 3 for the reservation.
    const TCase Cases[] = {
        {"Change", dtChange, 0,
         {u"TvkFejlec"_s, u"TvkAdatlap1V1"_s, u"TvkAdatlap1V2"_s, u"TvkAdatlap1V4"_s, u"TvkAdatlap1V5"_s,
          u"TvkAdatlap1V3"_s, u"TvkAdatlap1V6"_s, u"TvkAdatlap1V7"_s, u"TvkAdatlap2"_s, u"TvkAdatlap3"_s,
          u"TvkAdatlap5V"_s, u"TvkAdatlap6"_s, u"TvkAdatlap9"_s}},
        {"Reservation", dtReservation, 3,
         {u"TvkFejlec"_s, u"TvkAdatlap1V1"_s, u"TvkAdatlap2"_s, u"TvkAdatlap3"_s, u"TvkAdatlap4N"_s,
          u"TvkNevfogl1"_s, u"TvkAdatlap9"_s}},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        auto Window = NewWindow();
        if (Case.Kind == dtChange)
            Window->OpenEmptyChangeDocument(7);
        else
            Window->OpenEmptyNameResDocument();
        TPrintRun Run([&Case](TfrmPrintPageChoice &Dialog) { ChooseGroup(Dialog, Case.Group); });
        Window->Print(false);
        EXPECT_EQ(Run.Classes(), Case.Pages);
        // Attachments and the legal representative begin a sheet of their own.
        for (const auto &Page : Run.Log)
            if (Page.Class == u"TvkAdatlap9"_s)
                EXPECT_GT(Page.After, Page.Before);
    }
}

TEST(Printing, GeneralDataUnderItsOwnHeader)
{
    auto Window = NewWindow();
    Window->OpenEmptyRegDocument(7);
    TPrintRun Run([](TfrmPrintPageChoice &Dialog) {
        // Sets each item explicitly, so ticks the dialog starts with are removed and exactly the
        // two named pages remain.
        for (int I = 0; I < Dialog.ItemCount(); ++I)
            Dialog.SetChecked(I, Dialog.Item(I).Caption == u"13 - Képviseletre jogosultak"_s ||
                                     Dialog.Item(I).Caption == u"1 - A tag(ok) adatai"_s);
        EXPECT_EQ(Dialog.CountPagesToPrint(), 2);
    });
    Window->Print(false);
    // Two pages were chosen and four are printed: each group of pages brings its own header, which
    // the dialog does not count.
    EXPECT_EQ(Run.Classes(), (QStringList{u"TvkFejlecAlt"_s, u"TvkAlt13"_s, u"TvkFejlecCegf"_s, u"TvkCegf09_1"_s}));
}

// The page-choice dialog as the window shows it, for each request kind: its
// buttons show their captions or pictures whole within the dialog's fixed
// width.
TEST(Printing, PageChoiceDialogShowsItsButtonsWhole)
{
    struct TCase
    {
        const char *Name;
        TDocumentType Kind;
    };
    for (const TCase &Case : {TCase{"registration", dtRegistration}, TCase{"change", dtChange},
                              TCase{"reservation", dtReservation}}) {
        SCOPED_TRACE(Case.Name);
        auto Window = NewWindow();
        printtest::OpenEmptyRequest(*Window, Case.Kind, 7);
        // Set by the hook, so a print call that never opens the dialog fails the test instead of
        // passing without a check.
        bool Shown = false;
        // Takes the place of the dialog's modal loop; the return value is the dialog's result. It
        // captures local variables by reference, so it has to be removed before they go out of
        // scope.
        vk::setModalHook([&](QDialog &Dialog) {
            Shown = true;
            // Visibility and layout can only be checked on a shown dialog, and the events let the
            // layout finish first.
            Dialog.show();
            QCoreApplication::processEvents();
            auto *Choice = dynamic_cast<TfrmPrintPageChoice *>(&Dialog);
            EXPECT_TRUE(Choice);
            if (Choice) {
                EXPECT_EQ(Choice->BitBtn3->isVisible(), Case.Kind == dtRegistration);
                // Draws the icons at the size used on the buttons and looks for at least something
                // painted, as a missing picture would leave the button empty.
                for (QPushButton *Glyph : {Choice->BitBtn1, Choice->BitBtn2})
                    EXPECT_FALSE(vktest::IsBlank(Glyph->icon().pixmap(Glyph->iconSize()).toImage()));
            }
            EXPECT_EQ(Dialog.width(), 400);
            EXPECT_TRUE(Dialog.grab().save(
                QDir(QStringLiteral(VK_BUILD_DIR)).filePath(u"pagechoice-"_s + QLatin1String(Case.Name) + u".png"_s)));
            const QStringList Problems = vktest::LayoutProblems(&Dialog);
            EXPECT_TRUE(Problems.isEmpty()) << Problems.join(u'\n').toStdString();
            // Rejecting ends Print() without printing; only the look of the dialog matters here.
            return int(QDialog::Rejected);
        });
        Window->Print(false);
        vk::setModalHook({});
        EXPECT_TRUE(Shown);
    }
}

// --- address pickers

TEST(AddressPicker, OffersAcceptedAddressesOnceAndNeverTheLawyers)
{
    // Each address covers one rule. "hu" in small letters and a missing country both count as
    // Hungarian; Szeged stands twice and is offered once; the address with only a postcode is not
    // offered; the one under JogiKépviselőAdatai is the lawyer's and is left out.
    const QString Xml =
        u"<Nyomtatvány><K><Adatlap>"
        u"<TagoltCím><Ország>DE</Ország><Irsz>10115</Irsz><Hely>Berlin</Hely></TagoltCím>"
        u"<TagoltCím><Ország>hu</Ország><Irsz>1011</Irsz><Hely>Budapest</Hely><Terület>Fő</Terület></TagoltCím>"
        u"<TagoltCím><Irsz>6720</Irsz><Hely>Szeged</Hely></TagoltCím>"
        u"<TagoltCím><Irsz>6720</Irsz><Hely>Szeged</Hely></TagoltCím>"
        u"<TagoltCím><Irsz>7621</Irsz></TagoltCím>"
        u"<JogiKépviselőAdatai><TagoltCím><Irsz>9021</Irsz><Hely>Győr</Hely></TagoltCím></JogiKépviselőAdatai>"
        u"</Adatlap></K></Nyomtatvány>"_s;
    const vk::xml::ParseResult Parsed = vk::xml::Document::parseString(Xml);
    ASSERT_TRUE(Parsed);
    struct TCase
    {
        TAddressTypeSet Accepted;
        QStringList Cities;
    };
    // The mixed set gives the union of the two others. An address without a city would show up as
    // an empty entry, so the exact comparison also proves the absence of 7621 and of Győr.
    for (const TCase &Case : {TCase{atHungarian, {u"Budapest"_s, u"Szeged"_s}}, TCase{atForeign, {u"Berlin"_s}},
                              TCase{CAddressMixed, {u"Berlin"_s, u"Budapest"_s, u"Szeged"_s}}}) {
        QStringList Cities;
        for (const TPickableAddress &Address : CollectPickableAddresses(Parsed.document.get(), Case.Accepted))
            Cities << ChildLeafText(Address.Node, u"Hely"_s);
        // Sorted so that the test does not depend on the order in which addresses are collected.
        Cities.sort();
        EXPECT_EQ(Cities, Case.Cities) << int(Case.Accepted);
    }
}

TEST(AddressPicker, ChosenAddressIsCopiedIntoTheStripe)
{
    auto Window = NewWindow();
    Window->OpenEmptyNameResDocument();
    auto *Page = FrameOf<TvkAdatlap3>(*Window);
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->vkAddress->GetTitle(), QString::fromUtf16(SLeendőSzékhelyCaption));
    // A Hungarian address elsewhere in the request to pick.
    IvkXMLHandlerComponent *Jogi = Window->JogiKépviselőAdatai();
    ASSERT_NE(Jogi, nullptr);
    vk::xml::Node Root = Window->GetvkDocument()->GetXMLDocument()->documentElement();
    // The element belongs to no rovat; the picker still finds the address in it, because it
    // searches the document for TagoltCím.
    vk::xml::Node Extra = Root.createChildElement(u"Másik"_s);
    Root.appendChild(Extra);
    vk::xml::Node Cím = Extra.createChildElement(u"TagoltCím"_s);
    Extra.appendChild(Cím);
    Cím.childOrCreate(u"Irsz"_s).setText(u"6720"_s);
    Cím.childOrCreate(u"Hely"_s).setText(u"Szeged"_s);
    Cím.childOrCreate(u"Terület"_s).setText(u"Kárász"_s);

    vk::setModalHook([](QDialog &Dialog) {
        // The cast to a reference throws if another kind of dialog opens, so the wrong dialog
        // cannot pass unnoticed.
        auto &Picker = dynamic_cast<TvkAddressPicker &>(Dialog);
        Picker.FillLists();
        EXPECT_EQ(Picker.Offered().size(), 1);
        // The count above is not fatal, so this guards first() against an empty list.
        if (Picker.Offered().isEmpty())
            return int(QDialog::Rejected);
        // Choosing an entry is what enables the OK button; accepting then copies the address into
        // the stripe.
        Picker.ChooseFrom(Picker.vkList, Picker.Offered().first().Text);
        EXPECT_TRUE(Picker.btnOK->isEnabled());
        return int(QDialog::Accepted);
    });
    Page->vkAddress->LaunchAddressPicker();
    vk::setModalHook({});
    EXPECT_EQ(Page->vkAddress->vkHely->GetText(), u"Szeged"_s);
    EXPECT_EQ(Page->vkAddress->vkTerület->GetText(), u"Kárász"_s);
    // The postcode is read from the boxes, the control a Hungarian address uses; a foreign one has
    // a plain edit field.
    EXPECT_EQ(Page->vkAddress->vkIrszBoxes->GetXMLValue(), u"6720"_s);
}

TEST(AddressStripe, NeedsAFormBeforeBindingAndSavesOnlyWhatItShows)
{
    auto Window = NewWindow();
    Window->OpenEmptyNameResDocument();
    auto *Page = FrameOf<TvkAdatlap3>(*Window);
    ASSERT_NE(Page, nullptr);
    IvkXMLHandlerComponent *Cím = Page->vkAddress->GetNodeHandler();
    ASSERT_NE(Cím, nullptr);

    // No address type is set on this stripe, so it cannot know which of its controls apply.
    // Binding has to throw, and the ADD_FAILURE line is reached only if it does not.
    TvkAddress Loose;
    try {
        Loose.SetNodeHandler(Cím);
        ADD_FAILURE() << "bound without a form";
    } catch (const vk::Exception &E) {
        EXPECT_EQ(E.message(), QString::fromUtf16(SNincsCímTípus));
    }

    const vk::xml::ParseResult Parsed = vk::xml::Document::parseString(
        u"<TagoltCím><Ország>DE</Ország><Irsz>10115</Irsz><Hely>Berlin</Hely></TagoltCím>"_s);
    ASSERT_TRUE(Parsed);
    struct TCase
    {
        const char *Name;
        TAddressTypeSet Form;
        QString Country;
        QString ZipNo;
    };
    // Both cases save into the same node, so their order matters. The Hungarian form shows no
    // country and leaves the stored DE alone; the foreign form then overwrites it with AT. Both
    // postcode controls are filled each time, so a value taken from the wrong one shows up as 6720
    // against A-1010.
    for (const TCase &Case : {TCase{"Hungarian", atHungarian, u"DE"_s, u"6720"_s},
                              TCase{"Foreign", atForeign, u"AT"_s, u"A-1010"_s}}) {
        SCOPED_TRACE(Case.Name);
        TvkAddress Stripe;
        Stripe.SetAddressType(Case.Form);
        Stripe.vkOrszág->SetText(u"AT"_s);
        Stripe.vkIrszEdit->SetText(u"A-1010"_s);
        Stripe.vkIrszBoxes->SetXMLValue(u"6720"_s);
        Stripe.vkHely->SetText(u"Város"_s);
        vk::xml::Node Node = Parsed.document->documentElement();
        Stripe.SaveTo(Node);
        EXPECT_EQ(ChildLeafText(Node, u"Ország"_s), Case.Country);
        EXPECT_EQ(ChildLeafText(Node, u"Irsz"_s), Case.ZipNo);
        EXPECT_EQ(ChildLeafText(Node, u"Hely"_s), u"Város"_s);
    }
}

TEST(Rendering, NewKftRegistrationRendersToPng)
{
    QTemporaryDir Dir;
    // A plain check that the window can be painted: the picture must exist and be written as a
    // file that is not empty. What it shows is not compared.
    auto Window = NewWindow();
    Window->OpenEmptyRegDocument(7);
    Window->show();
    QApplication::processEvents();
    const QImage Image = Window->grab().toImage();
    ASSERT_FALSE(Image.isNull());
    const QString Path = Dir.filePath(u"kft.png"_s);
    ASSERT_TRUE(Image.save(Path));
    EXPECT_GT(QFileInfo(Path).size(), 0);
}

// --- company-form pages and their rovats

namespace {

// The rovat a page reference is bound to (the rovat itself or its entry's).
TRovat *RovatOf(TStripeReference *Reference)
{
    // Looks at the component of the page's own handler first and then at that of its parent,
    // because a page with entries is bound to an entry below the rovat. Without a handler, or if
    // neither is a rovat, the result is null.
    IvkXMLHandlerComponent *Handler = Reference->GetNodeHandler();
    vk::Component *Component = Handler ? Handler->GetComponent() : nullptr;
    if (auto *Rovat = dynamic_cast<TRovat *>(Component))
        return Rovat;
    IvkXMLHandlerComponent *Parent = Handler ? Handler->ParentNode() : nullptr;
    return Parent ? dynamic_cast<TRovat *>(Parent->GetComponent()) : nullptr;
}

// "6(10)" of TvkCegf10ny_6, "2(22)" of TvkCegf22_2b.
QString RovatNumberOfPage(const QString &ClassName)
{
    // Takes two digits for the form and the number after the underscore, letting letters follow
    // either. The groups are swapped in the result: TvkCegf10ny_6 gives 10 and 6, hence "6(10)".
    // Other classes, such as TvkFejlecCegf, do not match and give an empty string.
    static const QRegularExpression Name(u"^TvkCegf(\\d\\d)[a-z]*_(\\d+)[a-z]*$"_s);
    const QRegularExpressionMatch Match = Name.match(ClassName);
    return Match.hasMatch() ? Match.captured(2) + u'(' + Match.captured(1) + u')' : QString();
}

} // namespace

TEST(PageList, EveryCompanyFormPageIsBoundToItsOwnRovat)
{
    struct TCase
    {
        TDocumentType Kind;
        TFirmTypeID FirmTypeID;
        // The company-form pages the request has, by rovat number.
        QStringList Rovats;
    };
    // The number in brackets comes from the page class and need not equal FirmTypeID: form 9 uses
    // pages of (10) and form 21 pages of (22).
    const TCase Cases[] = {
        {dtChange, 9, {u"4(10)"_s, u"5(10)"_s, u"6(10)"_s, u"7(10)"_s, u"8(10)"_s, u"9(10)"_s, u"10(10)"_s}},
        {dtRegistration, 9, {u"6(10)"_s, u"7(10)"_s, u"9(10)"_s, u"10(10)"_s}},
        {dtRegistration, 21, {u"1(22)"_s, u"2(22)"_s}},
        {dtChange, 21, {u"1(22)"_s, u"2(22)"_s}},
        {dtRegistration, 7, {u"1(09)"_s, u"2(09)"_s, u"3(09)"_s, u"4(09)"_s}},
        {dtChange, 8, {u"1(10)"_s, u"3(10)"_s, u"5(10)"_s, u"6(10)"_s, u"7(10)"_s, u"9(10)"_s, u"10(10)"_s}},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(QStringLiteral("kind %1, FirmTypeID %2").arg(int(Case.Kind)).arg(Case.FirmTypeID).toStdString());
        auto Window = NewWindow();
        if (Case.Kind == dtRegistration)
            Window->OpenEmptyRegDocument(Case.FirmTypeID);
        else
            Window->OpenEmptyChangeDocument(Case.FirmTypeID);
        QStringList Pages;
        const TStripeReferenceList &List = Window->GetPaper()->GetStripeReferenceList();
        for (int I = 0; I < List.Count(); ++I) {
            const QString Expected = RovatNumberOfPage(List.Items(I)->GetStripeClass()->Name);
            if (Expected.isEmpty())
                continue;
            SCOPED_TRACE(List.Items(I)->GetStripeClass()->Name.toStdString());
            TRovat *Rovat = RovatOf(List.Items(I));
            ASSERT_NE(Rovat, nullptr);
            ASSERT_NE(Rovat->Rovatszám, nullptr);
            // The expected number comes from the class name and the actual one from the bound
            // rovat, so a page attached to its neighbour's rovat is caught.
            EXPECT_EQ(Rovat->Rovatszám->GetDefaultValue(), Expected);
            // Consecutive pages of one rovat count once, as with a 2 and a 2b page. A rovat that
            // came back later in the list would be added again and fail the comparison.
            if (Pages.isEmpty() || Pages.last() != Expected)
                Pages.append(Expected);
        }
        // The captions are checked below with the bracket included, so an item "1 - ..." looks for
        // "1(" and is not satisfied by a page of "10(10)".
        EXPECT_EQ(Pages, Case.Rovats);
        // The page list names each of them by its own number.
        for (const auto &Item : Window->PageListItems())
            if (Item.Reference && !RovatNumberOfPage(Item.Reference->GetStripeClass()->Name).isEmpty())
                EXPECT_TRUE(RovatNumberOfPage(Item.Reference->GetStripeClass()->Name)
                                .startsWith(Item.Caption.section(u" - "_s, 0, 0) + u'('))
                    << Item.Caption.toStdString();
    }
}

// --- drop-down lists on the paper

namespace {

// The first country field of an address on the paper that the reader sees
// whole in the view, scrolling down a screen at a time until one shows.
TvkEditWithList *CountryFieldInView(TvkVisualFirmDoc &Window)
{
    TvkPaper *Paper = Window.GetPaper();
    QWidget *View = Paper->viewport();
    // The count only bounds the search; normally it ends at a field found or at the end of the
    // paper.
    for (int Screen = 0; Screen < 200; ++Screen) {
        // Taken in global coordinates, like the field's rectangle below, because the two widgets
        // have different parents.
        const QRect Seen(View->mapToGlobal(QPoint(0, 0)), View->size());
        for (QWidget *Child : Paper->findChildren<QWidget *>()) {
            auto *Address = dynamic_cast<TvkAddress *>(Child);
            TvkEditWithList *Country = Address ? Address->vkOrszág : nullptr;
            // The whole field has to be inside the view, as the test later clicks its arrow
            // through the window system. A hidden country field, or one without its button, is
            // passed over.
            if (Country && Country->isVisible() && Country->GetButtonVisible()
                && Seen.contains(QRect(Country->mapToGlobal(QPoint(0, 0)), Country->size())))
                return Country;
        }
        const int Before = Paper->VertScrollPosition();
        QKeyEvent PageDown(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(View, &PageDown);
        QApplication::processEvents();
        // The paper did not move, so its end is reached and no field was found; the caller gets
        // null.
        if (Paper->VertScrollPosition() == Before)
            break;
    }
    return nullptr;
}

} // namespace

// A country list opened on the paper closes without a choice: by Esc, by a
// press elsewhere on the paper and by its own arrow, each arriving through the
// window system. The field and the document keep what they had.
TEST(DropDownOnThePaper, AnOpenCountryListClosesWithoutAChoice)
{
    auto Window = NewWindow();
    Window->OpenEmptyRegDocument(7);
    Window->show();
    // Popups and key events go through the active window, so the window is made active before a
    // list is opened.
    QApplication::setActiveWindow(Window.get());
    QApplication::processEvents();
    TvkEditWithList *Country = CountryFieldInView(*Window);
    ASSERT_NE(Country, nullptr) << "a Kft registration has a foreign address on its paper";
    // The value is set before the snapshots, so closing the list has something to lose: an emptied
    // field or document would differ.
    Country->SetText(u"AT"_s);
    const QString Saved = Window->GetvkDocument()->GetXMLDocument()->toString();
    const QString Text = Country->text();
    QWidget *View = Window->GetPaper()->viewport();

    // Each entry names a way to close the list and performs it. The functions capture by reference
    // and run in the loop below, while the window and the field are still alive.
    const std::pair<const char *, std::function<void()>> Closers[] = {
        {"Esc", [&] { vktest::WindowKey(Country, Qt::Key_Escape); }},
        {"press elsewhere on the paper",
         [&] {
             // A corner of the view that the open list does not cover.
             const QRect List = Country->GetDropList()->geometry();
             // The drop list is a window of its own, so its geometry is in screen coordinates and
             // each corner is mapped before the test. The corners lie 20 pixels inside the view;
             // the first one outside the list is clicked.
             for (const QPoint Corner : {QPoint(20, 20), QPoint(View->width() - 20, 20),
                                         QPoint(20, View->height() - 20), QPoint(View->width() - 20, View->height() - 20)})
                 if (!List.contains(View->mapToGlobal(Corner))) {
                     vktest::WindowClick(View, Corner);
                     return;
                 }
             FAIL() << "the list covers the view";
         }},
        {"press on the arrow", [&] { vktest::WindowClick(Country, Country->ButtonRect().center()); }},
    };
    // The list is opened afresh for each closer, so the ways are tested independently.
    for (const auto &[Name, Close] : Closers) {
        SCOPED_TRACE(Name);
        // The same click that opens the list also closes it in the last case. There the press must
        // not close the popup and then open it again at once.
        vktest::WindowClick(Country, Country->ButtonRect().center());
        ASSERT_TRUE(Country->IsListOpen());
        // The field's own state and the application's active popup are checked together, before
        // and after closing, so a list that is hidden but still holds the input would be noticed.
        ASSERT_EQ(QApplication::activePopupWidget(), Country->GetDropList());
        Close();
        QApplication::processEvents();
        EXPECT_FALSE(Country->IsListOpen());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(Country->text(), Text);
        EXPECT_EQ(Window->GetvkDocument()->GetXMLDocument()->toString(), Saved);
    }
}
