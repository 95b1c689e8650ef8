/*
 * Checks how an input control and the node handler bound to it keep in step: typed text goes to
 * the node, while the node's error comes back as a red border and a replaced hint, and the control
 * joins a flasher for as long as the error shows. The fixture loads a document with two nodes and
 * makes one unbound control, which a test then binds, revalidates and reads. The shared flasher,
 * its on/off switch and its cycle start are global, so tests compare subscriber counts with a
 * baseline and switch flashing off when done. The last tests use a private flasher and the blend
 * arithmetic directly.
 */
#include "WidgetTestSupport.h"

#include "framework/widgets/Uvk4Flasher.h"

#include <QImage>
#include <QPixmap>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace widgettest;
using namespace Qt::StringLiterals;

namespace {

const QString SNameMissing = u"Adja meg a nevet!"_s;
const QString SDesignedHint = u"A cég neve"_s;

class BoundControlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Document = LoadDocument(u"<R><Név/><Cím/></R>"_s);
        ASSERT_TRUE(Document);
        Root = Document->GetDocumentElementHandler();
        int Position = 0;
        // Name is set up so that an empty node is an error with SNameMissing as its text; Address
        // gets no such message.
        Name = Root->AutoChild(u"Név"_s, Position, true, {}, {}, true, SNameMissing);
        Address = Root->AutoChild(u"Cím"_s, Position, false, {}, {}, true, {});
        Control = std::make_unique<TTestXMLControl>();
        Control->resize(120, 24);
        Control->setToolTip(SDesignedHint);
        // Taken before anything is bound, so a test can expect one more or a return to the start,
        // whatever else the shared flasher lists.
        FlasherSubscribersBefore = TheFlasher()->SubscriberCount();
    }
    void TearDown() override { SetFlashingEnabled(false); }

    // The node's state is read again, as the windows do after showing the document.
    TvkState Revalidate(IvkXMLHandlerComponent *Handler)
    {
        // Without this GetState could answer from before the test changed how errors are
        // displayed.
        static_cast<TvkNodeHandler *>(Handler)->InvalidateState();
        return Handler->GetState();
    }
    QRgb BorderPixel()
    {
        // The corner pixel belongs to the border, so this reads the colour really painted, not
        // just the one BorderColor reports.
        return Control->grab().toImage().pixel(0, 0);
    }

    // Declared before Control and so destroyed after it: at the end of a test the control goes
    // first, while the handlers it is bound to still exist.
    std::unique_ptr<TvkDocument> Document;
    // Root, Name and Address are borrowed from Document and must not be used once it, or their
    // node's handler, is gone.
    TvkNodeHandler *Root = nullptr;
    IvkXMLHandlerComponent *Name = nullptr;
    IvkXMLHandlerComponent *Address = nullptr;
    std::unique_ptr<TTestXMLControl> Control;
    int FlasherSubscribersBefore = 0;
};

} // namespace

TEST_F(BoundControlTest, ShowsTheHandlersErrorOnlyOnceErrorsAreDisplayedAndClearsItWhenValid)
{
    Name->SetXMLInputControl(Control.get());
    ASSERT_EQ(Control->GetTextChangeNotificationList().Count(), 1);
    EXPECT_EQ(Revalidate(Name), vksError);
    EXPECT_FALSE(Control->ErrorShown()) << "errors wait until the document is shown";
    EXPECT_EQ(Control->toolTip(), SDesignedHint);

    Document->SetXMLInputErrorsDisplayed(true);
    EXPECT_EQ(Revalidate(Name), vksError);
    EXPECT_TRUE(Control->ErrorShown());
    EXPECT_EQ(Control->toolTip(), SNameMissing);
    EXPECT_EQ(Control->BorderColor(), clRed);
    EXPECT_EQ(BorderPixel(), qRgb(255, 0, 0));
    EXPECT_EQ(TheFlasher()->SubscriberCount(), FlasherSubscribersBefore + 1);

    // One typed text takes the whole way round: the control notifies the handler, the node gets
    // the text, the state becomes valid, and the control drops its error display and leaves the
    // flasher.
    Control->Type(u"Kiss Anna"_s);
    EXPECT_EQ(Name->GetXMLNode().peekText(), u"Kiss Anna"_s);
    EXPECT_EQ(Name->GetState(), vksOK);
    EXPECT_FALSE(Control->ErrorShown());
    EXPECT_EQ(Control->toolTip(), SDesignedHint) << "the designed hint comes back";
    EXPECT_EQ(Control->BorderColor(), clWhite);
    EXPECT_EQ(BorderPixel(), qRgb(255, 255, 255));
    EXPECT_EQ(TheFlasher()->SubscriberCount(), FlasherSubscribersBefore);
}

