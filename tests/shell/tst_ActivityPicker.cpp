// The activity picker of the main window: a Kft registration request open
// beside a Kft contract template or founding document, the main activity's
// toolbar pressed, the picker worked by presses and keys given to its window.
// A request entry with neither code nor name offers no line: a real line picked
// writes its code and name; with no real activity the list is empty, OK cannot
// be pressed, and closing the picker leaves the activity as it was. A founding
// document keeps an activity by its name alone: whatever line it is offered,
// taken by a click and OK, by the keys or by a double-click, leaves its main
// activity named on the paper and in the saved file, while the template keeps
// a code that comes without a name.
//
// ctest runs these cases offscreen, and once more on a virtual X server of its
// own (xvfb-run) where the suite starts openbox.

#include "DocumentWindowsTest.h"

#include "contract/editor/UVisualSZMDoc.h"
#include "contract/editor/Uvk4SZM_tevekenysegi_kor.h"
#include "contract/editor/Uvk4TEAORPicker.h"
#include "courtform/model/Uvk4XMLGeneralData.h"
#include "courtform/model/Uvk4XMLGeneralEntries.h"
#include "founding/editor/UVisualLODoc.h"
#include "founding/editor/Uvk4LO_TEAOR.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/widgets/Uvk4TEAOR.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"
#include "support/FieldListDriver.h"
#include "support/WindowInput.h"
#include "support/WindowManager.h"
#include "support/XmlPaths.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

int SettleMs()
{
    return QGuiApplication::platformName() == u"xcb"_s ? vktest::CWindowManagerSettleMs : 1000;
}

QString ChildText(const vk::xml::Node &Node, const QString &Name)
{
    const vk::xml::Node Child = Node.isNull() ? vk::xml::Node() : Node.findChild(Name);
    return Child.isNull() ? QString() : Child.peekText();
}

// The request's activity section (rovat 9).
Uvk4XMLGenerator::TRovat_09 *ActivitySection(IvkDocumentWindow *Request)
{
    TvkDocument *Document = Request ? Request->vkDocument() : nullptr;
    if (!Document)
        return nullptr;
    const vk::xml::Node Node = Document->GetXMLDocument()->documentElement().findChild(u"CégbejegyzésiKérelem"_s);
    auto *Kérelem = dynamic_cast<Uvk4XMLGenerator::TCégbejegyzésiKérelem *>(Document->GetHandler(Node));
    return Kérelem && Kérelem->ÁltalánosAdatok ? Kérelem->ÁltalánosAdatok->Rovat_09 : nullptr;
}

// The request's activities, code and name: the main entry, then one entry
// each. A new request's entries are empty.
void SetActivities(Uvk4XMLGenerator::TRovat_09 *Section, const QList<std::pair<QString, QString>> &Activities)
{
    const qsizetype Entries = Activities.size() - 1;
    while (Section->GetAlrovatok().size() < Entries)
        Section->ContinueLastAlrovat();
    while (Section->GetAlrovatok().size() > Entries)
        Section->RemoveAlrovat(Section->GetAlrovatok().last());
    for (qsizetype I = 0; I < Activities.size(); ++I) {
        auto *Entry = I == 0 ? Section->Alrovat1
                             : dynamic_cast<Uvk4XMLGenerator::TAlrovat_09 *>(Section->GetAlrovatok().at(I - 1));
        ASSERT_NE(Entry, nullptr);
        Entry->TEÁOR25->SetXMLNodeText(Activities.at(I).first);
        Entry->TevékenységiKörMegnevezés->SetXMLNodeText(Activities.at(I).second);
    }
}

enum TDocument { dcTemplate, dcFounding };

// The main activity of the document open beside the request, as the user sees it.
struct TMainActivity
{
    QWidget *Stripe = nullptr;
    QWidget *Text = nullptr; // what a click goes into
    TvkMemo *Memo = nullptr;
    TvkTEAOR *Code = nullptr;
    std::function<TvkTEAORToolbar *()> Toolbar;
    // The document's activity element: the template's holds the code and the
    // name, the founding document's only the name.
    std::function<vk::xml::Node()> Element;
};

