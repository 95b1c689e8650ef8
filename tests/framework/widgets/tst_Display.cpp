/*
 * Checks the controls that display rather than edit: labels bound to a node, state icons, the hint
 * of an info icon, and panels and shapes sent to a printer. Bound labels follow the node's text
 * but never change it. Print tests paint through the printable interface, either to a device that
 * records texts and rectangles or to an image whose dark pixels are measured. A panel passes its
 * print offset on to its children, so expected positions are the offset plus the child's place.
 */
#include "ControlsTestSupport.h"
#include "WidgetTestSupport.h"

#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Panel.h"
#include "framework/widgets/Uvk4Shape.h"
#include "framework/widgets/Uvk4StatusThumbnail.h"
#include "framework/widgets/Uvk4XMLLabel.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace controlstest;
using namespace Qt::StringLiterals;

TEST(XMLLabelTest, ShowsTheNodesTextAndNeverWritesIt)
{
    TTestDocument Doc({u"Cégnév"_s});
    static_cast<TvkNodeHandler *>(Doc[0])->SetXMLNodeText(u"Alma Kft."_s);
    TvkXMLLabel Label;
    Doc[0]->SetXMLInputControl(&Label);
    EXPECT_EQ(Label.text(), u"Alma Kft."_s);
    static_cast<TvkNodeHandler *>(Doc[0])->SetXMLNodeText(u"Körte & Társa Bt."_s);
    EXPECT_EQ(Label.text(), u"Körte & Társa Bt."_s);
    // The label's own caption is changed and the node revalidated; neither step may carry the new
    // caption into the node.
    Label.SetCaption(u"más"_s);
    static_cast<TvkNodeHandler *>(Doc[0])->InvalidateState();
    EXPECT_EQ(Doc.Text(0), u"Körte & Társa Bt."_s);
}

TEST(StatusThumbnailTest, TellsOnlyRealChangesAndRendersAnewForANewSize)
{
    TvkStatusThumbnail Icon;
    int Changes = 0;
    // Counts notifications; the total runs on through the steps below, which all use the same
    // icon.
    Icon.SetOnAfterStatusChange(TNotifyEvent(&Icon, [&](vk::Object *) { ++Changes; }));
    struct Step
    {
        TvkState State;
        QString Hint;
        int WantChanges;
    };
    const Step Steps[] = {
        {vksError, u"Hiba"_s, 1}, {vksError, u"Hiba"_s, 1}, {vksError, u"Másik"_s, 2}, {vksOK, u"Másik"_s, 3}};
    for (const Step &S : Steps) {
        // A notification needs a change of state or hint. Repeating "Hiba" leaves the total at 1,
        // the new hint makes it 2, and the new state with the same hint makes it 3.
        Icon.SetVKStateAndHint(S.State, S.Hint);
        EXPECT_EQ(Changes, S.WantChanges);
    }
    EXPECT_EQ(Icon.toolTip(), u"Másik"_s);

    // Painting is what renders the picture, so the icon is grabbed before its rendered size is
    // read.
    const QImage Ok32 = Icon.grab().toImage();
    EXPECT_EQ(Icon.GetRenderedSize(), QSize(32, 32));
    Icon.resize(48, 48);
    const QImage Ok48 = Icon.grab().toImage();
    EXPECT_EQ(Icon.GetRenderedSize(), QSize(48, 48));
    EXPECT_EQ(Icon.GetVKState(), vksOK);
    Icon.SetVKState(vksError);
    // Both pictures are 48 by 48, so the difference comes from the state and not from the size.
    EXPECT_NE(Icon.grab().toImage(), Ok48);
    EXPECT_NE(Ok32.size(), Ok48.size());
}

TEST(StatusThumbnailTest, TheStatePicturesDiffer)
{
    // An irrelevant state has no picture at all, so callers have to cope with a null image.
    EXPECT_TRUE(StateImage(vksIrrelevant).isNull());
    EXPECT_NE(StateImage(vksOK), StateImage(vksWarning));
    EXPECT_NE(StateImage(vksWarning), StateImage(vksError));
    EXPECT_EQ(StateImage(vksError).size(), QSize(128, 128));
}

TEST(PanelTest, PrintsItsPrintableChildrenAtTheirPlaces)
{
    TvkPanel Panel;
    Panel.resize(300, 100);
    auto *Shown = new TvkLabel(u"Nyomtatva"_s, &Panel);
    Shown->setGeometry(10, 20, 120, 20);
    auto *Skipped = new TvkLabel(u"Kihagyva"_s, &Panel);
    Skipped->setGeometry(10, 50, 120, 20);
    // This label could print but is switched off; the plain QLabel below has no printable
    // interface. Both have to be missing from the output.
    SupportsPrintable(Skipped)->SetPrintable(false);
    auto *Plain = new QLabel(u"Nem nyomtatható"_s, &Panel);
    Plain->setGeometry(10, 70, 120, 20);

    widgettest::RecordingDevice Device;
    {
        QPainter Painter(&Device);
        SupportsPrintable(&Panel)->PrintTo(Painter, 100, 200);
    }
    ASSERT_EQ(Device.TextStrings(), QStringList{u"Nyomtatva"_s});
    // The label stands at (10, 20) and the panel is printed at (100, 200), so its text may not
    // start before (110, 220).
    EXPECT_GE(Device.Texts().first().Position.x(), 110);
    EXPECT_GE(Device.Texts().first().Position.y(), 220);
}

