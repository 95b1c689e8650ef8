/*
 * Checks small widget helpers, from colour conversion and anchored layout to appearance states,
 * print settings, notification lists and the highlight menu, by calling them and comparing what
 * they return or leave behind in real Qt widgets, images and actions. Several tests walk a local
 * table of inputs and expected results, where SCOPED_TRACE identifies the failing row and EXPECT
 * lets the remaining rows run. Others are sequences in which a check relies on the state left by
 * the step before, so their lines cannot be reordered freely. The application-active override and
 * the clipboard outlive a single test.
 */
#include "WidgetTestSupport.h"

#include "framework/widgets/Uvk4Common.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Highlighter.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPicture>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

using namespace widgettest;
using namespace Qt::StringLiterals;

TEST(Uvk4Common, ColoursAreBlueGreenRed)
{
    struct Case
    {
        TColor Color;
        int R, G, B;
    };
    // The lowest byte is red and the highest blue: 0x9FDBFF splits into 9F, DB, FF, which gives
    // blue 159, green 219, red 255. The grey row reads the same in either order, so only the other
    // rows would catch swapped channels.
    const Case Cases[] = {
        {0x9FDBFF, 255, 219, 159}, {0xD5EFFF, 255, 239, 213}, {0x0000FF, 255, 0, 0}, {0x808080, 128, 128, 128},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Color);
        const QColor Q = ColorToQColor(C.Color);
        EXPECT_EQ(Q, QColor(C.R, C.G, C.B));
        // Converting back must give the exact number again, so the pair loses nothing.
        EXPECT_EQ(QColorToColor(Q), C.Color);
    }
}

TEST(Uvk4Common, OnlyTheBlackDefaultFontIsLeftOutOfTheLayout)
{
    const QFont Default = DefaultControlFont();
    QFont Bold = Default;
    Bold.setBold(true);
    QFont Italic = Default;
    Italic.setItalic(true);
    QFont Bigger = Default;
    Bigger.setPixelSize(17);
    QFont Points(QStringLiteral("Arial"), 12);
    QFont Other(QStringLiteral("Tahoma"));
    Other.setPixelSize(16);
    struct Case
    {
        const char *Name;
        QFont Font;
        TColor Color;
        bool Differs;
    };
    // One deviation is enough to count as different. The last row keeps the default font and
    // changes only the colour, so the helper has to look at both arguments.
    const Case Cases[] = {
        {"default", Default, clBlack, false}, {"bold", Bold, clBlack, true},     {"italic", Italic, clBlack, true},
        {"17 px", Bigger, clBlack, true},     {"points", Points, clBlack, true}, {"Tahoma", Other, clBlack, true},
        {"red", Default, clRed, true},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(FontDiffersFromDefault(C.Font, C.Color), C.Differs);
    }
}

TEST(Uvk4Common, MoveControlsBelowMovesTopAnchoredChildrenFromTheLine)
{
    QWidget Parent;
    QWidget *Above = new QWidget(&Parent);
    Above->setGeometry(0, 99, 10, 10);
    QWidget *AtLine = new QWidget(&Parent);
    AtLine->setGeometry(0, 100, 10, 10);
    QWidget *Below = new QWidget(&Parent);
    Below->setGeometry(0, 300, 10, 10);
    QWidget *BottomAnchored = new QWidget(&Parent);
    BottomAnchored->setGeometry(0, 300, 10, 10);
    SetAnchors(BottomAnchored, akLeft | akBottom);

    MoveControlsBelow(&Parent, 100, 25);
    EXPECT_EQ(Above->y(), 99);
    EXPECT_EQ(AtLine->y(), 125);
    EXPECT_EQ(Below->y(), 325);
    EXPECT_EQ(BottomAnchored->y(), 300);

    MoveControlsBelow(nullptr, 0, 25); // nothing happens without a parent
}

