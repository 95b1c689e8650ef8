#pragma once

// The management choice of the Zrt (managing directors or a chief executive)
// and of the sole trader (the trader himself with his mandate term, or
// managing directors): members of the person-type choice family whose one
// alternative is the repeated element "Ügyvezető".

#include "Uvk4LOSzemelyTipusValaszto.h"

namespace Uvk4LOXML {
class TECÜgyvezetés;
class TZRTÜgyvezetés;
} // namespace Uvk4LOXML
class TvkLOVezetesECUgyvezetesTag;
class TvkLOVezetesECUgyvezetesUgyvezeto;
class TvkLOVezetesVezerigazgato;
class TvkLOVezetesZrtUgyvezetesUgyvezeto;

class TvkLOVezetesZrtUgyvezetes : public TvkLOSzemelyTipusValaszto
{
    VK_STRIPE_CLASS(TvkLOVezetesZrtUgyvezetes)
public:
    explicit TvkLOVezetesZrtUgyvezetes(QWidget *Parent = nullptr);

    Uvk4LOXML::TZRTÜgyvezetés *GetÜgyvezetés() const;
    TvkLOVezetesZrtUgyvezetesUgyvezeto *Ugyvezetok() const;
    TvkLOVezetesVezerigazgato *Vezerigazgato() const;

protected:
    Uvk4LOXML::TLOParentedNodeHandler *AcceptHandler(IvkXMLHandlerComponent *Value) const override;
    Uvk4LOXML::TLOParentedNodeHandler *AlternativeElement(TLOChoice Which) const override;
    Uvk4LOXML::TLOSequence *AlternativeSequence(TLOChoice Which) const override;
    TvkStripe *CreateSubFrame(TLOChoice Which) override;
    TLOChoice ReadChoice() const override;
    void WriteChoice(TLOChoice Value) override;
    bool AskLeave(TLOChoice Which) override;
};

class TvkLOVezetesECUgyvezetes : public TvkLOSzemelyTipusValaszto
{
    VK_STRIPE_CLASS(TvkLOVezetesECUgyvezetes)
public:
    explicit TvkLOVezetesECUgyvezetes(QWidget *Parent = nullptr);

    Uvk4LOXML::TECÜgyvezetés *GetÜgyvezetés() const;
    TvkLOVezetesECUgyvezetesTag *Tag() const;
    TvkLOVezetesECUgyvezetesUgyvezeto *Ugyvezetok() const;

protected:
    Uvk4LOXML::TLOParentedNodeHandler *AcceptHandler(IvkXMLHandlerComponent *Value) const override;
    Uvk4LOXML::TLOParentedNodeHandler *AlternativeElement(TLOChoice Which) const override;
    Uvk4LOXML::TLOSequence *AlternativeSequence(TLOChoice Which) const override;
    TvkStripe *CreateSubFrame(TLOChoice Which) override;
    TLOChoice ReadChoice() const override;
    void WriteChoice(TLOChoice Value) override;
    bool AskLeave(TLOChoice Which) override;
};
