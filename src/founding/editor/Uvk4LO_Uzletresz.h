/*
 * Declares the editor frames for shares, share transfer and additional payments, together with the
 * row types repeated inside them. Single frames derive from TvkStripe, repeated rows from
 * TvkLORepeatStripe, and both override the same three steps of receiving a handler, binding and
 * releasing. The public pointers are the widgets made in the constructors; the private ones refer
 * to model objects that the frames use between SetNodeHandler and UnassignControls and do not
 * delete.
 */
#pragma once

// Business shares (a member's own share, shares held jointly), their
// transfer (Kft and executor's office, Zrt) and the additional payments.

#include "Uvk4LORepeatStripe.h"

#include "framework/widgets/Uvk4Stripe.h"

#include <QStringList>

namespace Uvk4LOXML {
// Forward declarations are enough for the pointers held here. Casting to these types or reading
// their fields needs the full model headers, which the source file includes.
class TÖnálló;
class TKözös;
class TKözösÜzletrész;
class TÜzletrészÁtruházás;
class TRészvényÁtruházás;
class TPótbefizetés;
class TLOParentedNodeHandler;
} // namespace Uvk4LOXML
class QPushButton;
class TShape;
class TvkCheckBox;
class TvkLabel;
class TvkLOCommonMoneyType;
class TvkLOCommonTermeszetesSzemely;
class TvkLORepeatStripeContainer;
class TvkMemo;
class TvkNumEdit;
class TvkRadioButton;
class TvkRadioButtonGroup;

// Edits a single percentage. A component that is not a TÖnálló leaves the field unbound.
class TvkLOUzletreszOnallo : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOUzletreszOnallo)
public:
    explicit TvkLOUzletreszOnallo(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkNumEdit *vkneOnalloUzletresz = nullptr;

private:
    // Null before a fitting handler arrives and again after UnassignControls; the binding steps
    // test it.
    Uvk4LOXML::TÖnálló *FÖnálló = nullptr;
};

// One holder's name of a joint share.
class TvkLORSUzletreszTagNev : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TvkLORSUzletreszTagNev)
public:
    explicit TvkLORSUzletreszTagNev(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    // The natural-person picker; only the chosen name is written.
    void btnNevClick();

    QPushButton *btnNev = nullptr;
    TvkMemo *vkmemNev = nullptr;

private:
    // The node of the row itself, whose text is the name.
    Uvk4LOXML::TLOParentedNodeHandler *FTagNév = nullptr;
};

// One joint share: its percentage, the repeated names of its holders and the common
// representative. It is a row and at the same time the host of an inner list.
class TvkLORSUzletreszKozos : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TvkLORSUzletreszKozos)
public:
    explicit TvkLORSUzletreszKozos(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkNumEdit *vkneUzletreszMerteke = nullptr;
    TvkLORepeatStripeContainer *vkLORSCUzletreszTagNev = nullptr;
    // The row the inner container starts from. It is created without a parent and then belongs to
    // that container.
    TvkLORSUzletreszTagNev *vkLORSUzletreszTagNev = nullptr;
    TvkLOCommonTermeszetesSzemely *vkLOCommonTermeszetesSzemelyKozosKepviselo = nullptr;

private:
    Uvk4LOXML::TKözös *FKözös = nullptr;
};

// The outer list, with one row for each joint share; the frame has no field of its own to bind.
class TvkLOUzletreszKozosUzletresz : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOUzletreszKozosUzletresz)
public:
    explicit TvkLOUzletreszKozosUzletresz(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLORepeatStripeContainer *vkLORSCKozosUzletresz = nullptr;
    TvkLORSUzletreszKozos *vkLORSKozosUzletresz = nullptr;

private:
    Uvk4LOXML::TKözösÜzletrész *FKözösÜzletrész = nullptr;
};