// A caption wider than its label is never cut on paper ("bd) Képviseletére
// jogosult nev"): it wraps within the label's width, and the line that does not
// fit prints below the label instead of being clipped away.
TEST(PanelTest, ACaptionWiderThanItsLabelPrintsWhole)
{
    const struct
    {
        const char *name;
        bool wrap;
    } cases[] = {{"single line", false}, {"word-wrapped", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TvkPanel Panel;
        Panel.resize(300, 100);
        auto *Label = new TvkLabel(u"Képviseletére jogosult neve"_s, &Panel);
        Label->setWordWrap(c.wrap);
        // Measured with the label's own font, so the width is too small on every system: a caption
        // of 180 pixels gets 120. The height fits just one line, which forces the rest below the
        // label.
        const int Wide = Label->fontMetrics().horizontalAdvance(Label->text());
        Label->setGeometry(10, 10, Wide * 2 / 3, Label->fontMetrics().height());

        // As large as the panel and printed at the origin, so pixels and label geometry share the
        // same coordinates.
        QImage Sheet(300, 100, QImage::Format_RGB32);
        Sheet.fill(Qt::white);
        {
            QPainter Painter(&Sheet);
            SupportsPrintable(&Panel)->PrintTo(Painter, 0, 0);
        }
        // Stays -1 if nothing dark was printed, so an empty sheet fails the check of the bottom
        // edge.
        int Bottom = -1;
        int Right = -1;
        for (int Y = 0; Y < Sheet.height(); ++Y)
            for (int X = 0; X < Sheet.width(); ++X)
                if (qGray(Sheet.pixel(X, Y)) < 128) {
                    Bottom = std::max(Bottom, Y);
                    Right = std::max(Right, X);
                }
        EXPECT_GT(Bottom, Label->geometry().bottom()) << "the caption's end was cut instead of wrapped";
        EXPECT_LE(Right, Label->geometry().right() + 1) << "the caption ran out of its label's width";
    }
}

TEST(ShapeTest, AOnePixelLinePrintsTwoPixelsHigh)
{
    vkShape Line;
    Line.SetBrushClear(false);
    Line.SetBrushColor(clBlack);
    // Without an outline the filled rectangle is all that is drawn, so its size can be checked
    // exactly.
    Line.SetPenClear(true);
    Line.resize(200, 1);
    widgettest::RecordingDevice Device;
    {
        QPainter Painter(&Device);
        SupportsPrintable(&Line)->PrintTo(Painter, 5, 7);
    }
    const QList<QRectF> Filled = Device.RectsOf(Qt::black);
    ASSERT_FALSE(Filled.isEmpty());
    // The printed height grows from 1 to 2 while the width and the offset (5, 7) stay; the widget
    // itself keeps its height of 1.
    EXPECT_EQ(Filled.first(), QRectF(5, 7, 200, 2));
    EXPECT_EQ(Line.height(), 1);
}

TEST(InfoTest, ShowsItsHintOfTheGivenLinesWhileTheMouseMoves)
{
    TTestWindow Window;
    auto *Info = new TvkInfo(&Window);
    Info->move(20, 20);
    Info->show();
    // The trailing space and the empty last line must not reach the hint.
    Info->SetFormattedHint({u"Első sor"_s, u"Második sor "_s, QString()});
    EXPECT_EQ(Info->GetHint(), u"Első sor\nMásodik sor"_s);

    // Sent directly to the widget, so the test does not depend on where the real cursor is.
    QMouseEvent Move(QEvent::MouseMove, QPointF(5, 5), Info->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Info, &Move);
    QLabel *Hint = Info->GetHintWindow();
    ASSERT_NE(Hint, nullptr);
    EXPECT_TRUE(Hint->isVisible());
    EXPECT_EQ(Hint->text(), u"Első sor\nMásodik sor"_s);
    EXPECT_EQ(Hint->palette().color(QPalette::Window), QColor(255, 239, 213));
    // The hint is a window of its own, so its position is in screen coordinates: 32 pixels below
    // the icon's top left corner.
    EXPECT_EQ(Hint->pos(), Info->mapToGlobal(QPoint(0, 32)));

    QEvent Leave(QEvent::Leave);
    // Leaving the icon ends the hint window, so the Hint pointer must not be used after this.
    QApplication::sendEvent(Info, &Leave);
    EXPECT_EQ(Info->GetHintWindow(), nullptr);
}
