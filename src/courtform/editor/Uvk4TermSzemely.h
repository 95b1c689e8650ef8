#pragma once

// A natural person's name, mother's name and Hungarian residence, bound to a "Személymutató".

#include "courtform/editor/Uvk4NaturalPersonBlock.h"

class TvkTermSzemely : public TvkNaturalPersonBlock
{
    VK_STRIPE_CLASS(TvkTermSzemely)
public:
    explicit TvkTermSzemely(QWidget *Parent = nullptr) : TvkTermSzemely(Parent, MakeLayout()) {}

    static TNaturalPersonLayout MakeLayout()
    {
        TNaturalPersonLayout L;
        L.Heading = true;
        return L;
    }

protected:
    TvkTermSzemely(QWidget *Parent, const TNaturalPersonLayout &Layout) : TvkNaturalPersonBlock(Parent, Layout) {}
};
