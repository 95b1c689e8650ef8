/*
 * Exercises stripes, which break into printable bands, grow, print and report focus, and the
 * references that keep a stripe's place and size while no widget is attached. Layout tests set
 * geometries by hand, run an operation and compare rows; printing tests draw into a QPicture or
 * QImage and look at what landed where. Focus tests run as a chain of steps, each starting from
 * the state the one before left. For references the order is to lend a frame, copy its values with
 * BackupStripe and detach it, after which a list can stack the references from the kept sizes.
 */
#include "WidgetTestSupport.h"

#include "support/WindowInput.h"

#include "framework/widgets/PopupOwnership.h"
#include "framework/widgets/UStripeReferenceList.h"
#include "framework/widgets/UStripeRegistry.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Panel.h"
#include "framework/widgets/Uvk4Stripe.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

using namespace widgettest;
using namespace Qt::StringLiterals;

namespace {

// Records the senders of a notify event.
struct TEventLog
{
    QList<vk::Object *> Senders;
    void Record(vk::Object *Sender) { Senders.append(Sender); }
    // The event holds this log's address, so the log must stay in place and outlive the last event
    // fired into it.
    TNotifyEvent Event() { return TNotifyEvent(this, &TEventLog::Record); }
};

// Records the entries and exits of stripes, in order: "enter" and "exit",
// after the stripe's name when it was given one.
struct TFocusLog
{
    std::vector<std::string> Lines;
    void Watch(TvkStripe *Stripe, const std::string &Name = {})
    {
        // Built once and captured by value, since Name may be a temporary that is gone when the
        // event fires. "outer" gives lines such as "outer enter"; an empty name gives plain
        // "enter", without a leading space.
        const std::string Prefix = Name.empty() ? Name : Name + ' ';
        const auto Record = [this, Prefix](const char *What) {
            return TNotifyEvent(nullptr, std::function<void(vk::Object *)>(
                                             [this, Prefix, What](vk::Object *) { Lines.push_back(Prefix + What); }));
        };
        Stripe->SetOnReceiveFocus(Record("enter"));
        Stripe->SetOnLoseFocus(Record("exit"));
    }
};

// Turns a missing exception into a marker text, so a comparison fails with something readable.
// Exceptions of other types pass through.
QString RaisedMessage(const std::function<void()> &Action)
{
    try {
        Action();
    } catch (const vk::Exception &E) {
        return E.message();
    }
    return u"<no exception>"_s;
}

} // namespace

// --- breakpoints

TEST(TvkStripe, BreakpointsComeFromPrintableVisibleChildren)
{
    TTestStripe Stripe;
    Stripe.resize(600, 500);
    auto *After = new TBlock(&Stripe, QRect(0, 10, 100, 40));
    After->Settings()->SetMightBreakAfter(true);
    auto *Before = new TBlock(&Stripe, QRect(0, 100, 100, 40));
    Before->Settings()->SetMightBreakBefore(true);
    auto *Both = new TBlock(&Stripe, QRect(0, 200, 100, 50));
    Both->Settings()->SetMightBreakBefore(true);
    Both->Settings()->SetMightBreakAfter(true);
    auto *Hidden = new TBlock(&Stripe, QRect(0, 300, 100, 50));
    Hidden->Settings()->SetMightBreakAfter(true);
    // If it were counted, this block would add its lower edge, 300 + 50 = 350, to the list.
    Hidden->hide();
    new TBlock(&Stripe, QRect(0, 400, 100, 50)); // no candidate
    auto *Plain = new QWidget(&Stripe);          // not printable
    Plain->setGeometry(0, 420, 10, 10);

    Stripe.FillBreakpointsList();
    // A break after a block falls on its lower edge, a break before it on the row above its top.
    // So 10 + 40 gives 50, the top at 100 gives 99, the third block gives both 199 and 250, and
    // the stripe's own height, 500, closes the list.
    EXPECT_EQ(Stripe.GetBreakpointsList(), (QList<int>{50, 99, 199, 250, 500}));
}

TEST(TvkStripe, AStripeWithoutCandidatesBreaksOnlyAtItsBottom)
{
    TTestStripe Stripe;
    Stripe.resize(600, 320);
    new TBlock(&Stripe, QRect(0, 10, 100, 40));
    Stripe.FillBreakpointsList();
    // The stripe's own height is in the list even when no block allows a break, so after filling
    // there is at least the end to break at.
    EXPECT_EQ(Stripe.GetBreakpointsList(), QList<int>{320});
}

TEST(TvkStripe, NestedStripesAddTheirBreakpointsAtTheirPlace)
{
    TTestStripe Outer;
    Outer.resize(600, 800);
    auto *Inner = new TTestStripe(&Outer);
    Inner->setGeometry(0, 200, 600, 120);
    auto *Block = new TBlock(Inner, QRect(0, 0, 100, 50));
    Block->Settings()->SetMightBreakAfter(true);

    Outer.FillBreakpointsList();
    // Only Outer was asked to fill its list, so filling reaches into nested stripes. Inner keeps
    // its rows in its own coordinates, while Outer's list has them moved down by Inner's top: 200
    // + 50 = 250 and 200 + 120 = 320.
    EXPECT_EQ(Inner->GetBreakpointsList(), (QList<int>{50, 120}));
    EXPECT_EQ(Outer.GetBreakpointsList(), (QList<int>{250, 320, 800}));
}

