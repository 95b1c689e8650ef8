// The late contract-template steps, and the chain as the contract-template
// window runs it: versions, refusals and the changed flag.

#include "SZMTestSupport.h"

#include "support/ScriptedPresenter.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/VerString.h"
#include "upgrade/UpgradeSZMDoc.h"
#include "upgrade/UpgradeSZMDocSteps.h"

#include <gtest/gtest.h>

using namespace upgradetest;

namespace {

// Looks up a node by the names leading to it from the template's general data; the form-dependent
// part is reached through TemplateFormData instead.
vk::xml::Node General(const vk::xml::DocumentPtr &Document, const QStringList &Path)
{
    return FindChildPath(TemplateGeneral(*Document), Path);
}

// --- 4.23.5: money amounts, contribution items, joint signatories, shares -----

TEST(SZMStep_4_23_5, AMemberEntryGetsWordsCurrencyAndItsItemsTheAvailability)
{
    // One template carries an example for each edit of the step, so the comparisons below also
    // show that the edits do not disturb one another. The stamp plays no part in choosing the step
    // here, because the step is called directly.
    vk::xml::DocumentPtr document = StampedTemplate(
        QStringLiteral("4.23.5.0"), vkSZMKft,
        QStringLiteral("<TagokTörzsbetétje><Alrovat><Összeg>250</Összeg>"
                       "<Készpénz><Összeg>sok</Összeg><CégbejegyzésigSzolgáltatandóÖsszeg>100</CégbejegyzésigSzolgáltatandóÖsszeg></Készpénz>"
                       "<RendelkezésreBocsátásIdeje>2024-01-01</RendelkezésreBocsátásIdeje>"
                       "<NemPénzbeliHozzájárulás><Alrovat><Érték>7</Érték></Alrovat><Alrovat/></NemPénzbeliHozzájárulás>"
                       "</Alrovat></TagokTörzsbetétje>"
                       "<TársaságVagyona><Összeg>1</Összeg><Pénznem>EUR</Pénznem>"
                       "<Készpénz><Összeg>1</Összeg><Pénznem> </Pénznem></Készpénz><NemPénzbeliHozzájárulás/></TársaságVagyona>"
                       "<Cégjegyzés><Együttes><Alrovat><EgyikJegyző>A</EgyikJegyző><MásikJegyző>B</MásikJegyző></Alrovat>"
                       "</Együttes></Cégjegyzés>"),
        QStringLiteral("<Üzletrész><Érték>e</Érték><FixÜzletrész><Alrovat sorszám=\"1\"><Tag>A</Tag></Alrovat></FixÜzletrész>"
                       "<Üzletrészek><Alrovat><Tag>B</Tag><Tag>C</Tag></Alrovat></Üzletrészek></Üzletrész>"
                       "<Pótbefizetés><Összeg>3</Összeg></Pótbefizetés>"));
    // Starts as false so that a step which sets it would be noticed.
    bool changed = false;
    UpgradeSZMStep_4_23_5(*document, changed);
    // The step has edited the document and still leaves the flag alone. Callers cannot use it to
    // learn whether this step did anything.
    EXPECT_FALSE(changed);

    // Checked against a literal first, so that a fault in the number words shows up here and not
    // as a long difference in the markup below.
    const QString words = NumberToWords(250);
    EXPECT_EQ(words, QStringLiteral("kettőszázötven"));
    // The entry's date 2024-01-01 moves into both contribution items and is blanked in the entry;
    // the entry has no RendelkezésreBocsátásMódja, so the items get an empty one. Words and
    // currency need an amount: the item worth 7 gets hét and HUF, the item without a value gets
    // neither. The amount "sok" still gets HUF. New elements go behind the existing ones, and
    // since the text is compared exactly, their order counts.
    EXPECT_EQ(General(document, {QStringLiteral("TagokTörzsbetétje")}).toXml(),
              QStringLiteral("<TagokTörzsbetétje><Alrovat><Összeg>250</Összeg>"
                             // A non-number keeps the words empty.
                             "<Készpénz><Összeg>sok</Összeg><CégbejegyzésigSzolgáltatandóÖsszeg>100</CégbejegyzésigSzolgáltatandóÖsszeg>"
                             "<Szövegesen/><Pénznem>HUF</Pénznem>"
                             "<CégbejegyzésigSzolgáltatandóSzövegesen>egyszáz</CégbejegyzésigSzolgáltatandóSzövegesen>"
                             "<CégbejegyzésigSzolgáltatandóPénznem>HUF</CégbejegyzésigSzolgáltatandóPénznem></Készpénz>"
                             "<RendelkezésreBocsátásIdeje></RendelkezésreBocsátásIdeje>"
                             "<NemPénzbeliHozzájárulás><Alrovat><Érték>7</Érték><Szövegesen>hét</Szövegesen><Pénznem>HUF</Pénznem>"
                             "<RendelkezésreBocsátásMódja></RendelkezésreBocsátásMódja>"
                             "<RendelkezésreBocsátásIdeje>2024-01-01</RendelkezésreBocsátásIdeje></Alrovat>"
                             "<Alrovat><RendelkezésreBocsátásMódja></RendelkezésreBocsátásMódja>"
                             "<RendelkezésreBocsátásIdeje>2024-01-01</RendelkezésreBocsátásIdeje></Alrovat></NemPénzbeliHozzájárulás>"
                             "<Szövegesen>kettőszázötven</Szövegesen><Pénznem>HUF</Pénznem></Alrovat></TagokTörzsbetétje>"));
    // An existing currency stays, a blank one becomes HUF, no amount no currency.
    EXPECT_EQ(General(document, {QStringLiteral("TársaságVagyona")}).toXml(),
              QStringLiteral("<TársaságVagyona><Összeg>1</Összeg><Pénznem>EUR</Pénznem>"
                             "<Készpénz><Összeg>1</Összeg><Pénznem>HUF</Pénznem></Készpénz><NemPénzbeliHozzájárulás/>"
                             "</TársaságVagyona>"));
    // The two fixed signatories become entries of a list, A before B. The old elements stay in
    // place with their text emptied.
    EXPECT_EQ(General(document, {QStringLiteral("Cégjegyzés")}).toXml(),
              QStringLiteral("<Cégjegyzés><Együttes><Alrovat><EgyikJegyző></EgyikJegyző><MásikJegyző></MásikJegyző>"
                             "<EgyüttJegyzők><Alrovat><Név>A</Név></Alrovat><Alrovat><Név>B</Név></Alrovat></EgyüttJegyzők>"
                             "</Alrovat></Együttes></Cégjegyzés>"));
    // The new KftÜzletrész is appended at the end, and the old Üzletrész remains as an empty
    // element. The fixed share comes first and keeps its sorszám; the entry with two members, B
    // and C, gets them wrapped in a KözösÜzletrész, while the single member A is not wrapped.
    EXPECT_EQ(Inner(TemplateFormData(*document)),
              QStringLiteral("<Üzletrész/><Pótbefizetés><Összeg>3</Összeg><Szövegesen>három</Szövegesen>"
                             "<Pénznem>HUF</Pénznem></Pótbefizetés>"
                             "<KftÜzletrész><Érték>e</Érték><Üzletrészek><Alrovat sorszám=\"1\"><Tag>A</Tag></Alrovat>"
                             "<Alrovat><KözösÜzletrész><Tag>B</Tag><Tag>C</Tag></KözösÜzletrész></Alrovat>"
                             "</Üzletrészek></KftÜzletrész>"));
}

// Uses an amount that the step would complete for a Kft, so an unchanged text proves that the type
// was looked at. The type number is printed on failure because all types share one loop.
TEST(SZMStep_4_23_5, OnlyKftFormsAreEdited)
{
    const QString general = QStringLiteral("<TagokTörzsbetétje><Alrovat><Összeg>250</Összeg></Alrovat></TagokTörzsbetétje>");
    for (TvkSZMType type : {vkSZMBt, vkSZMKkt, vkSZMEc, vkSZMZrt, vkSZM1szZrt}) {
        vk::xml::DocumentPtr document = StampedTemplate(QStringLiteral("4.23.5.0"), type, general, QString());
        const QString before = document->toString();
        bool changed = false;
        UpgradeSZMStep_4_23_5(*document, changed);
        EXPECT_EQ(document->toString(), before) << int(type);
    }
}

// --- 4.24.1: the chamber identifier folded into the countersignature -------------

struct CountersignatureCase
{
    // Used unchanged as the test id, so it may hold letters, digits and underscores but no blanks.
    const char *name;
    TvkSZMType type;
    // The children of ZáróRendelkezések before the upgrade, as markup.
    const char *closing;
    // The same children afterwards, compared as exact text.
    const char *expectedClosing;
};

// Stateless; it ties the rows to the test below.
class Countersignature : public ::testing::TestWithParam<CountersignatureCase>
{
};

// Runs the chain from 4.23.5, not the single step, and checks two edits at once: the closing
// provisions of the row, and the Érték in the form data, which is the same for all rows.
TEST_P(Countersignature, FoldsTheChamberLine)
{
    const CountersignatureCase c = GetParam();
    vk::xml::DocumentPtr document = StampedTemplate(
        QStringLiteral("4.23.5.0"), c.type,
        QStringLiteral("<ZáróRendelkezések>%1</ZáróRendelkezések>").arg(QString::fromUtf8(c.closing)),
        QStringLiteral("<KftÜzletrész><Érték>e</Érték><Üzletrészek/></KftÜzletrész>"));
    vktest::ScriptedPresenter presenter;
    // True for the Bt row as well, although nothing in that document is edited: the result tells
    // that the chain went through, not that the text differs.
    EXPECT_TRUE(UpgradeSZMDocument(*document));
    EXPECT_EQ(Inner(General(document, {QStringLiteral("ZáróRendelkezések")})), QString::fromUtf8(c.expectedClosing));
    // Both Kft types lose the Érték of the share data, the very element that the 4.23.5 step
    // carries over from the old Üzletrész. Other types keep it.
    const bool kft = c.type == vkSZMKft || c.type == vkSZM1szKft;
    EXPECT_EQ(Inner(TemplateFormData(*document)),
              kft ? QStringLiteral("<KftÜzletrész><Üzletrészek/></KftÜzletrész>")
                  : QStringLiteral("<KftÜzletrész><Érték>e</Érték><Üzletrészek/></KftÜzletrész>"));
}

// Blanks around the chamber number are dropped, so " 12345 " and "12345" give the same result. The
// number's element stays but is emptied. When it is blank and there is no lawyer, no
// countersignature is created; when it is missing, the lawyer's name is trimmed and encoded by
// itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, Countersignature,
    ::testing::Values(
        CountersignatureCase{"EmptyLawyerNameTakesTheChamberLine", vkSZMKft,
                             "<KASZ>12345</KASZ><Ellenjegyezte/>",
                             "<KASZ></KASZ><Ellenjegyezte>S0FTWjogMTIzNDU=</Ellenjegyezte>"},
        // A countersignature without a lawyer's name was saved without the element.
        CountersignatureCase{"AMissingCountersignatureIsAppended", vkSZM1szKft, "<KASZ> 12345 </KASZ>",
                             "<KASZ></KASZ><Ellenjegyezte>S0FTWjogMTIzNDU=</Ellenjegyezte>"},
        CountersignatureCase{"NoChamberNoCountersignature", vkSZMKft, "<KASZ> </KASZ>", "<KASZ></KASZ>"},
        CountersignatureCase{"ALawyerWithoutChamberIsEncodedAlone", vkSZMKft, "<Ellenjegyezte> Dr. Ág </Ellenjegyezte>",
                             "<Ellenjegyezte>RHIuIMFn</Ellenjegyezte>"},
        CountersignatureCase{"ABtIsNotEdited", vkSZMBt, "<KASZ>12345</KASZ><Ellenjegyezte/>",
                             "<KASZ>12345</KASZ><Ellenjegyezte/>"}),
    [](const ::testing::TestParamInfo<CountersignatureCase> &Info) { return std::string(Info.param.name); });

