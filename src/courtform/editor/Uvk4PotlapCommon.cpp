#include "Uvk4PotlapCommon.h"

#include "framework/model/Uvk4Intf.h"

void ResetNodeToDefaults(IvkXMLHandlerComponent *Handler)
{
    if (!Handler)
        return;
    vk::xml::Node element = Handler->GetXMLNode();
    if (element.isNull())
        return;
    if (element.holdsTextValue()) {
        element.setText(Handler->GetDefaultValue());
        return;
    }
    for (int index = 0; index < element.childCount(); ++index) {
        const vk::xml::Node child = element.child(index);
        if (!child.isElement())
            continue;
        if (IvkXMLHandlerComponent *childHandler = Handler->GetHandler(child))
            ResetNodeToDefaults(childHandler);
    }
}
