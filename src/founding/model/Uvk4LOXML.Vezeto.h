/*
 * Declares one executive, usable as a person record through ITSzemély, the element holding a
 * sequence of them, and a variant that adds a flag on the right of representation.
 */
#pragma once

// The senior executives.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"

namespace Uvk4LOXML {

class TCégvezető : public TLOParentedNodeHandler, public ITSzemély
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    void GetTSzemély(TTSzemély &Record) override;
    void SetTSzemély(const TTSzemély &Record) override;

    // Filled through the child table while CreateChildNodes runs; null until then.
    TCJSzovegCJSzöveg *Név = nullptr;
    TTagoltCím *Lakcím = nullptr;
    TLOXMLDate *KinevezésIdőpontja = nullptr;

protected:
    void AfterBuild() override;
};

class TCégvezetők : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    // Owned by this object and null until the child table has made it, which is why Changed tests
    // it.
    std::unique_ptr<TLOSequence> Cégvezető;
};

class TCégvezetőkKépviseletiJogMegadható : public TCégvezetők
{
public:
    using TCégvezetők::TCégvezetők;
    void CreateChildNodes() override;
    bool Changed() override;

    // Built after the inherited sequence, and null until then.
    TLOXMLBoolean *ÁltalánosKépviseletiJogBiztosítható = nullptr;

protected:
    void DoQueryState() override;
};

} // namespace Uvk4LOXML
