#pragma once

// The capital chapters: assets of the partnerships, registered capital of the
// Kft and the executor's offices, share capital and shares of the Zrt forms,
// capital of the sole trader; how much of it is cash and how much in kind,
// and who valued the contributions in kind.

#include "Uvk4LOSzemelyTipusValaszto.h"
#include "Uvk4LO_Konyvvizsgalo.h"

#include "founding/model/Uvk4LOXML.Toke.h"

#include "framework/widgets/Uvk4Stripe.h"

class TShape;
class TvkLOCommonMoneyType;
class TvkLOCommonNumber;
class TvkLORepeatStripe;
class TvkLORepeatStripeContainer;
class TvkLabel;
class TvkNumEdit;
class TvkRadioButton;
class TvkRadioButtonGroup;

// The valuation of the contributions in kind: the expert is a natural person
// or a firm.
class TvkLOTokeNemPenzbeliVagyoniHozzajarulasE
    : public TvkLOTermeszetesVagyNemTermeszetes<Uvk4LOXML::TNemPénzbeliVagyoniHozzájárulásÉrtékelése,
                                                TvkLOKonyvvizsgaloSzakertoTermeszetesSzemely,
                                                TvkLOKonyvvizsgaloSzakertoCegmutato>
{
    VK_STRIPE_CLASS(TvkLOTokeNemPenzbeliVagyoniHozzajarulasE)
public:
    explicit TvkLOTokeNemPenzbeliVagyoniHozzajarulasE(QWidget *Parent = nullptr);

    TvkLabel *vklblCaption = nullptr;
};

class TvkLOTokeVagyon : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOTokeVagyon)
public:
    explicit TvkLOTokeVagyon(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLOCommonMoneyType *vkLOMoneyOsszeg = nullptr;
    TvkLOCommonMoneyType *vkLOMoneyPenzbeli = nullptr;
    TvkLOCommonMoneyType *vkLOMoneyNemPenzbeli = nullptr;

private:
    Uvk4LOXML::TVagyon *FVagyon = nullptr;
};

// The contributions in kind of the registered capital: amount and ratio.
class TvkLOTokeNemPenzbeliVagyoniHozzajarulas : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOTokeNemPenzbeliVagyoniHozzajarulas)
public:
    explicit TvkLOTokeNemPenzbeliVagyoniHozzajarulas(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLOCommonMoneyType *vkLOMoneyOsszege = nullptr;
    TvkNumEdit *vkneArany = nullptr;

protected:
    Uvk4LOXML::Toke::TNemPénzbeliVagyoniHozzájárulás *FNemPénzbeli = nullptr;
};

// The same in a Zrt, with the valuation below.
class TvkLOTokeZrtNemPenzbeliVagyoniHozzajarulas : public TvkLOTokeNemPenzbeliVagyoniHozzajarulas
{
    VK_STRIPE_CLASS(TvkLOTokeZrtNemPenzbeliVagyoniHozzajarulas)
public:
    explicit TvkLOTokeZrtNemPenzbeliVagyoniHozzajarulas(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TvkLOTokeNemPenzbeliVagyoniHozzajarulasE *vkLOErtekelese = nullptr;

private:
    Uvk4LOXML::TZrtNemPénzbeliVagyoniHozzájárulás *FZrt = nullptr;
};

// Registered capital (Kft forms and executor's offices) and share capital
// (Zrt): total, cash part and the contributions in kind.
class TvkLOTokeTorzstoke : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOTokeTorzstoke)
public:
    explicit TvkLOTokeTorzstoke(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLabel *vklblOsszeg = nullptr;
    TvkLOCommonMoneyType *vkLOMoneyOsszeg = nullptr;
    TvkLOCommonMoneyType *vkLOMoneyPenzbeli = nullptr;
    TvkLOTokeNemPenzbeliVagyoniHozzajarulas *vkLONemPenzbeli = nullptr;

protected:
    TvkLOTokeTorzstoke(QWidget *Parent, const QString &TotalCaption, TvkLOTokeNemPenzbeliVagyoniHozzajarulas *NonCash);
    // The handler's total, cash part and contributions in kind; false for another class.
    virtual bool Accept(IvkXMLHandlerComponent *Value);

    Uvk4LOXML::TLOParentedNodeHandler *FTőke = nullptr;
    Uvk4LOXML::TMoneyType *FÖsszeg = nullptr;
    Uvk4LOXML::TMoneyType *FPénzbeli = nullptr;
    Uvk4LOXML::TLOParentedNodeHandler *FNemPénzbeli = nullptr;
};

