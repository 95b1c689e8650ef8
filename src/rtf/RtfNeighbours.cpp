/*
 * Keeps the installed text helpers behind one process-wide pointer that does not own its target:
 * SetRtfFrameworkServices stores it and RtfFrameworkServices hands it out, throwing while it is
 * null. FrameworkRtfServices supplies an implementation as a function-local static, so its address
 * stays valid once installed.
 */
#include "rtf/RtfNeighbours.h"

#include "framework/model/UTextUtils.h"
#include "framework/model/UValueChecks.h"
#include "platform/Exception.h"

#include "VkVersion.h"

namespace {

const IRtfFrameworkServices *g_services = nullptr;

class TFrameworkRtfServices final : public IRtfFrameworkServices
{
public:
    // The leading :: picks the free function; without it the method would call itself.
    QString AddressToText(const vk::xml::Node &address) const override { return ::AddressToText(address); }
    QString CurrencyNameOf(const QString &code) const override
    {
        QString name;
        ::CurrencyNameOf(code, name);
        return name;
    }
};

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

const IRtfFrameworkServices &FrameworkRtfServices()
{
    static const TFrameworkRtfServices services;
    return services;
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
