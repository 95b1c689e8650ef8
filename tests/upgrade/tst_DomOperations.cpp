// The lookups and restructuring operations the upgrade steps are built from.

#include "UpgradeTestSupport.h"

#include "upgrade/UpgradeDocCommon.h"

#include <gtest/gtest.h>

using namespace upgradetest;
using vk::xml::Node;

namespace {

// Document is used without a check, so it must not be null.
Node Root(const vk::xml::DocumentPtr &Document)
{
    return Document->documentElement();
}

// --- lookups

struct LookupCase
{
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores, as googletest demands.
    const char *name;
    const char *xml;   // the root is the parent
    const char *lookup;
    const char *found; // outline of the element found, "" for none
};

class FindChild : public ::testing::TestWithParam<LookupCase>
{
};

// Runs one row of the table: looks the name up below the root and compares the outline of what
// came back. The document is serialised before and after, so that an element added by the lookup
// would show.
TEST_P(FindChild, KeepsToTheParentsNamespace)
{
    const LookupCase c = GetParam();
    vk::xml::DocumentPtr document = ParseXml(QString::fromUtf8(c.xml));
    const QString before = document->toString();
    const Node found = FindChildByName(Root(document), QString::fromUtf8(c.lookup));
    // A null node is turned into an empty string here, which is how a row with "" expects nothing
    // to be found.
    EXPECT_EQ(found.isNull() ? QString() : Outline(found), QString::fromUtf8(c.found));
    EXPECT_EQ(document->toString(), before) << "a lookup never creates";
}

// An outline reads {namespace}name, then the content in parentheses with texts in quotes. In
// OtherNamespaceSkipped the parent is in urn:a, so the first Név, in urn:b, is passed over and the
// one with "2" is found. The rule works one way: a parent in a namespace refuses a child without
// one (xmlns=""), while a parent without a namespace takes a child from any. Namespaces are
// compared without case, names with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindChild,
    ::testing::Values(
        LookupCase{"ByLocalName", "<R xmlns=\"urn:a\"><Név>1</Név></R>", "Név", "{urn:a}Név(\"1\")"},
        LookupCase{"ByQualifiedName", "<p:R xmlns:p=\"urn:a\"><p:Név>1</p:Név></p:R>", "p:Név",
                   "{urn:a}p:Név(\"1\")"},
        LookupCase{"PrefixedByLocalName", "<p:R xmlns:p=\"urn:a\"><p:Név>1</p:Név></p:R>", "Név",
                   "{urn:a}p:Név(\"1\")"},
        LookupCase{"NamespaceCaseIgnored", "<R xmlns=\"urn:A\"><Név xmlns=\"URN:a\">1</Név></R>", "Név",
                   "{URN:a}Név(\"1\")"},
        LookupCase{"OtherNamespaceSkipped",
                   "<R xmlns=\"urn:a\"><Név xmlns=\"urn:b\">1</Név><Név>2</Név></R>", "Név",
                   "{urn:a}Név(\"2\")"},
        LookupCase{"NoNamespaceInAnElementInOne", "<R xmlns=\"urn:a\"><Név xmlns=\"\">1</Név></R>", "Név", ""},
        LookupCase{"ParentWithoutNamespaceTakesAny", "<R><Név xmlns=\"urn:b\">1</Név></R>", "Név",
                   "{urn:b}Név(\"1\")"},
        LookupCase{"NameCaseCounts", "<R><név>1</név></R>", "Név", ""},
        LookupCase{"FirstOfTwo", "<R><Név>1</Név><Név>2</Név></R>", "Név", "{}Név(\"1\")"}),
    [](const ::testing::TestParamInfo<LookupCase> &info) { return std::string(info.param.name); });

