// The keyboard is in the document in front whenever one comes to the front.
// With two lawyers registered and the list in the toolbar, two documents are
// open and the user works in a field of the one left behind; the other is
// closed with Ctrl+F4 or through Fájl › Bezárás: a letter typed at once lands
// in the field the user left, Page Down and Ctrl+End move the paper, and the
// lawyer list's choice stays as it was. Right after File › Open, a recent
// file or File › Új, and after a damaged file failed to open beside an open
// document scrolled to its end, with the keyboard last in the lawyer list,
// what is typed at once lands in the first field of the document, brought into
// view (a request's first field is its registration number, which takes
// digits), and Ctrl+S writes it into the file. A 40-entry request left with
// the keyboard in an entry scrolled far out of view, brought back after
// another document by Ctrl+Tab, Ctrl+Shift+Tab, its tab, the Left key on the
// tabs or the wheel over them: what is typed lands in a field in view and only
// in the entry that field shows; where the user had gone to the lawyer list
// before the paper was turned, and the field's page was lent to the pool,
// what is typed goes into the document's first field. An exit cancelled at the
// second save question leaves the keyboard in the document in front, not in
// the lawyer list. Whatever document came and went before (closed by Ctrl+F4,
// Fájl › Bezárás or an exit cancelled at its second question), a field far
// down the document in front keeps the keyboard through a cancelled close, a
// damaged file, a new or opened document and the way back by Ctrl+Tab or the
// tab. Every key and click goes to the main window through the window system
// (Alt+F4 through the window manager where there is one). On the desktop, keys
// through the X server and the question and file dialog real windows: a
// founding document opened by Ctrl+O after a close, or brought up by Ctrl+Tab,
// takes a Tab and a letter.

#include "DocumentWindowsTest.h"

#include "courtform/editor/Uvk4OrganisationBlock.h"
#include "framework/widgets/Uvk4FirmRegNo.h"
#include "framework/widgets/Uvk4Stripe.h"
#include "framework/widgets/Uvk4TabControl.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/MessageBoxPresenter.h"
#include "shell/MRUfiles.h"
#include "support/InputPaths.h"
#include "support/WindowInput.h"
#include "support/XInput.h"
#include "support/XmlTreeDifference.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace shelltest;

const QStringList CLawyers{QStringLiteral("Dr. Első"), QStringLiteral("Dr. Második")};

// The bound control of the paper that holds W (W itself, or the control W is part of).
IvkXMLInputControl *BoundControl(QWidget *W, const QWidget *Paper)
{
    for (; W && W != Paper; W = W->parentWidget())
        if (auto *Control = dynamic_cast<IvkXMLInputControl *>(W))
            return Control;
    return nullptr;
}

// A field of the document's paper that has the focus (not the paper itself).
bool InFieldOf(IvkDocumentWindow &Document)
{
    QWidget *Paper = Document.DocumentPaper();
    QWidget *Focus = QApplication::focusWidget();
    return Paper && Focus && Focus != Paper && Paper->isAncestorOf(Focus);
}

// The lowest field in view that takes a typed letter: not the paper's first,
// so that coming back to it is no accident of Tab order.
QWidget *LowestFieldInView(QAbstractScrollArea &Paper)
{
    if (!FieldInView(Paper, false))
        return nullptr;
    QWidget *Lowest = nullptr;
    for (QWidget *W : Paper.viewport()->findChildren<QWidget *>())
        if (SuitsTyping(W, false, Paper.viewport()) &&
            (!Lowest || W->mapTo(Paper.viewport(), QPoint()).y() > Lowest->mapTo(Paper.viewport(), QPoint()).y()))
            Lowest = W;
    return Lowest;
}

class DocumentFocusTest : public DocumentWindowsManagedTest
{
protected:
    void SetUp() override
    {
        DocumentWindowsManagedTest::SetUp();
        StoreLawyers(CLawyers);
    }

    // The main window shown and active, its lawyer list holding both lawyers.
    bool Ready(TForm1 &Main)
    {
        Main.resize(1280, 900);
        return ShowActive(Main) && Main.LawyerCombo() && Main.LawyerCombo()->count() >= 2;
    }

    void TearDown() override
    {
        vk::setSaveFileHook(nullptr);
        TvkVisualFirmDoc::SetSaveFileChooser(nullptr);
        DocumentWindowsManagedTest::TearDown();
    }

    IvkDocumentWindow *WindowOf(TForm1 &Main, TDocKind Kind)
    {
        TvkVisualDocument *Host = Main.VisualDocument();
        if (!Host)
            return nullptr;
        return Kind == kdRequest ? Host->vkVisualFirmDoc() : Kind == kdTemplate ? Host->vkVisualSZMDoc() : Host->vkVisualLODoc();
    }

    // The document saved as File, whatever its validation says, and read back.
    vk::xml::DocumentPtr Saved(IvkDocumentWindow &Document, const QString &File)
    {
        vk::setSaveFileHook([File](const vk::SaveFileRequest &) { return File; });
        TvkVisualFirmDoc::SetSaveFileChooser([File](QWidget *, const QString &) { return File; });
        RecordingPresenter Answers;
        EXPECT_TRUE(Document.SaveFileAs()) << "the document was not saved";
        vk::xml::ParseResult Read = vk::xml::Document::load(File);
        return Read ? std::move(Read.document) : nullptr;
    }

    // The keyboard on the field, with a click at its end, and Text typed
    // there; false when the field did not take it.
    bool TypeInto(TForm1 &Main, QWidget *Field, const QString &Text)
    {
        vktest::WindowClick(Field, QPoint(Field->width() - 3, Field->height() / 2));
        if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == Field; }))
            return false;
        vktest::WindowKey(&Main, Qt::Key_End);
        const QString Before = TextOf(Field);
        vktest::WindowType(&Main, Text);
        return TextOf(Field) == Before + Text;
    }
};

// --- a close of the other document

enum TCloseWay { cwCtrlF4, cwMenu };

struct TCloseCase
{
    const char *Name;
    TDocKind Left;
    TDocKind Closed;
    TCloseWay Way;
};