TEST(Uvk4Common, ControlVisibilityIsTheControlsOwnFlag)
{
    QWidget Parent; // never shown
    QWidget *Child = new QWidget(&Parent);
    // Qt reports a widget as visible only when its ancestors are shown too, so isVisible() cannot
    // tell a hidden control from one whose parent is not shown yet.
    EXPECT_FALSE(Child->isVisible());
    EXPECT_TRUE(IsControlVisible(Child)) << "a child of a hidden parent is not hidden itself";
    Child->hide();
    EXPECT_FALSE(IsControlVisible(Child));
    Child->show();
    EXPECT_TRUE(IsControlVisible(Child));
    QWidget Other;
    // Qt makes a widget invisible when its parent changes; the helper must not take that for an
    // explicit hide. The new parent also becomes the owner and deletes the child.
    Child->setParent(&Other);
    EXPECT_TRUE(IsControlVisible(Child)) << "reparenting keeps the flag";
}

TEST(Uvk4Common, AppearanceStateFollowsFocusAndMouse)
{
    struct Case
    {
        const char *Name;
        TSelEvent Event;
        bool Focused;
        bool MouseInside;
        std::optional<TSelType> Want;
    };
    // An empty result means that the event leaves the state alone: a focused control keeps its
    // focused look while the mouse comes and goes. When focus is lost, the mouse position chooses
    // between hot-track and normal.
    const Case Cases[] = {
        {"focus in", seFocusIn, false, false, stFocused},
        {"focus out, mouse inside", seFocusOut, false, true, stHotTrack},
        {"focus out, mouse outside", seFocusOut, false, false, stNormal},
        {"mouse enters", seMouseEnter, false, true, stHotTrack},
        {"mouse enters a focused control", seMouseEnter, true, true, std::nullopt},
        {"mouse leaves", seMouseLeave, false, false, stNormal},
        {"mouse leaves a focused control", seMouseLeave, true, false, std::nullopt},
        {"enabled", seEnabled, false, false, stNormal},
        {"disabled", seDisabled, false, false, stDisabled},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(SelTypeAfter(C.Event, C.Focused, C.MouseInside), C.Want);
    }
}

TEST(Uvk4Common, FaceColourFollowsTheStateOnlyWhileTheApplicationIsActive)
{
    struct Row
    {
        TAppearanceFamily Family;
        TColor Normal, BorderNormal, BorderWarning;
    };
    const Row Rows[] = {
        {afEdit, 0xEEEEEE, 0xFFFFFF, 0xEEEEEE},
        {afFramedBoxes, 0xEEEEEE, 0x808080, 0x808080},
        {afCRBase, 0xFFFFFF, 0xFFFFFF, 0xEEEEEE},
    };
    for (const Row &R : Rows) {
        SCOPED_TRACE(R.Family);
        TvkAppearanceState A(R.Family);
        EXPECT_EQ(A.FaceColor(), R.Normal);
        EXPECT_EQ(A.FCurrentColorBorder, R.BorderNormal);
        EXPECT_EQ(A.FColorBorderWarning, R.BorderWarning);
        EXPECT_EQ(A.FColorBorderError, clRed);

        // While the application counts as inactive the change is refused and not remembered, which
        // is why the same call returns true once the override is switched on.
        SetApplicationActiveOverride(false);
        EXPECT_FALSE(A.SetSelType(stFocused));
        EXPECT_EQ(A.FaceColor(), R.Normal);
        SetApplicationActiveOverride(true);
        EXPECT_TRUE(A.SetSelType(stFocused));
        EXPECT_EQ(A.FaceColor(), TColor(0x9FDBFF));
        EXPECT_FALSE(A.SetSelType(stFocused)) << "the same state changes nothing";
        EXPECT_TRUE(A.SetSelType(stHotTrack));
        EXPECT_EQ(A.FaceColor(), TColor(0xD5EFFF));
        // Freezing also drops the request instead of postponing it: stDisabled has to be set again
        // after the release, and it is then reported as a change.
        A.FFreezeSelType = true;
        EXPECT_FALSE(A.SetSelType(stDisabled));
        A.FFreezeSelType = false;
        EXPECT_TRUE(A.SetSelType(stDisabled));
        EXPECT_EQ(A.FaceColor(), clWhite);
        // Hands the decision back, so that neither the next row nor a later test runs with a
        // forced active state.
        SetApplicationActiveOverride(std::nullopt);
    }
}