struct TPickerCase
{
    const char *Name;
    TDocument Document;
    bool CloseByEsc; // else Mégse is clicked
};

void PrintTo(const TPickerCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TPickerCase CPickerCases[] = {
    {"ContractTemplate", dcTemplate, false},
    {"FoundingDocument", dcFounding, true},
};

// What the picker showed and what was done in it.
struct TPickerRun
{
    bool Shown = false;
    QStringList Lines;     // the picker's lines
    QStringList DropLines; // the rows its open drop-down showed
    bool OKAtStart = true;
    bool OKAfterEnter = true;
    QString Chosen;
};

class ActivityPickerWindowsTest : public shelltest::DocumentWindowsManagedTest
{
protected:
    // A Kft registration request opened through File > Open, and beside it a
    // new Kft template or a Kft founding document opened the same way; the
    // window of the second is the last.
    bool OpenBesideRequest(TForm1 &Main, TDocument Kind, QList<IvkDocumentWindow *> &Documents)
    {
        if (!OpenThroughFileOpen(Main, {shelltest::kdRequest}, Documents))
            return false;
        if (Kind == dcFounding)
            return OpenThroughFileOpen(Main, {shelltest::kdFounding}, Documents);
        Main.ÚjSzerződésminta(vkSZMKft);
        if (!Main.VisualDocument()->vkVisualSZMDoc())
            return false;
        Documents.append(Main.VisualDocument()->vkVisualSZMDoc());
        return true;
    }

    // The template's activities typed in, the main one (as MainCode) and every
    // further one: none is left empty (the founding document's sample has them).
    static void FillTemplateActivities(IvkDocumentWindow *Document, const TMainActivity &A, const QString &MainCode)
    {
        for (QWidget *W : Document->Widget()->findChildren<QWidget *>())
            if (auto *Panel = dynamic_cast<TvkSZM_Tevekenysegi_kor_panel *>(W)) {
                TvkTEAOR *Code = Panel->vkTEAOR1;
                ClickInto(Document, Panel, Code, Code->BoxRect(0).center());
                vktest::WindowType(Code, Panel == A.Stripe ? MainCode : u"6920"_s);
                QApplication::processEvents();
                ASSERT_FALSE(Panel->vkMemo1->GetText().isEmpty())
                    << "no name for the typed code " << Code->GetXMLValue().toStdString();
            }
    }

    static TMainActivity MainActivity(IvkDocumentWindow *Document, TDocument Kind)
    {
        TMainActivity A;
        for (QWidget *W : Document->Widget()->findChildren<QWidget *>()) {
            if (auto *Chapter = dynamic_cast<TvkSZMTevekenysegChapterBase *>(W)) {
                TvkSZM_Tevekenysegi_kor_panel *Panel = Chapter->vkFotevekenyseg;
                A = {Panel, Panel->vkMemo1->viewport(), Panel->vkMemo1, Panel->vkTEAOR1,
                     [Panel] { return Panel->TEAORToolbar(); }, {}};
                break;
            }
            if (auto *Chapter = dynamic_cast<TvkLOTEAORTevekenysegiKorok *>(W)) {
                TvkLOTEAORTevekenysegiKor *Input = Chapter->vkLOTKFotevekenyseg;
                A = {Input, Input->vkmemTevekenysegiKorMegnevezes->viewport(), Input->vkmemTevekenysegiKorMegnevezes,
                     Input->vkTEAOR, [Input] { return Input->Toolbar(); }, {}};
                break;
            }
        }
        const QString ChapterName = Kind == dcTemplate ? u"CégTevékenységiKöre"_s : u"TevékenységiKörök"_s;
        A.Element = [Document, ChapterName] {
            const vk::xml::Node Chapter = vktest::FindElement(Document->XMLDocument()->documentElement(), ChapterName);
            return Chapter.isNull() ? Chapter : Chapter.findChild(u"Főtevékenység"_s);
        };
        return A;
    }

    // Target of Stripe clicked at At, the stripe first brought into view and
    // the focus taken out of it, so that the click enters it anew.
    static void ClickInto(IvkDocumentWindow *Document, QWidget *Stripe, QWidget *Target, QPoint At)
    {
        if (auto *Template = dynamic_cast<TvkVisualSZMDoc *>(Document->Widget()))
            Template->ListView1->setFocus(Qt::MouseFocusReason);
        else
            static_cast<TvkVisualLODoc *>(Document->Widget())->ListViewLO->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        TOiletPaper *Paper = nullptr;
        if (auto *Template = dynamic_cast<TvkVisualSZMDoc *>(Document->Widget()))
            Paper = Template->Paper();
        else
            Paper = static_cast<TvkVisualLODoc *>(Document->Widget())->OiletPaperLO;
        const auto TopOf = [&] { return Stripe->mapTo(Paper->viewport(), QPoint()).y(); };
        for (int Round = 0; Round < 3 && TopOf() != 40; ++Round) {
            Paper->SetVScrollPos(std::clamp(Paper->verticalScrollBar()->value() + TopOf() - 40, 0,
                                            Paper->verticalScrollBar()->maximum()));
            QApplication::processEvents();
        }
        // Entering a wide memo may have moved the paper sideways.
        Paper->horizontalScrollBar()->setValue(0);
        QApplication::processEvents();
        vktest::WindowClick(Target, At);
        QApplication::processEvents();
    }

    // The activity clicked into; its toolbar once shown.
    static TvkTEAORToolbar *Enter(IvkDocumentWindow *Document, const TMainActivity &A)
    {
        ClickInto(Document, A.Stripe, A.Text, QPoint(20, A.Text->height() / 2));
        (void)QTest::qWaitFor([&] { return A.Toolbar() && A.Toolbar()->isVisible(); }, SettleMs());
        return A.Toolbar();
    }

    // The picker shown for real and active, as the toolbar's button shows it.
    static bool ShowPicker(TvkTEAORPicker &Picker)
    {
        Picker.show();
        if (!QTest::qWaitForWindowExposed(&Picker, SettleMs()))
            return false;
        QApplication::setActiveWindow(&Picker);
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &Picker; }, SettleMs());
    }

    // The toolbar's button pressed; Work works the picker shown. What the picker
    // offered, or nothing when none was shown.
    static TPickerRun RunPicker(TvkTEAORToolbar *Toolbar,
                                const std::function<void(TvkTEAORPicker &, TPickerRun &)> &Work)
    {
        TPickerRun Run;
        shelltest::ModalScript Script([&](QDialog &Dialog) {
            auto *Picker = dynamic_cast<TvkTEAORPicker *>(&Dialog);
            if (!Picker || !ShowPicker(*Picker))
                return 0;
            Run.Shown = true;
            Run.Lines = Picker->Lines();
            Run.OKAtStart = Picker->Button1->isEnabled();
            Work(*Picker, Run);
            vktest::Settle();
            const int Result = Picker->result();
            Picker->hide();
            return Result;
        });
        QToolButton *Button = Toolbar->sbtnLaunchTEAORPicker;
        vktest::WindowClick(Button, Button->rect().center());
        QApplication::processEvents();
        return Run;
    }

    // Opens the picker's drop-down by a press, as the user does; on a loaded
    // machine the window manager may lose the first press of a new window.
    static vktest::TFieldList OpenList(TvkTEAORPicker &Picker, TPickerRun &Run)
    {
        const vktest::TFieldList Field = vktest::FieldListOf(Picker.vkEditWithList1);
        if (!vktest::PressToOpen(Field)) {
            QTest::qWait(200);
            vktest::PressToOpen(Field);
        }
        if (QAbstractItemView *List = Field.List())
            for (int Row = 0; Row < List->model()->rowCount(); ++Row)
                Run.DropLines << List->model()->index(Row, 0).data().toString();
        return Field;
    }
};