// Three questions answered with true or false, each with an outline that shows while the answer is
// missing and status display is on.
class TvkLOAtruhazasUzletreszAtruhazas : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOAtruhazasUzletreszAtruhazas)
public:
    explicit TvkLOAtruhazasUzletreszAtruhazas(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    // May be called without a handler, in which case it hides the outlines.
    void UpdateHiba();

    TvkRadioButtonGroup *vkrgElovasarlasiJog = nullptr;
    TvkRadioButtonGroup *vkrgKivulallo = nullptr;
    TvkRadioButtonGroup *vkrgNemPenzert = nullptr;
    TShape *shpElovasarlasiJogHiba = nullptr;
    TShape *shpKivulalloHiba = nullptr;
    TShape *shpNemPenzertHiba = nullptr;

private:
    // Called by the model when its state is asked for; the sender is not used, as the frame
    // watches one handler.
    void QueryState(IvkXMLHandlerComponent *Sender);
    Uvk4LOXML::TÜzletrészÁtruházás *FÜzletrészÁtruházás = nullptr;
};

// One reason for refusing consent, typed into a memo that grows with its text.
class TvkLORSAtruhazasRAMegtagadasOka : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TvkLORSAtruhazasRAMegtagadasOka)
public:
    explicit TvkLORSAtruhazasRAMegtagadasOka(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkMemo *vkmemMegtagadasOka = nullptr;

private:
    Uvk4LOXML::TLOParentedNodeHandler *FMegtagadásOka = nullptr;
};

// Lists the refusal reasons and shows the consent flag derived from them. It listens to changes
// below the transfer, so it must be detached from the model before it dies; the destructor sees to
// this if UnassignControls did not run.
class TvkLOAtruhazasReszvenyAtruhazas : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOAtruhazasReszvenyAtruhazas)
public:
    explicit TvkLOAtruhazasReszvenyAtruhazas(QWidget *Parent = nullptr);
    ~TvkLOAtruhazasReszvenyAtruhazas() override;
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    // The consent flag follows whether any refusal reason is given.
    void UpdateBeleegyezes();

    TvkLabel *vklblMegtagadasOka = nullptr;
    TvkLORepeatStripeContainer *vkLORSCAtruhazasRAMegtagadasOka = nullptr;
    TvkLORSAtruhazasRAMegtagadasOka *vkLORSAtruhazasRAMegtagadasOka = nullptr;
    // Disabled for the user; its value is set in code, through its binding.
    TvkCheckBox *vkcbBeleegyezesNemKell = nullptr;
    TvkRadioButtonGroup *vkrgBeleegyezesNemKell = nullptr;

private:
    void QueryState(IvkXMLHandlerComponent *Sender);
    // Anything below the transfer reported as changed: a reason typed, added
    // or deleted by the user, but also a reason row built, bound or shown.
    void TransferChanged(vk::Object *Sender);
    // Switches the heading between singular and plural by the number of reasons.
    void UpdateLabel();
    // The reasons as the document holds them: how many and their texts.
    QStringList ReasonsHeld() const;
    Uvk4LOXML::TRészvényÁtruházás *FRészvényÁtruházás = nullptr;
    // The reasons when last seen; a report that leaves them so is no edit.
    QStringList FReasonsSeen;
    // True while the flag is being written, so the change this causes is not handled as a new
    // edit.
    bool FUpdating = false;
};

// The highest amount and the frequency of additional payments. The frequency is either the check
// box or a yearly number, and entering one clears the other.
class TvkLOPotbefizetesPotbefizetes : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOPotbefizetesPotbefizetes)
public:
    explicit TvkLOPotbefizetesPotbefizetes(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    // Also safe to call after the handler is forgotten; the outline is then hidden.
    void UpdateHiba();

    TvkLOCommonMoneyType *vkLOMoneyTypeLegmagasabbOsszeg = nullptr;
    TvkCheckBox *vkcbEgyAlkalommal = nullptr;
    TvkNumEdit *vkneUzletiEvenkent = nullptr;
    TShape *shpGyakorisagaHiba = nullptr;

private:
    void QueryState(IvkXMLHandlerComponent *Sender);
    // AllowChange is left as it comes, so the check itself is not prevented.
    void EgyAlkalommalCheckedTrue(vk::Object *Sender, bool &AllowChange);
    void UzletiEvenkentChange(vk::Object *Sender);
    // True from the end of AssignControls to the start of UnassignControls, the span in which
    // widget events count as the user's.
    bool Hooked() const;
    Uvk4LOXML::TPótbefizetés *FPótbefizetés = nullptr;
    // Set while the yearly number is cleared on behalf of the check box, so that the box is not
    // cleared in return.
    bool FExcluding = false;
};
