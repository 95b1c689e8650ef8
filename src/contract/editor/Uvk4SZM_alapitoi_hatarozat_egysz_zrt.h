#pragma once

// The founder's resolutions (one-member Zrt). Fixed text, bound to nothing.

#include "USZMFixedTextStripe.h"

class TvkSZM_alapitoi_hatarozat_egysz_zrt : public TvkSZMFixedTextStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_alapitoi_hatarozat_egysz_zrt)
public:
    explicit TvkSZM_alapitoi_hatarozat_egysz_zrt(QWidget *Parent = nullptr);
};