TEST(Uvk4Common, ErrorBorderIsTwoNestedFramesOverTheEdge)
{
    QImage Image(10, 8, QImage::Format_RGB32);
    Image.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter Painter(&Image);
        DrawControlBorder(Painter, 10, 8, clRed);
    }
    const QRgb Red = qRgb(255, 0, 0);
    struct Probe
    {
        int X, Y;
        bool Border;
    };
    // On the 10 by 8 image the outer frame has corners (0,0) and (9,7), the inner one (1,1) and
    // (8,6). The first untouched pixels are therefore (2,2) and (7,5).
    const Probe Probes[] = {{0, 0, true}, {9, 7, true}, {1, 1, true}, {8, 6, true}, {5, 1, true},
                            {2, 2, false}, {7, 5, false}, {5, 4, false}};
    for (const Probe &P : Probes) {
        SCOPED_TRACE(testing::Message() << P.X << "," << P.Y);
        EXPECT_EQ(Image.pixel(P.X, P.Y) == Red, P.Border);
    }
}

TEST(TPrintable, PrintsOnlyWithAMethodWhilePrintable)
{
    int Calls = 0;
    struct Counter
    {
        // A local struct cannot use the test's local variable directly, so it counts through a
        // pointer.
        int *Calls;
        void Print(QPainter &, int, int) { ++*Calls; }
    } C{&Calls};
    QPicture Picture;
    QPainter Painter(&Picture);

    // Printing without a method must be a harmless no-op, although the object still reports itself
    // as printable below.
    TPrintable Without(nullptr);
    Without.PrintTo(Painter, 0, 0);
    TPrintable With(nullptr, TPrintMethod(&C, &Counter::Print));
    With.PrintTo(Painter, 0, 0);
    EXPECT_EQ(Calls, 1);
    With.SetPrintable(false);
    With.PrintTo(Painter, 0, 0);
    EXPECT_EQ(Calls, 1);
    Painter.end();

    EXPECT_TRUE(Without.GetPrintable());
    EXPECT_FALSE(Without.GetMightBreakBefore() || Without.GetMightBreakAfter() || Without.GetPrintOnNewPage());
}

TEST(TPrintable, ControlsAnswerThroughTheirPrintSettings)
{
    QWidget Plain;
    EXPECT_EQ(SupportsPrintable(&Plain), nullptr);
    TBlock Block(nullptr, QRect(0, 0, 10, 10));
    EXPECT_EQ(SupportsPrintable(&Block), Block.Settings());
    EXPECT_EQ(Block.Settings()->objectName(), QStringLiteral("Printsettings"));
}

TEST(TTextChangeNotificationList, ListsDuplicatesAndForgetsAFreedHandlerEverywhere)
{
    auto Document = LoadDocument(QStringLiteral("<R><A/><B/></R>"));
    TvkNodeHandler *Root = Document->GetDocumentElementHandler();
    int Position = 0;
    IvkXMLHandlerComponent *A = Root->AutoChild(QStringLiteral("A"), Position, false, {}, {}, false, {});
    IvkXMLHandlerComponent *B = Root->AutoChild(QStringLiteral("B"), Position, false, {}, {}, false, {});

    TTextChangeNotificationList List;
    List.Add(A);
    List.Add(B);
    List.Add(A);
    EXPECT_EQ(List.Count(), 3);
    // The list goes from A, B, A to B, A, so A is still contained. RemoveComponent then finds the
    // handler through its component and returns 1 for the one entry left.
    EXPECT_TRUE(List.Remove(A));
    EXPECT_EQ(List.Count(), 2);
    EXPECT_EQ(List.Items(0), B) << "the first occurrence goes";
    EXPECT_TRUE(List.Contains(A));
    EXPECT_EQ(List.RemoveComponent(A->GetComponent()), 1);
    EXPECT_FALSE(List.Contains(A));
}

