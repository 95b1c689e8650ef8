#pragma once

// A country code: two capital letters.

#include "founding/model/Uvk4LOXMLBase.h"

namespace Uvk4LOXML {

class TOrszagOrszág : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

protected:
    void DoQueryState() override;
};

} // namespace Uvk4LOXML
