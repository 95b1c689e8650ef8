/*
 * Drives rows of framed one-character boxes with simulated clicks, keys, pastes and focus changes,
 * then compares what the boxes show with the value they give as XML and, in some tests, with the
 * text of a bound document node. Most keyboard tests first click a box, which gives the row the
 * focus and sets where typing starts. Expected contents are written as one string per row, built
 * by Shown. The date tests also share a default date handler that lives outside the widgets, so
 * DateFixture sets it and clears it again. Window activation and the face colour change only when
 * events are processed, so those tests wait or pump events before checking.
 */
#include "ControlsTestSupport.h"
#include "WidgetTestSupport.h"

#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Date.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4FirmRegNo.h"
#include "framework/widgets/Uvk4TwoBoxes.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace controlstest;
using namespace Qt::StringLiterals;

namespace {

// What the boxes show, a dot for an empty box.
QString Shown(const TFramedBoxes &Boxes)
{
    QString Result;
    for (int I = 0; I < Boxes.GetColCount(); ++I) {
        // A null character means the box is empty. Separator boxes that hold a real character,
        // such as the en dash in the firm number, come through as that character, so they count in
        // the string's length.
        const QChar Ch = Boxes.GetBoxChar(I);
        Result.append(Ch.isNull() ? QChar(u'.') : Ch);
    }
    return Result;
}

void ClickBox(TFramedBoxes *Boxes, int Box)
{
    // Aiming at the centre of BoxRect keeps the click clear of the frame lines shared with the
    // neighbouring boxes.
    QTest::mouseClick(Boxes, Qt::LeftButton, {}, Boxes->BoxRect(Box).center());
}

} // namespace

TEST(FramedBoxesTest, TypedDigitsReachTheNodeAndTheNodeFillsTheBoxes)
{
    TTestWindow Window;
    TTestDocument Doc({u"Cégjegyzékszám"_s}, true, u"A cégjegyzékszám kötelező."_s);
    auto *Number = new TvkFirmRegNo(&Window);
    Number->move(10, 10);
    Number->show();
    Doc[0]->SetXMLInputControl(Number);
    Doc.Document->SetXMLInputErrorsDisplayed(true);
    // An assertion, because the error frame, the hint and the later return to vksOK mean nothing
    // unless the empty required node is in error first.
    ASSERT_EQ(Doc.Revalidate(0), vksError);
    EXPECT_TRUE(Number->GetXMLErrorShown());
    EXPECT_EQ(Number->toolTip(), u"A cégjegyzékszám kötelező."_s);
    EXPECT_EQ(Number->grab().toImage().pixel(0, 5), qRgb(255, 0, 0)) << "the box frames carry the error";

    ClickBox(Number, 0);
    // Ten digits fill twelve boxes: typing skips the separators at boxes 2 and 5, and the node
    // receives the digits without them.
    TypeText(Number, u"0110123456"_s);
    EXPECT_EQ(Shown(*Number), u"01\u201310\u2013123456"_s);
    EXPECT_EQ(Doc.Text(0), u"0110123456"_s);
    EXPECT_EQ(Doc[0]->GetState(), vksOK);
    EXPECT_FALSE(Number->GetXMLErrorShown());
    EXPECT_EQ(Number->grab().toImage().pixel(0, 5), qRgb(128, 128, 128));

    // The opposite direction: text set on the node must replace what the user typed and appear in
    // the boxes.
    static_cast<TvkNodeHandler *>(Doc[0])->SetXMLNodeText(u"1309876543"_s);
    EXPECT_EQ(Shown(*Number), u"13\u201309\u2013876543"_s);
    EXPECT_EQ(Number->GetXMLValue(), u"1309876543"_s);
}

TEST(FramedBoxesTest, AnInvalidKeyChangesNothingAndTellsNobody)
{
    TTestWindow Window;
    auto *Zip = new TvkZipNoHandler(&Window);
    Zip->show();
    int Changes = 0;
    Zip->SetOnChange(TNotifyEvent(Zip, [&](vk::Object *) { ++Changes; }));
    ClickBox(Zip, 0);
    // A plain letter, an accented letter and a hyphen are all refused by a digit box, without a
    // change notification.
    TypeText(Zip, u"aő-"_s);
    EXPECT_EQ(Shown(*Zip), u"...."_s);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Zip->GetXMLValue(), QString());
    EXPECT_EQ(Zip->ClipboardText(), u"    "_s) << "empty boxes copy as blanks";
}