void PrintTo(const TCloseCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TCloseCase CCloseCases[] = {
    {"RequestLeftTemplateClosedByCtrlF4", kdRequest, kdTemplate, cwCtrlF4},
    {"RequestLeftFoundingDocumentClosedThroughTheMenu", kdRequest, kdFounding, cwMenu},
    {"TemplateLeftRequestClosedByCtrlF4", kdTemplate, kdRequest, cwCtrlF4},
    {"TemplateLeftRequestClosedThroughTheMenu", kdTemplate, kdRequest, cwMenu},
    {"FoundingDocumentLeftRequestClosedByCtrlF4", kdFounding, kdRequest, cwCtrlF4},
    {"FoundingDocumentLeftRequestClosedThroughTheMenu", kdFounding, kdRequest, cwMenu},
};

// An item of the Fájl menu with the mouse: the menu bar's "Fájl", then the item.
void ClickFileMenuItem(TForm1 &Main, const QString &Caption)
{
    QMenuBar *Bar = Main.menuBar();
    QAction *File = nullptr;
    for (QAction *A : Bar->actions())
        if (A->text() == QStringLiteral("&Fájl"))
            File = A;
    ASSERT_NE(File, nullptr);
    vktest::WindowClick(Bar, Bar->actionGeometry(File).center());
    QMenu *Menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        Menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return Menu && Menu->isVisible() && Menu->menuAction() == File;
    })) << "the Fájl menu did not open";
    QAction *Item = nullptr;
    for (QAction *A : Menu->actions())
        if (A->text() == Caption)
            Item = A;
    ASSERT_NE(Item, nullptr) << "the menu holds no " << Caption.toStdString();
    ASSERT_TRUE(Item->isEnabled());
    vktest::WindowClick(Menu, Menu->actionGeometry(Item).center());
}

// Page Down and Ctrl+End move the paper to its end, and the lawyer list keeps
// the lawyer chosen before.
void PagingKeysMoveThePaperNotTheLawyer(TForm1 &Main, QAbstractScrollArea &Paper, const QComboBox &Lawyers, int Chosen,
                                        const QString &ChosenName)
{
    const auto LawyerKept = [&](const char *Key) {
        EXPECT_EQ(Lawyers.currentIndex(), Chosen) << Key << " chose \"" << Lawyers.currentText().toStdString()
                                                  << "\" instead of \"" << ChosenName.toStdString() << '"';
    };
    QScrollBar *Bar = Paper.verticalScrollBar();
    const int Top = Bar->value();
    vktest::WindowKey(&Main, Qt::Key_PageDown);
    QApplication::processEvents();
    EXPECT_GT(Bar->value(), Top) << "Page Down did not move the paper";
    LawyerKept("Page Down");
    const int Paged = Bar->value();
    vktest::WindowKey(&Main, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_GT(Bar->value(), Paged) << "Ctrl+End did not move the paper";
    EXPECT_EQ(Bar->value(), Bar->maximum()) << "Ctrl+End did not reach the paper's end";
    LawyerKept("Ctrl+End");
}

class CloseFocusTest : public DocumentFocusTest, public testing::WithParamInterface<TCloseCase>
{
};

TEST_P(CloseFocusTest, TheKeyboardIsInTheDocumentLeftAndTheLawyerStays)
{
    const TCloseCase &C = GetParam();
    TForm1 Main;
    ASSERT_TRUE(Ready(Main));
    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    QComboBox *Lawyers = Main.LawyerCombo();

    // The user works in a field of the document that is to stay.
    IvkDocumentWindow *Left = OpenThroughFileOpen(Main, C.Left);
    ASSERT_NE(Left, nullptr) << "the document did not open";
    Documents.append(Left);
    auto *Paper = qobject_cast<QAbstractScrollArea *>(Left->DocumentPaper());
    ASSERT_NE(Paper, nullptr);
    QWidget *Field = LowestFieldInView(*Paper);
    ASSERT_NE(Field, nullptr) << "no line edit to type into";
    vktest::WindowClick(Field, Field->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Field; })) << FocusName();
    // The letter is to come where the click left the caret.
    const QString Expected = TextOf(Field).insert(static_cast<QLineEdit *>(Field)->cursorPosition(), QLatin1Char('q'));

    // The other document comes in front, and is closed.
    IvkDocumentWindow *Other = OpenThroughFileOpen(Main, C.Closed);
    ASSERT_NE(Other, nullptr) << "the second document did not open";
    Documents.append(Other);
    ASSERT_EQ(Main.VisualDocument()->FrontWindow(), Other);
    Other->StoreCurrentXML();
    const int Chosen = Lawyers->currentIndex();
    const QString ChosenName = Lawyers->currentText();
    if (C.Way == cwCtrlF4)
        vktest::WindowKey(&Main, Qt::Key_F4, Qt::ControlModifier);
    else
        ClickFileMenuItem(Main, QStringLiteral("Be&zárás"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowOf(Main, C.Closed) == nullptr; })) << "the document was not closed";
    Documents.removeOne(Other);
    ASSERT_EQ(Main.VisualDocument()->FrontWindow(), Left);
    QApplication::processEvents();

    // A letter typed at once goes into the field the user left.
    vktest::WindowType(&Main, QStringLiteral("q"));
    EXPECT_EQ(QApplication::focusWidget(), Field) << "the keyboard is on " << FocusName();
    EXPECT_EQ(TextOf(Field).toLower().toStdString(), Expected.toLower().toStdString())
        << "the letter did not land where the caret was";
    EXPECT_TRUE(Left->vkDocument()->IsDocumentModified()) << "the letter did not reach the document";

    PagingKeysMoveThePaperNotTheLawyer(Main, *Paper, *Lawyers, Chosen, ChosenName);
}

INSTANTIATE_TEST_SUITE_P(Closes, CloseFocusTest, testing::ValuesIn(CCloseCases),
                         [](const testing::TestParamInfo<TCloseCase> &Info) { return CaseName(Info.param.Name); });

// --- a document opened or made

// ewFailed: a damaged file opened while the document is open.
enum TComeWay { ewOpen, ewRecent, ewNew, ewFailed };

struct TComeCase
{
    const char *Name;
    TComeWay Way;
    TDocKind Kind;
    TFirmMenu Menu; // ewNew: the submenu
    int Tag;        // ewNew: its item
    // What is typed: a request's first field is its registration number,
    // whose boxes take digits.
    const char16_t *Typed;
};