TEST(TvkStripe, NextBreakpointIsTheLargestThatFits)
{
    TTestStripe Stripe;
    Stripe.resize(600, 900);
    // Given out of order and with 300 twice; the list must come out sorted and without repeats.
    Stripe.AddBreakpoints({900, 100, 300, 300}, 0);
    ASSERT_EQ(Stripe.GetBreakpointsList(), (QList<int>{100, 300, 900}));
    struct Case
    {
        int From, MaxHeight, Want;
    };
    // The limit is From + MaxHeight, and a breakpoint lying on it still fits. From 0 with 500 the
    // best is 300, as 900 is too far. From 300 with 500 the limit 800 holds nothing new, so the
    // answer is 0; with 600 the limit is 900 and 900 is taken. A result of 0 thus means that no
    // breakpoint fits.
    const Case Cases[] = {{0, 500, 300}, {300, 500, 0}, {300, 600, 900}, {0, 99, 0}, {0, 100, 100}, {100, 200, 300}};
    for (const Case &C : Cases) {
        SCOPED_TRACE(testing::Message() << C.From << " + " << C.MaxHeight);
        EXPECT_EQ(Stripe.NextBreakpoint(C.From, C.MaxHeight), C.Want);
    }
}

TEST(TvkStripe, PrintHeightCountsTheMarginsWhenAligningWithThem)
{
    TTestStripe Stripe;
    Stripe.resize(600, 100);
    EXPECT_EQ(Stripe.GetPrintHeight(), 100);
    Stripe.SetMargins({3, 7, 3, 11});
    Stripe.SetAlignWithMargins(true);
    // The second and fourth margins are the vertical ones: 100 + 7 + 11 = 118. The two side
    // margins of 3 do not count towards the height.
    EXPECT_EQ(Stripe.GetPrintHeight(), 118);
}

// --- growing

TEST(TvkStripe, GrowingPropagatesToTheOutermostStripeAndPushesWhatLiesBelow)
{
    QWidget Window;
    auto *Outer = new TTestStripe(&Window);
    Outer->setGeometry(0, 0, 600, 900);
    auto *Middle = new TTestStripe(Outer);
    Middle->setGeometry(0, 100, 600, 500);
    auto *Inner = new TTestStripe(Middle);
    Inner->setGeometry(0, 50, 600, 200);
    // Its top equals Inner's bottom, 50 + 200 = 250. This is the border case that decides whether
    // the test for lying below includes equality.
    auto *Touching = new TBlock(Middle, QRect(0, 250, 100, 20)); // right under Inner
    auto *Further = new TBlock(Middle, QRect(0, 400, 100, 20));
    auto *Beside = new TBlock(Middle, QRect(300, 60, 100, 20)); // above Inner's bottom
    auto *BelowMiddle = new TBlock(Outer, QRect(0, 700, 100, 20));
    TEventLog Aligned;
    Outer->SetOnStripeAlignment(Aligned.Event());

    // The growth travels outwards: Inner goes from 200 to 230, Middle from 500 to 530 and Outer
    // from 900 to 930. At each level the blocks below the child that grew move down by the same
    // 30.
    Inner->IncreaseHeightBy(30);

    EXPECT_EQ(Inner->height(), 230);
    EXPECT_EQ(Middle->height(), 530);
    EXPECT_EQ(Outer->height(), 930);
    EXPECT_EQ(Inner->y(), 50);
    EXPECT_EQ(Touching->y(), 280) << "a block stacked right under the stripe is not overlapped";
    EXPECT_EQ(Further->y(), 430);
    EXPECT_EQ(Beside->y(), 60);
    // Middle ended at row 600 before it grew, so this block at 700 counts as lying below it,
    // although the call was made on a stripe two levels further in.
    EXPECT_EQ(BelowMiddle->y(), 730);
    EXPECT_EQ(Aligned.Senders, QList<vk::Object *>{Outer}) << "only the outermost stripe tells its paper";
}

// What a stripe holds to its bottom edge follows it both ways: a line
// anchored at the bottom moves with the edge, one anchored at top and bottom
// stretches, the rest stays; the same for a nested stripe grown from within.
TEST(TvkStripe, GrowingAndShrinkingCarryWhatIsAnchoredAtTheBottom)
{
    QWidget Window;
    auto *Outer = new TTestStripe(&Window);
    Outer->setGeometry(0, 0, 600, 500);
    auto *Sheet = new TTestStripe(Outer);
    Sheet->setGeometry(0, 100, 600, 300);
    auto *Bottom = new TBlock(Sheet, QRect(0, 299, 600, 1));
    SetAnchors(Bottom, akLeft | akRight | akBottom);
    auto *Side = new TBlock(Sheet, QRect(0, 0, 1, 300));
    SetAnchors(Side, akLeft | akTop | akBottom);
    auto *Row = new TBlock(Sheet, QRect(10, 250, 100, 20));
    auto *Block = new TTestStripe(Sheet);
    Block->setGeometry(10, 20, 500, 100);
    auto *OuterLine = new TBlock(Outer, QRect(0, 499, 600, 1));
    SetAnchors(OuterLine, akLeft | akRight | akBottom);

    // Bottom is anchored to the lower edge and also lies below Block, so there are two reasons to
    // move it. It must still move only once: 299 + 55 = 354, not 409.
    Block->IncreaseHeightBy(55);
    EXPECT_EQ(Sheet->height(), 355);
    EXPECT_EQ(Row->y(), 305);
    EXPECT_EQ(Bottom->geometry(), QRect(0, 354, 600, 1)) << "the bottom line goes with the bottom";
    EXPECT_EQ(Side->geometry(), QRect(0, 0, 1, 355)) << "the side line stretches";
    EXPECT_EQ(OuterLine->y(), 554);

    // A negative amount takes the same path back. Everything has to return exactly to its starting
    // geometry, which an extra move on either way would spoil.
    Block->IncreaseHeightBy(-55);
    EXPECT_EQ(Bottom->geometry(), QRect(0, 299, 600, 1));
    EXPECT_EQ(Side->geometry(), QRect(0, 0, 1, 300));
    EXPECT_EQ(Row->y(), 250);
    EXPECT_EQ(OuterLine->y(), 499);
}

