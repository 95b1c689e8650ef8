#pragma once

// A natural person's name and address with the chamber registration number
// below them: the auditor personally responsible for the audit. The
// embedding stripe binds the edits and gives the address field its node.

#include "Uvk4SZM_nev_cim.h"

class TvkSZM_nev_kamara_cim : public TvkSZM_nev_cim
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_nev_kamara_cim)
public:
    explicit TvkSZM_nev_kamara_cim(QWidget *Parent = nullptr);
    // The captions of the name (button and label), the address and the number.
    void SetCaptions(const QString &Button, const QString &Label, const QString &AddressLabel,
                     const QString &ChamberLabel);

    TvkLabel *vkLabel3 = nullptr;
    TvkEdit *vkEdit2 = nullptr;
};

// Lays a name-and-address block out with each caption on a line of its own
// above its input, for captions too long to stand beside it. The name's
// button keeps ButtonCaption.
void StackNameBlockCaptions(TvkSZM_nev_cim *Block, const QString &ButtonCaption);

