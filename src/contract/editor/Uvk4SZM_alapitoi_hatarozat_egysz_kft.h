#pragma once

// The founder's resolutions (one-member Kft). Fixed text, bound to nothing.

#include "USZMFixedTextStripe.h"

class TvkSZM_alapitoi_hatarozat_egysz_kft : public TvkSZMFixedTextStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_alapitoi_hatarozat_egysz_kft)
public:
    explicit TvkSZM_alapitoi_hatarozat_egysz_kft(QWidget *Parent = nullptr);
};
