#pragma once

// The transfer of business shares or of shares.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"

namespace Uvk4LOXML {

class TÜzletrészÁtruházás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TLOXMLBoolean *ElővásárlásiJog = nullptr;
    TLOXMLBoolean *KívülállóraÁtruházáshozBelegyezésSzükséges = nullptr;
    TLOXMLBoolean *EgyébJogcímenÁtruházható = nullptr;
};

class TRészvényÁtruházás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TTrueBoolean *KívülállóraÁtruházáshozBelegyezésNemSzükséges = nullptr;
    std::unique_ptr<TLOSequence> MegtagadásOka;

    // The flag beside no reason is the program's own value, not an entry.
    bool HoldsEnteredValues() override;

protected:
    void DoQueryState() override;
    // The flag is derived from the reasons: a document holding neither (a
    // new one, or a file not made here) gets it as its tree is built, and a
    // file that gets it does not open unchanged.
    void AfterBuild() override;
};

} // namespace Uvk4LOXML