TEST_F(BoundControlTest, ASecondErrorOnlyChangesTheHintAndEndingRestoresTheDesignedOne)
{
    Control->ShowXMLError(true, u"A"_s);
    // The control is already showing an error here, so it must not take "A" for the designed hint;
    // otherwise ending the display would bring back "A".
    Control->ShowXMLError(true, u"B"_s);
    EXPECT_EQ(Control->toolTip(), u"B"_s);
    EXPECT_EQ(TheFlasher()->SubscriberCount(), FlasherSubscribersBefore + 1) << "subscribed once";
    Control->ShowXMLError(false, QString());
    EXPECT_EQ(Control->toolTip(), SDesignedHint);
    EXPECT_EQ(TheFlasher()->SubscriberCount(), FlasherSubscribersBefore);

    // A hint set while no error shows belongs to the owner of the control. Ending a display that
    // never began must not overwrite it with the hint saved earlier.
    Control->setToolTip(u"changed meanwhile"_s);
    Control->ShowXMLError(false, QString());
    EXPECT_EQ(Control->toolTip(), u"changed meanwhile"_s) << "ending a display that is off changes nothing";
}

TEST_F(BoundControlTest, OneControlServesSeveralHandlers)
{
    Name->SetXMLInputControl(Control.get());
    Address->SetXMLInputControl(Control.get());
    Control->Type(u"Pécs"_s);
    EXPECT_EQ(Name->GetXMLNode().peekText(), u"Pécs"_s);
    EXPECT_EQ(Address->GetXMLNode().peekText(), u"Pécs"_s);

    // Only Name's link is cut. Address stays as the one listener, so the next text reaches its
    // node while Name's node keeps the earlier one.
    Name->SetXMLInputControl(nullptr);
    EXPECT_EQ(Control->GetTextChangeNotificationList().Count(), 1);
    EXPECT_TRUE(Name->GetXMLInput()) << "unbinding keeps the handler an input handler";
    Control->Type(u"Győr"_s);
    EXPECT_EQ(Name->GetXMLNode().peekText(), u"Pécs"_s);
    EXPECT_EQ(Address->GetXMLNode().peekText(), u"Győr"_s);
}

TEST_F(BoundControlTest, FreeingEitherSideInAnyOrderLeavesNoDanglingPointer)
{
    struct Step
    {
        const char *Name;
        bool FreeControlFirst;
    };
    const Step Steps[] = {{"control first", true}, {"handler first", false}};
    for (const Step &S : Steps) {
        SCOPED_TRACE(S.Name);
        // Each case destroys what it works on, so it starts from a new document, control and
        // baseline. The set made before the test body is replaced while still unbound.
        SetUp();
        Document->SetXMLInputErrorsDisplayed(true);
        Name->SetXMLInputControl(Control.get());
        ASSERT_EQ(Revalidate(Name), vksError);
        ASSERT_TRUE(Control->ErrorShown());
        if (S.FreeControlFirst) {
            Control.reset();
            EXPECT_EQ(Name->GetXMLInputControl(), nullptr);
            EXPECT_EQ(TheFlasher()->SubscriberCount(), FlasherSubscribersBefore) << "the flasher forgot it";
            static_cast<TvkNodeHandler *>(Name)->SetXMLNodeText(u"x"_s); // would reach a freed control
            TheFlasher()->FlashAll();
        } else {
            // This frees the handler, so Name dangles from here on; the control must have dropped
            // it from its notification list.
            Document->UnregisterNode(Name->GetXMLNode());
            EXPECT_EQ(Control->GetTextChangeNotificationList().Count(), 0);
            Control->Type(u"y"_s); // would reach a freed handler
            Document.reset();
            Control.reset();
        }
    }
}

