#pragma once

// The business-share chapters of the Kft: each member's share, held alone or
// jointly with a common representative; the rules of transfer (pre-emption,
// consent, other legal grounds). The one-member Kft has both chapters as fixed
// text.

#include "USZMTableStripe.h"

namespace szmuzletresz {
enum : int {
    idÜzletrészek = 1,
    // the share row
    idFejléc,
    idSzázalék,
    idSzázalékJel,
    idNév,
    idKözösSzázalék,
    idKözösSzázalékJel,
    idTulajdonosok,
    idKözösKépviselő,
    // the owner row
    idTulajdonos,
    // the transfer chapter
    idElővásárlás,
    idElővásárlásA,
    idElővásárlásB,
    idSzemélyre,
    idSzemélyreA,
    idSzemélyreB,
    idJogcím,
    idJogcímA,
    idJogcímB,
};
} // namespace szmuzletresz

// One owner of a joint share.
class TvkSZMRS_uzletresz_tulajdonos : public TvkSZMTableRow
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_uzletresz_tulajdonos)
public:
    explicit TvkSZMRS_uzletresz_tulajdonos(QWidget *Parent = nullptr);
};

// One member's share.
class TvkSZMRS_uzletreszek_kft : public TvkSZMTableRow
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_uzletreszek_kft)
public:
    explicit TvkSZMRS_uzletreszek_kft(QWidget *Parent = nullptr);
};

class TvkSZM_uzletresz_kft : public TvkSZMTableStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_uzletresz_kft)
public:
    explicit TvkSZM_uzletresz_kft(QWidget *Parent = nullptr);
};

class TvkSZM_uzletresz_atruhazas_kft : public TvkSZMTableStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_uzletresz_atruhazas_kft)
public:
    explicit TvkSZM_uzletresz_atruhazas_kft(QWidget *Parent = nullptr);
};

// Fixed text: what the one member's share is.
class TvkSZM_uzletresz_egysz_kft : public TvkSZMTableStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_uzletresz_egysz_kft)
public:
    explicit TvkSZM_uzletresz_egysz_kft(QWidget *Parent = nullptr);
};

// Fixed text: how the one-member company works.
class TvkSZM_uzletresz_atruhazas_egysz_kft : public TvkSZMTableStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_uzletresz_atruhazas_egysz_kft)
public:
    explicit TvkSZM_uzletresz_atruhazas_egysz_kft(QWidget *Parent = nullptr);
};
