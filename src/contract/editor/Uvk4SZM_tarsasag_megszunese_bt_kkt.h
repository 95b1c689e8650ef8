#pragma once

// The end of the company (Bt, Kkt). Fixed text, bound to nothing.

#include "USZMFixedTextStripe.h"

class TvkSZM_tarsasag_megszunese_bt_kkt : public TvkSZMFixedTextStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tarsasag_megszunese_bt_kkt)
public:
    explicit TvkSZM_tarsasag_megszunese_bt_kkt(QWidget *Parent = nullptr);
};