// Shows the text behind the encoded value: the lawyer's name, a CR LF line break, then the chamber
// line with its prefix. The accented letters make sure that encoding and decoding agree on the
// character set.
TEST(Countersignature, TheLawyerAndTheChamberLineDecodeBack)
{
    vk::xml::DocumentPtr document = StampedTemplate(
        QStringLiteral("4.23.5.0"), vkSZMKft,
        QStringLiteral("<ZáróRendelkezések><Ellenjegyezte>Dr. Kővári Ödön</Ellenjegyezte><KASZ>12345</KASZ>"
                       "</ZáróRendelkezések>"),
        QString());
    vktest::ScriptedPresenter presenter;
    EXPECT_TRUE(UpgradeSZMDocument(*document));
    const QString encoded = General(document, {QStringLiteral("ZáróRendelkezések"), QStringLiteral("Ellenjegyezte")}).peekText();
    // Encoding and decoding must be given the same second argument, or the round trip below would
    // not compare like with like.
    EXPECT_EQ(encoded, Base64EncodeText(QStringLiteral("Dr. Kővári Ödön\r\nKASZ: 12345"), false));
    EXPECT_EQ(Base64DecodeText(encoded, false), QStringLiteral("Dr. Kővári Ödön\r\nKASZ: 12345"));
}

