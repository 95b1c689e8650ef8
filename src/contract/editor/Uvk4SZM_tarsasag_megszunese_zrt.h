#pragma once

// The end of the company (Zrt). Fixed text, bound to nothing.

#include "USZMFixedTextStripe.h"

class TvkSZM_tarsasag_megszunese_zrt : public TvkSZMFixedTextStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tarsasag_megszunese_zrt)
public:
    explicit TvkSZM_tarsasag_megszunese_zrt(QWidget *Parent = nullptr);
};
