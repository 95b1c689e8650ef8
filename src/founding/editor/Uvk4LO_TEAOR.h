#pragma once

// The activities of a company: one activity input (its name in a memo, the
// activity code beside it looked up from the name and never saved), the
// chapter of the main and further activities, the executor's office's single
// main activity, and the duration of operation.

#include "Uvk4LORepeatStripe.h"

#include "framework/widgets/Uvk4Stripe.h"

#include <QPointer>

namespace Uvk4LOXML {
class TTevékenység;
class TTevékenységiKörök;
class TMűködésIdőtartama;
} // namespace Uvk4LOXML
class TTEAORFiller;
class TvkTEAORToolbar;
class TvkCheckBox;
class TvkDateSimple;
class TvkLabel;
class TvkLORepeatStripeContainer;
class TvkMemo;
class TvkTEAOR;

// The name and code of one activity; its owner binds the memo. While the
// input has the focus and a court-form request with activities is open in the
// document area, a small toolbar above it copies one of the request's
// activities (only for the one-member Kft and the Kft).
class TvkLOTEAORTevekenysegiKor : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOTEAORTevekenysegiKor)
public:
    explicit TvkLOTEAORTevekenysegiKor(QWidget *Parent = nullptr);
    ~TvkLOTEAORTevekenysegiKor() override;

    // The code boxes := the code of the memo's text (empty when unknown).
    void FillTEAORFromText();
    // Binds the memo to Activity and shows its code.
    void BindActivity(Uvk4LOXML::TTevékenység *Activity);
    // Releases the memo's binding and forgets the activity.
    void UnbindActivity();

    void DoEnter() override;
    void DoExit() override;
    // The copy command of the toolbar: the picker of the request's activities
    // not held yet, each with a name (a code alone named from the activity-code
    // list, an unknown one left out); the chosen one is written into the code
    // boxes and the memo.
    void CopyActivity();
    // The toolbar while the input has the focus, null otherwise.
    TvkTEAORToolbar *Toolbar() const;

    TvkMemo *vkmemTevekenysegiKorMegnevezes = nullptr;
    TvkTEAOR *vkTEAOR = nullptr;
    TTEAORFiller *TEAORFiller = nullptr;

private:
    void MegnevezesChange(vk::Object *Sender);
    void ReleaseToolbar();
    // The activity chapter of the founding document the input belongs to;
    // null unless it is a one-member Kft or a Kft.
    Uvk4LOXML::TTevékenységiKörök *HeldActivities() const;

    Uvk4LOXML::TTevékenység *FActivity = nullptr;
    QPointer<TvkTEAORToolbar> FToolbar;
    bool FCopying = false;
};

class TvkLORSTEAORTevekenysegiKor : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TvkLORSTEAORTevekenysegiKor)
public:
    explicit TvkLORSTEAORTevekenysegiKor(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLOTEAORTevekenysegiKor *vkLOTevekenysegiKor = nullptr;

private:
    Uvk4LOXML::TTevékenység *FTevékenység = nullptr;
};

class TvkLOTEAORTevekenysegiKorok : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOTEAORTevekenysegiKorok)
public:
    explicit TvkLOTEAORTevekenysegiKorok(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLOTEAORTevekenysegiKor *vkLOTKFotevekenyseg = nullptr;
    TvkLabel *vklblTovabbiTevekenyseg = nullptr;
    TvkLORepeatStripeContainer *vkLORSCTovabbiTevekenyseg = nullptr;
    TvkLORSTEAORTevekenysegiKor *vkLORSTKTovabbiTevekenyseg = nullptr;

private:
    void StripesChanged(vk::Object *Sender);

    Uvk4LOXML::TTevékenységiKörök *FTevékenységiKörök = nullptr;
};

class TvkLOTEAORFotevekenyseg : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOTEAORFotevekenyseg)
public:
    explicit TvkLOTEAORFotevekenyseg(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLOTEAORTevekenysegiKor *vkLOTKFotevekenyseg = nullptr;

private:
    Uvk4LOXML::TTevékenység *FTevékenység = nullptr;
};

// Indefinite, or until a date; the two exclude each other on screen while
// the controls are assigned.
class TvkLOIdoMukodesIdotartama : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOIdoMukodesIdotartama)
public:
    explicit TvkLOIdoMukodesIdotartama(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkCheckBox *vkcbHatarozatlan = nullptr;
    TvkDateSimple *vkdsVegDatum = nullptr;

private:
    void HatarozatlanCheckedTrue(vk::Object *Sender, bool &AllowChange);
    void VegDatumChange(vk::Object *Sender);

    Uvk4LOXML::TMűködésIdőtartama *FMűködésIdőtartama = nullptr;
    bool FControlsAssigned = false;
    bool FExcluding = false;
};