// --- the chain ---------------------------------------------------------------------

TEST(SZMChain, AOneMemberKftOf4_10_0GetsItsPaymentDataInTheCash)
{
    // The payment data stand twice in this old template, as m and t in the member entry and as 30
    // nap and pénztár in the form data, with different values so that the result tells which ones
    // were used.
    vk::xml::DocumentPtr document = StampedTemplate(
        QStringLiteral("4.10.0.0"), vkSZM1szKft,
        QStringLiteral("<TagokTörzsbetétje><Alrovat><Készpénz><Összeg>100</Összeg></Készpénz>"
                       "<RendelkezésreBocsátásMódja>m</RendelkezésreBocsátásMódja>"
                       "<RendelkezésreBocsátásIdeje>t</RendelkezésreBocsátásIdeje></Alrovat></TagokTörzsbetétje>"),
        QStringLiteral("<TörzsbetétekHatárideje><PénzbeliHozzájárulás>30 nap</PénzbeliHozzájárulás>"
                       "<BefizetésMódja>pénztár</BefizetésMódja></TörzsbetétekHatárideje>"));
    vktest::ScriptedPresenter presenter;
    EXPECT_TRUE(UpgradeSZMDocument(*document));
    // The form data win: 30 nap becomes the cash's date and pénztár is written as házipénztár,
    // while m and t disappear. Words and currency for 100 stand last, as the 4.23.5 step appends
    // them after the earlier steps have filled the cash.
    EXPECT_EQ(General(document, {QStringLiteral("TagokTörzsbetétje")}).toXml(),
              QStringLiteral("<TagokTörzsbetétje><Alrovat><Készpénz><Összeg>100</Összeg>"
                             "<RendelkezésreBocsátásIdeje>30 nap</RendelkezésreBocsátásIdeje>"
                             "<SzolgáltatásMódja2>házipénztár</SzolgáltatásMódja2>"
                             "<Szövegesen>egyszáz</Szövegesen><Pénznem>HUF</Pénznem></Készpénz></Alrovat></TagokTörzsbetétje>"));
    // Nothing remains of the deadline element once its values have moved.
    EXPECT_EQ(Inner(TemplateFormData(*document)), QString());
}

