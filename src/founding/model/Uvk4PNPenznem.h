#pragma once

// A currency: three capital letters, warned when not an ISO 4217 code.

#include "founding/model/Uvk4LOXMLBase.h"

namespace Uvk4LOXML {

class TPNPénznem : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;
};

} // namespace Uvk4LOXML