TEST(TvkStripe, IncludesAControlOfItsParentWithoutMovingIt)
{
    QWidget Window;
    auto *Stripe = new TTestStripe(&Window);
    Stripe->setGeometry(10, 200, 600, 300);
    auto *Control = new QLineEdit(&Window);
    Control->setObjectName(u"Edit1"_s);
    Control->setGeometry(50, 260, 100, 24);
    const QPoint OnWindow = Control->mapTo(&Window, QPoint(0, 0));

    // The control's place is recomputed for its new parent: 50 - 10 = 40 across and 260 - 200 = 60
    // down, which leaves it on the same spot of the window.
    Stripe->IncludeParentsControl(Control);
    EXPECT_EQ(Control->parentWidget(), Stripe);
    EXPECT_EQ(Control->pos(), QPoint(40, 60));
    EXPECT_EQ(Control->mapTo(&Window, QPoint(0, 0)), OnWindow);
    EXPECT_TRUE(Control->objectName().isEmpty());
    // Changing a widget's parent hides it in Qt, so it has to be shown again. The window itself is
    // never shown, so isVisible() would be false here in any case; IsControlVisible does not
    // depend on that.
    EXPECT_TRUE(IsControlVisible(Control));
}

// --- printing

TEST(TvkStripe, PrintsItsPrintableVisibleChildrenAtTheirPlaces)
{
    TTestStripe Stripe;
    Stripe.resize(600, 400);
    new TBlock(&Stripe, QRect(10, 20, 100, 30), Qt::red);
    auto *Off = new TBlock(&Stripe, QRect(10, 60, 100, 30), Qt::green);
    Off->Settings()->SetPrintable(false);
    auto *Hidden = new TBlock(&Stripe, QRect(10, 100, 100, 30), Qt::blue);
    Hidden->hide();
    auto *Nested = new TTestStripe(&Stripe);
    Nested->setGeometry(0, 200, 600, 100);
    new TBlock(Nested, QRect(5, 5, 50, 10), Qt::darkRed);

    QPicture Picture;
    {
        // The block ends the painter, and with it the recording, before the picture is replayed.
        QPainter Painter(&Picture);
        Stripe.DoPrintTo(Painter, 60, 140);
    }
    auto Device = Replay(Picture);
    // The print position is added to the block's own: 10 + 60 = 70 and 20 + 140 = 160.
    EXPECT_EQ(Device->RectsOf(Qt::red), QList<QRectF>{QRectF(70, 160, 100, 30)});
    EXPECT_TRUE(Device->RectsOf(Qt::green).isEmpty()) << "not printable";
    EXPECT_TRUE(Device->RectsOf(Qt::blue).isEmpty()) << "not visible";
    // The nested stripe's offset comes in as well: 5 + 0 + 60 = 65 across and 5 + 200 + 140 = 345
    // down.
    EXPECT_EQ(Device->RectsOf(Qt::darkRed), QList<QRectF>{QRectF(65, 345, 50, 10)});

    Stripe.hide();
    QPicture Nothing;
    {
        QPainter Painter(&Nothing);
        Stripe.DoPrintTo(Painter, 0, 0);
    }
    EXPECT_TRUE(Replay(Nothing)->Rects().isEmpty()) << "a hidden stripe prints nothing";
}

// Controls grouped in panels print at their places and offer their break
// rows, however deeply nested: plain widgets and printable panels alike.
TEST(TvkStripe, ControlsInPanelsPrintAndBreakAtTheirPlaces)
{
    TTestStripe Stripe;
    Stripe.resize(600, 900);
    auto *Plain = new QWidget(&Stripe);
    Plain->setGeometry(20, 100, 500, 400);
    // A printable panel inside a plain widget: the search for blocks has to go through both kinds
    // and add up the offset of each.
    auto *Printable = new TvkPanel(Plain);
    Printable->setGeometry(10, 50, 400, 300);
    auto *Deep = new TBlock(Printable, QRect(5, 20, 100, 30), Qt::red);
    Deep->Settings()->SetMightBreakBefore(true);
    auto *Shallow = new TBlock(Plain, QRect(0, 360, 100, 20), Qt::green);
    Shallow->Settings()->SetMightBreakAfter(true);
    auto *HiddenPanel = new QWidget(&Stripe);
    HiddenPanel->setGeometry(0, 600, 500, 100);
    auto *Unseen = new TBlock(HiddenPanel, QRect(0, 10, 100, 20), Qt::blue);
    Unseen->Settings()->SetMightBreakAfter(true);
    // Only the panel is hidden; the block in it is not hidden itself. Whether a block prints and
    // breaks must therefore depend on the widgets around it too, or row 600 + 10 + 20 = 630 would
    // join the breakpoints.
    HiddenPanel->hide();
    auto *Nested = new TTestStripe(Plain);
    Nested->setGeometry(0, 380, 400, 20);
    auto *InNested = new TBlock(Nested, QRect(0, 0, 100, 10), Qt::darkRed);
    InNested->Settings()->SetMightBreakAfter(true);

    QPicture Picture;
    {
        QPainter Painter(&Picture);
        Stripe.DoPrintTo(Painter, 60, 140);
    }
    auto Device = Replay(Picture);
    EXPECT_EQ(Device->RectsOf(Qt::red), QList<QRectF>{QRectF(60 + 20 + 10 + 5, 140 + 100 + 50 + 20, 100, 30)});
    // Across 0 + 20 + 60 = 80, down 360 + 100 + 140 = 600. The nested stripe's block follows at 0
    // + 380 + 100 + 140 = 620.
    EXPECT_EQ(Device->RectsOf(Qt::green), QList<QRectF>{QRectF(80, 600, 100, 20)});
    EXPECT_EQ(Device->RectsOf(Qt::darkRed), QList<QRectF>{QRectF(80, 620, 100, 10)});
    EXPECT_TRUE(Device->RectsOf(Qt::blue).isEmpty()) << "a hidden panel hides what it holds";

    Stripe.FillBreakpointsList();
    // 169: above the red block; 480: below the green one; 490 and 500: the
    // nested stripe's block and bottom; 900: the stripe's own bottom.
    EXPECT_EQ(Stripe.GetBreakpointsList(), (QList<int>{169, 480, 490, 500, 900}));
}

