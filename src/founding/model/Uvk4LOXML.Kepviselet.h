#pragma once

// Joint representation: the groups who may sign for the company only together.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"

namespace Uvk4LOXML {

class TEgyüttes : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    std::unique_ptr<TLOSequence> Név;
};

class TKépviselet : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    std::unique_ptr<TLOSequence> Együttes;
};

} // namespace Uvk4LOXML
