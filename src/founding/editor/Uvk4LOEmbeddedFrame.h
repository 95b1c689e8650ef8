#pragma once

// A chapter frame embedded in another frame by its class name. The member
// rows carry the member's part of other chapters (contribution, management
// right); those frames are looked up in the stripe registry, and while a class
// is not registered an empty stand-in of the band's height keeps the layout.
// The embedding frame drives the embedded one only through the stripe's
// SetNodeHandler, AssignControls and UnassignControls.

#include "framework/widgets/Uvk4Stripe.h"

#include <QString>

// The empty band that holds the place of a frame class nobody has registered.
class TvkLabel;

class TvkLOEmbeddedStandIn : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOEmbeddedStandIn)
public:
    explicit TvkLOEmbeddedStandIn(QWidget *Parent = nullptr);
    bool Unassignable() const override { return true; }

    // The name of the frame class the band stands for.
    QString GetFrameClassName() const { return FFrameClassName; }
    // Shown on the band, so that a missing frame is never mistaken for an empty one.
    void SetFrameClassName(const QString &Value);

private:
    QString FFrameClassName;
    TvkLabel *FCaption = nullptr;
};

namespace lokit {

// A frame of the class registered under ClassName, parented to Parent at
// (X, Y), or a stand-in Height pixels high when there is none.
TvkStripe *EmbeddedFrame(QWidget *Parent, const QString &ClassName, int X, int Y, int Height);

// Whether Frame is a real frame and not a stand-in.
bool IsEmbeddedFrameBuilt(const TvkStripe *Frame);

// Gives every repeat container inside Frame the delete-question noun Naming
// (the embedding frame names the rows in its own words).
void SetContainerNaming(TvkStripe *Frame, const QString &Naming);

} // namespace lokit