TEST(TvkStripe, DrawsOnlyTheBandAskedFor)
{
    TTestStripe Stripe;
    Stripe.resize(200, 400);
    new TBlock(&Stripe, QRect(0, 50, 200, 100), Qt::red);   // rows 50..149
    new TBlock(&Stripe, QRect(0, 250, 200, 100), Qt::blue); // rows 250..349

    QImage Page(300, 400, QImage::Format_RGB32);
    Page.fill(Qt::white);
    {
        QPainter Painter(&Page);
        // Row 100 of the stripe lands on row 30 of the page, so each row moves up by 70. Of the
        // red block, rows 100 to 149 appear at 30 to 79; of the blue one, rows 250 to 299 at 180
        // to 229. What lies outside the band is cut off.
        Stripe.DrawFromTo(Painter, 20, 30, 100, 300); // band rows 100..299 at y 30
    }
    struct Probe
    {
        int Y;
        QRgb Want;
    };
    // The probes sit in pairs on either side of each colour edge, so a shift of a single row shows
    // up.
    const Probe Probes[] = {
        {29, qRgb(255, 255, 255)}, {30, qRgb(255, 0, 0)},     {79, qRgb(255, 0, 0)},  {80, qRgb(255, 255, 255)},
        {179, qRgb(255, 255, 255)}, {180, qRgb(0, 0, 255)},   {229, qRgb(0, 0, 255)}, {230, qRgb(255, 255, 255)},
        {300, qRgb(255, 255, 255)},
    };
    for (const Probe &P : Probes) {
        SCOPED_TRACE(P.Y);
        EXPECT_EQ(Page.pixel(100, P.Y), P.Want);
    }
    EXPECT_EQ(Page.pixel(10, 40), qRgb(255, 255, 255)) << "left of the band's place";
}

// --- focus

TEST(TvkStripe, FocusEnteringAndLeavingTheStripeFiresItsEvents)
{
    QWidget Window;
    Window.resize(800, 600);
    auto *Outer = new TTestStripe(&Window);
    Outer->setGeometry(0, 0, 700, 400);
    auto *Inner = new TTestStripe(Outer);
    Inner->setGeometry(0, 0, 700, 200);
    auto *InnerEdit = new QLineEdit(Inner);
    auto *OuterEdit = new QLineEdit(Outer);
    OuterEdit->move(0, 300);
    auto *Elsewhere = new QLineEdit(&Window);
    Elsewhere->move(0, 500);
    Window.show();
    QApplication::setActiveWindow(&Window);
    Elsewhere->setFocus(); // activation may have put the focus into a stripe

    TFocusLog Log;
    // Watching starts after the focus has been parked outside both stripes, so the first step
    // begins with an empty log and a known state.
    Log.Watch(Outer, "outer");
    Log.Watch(Inner, "inner");

    struct Step
    {
        QWidget *Target;
        std::vector<std::string> Want;
    };
    // Entering is reported from the outside in and leaving from the inside out. Going between the
    // two edits concerns Inner alone, because Outer holds the focus before and after.
    const Step Steps[] = {
        {InnerEdit, {"outer enter", "inner enter"}},
        {OuterEdit, {"inner exit"}},
        {InnerEdit, {"inner enter"}},
        {Elsewhere, {"inner exit", "outer exit"}},
    };
    for (const Step &S : Steps) {
        SCOPED_TRACE(S.Target->pos().y());
        Log.Lines.clear();
        S.Target->setFocus();
        // If the focus did not really move, the log would say nothing about the stripes, so the
        // test stops here.
        ASSERT_TRUE(S.Target->hasFocus());
        EXPECT_EQ(Log.Lines, S.Want);
    }
}

// A tool window or a dialog taking the focus leaves the stripe it came from, in
// its own window, holding the focus: neither going there nor coming back (the
// window manager gives the activation back) exits or enters it.
TEST(TvkStripe, AnotherWindowNeitherExitsNorReentersTheFocusedStripe)
{
    QWidget Window;
    Window.resize(600, 400);
    auto *Stripe = new TTestStripe(&Window);
    Stripe->setGeometry(0, 0, 500, 200);
    auto *Inside = new QLineEdit(Stripe);
    auto *Outside = new QLineEdit(&Window);
    Outside->move(0, 300);
    // Has no parent, so it is a top-level window unrelated to Window in the widget tree.
    QWidget Tool(nullptr, Qt::Tool);
    auto *ToolEdit = new QLineEdit(&Tool);
    Window.show();
    Tool.show();
    QApplication::processEvents(); // the windows' own activations first
    QApplication::setActiveWindow(&Window);
    Outside->setFocus();

    TFocusLog Log;
    Log.Watch(Stripe);

    struct Step
    {
        const char *name;
        std::function<void()> act;
        QWidget *focused;
        std::vector<std::string> want;
    };
    // Going to the tool window and back must add no lines, and Inside gets the focus again because
    // a window keeps its focus widget while it is inactive. The last two steps show that real
    // moves within the window are still reported after the detour.
    const Step Steps[] = {
        {"into the stripe", [&] { Inside->setFocus(Qt::MouseFocusReason); }, Inside, {"enter"}},
        {"to the tool window", [&] { QApplication::setActiveWindow(&Tool); ToolEdit->setFocus(); }, ToolEdit, {}},
        {"tool window hidden, activation back",
         [&] { Tool.hide(); QApplication::setActiveWindow(&Window); }, Inside, {}},
        {"to another control of the window", [&] { Outside->setFocus(Qt::TabFocusReason); }, Outside, {"exit"}},
        {"back into the stripe", [&] { Inside->setFocus(Qt::TabFocusReason); }, Inside, {"enter"}},
    };
    for (const Step &S : Steps) {
        SCOPED_TRACE(S.name);
        Log.Lines.clear();
        S.act();
        // Activation changes may arrive through the event queue, so it is emptied before the focus
        // and the log are read.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), S.focused);
        EXPECT_EQ(Log.Lines, S.want);
    }
}

