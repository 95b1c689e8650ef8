#pragma once

// One contribution in kind of a member: its name and value, and for a
// partner or member also when it is handed over (by a date; or at foundation
// or by a date, never both).

#include "Uvk4LORepeatStripe.h"

namespace Uvk4LOXML {
class TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással;
class TTagNemPénzbeliVagyoniHozzájárulás;
namespace Hozzajarulas {
class TNemPénzbeliVagyoniHozzájárulás;
}
} // namespace Uvk4LOXML
class TShape;
class TvkCheckBox;
class TvkDateSimple;
class TvkLOCommonMoneyType;
class TvkMemo;

class TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas)
public:
    explicit TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkMemo *vkmemMegnevezes = nullptr;
    TvkLOCommonMoneyType *vkLOMoneyTypeErtek = nullptr;

protected:
    // The bottom of the last band; derived rows add theirs below it.
    int BandsBottom() const { return FBandsBottom; }
    void SetBandsBottom(int Value);
    Uvk4LOXML::Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás *Hozzájárulás() const { return FHozzájárulás; }

private:
    int FBandsBottom = 0;
    Uvk4LOXML::Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás *FHozzájárulás = nullptr;
};

// A Bt or Kkt partner's contribution in kind, handed over by a date.
class TvkLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas : public TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas
{
    VK_STRIPE_CLASS(TvkLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas)
public:
    explicit TvkLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TvkDateSimple *vkdsRendelkezesreBocsatas = nullptr;

private:
    Uvk4LOXML::TTagNemPénzbeliVagyoniHozzájárulás *FTagHozzájárulás = nullptr;
};

// A member's or shareholder's contribution in kind, handed over at foundation
// or by a date: the two clear each other while the controls are assigned, so
// a loaded document keeps both until the user edits one.
class TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal
    : public TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas
{
    VK_STRIPE_CLASS(TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal)
public:
    explicit TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void UpdateHiba();

    TvkCheckBox *vkcbAlapitaskor = nullptr;
    TvkDateSimple *vkdsDatumig = nullptr;
    TShape *shpRendelkezesreBocsatasHiba = nullptr;

private:
    void QueryState(IvkXMLHandlerComponent *Sender);
    void AlapitaskorCheckedTrue(vk::Object *Sender, bool &AllowChange);
    void DatumigChange(vk::Object *Sender);

    Uvk4LOXML::TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *FRBHozzájárulás = nullptr;
    bool FControlsAssigned = false;
    bool FExcluding = false;
};
