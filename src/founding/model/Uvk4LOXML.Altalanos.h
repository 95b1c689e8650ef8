#pragma once

// The general data of the company: names, seat, place of central
// administration, sites and branches.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"

namespace Uvk4LOXML {

// A branch.
class TFióktelep : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TCJSzovegCJSzöveg *Név = nullptr;
    TTagoltCím *Cím = nullptr;
};

class TCégTelephelyek : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    std::unique_ptr<TLOSequence> Telephely;
};

class TCégFióktelepek : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    std::unique_ptr<TLOSequence> Fióktelep;
};

// The place of central administration: the seat, or an address.
class TKözpontiÜgyintézésHelye : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;

    TTrueBoolean *MegegyezikASzekhellyel = nullptr;
    TTagoltCím *Cím = nullptr;

protected:
    void DoQueryState() override;
};

// The general data of an executor's office.
class TVHIÁltalánosAdatok : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TCJSzovegCJSzöveg *Cégnév = nullptr;
    TCJSzovegCJSzöveg *CégIdegenNeve = nullptr;
    TTagoltCím *Székhely = nullptr;
    TKözpontiÜgyintézésHelye *KözpontiÜgyintézésHelye = nullptr;
    TCégTelephelyek *CégTelephelyek = nullptr;
    TCégFióktelepek *CégFióktelepek = nullptr;
};

// The general data of the other forms.
class TÁltalánosAdatok : public TVHIÁltalánosAdatok
{
public:
    using TVHIÁltalánosAdatok::TVHIÁltalánosAdatok;
    void CreateChildNodes() override;

    TCJSzovegCJSzöveg *CégRövidNeve = nullptr;
    TCJSzovegCJSzöveg *CégIdegenRövidNeve = nullptr;
};

} // namespace Uvk4LOXML
