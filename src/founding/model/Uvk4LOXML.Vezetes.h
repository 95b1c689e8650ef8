/*
 * Declares the management nodes of the company forms and the people in them. Single children are
 * plain pointers that stay null until CreateChildNodes has run, while lists are owned through
 * unique_ptr. Two classes, TZRTÜgyvezetés and TECÜgyvezetés, offer alternatives and therefore
 * carry a stored choice, a setter that reports changes, and a rule in DoQueryState.
 */
#pragma once

// Who manages and represents the company: managing partners, managing
// directors, the chief executive, the sole trader's manager, office heads.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"

namespace Uvk4LOXML {

// The choice made on screen between managing directors and a chief executive
// (Zrt), or between the trader himself and managing directors (sole trader).
enum TÜgyvezetőTípus { utNone, utÜgyvezető, utVezérigazgató };
// A separate type from TÜgyvezetőTípus, though both start with a "none" value that the owning
// class uses as its initial state.
enum TECÜgyvezetőTípus { ecutNone, ecutTag, ecutÜgyvezető };

// The two tests use the same constants that Values lists, so the three have to be changed
// together.
class TKépviseletiJog : public TLOEnumerated
{
public:
    using TLOEnumerated::TLOEnumerated;
    std::span<const char16_t *const> Values() const override;
    bool IsÖnálló() const { return Is(SVÖnálló); }
    bool IsEgyüttes() const { return Is(SVEgyüttes); }
};

class TBTÜgyvezetés : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TMegbízatás *Megbízatás = nullptr;
    TKépviseletiJog *Képviselet = nullptr;
};

// Adds nothing to its base; the separate type lets the TKKTTag member class name its own
// management node.
class TKKTÜgyvezetés : public TBTÜgyvezetés
{
public:
    using TBTÜgyvezetés::TBTÜgyvezetés;
};

class TÜgyvezető : public TMegbízott
{
public:
    using TMegbízott::TMegbízott;
    void CreateChildNodes() override;

    TKépviseletiJog *KépviseletiJog = nullptr;
};

// Not derived from TÜgyvezető, although the fields match, because representation is optional here
// and mandatory there.
class TKFTÜgyvezető : public TMegbízott
{
public:
    using TMegbízott::TMegbízott;
    void CreateChildNodes() override;

    TKépviseletiJog *KépviseletiJog = nullptr;
};

// Is itself the person, so name and address are direct children next to the mandate.
class TVezérigazgató : public TTermészetesSzemély
{
public:
    using TTermészetesSzemély::TTermészetesSzemély;
    void CreateChildNodes() override;

    TMegbízatás *Megbízatás = nullptr;
};

class TIrodavezető : public TTermészetesSzemély
{
public:
    using TTermészetesSzemély::TTermészetesSzemély;
    void CreateChildNodes() override;

    TTagoltCím *HivataliHelyiség = nullptr;
    TMegbízatásIdeje *MegbízatásIdeje = nullptr;
    TKépviseletiJog *KépviseletiJog = nullptr;
};

class TKFTÜgyvezetés : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    std::unique_ptr<TLOSequence> Ügyvezető;
};

class TZRTÜgyvezetés : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;
    TÜgyvezetőTípus GetÜgyvezetőTípus() const { return FÜgyvezetőTípus; }
    // Changes the choice only; it neither creates nor empties Ügyvezető or Vezérigazgató.
    void SetÜgyvezetőTípus(TÜgyvezetőTípus Value);

    // Alternative to Vezérigazgató: the rule accepts one of them filled, not both. Null before the
    // children are built.
    std::unique_ptr<TLOSequence> Ügyvezető;
    TVezérigazgató *Vezérigazgató = nullptr;

protected:
    void DoQueryState() override;
    // Starts at utNone, which Changed treats as no choice made, so a new node does not count as
    // changed on this account.
    TÜgyvezetőTípus FÜgyvezetőTípus = utNone;
};

class TECÜgyvezetés : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;
    TECÜgyvezetőTípus GetÜgyvezetőTípus() const { return FÜgyvezetőTípus; }
    void SetÜgyvezetőTípus(TECÜgyvezetőTípus Value);

    // Holds only the term of the mandate (TMegbízatásIdeje), whereas TBTÜgyvezetés and
    // TVezérigazgató hold a full TMegbízatás.
    TMegbízatásIdeje *Megbízatás = nullptr;
    std::unique_ptr<TLOSequence> Ügyvezető;

protected:
    void DoQueryState() override;
    TECÜgyvezetőTípus FÜgyvezetőTípus = ecutNone;
};

class TVHIÜgyvezetés : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    // Each entry is a TIrodavezető with its own office address, term and right of representation.
    std::unique_ptr<TLOSequence> Irodavezető;
};

// Distinct from TVHIÜgyvezetés, whose name differs only by the leading "e": this one holds a date
// and no list.
class TeVHIÜgyvezetés : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TLOXMLDate *MegbízatásKezdete = nullptr;
};

} // namespace Uvk4LOXML