// XML names are case-sensitive, so vezérigazgató and Vezérigazgató are two different elements. The
// template needs edits from more than one step, and the final text shows that the removal reached
// the element under its new name.
TEST(SZMChain, AChiefExecutiveOf4_5_0IsRenamedThenLosesTheSolvencyStatement)
{
    for (TvkSZMType type : {vkSZMZrt, vkSZM1szZrt}) {
        vk::xml::DocumentPtr document = StampedTemplate(
            QStringLiteral("4.5.0.0"), type, QString(),
            QStringLiteral("<IgazgatóságVezérigazgató><vezérigazgató><Név>V</Név><FizetőképességiNyilatkozat/>"
                           "</vezérigazgató></IgazgatóságVezérigazgató>"));
        vktest::ScriptedPresenter presenter;
        EXPECT_TRUE(UpgradeSZMDocument(*document));
        EXPECT_EQ(Inner(TemplateFormData(*document)),
                  QStringLiteral("<IgazgatóságVezérigazgató><Vezérigazgató><Név>V</Név></Vezérigazgató>"
                                 "</IgazgatóságVezérigazgató>"))
            << int(type);
    }
}

// Even where no step edits this type, passing through the chain counts as a change. The text must
// be identical, which also means that the chain does not rewrite the version stamp.
TEST(SZMChain, ABtOf4_23_5IsNotEditedButChanged)
{
    vk::xml::DocumentPtr document = StampedTemplate(
        QStringLiteral("4.23.5.0"), vkSZMBt,
        QStringLiteral("<TagokTörzsbetétje><Alrovat><Összeg>250</Összeg></Alrovat></TagokTörzsbetétje>"
                       "<ZáróRendelkezések><KASZ>1</KASZ></ZáróRendelkezések>"),
        QStringLiteral("<Üzletrész><Érték>e</Érték></Üzletrész>"));
    const QString before = document->toString();
    vktest::ScriptedPresenter presenter;
    EXPECT_TRUE(UpgradeSZMDocument(*document));
    EXPECT_EQ(document->toString(), before);
}

struct FlagCase
{
    // The full stamp with four parts, as it is written into the template.
    const char *version4;
    // The expected result of the chain, and with it whether the text must stay the same.
    bool changed;
};

// Stateless; it ties the versions to the test below.
class SZMChangedFlag : public ::testing::TestWithParam<FlagCase>
{
};

// Set exactly when the chain passes 4.24.1; later templates are left as they are.
TEST_P(SZMChangedFlag, FollowsTheVersion)
{
    const FlagCase c = GetParam();
    vk::xml::DocumentPtr document =
        StampedTemplate(QString::fromUtf8(c.version4), vkSZMKft, QStringLiteral("<ZáróRendelkezések/>"), QString());
    const QString before = document->toString();
    vktest::ScriptedPresenter presenter;
    EXPECT_EQ(UpgradeSZMDocument(*document), c.changed);
    // The text is compared just for the versions that must be left alone; for the others this test
    // checks the result alone.
    if (!c.changed)
        EXPECT_EQ(document->toString(), before);
}

