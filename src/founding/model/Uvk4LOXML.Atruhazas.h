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

protected:
    void DoQueryState() override;
    // The flag is derived from the reasons: a document holding neither (a
    // new one, or a file not made here) gets it as its tree is built.
    void AfterBuild() override;
};

} // namespace Uvk4LOXML