TEST(FramedBoxesTest, BackspaceDeleteAndTheArrowsWorkBoxByBox)
{
    struct Step
    {
        int Key;
        Qt::KeyboardModifiers Modifiers;
    };
    struct Case
    {
        const char *Name;
        QString Value;
        int StartBox;
        std::vector<Step> Keys;
        QString WantShown;
        // Expected lower and upper end of the selection. Equal values mean that just the current
        // box is selected.
        int WantLow;
        int WantHigh;
    };
    // The selection cases follow from box numbers. From box 0, Shift+Right twice gives 0 to 2, and
    // a plain Right then goes one past the upper end, to 3. From box 1 the same keys select 1 to
    // 3, so Delete leaves "1..." and the position returns to the lower end, 1.
    const Case Cases[] = {
        {"backspace clears and steps back", u"1234"_s, 2, {{Qt::Key_Backspace, {}}}, u"12.4"_s, 1, 1},
        {"backspace at the first box stays", u"1234"_s, 0, {{Qt::Key_Backspace, {}}}, u".234"_s, 0, 0},
        {"delete clears and stays", u"1234"_s, 2, {{Qt::Key_Delete, {}}}, u"12.4"_s, 2, 2},
        {"shift+right twice selects three boxes",
         u"1234"_s, 0, {{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier}}, u"1234"_s, 0, 2},
        {"right collapses the selection",
         u"1234"_s, 0, {{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, {}}},
         u"1234"_s, 3, 3},
        {"delete clears the selection",
         u"1234"_s, 1, {{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Delete, {}}},
         u"1..."_s, 1, 1},
        {"left stops at the first box", u"1234"_s, 0, {{Qt::Key_Left, {}}}, u"1234"_s, 0, 0},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        // A new window and row per case, so that no selection, focus or value carries over from
        // the case before.
        TTestWindow Window;
        auto *Zip = new TvkZipNoHandler(&Window);
        Zip->show();
        Zip->SetXMLValue(C.Value);
        ClickBox(Zip, C.StartBox);
        for (const Step &S : C.Keys)
            PressKey(Zip, S.Key, S.Modifiers);
        EXPECT_EQ(Shown(*Zip), C.WantShown);
        // The ends are sorted before comparing, so the test does not depend on which of them is
        // the one that moved.
        EXPECT_EQ(std::min(Zip->GetSelStart(), Zip->GetSelEnd()), C.WantLow);
        EXPECT_EQ(std::max(Zip->GetSelStart(), Zip->GetSelEnd()), C.WantHigh);
    }
}

TEST(FramedBoxesTest, TypingOverASelectionReplacesIt)
{
    TTestWindow Window;
    auto *Zip = new TvkZipNoHandler(&Window);
    Zip->show();
    Zip->SetXMLValue(u"1234"_s);
    ClickBox(Zip, 1);
    // Boxes 1 and 2 are now selected. The 9 empties both, lands in box 1 and moves on to box 2,
    // while the 4 in box 3 stays.
    PressKey(Zip, Qt::Key_Right, Qt::ShiftModifier);
    TypeText(Zip, u"9"_s);
    EXPECT_EQ(Shown(*Zip), u"19.4"_s);
    EXPECT_EQ(Zip->GetCurrentBox(), 2);
}

TEST(FramedBoxesTest, LeavingSelectsTheFilledBoxesSoTypingAfterTabReplacesThem)
{
    TTestWindow Window;
    auto *Zip = new TvkZipNoHandler(&Window);
    auto *Other = new TvkZipNoHandler(&Window);
    Other->move(0, 40);
    Zip->show();
    Other->show();
    ClickBox(Zip, 0);
    TypeText(Zip, u"123"_s);
    // After "123" the position is box 3, so without the selection made by leaving and returning,
    // the 7 would give "1237" instead of "7...".
    Other->setFocus();
    Zip->setFocus();
    TypeText(Zip, u"7"_s);
    EXPECT_EQ(Shown(*Zip), u"7..."_s);
}