TEST_F(BoundControlTest, TheBorderBlinksWhileFlashingIsOn)
{
    Document->SetXMLInputErrorsDisplayed(true);
    Name->SetXMLInputControl(Control.get());
    ASSERT_EQ(Revalidate(Name), vksError);

    SetFlashingEnabled(true);
    // With the cycle starting at 0, each tick time is also the time elapsed in the cycle.
    SetFlashCycleStart(0);
    struct Tick
    {
        std::uint32_t At;
        TColor Border;
    };
    // From the normal colour (white) to the error colour (red) and back.
    const Tick Ticks[] = {{0, 0xFFFFFF}, {62, 0x8181FF}, {300, 0x0000FF}, {560, 0x7A7AFF}, {700, 0xFFFFFF}};
    for (const Tick &T : Ticks) {
        SCOPED_TRACE(T.At);
        const int Repaints = Control->FlashRepaints;
        // Colours are 0xBBGGRR. At 62 the blend is 62 / 125 = 0.496, so red stays FF while green
        // and blue fall to 255 * 0.504 = 128.5, which gives 0x81. At 560 the way back has run 60
        // of 125 ms, so they have risen to 255 * 0.48 = 122.4, or 0x7A.
        TheFlasher()->TimerEventAt(T.At);
        EXPECT_EQ(Control->BorderColor(), T.Border);
        EXPECT_EQ(Control->FlashRepaints, Repaints + 1);
    }

    SetFlashingEnabled(false);
    TheFlasher()->TimerEventAt(800);
    EXPECT_EQ(Control->BorderColor(), clRed) << "steady error colour with flashing off";

    Control->Type(u"Kiss Anna"_s);
    ASSERT_EQ(Name->GetState(), vksOK);
    const int Repaints = Control->FlashRepaints;
    TheFlasher()->TimerEventAt(900);
    EXPECT_EQ(Control->FlashRepaints, Repaints) << "no longer subscribed";
}

namespace {

// An appearance whose flash step fails.
class TFailingAppearance : public vk::Component, public IvkAppearance
{
public:
    // Called here, while the derived part is still whole, and not left to the base destructor,
    // which runs after it is gone.
    ~TFailingAppearance() override { destroying(); }
    void FlashStep() override
    {
        // Counted before the throw, so the test can see that the step was reached although it
        // never returns normally.
        ++Steps;
        throw std::runtime_error("broken");
    }
    // The colours play no part in the test; these members only complete the interface.
    TColor GetColorFocused() const override { return 0; }
    void SetColorFocused(TColor) override {}
    TColor GetColorHotTrack() const override { return 0; }
    void SetColorHotTrack(TColor) override {}
    TColor GetColorDisabled() const override { return 0; }
    void SetColorDisabled(TColor) override {}
    TColor GetColor() const override { return 0; }
    void SetColor(TColor) override {}
    TColor GetColorBorderNormal() const override { return 0; }
    void SetColorBorderNormal(TColor) override {}
    TColor GetColorBorderWarning() const override { return 0; }
    void SetColorBorderWarning(TColor) override {}
    TColor GetColorBorderError() const override { return 0; }
    void SetColorBorderError(TColor) override {}
    int Steps = 0;
};

} // namespace

