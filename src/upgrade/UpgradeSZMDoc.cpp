/*
 * Holds the version table of contract templates and hands it to the shared chain runner. Each row
 * pairs a version with the edit run for it, or with a null edit. The edits change the document in
 * place, and later ones look for elements that earlier ones renamed or built, so the row order is
 * part of the conversion.
 */
#include "UpgradeSZMDoc.h"

#include "UpgradeSZMDocSteps.h"

namespace {

// A row without an edit still marks a place to enter the chain: a 4.2.1 template starts at its own
// row, and the first edit it meets is that of 4.5.1.
constexpr TUpgradeStepEdit NoEdits = nullptr;

// In chain order: a template runs the row of its version and every row after it.
const TUpgradeStep CSZMUpgradeSteps[] = {
    {u"4.1.0", UpgradeSZMStep_4_1_0},
    {u"4.1.1", NoEdits},
    {u"4.1.2", NoEdits},
    {u"4.1.3", NoEdits},
    {u"4.2.0", UpgradeSZMStep_4_2_0},
    {u"4.2.1", NoEdits},
    {u"4.3.0", NoEdits},
    {u"4.4.0", NoEdits},
    {u"4.5.0", NoEdits},
    {u"4.5.1", UpgradeSZMStep_4_5_1},
    {u"4.6.0", NoEdits},
    {u"4.7.0", NoEdits},
    {u"4.7.1", NoEdits},
    {u"4.7.2", NoEdits},
    {u"4.8.0", NoEdits},
    {u"4.9.0", NoEdits},
    {u"4.10.0", UpgradeSZMStep_4_10_0},
    {u"4.10.1", UpgradeSZMStep_4_10_1},
    {u"4.10.2", UpgradeSZMStep_4_10_2},
    {u"4.10.3", UpgradeSZMStep_4_10_3},
    {u"4.10.4", UpgradeSZMStep_4_10_4},
    {u"4.10.5", NoEdits},
    {u"4.10.6", NoEdits},
    {u"4.10.7", NoEdits},
    {u"4.10.8", NoEdits},
    {u"4.10.9", NoEdits},
    {u"4.10.10", NoEdits},
    {u"4.10.11", NoEdits},
    {u"4.10.12", NoEdits},
    {u"4.10.13", NoEdits},
    {u"4.10.14", NoEdits},
    {u"4.10.15", NoEdits},
    {u"4.10.16", NoEdits},
    {u"4.10.17", NoEdits},
    {u"4.10.18", NoEdits},
    {u"4.10.19", UpgradeSZMStep_4_10_19},
    {u"4.10.20", NoEdits},
    {u"4.10.21", NoEdits},
    {u"4.23.1", NoEdits},
    {u"4.23.2", NoEdits},
    {u"4.23.3", NoEdits},
    {u"4.23.4", UpgradeSZMStep_4_23_4},
    {u"4.23.5", UpgradeSZMStep_4_23_5},
    {u"4.24.1", UpgradeSZMStep_4_24_1},
    {u"4.24.2", NoEdits},
    {u"4.24.3", NoEdits},
    {u"4.24.4", NoEdits},
    {u"4.24.5", NoEdits},
    {u"4.25.1", NoEdits},
    // Already the current structure.
    {u"4.25.2", NoEdits},
};

} // namespace

bool UpgradeSZMDocument(vk::xml::Document &Document)
{
    // A 4.23.5 template gets the edits of 4.23.5 and 4.24.1; one of 4.24.2 meets only null rows,
    // so its flag is not set.
    return UpgradeByVersionTable(Document, CSZMUpgradeSteps);
}