void PrintTo(const TComeCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TComeCase CComeCases[] = {
    {"OpenRequest", ewOpen, kdRequest, TFirmMenu::Registration, 0, u"12"},
    {"OpenTemplate", ewOpen, kdTemplate, TFirmMenu::Registration, 0, u"qz"},
    {"OpenFoundingDocument", ewOpen, kdFounding, TFirmMenu::Registration, 0, u"qz"},
    {"RecentFoundingDocument", ewRecent, kdFounding, TFirmMenu::Registration, 0, u"qz"},
    {"NewRegistrationRequest", ewNew, kdRequest, TFirmMenu::Registration, 7, u"12"},
    {"NewChangeRequest", ewNew, kdRequest, TFirmMenu::Change, 8, u"12"},
    {"NewFoundingDocument", ewNew, kdFounding, TFirmMenu::FoundingDocument, tlotKftTársaságiSzerződés, u"qz"},
    {"FailedOpenBesideARequest", ewFailed, kdRequest, TFirmMenu::Registration, 0, u"12"},
    {"FailedOpenBesideATemplate", ewFailed, kdTemplate, TFirmMenu::Registration, 0, u"qz"},
};

class ComeFocusTest : public DocumentFocusTest, public testing::WithParamInterface<TComeCase>
{
};

TEST_P(ComeFocusTest, ALetterTypedAtOnceLandsInTheDocumentAndIsSaved)
{
    const TComeCase &C = GetParam();
    TForm1 Main;
    ASSERT_TRUE(Ready(Main));
    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    const QString NewFile = DataRoot() + QStringLiteral("new.xml");
    vk::setSaveFileHook([&](const vk::SaveFileRequest &) { return NewFile; });
    TvkVisualFirmDoc::SetSaveFileChooser([&](QWidget *, const QString &) { return NewFile; });

    // The user last worked in the toolbar, as after choosing a lawyer.
    Main.LawyerCombo()->setFocus(Qt::MouseFocusReason);
    IvkDocumentWindow *Document = nullptr;
    switch (C.Way) {
    case ewOpen:
        Document = OpenThroughFileOpen(Main, C.Kind);
        break;
    case ewRecent: {
        // Opened once and closed, then chosen from the recent files.
        Document = OpenThroughFileOpen(Main, C.Kind);
        ASSERT_NE(Document, nullptr);
        const QString File = Document->Filename();
        Main.ActFileCloseExecute();
        ASSERT_EQ(Main.VisualDocument(), nullptr);
        Main.LawyerCombo()->setFocus(Qt::MouseFocusReason);
        Main.MRUFiles1Click(nullptr, File);
        Document = WindowOf(Main, C.Kind);
        break;
    }
    case ewNew:
        Main.FirmMenuItem(C.Menu, C.Tag)->trigger();
        Document = WindowOf(Main, C.Kind);
        break;
    case ewFailed: {
        Document = OpenThroughFileOpen(Main, C.Kind);
        ASSERT_NE(Document, nullptr);
        const QString Damaged = DataRoot() + QStringLiteral("damaged.xml");
        WriteFile(Damaged, QByteArrayLiteral("<Nyomtatv"));
        // The user scrolled to the end and went to the lawyer list.
        auto *Paper = qobject_cast<QAbstractScrollArea *>(Document->DocumentPaper());
        ASSERT_NE(Paper, nullptr);
        Paper->verticalScrollBar()->setValue(Paper->verticalScrollBar()->maximum());
        QApplication::processEvents();
        Main.LawyerCombo()->setFocus(Qt::MouseFocusReason);
        Messages.expect(QString::fromUtf16(SShowFileCorrupt));
        Main.ActFileOpenAccept(Damaged);
        break;
    }
    }
    ASSERT_NE(Document, nullptr) << "the document did not come";
    Documents.append(Document);
    ASSERT_EQ(Main.VisualDocument()->FrontWindow(), Document);
    const QByteArray Stored = C.Way == ewNew ? QByteArray() : FileBytes(Document->Filename());

    const QString Typed = QString::fromUtf16(C.Typed);
    vktest::WindowType(&Main, Typed);
    ASSERT_TRUE(InFieldOf(*Document)) << "the keyboard is on " << FocusName();
    QWidget *Viewport = static_cast<QAbstractScrollArea *>(Document->DocumentPaper())->viewport();
    const QWidget *Focus = QApplication::focusWidget();
    EXPECT_TRUE(Viewport->rect().contains(QRect(Focus->mapTo(Viewport, QPoint()), QSize(1, Focus->height()))))
        << "the field the keyboard is on stands out of view";
    IvkXMLInputControl *Field = BoundControl(QApplication::focusWidget(), Document->DocumentPaper());
    ASSERT_NE(Field, nullptr) << FocusName() << " is no field";
    const QString Value = Field->GetXMLValue();
    EXPECT_TRUE(Value.contains(Typed, Qt::CaseInsensitive)) << "the field shows \"" << Value.toStdString() << '"';

    // A registration number begun anew no longer checks: the request asks
    // before it is saved so.
    if (C.Kind == kdRequest)
        Messages.expect(QString::fromUtf16(SConfirmFaultyDocument), vk::Ok);
    vktest::WindowKey(&Main, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    const QString File = C.Way == ewNew ? NewFile : Document->Filename();
    const QByteArray Saved = FileBytes(File);
    ASSERT_FALSE(Saved.isEmpty()) << "nothing was saved";
    // The field's whole value as an element's text.
    const QByteArray Element = '>' + Value.toHtmlEscaped().toUtf8() + '<';
    EXPECT_TRUE(Saved.contains(Element)) << "the file does not hold " << Element.toStdString();
    EXPECT_FALSE(Stored.contains(Element)) << "the file held it before";
}

INSTANTIATE_TEST_SUITE_P(Comes, ComeFocusTest, testing::ValuesIn(CComeCases),
                         [](const testing::TestParamInfo<TComeCase> &Info) { return CaseName(Info.param.Name); });

// --- a long request brought back by the tabs

// The element the outermost frame holding W shows: its page's entry.
vk::xml::Node FrameElement(QWidget *W, const QWidget *Paper)
{
    TvkStripe *Frame = nullptr;
    for (; W && W != Paper; W = W->parentWidget())
        if (auto *Stripe = qobject_cast<TvkStripe *>(W))
            Frame = Stripe;
    IvkXMLHandlerComponent *Handler = Frame ? Frame->GetNodeHandler() : nullptr;
    return Handler ? Handler->GetXMLNode() : vk::xml::Node();
}

bool Within(const vk::xml::Node &Element, const vk::xml::Node &Ancestor)
{
    for (vk::xml::Node N = Element; !N.isNull(); N = N.parent())
        if (N == Ancestor)
            return true;
    return false;
}

// "Külföldi cég, szervezet esetén a nyilvántartási szám" of a member's
// organisation, wholly in view; nil when none is.
QWidget *ForeignRegistrationInView(QAbstractScrollArea &Paper)
{
    QWidget *Found = nullptr;
    for (QWidget *W : Paper.viewport()->findChildren<QWidget *>()) {
        auto *Block = dynamic_cast<TvkOrganisationBlock *>(W);
        QWidget *Field = Block ? Block->vkKülföldiNyilvántartásiSzám : nullptr;
        if (Field && SuitsTyping(Field, false, Paper.viewport()) &&
            (!Found || Field->mapTo(Paper.viewport(), QPoint()).y() < Found->mapTo(Paper.viewport(), QPoint()).y()))
            Found = Field;
    }
    return Found;
}

// The same field far down the 40-entry request, Page Down ×32 and on until
// one comes into view; nil when none does.
QWidget *FarForeignRegistration(QWidget &Main, QAbstractScrollArea &Paper)
{
    QWidget *Field = nullptr;
    for (int Press = 1; Press <= 80 && (Press <= 33 || !Field); ++Press) {
        vktest::WindowKey(&Main, Qt::Key_PageDown);
        QApplication::processEvents();
        if (Press >= 32)
            Field = ForeignRegistrationInView(Paper);
    }
    return Field;
}

enum TBackWay { bwCtrlTab, bwCtrlShiftTab, bwTabClick, bwTabBarLeft, bwTabBarWheel };

// Where the keyboard is while the paper is turned far away: still in the
// typed field, or in the lawyer list the user went to, which lets the paper
// give the field's page back to the pool.
enum TBackStay { bsInField, bsInLawyerList };

struct TBackCase
{
    const char *Name;
    TDocKind Between; // opened while the request is behind
    TBackWay Back;
    TBackStay Stay;
};

void PrintTo(const TBackCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TBackCase CBackCases[] = {
    {"CtrlTabAfterATemplate", kdTemplate, bwCtrlTab, bsInField},
    {"TabClickAfterATemplate", kdTemplate, bwTabClick, bsInField},
    {"CtrlTabAfterAFoundingDocument", kdFounding, bwCtrlTab, bsInField},
    {"TabClickAfterAFoundingDocument", kdFounding, bwTabClick, bsInField},
    {"CtrlShiftTabAfterAFoundingDocument", kdFounding, bwCtrlShiftTab, bsInField},
    {"TabBarLeftAfterATemplate", kdTemplate, bwTabBarLeft, bsInField},
    {"TabBarWheelAfterATemplate", kdTemplate, bwTabBarWheel, bsInField},
    {"LawyerListThenCtrlTabAfterATemplate", kdTemplate, bwCtrlTab, bsInLawyerList},
    {"LawyerListThenTabClickAfterAFoundingDocument", kdFounding, bwTabClick, bsInLawyerList},
    {"LawyerListThenTabBarLeftAfterAFoundingDocument", kdFounding, bwTabBarLeft, bsInLawyerList},
};

class BackFocusTest : public DocumentFocusTest, public testing::WithParamInterface<TBackCase>
{
};

// The realistic 40-entry Kft registration, Page Down ×32 to a member's
// organisation, "Bb" typed into its foreign registration number, perhaps a
// visit to the lawyer list, the paper turned far up with the wheel; a contract
// template or a founding document opened through File › Open, and the request
// brought back by the tabs: a key typed at once lands in a field in view, in
// the entry that field shows, and the saved file changes in that element only.
TEST_P(BackFocusTest, ALetterTypedAtOnceLandsInTheEntryTheFieldInViewShows)
{
    const TBackCase &C = GetParam();
    TForm1 Main;
    ASSERT_TRUE(Ready(Main));
    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);

    const QString File = SavedRequest(dtRegistration, 40, false);
    ASSERT_FALSE(File.isEmpty());
    Main.ActFileOpenAccept(File);
    IvkDocumentWindow *Request = WindowOf(Main, kdRequest);
    ASSERT_NE(Request, nullptr) << "the request did not open";
    Documents.append(Request);
    auto *Paper = qobject_cast<QAbstractScrollArea *>(Request->DocumentPaper());
    ASSERT_NE(Paper, nullptr);
    QApplication::processEvents();

    QWidget *Field = FarForeignRegistration(Main, *Paper);
    ASSERT_NE(Field, nullptr) << "no member's organisation came into view";
    vktest::WindowClick(Field, QPoint(std::min(20, Field->width() / 2), Field->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Field; })) << FocusName();
    vktest::WindowType(&Main, QStringLiteral("Bb"));
    ASSERT_EQ(TextOf(Field).toStdString(), "Bb");
    const vk::xml::Node Typed = vktest::BoundElement(dynamic_cast<TvkXMLInputControlBase *>(Field));
    ASSERT_FALSE(Typed.isNull());
    ASSERT_EQ(Typed.peekText().toStdString(), "Bb");
    const vk::xml::Node TypedEntry = FrameElement(Field, Paper);
    ASSERT_FALSE(TypedEntry.isNull());
    if (C.Stay == bsInLawyerList) {
        // The user goes to the lawyer list and leaves it as it was.
        QComboBox *Lawyers = Main.LawyerCombo();
        vktest::WindowClick(Lawyers, Lawyers->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Lawyers->view()->isVisible(); })) << "the lawyer list did not open";
        vktest::WindowKey(Lawyers->view(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Lawyers->view()->isVisible(); })) << "the lawyer list did not close";
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Lawyers; })) << FocusName();
    }

    // The wheel turned far up.
    QScrollBar *Bar = Paper->verticalScrollBar();
    const int Far = std::max(0, Bar->value() - 8 * Paper->viewport()->height());
    for (int Notch = 0; Notch < 400 && Bar->value() > Far; ++Notch) {
        vktest::WindowWheel(Paper->viewport(), Paper->viewport()->rect().center(), 120);
        QApplication::processEvents();
    }
    ASSERT_LE(Bar->value(), Far) << "the wheel did not move the paper";
    if (C.Stay == bsInLawyerList) {
        ASSERT_NE(FrameElement(Field, Paper), TypedEntry) << "the typed field's page was not given back to the pool";
    }
    const vk::xml::DocumentPtr Before = Saved(*Request, DataRoot() + QStringLiteral("before.xml"));
    ASSERT_TRUE(Before);
    ASSERT_TRUE(vktest::TreeValues(Before->documentElement()).filter(QRegularExpression(QStringLiteral("=Bb$"))).size() == 1);

    // Another document in front, then the request again.
    IvkDocumentWindow *Between = nullptr;
    if (C.Between == kdTemplate) {
        Between = OpenThroughFileOpen(Main, kdTemplate);
    } else {
        const QString Founding = DataRoot() + QStringLiteral("kft-full.xml");
        QFile::remove(Founding);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VK_FIXTURES_DIR "/founding/kft-full.xml"), Founding));
        Main.ActFileOpenAccept(Founding);
        Between = WindowOf(Main, kdFounding);
    }
    ASSERT_NE(Between, nullptr) << "the second document did not open";
    Documents.append(Between);
    ASSERT_EQ(Main.VisualDocument()->FrontWindow(), Between);
    QApplication::processEvents();
    TvkPageControl *Tabs = Main.VisualDocument()->PageControl();
    QTabBar *TabBar = Tabs->tabBar();
    switch (C.Back) {
    case bwCtrlTab:
        vktest::WindowKey(&Main, Qt::Key_Tab, Qt::ControlModifier);
        break;
    case bwTabClick: {
        const int Index = Tabs->indexOf(Main.VisualDocument()->TabSheet1);
        ASSERT_GE(Index, 0);
        vktest::WindowClick(TabBar, TabBar->tabRect(Index).center());
        break;
    }
    case bwCtrlShiftTab:
        vktest::WindowKey(&Main, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case bwTabBarLeft:
        // The user goes to the tabs by Shift+Tab.
        for (int Press = 0; Press < 30 && QApplication::focusWidget() != TabBar; ++Press) {
            vktest::WindowKey(&Main, Qt::Key_Backtab, Qt::ShiftModifier);
            QApplication::processEvents();
        }
        ASSERT_EQ(QApplication::focusWidget(), TabBar) << "Shift+Tab did not reach the tabs but " << FocusName();
        ASSERT_EQ(Main.VisualDocument()->FrontWindow(), Between);
        vktest::WindowKey(&Main, Qt::Key_Left);
        break;
    case bwTabBarWheel:
        // A notch away from the user: the tab before.
        vktest::WindowWheel(TabBar, TabBar->rect().center(), 120);
        break;
    }
    ASSERT_EQ(Main.VisualDocument()->FrontWindow(), Request) << "the request did not come to the front";

    // A key typed at once: a digit, which the request's first field (its
    // registration number) takes too.
    vktest::WindowType(&Main, QStringLiteral("7"));
    QWidget *Focus = QApplication::focusWidget();
    ASSERT_TRUE(InFieldOf(*Request)) << "the keyboard is on " << FocusName();
    QWidget *Viewport = Paper->viewport();
    EXPECT_TRUE(Focus->isVisible() && Viewport->rect().contains(QRect(Focus->mapTo(Viewport, QPoint()),
                                                                      QSize(1, Focus->height()))))
        << "the keyboard is on a field at y " << Focus->mapTo(Viewport, QPoint()).y() << ", out of the "
        << Viewport->height() << "-pixel view";
    auto *Control = dynamic_cast<TvkXMLInputControlBase *>(BoundControl(Focus, Request->DocumentPaper()));
    ASSERT_NE(Control, nullptr) << FocusName() << " is no field";
    const vk::xml::Node Landed = vktest::BoundElement(Control);
    ASSERT_FALSE(Landed.isNull()) << "the keyboard is on a field bound to no element";
    if (C.Stay == bsInLawyerList) {
        // The field typed in shows another entry now, or none: the keyboard
        // goes to the document's first field, the registration number.
        EXPECT_NE(dynamic_cast<TvkFirmRegNo *>(Control), nullptr)
            << "the keyboard is on " << FocusName() << ", not on the request's first field";
    }
    const QString Shown = Control->GetXMLValue();
    EXPECT_TRUE(Shown.contains(u'7')) << FocusName() << " shows \"" << Shown.toStdString() << '"';
    EXPECT_EQ(Landed.peekText().toStdString(), Shown.toStdString()) << "the key went into another element";
    EXPECT_TRUE(Within(Landed, FrameElement(Focus, Request->DocumentPaper())))
        << "the field's element is not in the entry its page shows";
    if (Landed != Typed) {
        EXPECT_EQ(Typed.peekText().toStdString(), "Bb") << "the first entry's text changed";
    }

    // The saved file changes in that element only.
    const vk::xml::DocumentPtr After = Saved(*Request, DataRoot() + QStringLiteral("after.xml"));
    ASSERT_TRUE(After);
    const QStringList Added = vktest::ValuesMissing(After->documentElement(), Before->documentElement());
    const QStringList Gone = vktest::ValuesMissing(Before->documentElement(), After->documentElement());
    ASSERT_EQ(Added.size(), 1) << "the file has new values: " << Added.join(u"; ").toStdString();
    EXPECT_TRUE(Added.first().endsWith(u'=' + Shown.trimmed())) << Added.first().toStdString();
    EXPECT_LE(Gone.size(), 1) << "the file lost values: " << Gone.join(u"; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backs, BackFocusTest, testing::ValuesIn(CBackCases),
                         [](const testing::TestParamInfo<TBackCase> &Info) { return CaseName(Info.param.Name); });

// --- an exit cancelled at the second question

enum TExitWay { xwMenu, xwAltF4 };

struct TExitCase
{
    const char *Name;
    TExitWay Way;
    vk::MessageButton First; // the answer to the first document's question
};

void PrintTo(const TExitCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TExitCase CExitCases[] = {
    {"KilepesFirstNo", xwMenu, vk::No},
    {"KilepesFirstYes", xwMenu, vk::Yes},
    {"AltF4FirstNo", xwAltF4, vk::No},
    {"AltF4FirstYes", xwAltF4, vk::Yes},
};

class ExitFocusTest : public DocumentFocusTest, public testing::WithParamInterface<TExitCase>
{
protected:
    // A click into the lowest field in view of the document, and "q" typed
    // there; the field, nil when there is none.
    QWidget *ChangeLowestField(TForm1 &Main, IvkDocumentWindow &Document)
    {
        auto *Paper = qobject_cast<QAbstractScrollArea *>(Document.DocumentPaper());
        QWidget *Field = Paper ? LowestFieldInView(*Paper) : nullptr;
        if (!Field)
            return nullptr;
        vktest::WindowClick(Field, Field->rect().center());
        if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == Field; }))
            return nullptr;
        vktest::WindowType(&Main, QStringLiteral("q"));
        return Document.vkDocument()->IsDocumentModified() ? Field : nullptr;
    }
};

