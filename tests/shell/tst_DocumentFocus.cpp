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
// digits), and Ctrl+S writes it into the file. Every key and click goes to the
// main window through the window system.

#include "DocumentWindowsTest.h"

#include "framework/widgets/Uvk4TabControl.h"
#include "platform/widgets/FileDialogs.h"
#include "shell/MRUfiles.h"
#include "support/WindowInput.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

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

    IvkDocumentWindow *WindowOf(TForm1 &Main, TDocKind Kind)
    {
        TvkVisualDocument *Host = Main.VisualDocument();
        if (!Host)
            return nullptr;
        return Kind == kdRequest ? Host->vkVisualFirmDoc() : Kind == kdTemplate ? Host->vkVisualSZMDoc() : Host->vkVisualLODoc();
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

// Fájl › Bezárás with the mouse: the menu bar's "Fájl", then the item.
void CloseThroughTheMenu(TForm1 &Main)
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
        if (A->text() == QStringLiteral("Be&zárás"))
            Item = A;
    ASSERT_NE(Item, nullptr) << "the menu holds no Bezárás";
    ASSERT_TRUE(Item->isEnabled());
    vktest::WindowClick(Menu, Menu->actionGeometry(Item).center());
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
        CloseThroughTheMenu(Main);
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

    // The paging keys move the paper, not the lawyer.
    const auto LawyerKept = [&](const char *Key) {
        EXPECT_EQ(Lawyers->currentIndex(), Chosen) << Key << " chose \"" << Lawyers->currentText().toStdString()
                                                   << "\" instead of \"" << ChosenName.toStdString() << '"';
    };
    QScrollBar *Bar = Paper->verticalScrollBar();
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
protected:
    void TearDown() override
    {
        vk::setSaveFileHook(nullptr);
        TvkVisualFirmDoc::SetSaveFileChooser(nullptr);
        DocumentFocusTest::TearDown();
    }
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

} // namespace