TEST(Tvk4Flasher, ListsOnlyAppearancesAndSurvivesFailingSteps)
{
    // Declared first and so destroyed last: Failing is still subscribed at the end and goes before
    // the flasher does.
    Tvk4Flasher Flasher;
    EXPECT_TRUE(Flasher.GetErrorFlasherTimer()->isActive());
    EXPECT_EQ(Flasher.GetErrorFlasherTimer()->interval(), 20);

    vk::Component Plain;
    EXPECT_FALSE(Flasher.Subscribe(&Plain));
    EXPECT_EQ(Flasher.SubscriberCount(), 0);

    TFailingAppearance Failing;
    auto Control = std::make_unique<TTestXMLControl>();
    Control->ShowXMLError(true, u"E"_s); // on the shared flasher; this one is ours
    EXPECT_TRUE(Flasher.Subscribe(&Failing));
    EXPECT_TRUE(Flasher.Subscribe(Control.get()));
    EXPECT_TRUE(Flasher.Subscribe(Control.get()));
    EXPECT_EQ(Flasher.SubscriberCount(), 3) << "twice subscribed is listed twice";

    const int Repaints = Control->FlashRepaints;
    // Failing throws once in this pass, and the control, listed twice, must still get both of its
    // steps.
    Flasher.FlashAll();
    EXPECT_EQ(Failing.Steps, 1);
    EXPECT_EQ(Control->FlashRepaints, Repaints + 2) << "a failing step does not stop the others";

    Flasher.Unsubscribe(Control.get());
    EXPECT_EQ(Flasher.SubscriberCount(), 2) << "one unsubscribe removes one";
    Control.reset();
    EXPECT_EQ(Flasher.SubscriberCount(), 1) << "a freed control leaves by itself";
    Flasher.FlashAll();
    EXPECT_EQ(Failing.Steps, 2);
}

TEST(Tvk4Flasher, FlashColorBlendsChannelByChannel)
{
    SetFlashingEnabled(false);
    // These times cover the start, the rise, the hold and the rest of a cycle, to show that the
    // phase has no effect while flashing is off.
    for (std::uint32_t At : {0u, 62u, 300u, 700u}) {
        SetFlashCycleStart(0);
        TheFlasher()->TimerEventAt(At);
        EXPECT_EQ(FlashColor(clWhite, clRed), clRed) << "flashing off: always the error colour";
    }

    SetFlashingEnabled(true);
    struct Case
    {
        std::uint32_t Elapsed;
        float Blend;
    };
    // The blend rises over 0 to 125 ms, holds at 1 until 500, falls until 625 and stays at 0 up to
    // 1000. So 62 gives 62 / 125 = 0.496, and 562 gives 1 - 62 / 125 = 0.504.
    const Case Cases[] = {{0, 0.0f}, {62, 0.496f}, {125, 1.0f}, {499, 1.0f}, {500, 1.0f},
                          {562, 0.504f}, {625, 0.0f}, {999, 0.0f}};
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Elapsed);
        SetFlashCycleStart(0);
        TheFlasher()->TimerEventAt(C.Elapsed);
        EXPECT_FLOAT_EQ(FlashBlend(), C.Blend);
    }

    // A second past the cycle's start begins the next cycle.
    SetFlashCycleStart(5000);
    TheFlasher()->TimerEventAt(6000);
    EXPECT_FLOAT_EQ(FlashBlend(), 0.0f);
    // 1300 ms after the start is 300 ms into the second cycle, where the blend holds at 1.
    TheFlasher()->TimerEventAt(6300);
    EXPECT_FLOAT_EQ(FlashBlend(), 1.0f);
    // The tick count wraps around.
    SetFlashCycleStart(0xFFFFFF00u);
    // 0xFFFFFF00 lies 256 ms before the 32-bit count wraps, and 44 more make 300. Unsigned
    // subtraction gives this without a special case.
    TheFlasher()->TimerEventAt(44); // 300 ms later
    EXPECT_FLOAT_EQ(FlashBlend(), 1.0f);

    // No fixture cleans up after this test, and the switch is shared with the others.
    SetFlashingEnabled(false);
}
