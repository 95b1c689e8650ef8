/*
 * Declares the editor stripes for profit distribution, each tied to one model type through a
 * pointer that SetNodeHandler sets and UnassignControls clears. Four of them derive straight from
 * TvkStripe; the entitlement stripe extends the one-member stripe and reuses its dividend row. Two
 * stripes carry a flag that tells their own changes from the user's.
 */
#pragma once

// Profit distribution: a partner's share of profit and loss, a member's
// share, the interim dividend of the one-member forms, the dividend
// entitlement of the others, and the sole trader's interim dividend.

#include "framework/widgets/Uvk4Stripe.h"

namespace Uvk4LOXML {
class TNyereségVeszteség;
class TRészesedés;
class TEgyszemélyesNyereségFelosztás;
class TNyereségFelosztás;
class TECNyereségFelosztás;
} // namespace Uvk4LOXML
class TShape;
class TvkCheckBox;
class TvkDateMonthDay;
class TvkLabel;
class TvkNumEdit;
class TvkRadioButton;
class TvkRadioButtonGroup;

class TvkLOFelosztasNyeresegVeszteseg : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOFelosztasNyeresegVeszteseg)
public:
    explicit TvkLOFelosztasNyeresegVeszteseg(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkNumEdit *vkneNyeresegArany = nullptr;
    TvkNumEdit *vkneVesztesegArany = nullptr;

private:
    // Points into the model and is not owned. It is null before SetNodeHandler, after
    // UnassignControls and for a component of another type.
    Uvk4LOXML::TNyereségVeszteség *FNyereségVeszteség = nullptr;
};

class TvkLOFelosztasReszesedes : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOFelosztasReszesedes)
public:
    explicit TvkLOFelosztasReszesedes(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    // The caption in front of the percentage, kept as a member unlike those of the profit and loss
    // stripe.
    TvkLabel *vklblArany = nullptr;
    TvkNumEdit *vkneArany = nullptr;

private:
    Uvk4LOXML::TRészesedés *FRészesedés = nullptr;
};

// Serves as a frame of its own and as the base of the entitlement stripe, which places its
// controls above the radio row.
class TvkLOFelosztasEgyszemelyesNyeresegFelosztas : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOFelosztasEgyszemelyesNyeresegFelosztas)
public:
    explicit TvkLOFelosztasEgyszemelyesNyeresegFelosztas(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkRadioButtonGroup *vkrgOsztalekeloleg = nullptr;

protected:
    // Room at the top for the entitlement band of the other forms.
    TvkLOFelosztasEgyszemelyesNyeresegFelosztas(QWidget *Parent, int Top);

private:
    // Called from the constructor with the height to leave free above the row.
    void Build(int Top);
    Uvk4LOXML::TEgyszemélyesNyereségFelosztás *FEgyszemélyes = nullptr;
};

// Adds the question of who is entitled to a dividend: a check box or a day of the year, one
// excluding the other. Overrides call the base version so that the dividend row stays bound as
// well.
class TvkLOFelosztasNyeresegFelosztas : public TvkLOFelosztasEgyszemelyesNyeresegFelosztas
{
    VK_STRIPE_CLASS(TvkLOFelosztasNyeresegFelosztas)
public:
    explicit TvkLOFelosztasNyeresegFelosztas(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // Recomputes the red frame from the model; runs on assigning, on unassigning and whenever the
    // model queries its state.
    void UpdateHiba();

    TvkCheckBox *vkcbDontesKor = nullptr;
    TvkDateMonthDay *vkdmdDatumig = nullptr;
    TShape *shpOsztalekraJogosultHiba = nullptr;

private:
    void QueryState(IvkXMLHandlerComponent *Sender);
    // True while the model's query-state hook is set and the entitlement node exists; the
    // exclusion handlers do nothing otherwise.
    bool Hooked() const;
    void DontesKorCheckedTrue(vk::Object *Sender, bool &AllowChange);
    void DatumigChange(vk::Object *Sender);
    Uvk4LOXML::TNyereségFelosztás *FNyereségFelosztás = nullptr;
    // True while ticking the box clears the date, so that the date's change event does not clear
    // the box in turn.
    bool FExcluding = false;
};

class TvkLOFelosztasECNyeresegFelosztas : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOFelosztasECNyeresegFelosztas)
public:
    explicit TvkLOFelosztasECNyeresegFelosztas(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    // Writes the document from the three buttons.
    void cirbCheckChanged(vk::Object *Sender);

    // Not bound to a node: three choices are spread over two nodes, which cirbCheckChanged writes.
    TvkRadioButtonGroup *rgOsztalekeloleg = nullptr;
    TvkRadioButton *vkrbNemAdhato = nullptr;
    TvkRadioButton *vkrbHatarozhat = nullptr;
    TvkRadioButton *vkrbNemHatarozhat = nullptr;

private:
    Uvk4LOXML::TECNyereségFelosztás *FECNyereségFelosztás = nullptr;
    // True while AssignControls or UnassignControls sets the buttons, so that showing or emptying
    // the frame does not write the document.
    bool FLoading = false;
};
