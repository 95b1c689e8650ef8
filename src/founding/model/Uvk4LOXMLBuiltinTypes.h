#pragma once

// The schema's built-in value types: date, boolean, decimal, positive and
// non-negative integer, month and day.

#include "founding/model/Uvk4LOXMLBase.h"

namespace Uvk4LOXML {

// "yyyy-MM-dd".
class TLOXMLDate : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

protected:
    void DoQueryState() override;
};

// "true" or "false"; a loaded "1" or "0" is written back as "true" or "false",
// any other text refuses the file.
class TLOXMLBoolean : public TLOParentedNodeHandler
{
public:
    TLOXMLBoolean(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    void SetTrue();
    void SetFalse();
    bool IsTrue() const;
    bool IsFalse() const;
};

// A decimal number with "." as separator.
class TLOXMLDecimal : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

protected:
    void DoQueryState() override;
};

// An integer above 0 in canonical form (leading "+" allowed).
class TLOXMLPositiveInteger : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

protected:
    void DoQueryState() override;
};

// An integer of 0 or more in canonical form.
class TLOXMLNonNegativeInteger : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

protected:
    void DoQueryState() override;
};

// "--MM-dd"; 29 February passes with a warning.
class TLOXMLGMonthDay : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    bool GetMonthDay(int &Month, int &Day) const;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;
};

// The value checks of the types, usable alone.
bool IsLODate(const QString &Text);
bool IsLODecimal(const QString &Text);
bool IsLOPercent(const QString &Text);
bool IsLOInteger(const QString &Text, bool AllowZero);
bool IsLOMonthDay(const QString &Text);

} // namespace Uvk4LOXML
