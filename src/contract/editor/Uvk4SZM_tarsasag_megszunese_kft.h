#pragma once

// The end of the company (Kft). Fixed text, bound to nothing.

#include "USZMFixedTextStripe.h"

class TvkSZM_tarsasag_megszunese_kft : public TvkSZMFixedTextStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tarsasag_megszunese_kft)
public:
    explicit TvkSZM_tarsasag_megszunese_kft(QWidget *Parent = nullptr);
};
