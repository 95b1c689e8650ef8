// Whole contract templates and founding documents of earlier versions (a new
// document of today's model with the old elements, restamped): after the chain
// each opens as modified and binds to its model.

#include "UpgradeTestSupport.h"

#include "support/ScriptedPresenter.h"
#include "contract/model/Uvk4SZM_XMLGenerator.h"
#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4Document.h"
#include "upgrade/UpgradeLODoc.h"
#include "upgrade/UpgradeSZMDoc.h"

#include <gtest/gtest.h>

#include <memory>

using namespace upgradetest;

namespace {

// Picks the upgrade chain and the matching binder; the two must go together, since each binder
// expects the model its own chain leads to.
enum class Kind { Template, Founding };

struct FixtureCase
{
    const char *fixture; // under upgrade/
    Kind kind;
    // The root's own name is left out, because the walk starts at the document element.
    const char *path;     // below the root, "/" between names; empty: nothing checked
    const char *expected; // its text after the upgrade
};

void PrintTo(const FixtureCase &Case, std::ostream *Out)
{
    *Out << Case.fixture;
}

class OldWholeDocuments : public ::testing::TestWithParam<FixtureCase>
{
};

// The upgrade must return true, so a fixture already at the current version would fail here.
// Binding comes second, as it needs the upgraded structure.
TEST_P(OldWholeDocuments, UpgradeAndBind)
{
    const FixtureCase c = GetParam();
    vk::xml::DocumentPtr document = LoadFixture(QString::fromUtf8(c.fixture));
    vktest::ScriptedPresenter presenter;
    if (c.kind == Kind::Template) {
        EXPECT_TRUE(UpgradeSZMDocument(*document));
        auto bound = std::make_unique<TvkDocument>(document);
        EXPECT_NO_THROW(Uvk4SZM::GetContractTemplateRootHandler(bound.get()));
    } else {
        EXPECT_TRUE(UpgradeLODocument(*document));
        EXPECT_NO_THROW(Uvk4LOXML::BindLODocument(document));
    }
    // Splitting an empty path would still yield one empty name, so such rows must skip the walk.
    if (*c.path) {
        vk::xml::Node node = document->documentElement();
        for (const QString &name : QString::fromUtf8(c.path).split(u'/'))
            node = node.findChild(name);
        // Fatal, so that the text of a missing element is never compared.
        ASSERT_FALSE(node.isNull()) << c.path;
        EXPECT_EQ(node.peekText(), QString::fromUtf8(c.expected));
    }
}

// Turns "contract/kft-4.1.0.xml" into "contract_kft_4_1_0_xml", since GoogleTest allows no
// slashes, dots or hyphens in names. A fixture listed twice would produce a duplicate name.
std::string CaseName(const ::testing::TestParamInfo<FixtureCase> &Info)
{
    std::string name = Info.param.fixture;
    // The cast matters because isalnum is undefined for negative char values.
    for (char &ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, OldWholeDocuments,
    ::testing::Values(
        FixtureCase{"contract/kft-4.1.0.xml", Kind::Template, "", ""},
        FixtureCase{"contract/eszkft-4.10.0.xml", Kind::Template, "", ""},
        FixtureCase{"contract/zrt-4.5.0.xml", Kind::Template, "", ""},
        FixtureCase{"contract/kft-4.23.5.xml", Kind::Template, "ÁltalánosAdatok/ZáróRendelkezések/Ellenjegyezte",
                    "S0FTWjogMTIzNDU="},
        FixtureCase{"founding/kft-4.24.3.xml", Kind::Founding, "", ""},
        FixtureCase{"founding/eszkft-4.25.1.xml", Kind::Founding, "", ""},
        FixtureCase{"founding/zrt-4.25.2.xml", Kind::Founding, "", ""}),
    CaseName);

} // namespace
