#pragma once

// The end of the company (one-member Kft). Fixed text, bound to nothing.

#include "USZMFixedTextStripe.h"

class TvkSZM_tarsasag_megszunese_egysz_kft : public TvkSZMFixedTextStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tarsasag_megszunese_egysz_kft)
public:
    explicit TvkSZM_tarsasag_megszunese_egysz_kft(QWidget *Parent = nullptr);
};
