// The court-form steps that decide the changed flag, run through the chain.

#include "UpgradeTestSupport.h"

#include "support/ScriptedPresenter.h"
#include "upgrade/UpgradeDocCommon.h"
#include "upgrade/UpgradeVKDoc.h"

#include <gtest/gtest.h>

using namespace upgradetest;

namespace {

// Each test upgrades a court form, taken from a fixture or built from a literal, and checks the
// returned changed flag, in most cases along with the resulting tree or text. The upgrade edits
// the document in place, so Activities is called on the same object afterwards and walks from the
// request element down to the activity list.
vk::xml::Node Activities(const vk::xml::Document &Document)
{
    return FindChildPath(VKRequestElement(Document),
                         {QStringLiteral("ÁltalánosAdatok"), QStringLiteral("CégTevékenységiKöre")});
}

TEST(ActivityCodes, MoveFromTheOldElementToTheNewOneWithTheirDescriptions)
{
    vk::xml::DocumentPtr document = LoadFixture(QStringLiteral("activities-4.24.3.xml"));
    vktest::ScriptedPresenter presenter;
    EXPECT_TRUE(UpgradeVKDocument(*document));

    QStringList entries;
    // Siblings come in document order, so comparing the lists also catches an entry that was lost,
    // added or moved.
    for (vk::xml::Node c = Activities(*document).firstChild(); c; c = c.nextSibling())
        entries << Outline(c);
    const QStringList expected = {
        QStringLiteral("{}Alrovat[sorszám=1]({}TEÁOR25(\"9531\"),"
                       "{}TevékenységiKörMegnevezés(\"Gépjármű javítása, karbantartása\"),{}Főtevékenység(\"true\"))"),
        QStringLiteral("{}Alrovat1[sorszám=2]({}Főtevékenység(\"false\"),{}TEÁOR25(\"0111\"),"
                       "{}TevékenységiKörMegnevezés(\"Gabonaféle (kivéve: rizs), hüvelyes növény, olajos mag termesztése\"))"),
        QStringLiteral("{}Alrovat[sorszám=3]({}TEÁOR25(\"3515\"),"
                       "{}TevékenységiKörMegnevezés(\"Villamosenergia-kereskedelem\"))"),
        // Not an activity entry.
        QStringLiteral("{}Megjegyzés({}TEÁOR08(\"4520\"))"),
    };
    EXPECT_EQ(entries, expected);
}

TEST(ActivityCodes, AnUnknownCodeKeepsItsNumberAndGetsNoDescription)
{
    vk::xml::DocumentPtr document = StampedCourtForm(
        QStringLiteral("4.24.5.0"),
        QStringLiteral("<VáltozásbejegyzésiKérelem><ÁltalánosAdatok><CégTevékenységiKöre>"
                       "<Alrovat><TEÁOR08>9999</TEÁOR08><TevékenységiKörMegnevezés>régi</TevékenységiKörMegnevezés>"
                       "</Alrovat></CégTevékenységiKöre></ÁltalánosAdatok></VáltozásbejegyzésiKérelem>"));
    vktest::ScriptedPresenter presenter;
    EXPECT_TRUE(UpgradeVKDocument(*document));
    // Code 9999 moves to the new element as it is, while the old text "régi" has to go: the
    // description element stays, but empty.
    EXPECT_EQ(Outline(Activities(*document)),
              QStringLiteral("{}CégTevékenységiKöre({}Alrovat({}TEÁOR25(\"9999\"),{}TevékenységiKörMegnevezés(\"\")))"));
}

TEST(ActivityCodes, WithoutAnOldCodeTheDocumentIsNotChanged)
{
    vk::xml::DocumentPtr document = LoadFixture(QStringLiteral("activities-none-4.24.3.xml"));
    // Taken before the call because the upgrade works in place; comparing the text catches an edit
    // that the flag did not report.
    const QString before = document->toString();
    vktest::ScriptedPresenter presenter;
    EXPECT_FALSE(UpgradeVKDocument(*document));
    EXPECT_EQ(document->toString(), before);
}

TEST(ActivityCodes, ANameReservationIsNotARequestOfTheChain)
{
    // The list holds an old code, 4520, so a false result comes from the kind of request and not
    // from a missing code.
    vk::xml::DocumentPtr document = StampedCourtForm(
        QStringLiteral("4.24.5.0"),
        QStringLiteral("<NévfoglalásiKérelem><ÁltalánosAdatok><CégTevékenységiKöre>"
                       "<Alrovat><TEÁOR08>4520</TEÁOR08></Alrovat>"
                       "</CégTevékenységiKöre></ÁltalánosAdatok></NévfoglalásiKérelem>"));
    vktest::ScriptedPresenter presenter;
    EXPECT_FALSE(UpgradeVKDocument(*document));
}

} // namespace
