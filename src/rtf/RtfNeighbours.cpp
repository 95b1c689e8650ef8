#include "rtf/RtfNeighbours.h"

#include "platform/Exception.h"

#include "VkVersion.h"

namespace {

const IRtfFrameworkServices *g_services = nullptr;

} // namespace

QString RtfNodeText(const IRtfNodeHandler &handler)
{
    const vk::xml::Node node = handler.GetXMLNode();
    return node.isNull() ? QString() : node.peekText();
}

QString RtfFileVersion()
{
    const QString version = QStringLiteral(VK_FILE_VERSION);
    return version.isEmpty() ? QStringLiteral("0.0.0.0") : version;
}

void SetRtfFrameworkServices(const IRtfFrameworkServices *services)
{
    g_services = services;
}

const IRtfFrameworkServices &RtfFrameworkServices()
{
    if (!g_services)
        throw vk::Exception(QStringLiteral("Belső hiba: az RTF-export szövegsegédei nincsenek beállítva."));
    return *g_services;
}
