/*
 * Extends the plain person's layout with tax identifier and country settings, then passes it up
 * the constructors to the base block.
 */
#pragma once

// TvkTermSzemely with the Hungarian and foreign tax identifiers and the country.

#include "courtform/editor/Uvk4TermSzemely.h"

class TvkTermSzemelyAdo : public TvkTermSzemely
{
    VK_STRIPE_CLASS(TvkTermSzemelyAdo)
public:
    explicit TvkTermSzemelyAdo(QWidget *Parent = nullptr) : TvkTermSzemelyAdo(Parent, MakeLayout()) {}

    static TNaturalPersonLayout MakeLayout()
    {
        TNaturalPersonLayout L = TvkTermSzemely::MakeLayout();
        L.TaxId = true;
        L.ForeignTaxId = true;
        L.CopiesTaxIds = true;
        L.CopiesCountry = true;
        return L;
    }

protected:
    // Derived classes hand in their finished layout here, bypassing this class's MakeLayout.
    TvkTermSzemelyAdo(QWidget *Parent, const TNaturalPersonLayout &Layout) : TvkTermSzemely(Parent, Layout) {}
};