// A control's own drop-down list is a popup window of its own, yet it belongs
// to the control: opening it, closing it and choosing from it neither leaves
// nor enters the stripes around the control.
TEST(TvkStripe, AControlsOwnListNeitherExitsNorEntersTheStripe)
{
    QWidget Window;
    Window.resize(600, 400);
    auto *Stripe = new TTestStripe(&Window);
    Stripe->setGeometry(0, 0, 500, 200);
    auto *Edit = new TvkEditWithList(Stripe);
    Edit->setGeometry(10, 10, 150, 26);
    Edit->SetLines({u"Budapest"_s, u"Pécs"_s, u"Szeged"_s});
    auto *Outside = new QLineEdit(&Window);
    Outside->move(0, 300);
    Window.show();
    QApplication::processEvents();
    QApplication::setActiveWindow(&Window);
    Outside->setFocus();

    TFocusLog Log;
    Log.Watch(Stripe);
    // Clicks the arrow's rectangle, so the list opens the way a user opens it, together with any
    // change of focus the click brings.
    const auto OpenList = [&] { vktest::WindowClick(Edit, Edit->ButtonRect().center()); };

    struct Step
    {
        const char *name;
        std::function<void()> act;
        bool listOpen;
        std::vector<std::string> want;
    };
    // The first opening brings the focus in from Outside and so logs one entry. The second starts
    // with the focus already in the stripe and must log nothing.
    const Step Steps[] = {
        {"the arrow opens the list", OpenList, true, {"enter"}},
        {"Esc", [&] { vktest::WindowKey(Edit, Qt::Key_Escape); }, false, {}},
        {"opened again", OpenList, true, {}},
        {"a click on a row",
         [&] {
             QListWidget *List = Edit->GetDropList();
             // visualItemRect is given in viewport coordinates. The point is therefore taken to
             // the list, then to the screen, and from there into the window, whose coordinates the
             // click uses.
             const QPoint Row = List->viewport()->mapTo(List, List->visualItemRect(List->item(2)).center());
             vktest::WindowClick(&Window, Window.mapFromGlobal(List->mapToGlobal(Row)));
         },
         false, {}},
        {"to another control of the window", [&] { Outside->setFocus(Qt::TabFocusReason); }, false, {"exit"}},
    };
    for (const Step &S : Steps) {
        SCOPED_TRACE(S.name);
        Log.Lines.clear();
        S.act();
        QApplication::processEvents();
        EXPECT_EQ(Edit->IsListOpen(), S.listOpen);
        EXPECT_EQ(Log.Lines, S.want);
    }
    // Item 2 is the third line, so the click really chose a row and did not merely close the list.
    EXPECT_EQ(Edit->text(), u"Szeged"_s);
}

// A menu opened with the keys (Alt and its letter) takes the keyboard to the
// menu bar, which gives it back to the control it came from when the menu
// closes: going there and back, and on to the window an item opens, neither
// leaves nor enters the stripe, whose entry would open its editor again.
TEST(TvkStripe, AMenuOpenedWithTheKeysNeitherExitsNorReentersTheStripe)
{
    QMainWindow Window;
    Window.resize(600, 400);
    auto *Client = new QWidget(&Window);
    Window.setCentralWidget(Client);
    auto *Stripe = new TTestStripe(Client);
    Stripe->setGeometry(0, 0, 500, 200);
    auto *Inside = new QLineEdit(Stripe);
    auto *Outside = new QLineEdit(Client);
    Outside->move(0, 300);
    // The ampersands set the keys: Alt+E for this menu and N for the action in it, which are the
    // keys that the steps send.
    QMenu *Menu = Window.menuBar()->addMenu(u"&Egyéb"_s);
    QWidget Dialog(nullptr, Qt::Dialog);
    auto *DialogEdit = new QLineEdit(&Dialog);
    // The lambda refers to Dialog and DialogEdit by reference, so the action may be triggered only
    // while they live, as the N step does. It moves the activation and the focus itself, before
    // the menu step is over.
    QObject::connect(Menu->addAction(u"&Névjegy"_s), &QAction::triggered, [&] {
        Dialog.show();
        QApplication::setActiveWindow(&Dialog);
        DialogEdit->setFocus();
    });
    Window.show();
    QApplication::processEvents();
    QApplication::setActiveWindow(&Window);
    Outside->setFocus();

    TFocusLog Log;
    Log.Watch(Stripe);

    struct Step
    {
        const char *name;
        std::function<void()> act;
        QWidget *focused;
        std::vector<std::string> want;
    };
    // Esc goes first to the menu and then to the menu bar, which still has the keyboard once the
    // menu is closed. Only after the second one is the focus expected in Inside again.
    const Step Steps[] = {
        {"into the stripe", [&] { Inside->setFocus(Qt::TabFocusReason); }, Inside, {"enter"}},
        {"Alt+E opens the menu", [&] { vktest::WindowKey(Inside, Qt::Key_E, Qt::AltModifier); }, Window.menuBar(), {}},
        {"Esc closes it", [&] { vktest::WindowKey(Menu, Qt::Key_Escape); vktest::WindowKey(Window.menuBar(), Qt::Key_Escape); },
         Inside, {}},
        {"Alt+E again", [&] { vktest::WindowKey(Inside, Qt::Key_E, Qt::AltModifier); }, Window.menuBar(), {}},
        {"N opens a window", [&] { vktest::WindowKey(Menu, Qt::Key_N); }, DialogEdit, {}},
        {"the window closed, activation back",
         [&] { Dialog.hide(); QApplication::setActiveWindow(&Window); }, Inside, {}},
        {"to another control of the window", [&] { Outside->setFocus(Qt::TabFocusReason); }, Outside, {"exit"}},
    };
    for (const Step &S : Steps) {
        SCOPED_TRACE(S.name);
        Log.Lines.clear();
        S.act();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), S.focused);
        EXPECT_EQ(Log.Lines, S.want);
    }
}

