#pragma once

// The duration of operation: indefinite or until a date.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"

namespace Uvk4LOXML {

class TMűködésIdőtartama : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TTrueBoolean *Határozatlan = nullptr;
    TLOXMLDate *VégDátum = nullptr;

protected:
    void DoQueryState() override;
};

} // namespace Uvk4LOXML