// A request and a founding document open, each changed, the founding
// document in front; Fájl › Kilépés or Alt+F4, the founding document's
// question answered Nem or Igen, the request's Mégse: the request stays, a
// letter typed at once lands in the field the user had there and in its
// saved file, and Page Down and Ctrl+End move its paper, not the lawyer.
TEST_P(ExitFocusTest, TheKeyboardIsInTheDocumentLeftAndTheLawyerStays)
{
    const TExitCase &C = GetParam();
    TForm1 Main;
    ASSERT_TRUE(Ready(Main));
    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    QComboBox *Lawyers = Main.LawyerCombo();

    IvkDocumentWindow *Request = OpenThroughFileOpen(Main, kdRequest);
    ASSERT_NE(Request, nullptr) << "the request did not open";
    Documents.append(Request);
    QWidget *Field = ChangeLowestField(Main, *Request);
    ASSERT_NE(Field, nullptr) << "no field of the request took a letter";
    const QString Expected = TextOf(Field).insert(static_cast<QLineEdit *>(Field)->cursorPosition(), QLatin1Char('q'));
    IvkDocumentWindow *Founding = OpenThroughFileOpen(Main, kdFounding);
    ASSERT_NE(Founding, nullptr) << "the founding document did not open";
    Documents.append(Founding);
    ASSERT_NE(ChangeLowestField(Main, *Founding), nullptr) << "no field of the founding document took a letter";
    ASSERT_EQ(Main.VisualDocument()->FrontWindow(), Founding);
    const int Chosen = Lawyers->currentIndex();
    const QString ChosenName = Lawyers->currentText();

    const auto Question = [](IvkDocumentWindow *Document) {
        return QString::fromUtf16(SAskSaveChanges).replace(QStringLiteral("%s"), Document->vkDocument()->GetTitle());
    };
    Messages.expect(Question(Founding), C.First);
    Messages.expect(Question(Request), vk::Cancel);
    if (C.Way == xwMenu)
        ClickFileMenuItem(Main, QStringLiteral("&Kilépés"));
    else if (UnderWindowManager())
        ASSERT_TRUE(vktest::RunXdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+F4")}));
    else
        Main.windowHandle()->close(); // what the window system does on Alt+F4
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowOf(Main, kdFounding) == nullptr && Messages.shown().size() >= 2; }))
        << "the exit did not ask both questions";
    Documents.removeOne(Founding);
    ASSERT_TRUE(Main.isVisible()) << "the program ended";
    ASSERT_EQ(Main.VisualDocument()->FrontWindow(), Request);
    QApplication::processEvents();

    // A letter typed at once goes into the field the user had, and is saved.
    vktest::WindowType(&Main, QStringLiteral("q"));
    EXPECT_EQ(QApplication::focusWidget(), Field) << "the keyboard is on " << FocusName();
    EXPECT_EQ(TextOf(Field).toLower().toStdString(), Expected.toLower().toStdString())
        << "the letter did not land where the caret was";
    const QString File = DataRoot() + QStringLiteral("left.xml");
    TvkVisualFirmDoc::SetSaveFileChooser([File](QWidget *, const QString &) { return File; });
    {
        RecordingPresenter Answers;
        ASSERT_TRUE(Request->SaveFileAs()) << "the request was not saved";
    }
    const QByteArray Element = '>' + Expected.toHtmlEscaped().toUtf8() + '<';
    EXPECT_TRUE(FileBytes(File).toLower().contains(Element.toLower())) << "the file does not hold " << Element.toStdString();

    auto *Paper = qobject_cast<QAbstractScrollArea *>(Request->DocumentPaper());
    ASSERT_NE(Paper, nullptr);
    PagingKeysMoveThePaperNotTheLawyer(Main, *Paper, *Lawyers, Chosen, ChosenName);
}

