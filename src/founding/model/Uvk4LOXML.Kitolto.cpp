/*
 * Builds four text nodes that identify the program and fills them in one step. Fill writes through
 * the child pointers without testing them, so CreateChildNodes must have run before it.
 */
#include "founding/model/Uvk4LOXML.Kitolto.h"

#include "framework/model/VerString.h"
#include <QDateTime>

namespace Uvk4LOXML {

namespace {
// The program writes these values, not the user, so the rows have no mandatory messages.
const TChildDef<TNyomtatványkitöltőAdatok> CTNyomtatványkitöltőAdatok[] = {
    {.Name = SCégMegnevezése, .Make = Into<&TNyomtatványkitöltőAdatok::CégMegnevezése>, .Flags = cfMustKeep},
    {.Name = SAlkalmazásNeve, .Make = Into<&TNyomtatványkitöltőAdatok::AlkalmazásNeve>, .Flags = cfMustKeep},
    {.Name = SAlkalmazásVerziója, .Make = Into<&TNyomtatványkitöltőAdatok::AlkalmazásVerziója>, .Flags = cfMustKeep},
    {.Name = SXmlGenerálásIdőpontja, .Make = Into<&TNyomtatványkitöltőAdatok::XmlGenerálásIdőpontja>, .Flags = cfMustKeep},
};
} // namespace

void TNyomtatványkitöltőAdatok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTNyomtatványkitöltőAdatok, FChildIndex);
}

void TNyomtatványkitöltőAdatok::Fill()
{
    CégMegnevezése->SetXMLNodeText(QString::fromUtf16(SLOCégMegnevezése));
    AlkalmazásNeve->SetXMLNodeText(QString::fromUtf16(SLOAlkalmazásNeve));
    AlkalmazásVerziója->SetXMLNodeText(GetFileVersion());
    // The clock is read in UTC, which makes the literal Z true. T and Z are quoted to be copied as
    // they stand, and hh without an AM/PM mark counts to 23, so three in the afternoon gives
    // T15:00:00Z.
    XmlGenerálásIdőpontja->SetXMLNodeText(
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss'Z'")));
}

} // namespace Uvk4LOXML
