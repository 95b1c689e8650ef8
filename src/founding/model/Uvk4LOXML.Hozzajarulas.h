/*
 * Declares the nodes from which a contribution is put together, from the single handover or cash
 * payment up to the four contribution types that combine them. The contribution types look alike
 * but share no base class of their own; they differ in the kind of cash part, in the element type
 * of the list and in the share counts. Ordinary children are raw pointers set by CreateChildNodes,
 * while each list is owned through a unique_ptr.
 */
#pragma once

// The members' contributions: an amount, a cash part and contributions in kind,
// with where and when they are paid or handed over; for a shareholder also the
// numbers of shares received.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"

namespace Uvk4LOXML {

// Where the cash is paid.
class TBefizetésHelye : public TLOEnumerated
{
public:
    using TLOEnumerated::TLOEnumerated;
    // The two Is methods below compare with the constants this returns, so the list and the
    // methods must be kept in step.
    std::span<const char16_t *const> Values() const override;
    bool IsPénzforgalmiSzámla() const { return Is(SVPénzforgalmiSzámla); }
    bool IsHáziPénztár() const { return Is(SVHáziPénztár); }
};

// When a contribution in kind is handed over.
class TRendelkezésreBocsátás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    // Alternatives: exactly one of this and Dátumig is to be filled, which DoQueryState checks.
    TTrueBoolean *Alapításkor = nullptr;
    TLOXMLDate *Dátumig = nullptr;

protected:
    // Protected, since it is a step of the base class's state query and not a call for users of
    // the node.
    void DoQueryState() override;
};

} // namespace Uvk4LOXML

namespace Uvk4LOXML::Hozzajarulas {

// A contribution in kind: its name and value.
class TNemPénzbeliVagyoniHozzájárulás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TCJSzovegCJSzöveg *Megnevezés = nullptr;
    TMoneyType *Érték = nullptr;
};

} // namespace Uvk4LOXML::Hozzajarulas

namespace Uvk4LOXML {

// Adds a handover that can be at founding or by a date, and so brings its own rule through
// TRendelkezésreBocsátás.
class TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással : public Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás
{
public:
    using Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás::TNemPénzbeliVagyoniHozzájárulás;
    void CreateChildNodes() override;

    TRendelkezésreBocsátás *RendelkezésreBocsátás = nullptr;
};

// Adds a handover that is just a date. The field has the same name as in the class above but
// another type, so the two cannot be swapped in code that reads it.
class TTagNemPénzbeliVagyoniHozzájárulás : public Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás
{
public:
    using Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás::TNemPénzbeliVagyoniHozzájárulás;
    void CreateChildNodes() override;

    TLOXMLDate *RendelkezésreBocsátás = nullptr;
};

// A cash contribution.
class TPénzbeliVagyoniBetét : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TMoneyType *Összeg = nullptr;
    // The part of Összeg due by registration. This class does not compare the two amounts.
    TMoneyType *BejegyzésigSzolgáltatandóÖsszeg = nullptr;
    // May stay empty: it is the one field here without a mandatory message.
    TLOXMLDate *FennmaradóÖsszegBefizetésiHatáridő = nullptr;
};

// Extends the cash contribution with the place of payment and keeps the split into a part due by
// registration and a remainder.
class TPénzbeliVagyoniBetétBefizetésHelyével : public TPénzbeliVagyoniBetét
{
public:
    using TPénzbeliVagyoniBetét::TPénzbeliVagyoniBetét;
    void CreateChildNodes() override;

    TBefizetésHelye *BefizetésHelye = nullptr;
};

// A cash contribution without that split: one amount, one place and one date. It is no
// TPénzbeliVagyoniBetét, so a pointer to that type cannot hold it.
class TPénzbeliVagyoniBetétRendelkezésreBocsátással : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TMoneyType *Összeg = nullptr;
    TBefizetésHelye *BefizetésHelye = nullptr;
    TLOXMLDate *RendelkezésreBocsátás = nullptr;
};

// The shares a shareholder receives.
class TRészvények : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TNumber *PénzbeliVagyoniHozzájárulásUtán = nullptr;
    TNumber *NemPénzbeliVagyoniHozzájárulásUtán = nullptr;
    TNumber *Összesen = nullptr;
};

class TTörzsBetét : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    TMoneyType *Összeg = nullptr;
    TPénzbeliVagyoniBetétBefizetésHelyével *PénzbeliVagyoniBetét = nullptr;
    // Null until CreateChildNodes has run, so code that may be called earlier has to test it, as
    // DoQueryState does.
    std::unique_ptr<TLOSequence> NemPénzbeliVagyoniHozzájárulás;

protected:
    void DoQueryState() override;
};

class TETörzsBetét : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    TMoneyType *Összeg = nullptr;
    TPénzbeliVagyoniBetétBefizetésHelyével *PénzbeliVagyoniBetét = nullptr;
    std::unique_ptr<TLOSequence> NemPénzbeliVagyoniHozzájárulás;

protected:
    void DoQueryState() override;
};

// The only contribution type here whose cash part is a
// TPénzbeliVagyoniBetétRendelkezésreBocsátással.
class TVagyoniHozzájárulás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    TMoneyType *Összege = nullptr;
    TPénzbeliVagyoniBetétRendelkezésreBocsátással *PénzbeliVagyoniBetét = nullptr;
    std::unique_ptr<TLOSequence> NemPénzbeliVagyoniHozzájárulás;

protected:
    void DoQueryState() override;
};

class TZrtVagyoniHozzájárulás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    TMoneyType *Összeg = nullptr;
    // The plain cash part, without a place of payment.
    TPénzbeliVagyoniBetét *PénzbeliVagyoniBetét = nullptr;
    std::unique_ptr<TLOSequence> NemPénzbeliVagyoniHozzájárulás;
    TRészvények *Részvények = nullptr;

protected:
    void DoQueryState() override;
};

} // namespace Uvk4LOXML
