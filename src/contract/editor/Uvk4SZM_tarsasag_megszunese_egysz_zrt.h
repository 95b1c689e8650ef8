#pragma once

// The end of the company (one-member Zrt). Fixed text, bound to nothing.

#include "USZMFixedTextStripe.h"

class TvkSZM_tarsasag_megszunese_egysz_zrt : public TvkSZMFixedTextStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tarsasag_megszunese_egysz_zrt)
public:
    explicit TvkSZM_tarsasag_megszunese_egysz_zrt(QWidget *Parent = nullptr);
};
