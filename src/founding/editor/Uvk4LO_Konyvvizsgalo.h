#pragma once

// The auditor (a natural person with a chamber registration number, or an
// audit firm with its responsible auditor) and the expert who values the
// contributions in kind, built the same way with the chamber number optional.

#include "Uvk4LOSzemelyTipusValaszto.h"
#include "Uvk4LO_Common.TermeszetesSzemely.h"

#include "founding/model/Uvk4LOXML.Konyvvizsgalo.h"

#include "framework/widgets/Uvk4Stripe.h"

class QPushButton;
class TvkDateSimple;
class TvkEdit;
class TvkFirmRegNo;
class TvkLOAddressInput;
class TvkLabel;
class TvkMemo;

// --- natural persons: the common natural-person frame and the chamber number

class TvkLOKonyvvizsgaloSzakertoTermeszetesSzemely : public TvkLOCommonTermeszetesSzemely
{
    VK_STRIPE_CLASS(TvkLOKonyvvizsgaloSzakertoTermeszetesSzemely)
public:
    explicit TvkLOKonyvvizsgaloSzakertoTermeszetesSzemely(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TvkEdit *vkedtKamaraiNyilvantartasiSzam = nullptr;

private:
    Uvk4LOXML::TSzakértőTermészetesSzemély *FSzakértő = nullptr;
};

class TvkLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely : public TvkLOCommonTermeszetesSzemely
{
    VK_STRIPE_CLASS(TvkLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely)
public:
    explicit TvkLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TvkEdit *vkedtKamaraiNyilvantartasiSzam = nullptr;

private:
    Uvk4LOXML::TKönyvvizsgálóTermészetesSzemély *FKönyvvizsgáló = nullptr;
};

// --- firms: name, registration number, seat and the responsible person

// The layout and the buttons of both firm frames; each names its handler's parts.
class TvkLOKonyvvizsgaloCegmutatoBase : public TvkStripe
{
public:
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    // "Elnevezés:": a firm from the document or the client database.
    void btnNevClick();
    // "Felelős személy neve:": a natural person, written as the responsible person.
    void btnFelelosSzemelyNeveClick();

    Uvk4LOXML::TLOParentedNodeHandler *GetFirm() const { return FParts.Firm; }

    TvkLabel *vklblDescription = nullptr;
    QPushButton *btnNev = nullptr;
    TvkMemo *vkmemElnevezes = nullptr;
    TvkFirmRegNo *vkfrnCegjegyzekszam = nullptr;
    TvkLOAddressInput *vkLOAISzekhely = nullptr;
    QPushButton *btnFelelosSzemelyNeve = nullptr;
    TvkMemo *vkmemFelelosSzemelyNev = nullptr;
    TvkEdit *vkedtFelelosSzemelyKamaraiSzam = nullptr;
    TvkLOAddressInput *vkLOAIFelelosSzemelyLakcim = nullptr;

protected:
    explicit TvkLOKonyvvizsgaloCegmutatoBase(QWidget *Parent);

    struct TParts
    {
        Uvk4LOXML::TLOParentedNodeHandler *Firm = nullptr;
        INTSzemély *AsFirm = nullptr;
        ITSzemély *AsPerson = nullptr;
        Uvk4LOXML::TCJSzovegCJSzöveg *Elnevezés = nullptr;
        Uvk4LOXML::TCGJSZCégjegyzékszám *Cégjegyzékszám = nullptr;
        Uvk4LOXML::TTagoltCím *Székhely = nullptr;
        Uvk4LOXML::TTermészetesSzemély *FelelősSzemély = nullptr;
        Uvk4LOXML::TCJSzovegCJSzöveg *FelelősSzemélyKamaraiSzám = nullptr;
    };
    // The parts of Value's handler when it is of the frame's class; false otherwise.
    virtual bool Accept(IvkXMLHandlerComponent *Value, TParts &Parts) const = 0;

private:
    TParts FParts;
};

class TvkLOKonyvvizsgaloSzakertoCegmutato : public TvkLOKonyvvizsgaloCegmutatoBase
{
    VK_STRIPE_CLASS(TvkLOKonyvvizsgaloSzakertoCegmutato)
public:
    explicit TvkLOKonyvvizsgaloSzakertoCegmutato(QWidget *Parent = nullptr)
        : TvkLOKonyvvizsgaloCegmutatoBase(Parent)
    {
    }

protected:
    bool Accept(IvkXMLHandlerComponent *Value, TParts &Parts) const override;
};

class TvkLOKonyvvizsgaloKonyvvizsgaloCegmutato : public TvkLOKonyvvizsgaloCegmutatoBase
{
    VK_STRIPE_CLASS(TvkLOKonyvvizsgaloKonyvvizsgaloCegmutato)
public:
    explicit TvkLOKonyvvizsgaloKonyvvizsgaloCegmutato(QWidget *Parent = nullptr)
        : TvkLOKonyvvizsgaloCegmutatoBase(Parent)
    {
    }

protected:
    bool Accept(IvkXMLHandlerComponent *Value, TParts &Parts) const override;
};

// --- the auditor chapter

class TvkLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus
    : public TvkLOTermeszetesVagyNemTermeszetes<Uvk4LOXML::TKönyvvizsgáló,
                                                TvkLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely,
                                                TvkLOKonyvvizsgaloKonyvvizsgaloCegmutato>
{
    VK_STRIPE_CLASS(TvkLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus)
public:
    explicit TvkLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus(QWidget *Parent = nullptr)
        : TvkLOTermeszetesVagyNemTermeszetes(Parent)
    {
    }
};

class TvkLOKonyvvizsgaloKonyvvizsgalo : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOKonyvvizsgaloKonyvvizsgalo)
public:
    explicit TvkLOKonyvvizsgaloKonyvvizsgalo(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus *vkLOSzemelyTipus = nullptr;
    TvkDateSimple *vkdsMegbizatasKezdete = nullptr;
    TvkDateSimple *vkdsMegbizatasVege = nullptr;

private:
    Uvk4LOXML::TKönyvvizsgáló *FKönyvvizsgáló = nullptr;
};