// A window that watches where the focus goes counts a list opened from one of
// its controls as its own, though the list is a window of its own that
// isAncestorOf does not reach; a tool window or another window is not its own.
TEST(PopupOwnership, AControlsListBelongsToTheControlsWindow)
{
    QWidget Window;
    Window.resize(400, 300);
    auto *Edit = new TvkEditWithList(&Window);
    Edit->setGeometry(10, 10, 150, 26);
    Edit->SetLines({u"Budapest"_s, u"Pécs"_s});
    // Window is its parent, yet it must not count as belonging to it: being a child object is not
    // enough, and only popups opened from a control are followed back.
    QWidget Tool(&Window, Qt::Tool);
    auto *ToolEdit = new QLineEdit(&Tool);
    QWidget Another;
    // A popup with no parent and no control behind it, so there is nothing that it could be traced
    // back to.
    QListWidget Unowned;
    Unowned.setWindowFlags(Qt::Popup);
    Window.show();
    QApplication::processEvents();
    QApplication::setActiveWindow(&Window);
    vktest::WindowClick(Edit, Edit->ButtonRect().center());
    QListWidget *List = Edit->GetDropList();
    ASSERT_TRUE(List && List->isVisible());
    // Makes sure that the case is a real one: if the window were an ancestor of the list, the
    // plain Qt test would do.
    ASSERT_FALSE(Window.isAncestorOf(List));

    struct Case
    {
        const char *name;
        const QWidget *widget;
        const QWidget *owner;
        bool want;
    };
    // The relation runs one way only, from the inner widget to its owner, so the window does not
    // belong to its control. A widget counts as its own, and a null on either side gives false.
    const Case Cases[] = {
        {"the list", List, &Window, true},
        {"the list's rows", List->viewport(), &Window, true},
        {"the list, to its control", List, Edit, true},
        {"the control", Edit, &Window, true},
        {"the window itself", &Window, &Window, true},
        {"the list, to another window", List, &Another, false},
        {"a tool window of the window", ToolEdit, &Window, false},
        {"a popup of no control", &Unowned, &Window, false},
        {"the window, to its control", &Window, Edit, false},
        {"nothing", nullptr, &Window, false},
        {"no owner", List, nullptr, false},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.name);
        EXPECT_EQ(vk::belongsTo(C.widget, C.owner), C.want);
    }
    // Leaves a popup for the control that opened it. A widget outside any popup, a popup without a
    // control and a null pointer all come back unchanged.
    EXPECT_EQ(vk::outsidePopups(List->viewport()), Edit);
    EXPECT_EQ(vk::outsidePopups(Edit), Edit);
    EXPECT_EQ(vk::outsidePopups(&Unowned), &Unowned);
    EXPECT_EQ(vk::outsidePopups(nullptr), nullptr);
    Edit->CloseList(-1);
}

// --- references

TEST(TStripeReference, KeepsTheFrameValuesWhileDetached)
{
    TStripeReferenceList List;
    auto *Reference = new TStripeReference(&List);
    List.Append(Reference);
    TTestStripe Frame;
    Frame.resize(700, 400);
    Frame.SetMargins({1, 2, 3, 4});
    Frame.SetAlignWithMargins(true);

    Reference->SetStripe(&Frame);
    // The size includes the margins: 700 + 1 + 3 = 704 and 400 + 2 + 4 = 406.
    EXPECT_EQ(Reference->GetSize(), QSize(704, 406));
    Reference->BackupStripe();
    Reference->SetStripe(nullptr);
    // The frame changes after it was detached, as a pooled frame does when it serves another page.
    // The reference must go on answering from its own copy.
    Frame.resize(700, 900);
    EXPECT_EQ(Reference->GetSize(), QSize(704, 406)) << "the kept size while detached";

    TTestStripe Taller;
    Taller.resize(700, 1200);
    // Hands the kept margins and the align flag to a frame that is not attached yet. The height is
    // left alone, as the later 1200 + 2 + 4 = 1206 shows.
    Reference->RestoreStripeTo(&Taller);
    EXPECT_EQ(Taller.GetMargins(), (TMargins{1, 2, 3, 4}));
    EXPECT_TRUE(Taller.GetAlignWithMargins());
    Reference->SetStripe(&Taller);
    EXPECT_EQ(Reference->GetSize(), QSize(704, 1206)) << "an attached frame is the truth at once";
}

