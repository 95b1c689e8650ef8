/*
 * Declares nodes for a single member of each company form, and list nodes that gather such
 * members. A handler starts with null child pointers; CreateChildNodes is the step that fills
 * them, so nothing may be read through them before it has run. Matching fields do not make the
 * member classes interchangeable, since each derives straight from TLOParentedNodeHandler. The
 * list classes own their entries through a TLOSequence and override Changed as well.
 */
#pragma once

// The members: partners, members, shareholders, founders and the sole trader,
// each joining the person with the contribution and, by form, the business
// share, votes, profit share and management role.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"
#include "founding/model/Uvk4LOXML.Hozzajarulas.h"
#include "founding/model/Uvk4LOXML.Uzletresz.h"
#include "founding/model/Uvk4LOXML.Felosztas.h"
#include "founding/model/Uvk4LOXML.Gyules.h"
#include "founding/model/Uvk4LOXML.Vezetes.h"

namespace Uvk4LOXML {

// The sole trader as a natural person.
class TSzemélyAdatok : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    // The person is a child here, not a base class, so the name and address are reached one level
    // down. TIrodavezető, by contrast, derives from TTermészetesSzemély and has them directly.
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCJSzovegCJSzöveg *AnyjaNeve = nullptr;
    TNYSZNyilvántartásiSzám *NyilvántartásiSzám = nullptr;
};

// A judicial executor as member.
class TVHISzemélyAdatok : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCJSzovegCJSzöveg *SzolgálatiHely = nullptr;
    TTagoltCím *HivatalCíme = nullptr;
    TCJSzovegCJSzöveg *Kiterjesztés = nullptr;
};

// Differs from TKKTTag only in the type of Ügyvezetés. Neither class derives from the other, so a
// field added here has to be added there separately.
class TBTTag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TSzemély *SzemélyAdatok = nullptr;
    TVagyoniHozzájárulás *TörzsBetét = nullptr;
    // Zero lies within the XML Schema range of a non-negative integer, so 0 votes is a value. A
    // null pointer means the node has not been created.
    TLOXMLNonNegativeInteger *SzavazatSzám = nullptr;
    TNyereségVeszteség *Részesedés = nullptr;
    TBTÜgyvezetés *Ügyvezetés = nullptr;
};

// Its Ügyvezetés type derives from the one in TBTTag and adds no children, so both forms carry the
// same mandate and representation.
class TKKTTag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TSzemély *SzemélyAdatok = nullptr;
    TVagyoniHozzájárulás *TörzsBetét = nullptr;
    TLOXMLNonNegativeInteger *SzavazatSzám = nullptr;
    TNyereségVeszteség *Részesedés = nullptr;
    TKKTÜgyvezetés *Ügyvezetés = nullptr;
};

// The share is a TÖnálló, whose one child is a percentage. Jointly held shares live in
// TKözösÜzletrész instead, outside the member.
class TKFTTag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TSzemély *SzemélyAdatok = nullptr;
    TTörzsBetét *TörzsBetét = nullptr;
    TÖnálló *Üzletrész = nullptr;
    TRészesedés *Részesedés = nullptr;
    TSzavazat *Szavazat = nullptr;
};

// Uses the same contribution, vote, share and profit types as TKFTTag; only the person differs.
class TVHITag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TVHISzemélyAdatok *SzemélyAdatok = nullptr;
    TTörzsBetét *TörzsBetét = nullptr;
    TSzavazat *Szavazat = nullptr;
    TÖnálló *Üzletrész = nullptr;
    TRészesedés *Részesedés = nullptr;
};

class TZRTTag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TSzemély *SzemélyAdatok = nullptr;
    TZrtVagyoniHozzájárulás *TörzsBetét = nullptr;
    TRészesedés *Részesedés = nullptr;
};

class TEKFTTag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TSzemély *SzemélyAdatok = nullptr;
    TETörzsBetét *TörzsBetét = nullptr;
};

// Pairs the person type of TVHITag with the contribution type of TEKFTTag.
class TEVHITag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TVHISzemélyAdatok *SzemélyAdatok = nullptr;
    TETörzsBetét *TörzsBetét = nullptr;
};

class TEZRTTag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TSzemély *SzemélyAdatok = nullptr;
};

// SzemélyAdatok has the type TSzemélyAdatok declared above, not the TSzemély that TBTTag or
// TKFTTag hold under the same field name.
class TECTag : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TSzemélyAdatok *SzemélyAdatok = nullptr;
};

class TBTTagok : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    // Owned by this node and destroyed with it, before the base class part goes. Raw pointers
    // taken from the sequence must not outlive the node.
    std::unique_ptr<TLOSequence> Tag;
};

class TKFTTagok : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    std::unique_ptr<TLOSequence> Tag;
};

class TKKTTagok : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    std::unique_ptr<TLOSequence> Tag;
};

class TVHITagok : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    std::unique_ptr<TLOSequence> Tag;
};

// The list is called Részvényes here and Tag in the other list classes, so a template written
// against Tag will not compile for this one.
class TZRTTagok : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    std::unique_ptr<TLOSequence> Részvényes;
};

} // namespace Uvk4LOXML
