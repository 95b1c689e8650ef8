/*
 * Narrows the inherited tax layout by clearing flags, then builds the block through the same
 * constructor chain.
 */
#pragma once

// TvkTermSzemely with the Hungarian tax identifier only, without the heading.

#include "courtform/editor/Uvk4TermSzemelyAdo.h"

class TvkTermSzemelyAdoCsakMagyarAzonosito : public TvkTermSzemelyAdo
{
    VK_STRIPE_CLASS(TvkTermSzemelyAdoCsakMagyarAzonosito)
public:
    explicit TvkTermSzemelyAdoCsakMagyarAzonosito(QWidget *Parent = nullptr) : TvkTermSzemelyAdoCsakMagyarAzonosito(Parent, MakeLayout()) {}

    static TNaturalPersonLayout MakeLayout()
    {
        TNaturalPersonLayout L = TvkTermSzemelyAdo::MakeLayout();
        // TaxId is left alone, so it stays true from the parent; a flag newly set there also
        // reaches this block unless cleared here.
        L.Heading = false;
        L.ForeignTaxId = false;
        L.CopiesTaxIds = false;
        L.CopiesCountry = false;
        return L;
    }

protected:
    TvkTermSzemelyAdoCsakMagyarAzonosito(QWidget *Parent, const TNaturalPersonLayout &Layout) : TvkTermSzemelyAdo(Parent, Layout) {}
};
