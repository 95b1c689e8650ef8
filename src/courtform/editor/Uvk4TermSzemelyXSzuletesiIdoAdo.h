#pragma once

// TvkTermSzemelyX with the birth date (and a birth place only copied), the tax identifiers
// and the country.

#include "courtform/editor/Uvk4TermSzemelyX.h"

class TvkTermSzemelyXSzuletesiIdoAdo : public TvkTermSzemelyX
{
    VK_STRIPE_CLASS(TvkTermSzemelyXSzuletesiIdoAdo)
public:
    explicit TvkTermSzemelyXSzuletesiIdoAdo(QWidget *Parent = nullptr) : TvkTermSzemelyXSzuletesiIdoAdo(Parent, MakeLayout()) {}

    static TNaturalPersonLayout MakeLayout()
    {
        TNaturalPersonLayout L = TvkTermSzemelyX::MakeLayout();
        L.BirthDate = true;
        L.BirthPlace = true;
        L.TaxId = true;
        L.ForeignTaxId = true;
        L.CopiesTaxIds = true;
        L.CopiesCountry = true;
        return L;
    }

protected:
    TvkTermSzemelyXSzuletesiIdoAdo(QWidget *Parent, const TNaturalPersonLayout &Layout) : TvkTermSzemelyX(Parent, Layout) {}
};
