#pragma once

// The title stripe above every chapter frame: the chapter's name with the
// state icon of its handler, centred together.

#include "framework/widgets/Uvk4Stripe.h"

class TvkLabel;
class TvkStatusThumbnail;

class TvkLOFejezetCim : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOFejezetCim)
public:
    explicit TvkLOFejezetCim(QWidget *Parent = nullptr);

    // Sets the title, then centres icon and title together (the icon may get
    // a negative left when the title is wider than the stripe).
    void SetTitle(const QString &Title);
    void AssignControls() override;

    TvkLabel *vklblTitle = nullptr;
    TvkStatusThumbnail *vkStatusThumbnail = nullptr;
};
