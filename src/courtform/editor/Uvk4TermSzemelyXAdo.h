/*
 * Adds tax identifier and country settings to the inherited layout and passes the result up to the
 * base block.
 */
#pragma once

// TvkTermSzemelyX with the tax identifiers and the country.

#include "courtform/editor/Uvk4TermSzemelyX.h"

class TvkTermSzemelyXAdo : public TvkTermSzemelyX
{
    VK_STRIPE_CLASS(TvkTermSzemelyXAdo)
public:
    explicit TvkTermSzemelyXAdo(QWidget *Parent = nullptr) : TvkTermSzemelyXAdo(Parent, MakeLayout()) {}

    static TNaturalPersonLayout MakeLayout()
    {
        // Starting from a default TNaturalPersonLayout instead would lose the handler, residence
        // and agent choices made in the base.
        TNaturalPersonLayout L = TvkTermSzemelyX::MakeLayout();
        L.TaxId = true;
        L.ForeignTaxId = true;
        L.CopiesTaxIds = true;
        L.CopiesCountry = true;
        return L;
    }

protected:
    TvkTermSzemelyXAdo(QWidget *Parent, const TNaturalPersonLayout &Layout) : TvkTermSzemelyX(Parent, Layout) {}
};
