/*
 * Declares the additional-payment handler, which holds a highest amount and a frequency, the
 * latter being a handler with children of its own.
 */
#pragma once

// The members' obligation of additional payment.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"

namespace Uvk4LOXML {

class TLOGyakoriság : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    // The frequency has two members, a true-flag for once and a positive integer per business
    // year.
    TTrueBoolean *EgyAlkalommal = nullptr;
    TLOXMLPositiveInteger *ÜzletiÉvenként = nullptr;
};

class TPótbefizetés : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TMoneyType *LegmagasabbÖsszeg = nullptr;
    TLOGyakoriság *Gyakoriság = nullptr;
};

} // namespace Uvk4LOXML
