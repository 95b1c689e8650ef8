#pragma once

// How the Zrt's capital is provided and its shares are divided among the
// shareholders: one row per shareholder (person or firm, contribution in cash
// and in kind, shares given for each), then the deadline of the unpaid cash,
// numbered after the rows.

#include "USZMTableStripe.h"

namespace szmmegoszlas {
enum : int {
    idRészvényesek = 1,
    idHatáridőPont,
    idHatáridő,
    // the shareholder row
    idFejléc,
    idSzemély,
    idCégnév,
    idCégjegyzékszám,
    idSzékhely,
    idKépviselő,
    idÖsszeg,
    idKészpénz,
    idBefizetendő,
    idTételek,
    idMód,
    idAlapításkor,
    idBejegyzésután,
    idIdő,
    idPénzbeliUtán,
    idNemPénzbeliUtán,
    idÖsszesen,
    // the non-cash item row
    idMegnevezés,
    idÉrték,
};
} // namespace szmmegoszlas

// One in-kind item of a shareholder's contribution.
class TvkSZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli : public TvkSZMTableRow
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli)
public:
    explicit TvkSZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli(QWidget *Parent = nullptr);
};

// One shareholder with the contribution and the shares.
class TvkSZMRS_reszvenyek_megoszlasa_zrt : public TvkSZMTableRow
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_reszvenyek_megoszlasa_zrt)
public:
    explicit TvkSZMRS_reszvenyek_megoszlasa_zrt(QWidget *Parent = nullptr);

protected:
    void ButtonClick(int Id) override;
};

// Bound to the template's root: it reaches the contributions and the deadline.
class TvkSZM_reszvenyek_megoszlasa_zrt : public TvkSZMTableStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_reszvenyek_megoszlasa_zrt)
public:
    explicit TvkSZM_reszvenyek_megoszlasa_zrt(QWidget *Parent = nullptr);

    // "6." followed by the number of rows plus one.
    void RenumberDeadline();

protected:
    void AfterAssign() override;
};

// Whether transferring shares needs the company's consent, and the reasons of refusal.
class TvkSZM_reszveny_atruhazasanak_korlatozasa : public TvkSZMTableStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_reszveny_atruhazasanak_korlatozasa)
public:
    explicit TvkSZM_reszveny_atruhazasanak_korlatozasa(QWidget *Parent = nullptr);
};
