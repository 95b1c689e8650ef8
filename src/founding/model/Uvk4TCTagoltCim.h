/*
 * Gives an address element two faces: a node handler in the document tree, whose children the
 * pointers reach, and the ICím interface, through which a caller moves the whole address as one
 * TCím record without touching the children.
 */
#pragma once

// The court schema's structured address: eleven parts, read into and written
// from an address record.

#include "founding/model/Uvk4CJSzovegCJSzoveg.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"
#include "founding/model/Uvk4OrszagOrszag.h"

#include "framework/model/Uvk4CimCollector.h"

namespace Uvk4LOXML {

class TTCTagoltCím : public TLOParentedNodeHandler, public ICím
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    void CreateChildNodes() override;
    bool Clear() override;

    void GetCím(TCím &Record) override;
    void SetCím(const TCím &Record) override;

    // Null until assigned, like the ten pointers below, so test before following one.
    TOrszagOrszág *Ország = nullptr;
    TCJSzovegCJSzöveg *Irsz = nullptr;
    TCJSzovegCJSzöveg *Hely = nullptr;
    TCJSzovegCJSzöveg *Kerület = nullptr;
    TCJSzovegCJSzöveg *Terület = nullptr;
    TCJSzovegCJSzöveg *Jelleg = nullptr;
    TCJSzovegCJSzöveg *Hsz = nullptr;
    TCJSzovegCJSzöveg *Épület = nullptr;
    TCJSzovegCJSzöveg *Lépcsőház = nullptr;
    TCJSzovegCJSzöveg *Szint = nullptr;
    TCJSzovegCJSzöveg *Ajtó = nullptr;
};

} // namespace Uvk4LOXML
