#pragma once

// The activities: the main one and any further ones, each held by its name.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"
#include "framework/model/Uvk4TevekenysegiKorCollector.h"

namespace Uvk4LOXML {

// One activity, by its name; an unknown name is warned.
class TTevékenység : public TCJSzovegCJSzöveg
{
public:
    using TCJSzovegCJSzöveg::TCJSzovegCJSzöveg;

protected:
    void DoCheckWarning() override;
};

class TTevékenységiKörök : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;
    // Takes the chosen activities out of List.
    void RemoveFromTevékenységiKörList(TTevékenységiKörList &List);

    TTevékenység *Főtevékenység = nullptr;
    std::unique_ptr<TLOSequence> TovábbiTevékenység;
};

} // namespace Uvk4LOXML
