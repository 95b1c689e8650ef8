/*
 * Turns the base stripe into a variant that differs in a single layout field, fixed before the
 * base is constructed.
 */
#pragma once

// TvkTermSzemelyXAdo with the box on "NincsAdóazonosítóJel".

#include "courtform/editor/Uvk4TermSzemelyXAdo.h"

class TvkTermSzemelyXAdoNincsKulfoldiAzonosito : public TvkTermSzemelyXAdo
{
    VK_STRIPE_CLASS(TvkTermSzemelyXAdoNincsKulfoldiAzonosito)
public:
    explicit TvkTermSzemelyXAdoNincsKulfoldiAzonosito(QWidget *Parent = nullptr) : TvkTermSzemelyXAdoNincsKulfoldiAzonosito(Parent, MakeLayout()) {}

    // Static, since the constructor calls it before any base part exists; fields not set here keep
    // the base's values.
    static TNaturalPersonLayout MakeLayout()
    {
        TNaturalPersonLayout L = TvkTermSzemelyXAdo::MakeLayout();
        L.Box = TNaturalPersonLayout::bxB;
        return L;
    }

protected:
    TvkTermSzemelyXAdoNincsKulfoldiAzonosito(QWidget *Parent, const TNaturalPersonLayout &Layout) : TvkTermSzemelyXAdo(Parent, Layout) {}
};
