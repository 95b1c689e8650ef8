#include "Uvk4LOEmbeddedFrame.h"

#include "Uvk4LOFrameKit.h"
#include "Uvk4LORepeatStripeContainer.h"

#include "framework/widgets/UStripeRegistry.h"
#include "framework/widgets/Uvk4Label.h"

TvkLOEmbeddedStandIn::TvkLOEmbeddedStandIn(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 30);
    FCaption = lokit::Label(this, QString(), 0, 5, lokit::CFrameWidth);
}

void TvkLOEmbeddedStandIn::SetFrameClassName(const QString &Value)
{
    FFrameClassName = Value;
    FCaption->SetCaption(Value);
}

namespace lokit {

TvkStripe *EmbeddedFrame(QWidget *Parent, const QString &ClassName, int X, int Y, int Height)
{
    TvkStripe *Frame = nullptr;
    if (TvkStripeClass Class = RequireStripeClass(ClassName))
        Frame = Class->Create();
    if (!Frame) {
        auto *StandIn = new TvkLOEmbeddedStandIn();
        StandIn->SetFrameClassName(ClassName);
        StandIn->resize(CFrameWidth, Height);
        Frame = StandIn;
    }
    // setParent hides a widget, so show has to come after it or the frame would stay invisible in
    // a parent already on screen.
    Frame->setObjectName(QString());
    Frame->setParent(Parent);
    Frame->move(X, Y);
    Frame->show();
    return Frame;
}

bool IsEmbeddedFrameBuilt(const TvkStripe *Frame)
{
    return Frame && !dynamic_cast<const TvkLOEmbeddedStandIn *>(Frame);
}

// The search is recursive, so containers nested deeper in Frame are renamed too; ones created
// after this call keep their own noun.
void SetContainerNaming(TvkStripe *Frame, const QString &Naming)
{
    if (!Frame)
        return;
    // The container class has no meta-object of its own: the type test is the language's.
    for (TvkStripe *Stripe : Frame->findChildren<TvkStripe *>())
        if (auto *Container = dynamic_cast<TvkLORepeatStripeContainer *>(Stripe))
            Container->SetRSWarningNaming(Naming);
}

} // namespace lokit
