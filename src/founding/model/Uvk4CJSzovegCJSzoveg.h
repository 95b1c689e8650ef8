#pragma once

// Document text: the allowed characters and an optional maximum length.

#include "founding/model/Uvk4LOXMLBase.h"

namespace Uvk4LOXML {

class TCJSzovegCJSzöveg : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    int GetMaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value) { FMaxLength = Value; }

protected:
    void DoQueryState() override;

    // 0: no limit.
    int FMaxLength = 0;
};

} // namespace Uvk4LOXML
