/*
 * Declares the node handlers for an auditor and for an expert, each of whom is either a natural
 * person or a firm with a responsible person. The firm handlers nest their own natural-person
 * type, and TKönyvvizsgáló holds a pointer for both alternatives beside a person type and two
 * mandate dates. The child pointers start null and belong to a tree that CreateChildNodes extends,
 * so code that runs earlier must not follow them.
 */
#pragma once

// The auditor, a natural person or an audit firm with its responsible auditor,
// and the expert who values contributions in kind.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"

namespace Uvk4LOXML {

class TKönyvvizsgálóTermészetesSzemély : public TTermészetesSzemély
{
public:
    using TTermészetesSzemély::TTermészetesSzemély;
    void CreateChildNodes() override;

    TCJSzovegCJSzöveg *KamaraiNyilvántartásiSzám = nullptr;
};

class TSzakértőTermészetesSzemély : public TTermészetesSzemély
{
public:
    using TTermészetesSzemély::TTermészetesSzemély;
    void CreateChildNodes() override;

    TCJSzovegCJSzöveg *KamaraiNyilvántartásiSzám = nullptr;
};

// Implements both person interfaces, so one firm element can be read and written as a TNTSzemély
// record or as a TTSzemély record.
class TKönyvvizsgálóCégmutató : public TLOParentedNodeHandler, public INTSzemély, public ITSzemély
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    void GetNTSzemély(TNTSzemély &Record) override;
    void SetNTSzemély(const TNTSzemély &Record) override;
    void GetTSzemély(TTSzemély &Record) override;
    void SetTSzemély(const TTSzemély &Record) override;

    TCJSzovegCJSzöveg *Elnevezés = nullptr;
    TCGJSZCégjegyzékszám *Cégjegyzékszám = nullptr;
    TTagoltCím *Székhely = nullptr;
    TKönyvvizsgálóTermészetesSzemély *FelelősSzemély = nullptr;

protected:
    void AfterBuild() override;
};

// Matches TKönyvvizsgálóCégmutató member for member except for the type of FelelősSzemély. The two
// classes share no base of their own, so a change to one does not reach the other.
class TSzakértőCégmutató : public TLOParentedNodeHandler, public INTSzemély, public ITSzemély
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    void GetNTSzemély(TNTSzemély &Record) override;
    void SetNTSzemély(const TNTSzemély &Record) override;
    void GetTSzemély(TTSzemély &Record) override;
    void SetTSzemély(const TTSzemély &Record) override;

    TCJSzovegCJSzöveg *Elnevezés = nullptr;
    TCGJSZCégjegyzékszám *Cégjegyzékszám = nullptr;
    TTagoltCím *Székhely = nullptr;
    TSzakértőTermészetesSzemély *FelelősSzemély = nullptr;

protected:
    void AfterBuild() override;
};

class TKönyvvizsgáló : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;
    TSzemélyTípus GetSzemélyTípus() const { return FSzemélyTípus; }
    void SetSzemélyTípus(TSzemélyTípus Value);

    TKönyvvizsgálóTermészetesSzemély *TermészetesSzemély = nullptr;
    TKönyvvizsgálóCégmutató *Cégmutató = nullptr;
    TLOXMLDate *MegbízatásKezdete = nullptr;
    TLOXMLDate *MegbízatásVége = nullptr;

protected:
    void DoQueryState() override;
    // Starts as sztNone, which GetSzemélyTípus returns until a type has been set.
    TSzemélyTípus FSzemélyTípus = sztNone;
};

} // namespace Uvk4LOXML