TEST(FindChildPath, StopsAtTheFirstMissingLink)
{
    vk::xml::DocumentPtr document = ParseXml(QStringLiteral("<R><A><B><C>x</C></B></A></R>"));
    EXPECT_EQ(Outline(FindChildPath(Root(document), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})),
              QStringLiteral("{}C(\"x\")"));
    // B does stand below A, so a lookup that skipped the absent X and went on would find it; null
    // shows that the chain ends at the gap.
    EXPECT_TRUE(FindChildPath(Root(document), {QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("B")}).isNull());
}

TEST(RovatEntries, MatchByLocalOrQualifiedName)
{
    // The entries differ in one respect each: p:Alrovat has the right local name but a prefix,
    // Alrovat1 only begins with the name, and a comment stands between. The numbers in them tell
    // which were taken, and in what order.
    vk::xml::DocumentPtr document = ParseXml(QStringLiteral(
        "<R xmlns:p=\"urn:p\"><Alrovat>1</Alrovat><p:Alrovat>2</p:Alrovat><Alrovat1>3</Alrovat1><!--c-->"
        "<Alrovat>4</Alrovat></R>"));
    auto texts = [](const QList<Node> &entries) {
        QStringList out;
        for (const Node &e : entries)
            out << e.peekText();
        return out.join(u',');
    };
    // By local name the prefixed entry 2 is included; by qualified name, below, it drops out.
    // Entry 3 is in neither list, as names are compared whole.
    EXPECT_EQ(texts(RovatEntries(Root(document), TEntryMatch::LocalName)), QStringLiteral("1,2,4"));
    EXPECT_EQ(texts(RovatEntries(Root(document), TEntryMatch::QualifiedName)), QStringLiteral("1,4"));
}

TEST(DeleteEveryChildByName, LeavesNoneOfThatNameAndTheOthers)
{
    // The three X stand first, in the middle and last, so a walk that lost its place after
    // deleting a node would leave one behind.
    vk::xml::DocumentPtr document =
        ParseXml(QStringLiteral("<R><X>1</X><Y/><X>2</X><!--c--><X>3</X></R>"));
    DeleteEveryChildByName(Root(document), QStringLiteral("X"));
    EXPECT_EQ(Outline(Root(document)), QStringLiteral("{}R({}Y,<!--c-->)"));
    // Deleting a name that no child has must change nothing, hence the same outline again.
    DeleteChildByName(Root(document), QStringLiteral("Nincs"));
    EXPECT_EQ(Outline(Root(document)), QStringLiteral("{}R({}Y,<!--c-->)"));
}

// --- RenameElement

TEST(RenameElement, KeepsPlaceAttributesAndMixedContent)
{
    // Régi holds one of each kind of content (plain and prefixed attribute, text, element,
    // comment, processing instruction) and stands between two neighbours, so a loss or a change of
    // order shows in the outline.
    vk::xml::DocumentPtr document = ParseXml(QStringLiteral(
        "<R xmlns=\"urn:r\" xmlns:x=\"urn:x\"><A/>"
        "<Régi k=\"1\" x:l=\"2\">eleje<B>b</B>vége<!--c--><?p d?></Régi><Z/></R>"));
    // The index counts from 0: A is 0, Régi is 1, Z is 2.
    const Node renamed = RenameElement(Root(document).child(1), QStringLiteral("Új"));
    EXPECT_EQ(Outline(Root(document)),
              QStringLiteral("{urn:r}R({urn:r}A,"
                             "{urn:r}Új[k=1,x:l=2](\"eleje\",{urn:r}B(\"b\"),\"vége\",<!--c-->,<?p d?>),"
                             "{urn:r}Z)"));
    // What is returned must be the node that now stands in the tree, so that callers can go on
    // working with it.
    EXPECT_EQ(renamed, Root(document).child(1));
    // The outline shows an attribute's name but not its namespace, so the binding of x:l to urn:x
    // is checked apart.
    EXPECT_EQ(renamed.attributeNode(QStringLiteral("x:l")).namespaceURI(), QStringLiteral("urn:x"));
}

