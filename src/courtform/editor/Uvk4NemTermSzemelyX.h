#pragma once

// An organisation bound to a "Cégmutató": the identifiers of a company, another organisation or
// a foreign one, name, seat and the agent box.

#include "courtform/editor/Uvk4OrganisationBlock.h"

class TvkNemTermSzemelyX : public TvkOrganisationBlock
{
    VK_STRIPE_CLASS(TvkNemTermSzemelyX)
public:
    explicit TvkNemTermSzemelyX(QWidget *Parent = nullptr) : TvkNemTermSzemelyX(Parent, MakeLayout()) {}

    static TOrganisationLayout MakeLayout()
    {
        TOrganisationLayout L;
        L.Handler = TOrganisationLayout::hCégmutató;
        L.Register = TOrganisationLayout::rgShort;
        L.Foreign = true;
        L.AgentBox = true;
        return L;
    }

protected:
    TvkNemTermSzemelyX(QWidget *Parent, const TOrganisationLayout &Layout) : TvkOrganisationBlock(Parent, Layout) {}
};
