#pragma once

// The end of the sole proprietorship company (Ec). Fixed text, bound to nothing.

#include "USZMFixedTextStripe.h"

class TvkSZM_tarsasag_megszunese_ec : public TvkSZMFixedTextStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tarsasag_megszunese_ec)
public:
    explicit TvkSZM_tarsasag_megszunese_ec(QWidget *Parent = nullptr);
};
