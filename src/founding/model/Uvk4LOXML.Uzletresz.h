/*
 * Declares the nodes for a member's own share and for shares held jointly, the latter as a list of
 * TKözös entries.
 */
#pragma once

// Business shares: a member's own share and the shares held jointly.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"

namespace Uvk4LOXML {

class TÖnálló : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TPercent *ÜzletrészMértéke = nullptr;
};

// Overrides Changed because the names sit in a sequence, whose state has to be combined with that
// of the base.
class TJogosultak : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    std::unique_ptr<TLOSequence> TagNév;
};

// A full TTermészetesSzemély with its own wording for a missing name or address.
class TKözösKépviselő : public TTermészetesSzemély
{
public:
    using TTermészetesSzemély::TTermészetesSzemély;
    void CreateChildNodes() override;
};

// Its Changed also switches the status display, which depends on whether the node is mandatory.
class TKözös : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    TPercent *ÜzletrészMértéke = nullptr;
    TJogosultak *Jogosultak = nullptr;
    TKözösKépviselő *KözösKépviselő = nullptr;
};

class TKözösÜzletrész : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    std::unique_ptr<TLOSequence> Üzletrész;
};

} // namespace Uvk4LOXML
