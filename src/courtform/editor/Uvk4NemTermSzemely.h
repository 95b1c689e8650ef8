#pragma once

// An organisation bound to a "CégAzonosító": registration number, EUID, name and seat.

#include "courtform/editor/Uvk4OrganisationBlock.h"

class TvkNemTermSzemely : public TvkOrganisationBlock
{
    VK_STRIPE_CLASS(TvkNemTermSzemely)
public:
    explicit TvkNemTermSzemely(QWidget *Parent = nullptr) : TvkNemTermSzemely(Parent, MakeLayout()) {}

    static TOrganisationLayout MakeLayout()
    {
        TOrganisationLayout L;
        return L;
    }

protected:
    TvkNemTermSzemely(QWidget *Parent, const TOrganisationLayout &Layout) : TvkOrganisationBlock(Parent, Layout) {}
};
