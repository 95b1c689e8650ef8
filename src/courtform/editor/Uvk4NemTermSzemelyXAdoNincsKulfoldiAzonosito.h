/*
 * Adds one setting to the layout of TvkNemTermSzemelyXAdo and passes the result up the constructor
 * chain to TvkOrganisationBlock, which builds the rows.
 */
#pragma once

// TvkNemTermSzemelyXAdo with the box on "NincsAdószám".

#include "courtform/editor/Uvk4NemTermSzemelyXAdo.h"

class TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito : public TvkNemTermSzemelyXAdo
{
    VK_STRIPE_CLASS(TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito)
public:
    explicit TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito(QWidget *Parent = nullptr) : TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito(Parent, MakeLayout()) {}

    static TOrganisationLayout MakeLayout()
    {
        // Starting from the parent's layout keeps its rows, so a change made there reaches this
        // class too.
        TOrganisationLayout L = TvkNemTermSzemelyXAdo::MakeLayout();
        L.NoTaxBox = true;
        return L;
    }

protected:
    TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito(QWidget *Parent, const TOrganisationLayout &Layout) : TvkNemTermSzemelyXAdo(Parent, Layout) {}
};
