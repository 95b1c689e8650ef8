#pragma once

// TvkNemTermSzemelyX with the tax number, the foreign tax identifier and the country.

#include "courtform/editor/Uvk4NemTermSzemelyX.h"

class TvkNemTermSzemelyXAdo : public TvkNemTermSzemelyX
{
    VK_STRIPE_CLASS(TvkNemTermSzemelyXAdo)
public:
    explicit TvkNemTermSzemelyXAdo(QWidget *Parent = nullptr) : TvkNemTermSzemelyXAdo(Parent, MakeLayout()) {}

    static TOrganisationLayout MakeLayout()
    {
        TOrganisationLayout L = TvkNemTermSzemelyX::MakeLayout();
        L.Tax = true;
        return L;
    }

protected:
    TvkNemTermSzemelyXAdo(QWidget *Parent, const TOrganisationLayout &Layout) : TvkNemTermSzemelyX(Parent, Layout) {}
};
