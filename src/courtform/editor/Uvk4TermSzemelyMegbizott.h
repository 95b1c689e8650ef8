#pragma once

// A service agent's person bound to a "TermészetesSzemély": name, mother's name, tax identifiers,
// country, the box on "NincsAdóazonosítóJel", one residence (mixed when AddressForeign) and
// the agent box.

#include "courtform/editor/Uvk4NaturalPersonBlock.h"

class TvkTermSzemelyMegbizott : public TvkNaturalPersonBlock
{
    VK_STRIPE_CLASS(TvkTermSzemelyMegbizott)
public:
    explicit TvkTermSzemelyMegbizott(QWidget *Parent = nullptr) : TvkTermSzemelyMegbizott(Parent, MakeLayout()) {}

    static TNaturalPersonLayout MakeLayout()
    {
        TNaturalPersonLayout L;
        L.Handler = TNaturalPersonLayout::hTermészetesSzemély;
        L.TaxId = true;
        L.ForeignTaxId = true;
        L.Box = TNaturalPersonLayout::bxA;
        L.Residence = TNaturalPersonLayout::rsByAddressForeign;
        L.Agent = TNaturalPersonLayout::agOwn;
        L.PickerAccepts = CAddressMixed;
        return L;
    }

protected:
    TvkTermSzemelyMegbizott(QWidget *Parent, const TNaturalPersonLayout &Layout) : TvkNaturalPersonBlock(Parent, Layout) {}
};
