/*
 * Builds the birth-date-and-tax stripe with one layout field changed, leaving all other parts to
 * the base class.
 */
#pragma once

// TvkTermSzemelyXSzuletesiIdoAdo with the box on "NincsAdóazonosítóJel".

#include "courtform/editor/Uvk4TermSzemelyXSzuletesiIdoAdo.h"

class TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito : public TvkTermSzemelyXSzuletesiIdoAdo
{
    VK_STRIPE_CLASS(TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito)
public:
    explicit TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito(QWidget *Parent = nullptr) : TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito(Parent, MakeLayout()) {}

    // Starts from the direct base's layout and not from an earlier ancestor's, so the birth and
    // tax fields switched on there are kept.
    static TNaturalPersonLayout MakeLayout()
    {
        TNaturalPersonLayout L = TvkTermSzemelyXSzuletesiIdoAdo::MakeLayout();
        L.Box = TNaturalPersonLayout::bxB;
        return L;
    }

protected:
    // Lets a further subclass hand in its own layout.
    TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito(QWidget *Parent, const TNaturalPersonLayout &Layout) : TvkTermSzemelyXSzuletesiIdoAdo(Parent, Layout) {}
};
