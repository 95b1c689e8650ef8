#pragma once

// A service agent's organisation bound to a "Cégmutató": registration number, EUID, name, seat
// and the agent box.

#include "courtform/editor/Uvk4OrganisationBlock.h"

class TvkNemTermSzemelyMegbizott : public TvkOrganisationBlock
{
    VK_STRIPE_CLASS(TvkNemTermSzemelyMegbizott)
public:
    explicit TvkNemTermSzemelyMegbizott(QWidget *Parent = nullptr) : TvkNemTermSzemelyMegbizott(Parent, MakeLayout()) {}

    static TOrganisationLayout MakeLayout()
    {
        TOrganisationLayout L;
        L.Handler = TOrganisationLayout::hCégmutató;
        L.AgentBox = true;
        return L;
    }

protected:
    TvkNemTermSzemelyMegbizott(QWidget *Parent, const TOrganisationLayout &Layout) : TvkOrganisationBlock(Parent, Layout) {}
};
