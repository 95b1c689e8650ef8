#pragma once

// The choice between a natural and a non-natural person. The frame shows no
// person until a type is chosen or data are present; leaving a type with data
// asks first and then empties that person.

#include "framework/widgets/Uvk4Stripe.h"

class QWidget;
class TShape;
class TvkLOCommonCegmutato;
class TvkLOCommonTermeszetesSzemely;
class TvkRadioButton;
namespace Uvk4LOXML {
class TSzemély;
}

class TvkLOCommonSzemely : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOCommonSzemely)
public:
    explicit TvkLOCommonSzemely(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void IncreaseHeightBy(int IncreaseBy) override;
    bool Unassignable() const override { return true; }

    void AddTermeszetesSzemelyStripe();
    void AddCegStripe();
    void ClearAndRemoveTermeszetesSzemely();
    void ClearAndRemoveCeg();
    void UpdateChoiceError();
    // The tab order of the sub-frames: right after the radio panel, natural person first.
    virtual void SetSubFrameTabOrder();

    Uvk4LOXML::TSzemély *GetSzemély() const { return FSzemély; }
    TvkLOCommonTermeszetesSzemely *TermeszetesSzemely() const { return FTermeszetesSzemely; }
    TvkLOCommonCegmutato *Ceg() const { return FCeg; }

    QWidget *pnlSzemelyTipus = nullptr;
    TvkRadioButton *vkrbTermeszetesSzemely = nullptr;
    TvkRadioButton *vkrbCeg = nullptr;
    TShape *shpSzemelyTipusHiba = nullptr;

protected:
    void QueryState(IvkXMLHandlerComponent *Sender);

private:
    void TermeszetesCheckedTrue(vk::Object *Sender, bool &AllowChange);
    void TermeszetesCheckedFalse(vk::Object *Sender, bool &AllowChange);
    void CegCheckedTrue(vk::Object *Sender, bool &AllowChange);
    void CegCheckedFalse(vk::Object *Sender, bool &AllowChange);
    void CheckChanged(vk::Object *Sender);
    void WriteType();
    void RemoveSubFrame(TvkStripe *&Frame);
    void PlaceSubFrames();

    Uvk4LOXML::TSzemély *FSzemély = nullptr;
    TvkLOCommonTermeszetesSzemely *FTermeszetesSzemely = nullptr;
    TvkLOCommonCegmutato *FCeg = nullptr;
};
