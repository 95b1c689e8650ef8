// The edits of single versions of the contract-template chain, each run alone on
// a template holding only the items it reads.

#include "SZMTestSupport.h"

#include "upgrade/UpgradeSZMDocSteps.h"

#include <gtest/gtest.h>

using namespace upgradetest;

namespace {

// A row holds bare pointers and owns no text, so whatever they point at must outlive the test run.
// Literals do. The two expected values that are joined at run time are therefore namespace-scope
// strings passed with c_str(); a temporary there would leave the pointer dangling.
struct StepCase
{
    // Becomes the last part of the test's name through the lambda at the end of the table, so it
    // has to be unique in the suite and made of letters, digits and underscores, which is what
    // GoogleTest accepts.
    const char *name;
    // Called directly instead of through the chain, so a row shows the work of this one step and
    // nothing that an earlier or later step would add. The 4.10.1 row, for instance, does not
    // build on the result of the 4.10.0 rows but brings its own SzolgáltatásMódja elements to be
    // renamed.
    TUpgradeStepEdit step;
    // Decides which edits a step applies. The same 4.10.0 input runs as vkSZMKft, vkSZM1szKft and
    // vkSZMBt with three different outcomes, the last of them being no edit at all.
    TvkSZMType type;
    // Inner XML in UTF-8, without the enclosing element. Several siblings may stand side by side,
    // and an empty string gives the step a part with no items, which it has to accept without
    // adding any.
    const char *general;
    const char *formData;
    // Compared as text, so the order of elements and the spelling of empty ones count. Elements
    // created with an empty value are expected as an opening and closing pair, while containers
    // that lost their last child, such as Tanú, are expected in the self-closing form.
    const char *expectedGeneral;
    // Has to be filled in even where the step should leave the form data alone. Repeating the
    // input, as the ABtIsNoKft row does for both parts, is what proves that nothing was touched.
    const char *expectedFormData;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// StepCase. Without it a failure message would show the raw bytes of the struct instead of the
// row's name.
void PrintTo(const StepCase &Case, std::ostream *Out)
{
    *Out << Case.name;
}

// Keeps no state of its own: the test body builds a new document for each row, so rows can run
// alone or in any order.
class SZMSteps : public ::testing::TestWithParam<StepCase>
{
};

// Both parts are compared in full, not just the elements a step is known to edit. An edit that
// strays into a neighbouring item, or one that reorders siblings, therefore fails as surely as a
// missing edit.
TEST_P(SZMSteps, EditOnlyWhatTheyRead)
{
    const StepCase c = GetParam();
    // Rows for steps from 4.1.0 up to 4.23.4 share this one stamp. That works because the row
    // names its step itself, so the stamp is not used here to choose which edits run.
    vk::xml::DocumentPtr document = StampedTemplate(QStringLiteral("4.1.0.0"), c.type, QString::fromUtf8(c.general),
                                                    QString::fromUtf8(c.formData));
    // Starts as false so that the check after the call can tell a step that set the flag from one
    // that left it alone.
    bool changed = false;
    c.step(*document, changed);
    // Expected for rows whose XML plainly changes too, so the flag must not be read as a report of
    // these edits. A step that begins to set it fails here even if its XML is right.
    EXPECT_FALSE(changed);
    // EXPECT rather than ASSERT lets the form data be compared after a mismatch in the general
    // part, so one run shows both differences.
    EXPECT_EQ(Inner(TemplateGeneral(*document)), QString::fromUtf8(c.expectedGeneral));
    EXPECT_EQ(Inner(TemplateFormData(*document)), QString::fromUtf8(c.expectedFormData));
}

// A Kft-like template of 4.10.0: the general items.
constexpr const char *KftGeneral410 =
    "<SzerződésTípus>x</SzerződésTípus><ElektronikusElérhetőség>y</ElektronikusElérhetőség>"
    "<CégTevékenységiKöre><ÜgyvezetésMódosíthat>true</ÜgyvezetésMódosíthat><Felsorolás/></CégTevékenységiKöre>"
    "<TársaságVagyona><Készpénz><Összeg>100</Összeg><TörzstőkeSzázalék>50</TörzstőkeSzázalék>"
    "<BefizetésMódja>bank</BefizetésMódja><AlapításkorBefizetettÖsszeg>1</AlapításkorBefizetettÖsszeg>"
    "<AlapításkorBefizetettSzázalék>2</AlapításkorBefizetettSzázalék></Készpénz>"
    "<KönyvvizsgálóIgénybevétel>false</KönyvvizsgálóIgénybevétel></TársaságVagyona>"
    "<TagokTörzsbetétje><Alrovat><Személymutató><Név>A</Név><AnyjaNeve>M</AnyjaNeve></Személymutató>"
    "<Készpénz><Összeg>100</Összeg><SzolgáltatásMódja>régi</SzolgáltatásMódja></Készpénz>"
    "<NemPénzbeliHozzájárulás><Alrovat><Megnevezés>autó</Megnevezés>"
    "<RendelkezésreBocsátásIdeje>2010-05-01</RendelkezésreBocsátásIdeje></Alrovat>"
    "<Alrovat><RendelkezésreBocsátásIdeje>2010-06-01</RendelkezésreBocsátásIdeje></Alrovat>"
    "</NemPénzbeliHozzájárulás></Alrovat><Alrovat><Összeg>5</Összeg></Alrovat></TagokTörzsbetétje>";

// Form data that goes with KftGeneral410. The 4.10.0 step reads TörzsbetétekHatárideje here and
// writes into the general part: "30 nap" becomes the cash deadline, and "pénztár" replaces the old
// "régi" as "házipénztár". The two parts therefore have to be changed together. The remaining
// items each give the step something to remove, reword or restructure, beside a sibling that must
// survive.
constexpr const char *KftFormData410 =
    "<TörzsbetétekHatárideje><PénzbeliHozzájárulás>30 nap</PénzbeliHozzájárulás>"
    "<BefizetésMódja>pénztár</BefizetésMódja></TörzsbetétekHatárideje>"
    "<Pótbefizetés><Összeg>1</Összeg><TeljesítésMódja/><Ütemezés/><VisszafizetésMódja/></Pótbefizetés>"
    "<Üzletrész><FixÜzletrész1><Tag>A</Tag><TagoltCím>x</TagoltCím></FixÜzletrész1>"
    "<FixÜzletrész2><Tag>B</Tag></FixÜzletrész2>"
    "<Üzletrészek><Alrovat><Tulajdonosok><Alrovat><Név>C</Név><TagoltCím>y</TagoltCím></Alrovat></Tulajdonosok>"
    "</Alrovat></Üzletrészek></Üzletrész>"
    "<ÜzletrészÁtruházás><ElővásárlásiJog><Érték>elővásárlási jog nem illeti meg.</Érték></ElővásárlásiJog>"
    "<Elidegenítés/></ÜzletrészÁtruházás>"
    "<TársaságTaggyűlése><EgyszerűTöbbségSzabályKizárás/><Határozat/></TársaságTaggyűlése>"
    "<FelügyelőBizottság><Elnök>E</Elnök></FelügyelőBizottság>";

// TörzsbetétekHatárideje is gone once its values have been carried over. FixÜzletrész1 and
// FixÜzletrész2 become entries numbered 1 and 2 of a single FixÜzletrész, which comes after the
// existing Üzletrészek because it is appended. TagoltCím disappears from the fixed shares and from
// the owners nested in Üzletrészek alike. FelügyelőBizottság loses its only child but stays as an
// empty element.
constexpr const char *KftFormData410After =
    "<Pótbefizetés><Összeg>1</Összeg></Pótbefizetés>"
    "<Üzletrész><Üzletrészek><Alrovat><Tulajdonosok><Alrovat><Név>C</Név></Alrovat></Tulajdonosok>"
    "</Alrovat></Üzletrészek><FixÜzletrész><Alrovat sorszám=\"1\"><Tag>A</Tag></Alrovat>"
    "<Alrovat sorszám=\"2\"><Tag>B</Tag></Alrovat></FixÜzletrész></Üzletrész>"
    "<ÜzletrészÁtruházás><ElővásárlásiJog><Érték>jogosultság nem illeti meg.</Érték></ElővásárlásiJog>"
    "</ÜzletrészÁtruházás><TársaságTaggyűlése><Határozat/></TársaságTaggyűlése><FelügyelőBizottság/>";

// Common beginning of the two expected general parts, up to the point where the Kft and the
// one-member Kft differ. It stops inside the first Alrovat of TagokTörzsbetétje, so whatever is
// joined to it must close both elements. SzolgáltatásMódja precedes the deadline because it
// already existed and was overwritten in place, whereas the deadline was appended.
constexpr const char *KftMembersAfterCash =
    "<CégTevékenységiKöre><Felsorolás/></CégTevékenységiKöre>"
    "<TársaságVagyona><Készpénz><Összeg>100</Összeg></Készpénz></TársaságVagyona>"
    "<TagokTörzsbetétje><Alrovat><Személymutató><Név>A</Név></Személymutató>"
    "<Készpénz><Összeg>100</Összeg><SzolgáltatásMódja>házipénztár</SzolgáltatásMódja>"
    "<RendelkezésreBocsátásIdeje>30 nap</RendelkezésreBocsátásIdeje></Készpénz>";

// For the ordinary Kft the non-cash deadlines leave their items and a single one is kept on the
// member's entry. With 2010-05-01 and 2010-06-01 in the input, the first survives and the second
// is dropped, which leaves the second item empty. The other member, holding just Összeg 5, has no
// contribution elements and gains none.
const std::string KftGeneral410After = std::string(KftMembersAfterCash)
    + "<NemPénzbeliHozzájárulás><Alrovat><Megnevezés>autó</Megnevezés></Alrovat><Alrovat/></NemPénzbeliHozzájárulás>"
      "<RendelkezésreBocsátásIdeje>2010-05-01</RendelkezésreBocsátásIdeje></Alrovat>"
      "<Alrovat><Összeg>5</Összeg></Alrovat></TagokTörzsbetétje>";

// The one-member Kft's non-cash items keep their own deadlines.
const std::string OneMemberKftGeneral410After = std::string(KftMembersAfterCash)
    + "<NemPénzbeliHozzájárulás><Alrovat><Megnevezés>autó</Megnevezés>"
      "<RendelkezésreBocsátásIdeje>2010-05-01</RendelkezésreBocsátásIdeje></Alrovat>"
      "<Alrovat><RendelkezésreBocsátásIdeje>2010-06-01</RendelkezésreBocsátásIdeje></Alrovat>"
      "</NemPénzbeliHozzájárulás></Alrovat><Alrovat><Összeg>5</Összeg></Alrovat></TagokTörzsbetétje>";

// Many rows pair an edit with a limit on it. In 4.5.1 employees are cut from three to one and
// board members from three to two, with Megjegyzés surviving between the removed entries.
// FixÜzletrész2 alone gets number 1, so numbering follows the shares found, not the old element
// name. In 4.10.1 "számla" yields SzolgáltatásMódja1 and "házipénztár" SzolgáltatásMódja2. In
// 4.10.4 the vkSZMEc member keeps AnyjaNeve while the witness loses it, and vkSZM1szZrt keeps
// "papír alapon", which becomes "postai úton" for vkSZMZrt.
INSTANTIATE_TEST_SUITE_P(
    Cases, SZMSteps,
    ::testing::Values(
        StepCase{"SignaturesLeaveTheClosingProvisions", UpgradeSZMStep_4_1_0, vkSZMKft,
                 "<ZáróRendelkezések><TagokAláírása/><Hely>Pécs</Hely><TagokAláírása/></ZáróRendelkezések>", "",
                 "<ZáróRendelkezések><Hely>Pécs</Hely></ZáróRendelkezések>", ""},
        StepCase{"TheProcuratorIsSpeltWithACapital", UpgradeSZMStep_4_2_0, vkSZMBt,
                 "<cégvezető a=\"1\"><Név>N</Név></cégvezető>", "", "<Cégvezető a=\"1\"><Név>N</Név></Cégvezető>", ""},
        StepCase{"OneEmployeeTwoBoardMembersAndTheChiefExecutiveRenamed", UpgradeSZMStep_4_5_1, vkSZMZrt,
                 "<TársaságVagyona><FelelősségMódja/><Összeg>1</Összeg><FelelősségMódja/></TársaságVagyona>"
                 "<Cégvezető><KinevezettMunkavállaló><Alrovat>1</Alrovat><Megjegyzés/><Alrovat>2</Alrovat>"
                 "<Alrovat>3</Alrovat></KinevezettMunkavállaló></Cégvezető>",
                 "<IgazgatóságVezérigazgató><Igazgatóság><Tagok><Alrovat>1</Alrovat><Alrovat>2</Alrovat>"
                 "<Alrovat>3</Alrovat></Tagok></Igazgatóság><vezérigazgató><Név>V</Név></vezérigazgató>"
                 "</IgazgatóságVezérigazgató>",
                 "<TársaságVagyona><Összeg>1</Összeg></TársaságVagyona>"
                 "<Cégvezető><KinevezettMunkavállaló><Alrovat>1</Alrovat><Megjegyzés/></KinevezettMunkavállaló></Cégvezető>",
                 "<IgazgatóságVezérigazgató><Igazgatóság><Tagok><Alrovat>1</Alrovat><Alrovat>2</Alrovat></Tagok>"
                 "</Igazgatóság><Vezérigazgató><Név>V</Név></Vezérigazgató></IgazgatóságVezérigazgató>"},
        StepCase{"KftDeadlinesMoveIntoTheContributions", UpgradeSZMStep_4_10_0, vkSZMKft, KftGeneral410,
                 KftFormData410, KftGeneral410After.c_str(), KftFormData410After},
        StepCase{"OneMemberKftDeadlinesMoveIntoTheCashOnly", UpgradeSZMStep_4_10_0, vkSZM1szKft, KftGeneral410,
                 KftFormData410, OneMemberKftGeneral410After.c_str(), KftFormData410After},
        StepCase{"ABtIsNoKft", UpgradeSZMStep_4_10_0, vkSZMBt, KftGeneral410, KftFormData410, KftGeneral410,
                 KftFormData410},
        StepCase{"TheSecondFixedShareAloneIsNumberedOne", UpgradeSZMStep_4_10_0, vkSZMKft, "",
                 "<Üzletrész><FixÜzletrész2><Tag>B</Tag></FixÜzletrész2></Üzletrész>", "",
                 "<Üzletrész><FixÜzletrész><Alrovat sorszám=\"1\"><Tag>B</Tag></Alrovat></FixÜzletrész></Üzletrész>"},
        StepCase{"WithoutADeadlineRovatTheCashGetsEmptyValues", UpgradeSZMStep_4_10_0, vkSZMKft,
                 "<TagokTörzsbetétje><Alrovat><Készpénz/></Alrovat></TagokTörzsbetétje>", "",
                 "<TagokTörzsbetétje><Alrovat><Készpénz><RendelkezésreBocsátásIdeje></RendelkezésreBocsátásIdeje>"
                 "<SzolgáltatásMódja></SzolgáltatásMódja></Készpénz></Alrovat></TagokTörzsbetétje>",
                 ""},
        StepCase{"ThePaymentMethodIsNamedAfterItsValue", UpgradeSZMStep_4_10_1, vkSZMKft,
                 "<TagokTörzsbetétje><Alrovat><Készpénz><SzolgáltatásMódja>házipénztár</SzolgáltatásMódja></Készpénz>"
                 "</Alrovat><Alrovat><Készpénz><SzolgáltatásMódja>számla</SzolgáltatásMódja></Készpénz></Alrovat>"
                 "</TagokTörzsbetétje>",
                 "",
                 "<TagokTörzsbetétje><Alrovat><Készpénz><SzolgáltatásMódja2>házipénztár</SzolgáltatásMódja2></Készpénz>"
                 "</Alrovat><Alrovat><Készpénz><SzolgáltatásMódja1>számla</SzolgáltatásMódja1></Készpénz></Alrovat>"
                 "</TagokTörzsbetétje>",
                 ""},
        StepCase{"BtManagementIsReworded", UpgradeSZMStep_4_10_2, vkSZMBt,
                 "<SzerződésTípus/><TagokFelelőssége/><Tag><SzületésiIdő>1</SzületésiIdő></Tag>",
                 "<TagokGyűlése><HatározatMódja/></TagokGyűlése><BetétiTársaságÜzletvezetésKépviselet><Érték>"
                 "a 2. pontban megjelölt minden beltag határozott ideig jogosult,</Érték>"
                 "</BetétiTársaságÜzletvezetésKépviselet>",
                 "<Tag/>",
                 "<TagokGyűlése/><BetétiTársaságÜzletvezetésKépviselet><Érték>"
                 "minden beltag határozott ideig jogosult,</Érték></BetétiTársaságÜzletvezetésKépviselet>"},
        StepCase{"OneMemberKftEntriesLoseTheirOwnAvailability", UpgradeSZMStep_4_10_3, vkSZM1szKft,
                 "<TagokTörzsbetétje><Alrovat><RendelkezésreBocsátásMódja>m</RendelkezésreBocsátásMódja>"
                 "<Készpénz><RendelkezésreBocsátásIdeje>30 nap</RendelkezésreBocsátásIdeje></Készpénz>"
                 "<RendelkezésreBocsátásIdeje>t</RendelkezésreBocsátásIdeje></Alrovat></TagokTörzsbetétje>",
                 "",
                 "<TagokTörzsbetétje><Alrovat><Készpénz><RendelkezésreBocsátásIdeje>30 nap</RendelkezésreBocsátásIdeje>"
                 "</Készpénz></Alrovat></TagokTörzsbetétje>",
                 ""},
        StepCase{"AKftKeepsTheEntryLevelDeadline", UpgradeSZMStep_4_10_3, vkSZMKft,
                 "<TagokTörzsbetétje><Alrovat><RendelkezésreBocsátásIdeje>t</RendelkezésreBocsátásIdeje></Alrovat>"
                 "</TagokTörzsbetétje>",
                 "",
                 "<TagokTörzsbetétje><Alrovat><RendelkezésreBocsátásIdeje>t</RendelkezésreBocsátásIdeje></Alrovat>"
                 "</TagokTörzsbetétje>",
                 ""},
        StepCase{"KktManagementIsReworded", UpgradeSZMStep_4_10_4, vkSZMKkt,
                 "<ElektronikusElérhetőség/><CégTevékenységiKöre><ÜgyvezetésMódosíthat/></CégTevékenységiKöre>",
                 "<KözkeresetiTársaságÜzletvezetésKépviselet><Érték>"
                 "a 2. pontban megjelölt minden beltag időbeli korlátozás nélkül jogosult,</Érték>"
                 "</KözkeresetiTársaságÜzletvezetésKépviselet>",
                 "<CégTevékenységiKöre/>",
                 "<KözkeresetiTársaságÜzletvezetésKépviselet><Érték>"
                 "minden tag időbeli korlátozás nélkül jogosult,</Érték></KözkeresetiTársaságÜzletvezetésKépviselet>"},
        StepCase{"TheSoleTraderKeepsTheMothersName", UpgradeSZMStep_4_10_4, vkSZMEc,
                 "<SzerződésTípus/><Tanú><AnyjaNeve>T</AnyjaNeve></Tanú>",
                 "<EcTagAdatai><TermészetesSzemély><Személymutató><Név>N</Név><AnyjaNeve>Anya</AnyjaNeve>"
                 "<SzületésiHely>Pécs</SzületésiHely></Személymutató></TermészetesSzemély></EcTagAdatai>"
                 "<TársaságÜgyvezetője><Alrovat><CégAzonosító>1</CégAzonosító><Név>Ü</Név></Alrovat>"
                 "</TársaságÜgyvezetője>",
                 "<Tanú/>",
                 "<EcTagAdatai><TermészetesSzemély><Személymutató><Név>N</Név><AnyjaNeve>Anya</AnyjaNeve>"
                 "</Személymutató></TermészetesSzemély></EcTagAdatai>"
                 "<TársaságÜgyvezetője><Alrovat><Név>Ü</Név></Alrovat></TársaságÜgyvezetője>"},
        StepCase{"ZrtMeetingTextsAndBoardItems", UpgradeSZMStep_4_10_4, vkSZMZrt, "",
                 "<TörzsbetétekHatárideje><NemPénzbeliHozzájárulás/></TörzsbetétekHatárideje>"
                 "<Közgyűlés><MeghívásMódja><Érték>papír alapon</Érték></MeghívásMódja>"
                 "<HatározatMódja><Érték>közgyűlés tartásával</Érték></HatározatMódja>"
                 "<EgyszerűTöbbségSzabályKizárás/></Közgyűlés>"
                 "<IgazgatóságVezérigazgató><Igazgatóság><Elnök/><FizetőképességiNyilatkozat/></Igazgatóság>"
                 "<Vezérigazgató><FizetőképességiNyilatkozat/></Vezérigazgató></IgazgatóságVezérigazgató>"
                 "<FelügyelőBizottság><Elnök/></FelügyelőBizottság>",
                 "",
                 "<TörzsbetétekHatárideje/><Közgyűlés><MeghívásMódja><Érték>postai úton</Érték></MeghívásMódja>"
                 "<HatározatMódja><Érték>ülés tartásával</Érték></HatározatMódja></Közgyűlés>"
                 "<IgazgatóságVezérigazgató><Igazgatóság/><Vezérigazgató/></IgazgatóságVezérigazgató>"
                 "<FelügyelőBizottság/>"},
        StepCase{"OneMemberZrtKeepsItsMeetingTexts", UpgradeSZMStep_4_10_4, vkSZM1szZrt, "",
                 "<Közgyűlés><MeghívásMódja><Érték>papír alapon</Érték></MeghívásMódja></Közgyűlés>"
                 "<IgazgatóságVezérigazgató><Vezérigazgató><FizetőképességiNyilatkozat/></Vezérigazgató>"
                 "</IgazgatóságVezérigazgató>",
                 "",
                 "<Közgyűlés><MeghívásMódja><Érték>papír alapon</Érték></MeghívásMódja></Közgyűlés>"
                 "<IgazgatóságVezérigazgató><Vezérigazgató/></IgazgatóságVezérigazgató>"},
        StepCase{"ActivityNamesRenamed", UpgradeSZMStep_4_10_19, vkSZMKft,
                 "<CégTevékenységiKöre><Főtevékenység><Megnevezés>a</Megnevezés></Főtevékenység>"
                 "<Felsorolás><Alrovat><Megnevezés>b</Megnevezés></Alrovat><Alrovat/></Felsorolás></CégTevékenységiKöre>",
                 "",
                 "<CégTevékenységiKöre><Főtevékenység><TevékenységiKörMegnevezés>a</TevékenységiKörMegnevezés>"
                 "</Főtevékenység><Felsorolás><Alrovat><TevékenységiKörMegnevezés>b</TevékenységiKörMegnevezés>"
                 "</Alrovat><Alrovat/></Felsorolás></CégTevékenységiKöre>",
                 ""},
        StepCase{"TheSharePercentageOfCashGoes", UpgradeSZMStep_4_23_4, vkSZMZrt,
                 "<TagokTörzsbetétje><Alrovat><Készpénz><PénzbetétSzázalék>5</PénzbetétSzázalék><Összeg>1</Összeg>"
                 "</Készpénz></Alrovat></TagokTörzsbetétje>",
                 "",
                 "<TagokTörzsbetétje><Alrovat><Készpénz><Összeg>1</Összeg></Készpénz></Alrovat></TagokTörzsbetétje>",
                 ""}),
    [](const ::testing::TestParamInfo<StepCase> &Info) { return std::string(Info.param.name); });

} // namespace
