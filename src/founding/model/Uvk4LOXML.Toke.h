/*
 * Declares the capital nodes of the company forms, the shares issued and the valuation of
 * contributions in kind. The capital classes share a pattern: a total, a cash part and a part in
 * kind, built by CreateChildNodes and checked together in DoQueryState. What varies is the shape
 * of the part in kind, which is an amount, a node or an owned list. Plain pointers stay null until
 * the children are built.
 */
#pragma once

// The capital of the company, how much of it is cash and how much in kind, and
// for a Zrt the shares issued.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"
#include "founding/model/Uvk4LOXML.Hozzajarulas.h"
#include "founding/model/Uvk4LOXML.Konyvvizsgalo.h"

namespace Uvk4LOXML {

// Values lists the permitted texts and the two tests compare with the same constants, so a new
// form of share needs an entry in both places.
class TRészvényElőállítása : public TLOEnumerated
{
public:
    using TLOEnumerated::TLOEnumerated;
    std::span<const char16_t *const> Values() const override;
    bool IsNyomdai() const { return Is(SVNyomdai); }
    bool IsDematerializált() const { return Is(SVDematerializált); }
};

} // namespace Uvk4LOXML

namespace Uvk4LOXML::Toke {

// The contributions in kind of the capital: amount and ratio.
class TNemPénzbeliVagyoniHozzájárulás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TMoneyType *Összege = nullptr;
    TPercent *Aránya = nullptr;
};

} // namespace Uvk4LOXML::Toke

namespace Uvk4LOXML {

// The expert who values the contributions in kind.
class TNemPénzbeliVagyoniHozzájárulásÉrtékelése : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;
    TSzemélyTípus GetSzemélyTípus() const { return FSzemélyTípus; }
    // Sends a change notification only when the value differs from the stored one.
    void SetSzemélyTípus(TSzemélyTípus Value);

    TSzakértőTermészetesSzemély *TermészetesSzemély = nullptr;
    TSzakértőCégmutató *Cégmutató = nullptr;

protected:
    void DoQueryState() override;
    // Kept beside the child nodes and not derived from them, so it can name a type whose node is
    // still empty. It has no row in the child table.
    TSzemélyTípus FSzemélyTípus = sztNone;
};

// Adds the valuation to the inherited amount and ratio, so it can be used wherever the base class
// is expected.
class TZrtNemPénzbeliVagyoniHozzájárulás : public Toke::TNemPénzbeliVagyoniHozzájárulás
{
public:
    using Toke::TNemPénzbeliVagyoniHozzájárulás::TNemPénzbeliVagyoniHozzájárulás;
    void CreateChildNodes() override;

    TNemPénzbeliVagyoniHozzájárulásÉrtékelése *Értékelése = nullptr;
};

class TTörzsTőke : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TMoneyType *Összeg = nullptr;
    TMoneyType *PénzbeliVagyoniBetétÖsszege = nullptr;
    Toke::TNemPénzbeliVagyoniHozzájárulás *NemPénzbeliVagyoniHozzájárulás = nullptr;

protected:
    void DoQueryState() override;
};

// Has the same field names as TTörzsTőke, but the types differ in the last one.
class TVagyon : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TMoneyType *Összeg = nullptr;
    TMoneyType *PénzbeliVagyoniBetétÖsszege = nullptr;
    // A bare amount without a ratio, so there is no Összege or Aránya to reach below it.
    TMoneyType *NemPénzbeliVagyoniHozzájárulás = nullptr;

protected:
    void DoQueryState() override;
};

class TAlapTőke : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TMoneyType *Összeg = nullptr;
    TMoneyType *PénzbeliVagyoniBetétÖsszege = nullptr;
    TZrtNemPénzbeliVagyoniHozzájárulás *NemPénzbeliVagyoniHozzájárulás = nullptr;

protected:
    void DoQueryState() override;
};

// The cash part is a node of its own type and is named PénzbeliVagyoniHozzájárulás, not
// PénzbeliVagyoniBetétÖsszege as in the other capital classes.
class TEZRTAlapTőke : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TMoneyType *Összeg = nullptr;
    TPénzbeliVagyoniBetét *PénzbeliVagyoniHozzájárulás = nullptr;
    // Null until CreateChildNodes has run, then owned by this node; test it before use, as
    // DoQueryState does.
    std::unique_ptr<TLOSequence> NemPénzbeliVagyoniHozzájárulás;
    TNemPénzbeliVagyoniHozzájárulásÉrtékelése *Értékelés = nullptr;

protected:
    void DoQueryState() override;
};

// Has a list for contributions in kind like TEZRTAlapTőke, but no valuation node.
class TECTőke : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TMoneyType *Összeg = nullptr;
    TMoneyType *PénzbeliVagyoniBetétÖsszege = nullptr;
    std::unique_ptr<TLOSequence> NemPénzbeliVagyoniHozzájárulás;

protected:
    void DoQueryState() override;
};

class TRészvény : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TNumber *Darabszám = nullptr;
    TMoneyType *Névérték = nullptr;
    TMoneyType *KibocsátásiÉrték = nullptr;
    TRészvényElőállítása *Előállítása = nullptr;
};

// Splits the shares by what was paid for them. Both counts stand beside the inherited Darabszám,
// and no check that they add up to it is made in this class.
class TEZRTRészvény : public TRészvény
{
public:
    using TRészvény::TRészvény;
    void CreateChildNodes() override;

    TNumber *PénzbeliVagyoniHozzájárulásUtán = nullptr;
    TNumber *NemPénzbeliVagyoniHozzájárulásUtán = nullptr;
};

} // namespace Uvk4LOXML
