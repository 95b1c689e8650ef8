#pragma once

// A foreign enterprise bound to a "Cégmutató": only name, seat and the agent box.

#include "courtform/editor/Uvk4OrganisationBlock.h"

class TvkKulfoldiVallalkozasMegbizott : public TvkOrganisationBlock
{
    VK_STRIPE_CLASS(TvkKulfoldiVallalkozasMegbizott)
public:
    explicit TvkKulfoldiVallalkozasMegbizott(QWidget *Parent = nullptr) : TvkKulfoldiVallalkozasMegbizott(Parent, MakeLayout()) {}

    static TOrganisationLayout MakeLayout()
    {
        TOrganisationLayout L;
        L.Handler = TOrganisationLayout::hCégmutató;
        L.NameSeatOnly = true;
        L.AgentBox = true;
        return L;
    }

protected:
    TvkKulfoldiVallalkozasMegbizott(QWidget *Parent, const TOrganisationLayout &Layout) : TvkOrganisationBlock(Parent, Layout) {}
};
