/*
 * Declares the page classes, which all derive from TvkRovatPage and build themselves in their
 * constructors. Two are written out because they keep pointers to blocks they embed; the others
 * have nothing but a constructor and come from a macro.
 */
#pragma once

// The general-data pages from rovat 13 on: representatives, auditors,
// supervisory board, predecessors and successors, chamber, dissolution,
// liquidation, electronic contacts, group membership, public benefit, central
// administration, consolidated accounts, balance-sheet date, the state's
// owner, translations and cross-border conversions.

#include "courtform/editor/Uvk4RovatPage.h"

// A forward declaration is enough for the pointer members below. Code that uses what they point to
// has to include the block's own header.
class TvkDigitalSigningCertificate;
class TvkTisztseg;

// For pages without members of their own. The expansion ends with the class's semicolon, so the
// uses below carry none. A page that needs a field or an override has to be written out, as
// TvkAlt13 is.
#define VK_DECLARE_ROVAT_PAGE(Cls)                                                                                    \
    class Cls : public TvkRovatPage                                                                                   \
    {                                                                                                                 \
        VK_STRIPE_CLASS(Cls)                                                                                          \
    public:                                                                                                           \
        explicit Cls(QWidget *Parent = nullptr);                                                                      \
    };

class TvkAlt13 : public TvkRovatPage
{
    VK_STRIPE_CLASS(TvkAlt13)
public:
    explicit TvkAlt13(QWidget *Parent = nullptr);
    // Set by the constructor from Embed and null before that.
    TvkTisztseg *vkTisztseg = nullptr;
    // The signing certificate block, whose element lies below the person's. The constructor also
    // attaches it to the person's block.
    TvkDigitalSigningCertificate *vkCertificate = nullptr;
};

class TvkAlt50 : public TvkRovatPage
{
    VK_STRIPE_CLASS(TvkAlt50)
public:
    explicit TvkAlt50(QWidget *Parent = nullptr);
    // Read by the click handler of the page's title button, which opens the picker through it. It
    // must keep pointing at the address block for as long as the button can be clicked.
    TvkAddress *vkAddress = nullptr;
};

// Pages 13 and 50 are missing from this list because they are declared above. A new entry also
// needs its constructor defined, or linking fails once the page is created.
VK_DECLARE_ROVAT_PAGE(TvkAlt14)
VK_DECLARE_ROVAT_PAGE(TvkAlt15)
VK_DECLARE_ROVAT_PAGE(TvkAlt16)
VK_DECLARE_ROVAT_PAGE(TvkAlt18)
VK_DECLARE_ROVAT_PAGE(TvkAlt22)
VK_DECLARE_ROVAT_PAGE(TvkAlt25)
VK_DECLARE_ROVAT_PAGE(TvkAlt26)
VK_DECLARE_ROVAT_PAGE(TvkAlt45)
VK_DECLARE_ROVAT_PAGE(TvkAlt46)
VK_DECLARE_ROVAT_PAGE(TvkAlt47)
VK_DECLARE_ROVAT_PAGE(TvkAlt48)
VK_DECLARE_ROVAT_PAGE(TvkAlt51)
VK_DECLARE_ROVAT_PAGE(TvkAlt52)
VK_DECLARE_ROVAT_PAGE(TvkAlt53)
VK_DECLARE_ROVAT_PAGE(TvkAlt54)
VK_DECLARE_ROVAT_PAGE(TvkAlt56)
VK_DECLARE_ROVAT_PAGE(TvkAlt63)
VK_DECLARE_ROVAT_PAGE(TvkAlt64)