TEST(RenameElement, TakesTheParentsPrefix)
{
    vk::xml::DocumentPtr document =
        ParseXml(QStringLiteral("<p:R xmlns:p=\"urn:p\"><p:Régi><p:B/></p:Régi></p:R>"));
    // The old name is found without its prefix, and the new one is given without any: the p of
    // p:Új and its namespace come from the surroundings.
    RenameChildByName(Root(document), QStringLiteral("Régi"), QStringLiteral("Új"));
    EXPECT_EQ(Outline(Root(document)), QStringLiteral("{urn:p}p:R({urn:p}p:Új({urn:p}p:B))"));
    // Written out and parsed again, the tree must look the same. A prefix and namespace that
    // agreed only in memory would come back different here, or not parse at all.
    const vk::xml::ParseResult again = vk::xml::Document::parse(document->serialize());
    ASSERT_TRUE(again);
    EXPECT_EQ(Outline(again.document->documentElement()), Outline(Root(document)));
}

// --- CleanTaxNumbers

struct TaxCase
{
    const char *element;
    const char *text;
    const char *cleaned;
};

class CleanTaxNumbersCase : public ::testing::TestWithParam<TaxCase>
{
};

// The element is put two levels below the root on which the cleaning is called, so each row also
// shows that the cleaning reaches below direct children.
TEST_P(CleanTaxNumbersCase, KeepsTheDigitsUpToTheLength)
{
    const TaxCase c = GetParam();
    const QString element = QString::fromUtf8(c.element);
    // Both values go into one arg call, which fills %1 and %2 in a single pass; a percent sign in
    // the text would not be taken for a place marker.
    vk::xml::DocumentPtr document = ParseXml(QStringLiteral("<R><Személy><%1>%2</%1></Személy></R>")
                                                 .arg(element, QString::fromUtf8(c.text)));
    CleanTaxNumbers(Root(document));
    EXPECT_EQ(FindChildPath(Root(document), {QStringLiteral("Személy"), element}).peekText(),
              QString::fromUtf8(c.cleaned));
}

// Adószám keeps at most 11 digits and AdóazonosítóJel at most 10. "12345678-2-41" loses its two
// hyphens and is exactly 11 long; "123456789012" has 12 digits and loses the last. Fewer digits
// are kept as they are, without padding, and a text without digits ("nincs") ends up empty.
INSTANTIATE_TEST_SUITE_P(Values, CleanTaxNumbersCase,
                         ::testing::Values(TaxCase{"Adószám", "12345678-2-41", "12345678241"},
                                           TaxCase{"Adószám", "123456789012", "12345678901"},
                                           TaxCase{"Adószám", " 1234 5678 ", "12345678"},
                                           TaxCase{"AdóazonosítóJel", "12345678901", "1234567890"},
                                           TaxCase{"AdóazonosítóJel", "", ""},
                                           TaxCase{"Adószám", "nincs", ""}));

// The 8 digits before the comment and the 3 after it make a clean value of 11, so there is nothing
// to write.
TEST(CleanTaxNumbers, LeavesACleanValueUnwritten)
{
    // A rewrite would put one text node in place of the comment.
    vk::xml::DocumentPtr document =
        ParseXml(QStringLiteral("<R><Adószám>12345678<!--x-->241</Adószám></R>"));
    CleanTaxNumbers(Root(document));
    EXPECT_EQ(Outline(Root(document)), QStringLiteral("{}R({}Adószám(\"12345678\",<!--x-->,\"241\"))"));
}

// --- TrimAddressCountries

struct CountryCase
{
    // Goes into the document as markup, so a row can hold child elements as well as text.
    const char *country; // the content of "Ország"
    const char *trimmed; // its outline afterwards
};

class TrimAddressCountriesCase : public ::testing::TestWithParam<CountryCase>
{
};