TEST(TStripeReference, TheClassIsSetOnce)
{
    TStripeReferenceObjectList List;
    // Lives on the stack and is never appended, so the list does not come to own it.
    TStripeReference Reference(&List);
    Reference.SetStripeClass(StripeClassOf<TTestStripe>());
    EXPECT_EQ(Reference.GetStripeClass()->Name, u"TTestStripe"_s);
    // The same class is refused too: what counts is that a class has already been set, not whether
    // the new one differs.
    EXPECT_EQ(RaisedMessage([&] { Reference.SetStripeClass(StripeClassOf<TTestStripe>()); }),
              u"Stripe class change not allowed."_s);
    EXPECT_EQ(Reference.GetStripeClass(), StripeClassOf<TTestStripe>());
}

TEST(TStripeReference, DisplaysItsFrameBelowTheTopMargin)
{
    QWidget Paper;
    TStripeReferenceObjectList List;
    TStripeReference Reference(&List);
    auto *Frame = new TTestStripe(&Paper);
    Frame->setGeometry(0, 0, 300, 200);
    Frame->hide();
    Frame->SetMargins({0, 9, 0, 0});
    Frame->SetAlignWithMargins(true);
    TEventLog Aligned;
    // Set before the frame is attached, so attaching has to carry the event over to the frame.
    Reference.SetOnStripeAlignment(Aligned.Event());
    Reference.SetStripe(Frame);

    // The given point is where the margins begin; the frame itself goes below the top margin, at
    // 100 + 9 = 109. Its hidden state is lifted as well.
    Reference.DisplayStripe(QPoint(40, 100));
    EXPECT_EQ(Frame->geometry(), QRect(40, 109, 300, 200));
    EXPECT_TRUE(IsControlVisible(Frame));
    Frame->DoStripeAlignment();
    EXPECT_EQ(Aligned.Senders.size(), 1) << "the frame took over the reference's alignment event";
}

TEST(TStripeReference, ForgetsAFreedHandler)
{
    auto Document = LoadDocument(u"<R><A/></R>"_s);
    TvkNodeHandler *Root = Document->GetDocumentElementHandler();
    int Position = 0;
    IvkXMLHandlerComponent *A = Root->AutoChild(u"A"_s, Position, false, {}, {}, false, {});
    TStripeReferenceObjectList List;
    TStripeReference Reference(&List);
    TTestStripe Frame;
    Frame.SetNodeHandler(A);
    Reference.SetStripe(&Frame);
    Reference.BackupStripe();
    ASSERT_EQ(Reference.GetNodeHandler(), A);

    // The handler dies with the document, while the reference and the frame each hold a pointer of
    // their own to it. Both must be cleared.
    Document.reset();
    EXPECT_EQ(Reference.GetNodeHandler(), nullptr);
    EXPECT_EQ(Frame.GetNodeHandler(), nullptr);
}

namespace {

// A reference of the given height at the end of the list.
TStripeReference *AppendOfHeight(TStripeReferenceList &List, int Height, TvkStripe *Frame)
{
    auto *Reference = new TStripeReference(&List);
    // The frame only lends its size. Once 700 by Height has been backed up and the frame detached,
    // the same widget can be resized for the next reference without changing this one.
    Frame->resize(700, Height);
    Reference->SetStripe(Frame);
    Reference->BackupStripe();
    Reference->SetStripe(nullptr);
    List.Append(Reference);
    return Reference;
}

QList<int> Tops(const TStripeReferenceList &List)
{
    QList<int> Result;
    for (int I = 0; I < List.Count(); ++I)
        Result.append(List.Items(I)->GetPosition().y());
    return Result;
}

} // namespace

TEST(TStripeReferenceList, StacksReferencesOneBelowTheOther)
{
    TStripeReferenceList List;
    TTestStripe Sizer;
    auto *First = AppendOfHeight(List, 100, &Sizer);
    EXPECT_EQ(First->GetPosition(), QPoint(0, 0));
    AppendOfHeight(List, 200, &Sizer);
    auto *Third = AppendOfHeight(List, 50, &Sizer);
    // Each top is the sum of the heights above it: 0, then 100, then 100 + 200 = 300.
    EXPECT_EQ(Tops(List), (QList<int>{0, 100, 300}));

    struct Step
    {
        const char *Name;
        std::function<int()> Do;
        int WantIndex;
        QList<int> WantTops;
    };
    TStripeReference *Inserted = nullptr;
    // The steps build on one another. Heights 100, 40, 200 and 50 give tops 0, 100, 140 and 340;
    // the appended one follows at 340 + 50 = 390. Putting 5 before the third original moves it
    // from 340 to 345 and the last to 395. The final step must change nothing.
    const Step Steps[] = {
        {"after index 0, height 40",
         [&] {
             Sizer.resize(700, 40);
             Inserted = new TStripeReference(&List);
             Inserted->SetStripe(&Sizer);
             Inserted->BackupStripe();
             Inserted->SetStripe(nullptr);
             return List.InsertAfter(0, Inserted);
         },
         1, {0, 100, 140, 340}},
        {"after the last index appends",
         [&] {
             Sizer.resize(700, 10);
             auto *R = new TStripeReference(&List);
             R->SetStripe(&Sizer);
             R->BackupStripe();
             R->SetStripe(nullptr);
             return List.InsertAfter(List.Count() - 1, R);
         },
         4, {0, 100, 140, 340, 390}},
        {"before the third, height 5",
         [&] {
             Sizer.resize(700, 5);
             auto *R = new TStripeReference(&List);
             R->SetStripe(&Sizer);
             R->BackupStripe();
             R->SetStripe(nullptr);
             return List.InsertBefore(Third, R);
         },
         3, {0, 100, 140, 340, 345, 395}},
        {"after an element not in the list",
         [&] {
             TStripeReference Stranger(&List);
             // The stranger gets the same y as a reference that is in the list, so a search by
             // position alone would find a false match. The answer must still be -1.
             Stranger.SetPosition(QPoint(0, 140));
             auto *R = new TStripeReference(&List);
             const int Index = List.InsertAfter(&Stranger, R);
             // The insertion was refused, so the list has not taken the reference over and it has
             // to be freed here.
             delete R;
             return Index;
         },
         -1, {0, 100, 140, 340, 345, 395}},
    };
    for (const Step &S : Steps) {
        SCOPED_TRACE(S.Name);
        EXPECT_EQ(S.Do(), S.WantIndex);
        EXPECT_EQ(Tops(List), S.WantTops);
    }

    // Moving and aligning touch only the references below.
    List.MoveElementsBelow(1000, Inserted);
    // Inserted itself stays at 100; those after it move by 1000, from 140 to 1140 and so on.
    EXPECT_EQ(Tops(List), (QList<int>{0, 100, 1140, 1340, 1345, 1395}));
    List.Items(0)->SetPosition(QPoint(7, 55));
    // The first reference goes back to y 0 and each later one to the bottom edge of the one above,
    // so the shift of 1000 and the 55 set by hand both disappear.
    List.AlignAllElements();
    EXPECT_EQ(Tops(List), (QList<int>{0, 100, 140, 340, 345, 395}));
    EXPECT_EQ(List.Items(0)->GetPosition().x(), 7) << "aligning keeps X";
}

