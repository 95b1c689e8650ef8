#pragma once

// The end of membership (Bt, Kkt). Fixed text, bound to nothing.

#include "USZMFixedTextStripe.h"

class TvkSZM_jogviszony_megszunese : public TvkSZMFixedTextStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_jogviszony_megszunese)
public:
    explicit TvkSZM_jogviszony_megszunese(QWidget *Parent = nullptr);
};