// A window that comes and goes (another window active for a while, a menu)
// leaves the boxes as the user left them: the digits typed go on where they
// stopped. A move to another control and back still selects the filled boxes,
// and entering boxes by Tab or Shift+Tab selects their stored code whole.
TEST(FramedBoxesTest, AWindowComingAndGoingLeavesTheBoxesAsTheUserLeftThem)
{
    TTestWindow Window;
    // The order of construction matters: Qt's default tab order follows it, so Tab from Zip
    // reaches After and Shift+Tab reaches Before.
    auto *Before = new TvkZipNoHandler(&Window);
    auto *Zip = new TvkZipNoHandler(&Window);
    auto *After = new TvkZipNoHandler(&Window);
    Zip->move(0, 40);
    After->move(0, 80);
    for (QWidget *Boxes : {Before, Zip, After})
        Boxes->show();
    // A widget reports hasFocus only while its window is active, so the checks below depend on
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));

    const struct
    {
        const char *Name;
        std::function<void()> Interrupt;
    } Interruptions[] = {
        {"another window", [&Window] {
             QWidget Another;
             Another.show();
             QApplication::setActiveWindow(&Another);
             EXPECT_TRUE(QTest::qWaitForWindowActive(&Another));
             Another.close();
             QApplication::setActiveWindow(&Window);
         }},
        {"a menu", [] {
             QMenu Menu;
             Menu.addAction(u"Másolás"_s);
             // popup returns at once, whereas exec would block in its own event loop until the
             // menu closed.
             Menu.popup(QPoint(0, 0));
             EXPECT_TRUE(QTest::qWaitForWindowExposed(&Menu));
             Menu.close();
         }},
    };
    for (const auto &Interruption : Interruptions) {
        SCOPED_TRACE(Interruption.Name);
        // Emptied for each round; otherwise the "6720" of the previous round would still be there
        // and could hide a failure.
        Zip->SetXMLValue(QString());
        ClickBox(Zip, 0);
        TypeText(Zip, u"67"_s);
        ASSERT_TRUE(Zip->hasFocus());
        Interruption.Interrupt();
        // The window system gives activation back asynchronously, so the focus is waited for
        // before typing goes on. If coming back selected the filled boxes, "20" would replace "67"
        // and show "20..".
        ASSERT_TRUE(QTest::qWaitFor([&] { return Zip->hasFocus(); }));
        TypeText(Zip, u"20"_s);
        EXPECT_EQ(Shown(*Zip), u"6720"_s);
    }

    // Away and back: the filled boxes are selected, a digit replaces them.
    After->setFocus(Qt::OtherFocusReason);
    Zip->setFocus(Qt::OtherFocusReason);
    TypeText(Zip, u"9"_s);
    EXPECT_EQ(Shown(*Zip), u"9..."_s);

    // Entered by the keyboard for the first time, a stored code is taken whole.
    const struct
    {
        const char *Name;
        TvkZipNoHandler *Entered;
        int Key;
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
        Qt::KeyboardModifiers Modifiers;
    } Entries[] = {{"Tab", After, Qt::Key_Tab, Qt::NoModifier}, {"Shift+Tab", Before, Qt::Key_Backtab, Qt::ShiftModifier}};
    for (const auto &Entry : Entries) {
        SCOPED_TRACE(Entry.Name);
        Entry.Entered->SetXMLValue(u"9021"_s);
        ClickBox(Zip, 0);
        PressKey(Zip, Entry.Key, Entry.Modifiers);
        ASSERT_TRUE(Entry.Entered->hasFocus());
        // With all four boxes selected, the 6 clears "9021" and the 7 follows it. If only the
        // first box were selected, the result would be "6721".
        TypeText(Entry.Entered, u"67"_s);
        EXPECT_EQ(Shown(*Entry.Entered), u"67.."_s);
    }
}

