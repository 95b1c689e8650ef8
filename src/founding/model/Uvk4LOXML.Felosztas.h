/*
 * Declares the handlers for dividends and for shares of profit and loss. The pointers start null
 * and are filled by CreateChildNodes, so they are usable only after that call. TNyereségFelosztás
 * extends the one-person class, while the other classes stand apart.
 */
#pragma once

// Profit distribution: who is entitled to dividends, interim dividends, and
// the members' shares of profit and loss.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"

namespace Uvk4LOXML {

class TOsztalékraJogosult : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TTrueBoolean *DöntéskorTagságiJog = nullptr;
    TLOXMLGMonthDay *DátumigTagságiJog = nullptr;
};

// Also serves as the base of TNyereségFelosztás, so a child added here appears in both.
class TEgyszemélyesNyereségFelosztás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TLOXMLBoolean *OsztalékelőlegrőlÜgyvezetésHatározhat = nullptr;
};

class TNyereségFelosztás : public TEgyszemélyesNyereségFelosztás
{
public:
    using TEgyszemélyesNyereségFelosztás::TEgyszemélyesNyereségFelosztás;
    void CreateChildNodes() override;

    TOsztalékraJogosult *OsztalékraJogosult = nullptr;
};

// Kept outside the hierarchy above, where the interim dividend element is mandatory; here it is
// one of two alternatives checked by DoQueryState.
class TECNyereségFelosztás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TTrueBoolean *OsztalékelőlegNemAdható = nullptr;
    TLOXMLBoolean *OsztalékelőlegrőlÜgyvezetésHatározhat = nullptr;

protected:
    void DoQueryState() override;
};

class TRészesedés : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TPercent *Arány = nullptr;
};

class TNyereségVeszteség : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TPercent *NyereségArány = nullptr;
    TPercent *VeszteségArány = nullptr;
};

} // namespace Uvk4LOXML
