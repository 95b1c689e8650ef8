// The conversion of single rovats and of the persons, offices, firm identifiers
// and addresses in an extract: each case converts a small extract and compares
// the part of the change request it produced.

#include "UpgradeTestSupport.h"

#include "support/ScriptedPresenter.h"
#include "upgrade/ExtractConversion.h"

#include <gtest/gtest.h>

using namespace upgradetest;
using vk::xml::Node;

namespace {

// Turns a node and everything under it into one line of text, so a test can compare a whole
// subtree with one literal. An element prints as its name, then its attributes in square brackets,
// then its children in round ones; text stands in single quotes. A Részvény with rovat x holding a
// Darab of 5 gives Részvény[rovat=x](Darab('5')). Quotes, commas and brackets inside texts are not
// escaped.
QString Shape(const Node &N)
{
    // A null node gets a marker of its own, so a path that leads nowhere shows up in the failure
    // text as (none) instead of an empty string.
    if (N.isNull())
        return QStringLiteral("(none)");
    // Has to come before the element test: a comment is no element either and would print as
    // quoted text, hiding the difference between the two.
    if (N.isComment())
        return QStringLiteral("<!--%1-->").arg(N.peekText());
    // Whatever is neither null, comment nor element prints as quoted text. An empty text node
    // still prints as '', so Név('') and a bare Név are different results.
    if (!N.isElement())
        return u'\'' + N.peekText() + u'\'';
    QString out = N.nodeName();
    QStringList attributes;
    // Attributes keep the order in which the node lists them; nothing is sorted here, so an
    // expected string must name them in that same order.
    for (int i = 0; i < N.attributeCount(); ++i)
        attributes << N.attributeAt(i).nodeName() + u'=' + N.attributeAt(i).peekText();
    // The brackets are left out when there is nothing to put in them, so an empty element prints
    // as its bare name.
    if (!attributes.isEmpty())
        out += u'[' + attributes.join(u',') + u']';
    QStringList children;
    // Recurses in document order, so a comparison also fails when the right children stand in the
    // wrong order.
    for (Node c = N.firstChild(); c; c = c.nextSibling())
        children << Shape(c);
    if (!children.isEmpty())
        out += u'(' + children.join(u',') + u')';
    return out;
}

// Walks down from a node by child names separated by slashes. Empty parts are skipped, so an empty
// path returns the starting node itself; the case about dropped rovats uses that to compare the
// whole request.
Node At(const Node &From, const QString &Path)
{
    Node node = From;
    // Once a step finds nothing the node stays null for the remaining names, so a wrong path ends
    // as (none) in Shape and not as a call on a null node.
    for (const QString &name : Path.split(u'/', Qt::SkipEmptyParts))
        node = node.isNull() ? Node() : node.findChild(name);
    return node;
}

// Builds the smallest extract the cases need. General lands next to the company-form rovat in the
// form-independent data, Form fills the form-dependent data, and Prolog goes ahead of the root
// element, where a document type declaration has to stand.
QString Extract(const QString &General, const QString &Form, const QString &Prolog = QString())
{
    // Both values go into one arg call, which replaces the markers in a single pass, so a percent
    // sign followed by a digit inside General is not taken for a marker. The prolog is joined on
    // afterwards and is not searched for markers at all.
    return Prolog
           + QStringLiteral("<Cégjegyzék><Kiadmány cégjegyzékszám=\"0109123456\"><CégformátólFüggetlenAdatok>"
                            "<ÁltalánosAdatok><Alrovat állapot=\"Hatályos\"><Cégforma>Kft</Cégforma></Alrovat></ÁltalánosAdatok>"
                            "%1</CégformátólFüggetlenAdatok><CégformátólFüggőAdatok>%2</CégformátólFüggőAdatok>"
                            "</Kiadmány></Cégjegyzék>")
                 .arg(General, Form);
}

// The converted request, or null with the reason when the conversion failed.
vk::xml::DocumentPtr Convert(const QString &ExtractText, QString *Reason = nullptr)
{
    // The extract is parsed, the request starts as a new import document, and the conversion fills
    // the second from the first. A half-filled request is not handed out: on failure the caller
    // gets null, and the reason if it passed a pointer for one.
    vk::xml::DocumentPtr extract = ParseXml(ExtractText);
    vk::xml::DocumentPtr request = NewExtractImportDocument();
    if (!ConvertExtractToChangeRequest(*extract, *request, Reason))
        return nullptr;
    return request;
}

// One row of the rovat table. The two inputs are the arguments of Extract, the path is walked by
// At, and the expected text is in the notation of Shape.
struct TRovatCase
{
    // Also becomes part of the test's id, where each character that is not a letter or digit turns
    // into an underscore.
    const char *Name;
    // Rovats for the form-independent data; empty when the case is about the form-dependent ones.
    const char16_t *General;
    // Rovats for the form-dependent data; empty when the case is about the general ones.
    const char16_t *Form;
    const char16_t *Path; // from the request element
    // Covers the full subtree at the path: an extra child, attribute or comment left behind by the
    // conversion fails the case.
    const char16_t *Expected;
};

// Holds no state; it exists to bind the table's row type to the parameterized test.
class RovatConversion : public ::testing::TestWithParam<TRovatCase>
{
};

// Each row runs through the whole conversion, not through a single rovat's rule, so the passes
// over the finished request have already been applied to what is compared.
TEST_P(RovatConversion, ShapesTheRovat)
{
    const TRovatCase &c = GetParam();
    // Set up before the conversion and alive until the test ends. No message is scripted for these
    // cases.
    vktest::ScriptedPresenter presenter;
    QString reason;
    vk::xml::DocumentPtr request = Convert(Extract(QString::fromUtf16(c.General), QString::fromUtf16(c.Form)), &reason);
    // Must stop the test, since the next line goes through the pointer. The reason is printed so
    // that a refused extract can be told from a badly shaped one.
    ASSERT_TRUE(request) << reason.toStdString();
    // The request element is the first child of the document element; the paths in the table start
    // below it.
    const Node r = request->documentElement().firstChild();
    EXPECT_EQ(Shape(At(r, QString::fromUtf16(c.Path))), QString::fromUtf16(c.Expected));
}

// Begins with a blank because it is pasted directly behind an element name. The expected shapes
// show no such attribute, so the conversion must not carry it over. Rows that write a bare Alrovat
// rely on an entry without a state being converted as well, while one marked Törölt is left out.
#define IN u" állapot=\"Hatályos\""
// The argument must be a u-prefixed literal, as it is joined to its neighbours by the compiler.
// The rows using it fix how the wording is read: önállóan and Önálló both become önálló, a text
// with both words also gives önálló, the sentence denying the managers representation is kept in
// lower case, and másként gives no mode at all.
#define MODE(text) u"<KépviseletMódja><Alrovat" IN u"><Meghatározás>" text u"</Meghatározás></Alrovat></KépviseletMódja>"
// A representative without a mode of its own, so any KépviseletMódja in the result was brought
// over from the separate rovat. One row puts this ahead of MODE to show that the order of the two
// rovats does not matter.
#define REPR u"<KépviseletreJogosultak><Alrovat" IN u"><Jogviszony/></Alrovat></KépviseletreJogosultak>"

// Rows are grouped by where the rovat sits, with the passes over the whole request last. Many
// expected texts record a rename or a move. In the pledge row AlrovatSorszám 3 becomes
// CégjegyzékAlrovatszám and goes, after TermészetesSzemély, into a new Zálogkötelezett, while
// VáltozásIdőpontja stays outside it. In the voting-share row " 51. " loses its blanks and final
// dot, but 51,5 is kept; a filled KözösKépviselő becomes igen and a blank one ends up empty.
const TRovatCase CRovatCases[] = {
    // --- general data
    {"mode önállóan", MODE(u"önállóan") REPR, u"", u"ÁltalánosAdatok/KépviseletreJogosultak/Alrovat",
     u"Alrovat(KépviseletMódja('önálló'),Jogviszony)"},
    {"mode Együttes képviselet", MODE(u"Együttes képviselet") REPR, u"", u"ÁltalánosAdatok/KépviseletreJogosultak/Alrovat",
     u"Alrovat(KépviseletMódja('együttes'),Jogviszony)"},
    {"mode with both words", MODE(u"együttes vagy önálló") REPR, u"", u"ÁltalánosAdatok/KépviseletreJogosultak/Alrovat",
     u"Alrovat(KépviseletMódja('önálló'),Jogviszony)"},
    {"mode no representation by managers", MODE(u"A vezető tisztségviselő képviseleti jogot nem gyakorol") REPR, u"",
     u"ÁltalánosAdatok/KépviseletreJogosultak/Alrovat",
     u"Alrovat(KépviseletMódja('a vezető tisztségviselő képviseleti jogot nem gyakorol'),Jogviszony)"},
    {"mode after the representatives", REPR MODE(u"Önálló"), u"", u"ÁltalánosAdatok/KépviseletreJogosultak/Alrovat",
     u"Alrovat(KépviseletMódja('önálló'),Jogviszony)"},
    {"mode unknown", MODE(u"másként") REPR, u"", u"ÁltalánosAdatok/KépviseletreJogosultak/Alrovat", u"Alrovat(Jogviszony)"},
    {"mode rovat out of force", u"<KépviseletMódja><Alrovat állapot=\"Törölt\"><Meghatározás>önálló</Meghatározás></Alrovat>"
                                u"</KépviseletMódja>" REPR,
     u"", u"ÁltalánosAdatok/KépviseletreJogosultak/Alrovat", u"Alrovat(Jogviszony)"},
    {"representative keeps own mode and loses certificates",
     MODE(u"önálló") u"<KépviseletreJogosultak><Alrovat" IN u"><KépviseletMódja>együttes</KépviseletMódja><TermészetesSzemély>"
                     u"<AláíróTanúsítvány/><Személymutató><Név>N</Név></Személymutató><AláíróTanúsítvány/></TermészetesSzemély>"
                     u"</Alrovat></KépviseletreJogosultak>",
     u"", u"ÁltalánosAdatok/KépviseletreJogosultak/Alrovat",
     u"Alrovat(KépviseletMódja('együttes'),TermészetesSzemély(Személymutató(Név('N'))))"},
    {"winding up with start only", u"<Végelszámolás><Alrovat" IN u"><VégelszámolásKezdete>2020</VégelszámolásKezdete><Fennmarad>x</Fennmarad>"
                                   u"</Alrovat></Végelszámolás>",
     u"", u"ÁltalánosAdatok/Végelszámolás/Alrovat",
     u"Alrovat(VégelszámolásKezdete('2020'),TovábbiakbanNemEgyszerűsített('igen'),Fennmarad('x'))"},
    {"winding up not simplified", u"<Végelszámolás><Alrovat" IN u"><NemEgyszerűsített>igen</NemEgyszerűsített></Alrovat></Végelszámolás>",
     u"", u"ÁltalánosAdatok/Végelszámolás/Alrovat", u"Alrovat(TovábbiakbanNemEgyszerűsített('nem'))"},
    {"capital without currency", u"<JegyzettTőke><Alrovat" IN u"><Összeg>3000000</Összeg><Szövegesen>x</Szövegesen></Alrovat></JegyzettTőke>",
     u"", u"ÁltalánosAdatok/JegyzettTőke/Alrovat", u"Alrovat(Összeg('3000000'),Pénznem)"},
    {"rovat all out of force disappears",
     u"<CégRövidNeve><Alrovat állapot=\"Törölt\"><Név>A</Név></Alrovat></CégRövidNeve><Cégnév><Alrovat><Név>B</Név></Alrovat></Cégnév>",
     u"", u"ÁltalánosAdatok", u"ÁltalánosAdatok(Cégnév(Alrovat(Név('B'))))"},
    {"balance-sheet day", u"<CégÜzletiÉvénekMérlegfordulóNapja rovat=\"53\" egyéb=\"1\"><Alrovat" IN u"><MérlegfordulóHónap>12</MérlegfordulóHónap>"
                          u"<MérlegfordulónapNap>31</MérlegfordulónapNap></Alrovat></CégÜzletiÉvénekMérlegfordulóNapja>",
     u"", u"ÁltalánosAdatok/Mérlegfordulónap",
     u"Mérlegfordulónap[rovat=53](Alrovat(MérlegfordulónapHónap('12'),MérlegfordulónapNap('31')))"},
    {"predecessor renames", u"<Jogelőd><Alrovat" IN u"><Név>J</Név><JogutódlásMódja>Beolvadás</JogutódlásMódja><Más/></Alrovat></Jogelőd>",
     u"", u"ÁltalánosAdatok/Jogelőd/Alrovat", u"Alrovat(JogelődElnevezése('J'),JogutódlásTípus('Beolvadás'))"},
    {"state owner", u"<MagyarÁllamTulajdonosEseténATulajdonosiJoggyakorló><Alrovat" IN u"><Cégmutató><CégAzonosító><TagoltCím><Hely>B</Hely>"
                    u"</TagoltCím><Név>MNV Zrt.</Név></CégAzonosító></Cégmutató><VáltozásIdőpontja>1</VáltozásIdőpontja></Alrovat>"
                    u"</MagyarÁllamTulajdonosEseténATulajdonosiJoggyakorló>",
     u"", u"ÁltalánosAdatok/TulajdonosiJoggyakorló/Alrovat",
     u"Alrovat(VáltozásIdőpontja('1'),Név('MNV Zrt.'),TagoltCím(Hely('B')))"},
    {"supervisory board delegate", u"<FelügyelőbizottságiTagok><Alrovat" IN u"><MunkavállalóiKüldött>igen</MunkavállalóiKüldött></Alrovat>"
                                   u"</FelügyelőbizottságiTagok>",
     u"", u"ÁltalánosAdatok/FelügyelőbizottságiTagok/Alrovat", u"Alrovat(MunkavállalóKüldött('igen'))"},
    {"seat address later in the entry is left to the pass", u"<CégSzékhelye><Alrovat" IN u"><VáltozásIdőpontja>1</VáltozásIdőpontja>"
                                                          u"<ÖsszetettCím>6720 Szeged, Kárász u. 5.</ÖsszetettCím></Alrovat></CégSzékhelye>",
     u"", u"Adatlap/TagoltCím", u"TagoltCím(<!--Konvertált ÖsszetettCím-->,Irsz('6720'),Hely('Szeged, Kárász u. 5.'))"},
    // --- form-dependent data
    {"voting share with a dot", u"",
     u"<KftTagokAdatai><Alrovat" IN u"><SzavazatiJogMértéke> 51. </SzavazatiJogMértéke><KözösKépviselő>x</KözösKépviselő></Alrovat>"
     u"<Alrovat><SzavazatiJogMértéke>51,5</SzavazatiJogMértéke><KözösKépviselő> </KözösKépviselő></Alrovat></KftTagokAdatai>",
     u"CégformátólFüggőAdatok/KftTagokAdatai",
     u"KftTagokAdatai(Alrovat(SzavazatiJogMértéke('51'),KözösKépviselő('igen')),Alrovat(SzavazatiJogMértéke('51,5'),KözösKépviselő))"},
    {"pledge", u"",
     u"<ÜzletrészenAlapítottZálogjogAdatai rovat=\"22\"><Alrovat" IN u"><AlrovatSorszám>3</AlrovatSorszám><TermészetesSzemély/>"
     u"<VáltozásIdőpontja>1</VáltozásIdőpontja></Alrovat></ÜzletrészenAlapítottZálogjogAdatai>",
     u"CégformátólFüggőAdatok/ÜzletrészenJelzálog",
     u"ÜzletrészenJelzálog[rovat=22](Alrovat(Zálogkötelezett(TermészetesSzemély,CégjegyzékAlrovatszám('3')),VáltozásIdőpontja('1')))"},
    {"cooperative management type keeps its name", u"",
     u"<EuSzövÜgyvezetésTípusa><Alrovat" IN u"><Típus>egységes</Típus></Alrovat></EuSzövÜgyvezetésTípusa>"
     u"<ÜgyvezetésTípusa><Alrovat" IN u"><Típus>kétszintű</Típus></Alrovat></ÜgyvezetésTípusa>",
     u"CégformátólFüggőAdatok",
     u"CégformátólFüggőAdatok(EuSzövÜgyvezetésTípusa(Alrovat(Típus('egységes'))),ÜgyvezetésTípusa(Alrovat(RtÜgyvezetésTípusa('kétszintű'))))"},
    {"sole owner", u"",
     u"<Cégtulajdonos><Alrovat" IN u"><TermészetesSzemély><Személymutató><Név>T</Név></Személymutató></TermészetesSzemély>"
     u"<VáltozásIdőpontja>1</VáltozásIdőpontja></Alrovat><Alrovat><VáltozásIdőpontja>2</VáltozásIdőpontja></Alrovat></Cégtulajdonos>",
     u"CégformátólFüggőAdatok/Cégtulajdonos",
     u"Cégtulajdonos(Alrovat(Személymutató(Név('T')),VáltozásIdőpontja('1')),Alrovat(Személymutató,VáltozásIdőpontja('2')))"},
    {"bearer shares", u"",
     u"<BemutatóraSzólóRészvények><Alrovat" IN u"><Részvény><Név>száz</Név><Darab>10</Darab><Sorozatszám>A</Sorozatszám></Részvény>"
     u"</Alrovat></BemutatóraSzólóRészvények>",
     u"CégformátólFüggőAdatok/BemutatóraSzólóRészvények/Alrovat", u"Alrovat(Részvény(Szövegesen('száz'),Darab('10')))"},
    {"share data", u"",
     u"<RészvényekSzámaNévértéke><Alrovat" IN u"><Részvény rovat=\"x\" más=\"y\"><Alrovat állapot=\"Törölt\"/><Alrovat><Darab>5</Darab>"
     u"<Egyéb/></Alrovat></Részvény></Alrovat></RészvényekSzámaNévértéke>",
     u"CégformátólFüggőAdatok/RészvényekSzámaNévértéke/Alrovat", u"Alrovat(RészvényAdatok[rovat=x](Alrovat(Darab('5'))))"},
    {"foreign company's authority address", u"",
     u"<KülföldiVállalkozástNyilvántartóHatóság><Alrovat" IN u"><Név>H</Név><ÖsszetettCím>Wien 1010 Ring 1</ÖsszetettCím></Alrovat>"
     u"</KülföldiVállalkozástNyilvántartóHatóság>",
     u"CégformátólFüggőAdatok/KülföldiVállalkozástNyilvántartóHatóság/Alrovat",
     u"Alrovat(Név('H'),TagoltCím(<!--Konvertált ÖsszetettCím-->,Irsz('1010'),Hely('Wien  Ring 1')))"},
    {"foreign company's form", u"",
     u"<KülföldiVállalkozásAdatai><Alrovat" IN u"><Cégforma>GmbH</Cégforma></Alrovat></KülföldiVállalkozásAdatai>",
     u"CégformátólFüggőAdatok/KülföldiVállalkozásAdatai/Alrovat", u"Alrovat(KülföldiCégforma('GmbH'))"},
    {"bailiff member", u"",
     u"<VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai><Alrovat" IN u"><TermészetesSzemély><SzavazatiJogTerjedelme>50</SzavazatiJogTerjedelme>"
     u"</TermészetesSzemély><VáltozásIdőpontja>1</VáltozásIdőpontja></Alrovat></VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai>",
     u"CégformátólFüggőAdatok/VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai/Alrovat",
     u"Alrovat(SzavazatiJogTerjedelme('50'),VáltozásIdőpontja('1'),Személymutató)"},
    {"notary members", u"",
     u"<KözjegyzőiIrodaTagjai><Alrovat" IN u"><KözjegyzőTagokAdatai><SzavazatiJogTerjedelmeSzázalék>50</SzavazatiJogTerjedelmeSzázalék>"
     u"</KözjegyzőTagokAdatai></Alrovat></KözjegyzőiIrodaTagjai>",
     u"CégformátólFüggőAdatok/KözjegyzőiIrodaTagjai/Alrovat", u"Alrovat(KözjegyzőTagokAdatai(SzavazatiJogTerjedelme('50')))"},
    {"rovats the request does not have are dropped", u"<IsmeretlenRovat><Alrovat/></IsmeretlenRovat>",
     u"<RtMűködésiMód><Alrovat" IN u"><Zárt/></Alrovat></RtMűködésiMód>", u"", u"VáltozásbejegyzésiKérelem[cégjegyzékszám=0109123456,"
     u"Cégforma=09](Adatlap(Cégjegyzékszám('0109123456'),Név('')),ÁltalánosAdatok,CégformátólFüggőAdatok)"},
    // --- the passes over the whole request
    {"office values", u"<KépviseletreJogosultak><Alrovat" IN u"><Tisztség><Tisztség>x</Tisztség><VezetőTisztségviselő>Ügyvezető</VezetőTisztségviselő>"
                      u"<Tisztségviselő>cégvezető</Tisztségviselő></Tisztség></Alrovat><Alrovat" IN u"><Tisztség><VezetőTisztségviselő>ügyvezető"
                      u"</VezetőTisztségviselő><Tisztségviselő>elnök</Tisztségviselő></Tisztség></Alrovat></KépviseletreJogosultak>",
     u"", u"ÁltalánosAdatok/KépviseletreJogosultak",
     u"KépviseletreJogosultak(Alrovat(Tisztség(Tisztségviselő('cégvezető'))),Alrovat(Tisztség(VezetőTisztségviselő('ügyvezető'))))"},
    {"firm identifiers", u"<Könyvvizsgálók><Alrovat" IN u"><Cégmutató><CégAzonosító><Adószám>12345678-2-42</Adószám><AdószámOrszág>hu</AdószámOrszág>"
                         u"<ÖsszetettCím>1011 Budapest</ÖsszetettCím></CégAzonosító></Cégmutató></Alrovat>"
                         u"<Alrovat" IN u"><Cégmutató><CégAzonosító><Adószám>ATU1</Adószám><AdószámOrszág>AT</AdószámOrszág></CégAzonosító>"
                         u"</Cégmutató></Alrovat><Alrovat" IN u"><Cégmutató><CégAzonosító><Adószám>123</Adószám></CégAzonosító></Cégmutató></Alrovat>"
                         u"<Alrovat" IN u"><Cégmutató><CégAzonosító><AdószámOrszág>DE</AdószámOrszág></CégAzonosító></Cégmutató></Alrovat>"
                         u"</Könyvvizsgálók>",
     u"", u"ÁltalánosAdatok/Könyvvizsgálók",
     u"Könyvvizsgálók(Alrovat(Cégmutató(CégAzonosító(Adószám('12345678242'),TagoltCím(<!--Konvertált ÖsszetettCím-->,Irsz('1011'),"
     u"Hely('Budapest'))))),Alrovat(Cégmutató(CégAzonosító(KülföldiAdószám('ATU1'),Ország('AT')))),"
     u"Alrovat(Cégmutató(CégAzonosító(KülföldiAdószám('123')))),Alrovat(Cégmutató(CégAzonosító)))"},
};

// GoogleTest demands ids that are unique and made of letters, digits and underscores. The row's
// position makes them unique, so a row inserted in the middle renames the tests after it. The row
// "balance-sheet day" at position 12 becomes 12_balance_sheet_day.
INSTANTIATE_TEST_SUITE_P(Extracts, RovatConversion, ::testing::ValuesIn(CRovatCases),
                         [](const ::testing::TestParamInfo<TRovatCase> &Info) {
                             std::string id;
                             // Goes byte by byte, so an accented letter stored in several bytes
                             // gives several underscores. The cast matters: isalnum is undefined
                             // for a negative char, which such bytes are where char is signed.
                             for (const char *c = Info.param.Name; *c; ++c)
                                 id += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return std::to_string(Info.index) + "_" + id;
                         });

// --- persons ---------------------------------------------------------------------------

struct TPersonCase
{
    const char *Name;
    const char16_t *Children; // of "Személymutató" in the extract
    const char16_t *Expected; // its children after the conversion
};

// Stateless; it ties the person rows to the test below.
class PersonConversion : public ::testing::TestWithParam<TPersonCase>
{
};

// Calls the person pass directly on a tiny document, with no extract or request around it, so a
// failure here points at this pass alone.
TEST_P(PersonConversion, OrdersTheIndexData)
{
    vk::xml::DocumentPtr document = ParseXml(QStringLiteral("<X><Személymutató>") + QString::fromUtf16(GetParam().Children) + QStringLiteral("</Személymutató></X>"));
    // Works in place: the tree that was parsed is the one inspected afterwards.
    ConvertPersonsPass(document->documentElement());
    // The expected text is wrapped in brackets without a check, so each row must leave at least
    // one child; Shape prints no brackets for an empty element.
    EXPECT_EQ(Shape(document->documentElement().firstChild()), QStringLiteral("Személymutató(") + QString::fromUtf16(GetParam().Expected) + u')');
}

// Without an Ország the address counts as a domestic one and is expected under Lakóhely.
#define HU_ADDR u"<TagoltCím><Hely>B</Hely></TagoltCím>"
// With a foreign Ország the address is expected under KülföldiLakóhely.
#define AT_ADDR u"<TagoltCím><Ország>AT</Ország></TagoltCím>"
// A second foreign country, so that the result tells which of two foreign addresses survived.
#define DE_ADDR u"<TagoltCím><Ország>DE</Ország></TagoltCím>"

// An identifier counts as Hungarian when it starts with 8 and its country, if given, is HU in
// either case; " HU" with a blank does not match and makes it foreign. For addresses one wrapper
// of each kind is kept, the domestic one first. HU, AT, Más: the first two are wrapped, and Más
// goes because it follows the second wrapper. AT, DE, Más: AT is wrapped, DE is dropped as a
// second foreign address, and Más stays because there is just one wrapper.
const TPersonCase CPersonCases[] = {
    {"Hungarian identifier, lower-case country", u"<Név>N</Név><AdóazonosítóJel>8123456789</AdóazonosítóJel><AdóazonosítóJelOrszág>hu</AdóazonosítóJelOrszág>",
     u"Név('N'),AdóazonosítóJel('8123456789')"},
    {"country HU with a blank is foreign", u"<AdóazonosítóJel>8123456789</AdóazonosítóJel><AdóazonosítóJelOrszág> HU</AdóazonosítóJelOrszág>",
     u"KülföldiAdóazonosítóJel('8123456789'),Ország(' HU')"},
    {"identifier not starting with 8", u"<AdóazonosítóJel>1123456789</AdóazonosítóJel>", u"KülföldiAdóazonosítóJel('1123456789')"},
    {"lone country deleted", u"<Név>N</Név><AdóazonosítóJelOrszág>AT</AdóazonosítóJelOrszág><NincsAdóazonosítóJel>1</NincsAdóazonosítóJel>",
     u"Név('N'),NincsAdóazonosítóJel('1')"},
    {"Hungarian, foreign, foreign", HU_ADDR AT_ADDR DE_ADDR,
     u"Lakóhely(TagoltCím(Hely('B'))),KülföldiLakóhely(TagoltCím(Ország('AT')))"},
    {"two foreign in a row keep the first", AT_ADDR DE_ADDR u"<Más/>",
     u"KülföldiLakóhely(TagoltCím(Ország('AT'))),Más"},
    {"foreign then Hungarian", AT_ADDR HU_ADDR,
     u"Lakóhely(TagoltCím(Hely('B'))),KülföldiLakóhely(TagoltCím(Ország('AT')))"},
    {"children after the second wrapper go", HU_ADDR AT_ADDR u"<Más/>",
     u"Lakóhely(TagoltCím(Hely('B'))),KülföldiLakóhely(TagoltCím(Ország('AT')))"},
    {"children after one wrapper stay", HU_ADDR u"<Más/>", u"Lakóhely(TagoltCím(Hely('B'))),Más"},
    {"residence given as one line", u"<Név>N</Név><ÖsszetettCím>1051 Budapest</ÖsszetettCím>",
     u"Név('N'),Lakóhely(TagoltCím(<!--Konvertált ÖsszetettCím-->,Irsz('1051'),Hely('Budapest')))"},
    {"foreign residence holding a line", u"<KülföldiLakóhely><ÖsszetettCím>Wien</ÖsszetettCím></KülföldiLakóhely>",
     u"KülföldiLakóhely(TagoltCím(<!--Konvertált ÖsszetettCím-->,Hely('Wien')))"},
};

// The id is the position alone, from case0 to case10, so here too an inserted row shifts the ids
// behind it.
INSTANTIATE_TEST_SUITE_P(Persons, PersonConversion, ::testing::ValuesIn(CPersonCases),
                         [](const ::testing::TestParamInfo<TPersonCase> &Info) { return "case" + std::to_string(Info.index); });

// --- postal codes ------------------------------------------------------------------------

struct TAddressCase
{
    // The one-line address as it stands in the extract, blanks at the ends included.
    const char16_t *Text;
    const char16_t *Irsz; // empty: none
    // What is left once the code has been cut out. The ends are trimmed but the gap is not closed:
    // "Budapest 1051 Fő utca 1." leaves two blanks after Budapest.
    const char16_t *Hely;
};

// Stateless; it ties the address rows to the test below.
class CompositeAddress : public ::testing::TestWithParam<TAddressCase>
{
};

// The neighbours A and B prove that the structured address takes the exact place of the line it
// replaces and leaves its siblings alone.
TEST_P(CompositeAddress, TakesOnlyAFreeStandingPostalCode)
{
    const TAddressCase &c = GetParam();
    vk::xml::DocumentPtr document = ParseXml(QStringLiteral("<X><A/><ÖsszetettCím/><B/></X>"));
    // The text is set on the parsed node, not pasted into the markup, so a row needs no escaping.
    // Index 1 is the middle child, between A and B.
    document->documentElement().child(1).setText(QString::fromUtf16(c.Text));
    ConvertCompositeAddressesPass(document->documentElement());
    // An empty literal starts with its terminating zero; then the whole Irsz part, its comma
    // included, vanishes from the expected text. The element must be missing, not merely empty.
    const QString irsz = *c.Irsz ? QStringLiteral("Irsz('%1'),").arg(QString::fromUtf16(c.Irsz)) : QString();
    EXPECT_EQ(Shape(document->documentElement()),
              QStringLiteral("X(A,TagoltCím(<!--Konvertált ÖsszetettCím-->,%1Hely('%2')),B)").arg(irsz, QString::fromUtf16(c.Hely)));
}

// A code is four digits with no digit beside them and no leading zero: 0123 is refused, and the
// five digits of 12345 do not yield 1234. The search goes on past a number that does not fit, so
// 123456 is skipped and 8000 found. An empty line still yields a Hely, holding empty text.
INSTANTIATE_TEST_SUITE_P(Texts, CompositeAddress,
                         ::testing::Values(TAddressCase{u"Budapest 1051 Fő utca 1.", u"1051", u"Budapest  Fő utca 1."},
                                           TAddressCase{u"0123 Szeged", u"", u"0123 Szeged"},
                                           TAddressCase{u"Tiszaújváros hrsz. 12345", u"", u"Tiszaújváros hrsz. 12345"},
                                           TAddressCase{u"Pécs, 7621 ", u"7621", u"Pécs,"},
                                           TAddressCase{u"hrsz. 123456, 8000 Székesfehérvár", u"8000", u"hrsz. 123456,  Székesfehérvár"},
                                           TAddressCase{u"", u"", u""}));

// --- failures and entities -----------------------------------------------------------------

TEST(ExtractFailures, EndTheConversionWithItsReason)
{
    // No message is scripted here either; the failures come back as a null request and a reason
    // text.
    vktest::ScriptedPresenter presenter;
    QString reason;
    // The seat's entry has a date but no address in any form. That ends the whole conversion; the
    // rovat is not just skipped.
    EXPECT_FALSE(Convert(Extract(QStringLiteral("<CégSzékhelye><Alrovat><VáltozásIdőpontja>1</VáltozásIdőpontja></Alrovat></CégSzékhelye>"), QString()),
                         &reason));
    EXPECT_EQ(reason, SKonverziósHibaCímadat);
    // The last entry in force of the company-form rovat is no entry.
    EXPECT_FALSE(Convert(QStringLiteral("<Cégjegyzék><Kiadmány cégjegyzékszám=\"0109123456\"><CégformátólFüggetlenAdatok><ÁltalánosAdatok>"
                                        "<Alrovat állapot=\"Hatályos\"/><Más állapot=\"Hatályos\"/></ÁltalánosAdatok>"
                                        "</CégformátólFüggetlenAdatok></Kiadmány></Cégjegyzék>")));
    // A document with another root element is refused. The reason pointer is left out in this call
    // and the one before, so the conversion has to cope with a null one.
    EXPECT_FALSE(Convert(QStringLiteral("<Más/>")));
}

// Three documents that differ in how an entity is declared: with plain text, with references to
// another entity, and with an outside file. Each uses the entity inside the company name, which
// the conversion copies into Adatlap, so its effect can be read there.
TEST(ExtractEntities, AreTakenAsTheirTextButNeverExpandedFurther)
{
    vktest::ScriptedPresenter presenter;
    // The declared root name must fit the document that Extract builds behind it.
    const QString simple = QStringLiteral("<!DOCTYPE Cégjegyzék [<!ENTITY név \"Alfa Kft.\">]>");
    vk::xml::DocumentPtr request = Convert(Extract(QStringLiteral("<Cégnév><Alrovat><Név>&név;</Név></Alrovat></Cégnév>"), QString(), simple));
    // Guards the dereference on the next line.
    ASSERT_TRUE(request);
    EXPECT_EQ(At(request->documentElement().firstChild(), QStringLiteral("Adatlap/Név")).peekText(), QStringLiteral("Alfa Kft."));

    // The value of b is itself made of references to a. Expanding these would let a short document
    // grow with each level, so the extract is refused, even though this one would come to just two
    // letters.
    const QString nested = QStringLiteral("<!DOCTYPE Cégjegyzék [<!ENTITY a \"x\"><!ENTITY b \"&a;&a;\">]>");
    EXPECT_FALSE(Convert(Extract(QStringLiteral("<Cégnév><Alrovat><Név>&b;</Név></Alrovat></Cégnév>"), QString(), nested)));

    // The file an external entity names is never read.
    const QString external = QStringLiteral("<!DOCTYPE Cégjegyzék [<!ENTITY k SYSTEM \"" VK_FIXTURES_DIR "/upgrade/extract-a-kft.xml\">]>");
    // This declaration does not fail the conversion: the reference simply adds nothing. The name
    // is expected to be exactly N, so any text taken from the file would show up behind it.
    request = Convert(Extract(QStringLiteral("<Cégnév><Alrovat><Név>N&k;</Név></Alrovat></Cégnév>"), QString(), external));
    ASSERT_TRUE(request);
    EXPECT_EQ(At(request->documentElement().firstChild(), QStringLiteral("Adatlap/Név")).peekText(), QStringLiteral("N"));
}

} // namespace