INSTANTIATE_TEST_SUITE_P(Exits, ExitFocusTest, testing::ValuesIn(CExitCases),
                         [](const testing::TestParamInfo<TExitCase> &Info) { return CaseName(Info.param.Name); });

// --- a road taken after another document came and went

// How the other document went before the user typed far down the one in front.
enum TGoneWay { gwNone, gwCtrlF4, gwMenu, gwExitCancelled };

// What the user does next, the document in front staying in front.
enum TRoad {
    rdCloseCancelled, // Ctrl+F4, Mégse at the save question
    rdDamagedFile,    // a non-XML file opened, the message answered
    rdNewByKeys,      // Fájl › Új by the menu keys, Ctrl+Tab back
    rdOpenCtrlTab,    // File › Open of the other kind, Ctrl+Tab back
    rdOpenTabClick,   // File › Open of the other kind, a click on the tab
};

struct TRoadCase
{
    const char *Name;
    TDocKind Front;
    TGoneWay Gone;
    TRoad Road;
};

void PrintTo(const TRoadCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TRoadCase CRoadCases[] = {
    {"RequestTemplateGoneByCtrlF4ThenCloseCancelled", kdRequest, gwCtrlF4, rdCloseCancelled},
    {"RequestTemplateGoneByExitThenCloseCancelled", kdRequest, gwExitCancelled, rdCloseCancelled},
    {"RequestTemplateGoneByExitThenDamagedFile", kdRequest, gwExitCancelled, rdDamagedFile},
    {"RequestTemplateGoneThroughTheMenuThenNewByKeys", kdRequest, gwMenu, rdNewByKeys},
    {"RequestTemplateGoneByCtrlF4ThenOpenAndCtrlTab", kdRequest, gwCtrlF4, rdOpenCtrlTab},
    {"RequestTemplateGoneThroughTheMenuThenOpenAndTabClick", kdRequest, gwMenu, rdOpenTabClick},
    {"TemplateRequestGoneByCtrlF4ThenCloseCancelled", kdTemplate, gwCtrlF4, rdCloseCancelled},
    {"TemplateRequestGoneThroughTheMenuThenDamagedFile", kdTemplate, gwMenu, rdDamagedFile},
    {"TemplateRequestGoneByExitThenOpenAndCtrlTab", kdTemplate, gwExitCancelled, rdOpenCtrlTab},
    {"TemplateRequestGoneByCtrlF4ThenNewByKeys", kdTemplate, gwCtrlF4, rdNewByKeys},
    {"FoundingRequestGoneByCtrlF4ThenOpenAndTabClick", kdFounding, gwCtrlF4, rdOpenTabClick},
    {"FoundingRequestGoneByExitThenCloseCancelled", kdFounding, gwExitCancelled, rdCloseCancelled},
    {"FoundingRequestGoneThroughTheMenuThenNewByKeys", kdFounding, gwMenu, rdNewByKeys},
    {"FoundingRequestGoneByCtrlF4ThenDamagedFile", kdFounding, gwCtrlF4, rdDamagedFile},
    // Nothing came and went before.
    {"RequestAloneThenCloseCancelled", kdRequest, gwNone, rdCloseCancelled},
    {"TemplateAloneThenOpenAndCtrlTab", kdTemplate, gwNone, rdOpenCtrlTab},
    {"FoundingAloneThenDamagedFile", kdFounding, gwNone, rdDamagedFile},
};

class RoadFocusTest : public DocumentFocusTest, public testing::WithParamInterface<TRoadCase>
{
protected:
    // The document of the kind opened through File › Open: the 40-entry
    // request, the filled template, the full Kft founding document.
    IvkDocumentWindow *OpenFront(TForm1 &Main, TDocKind Kind)
    {
        if (Kind == kdTemplate)
            return OpenThroughFileOpen(Main, kdTemplate);
        QString File;
        if (Kind == kdRequest) {
            File = SavedRequest(dtRegistration, 40, false);
        } else {
            File = DataRoot() + QStringLiteral("kft-full.xml");
            QFile::remove(File);
            if (!QFile::copy(QStringLiteral(VK_FIXTURES_DIR "/founding/kft-full.xml"), File))
                return nullptr;
        }
        Main.ActFileOpenAccept(File);
        return WindowOf(Main, Kind);
    }

    static QString Question(IvkDocumentWindow *Document)
    {
        return QString::fromUtf16(SAskSaveChanges).replace(QStringLiteral("%s"), Document->vkDocument()->GetTitle());
    }
};

// The user types near the top of the document in front, another document is
// opened and closed (or not), then the user types far down the first one and
// takes one road that leaves it in front: a key typed at once lands in that
// field, in view, and against the file saved before the typing the saved file
// changes in that element only.
TEST_P(RoadFocusTest, ALetterTypedAtOnceLandsInTheFieldTypedInLast)
{
    const TRoadCase &C = GetParam();
    const TDocKind Other = C.Front == kdRequest ? kdTemplate : kdRequest;
    TForm1 Main;
    ASSERT_TRUE(Ready(Main));
    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);

    IvkDocumentWindow *Front = OpenFront(Main, C.Front);
    ASSERT_NE(Front, nullptr) << "the document did not open";
    Documents.append(Front);
    auto *Paper = qobject_cast<QAbstractScrollArea *>(Front->DocumentPaper());
    ASSERT_NE(Paper, nullptr);
    QWidget *Top = FieldInView(*Paper, false);
    ASSERT_NE(Top, nullptr);
    ASSERT_TRUE(TypeInto(Main, Top, QStringLiteral("Aa"))) << "the top field took no letters";

    if (C.Gone != gwNone) {
        IvkDocumentWindow *Gone = OpenThroughFileOpen(Main, Other);
        ASSERT_NE(Gone, nullptr) << "the other document did not open";
        Documents.append(Gone);
        ASSERT_EQ(Main.VisualDocument()->FrontWindow(), Gone);
        Gone->StoreCurrentXML();
        switch (C.Gone) {
        case gwCtrlF4:
            vktest::WindowKey(&Main, Qt::Key_F4, Qt::ControlModifier);
            break;
        case gwMenu:
            ClickFileMenuItem(Main, QStringLiteral("Be&zárás"));
            break;
        default:
            // The exit closes the other one and asks about the first: Mégse.
            Messages.expect(Question(Front), vk::Cancel);
            ClickFileMenuItem(Main, QStringLiteral("&Kilépés"));
            break;
        }
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QTest::qWaitFor([&] { return WindowOf(Main, Other) == nullptr; })) << "the other one stayed";
        Documents.removeOne(Gone);
        ASSERT_TRUE(Main.isVisible()) << "the program ended";
        ASSERT_EQ(Main.VisualDocument()->FrontWindow(), Front);
    }

    // Far down the document, the user types into a field.
    QWidget *Field = nullptr;
    if (C.Front == kdRequest) {
        Field = FarForeignRegistration(Main, *Paper);
    } else {
        for (int Press = 0; Press < 6; ++Press) {
            vktest::WindowKey(&Main, Qt::Key_PageDown);
            QApplication::processEvents();
        }
        Field = LowestFieldInView(*Paper);
    }
    ASSERT_NE(Field, nullptr) << "no field far down came into view";
    ASSERT_NE(Field, Top);
    // Saved before, so that the document is changed when the road begins.
    const vk::xml::DocumentPtr Before = Saved(*Front, DataRoot() + QStringLiteral("before.xml"));
    ASSERT_TRUE(Before);
    ASSERT_TRUE(TypeInto(Main, Field, QStringLiteral("Bb"))) << "the field took no letters";
    const QString Key = C.Front == kdRequest ? QStringLiteral("7") : QStringLiteral("q");
    const QString Expected = TextOf(Field) + Key;

    // The road.
    switch (C.Road) {
    case rdCloseCancelled:
        Messages.expect(Question(Front), vk::Cancel);
        vktest::WindowKey(&Main, Qt::Key_F4, Qt::ControlModifier);
        break;
    case rdDamagedFile: {
        const QString Damaged = DataRoot() + QStringLiteral("damaged.xml");
        WriteFile(Damaged, QByteArrayLiteral("PK\x03\x04 nem XML"));
        Messages.expect(QString::fromUtf16(SShowFileCorrupt));
        Main.ActFileOpenAccept(Damaged);
        break;
    }
    case rdNewByKeys:
        // Fájl › Új › Szerződésminta › Korlátolt felelősségű társaság beside
        // the request; beside the others, Fájl › Új › Cégnévfoglalási kérelem.
        vktest::WindowKey(&Main, Qt::Key_F, Qt::AltModifier);
        vktest::WindowKey(&Main, Qt::Key_J);
        if (C.Front == kdRequest) {
            vktest::WindowKey(&Main, Qt::Key_S);
            vktest::WindowKey(&Main, Qt::Key_K);
        } else {
            vktest::WindowKey(&Main, Qt::Key_F);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return Main.VisualDocument()->FrontWindow() != Front; }))
            << "no new document came to the front";
        Documents.append(Main.VisualDocument()->FrontWindow());
        vktest::WindowKey(&Main, Qt::Key_Tab, Qt::ControlModifier);
        break;
    case rdOpenCtrlTab:
    case rdOpenTabClick: {
        IvkDocumentWindow *Opened = OpenThroughFileOpen(Main, Other);
        ASSERT_NE(Opened, nullptr) << "the other document did not open";
        Documents.append(Opened);
        ASSERT_EQ(Main.VisualDocument()->FrontWindow(), Opened);
        if (C.Road == rdOpenCtrlTab) {
            vktest::WindowKey(&Main, Qt::Key_Tab, Qt::ControlModifier);
        } else {
            TvkPageControl *Tabs = Main.VisualDocument()->PageControl();
            TvkVisualDocument *Host = Main.VisualDocument();
            const int Index = Tabs->indexOf(C.Front == kdRequest    ? Host->TabSheet1
                                            : C.Front == kdTemplate ? Host->TabSheet2
                                                                    : Host->TabSheet3);
            ASSERT_GE(Index, 0);
            // Clicked where the user sees it, once the tab bar is laid out.
            QApplication::processEvents();
            vktest::WindowClick(Tabs->tabBar(), Tabs->tabBar()->tabRect(Index).center());
        }
        break;
    }
    }
    if (HasFatalFailure())
        return;
    ASSERT_EQ(Main.VisualDocument()->FrontWindow(), Front) << "the document did not come back to the front";
    QApplication::processEvents();

    // A key typed at once.
    vktest::WindowType(&Main, Key);
    ASSERT_EQ(QApplication::focusWidget(), Field) << "the keyboard is on " << FocusName();
    QWidget *Viewport = Paper->viewport();
    EXPECT_TRUE(Viewport->rect().contains(QRect(Field->mapTo(Viewport, QPoint()), QSize(1, Field->height()))))
        << "the field stands at y " << Field->mapTo(Viewport, QPoint()).y() << ", out of the "
        << Viewport->height() << "-pixel view";
    EXPECT_EQ(TextOf(Field).toStdString(), Expected.toStdString()) << "the key did not land at the field's end";

    // The saved file changes in that element only.
    const vk::xml::DocumentPtr After = Saved(*Front, DataRoot() + QStringLiteral("after.xml"));
    ASSERT_TRUE(After);
    // The founding document stamps each save with its time.
    const QRegularExpression Stamp(QStringLiteral("/XmlGenerálásIdőpontja="));
    QStringList Added = vktest::ValuesMissing(After->documentElement(), Before->documentElement());
    QStringList Lost = vktest::ValuesMissing(Before->documentElement(), After->documentElement());
    Added.removeIf([&](const QString &V) { return V.contains(Stamp); });
    Lost.removeIf([&](const QString &V) { return V.contains(Stamp); });
    ASSERT_EQ(Added.size(), 1) << "the file has new values: " << Added.join(u"; ").toStdString();
    EXPECT_TRUE(Added.first().endsWith(u'=' + Expected)) << Added.first().toStdString();
    EXPECT_LE(Lost.size(), 1) << "the file lost values: " << Lost.join(u"; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Roads, RoadFocusTest, testing::ValuesIn(CRoadCases),
                         [](const testing::TestParamInfo<TRoadCase> &Info) { return CaseName(Info.param.Name); });