TEST(FramedBoxesTest, PastedAndXMLValuesLandInTheFreeBoxes)
{
    struct Case
    {
        const char *Name;
        QString Value;
        QString WantShown;
        // In the XML value an empty box is a blank and the separators are hyphens, so positions
        // are kept: "2024" alone gives "2024-  -  ". A wholly empty date gives an empty string
        // instead.
        QString WantXML;
    };
    // The date field's examples: ten characters go box by box, the eight digits
    // alone spread over the free boxes.
    const Case DateCases[] = {
        {"ten characters", u"2024-01-31"_s, u"2024\u201301\u201331"_s, u"2024-01-31"_s},
        {"eight digits", u"20240131"_s, u"2024\u201301\u201331"_s, u"2024-01-31"_s},
        {"dots in the separator boxes", u"2024.01.31"_s, u"2024\u201301\u201331"_s, u"2024-01-31"_s},
        {"a letter leaves its box empty", u"2024-0x-31"_s, u"2024\u20130.\u201331"_s, u"2024-0 -31"_s},
        {"too short", u"2024"_s, u"2024\u2013..\u2013.."_s, u"2024-  -  "_s},
        {"empty", QString(), u"....\u2013..\u2013.."_s, QString()},
    };
    for (const Case &C : DateCases) {
        SCOPED_TRACE(C.Name);
        TvkDateSimple Date;
        Date.SetXMLValue(C.Value);
        EXPECT_EQ(Shown(Date), C.WantShown);
        EXPECT_EQ(Date.GetXMLValue(), C.WantXML);
        // A fresh date, so the pasted text meets empty boxes and must give the same value as
        // SetXMLValue did.
        TvkDateSimple Pasted;
        Pasted.PasteText(C.Value);
        EXPECT_EQ(Pasted.GetXMLValue(), C.WantXML);
    }

    TTestWindow Window;
    auto *Zip = new TvkZipNoHandler(&Window);
    Zip->show();
    ClickBox(Zip, 2);
    QGuiApplication::clipboard()->setText(u"12a4"_s);
    // The paste fills from box 0 although box 2 was clicked. The letter uses up its place, so the
    // 4 stays in box 3 instead of moving up.
    PressKey(Zip, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown(*Zip), u"12.4"_s);
    EXPECT_EQ(Zip->GetXMLValue(), u"12 4"_s);
    EXPECT_EQ(Zip->GetCurrentBox(), 0) << "the first free box after a paste";
    PressKey(Zip, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"12 4"_s);
}

TEST(FramedBoxesTest, AReadOfThePlainDateKeepsItsNodeInStep)
{
    TTestDocument Doc({u"Dátum"_s});
    TvkDateSimple Date;
    Doc[0]->SetXMLInputControl(&Date);
    int Changes = 0;
    // Attached after the node is bound, so a notification caused by the binding itself would not
    // be counted.
    Date.SetOnChange(TNotifyEvent(&Date, [&](vk::Object *) { ++Changes; }));
    EXPECT_EQ(Date.GetXMLValue(), QString());
    EXPECT_EQ(Changes, 1) << "a read outside the change notification fires it";
}

// --- the date with its check box

namespace {

// Two dates in one window, each bound to its own node, with the first node as the default date.
// Window is declared first because the dates take it as their parent, and it deletes them.
struct DateFixture
{
    TTestWindow Window;
    TTestDocument Doc{{u"Okirat"_s, u"Változás"_s}};
    TvkDate *DocumentDate = new TvkDate(&Window);
    TvkDate *Date = new TvkDate(&Window);

    DateFixture()
    {
        DocumentDate->move(10, 10);
        Date->move(10, 60);
        DocumentDate->show();
        Date->show();
        Doc[0]->SetXMLInputControl(DocumentDate);
        Doc[1]->SetXMLInputControl(Date);
        SetDefaultDateHandler(Doc[0]);
    }
    // Runs before the members are destroyed, so the default is cleared while its node still
    // exists, and later tests do not inherit it.
    ~DateFixture() { SetDefaultDateHandler(nullptr); }
};

} // namespace