class TvkLOTokeAlaptoke : public TvkLOTokeTorzstoke
{
    VK_STRIPE_CLASS(TvkLOTokeAlaptoke)
public:
    explicit TvkLOTokeAlaptoke(QWidget *Parent = nullptr);

protected:
    bool Accept(IvkXMLHandlerComponent *Value) override;
};

// Share capital of the one-member Zrt: total, the cash contribution, the
// contributions in kind as rows and their valuation.
class TvkLOTokeEZRTAlaptoke : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOTokeEZRTAlaptoke)
public:
    explicit TvkLOTokeEZRTAlaptoke(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLOCommonMoneyType *vkLOMoneyOsszeg = nullptr;
    TvkStripe *vkLOPenzbeliVagyoniBetet = nullptr;
    TvkLORepeatStripeContainer *vkLORSCNemPenzbeli = nullptr;
    TvkLORepeatStripe *vkLORSNemPenzbeli = nullptr;
    TvkLOTokeNemPenzbeliVagyoniHozzajarulasE *vkLOErtekeles = nullptr;

private:
    Uvk4LOXML::TEZRTAlapTőke *FAlapTőke = nullptr;
};

// Capital of the sole trader: total, cash part, contributions in kind as rows.
class TvkLOTokeECToke : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOTokeECToke)
public:
    explicit TvkLOTokeECToke(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLOCommonMoneyType *vkLOMoneyOsszeg = nullptr;
    TvkLOCommonMoneyType *vkLOMoneyPenzbeli = nullptr;
    TvkLORepeatStripeContainer *vkLORSCNemPenzbeli = nullptr;
    TvkLORepeatStripe *vkLORSNemPenzbeli = nullptr;

private:
    Uvk4LOXML::TECTőke *FTőke = nullptr;
};

// The shares of a Zrt: number, nominal and issue value, form of issue.
class TvkLOTokeReszveny : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOTokeReszveny)
public:
    explicit TvkLOTokeReszveny(QWidget *Parent = nullptr);
    ~TvkLOTokeReszveny() override;
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    // The outline around the form of issue.
    void UpdateHiba();

    TvkLOCommonNumber *vkLONumberDarabszam = nullptr;
    TvkLOCommonMoneyType *vkLOMoneyNevertek = nullptr;
    TvkLOCommonMoneyType *vkLOMoneyKibocsatasiErtek = nullptr;
    TvkRadioButtonGroup *vkrgElollitasa = nullptr;
    TvkRadioButton *vkrbNyomdai = nullptr;
    TvkRadioButton *vkrbDematerializalt = nullptr;
    TShape *shpElollitasaHiba = nullptr;

protected:
    void QueryState(IvkXMLHandlerComponent *Sender);

    Uvk4LOXML::TRészvény *FRészvény = nullptr;
};

// The shares of the one-member Zrt, with their split by the kind of contribution.
class TvkLOTokeEZRTReszveny : public TvkLOTokeReszveny
{
    VK_STRIPE_CLASS(TvkLOTokeEZRTReszveny)
public:
    explicit TvkLOTokeEZRTReszveny(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TvkLOCommonNumber *vkLONumberPenzbeliUtan = nullptr;
    TvkLOCommonNumber *vkLONumberNemPenzbeliUtan = nullptr;

private:
    Uvk4LOXML::TEZRTRészvény *FEZRTRészvény = nullptr;
};
