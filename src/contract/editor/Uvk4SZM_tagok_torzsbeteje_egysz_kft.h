#pragma once

// The one-member Kft's capital contribution: the Kft's row with fixed point
// numbers and non-cash items of name and value only, in a list of one row.

#include "Uvk4SZM_tagok_torzsbeteje_kft.h"

class TvkSZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli : public TvkSZMTorzsbetetNemPenzbeliRowBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli)
public:
    explicit TvkSZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli(QWidget *Parent = nullptr);
};

class TvkSZMRS_tagok_torzsbeteje_egysz_kft : public TvkSZMTorzsbetetRowBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tagok_torzsbeteje_egysz_kft)
public:
    explicit TvkSZMRS_tagok_torzsbeteje_egysz_kft(QWidget *Parent = nullptr);
};

class TvkSZM_tag_torzsbetetje_egysz_kft : public TvkSZMTorzsbetetChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tag_torzsbetetje_egysz_kft)
public:
    explicit TvkSZM_tag_torzsbetetje_egysz_kft(QWidget *Parent = nullptr);
};