INSTANTIATE_TEST_SUITE_P(Versions, SZMChangedFlag,
                         ::testing::Values(FlagCase{"4.1.0.0", true}, FlagCase{"4.10.21.3", true},
                                           FlagCase{"4.23.1.0", true}, FlagCase{"4.24.1.0", true},
                                           FlagCase{"4.24.2.0", false}, FlagCase{"4.24.5.0", false},
                                           FlagCase{"4.25.1.0", false}, FlagCase{"4.25.2.0", false}));

// The stamp is built from the program's own version, so the test keeps its meaning when that
// version rises. The chamber number is there as bait: a step that ran by mistake would empty it.
TEST(SZMChain, TheProgramsOwnVersionIsLeftAsItIs)
{
    vk::xml::DocumentPtr document =
        StampedTemplate(GetFileVersion3() + QStringLiteral(".0"), vkSZMKft, QStringLiteral("<ZáróRendelkezések><KASZ>1</KASZ></ZáróRendelkezések>"), QString());
    const QString before = document->toString();
    vktest::ScriptedPresenter presenter;
    EXPECT_FALSE(UpgradeSZMDocument(*document));
    EXPECT_EQ(document->toString(), before);
}

// Three ways to be turned away. Damaged means that the template has no stamp at all and ends in an
// exception without a message text; the other two show a message naming the version and raise
// EInvalidDocumentVersion.
enum class Refusal { Damaged, OtherVersion, NeedsNewerVersion };

struct RefusedCase
{
    const char *stamp; // empty: no stamp
    Refusal refusal;
    const char *shownVersion;
};

// Stateless; it ties the refused stamps to the test below.
class SZMRefusedVersions : public ::testing::TestWithParam<RefusedCase>
{
};

// Checks both halves of a refusal, the message shown to the user and the exception raised to the
// caller, as callers depend on the type of the exception to tell the cases apart.
TEST_P(SZMRefusedVersions, ShowTheirMessageAndRaise)
{
    const RefusedCase c = GetParam();
    // An empty stamp is not passed on to StampedTemplate; a bare template without any stamp is
    // parsed in its place.
    vk::xml::DocumentPtr document =
        *c.stamp ? StampedTemplate(QString::fromUtf8(c.stamp), vkSZMKft, QString(), QString())
                 : ParseXml(QStringLiteral("<SzerződésMinta><ÁltalánosAdatok/></SzerződésMinta>"));
    vktest::ScriptedPresenter presenter;
    const QString version = QString::fromUtf8(c.shownVersion);
    // Handled with an explicit try because the exception's type and its text both matter here. The
    // handler for EInvalidDocumentVersion stands first, so that a version refusal cannot be taken
    // for the damaged-file exception.
    if (c.refusal == Refusal::Damaged) {
        try {
            UpgradeSZMDocument(*document);
            // Reached when no exception came, that is, when a template without a stamp was
            // upgraded.
            FAIL() << "accepted";
        } catch (const EInvalidDocumentVersion &) {
            FAIL() << "refused as a version, not as a damaged file";
        } catch (const vk::Exception &e) {
            // The text must be empty; a filled one would mean that some other failure was raised.
            EXPECT_TRUE(e.message().isEmpty());
        }
        return;
    }
    // Has to be scripted before the call, since the message appears while the upgrade is running
    // and before it raises.
    presenter.expect(c.refusal == Refusal::OtherVersion ? OtherVersionText(version) : NeedsNewerVersionText(version));
    EXPECT_THROW(UpgradeSZMDocument(*document), EInvalidDocumentVersion);
}

// OtherVersion covers two situations: a stamp older than the first supported version, and one
// inside the range that belongs to no known version. A stamp above the program's own gets the
// third kind, so 4.26.0 must be replaced by a higher one once the program reaches it.
INSTANTIATE_TEST_SUITE_P(
    Stamps, SZMRefusedVersions,
    ::testing::Values(RefusedCase{"", Refusal::Damaged, ""},
                      RefusedCase{"4.0.0.0", Refusal::OtherVersion, "4.0.0"},
                      // In the gap between 4.10.21 and 4.23.1.
                      RefusedCase{"4.11.0.0", Refusal::OtherVersion, "4.11.0"},
                      RefusedCase{"4.26.0.0", Refusal::NeedsNewerVersion, "4.26.0"}));

} // namespace
