#pragma once

// A natural person bound to a "TermészetesSzemély": name, mother's name, residence (mixed when
// UpperAddressForeign), foreign residence (unless DeleteLowerAddress) and the agent box.

#include "courtform/editor/Uvk4NaturalPersonBlock.h"

class TvkTermSzemelyX : public TvkNaturalPersonBlock
{
    VK_STRIPE_CLASS(TvkTermSzemelyX)
public:
    explicit TvkTermSzemelyX(QWidget *Parent = nullptr) : TvkTermSzemelyX(Parent, MakeLayout()) {}

    static TNaturalPersonLayout MakeLayout()
    {
        TNaturalPersonLayout L;
        L.Handler = TNaturalPersonLayout::hTermészetesSzemély;
        L.Residence = TNaturalPersonLayout::rsByUpperAddressForeign;
        L.ForeignResidence = true;
        L.Agent = TNaturalPersonLayout::agOwn;
        L.PickerAccepts = CAddressMixed;
        return L;
    }

protected:
    TvkTermSzemelyX(QWidget *Parent, const TNaturalPersonLayout &Layout) : TvkNaturalPersonBlock(Parent, Layout) {}
};
