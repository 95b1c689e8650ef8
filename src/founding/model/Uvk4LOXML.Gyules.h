/*
 * Describes the meetings as a small class tree: TTagokGyűlése carries what they have in common,
 * and three classes derived from it add their own fields. The child pointers start as null and are
 * set by CreateChildNodes, so nothing may be read through them earlier. None of these classes
 * deletes its children itself.
 */
#pragma once

// The supreme body: members' meeting and general meeting, and the members' votes.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"

namespace Uvk4LOXML {

// A choice of three texts. The Is methods compare with the same constants that Values returns, so
// a new choice needs both.
class TMegismételtTaggyűlésNapja : public TLOEnumerated
{
public:
    using TLOEnumerated::TLOEnumerated;
    std::span<const char16_t *const> Values() const override;
    bool IsAznap() const { return Is(SVAznap); }
    bool IsMax15NappalKésőbb() const { return Is(SVMax15NappalKésőbb); }
    bool IsMin3Max15NappalKésőbb() const { return Is(SVMin3Max15NappalKésőbb); }
};

class TMegismételtKözgyűlésNapja : public TLOEnumerated
{
public:
    using TLOEnumerated::TLOEnumerated;
    std::span<const char16_t *const> Values() const override;
    bool IsAznap() const { return Is(SVAznap); }
    bool IsMax21NappalKésőbb() const { return Is(SVMax21NappalKésőbb); }
    bool IsMin3Max21NappalKésőbb() const { return Is(SVMin3Max21NappalKésőbb); }
};

// The frequency is given either as once a year or as a number of times a year, hence two fields.
class TÖsszehívás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TTrueBoolean *ÉventeEgyszer = nullptr;
    TLOXMLPositiveInteger *GyakoriságÉvente = nullptr;
};

class THelyszín : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    TTrueBoolean *Székhely = nullptr;
    TTagoltCím *Cím = nullptr;
};

// A vote is stated both as a count and as a percentage, and each has its own mandatory message.
class TSzavazat : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TLOXMLNonNegativeInteger *SzavazatSzám = nullptr;
    TPercent *SzavazatiArány = nullptr;
};

class TTagokGyűlése : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TLOXMLBoolean *DöntéshozatalGyűlésenKivülIs = nullptr;
    TÖsszehívás *Összehívás = nullptr;
    THelyszín *Helyszín = nullptr;
};

class TTaggyűlés : public TTagokGyűlése
{
public:
    using TTagokGyűlése::TTagokGyűlése;
    void CreateChildNodes() override;

    TMegismételtTaggyűlésNapja *MegismételtTaggyűlésNapja = nullptr;
};

// A sibling of TTaggyűlés, not a subclass: code that takes a TTaggyűlés will not accept it,
// although both use the same type for the repeated-meeting day.
class TVHITaggyűlés : public TTagokGyűlése
{
public:
    using TTagokGyűlése::TTagokGyűlése;
    void CreateChildNodes() override;

    TMegismételtTaggyűlésNapja *MegismételtTaggyűlésNapja = nullptr;
    TMoneyType *Értékhatár = nullptr;
};

class TKözgyűlés : public TTagokGyűlése
{
public:
    using TTagokGyűlése::TTagokGyűlése;
    void CreateChildNodes() override;

    // Uses the general meeting's own enumeration with the 21-day limits.
    TMegismételtKözgyűlésNapja *MegismételtKözgyűlésNapja = nullptr;
    TLOXMLBoolean *ElektronikusMeghívó = nullptr;
};

} // namespace Uvk4LOXML