// --- on the desktop: a founding document come to the front takes the keys

enum TDeskRoad {
    drClosedThenCtrlO, // a change request closed (Ctrl+F4, "Nem"), the founding document opened by Ctrl+O
    drCtrlTab,         // from a registration the user typed in, Ctrl+Tab to the founding document
};

struct TDeskCase
{
    const char *Name;
    TDeskRoad Road;
};

void PrintTo(const TDeskCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TDeskCase CDeskCases[] = {
    {"ChangeRequestClosedThenCtrlO", drClosedThenCtrlO},
    {"CtrlTabFromARegistration", drCtrlTab},
};

class DesktopRoadTest : public DocumentFocusTest, public testing::WithParamInterface<TDeskCase>
{
protected:
    // The window Qt gives the keys to, named for a failure.
    static std::string FocusWindowName()
    {
        QWindow *Window = QGuiApplication::focusWindow();
        if (!Window)
            return "none";
        std::string Name = '"' + Window->title().toStdString() + '"' + (Window->isVisible() ? "" : " (hidden)");
        for (QWidget *Top : QApplication::topLevelWidgets())
            if (Top->windowHandle() == Window)
                Name += std::string(" ") + typeid(*Top).name();
        return Name;
    }
};

// Every key through the X server, the question and the file dialog real
// windows: after the founding document comes to the front, a Tab moves the
// keyboard within it and a letter lands in its field.
TEST_P(DesktopRoadTest, ATabAndALetterReachTheFoundingDocument)
{
    if (!UnderWindowManager())
        GTEST_SKIP() << "keys through the X server under a window manager";
    const TDeskCase &C = GetParam();
    TForm1 Main;
    ASSERT_TRUE(Ready(Main));
    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    vk::MessageBoxPresenter RealBoxes;
    vk::MessagePresenter *Scripted = vk::messagePresenter();
    vk::setMessagePresenter(&RealBoxes);
    const auto Restore = qScopeGuard([Scripted] { vk::setMessagePresenter(Scripted); });
    const QString Founding = DataRoot() + QStringLiteral("kft-full.xml");
    QFile::remove(Founding);
    ASSERT_TRUE(QFile::copy(QStringLiteral(VK_FIXTURES_DIR "/founding/kft-full.xml"), Founding));
    QStringList Windows; // the windows that came
    ModalScript RealModal{[&](QDialog &Dialog) {
        if (auto *Files = qobject_cast<QFileDialog *>(&Dialog)) {
            Files->setOption(QFileDialog::DontUseNativeDialog);
            Windows << QStringLiteral("file dialog");
            return vktest::AnsweredByKeys(Dialog, {QStringLiteral("Return")}, Founding);
        }
        if (qobject_cast<QMessageBox *>(&Dialog)) {
            Windows << QStringLiteral("question");
            return vktest::AnsweredByKeys(Dialog, {QStringLiteral("alt+n")});
        }
        return 0;
    }};

    const QString Request = SavedRequest(C.Road == drCtrlTab ? dtRegistration : dtChange, 2);
    ASSERT_FALSE(Request.isEmpty());
    Main.ActFileOpenAccept(Request);
    IvkDocumentWindow *First = WindowOf(Main, kdRequest);
    ASSERT_NE(First, nullptr) << "the request did not open";
    Documents.append(First);
    if (C.Road == drCtrlTab) {
        Main.ActFileOpenAccept(Founding);
        ASSERT_NE(WindowOf(Main, kdFounding), nullptr) << "the founding document did not open";
        Documents.append(WindowOf(Main, kdFounding));
        ASSERT_TRUE(vktest::XKeys({QStringLiteral("ctrl+Tab")}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Main.VisualDocument()->FrontWindow() == First; }));
    }
    // The user types in the request.
    auto *Paper = qobject_cast<QAbstractScrollArea *>(First->DocumentPaper());
    ASSERT_NE(Paper, nullptr);
    QWidget *Field = FieldInView(*Paper, false);
    ASSERT_NE(Field, nullptr);
    ASSERT_TRUE(vktest::XClick(Field->mapToGlobal(QPoint(Field->width() - 3, Field->height() / 2))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Field; })) << FocusName();
    ASSERT_TRUE(vktest::XType(QStringLiteral("Aa")));

    if (C.Road == drClosedThenCtrlO) {
        ASSERT_TRUE(vktest::XKeys({QStringLiteral("ctrl+F4")}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !WindowOf(Main, kdRequest); }, vktest::CWindowManagerSettleMs))
            << "the request was not closed; windows: " << Windows.join(u", ").toStdString();
        Documents.removeOne(First);
        ASSERT_TRUE(vktest::XKeys({QStringLiteral("ctrl+o")}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return WindowOf(Main, kdFounding) != nullptr; }, vktest::CWindowManagerSettleMs))
            << "the founding document did not open; windows: " << Windows.join(u", ").toStdString();
        Documents.append(WindowOf(Main, kdFounding));
    } else {
        ASSERT_TRUE(vktest::XKeys({QStringLiteral("ctrl+Tab")}));
    }
    IvkDocumentWindow *Document = WindowOf(Main, kdFounding);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Main.VisualDocument()->FrontWindow() == Document; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Main.isActiveWindow() && InFieldOf(*Document); },
                                vktest::CWindowManagerSettleMs))
        << "the keyboard is not in a field of the founding document but on " << FocusName() << "; windows: "
        << Windows.join(u", ").toStdString() << "; the main window is " << (Main.isActiveWindow() ? "" : "not ")
        << "active, its focus on " << (Main.focusWidget() ? typeid(*Main.focusWidget()).name() : "nothing")
        << ", the focus window " << FocusWindowName() << ", the active window "
        << (QApplication::activeWindow() ? typeid(*QApplication::activeWindow()).name() : "none") << ", popup "
        << (QApplication::activePopupWidget() ? typeid(*QApplication::activePopupWidget()).name() : "none");

    // A Tab moves the keyboard within the document; the way back lands where it was.
    QWidget *Start = QApplication::focusWidget();
    ASSERT_TRUE(vktest::XKeys({QStringLiteral("Tab")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != Start; }, vktest::CWindowManagerSettleMs))
        << "Tab did not move the keyboard from " << FocusName();
    ASSERT_TRUE(vktest::XKeys({QStringLiteral("shift+Tab")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Start; }, vktest::CWindowManagerSettleMs))
        << "Shift+Tab did not come back but is on " << FocusName();
    // A letter lands in the field and reaches the document.
    Document->StoreCurrentXML();
    const QString Was = TextOf(Start);
    ASSERT_TRUE(vktest::XType(QStringLiteral("Z")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return TextOf(Start).size() == Was.size() + 1; }, vktest::CWindowManagerSettleMs))
        << "the letter did not land in the field, which shows \"" << TextOf(Start).toStdString() << '"';
    EXPECT_TRUE(TextOf(Start).contains(u'Z'));
    EXPECT_TRUE(Document->vkDocument()->IsDocumentModified()) << "the letter did not reach the document";
}

INSTANTIATE_TEST_SUITE_P(Desktop, DesktopRoadTest, testing::ValuesIn(CDeskCases),
                         [](const testing::TestParamInfo<TDeskCase> &Info) { return CaseName(Info.param.Name); });

} // namespace