TEST(TStripeReferenceList, MovingReferencesMovesTheirFrames)
{
    TStripeReferenceList List;
    TTestStripe Sizer;
    AppendOfHeight(List, 100, &Sizer);
    auto *Second = AppendOfHeight(List, 100, &Sizer);
    TTestStripe Frame;
    // Deliberately not the reference's own y of 100, so that a relative move can be told from
    // placing the frame at the reference's position.
    Frame.move(0, 150);
    Second->SetStripe(&Frame);
    // The frame came after the reference had been appended, so the list is told of it separately.
    // Where a frame is attached before Append, no such call is made.
    List.ReferenceStripe(Second);

    // Both move by 25 from where they were: the reference from 100 to 125, the frame from 150 to
    // 175.
    List.MoveElementsBelow(25, 0);
    EXPECT_EQ(Second->GetPosition().y(), 125);
    EXPECT_EQ(Frame.y(), 175);
    List.AlignElementsBelow(0);
    EXPECT_EQ(Second->GetPosition().y(), 100);
    EXPECT_EQ(Frame.y(), 175) << "aligning leaves frames where they are";
}

TEST(TStripeReferenceList, SortsOnlyWhenEverySuspensionHasEnded)
{
    TStripeReferenceList List;
    TTestStripe Sizer;
    auto *A = AppendOfHeight(List, 100, &Sizer);
    auto *B = AppendOfHeight(List, 100, &Sizer);
    List.DisableSorting();
    List.DisableSorting();
    // Puts A below B, which stands at 100, so any sorting that did take place would swap them.
    A->SetPosition(QPoint(0, 500));
    // Even a direct call must do nothing while sorting is suspended.
    List.Sort();
    EXPECT_EQ(List.Items(0), A);
    List.EnableSorting();
    EXPECT_EQ(List.Items(0), A) << "still suspended once";
    // Two suspensions need two endings. The last one sorts by itself: Sort is not called again,
    // yet B at 100 now comes before A at 500.
    List.EnableSorting();
    EXPECT_EQ(List.Items(0), B);
}

TEST(TStripeReferenceList, MapsAttachedFramesToTheirReferences)
{
    TStripeReferenceList List;
    TTestStripe Sizer;
    AppendOfHeight(List, 100, &Sizer);
    TTestStripe Frame;
    Frame.resize(700, 100);
    auto *Reference = new TStripeReference(&List);
    Reference->SetStripe(&Frame);
    List.Append(Reference);

    // Starts at a value that is neither an index in the list nor the -1 for not found, so the
    // check shows that the call really wrote it.
    int Index = -2;
    EXPECT_EQ(List.StripeReferenceOf(&Frame, Index), Reference);
    EXPECT_EQ(Index, 1);
    // Sizer was lent to the first reference but detached again, so it maps to nothing.
    EXPECT_EQ(List.StripeReferenceOf(&Sizer, Index), nullptr);
    EXPECT_EQ(Index, -1);

    List.Remove(Reference); // frees it
    // The frame outlives its reference, and looking it up must not lead to the freed one.
    EXPECT_EQ(List.StripeReferenceOf(&Frame), nullptr);
}

// --- classes by name

TEST(StripeRegistry, FindsRegisteredClassesByNameAndForgetsRemovedOnes)
{
    // The names must be unknown at the start, which holds only as long as no other test in the
    // process leaves them registered.
    EXPECT_EQ(FindStripeClass(u"TTestStripe"_s), nullptr);
    RegisterStripeClassOf<TTestStripe>();
    RegisterStripeClassOf<TPooledPage>();
    EXPECT_EQ(FindStripeClass(u"TTestStripe"_s), StripeClassOf<TTestStripe>());
    EXPECT_EQ(FindStripeClass(u"TPooledPage"_s), StripeClassOf<TPooledPage>());
    EXPECT_EQ(FindStripeClass(u"ttestStripe"_s), nullptr); // names are exact

    // Create makes a new object that belongs to the caller. It comes back as the base type, so the
    // cast below checks that the entry builds the class it was registered for.
    std::unique_ptr<TvkStripe> Made(FindStripeClass(u"TPooledPage"_s)->Create());
    EXPECT_NE(dynamic_cast<TPooledPage *>(Made.get()), nullptr);

    // The registry outlasts the test, so the names are taken out again; otherwise a repeated run
    // in the same process would fail at its first check.
    UnregisterStripeClass(u"TTestStripe"_s);
    UnregisterStripeClass(u"TPooledPage"_s);
    EXPECT_EQ(FindStripeClass(u"TTestStripe"_s), nullptr);
}
