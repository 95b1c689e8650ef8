#pragma once

// The members' liability in a Kkt. Fixed text, bound to nothing.

#include "USZMFixedTextStripe.h"

class TvkSZM_tagok_felelossege_kkt : public TvkSZMFixedTextStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tagok_felelossege_kkt)
public:
    explicit TvkSZM_tagok_felelossege_kkt(QWidget *Parent = nullptr);
};