TEST_P(TrimAddressCountriesCase, CutsTextsLongerThanTwo)
{
    const CountryCase c = GetParam();
    vk::xml::DocumentPtr document = ParseXml(
        QStringLiteral("<R><Cím><TagoltCím><Ország>%1</Ország></TagoltCím></Cím></R>").arg(QString::fromUtf8(c.country)));
    TrimAddressCountries(Root(document));
    // The outline is compared rather than the text, so that an emptied element, a text and a child
    // element can be told apart.
    EXPECT_EQ(Outline(FindChildPath(Root(document), {QStringLiteral("Cím"), QStringLiteral("TagoltCím"),
                                                       QStringLiteral("Ország")})),
              QString::fromUtf8(c.trimmed));
}

// The text is cut to its first two characters and not translated into a country code:
// "Magyarország" becomes "Ma". "AT" is already two long and stays.
INSTANTIATE_TEST_SUITE_P(Values, TrimAddressCountriesCase,
                         ::testing::Values(CountryCase{"HUN", "{}Ország(\"HU\")"},
                                           CountryCase{"Magyarország", "{}Ország(\"Ma\")"},
                                           CountryCase{"AT", "{}Ország(\"AT\")"},
                                           CountryCase{"", "{}Ország"},
                                           // Not a text element: left alone.
                                           CountryCase{"<Kód>HUN</Kód>", "{}Ország({}Kód(\"HUN\"))"}));

TEST(TrimAddressCountries, TouchesOnlyStructuredAddresses)
{
    // This Ország stands directly below the root with no TagoltCím around it, so its three letters
    // stay.
    vk::xml::DocumentPtr document = ParseXml(QStringLiteral("<R><Ország>HUN</Ország></R>"));
    TrimAddressCountries(Root(document));
    EXPECT_EQ(Outline(Root(document)), QStringLiteral("{}R({}Ország(\"HUN\"))"));
}

// --- DeleteBirthData, DeletePersonOffices

TEST(DeleteBirthData, DeletesAtEveryDepth)
{
    // Birth data stands at three depths: AnyjaNeve below the root, two elements inside Személy and
    // one inside Adat. Név has to survive, and so does Adat, though it ends up empty: containers
    // are not cleared away.
    vk::xml::DocumentPtr document = ParseXml(QStringLiteral(
        "<R><AnyjaNeve>a</AnyjaNeve><Személy><Név>n</Név><SzületésiHely>h</SzületésiHely>"
        "<SzületésiIdő>i</SzületésiIdő><Adat><SzületésiHelyÉsIdő>x</SzületésiHelyÉsIdő></Adat></Személy></R>"));
    DeleteBirthData(Root(document));
    EXPECT_EQ(Outline(Root(document)), QStringLiteral("{}R({}Személy({}Név(\"n\"),{}Adat))"));
}

TEST(DeletePersonOffices, DeletesTheFirstOfficeOfEachNaturalPerson)
{
    // One Tisztség in four goes: "1", the first direct child of the person. "0" is outside a
    // person, "2" is the second, and "3" lies one level deeper, in B.
    vk::xml::DocumentPtr document = ParseXml(QStringLiteral(
        "<R><Tisztség>0</Tisztség><A><TermészetesSzemély><Tisztség>1</Tisztség><Tisztség>2</Tisztség>"
        "<B><Tisztség>3</Tisztség></B></TermészetesSzemély></A></R>"));
    DeletePersonOffices(Root(document));
    EXPECT_EQ(Outline(Root(document)),
              QStringLiteral("{}R({}Tisztség(\"0\"),{}A({}TermészetesSzemély({}Tisztség(\"2\"),{}B({}Tisztség(\"3\")))))"));
}

// --- CompleteMoneyAmount

struct MoneyCase
{
    const char *name;
    const char *content; // children of the money element
    const char *result;  // its outline afterwards
};

class CompleteMoneyAmountCase : public ::testing::TestWithParam<MoneyCase>
{
};

