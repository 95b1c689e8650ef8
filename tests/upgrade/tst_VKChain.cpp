// Whole old requests through the chain: each is upgraded, then bound to the
// current court-form model.

#include "UpgradeTestSupport.h"

#include "support/ScriptedPresenter.h"
#include "upgrade/UpgradeVKDoc.h"

#include "courtform/model/Uvk4XMLRequests.h"
#include "framework/model/Uvk4Document.h"

#include <gtest/gtest.h>

#include <memory>

using namespace upgradetest;
using vk::xml::Node;

namespace {

// Flattens one level into comparable text: a text element gives "name=text", another element its
// bare name, and a non-element node "#", so stray text or comments between elements cannot go
// unnoticed.
QStringList ChildNames(const Node &Parent)
{
    QStringList names;
    for (Node c = Parent.firstChild(); c; c = c.nextSibling())
        names << (c.isElement() ? c.nodeName() + (c.isTextElement() ? u'=' + c.peekText() : QString()) : QStringLiteral("#"));
    return names;
}

// An empty path returns the root itself. Once a name is not found the node stays null through the
// remaining names, so the caller gets a null node.
Node At(const vk::xml::Document &Document, const QString &Path)
{
    Node node = Document.documentElement();
    for (const QString &name : Path.split(u'/', Qt::SkipEmptyParts))
        node = node.isNull() ? Node() : node.findChild(name);
    return node;
}

struct TChainCase
{
    const char *Fixture;
    const char16_t *Path;     // from the root
    const char16_t *Children; // of that element after the upgrade, joined by "|"
};

class WholeChain : public ::testing::TestWithParam<TChainCase>
{
};

// Wrapping has to precede the upgrade, which works on the wrapped document. The children are
// compared before binding, so they show the result of the chain alone.
TEST_P(WholeChain, UpgradesAndBinds)
{
    const TChainCase &c = GetParam();
    vk::xml::DocumentPtr document = LoadFixture(QString::fromUtf8(c.Fixture));
    vktest::ScriptedPresenter presenter;
    WrapLegacyDocument(document);
    EXPECT_TRUE(UpgradeVKDocument(*document));
    EXPECT_EQ(ChildNames(At(*document, QString::fromUtf16(c.Path))).join(u'|'), QString::fromUtf16(c.Children));

    auto bound = std::make_unique<TvkDocument>(document);
    QString error;
    try {
        Uvk4XMLGenerator::BindCourtFormRequest(bound.get());
    } catch (const std::exception &e) {
        // Kept as text so that a failed binding reports its reason through the comparison below.
        error = vk::exceptionText(e);
    }
    EXPECT_EQ(error, QString());
}

// A fixture may appear in several rows, each checking another element on a freshly loaded
// document. Tests are therefore named by index (case0, case1), as file names would collide;
// inserting a row renumbers those after it. An empty Children value expects an element left with
// no child nodes, as for CégformátólFüggőAdatok.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, WholeChain,
    ::testing::Values(
        TChainCase{"chain-3.1.0.xml", u"CégbejegyzésiKérelem/Adatlap",
                   u"KérelmezőAdatai|KöltségtérítésÖsszeg=15000|IlletékÖsszeg=50000"},
        TChainCase{"chain-3.1.0.xml", u"CégbejegyzésiKérelem/ÁltalánosAdatok/CégTevékenységiKöre/Alrovat",
                   u"TEÁOR25=9531|TevékenységiKörMegnevezés=Gépjármű javítása, karbantartása"},
        TChainCase{"chain-4.4.0.xml", u"CégbejegyzésiKérelem/ÁltalánosAdatok/KépviseletreJogosultak/Alrovat",
                   u"Tisztség|TermészetesSzemély"},
        TChainCase{"chain-4.4.0.xml", u"CégbejegyzésiKérelem/CégformátólFüggőAdatok", u""},
        TChainCase{"chain-4.10.0.xml", u"CégbejegyzésiKérelem/Adatlap/JogiKépviselőAdatai",
                   u"Név=Dr. Ügyvéd Béla|KamaraiAzonosítóSzám=36063850123456789012"},
        TChainCase{"chain-4.10.0.xml", u"CégbejegyzésiKérelem/ÁltalánosAdatok", u"JegyzettTőke"},
        TChainCase{"chain-4.23.1.xml", u"VáltozásbejegyzésiKérelem/ÁltalánosAdatok", u""},
        TChainCase{"change-4.10.9.xml", u"VáltozásbejegyzésiKérelem/Adatlap", u"Cégjegyzékszám=01-09-123456|Név=Alfa Kft.|TagoltCím"},
        TChainCase{"registration-4.5.0.xml", u"CégbejegyzésiKérelem/ÁltalánosAdatok/KözhasznúságiFokozat/Alrovat",
                   u"MegszerzésDátuma=2009-05-01"},
        TChainCase{"payments-4.5.1.xml", u"CégbejegyzésiKérelem/Adatlap",
                   u"KérelmezőAdatai|KöltségtérítésÖsszeg=15000|IlletékÖsszeg=50000"}),
    [](const ::testing::TestParamInfo<TChainCase> &Info) { return "case" + std::to_string(Info.index); });

} // namespace
