/*
 * Supplies TvkOrganisationBlock with a fixed layout: MakeLayout changes two captions and the
 * register row, and the constructors hand the result to the base, which builds the controls from
 * it.
 */
#pragma once

// The service agent's organisation, bound to a "CégAzonosító": registration or register
// number, EUID, name and seat.

#include "courtform/editor/Uvk4OrganisationBlock.h"

class TvkNemTermSzemelyKezbesitesiMegbizott : public TvkOrganisationBlock
{
    VK_STRIPE_CLASS(TvkNemTermSzemelyKezbesitesiMegbizott)
public:
    explicit TvkNemTermSzemelyKezbesitesiMegbizott(QWidget *Parent = nullptr) : TvkNemTermSzemelyKezbesitesiMegbizott(Parent, MakeLayout()) {}

    static TOrganisationLayout MakeLayout()
    {
        TOrganisationLayout L;
        L.RegNoCaption = QString::fromUtf16(SCégEseténCégjegyzékszám);
        // rgLong selects the longer register caption, which also names the chamber identifier.
        L.Register = TOrganisationLayout::rgLong;
        L.NameCaption = QStringLiteral("Elnevezése/Név:");
        return L;
    }

protected:
    TvkNemTermSzemelyKezbesitesiMegbizott(QWidget *Parent, const TOrganisationLayout &Layout) : TvkOrganisationBlock(Parent, Layout) {}
};
