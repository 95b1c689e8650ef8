#include "UpgradeLODoc.h"

#include "UpgradeLODocSteps.h"

namespace {

constexpr TUpgradeStepEdit NoEdits = nullptr;

// In chain order: a document runs the row of its version and every row after it.
const TUpgradeStep CLOUpgradeSteps[] = {
    {u"4.24.3", UpgradeLOStep_4_24_3},
    {u"4.24.4", NoEdits},
    {u"4.24.5", NoEdits},
    {u"4.25.1", UpgradeLOStep_4_25_1},
    {u"4.25.2", UpgradeLOStep_4_25_2},
};

} // namespace

bool UpgradeLODocument(vk::xml::Document &Document)
{
    return UpgradeByVersionTable(Document, CLOUpgradeSteps);
}
