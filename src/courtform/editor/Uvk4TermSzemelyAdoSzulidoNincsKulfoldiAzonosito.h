#pragma once

// An owner's person: TvkTermSzemelyAdo with the birth date, a residence in either form, the box on
// "NincsAdóazonosítóJel" and the service agent of the entry that owns the person.

#include "courtform/editor/Uvk4TermSzemelyAdo.h"

class TvkTermSzemelyAdoSzulidoNincsKulfoldiAzonosito : public TvkTermSzemelyAdo
{
    VK_STRIPE_CLASS(TvkTermSzemelyAdoSzulidoNincsKulfoldiAzonosito)
public:
    explicit TvkTermSzemelyAdoSzulidoNincsKulfoldiAzonosito(QWidget *Parent = nullptr) : TvkTermSzemelyAdoSzulidoNincsKulfoldiAzonosito(Parent, MakeLayout()) {}

    static TNaturalPersonLayout MakeLayout()
    {
        TNaturalPersonLayout L = TvkTermSzemelyAdo::MakeLayout();
        L.HeadingText = SEgyéniCégTagjánakAdatai;
        L.BirthDate = true;
        L.Box = TNaturalPersonLayout::bxB;
        L.Residence = TNaturalPersonLayout::rsMixed;
        L.Agent = TNaturalPersonLayout::agEntry;
        L.CopiesCountry = false;
        L.PickerAccepts = CAddressMixed;
        return L;
    }

protected:
    TvkTermSzemelyAdoSzulidoNincsKulfoldiAzonosito(QWidget *Parent, const TNaturalPersonLayout &Layout) : TvkTermSzemelyAdo(Parent, Layout) {}
};
