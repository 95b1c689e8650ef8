#pragma once

// The stripe classes of the founding-document editor by name, and the
// caption-only stripe that stands for a chapter frame not built yet.

#include "framework/widgets/Uvk4Stripe.h"

class TvkLabel;

// Registers every stripe class of this library (once per run: a test's
// stand-in registered later is kept).
void RegisterFoundingEditorStripes();

class TvkLOPlaceholder : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOPlaceholder)
public:
    explicit TvkLOPlaceholder(QWidget *Parent = nullptr);

    // The name of the frame class the stripe stands for.
    void SetFrameClassName(const QString &Name);
    QString GetFrameClassName() const { return FFrameClassName; }
    bool Unassignable() const override { return true; }

    TvkLabel *vklblCaption = nullptr;

private:
    QString FFrameClassName;
};