class ActivityPickerTest : public ActivityPickerWindowsTest, public testing::WithParamInterface<TPickerCase>
{
};

TEST_P(ActivityPickerTest, OnlyRealActivitiesAreOfferedAndNothingElseIsWritten)
{
    const TPickerCase &C = GetParam();
    TForm1 Main;
    ASSERT_TRUE(ShowActive(Main));
    QList<IvkDocumentWindow *> Documents;
    ASSERT_TRUE(OpenBesideRequest(Main, C.Document, Documents));
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    IvkDocumentWindow *Document = Documents.last();
    Uvk4XMLGenerator::TRovat_09 *Section = ActivitySection(Documents.first());
    ASSERT_NE(Section, nullptr);
    const TMainActivity A = MainActivity(Document, C.Document);
    ASSERT_NE(A.Stripe, nullptr) << "no main activity";

    if (C.Document == dcTemplate) {
        ASSERT_NO_FATAL_FAILURE(FillTemplateActivities(Document, A, u"6210"_s));
    }
    {
        SCOPED_TRACE("no real activity");
        SetActivities(Section, {{}, {}});
        const QString Memo = A.Memo->GetText();
        const QString Code = A.Code->GetXMLValue();
        ASSERT_FALSE(Memo.isEmpty());
        const QString Before = Document->XMLDocument()->toString();
        TvkTEAORToolbar *Toolbar = Enter(Document, A);
        ASSERT_NE(Toolbar, nullptr) << "no toolbar on entering the activity";
        const TPickerRun Run = RunPicker(Toolbar, [&C](TvkTEAORPicker &Picker, TPickerRun &Run) {
            // Enter, the list's press and OK, as a user tries them.
            vktest::WindowKey(&Picker, Qt::Key_Return);
            vktest::Settle();
            if (!Picker.isVisible())
                return;
            Run.OKAfterEnter = Picker.Button1->isEnabled();
            const vktest::TFieldList Field = OpenList(Picker, Run);
            if (Field.IsOpen() && !Run.DropLines.isEmpty())
                vktest::ClickRow(Field, 0);
            else if (Field.IsOpen())
                vktest::WindowKey(Field.List(), Qt::Key_Escape);
            vktest::Settle();
            vktest::WindowClick(Picker.Button1, Picker.Button1->rect().center());
            vktest::Settle();
            if (!Picker.isVisible())
                return;
            if (C.CloseByEsc)
                vktest::WindowKey(&Picker, Qt::Key_Escape);
            else
                vktest::WindowClick(Picker.Button2, Picker.Button2->rect().center());
        });
        ASSERT_TRUE(Run.Shown);
        EXPECT_TRUE(Run.Lines.isEmpty()) << Run.Lines.join(u'|').toStdString();
        EXPECT_TRUE(Run.DropLines.isEmpty()) << Run.DropLines.join(u'|').toStdString();
        EXPECT_FALSE(Run.OKAtStart);
        EXPECT_FALSE(Run.OKAfterEnter) << "Enter closed the picker";
        EXPECT_EQ(A.Memo->GetText().toStdString(), Memo.toStdString());
        EXPECT_EQ(A.Code->GetXMLValue().toStdString(), Code.toStdString());
        EXPECT_TRUE(Document->XMLDocument()->toString() == Before) << "the document changed";
    }
    {
        SCOPED_TRACE("empty entries beside real ones");
        SetActivities(Section, {{},
                                {u"7020"_s, u"Üzletviteli, egyéb üzletvezetési tanácsadás"_s},
                                {},
                                {u"4711"_s, u"Élelmiszer jellegű vegyes kiskereskedelem"_s}});
        TvkTEAORToolbar *Toolbar = Enter(Document, A);
        ASSERT_NE(Toolbar, nullptr) << "no toolbar on entering the activity";
        const TPickerRun Run = RunPicker(Toolbar, [](TvkTEAORPicker &Picker, TPickerRun &Run) {
            const vktest::TFieldList Field = OpenList(Picker, Run);
            if (!Field.IsOpen() || Run.DropLines.isEmpty())
                return;
            vktest::ClickRow(Field, 0);
            vktest::Settle();
            Run.Chosen = Picker.vkEditWithList1->GetText();
            vktest::WindowClick(Picker.Button1, Picker.Button1->rect().center());
        });
        ASSERT_TRUE(Run.Shown);
        EXPECT_FALSE(Run.OKAtStart);
        ASSERT_FALSE(Run.Lines.isEmpty()) << "the request's real activities are not offered";
        EXPECT_EQ(Run.DropLines, Run.Lines);
        for (const QString &Line : Run.DropLines)
            EXPECT_FALSE(Line.trimmed().isEmpty()) << "a blank line among " << Run.DropLines.join(u'|').toStdString();
        ASSERT_EQ(Run.Chosen.toStdString(), Run.Lines.first().toStdString());
        const QString Code = Run.Chosen.section(u' ', 0, 0);
        const QString Name = Run.Chosen.section(u' ', 1);
        ASSERT_EQ(Code.size(), 4) << Run.Chosen.toStdString();
        EXPECT_EQ(A.Code->GetXMLValue().toStdString(), Code.toStdString());
        EXPECT_EQ(A.Memo->GetText().toStdString(), Name.toStdString());
        const vk::xml::Node Element = A.Element();
        ASSERT_FALSE(Element.isNull()) << "the document has no main activity";
        if (C.Document == dcTemplate) {
            EXPECT_EQ(ChildText(Element, u"TEÁOR_08"_s).toStdString(), Code.toStdString());
            EXPECT_EQ(ChildText(Element, u"TevékenységiKörMegnevezés"_s).toStdString(), Name.toStdString());
        } else {
            EXPECT_EQ(Element.peekText().toStdString(), Name.toStdString());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, ActivityPickerTest, testing::ValuesIn(CPickerCases),
                         [](const testing::TestParamInfo<TPickerCase> &Info) { return std::string(Info.param.Name); });

// How the user takes a line of the picker.
enum TPickWay {
    pwClickAndOK,  // the list opened by a press, the line clicked, OK clicked
    pwKeys,        // Down opens the list, Down moves to the line, Enter takes it, Enter again is OK
    pwDoubleClick, // the line double-clicked; OK clicked when the picker is still open
};

struct TPickCase
{
    const char *Name;
    TDocument Document;
    TPickWay Way;
    // The lines offered, in order; each is picked in turn.
    QStringList Lines;
};

void PrintTo(const TPickCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

// The request's activities: two codes without a name that the activity-code
// list does not know ("6201" is no code of TEÁOR'25), one it knows, and a
// named one.
const QList<std::pair<QString, QString>> CCodeOnlyActivities = {
    {u"6201"_s, {}},
    {u"9999"_s, {}},
    {u"6210"_s, {}},
    {u"7020"_s, u"Üzletviteli, egyéb üzletvezetési tanácsadás"_s},
};

// The founding document is offered only what it can keep, each with its name;
// the template, which keeps the code, every line.
const QStringList CFoundingLines = {u"6210 Számítógépes programozás"_s,
                                    u"7020 Üzletviteli, egyéb üzletvezetési tanácsadás"_s};
const QStringList CTemplateLines = {u"6201"_s, u"6210"_s, u"7020 Üzletviteli, egyéb üzletvezetési tanácsadás"_s,
                                    u"9999"_s};

const TPickCase CPickCases[] = {
    {"FoundingDocumentByClickAndOK", dcFounding, pwClickAndOK, CFoundingLines},
    {"FoundingDocumentByKeys", dcFounding, pwKeys, CFoundingLines},
    {"FoundingDocumentByDoubleClick", dcFounding, pwDoubleClick, CFoundingLines},
    {"ContractTemplateByClickAndOK", dcTemplate, pwClickAndOK, CTemplateLines},
    {"ContractTemplateByKeys", dcTemplate, pwKeys, CTemplateLines},
    {"ContractTemplateByDoubleClick", dcTemplate, pwDoubleClick, CTemplateLines},
};

class ActivityPickTest : public ActivityPickerWindowsTest, public testing::WithParamInterface<TPickCase>
{
protected:
    // The line at Row taken in the picker shown, the way the case says.
    static void Pick(TvkTEAORPicker &Picker, TPickerRun &Run, int Row, TPickWay Way)
    {
        if (Way == pwKeys) {
            vktest::WindowKey(&Picker, Qt::Key_Down);
            vktest::Settle();
            QAbstractItemView *List = vktest::FieldListOf(Picker.vkEditWithList1).List();
            if (!List)
                return;
            // The list opens with no line chosen: the arrow keys move to the line.
            for (int Step = 0; List->currentIndex().row() != Row && Step <= List->model()->rowCount(); ++Step)
                vktest::WindowKey(List, List->currentIndex().row() < Row ? Qt::Key_Down : Qt::Key_Up);
            vktest::WindowKey(List, Qt::Key_Return);
            vktest::Settle();
            Run.Chosen = Picker.vkEditWithList1->GetText();
            vktest::WindowKey(&Picker, Qt::Key_Return);
            return;
        }
        const vktest::TFieldList Field = OpenList(Picker, Run);
        if (!Field.IsOpen() || Row >= Run.DropLines.size())
            return;
        if (Way == pwClickAndOK) {
            vktest::ClickRow(Field, Row);
        } else {
            // Over the line's text. The first click takes the line and closes
            // the list; the second lands on what lies under the pointer then.
            QAbstractItemView *List = Field.List();
            const QModelIndex Index = List->model()->index(Row, 0);
            List->scrollTo(Index);
            const QPoint At(List->visualRect(Index).left() + 20, List->visualRect(Index).center().y());
            const QPoint Global = List->viewport()->mapToGlobal(At);
            vktest::WindowClick(List->viewport(), At);
            QApplication::processEvents();
            if (Picker.isVisible() && Picker.rect().contains(Picker.mapFromGlobal(Global)))
                QTest::mouseDClick(Picker.windowHandle(), Qt::LeftButton, Qt::NoModifier, Picker.mapFromGlobal(Global));
        }
        vktest::Settle();
        Run.Chosen = Picker.vkEditWithList1->GetText();
        if (Picker.isVisible())
            vktest::WindowClick(Picker.Button1, Picker.Button1->rect().center());
    }
};

TEST_P(ActivityPickTest, EveryLineOfferedLeavesWhatTheDocumentCanKeep)
{
    const TPickCase &C = GetParam();
    TForm1 Main;
    ASSERT_TRUE(ShowActive(Main));
    QList<IvkDocumentWindow *> Documents;
    ASSERT_TRUE(OpenBesideRequest(Main, C.Document, Documents));
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    IvkDocumentWindow *Document = Documents.last();
    Uvk4XMLGenerator::TRovat_09 *Section = ActivitySection(Documents.first());
    ASSERT_NE(Section, nullptr);
    const TMainActivity A = MainActivity(Document, C.Document);
    ASSERT_NE(A.Stripe, nullptr) << "no main activity";
    if (C.Document == dcTemplate) {
        ASSERT_NO_FATAL_FAILURE(FillTemplateActivities(Document, A, u"5829"_s));
    }
    SetActivities(Section, CCodeOnlyActivities);

    // Every line the picker offers, taken in turn; the first picker tells which.
    QStringList Offered;
    for (qsizetype I = 0; I == 0 || I < Offered.size(); ++I) {
        // The main activity as the user left it: "Egyéb szoftverkiadás", typed
        // as its code.
        ClickInto(Document, A.Stripe, A.Code, A.Code->BoxRect(0).center());
        vktest::WindowType(A.Code, u"5829"_s);
        QApplication::processEvents();
        ASSERT_EQ(A.Memo->GetText().toStdString(), "Egyéb szoftverkiadás");

        TvkTEAORToolbar *Toolbar = Enter(Document, A);
        ASSERT_NE(Toolbar, nullptr) << "no toolbar on entering the activity";
        QString Line;
        const TPickerRun Run = RunPicker(Toolbar, [&](TvkTEAORPicker &Picker, TPickerRun &Run) {
            if (Offered.isEmpty())
                Offered = Run.Lines;
            if (I >= Offered.size())
                return;
            Line = Offered.at(I);
            const qsizetype Row = Run.Lines.indexOf(Line);
            if (Row >= 0)
                Pick(Picker, Run, static_cast<int>(Row), C.Way);
            if (Picker.isVisible())
                vktest::WindowKey(&Picker, Qt::Key_Escape);
        });
        ASSERT_TRUE(Run.Shown);
        // The picker gone, the main window has the keyboard again.
        ASSERT_TRUE(ShowActive(Main));
        if (I == 0) {
            EXPECT_EQ(Offered.join(u'|').toStdString(), C.Lines.join(u'|').toStdString());
        }
        ASSERT_FALSE(Offered.isEmpty()) << "nothing is offered";
        SCOPED_TRACE(Line.toStdString());
        EXPECT_EQ(Run.Lines.join(u'|').toStdString(), Offered.join(u'|').toStdString())
            << "the same activity held, another offer";
        ASSERT_EQ(Run.Chosen.toStdString(), Line.toStdString()) << "the line was not taken";

        const qsizetype Blank = Line.indexOf(u' ');
        const QString Code = Line.left(Blank < 0 ? Line.size() : Blank);
        const QString Name = Blank < 0 ? QString() : Line.mid(Blank + 1);
        EXPECT_EQ(A.Code->GetXMLValue().toStdString(), Code.toStdString());
        EXPECT_EQ(A.Memo->GetText().toStdString(), Name.toStdString());
        if (C.Document == dcTemplate) {
            // The template keeps the code, with or without a name.
            const vk::xml::Node Element = A.Element();
            ASSERT_FALSE(Element.isNull()) << "the template has no main activity";
            EXPECT_EQ(ChildText(Element, u"TEÁOR_08"_s).toStdString(), Code.toStdString());
            EXPECT_EQ(ChildText(Element, u"TevékenységiKörMegnevezés"_s).toStdString(), Name.toStdString());
            continue;
        }
        // The founding document keeps the name alone: it is on the paper and,
        // after Ctrl+S, in the file.
        EXPECT_FALSE(A.Memo->GetText().isEmpty()) << "the main activity has no name";
        vktest::WindowKey(&Main, Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
        const vk::xml::ParseResult Saved = vk::xml::Document::load(Document->Filename());
        ASSERT_TRUE(Saved) << "the saved file does not read";
        const vk::xml::Node Chapter = vktest::FindElement(Saved.document->documentElement(), u"TevékenységiKörök"_s);
        const vk::xml::Node SavedMain = Chapter.isNull() ? Chapter : Chapter.findChild(u"Főtevékenység"_s);
        ASSERT_FALSE(SavedMain.isNull()) << "the saved file has no main activity";
        EXPECT_EQ(SavedMain.peekText().toStdString(), Name.toStdString());
        EXPECT_FALSE(SavedMain.peekText().trimmed().isEmpty()) << "the saved main activity has no name";
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, ActivityPickTest, testing::ValuesIn(CPickCases),
                         [](const testing::TestParamInfo<TPickCase> &Info) { return std::string(Info.param.Name); });

} // namespace