TEST(TdmHighlighter, ShortMenuHasOnlyTheMarkItems)
{
    TdmHighlighter H;
    // Indexed by the TItem value, with "-" standing for a separator. A new menu item needs its
    // caption at the same position here, or the loop compares the wrong texts or reads past the
    // end.
    const QString Captions[] = {u"Visszavonás"_s, u"-"_s, u"Kivágás"_s, u"Másolás"_s, u"Beillesztés"_s,
                                u"Törlés"_s, u"-"_s, u"Az összes kijelölése"_s, u"-"_s, u"Kiemelés"_s,
                                u"Kiemelés megszüntetése"_s};
    for (int I = 0; I < TdmHighlighter::ItemCount; ++I) {
        SCOPED_TRACE(I);
        QAction *Item = H.Item(TdmHighlighter::TItem(I));
        EXPECT_EQ(Item->isSeparator() ? u"-"_s : Item->text(), Captions[I]);
        EXPECT_EQ(Item->isVisible(), I >= TdmHighlighter::miHighlight) << "short menu after creation";
    }
    EXPECT_TRUE(H.Item(TdmHighlighter::miHighlight)->isEnabled());
    EXPECT_FALSE(H.Item(TdmHighlighter::miNoHighlight)->isEnabled());

    H.SetHighlighted(true);
    EXPECT_FALSE(H.Item(TdmHighlighter::miHighlight)->isEnabled());
    EXPECT_TRUE(H.Item(TdmHighlighter::miNoHighlight)->isEnabled());

    QLineEdit Edit;
    // Binding a control switches to the full menu, and unbinding it with null brings the short one
    // back.
    H.SetCustomEdit(&Edit);
    EXPECT_FALSE(H.GetShortMenu()) << "a highlighter bound to a control shows the full menu";
    EXPECT_TRUE(H.Item(TdmHighlighter::miUndo)->isVisible());
    H.SetCustomEdit(nullptr);
    EXPECT_TRUE(H.GetShortMenu());
}

TEST(TdmHighlighter, EditingItemsFollowTheControl)
{
    TdmHighlighter H;
    QLineEdit Edit;
    H.SetCustomEdit(&Edit);
    QGuiApplication::clipboard()->setText(QString());

    struct Case
    {
        const char *Name;
        QString Text;
        int SelStart, SelLength;
        bool Cut, SelectAll;
    };
    // Cut, copy and delete need a selection. Select-all needs text that is not yet wholly
    // selected, so it is off both for the empty control and for "abc" with all three characters
    // selected.
    const Case Cases[] = {
        {"empty", QString(), 0, 0, false, false},
        {"text, no selection", u"abc"_s, 0, 0, false, true},
        {"part selected", u"abc"_s, 1, 1, true, true},
        {"all selected", u"abc"_s, 0, 3, true, false},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        Edit.setText(C.Text);
        Edit.setSelection(C.SelStart, C.SelLength);
        H.UpdateItemsForPopup();
        EXPECT_EQ(H.Item(TdmHighlighter::miCut)->isEnabled(), C.Cut);
        EXPECT_EQ(H.Item(TdmHighlighter::miCopy)->isEnabled(), C.Cut);
        EXPECT_EQ(H.Item(TdmHighlighter::miDelete)->isEnabled(), C.Cut);
        EXPECT_EQ(H.Item(TdmHighlighter::miSelectAll)->isEnabled(), C.SelectAll);
    }

    Edit.setText(u"abcd"_s);
    Edit.setSelection(1, 2);
    // Triggering a disabled action does nothing, and the last case left select-all disabled, so
    // the items are refreshed first. Deleting two characters from position 1 of "abcd" leaves
    // "ad".
    H.UpdateItemsForPopup();
    H.Item(TdmHighlighter::miDelete)->trigger();
    EXPECT_EQ(Edit.text(), u"ad"_s);
    H.UpdateItemsForPopup();
    H.Item(TdmHighlighter::miSelectAll)->trigger();
    EXPECT_EQ(Edit.selectedText(), u"ad"_s);
}
