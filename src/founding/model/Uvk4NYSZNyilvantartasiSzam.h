#pragma once

// A register number: document text of at most 50 characters.

#include "founding/model/Uvk4CJSzovegCJSzoveg.h"

namespace Uvk4LOXML {

class TNYSZNyilvántartásiSzám : public TCJSzovegCJSzöveg
{
public:
    TNYSZNyilvántartásiSzám(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
        : TCJSzovegCJSzöveg(ParentHandler, NodeName, Position)
    {
        FMaxLength = 50;
    }
};

} // namespace Uvk4LOXML
