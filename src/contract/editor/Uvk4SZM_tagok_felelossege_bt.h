#pragma once

// The members' liability in a Bt. Fixed text, bound to nothing.

#include "USZMFixedTextStripe.h"

class TvkSZM_tagok_felelossege_bt : public TvkSZMFixedTextStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tagok_felelossege_bt)
public:
    explicit TvkSZM_tagok_felelossege_bt(QWidget *Parent = nullptr);
};
