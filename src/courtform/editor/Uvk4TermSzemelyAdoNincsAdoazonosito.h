/*
 * Changes one setting of the inherited tax layout, the box kind, and lets the base constructors
 * build the block from it.
 */
#pragma once

// TvkTermSzemelyAdo with the box "Közteherviselési azonosítóval nem rendelkezik:" (the agent sheets' person).

#include "courtform/editor/Uvk4TermSzemelyAdo.h"

class TvkTermSzemelyAdoNincsAdoazonosito : public TvkTermSzemelyAdo
{
    VK_STRIPE_CLASS(TvkTermSzemelyAdoNincsAdoazonosito)
public:
    // MakeLayout must be static: it runs here before any base is constructed.
    explicit TvkTermSzemelyAdoNincsAdoazonosito(QWidget *Parent = nullptr) : TvkTermSzemelyAdoNincsAdoazonosito(Parent, MakeLayout()) {}

    static TNaturalPersonLayout MakeLayout()
    {
        TNaturalPersonLayout L = TvkTermSzemelyAdo::MakeLayout();
        L.Box = TNaturalPersonLayout::bxA;
        return L;
    }

protected:
    TvkTermSzemelyAdoNincsAdoazonosito(QWidget *Parent, const TNaturalPersonLayout &Layout) : TvkTermSzemelyAdo(Parent, Layout) {}
};
