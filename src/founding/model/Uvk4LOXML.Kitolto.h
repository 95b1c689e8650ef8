#pragma once

// The form-filler data: who made the file with which program, and when.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"

namespace Uvk4LOXML {

class TNyomtatványkitöltőAdatok : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    // Writes the maker, the program and its version and the current UTC time.
    void Fill();

    TCJSzovegCJSzöveg *CégMegnevezése = nullptr;
    TCJSzovegCJSzöveg *AlkalmazásNeve = nullptr;
    TCJSzovegCJSzöveg *AlkalmazásVerziója = nullptr;
    TLOParentedNodeHandler *XmlGenerálásIdőpontja = nullptr;
};

} // namespace Uvk4LOXML