// The content is wrapped in a Tőke element with a default namespace, so the outlines also show
// that added elements take urn:t rather than no namespace.
TEST_P(CompleteMoneyAmountCase, AddsWordsAndCurrency)
{
    const MoneyCase c = GetParam();
    vk::xml::DocumentPtr document =
        ParseXml(QStringLiteral("<Tőke xmlns=\"urn:t\">%1</Tőke>").arg(QString::fromUtf8(c.content)), true);
    // The three names are told apart by position alone: the amount, the amount in words, the
    // currency.
    CompleteMoneyAmount(Root(document), QStringLiteral("Összeg"), QStringLiteral("Szövegesen"),
                        QStringLiteral("Pénznem"));
    EXPECT_EQ(Outline(Root(document)), QString::fromUtf8(c.result));
}

// An absent or blank amount leaves the element as it was. With any other text the currency becomes
// HUF, even over an existing EUR. The words are written only for a whole number: 1000 gives
// "egyezer" and replaces older words, while "12,5" keeps the words it has and "12a" gets an empty
// element. Elements already there keep their place, as Pénznem before Összeg shows; new ones
// follow.
INSTANTIATE_TEST_SUITE_P(
    Values, CompleteMoneyAmountCase,
    ::testing::Values(
        MoneyCase{"Thousand", "<Összeg>1000</Összeg>",
                  "{urn:t}Tőke({urn:t}Összeg(\"1000\"),{urn:t}Szövegesen(\"egyezer\"),{urn:t}Pénznem(\"HUF\"))"},
        MoneyCase{"BlanksOnly", "<Összeg>   </Összeg>", "{urn:t}Tőke({urn:t}Összeg(\"   \"))"},
        MoneyCase{"NoAmount", "<Szövegesen>x</Szövegesen>", "{urn:t}Tőke({urn:t}Szövegesen(\"x\"))"},
        MoneyCase{"NotWhole", "<Összeg>12a</Összeg>",
                  "{urn:t}Tőke({urn:t}Összeg(\"12a\"),{urn:t}Szövegesen,{urn:t}Pénznem(\"HUF\"))"},
        MoneyCase{"NotWholeKeepsWords", "<Pénznem>EUR</Pénznem><Összeg>12,5</Összeg><Szövegesen>tizenkettő</Szövegesen>",
                  "{urn:t}Tőke({urn:t}Pénznem(\"HUF\"),{urn:t}Összeg(\"12,5\"),{urn:t}Szövegesen(\"tizenkettő\"))"},
        MoneyCase{"ExistingWordsRewritten", "<Összeg>3000000</Összeg><Szövegesen>régi</Szövegesen>",
                  "{urn:t}Tőke({urn:t}Összeg(\"3000000\"),{urn:t}Szövegesen(\"hárommillió\"),{urn:t}Pénznem(\"HUF\"))"}),
    [](const ::testing::TestParamInfo<MoneyCase> &info) { return std::string(info.param.name); });

// --- IndexOfChildByLocalName

TEST(IndexOfChildByLocalName, SkipsOtherKindsAndComparesCase)
{
    // Near misses come before the match: a comment and a processing instruction carrying the name,
    // and an element differing only in case.
    vk::xml::DocumentPtr document = ParseXml(QStringLiteral(
        "<R xmlns:p=\"urn:p\" p:Név=\"a\">szöveg<!--Név--><név/><?Név x?><p:Név/><Név/></R>"));
    const Node root = Root(document);
    QList<Node> children;
    for (Node c = root.firstChild(); c; c = c.nextSibling())
        children << c;
    // The index counts every node of the list: text 0, comment 1, név 2, processing instruction 3,
    // p:Név 4. The prefix is ignored, so p:Név wins over the plain Név at 5.
    EXPECT_EQ(IndexOfChildByLocalName(children, QStringLiteral("Név")), 4);
    EXPECT_EQ(IndexOfChildByLocalName(children, QStringLiteral("nincs")), -1);
    EXPECT_EQ(IndexOfChildByLocalName({}, QStringLiteral("Név")), -1);
    // An attribute in the list can match too: p:Név="a" is found at 0 by its local name.
    EXPECT_EQ(IndexOfChildByLocalName({root.attributeAt(0)}, QStringLiteral("Név")), 0);
}

} // namespace
