/*
 * Passes the opening steps for older requests on to the upgrade module, and holds the one
 * converter object that imports of register extracts go through.
 */
#include "UCourtFormUpgrade.h"

#include "UCourtFormImport.h"

#include "upgrade/UpgradeVKDoc.h"

void WrapLegacyRequest(vk::xml::DocumentPtr &Document)
{
    WrapLegacyDocument(Document);
}

bool UpgradeRequest(vk::xml::Document &Document)
{
    try {
        return UpgradeVKDocument(Document);
    } catch (const EInvalidDocumentVersion &E) {
        // Turned into the editor's own exception, keeping the message text.
        throw ERequestVersionRefused(QString::fromUtf8(E.what()));
    }
}

namespace {

std::shared_ptr<ICourtFormImport> &ImportSlot()
{
    static std::shared_ptr<ICourtFormImport> Import;
    return Import;
}

} // namespace

void SetCourtFormImport(std::shared_ptr<ICourtFormImport> Import)
{
    ImportSlot() = std::move(Import);
}

ICourtFormImport *CourtFormImport()
{
    return ImportSlot().get();
}
