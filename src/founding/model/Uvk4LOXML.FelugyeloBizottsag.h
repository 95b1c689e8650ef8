/*
 * A node whose whole content is one owned list, null until CreateChildNodes runs; Changed is
 * overridden so that the list counts too.
 */
#pragma once

// The supervisory board and its members.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"

namespace Uvk4LOXML {

class TFelügyelőBizottság : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    std::unique_ptr<TLOSequence> FelügyelőBizottságiTag;
};

} // namespace Uvk4LOXML