TEST(DateTest, TheCheckBoxFollowsTheValueAndTicksInTheDocumentDate)
{
    DateFixture F;
    EXPECT_FALSE(F.Date->IsChecked());
    EXPECT_EQ(F.Date->height(), 40) << "room for the captions";

    static_cast<TvkNodeHandler *>(F.Doc[1])->SetXMLNodeText(u"2023-05-06"_s);
    EXPECT_TRUE(F.Date->IsChecked());
    // Unlike the plain date, this one has two leading boxes and separator boxes that hold no
    // character, hence the extra dots.
    EXPECT_EQ(Shown(*F.Date), u"..2023.05.06"_s);

    static_cast<TvkNodeHandler *>(F.Doc[0])->SetXMLNodeText(u"2024-01-31"_s);
    // The date is emptied after the document date is set, so the tick below has a date to copy and
    // no value of its own to keep.
    static_cast<TvkNodeHandler *>(F.Doc[1])->SetXMLNodeText(QString());
    EXPECT_FALSE(F.Date->IsChecked());

    TvkCheckBox *Box = F.Date->GetCheckBox();
    QTest::mouseClick(Box, Qt::LeftButton, {}, Box->rect().center());
    EXPECT_TRUE(F.Date->IsChecked());
    EXPECT_EQ(F.Doc.Text(1), u"2024-01-31"_s);
    EXPECT_TRUE(F.Date->hasFocus()) << "the date takes the focus from its box";

    QTest::mouseClick(Box, Qt::LeftButton, {}, Box->rect().center());
    EXPECT_FALSE(F.Date->IsChecked());
    EXPECT_EQ(F.Doc.Text(1), QString());

    PressKey(F.Date, Qt::Key_Space, Qt::NoModifier, u" "_s);
    EXPECT_EQ(F.Doc.Text(1), u"2024-01-31"_s) << "space on an empty date ticks its box";
}

TEST(DateTest, TheDocumentDateDoesNotFillItself)
{
    DateFixture F;
    TvkCheckBox *Box = F.DocumentDate->GetCheckBox();
    // This date is itself the default, so ticking it finds only its own empty value and the node
    // stays empty.
    QTest::mouseClick(Box, Qt::LeftButton, {}, Box->rect().center());
    EXPECT_EQ(F.Doc.Text(0), QString());
    PressKey(F.DocumentDate, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    EXPECT_FALSE(F.DocumentDate->IsChecked()) << "still empty, so the box follows the value";
    TypeText(F.DocumentDate, u"20240131"_s);
    EXPECT_EQ(F.Doc.Text(0), u"2024-01-31"_s);
    EXPECT_TRUE(F.DocumentDate->IsChecked());
}

TEST(DateTest, PastingADateWithOrWithoutHyphensFillsTheBoxes)
{
    const QString Values[] = {u"2024-01-31"_s, u"20240131"_s};
    for (const QString &Value : Values) {
        SCOPED_TRACE(Value.toStdString());
        TvkDate Date;
        Date.PasteText(Value);
        EXPECT_EQ(Date.GetXMLValue(), u"2024-01-31"_s);
    }
}

TEST(DateTest, DefaultDateHandlerIsForgottenWhenFreed)
{
    // Held by pointer so that the document can be destroyed in mid-test. The default handler must
    // then read as null, not as a pointer to the freed node.
    auto Doc = std::make_unique<TTestDocument>(QStringList{u"Okirat"_s});
    SetDefaultDateHandler((*Doc)[0]);
    EXPECT_EQ(GetDefaultDateHandler(), (*Doc)[0]);
    Doc.reset();
    EXPECT_EQ(GetDefaultDateHandler(), nullptr);
}

TEST(FramedBoxesTest, PrintsFramesAndCharactersInBlack)
{
    TvkDate Date;
    Date.SetXMLValue(u"2024-01-31"_s);
    widgettest::RecordingDevice Device;
    {
        QPainter Painter(&Device);
        SupportsPrintable(&Date)->PrintTo(Painter, 0, 0);
    }
    const QStringList Texts = Device.TextStrings();
    // The digits come in box order, followed by the three captions; empty separator boxes print no
    // text.
    EXPECT_EQ(Texts.join(QString()), u"20240131évhónap"_s);
    EXPECT_EQ(Device.Images(), 0) << "the check box is not printed";

    TvkTwoBoxes Two;
    EXPECT_EQ(Two.width(), 2 * 13 + 1);
}

TEST(FramedBoxesTest, TheFaceColourFollowsFocusOnceTheEventLoopRan)
{
    TTestWindow Window;
    auto *Zip = new TvkZipNoHandler(&Window);
    Zip->show();
    EXPECT_EQ(Zip->GetFaceColor(), 0xEEEEEEu);
    Zip->setFocus();
    // The focus change only posts the recolouring, so the old colour holds until processEvents
    // runs. Disabling the row works the same way, and its white replaces the focus colour.
    EXPECT_EQ(Zip->GetFaceColor(), 0xEEEEEEu) << "posted, not yet run";
    QCoreApplication::processEvents();
    EXPECT_EQ(Zip->GetFaceColor(), 0x9FDBFFu);
    Zip->setEnabled(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(Zip->GetFaceColor(), 0xFFFFFFu);
}
