#pragma once

// A company registration number.

#include "founding/model/Uvk4LOXMLBase.h"

namespace Uvk4LOXML {

class TCGJSZCégjegyzékszám : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

protected:
    void DoQueryState() override;
};

} // namespace Uvk4LOXML
