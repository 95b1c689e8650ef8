// The edits of the court-form chain, one version at a time: each case runs one
// step on a small request and compares the part the step edits.

#include "UpgradeTestSupport.h"

#include "support/ScriptedPresenter.h"
#include "upgrade/CCSelector.h"
#include "upgrade/UpgradeVKDoc.h"
#include "upgrade/UpgradeVKDocSteps.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UTextUtils.h"

#include <gtest/gtest.h>

using namespace upgradetest;
using vk::xml::Node;

namespace {

// A compact picture: Name[attr=value](children), text as 'text', comments as <!--text-->.
QString Shape(const Node &N)
{
    // A worked picture: an element Alrovat with the attribute rovat="9", an empty child X and the
    // text szöveg prints as Alrovat[rovat=9](X,'szöveg'). The expected strings of the step table
    // are written in this form by hand, so any change to the punctuation here has to be carried
    // through all of them.
    switch (N.type()) {
    case vk::xml::NodeType::Element: {
        // The name comes first, and brackets or parentheses follow only if there is something to
        // put in them. An element without children therefore prints as a bare name, while one
        // holding an empty text node prints as Name(''). The table relies on that difference:
        // 4.2.1 expects KöltségtérítésÖsszeg('') where no cost was given, and 4.10.9 expects a
        // bare Cégjegyzékszám for an empty number.
        QString out = N.nodeName();
        QStringList attributes;
        // Attributes are listed in the order the node holds them, not sorted, so their order is
        // part of what a case compares. The 4.10.9 row that fills in cégjegyzékszám expects it
        // after Cégforma, as [Cégforma=09,cégjegyzékszám=01-09-123456].
        for (int i = 0; i < N.attributeCount(); ++i)
            attributes << N.attributeAt(i).nodeName() + u'=' + N.attributeAt(i).peekText();
        if (!attributes.isEmpty())
            out += u'[' + attributes.join(u',') + u']';
        QStringList children;
        // The children are walked in document order and each is drawn by the same function, down
        // to the leaves. Sibling order thus counts: 4.10.9 expects Cégjegyzékszám ahead of X but
        // Név and TagoltCím after it, and a step that put the right nodes in the wrong place would
        // fail.
        for (Node c = N.firstChild(); c; c = c.nextSibling())
            children << Shape(c);
        if (!children.isEmpty())
            out += u'(' + children.join(u',') + u')';
        return out;
    }
    case vk::xml::NodeType::Comment:
        return QStringLiteral("<!--%1-->").arg(N.peekText());
    // Whatever is neither element nor comment is drawn as quoted text. The text is neither trimmed
    // nor escaped, so surrounding spaces show: the 4.23.3 row expects Ország(' hu '), which proves
    // that the step leaves the stored value as it was. A quote or comma inside a text looks the
    // same as the picture's own punctuation.
    default:
        return u'\'' + N.peekText() + u'\'';
    }
}

// The element at a slash-separated path of names from the root; null when missing.
Node At(const vk::xml::Document &Document, const QString &Path)
{
    // The walk starts on the root, so an empty path returns the root itself. The name reservation
    // row of 4.2.1 uses this and gets a picture that begins with Nyomtatvány. The root's own name
    // must not be part of a path, since the first name is already looked up among its children.
    Node node = Document.documentElement();
    for (const QString &name : Path.split(u'/', Qt::SkipEmptyParts)) {
        // A name that was not found leaves node null, and this check ends the walk before the next
        // lookup is made on it. If the last name is the missing one, the loop simply ends and the
        // null node is returned below, so the caller sees the same result in both cases.
        if (node.isNull())
            return {};
        node = node.findChild(name);
    }
    return node;
}

// One row of the step table. A row holds a single step function and a request made for it alone,
// so no row depends on the edits of another version. The strings are plain pointers and are not
// owned: they must point to literals or to something else that outlives the test run.
struct TStepCase
{
    // Goes only into the generated test name, where everything but ASCII letters and digits turns
    // into an underscore. It is a narrow string read as UTF-8, unlike the UTF-16 fields below. Two
    // rows may share a name, because the row's index is put in front of it.
    const char *Name;
    // Called directly with the document and a flag. Steps that treat the two kinds of request
    // differently have a row for each: 4.0.0 expects a registration to lose Megnevezés from
    // KérelmezőAdatai, and a change request to keep it.
    TUpgradeStepEdit Step;
    // Must contain the request element too, not just its children. R and V supply that element for
    // the usual case; rows that need another Cégforma, an extra attribute or a name reservation
    // spell it out, as the 4.23.1 rows do with "03" and "10/Ny".
    const char16_t *Request; // the root's content
    // Names the part to draw after the step has run, so it has to use the names as they are after
    // the edit. A narrow path keeps the picture short, but it also hides changes elsewhere: rows
    // whose step edits several sections name the whole request, REG or CHG alone.
    const char16_t *Path;    // from the root
    // The full picture of the node at Path, compared character by character. Example from 4.5.0:
    // Adószám 12345678-2-42-99 is expected as '12345678242', the first eleven digits without
    // separators, and AdóazonosítóJel "8123456789 01" as '8123456789', the first ten.
    const char16_t *Expected;
};

// Holds no state of its own; it only ties the test body to its parameter type. Each row gets a
// fresh fixture and builds its own document, so rows can run alone, in any order or filtered by
// name.
class StepEdits : public ::testing::TestWithParam<TStepCase>
{
};

// Runs once for each row: the request is wrapped into a document, the step edits that document in
// place, and the part at Path is drawn and compared. Both checks are non-fatal, so one run reports
// a wrong flag as well as a wrong picture.
TEST_P(StepEdits, EditTheirPartOfTheRequest)
{
    const TStepCase &c = GetParam();
    vk::xml::DocumentPtr document = StampedCourtForm(QStringLiteral("4.0.0.0"), QString::fromUtf16(c.Request));
    vktest::ScriptedPresenter presenter;
    // Starts as false and is expected to be false still after the step, including in rows where
    // the tree was clearly edited. The flag therefore does not mean that the document was
    // modified, and a step in this table that set it for an ordinary rename or removal would fail
    // here.
    bool changed = false;
    // Traced for the 4.2.1 row with cost only: before the call Adatlap holds an empty Illeték,
    // Költségtérítés 5000 and a proof with the text csekk. Afterwards the first two are gone from
    // Adatlap, and the proof holds an inner FizetésiIgazolás with csekk and a KöltségtérítésÖsszeg
    // with 5000. No IlletékÖsszeg is expected, as the duty was empty.
    c.Step(*document, changed);
    EXPECT_FALSE(changed);
    // Looked up only after the step: a step may replace or move nodes, so a node fetched earlier
    // could be one that no longer belongs to the tree.
    const Node node = At(*document, QString::fromUtf16(c.Path));
    // A missing node is turned into the word (none), so that a wrong path or a node removed by
    // mistake shows up as a readable mismatch instead of an empty picture. No element picture can
    // look like this, since those begin with the element's name.
    EXPECT_EQ(node.isNull() ? QStringLiteral("(none)") : Shape(node), QString::fromUtf16(c.Expected));
}

// Wraps the content of a registration by joining adjacent literals at compile time. The argument
// must therefore be one or more u"" literals, not a variable. Several literals on consecutive
// lines still count as one macro argument, because there is no comma outside the quotes. The fixed
// form 09 is why pictures of the whole request start with [Cégforma=09].
#define R(x) u"<CégbejegyzésiKérelem Cégforma=\"09\">" x u"</CégbejegyzésiKérelem>"
// The same wrapper for a change request. Giving one content to both wrappers shows whether a step
// looks at the kind of request: 4.10.5 turns x into 1 in a registration, but is expected to leave
// X alone in a change request.
#define V(x) u"<VáltozásbejegyzésiKérelem Cégforma=\"09\">" x u"</VáltozásbejegyzésiKérelem>"
// The first name of a path into a document made with R, joined to the rest as a literal, as in REG
// u"/Adatlap". It has to match the element name inside R, as CHG has to match V; mixing the pairs
// finds nothing and the row fails with (none).
#define REG u"CégbejegyzésiKérelem"
#define CHG u"VáltozásbejegyzésiKérelem"

// Rows follow the version order of the steps. Many come in pairs, one where the step acts and one
// where it must hold back: 4.10.9 fills a missing cégjegyzékszám attribute, but leaves an existing
// one and adds none for an empty number. Add the holding-back row too when a step gets a new
// condition. A row's position is part of its test name, so inserting one in the middle renumbers
// the tests after it; nothing else depends on the order.
const TStepCase CStepCases[] = {
    // --- 3.1.0
    {"3.1.0 data sheet items", UpgradeVKStep_3_1_0,
     R(u"<Adatlap><ElektronikusFizetés/><KérelmezőAdatai><Név>A</Név><TEÁOR_08>1</TEÁOR_08></KérelmezőAdatai>"
       u"<Mellékletek><Melléklet><Darab>2</Darab><Név>x</Név></Melléklet><Melléklet><Darab>3</Darab></Melléklet></Mellékletek>"
       u"<NemCsatoltOkiratok><Okirat><Darab>1</Darab></Okirat></NemCsatoltOkiratok><TörvényességiVizsgálat/></Adatlap>"),
     REG u"/Adatlap",
     u"Adatlap(KérelmezőAdatai(Név('A')),Mellékletek(Melléklet(Név('x')),Melléklet),NemCsatoltOkiratok(Okirat))"},
    {"3.1.0 old activity codes and deed language", UpgradeVKStep_3_1_0,
     R(u"<ÁltalánosAdatok><AlapítóOkiratKelte><Alrovat><OkiratDátuma>2001</OkiratDátuma><OkiratNyelve>hu</OkiratNyelve></Alrovat></AlapítóOkiratKelte>"
       u"<CégTevékenységiKöre><Alrovat><TEÁOR_92>1</TEÁOR_92><TEÁOR_98>2</TEÁOR_98><TEÁOR_03>3</TEÁOR_03><TEÁOR_08>4</TEÁOR_08><TEÁOR08>0111</TEÁOR08></Alrovat></CégTevékenységiKöre>"
       u"</ÁltalánosAdatok>"),
     REG u"/ÁltalánosAdatok",
     u"ÁltalánosAdatok(AlapítóOkiratKelte(Alrovat(OkiratDátuma('2001'))),CégTevékenységiKöre(Alrovat(TEÁOR08('0111'))))"},
    {"3.1.0 pledge emptied, share transfer heading", UpgradeVKStep_3_1_0,
     R(u"<CégformátólFüggőAdatok><ÜzletrészenJelzálog rovat=\"9\"><Alrovat><X/></Alrovat>szöveg</ÜzletrészenJelzálog>"
       u"<Részvényátruházás fejléc=\"régi\"/></CégformátólFüggőAdatok>"),
     REG u"/CégformátólFüggőAdatok",
     u"CégformátólFüggőAdatok(ÜzletrészenJelzálog[rovat=9],Részvényátruházás[fejléc=A részvény átruházását az alapszabály korlátozza])"},
    // --- 4.0.0
    {"4.0.0 registration", UpgradeVKStep_4_0_0,
     R(u"<Adatlap><KérelmezőAdatai><Megnevezés>a</Megnevezés><Név>N</Név><Megnevezés>b</Megnevezés></KérelmezőAdatai></Adatlap>"
       u"<ÁltalánosAdatok><CégTevékenységiKöre><Alrovat><TEÁOR08>1</TEÁOR08><Főtevékenység>1</Főtevékenység><Főtevékenység>0</Főtevékenység></Alrovat></CégTevékenységiKöre></ÁltalánosAdatok>"),
     REG,
     u"CégbejegyzésiKérelem[Cégforma=09](Adatlap(KérelmezőAdatai(Név('N'))),ÁltalánosAdatok(CégTevékenységiKöre(Alrovat(TEÁOR08('1')))))"},
    {"4.0.0 change request keeps its applicant's name", UpgradeVKStep_4_0_0,
     V(u"<Adatlap><KérelmezőAdatai><Megnevezés>a</Megnevezés></KérelmezőAdatai></Adatlap>"
       u"<ÁltalánosAdatok><CégTevékenységiKöre><Alrovat><Főtevékenység>1</Főtevékenység></Alrovat></CégTevékenységiKöre></ÁltalánosAdatok>"),
     CHG,
     u"VáltozásbejegyzésiKérelem[Cégforma=09](Adatlap(KérelmezőAdatai(Megnevezés('a'))),ÁltalánosAdatok(CégTevékenységiKöre(Alrovat)))"},
    // --- 4.1.1, 4.1.3
    {"4.1.1 owner heading", UpgradeVKStep_4_1_1,
     R(u"<CégformátólFüggőAdatok><Cégtulajdonos rovat=\"1\" fejléc=\"régi\"/></CégformátólFüggőAdatok>"),
     REG u"/CégformátólFüggőAdatok/Cégtulajdonos", u"Cégtulajdonos[rovat=1,fejléc=Az egyéni cég tagjának adatai]"},
    {"4.1.1 no heading added", UpgradeVKStep_4_1_1,
     R(u"<CégformátólFüggőAdatok><Cégtulajdonos rovat=\"1\"/></CégformátólFüggőAdatok>"),
     REG u"/CégformátólFüggőAdatok/Cégtulajdonos", u"Cégtulajdonos[rovat=1]"},
    {"4.1.3 branch manager's foreign residence", UpgradeVKStep_4_1_3,
     R(u"<CégformátólFüggőAdatok><KülföldiVállalkozásFióktelepénekVezetőTisztségviselői>"
       u"<Alrovat><Személymutató><Név>N</Név><Lakóhely><Hely>Wien</Hely></Lakóhely></Személymutató></Alrovat>"
       u"<Alrovat><Lakóhely/></Alrovat></KülföldiVállalkozásFióktelepénekVezetőTisztségviselői></CégformátólFüggőAdatok>"),
     REG u"/CégformátólFüggőAdatok/KülföldiVállalkozásFióktelepénekVezetőTisztségviselői",
     u"KülföldiVállalkozásFióktelepénekVezetőTisztségviselői(Alrovat(Személymutató(Név('N'),KülföldiLakóhely(Hely('Wien')))),Alrovat(Lakóhely))"},
    // --- 4.2.1
    {"4.2.1 proof of payment with cost only", UpgradeVKStep_4_2_1,
     R(u"<Adatlap><KérelmezőAdatai/><Illeték></Illeték><Költségtérítés>5000</Költségtérítés>"
       u"<FizetésMódja><FizetésiIgazolás>csekk</FizetésiIgazolás></FizetésMódja></Adatlap>"),
     REG u"/Adatlap",
     u"Adatlap(KérelmezőAdatai,FizetésMódja(FizetésiIgazolás(FizetésiIgazolás('csekk'),KöltségtérítésÖsszeg('5000'))))"},
    {"4.2.1 payment statement", UpgradeVKStep_4_2_1,
     R(u"<Adatlap><Illeték>30000</Illeték><FizetésMódja><FizetésiNyilatkozat><X/><IlletékÜgyazonosító>I1</IlletékÜgyazonosító>"
       u"<KöltségtérítésÜgyazonosító>K1</KöltségtérítésÜgyazonosító></FizetésiNyilatkozat></FizetésMódja></Adatlap>"),
     REG u"/Adatlap/FizetésMódja",
     u"FizetésMódja(FizetésiNyilatkozat(X,Illeték(IlletékÜgyazonosító('I1'),IlletékÖsszeg('30000')),"
     u"Költségtérítés(KöltségtérítésÜgyazonosító('K1'),KöltségtérítésÖsszeg(''))))"},
    {"4.2.1 name reservation", UpgradeVKStep_4_2_1,
     u"<NévfoglalásiKérelem><Adatlap><ElektronikusFizetés/><Illeték>1</Illeték></Adatlap></NévfoglalásiKérelem>", u"",
     u"Nyomtatvány(NévfoglalásiKérelem(Adatlap(IlletékÖsszeg('1'))))"},
    // --- 4.4.0
    {"4.4.0 public-benefit rovats", UpgradeVKStep_4_4_0,
     R(u"<CégformátólFüggőAdatok><KözhasznúságiFokozat/><KhtTagokAdatai/><Cégtulajdonos/><KhtFelelősSzervezet/></CégformátólFüggőAdatok>"),
     REG u"/CégformátólFüggőAdatok", u"CégformátólFüggőAdatok(Cégtulajdonos)"},
    {"4.4.0 representatives' tax numbers", UpgradeVKStep_4_4_0,
     R(u"<ÁltalánosAdatok><KépviseletreJogosultak>"
       u"<Alrovat><TermészetesSzemély><Személymutató><AdóazonosítóJel>8 123 456 789</AdóazonosítóJel></Személymutató></TermészetesSzemély></Alrovat>"
       u"<Alrovat><TermészetesSzemély><Személymutató><AdóazonosítóJel>1234567890</AdóazonosítóJel></Személymutató></TermészetesSzemély></Alrovat>"
       u"<Alrovat><TermészetesSzemély><Személymutató><AdóazonosítóJel> </AdóazonosítóJel></Személymutató></TermészetesSzemély></Alrovat>"
       u"<Alrovat><Cégmutató><CégAzonosító><Adószám>12345678-2-42</Adószám></CégAzonosító></Cégmutató></Alrovat>"
       u"<Alrovat><Cégmutató><CégAzonosító><Adószám>ATU1234</Adószám></CégAzonosító></Cégmutató></Alrovat>"
       u"</KépviseletreJogosultak></ÁltalánosAdatok>"),
     REG u"/ÁltalánosAdatok/KépviseletreJogosultak",
     u"KépviseletreJogosultak(Alrovat(TermészetesSzemély(Személymutató(AdóazonosítóJel('8123456789')))),"
     u"Alrovat(TermészetesSzemély(Személymutató(KülföldiAdóazonosítóJel('1234567890')))),"
     u"Alrovat(TermészetesSzemély(Személymutató(AdóazonosítóJel))),"
     u"Alrovat(Cégmutató(CégAzonosító(Adószám('12345678242')))),"
     u"Alrovat(Cégmutató(CégAzonosító(KülföldiAdószám('ATU1234')))))"},
    // --- 4.5.0
    {"4.5.0 tax numbers cut", UpgradeVKStep_4_5_0,
     R(u"<X><Adószám>12345678-2-42-99</Adószám><Y><AdóazonosítóJel>8123456789 01</AdóazonosítóJel></Y></X>"),
     REG u"/X", u"X(Adószám('12345678242'),Y(AdóazonosítóJel('8123456789')))"},
    // --- 4.5.1
    {"4.5.1 proof of payment replaced by the amounts", UpgradeVKStep_4_5_1,
     R(u"<Adatlap><KérelmezőAdatai/><FizetésMódja><FizetésiIgazolás><FizetésiIgazolás>csekk</FizetésiIgazolás>"
       u"<KöltségtérítésÖsszeg>5000</KöltségtérítésÖsszeg></FizetésiIgazolás></FizetésMódja><EljárásAdatai/>"
       u"<NemCsatoltOkiratok/><NemCsatoltOkiratok/></Adatlap>"),
     REG u"/Adatlap", u"Adatlap(KérelmezőAdatai,KöltségtérítésÖsszeg('5000'),IlletékÖsszeg(''),EljárásAdatai)"},
    {"4.5.1 the statement's amounts win", UpgradeVKStep_4_5_1,
     R(u"<Adatlap><FizetésMódja><FizetésiIgazolás><IlletékÖsszeg>1</IlletékÖsszeg><KöltségtérítésÖsszeg>2</KöltségtérítésÖsszeg></FizetésiIgazolás>"
       u"<FizetésiNyilatkozat><Illeték><IlletékÖsszeg>3</IlletékÖsszeg></Illeték></FizetésiNyilatkozat></FizetésMódja></Adatlap>"),
     REG u"/Adatlap", u"Adatlap(KöltségtérítésÖsszeg('2'),IlletékÖsszeg('3'))"},
    {"4.5.1 a second payment mode gives no second pair", UpgradeVKStep_4_5_1,
     R(u"<Adatlap><FizetésMódja><FizetésiIgazolás><IlletékÖsszeg>1</IlletékÖsszeg><KöltségtérítésÖsszeg>2</KöltségtérítésÖsszeg></FizetésiIgazolás></FizetésMódja>"
       u"<FizetésMódja><FizetésiIgazolás><IlletékÖsszeg>7</IlletékÖsszeg></FizetésiIgazolás></FizetésMódja></Adatlap>"),
     REG u"/Adatlap", u"Adatlap(KöltségtérítésÖsszeg('2'),IlletékÖsszeg('1'))"},
    {"4.5.1 countries, VAT items of a registration", UpgradeVKStep_4_5_1,
     R(u"<Adatlap><ÁfaNyilatkozat><f-pont-1/><a-pont/><Főtevékenység/><f-pont-1/></ÁfaNyilatkozat></Adatlap>"
       u"<X><TagoltCím><Ország>HUN</Ország></TagoltCím></X>"),
     REG, u"CégbejegyzésiKérelem[Cégforma=09](Adatlap(ÁfaNyilatkozat(a-pont)),X(TagoltCím(Ország('HU'))))"},
    {"4.5.1 foreign representatives regrouped", UpgradeVKStep_4_5_1,
     R(u"<CégformátólFüggőAdatok><KülföldiVállalkozásFióktelepénekVezetőTisztségviselői><Alrovat><X/><Személymutató><Név>N</Név></Személymutató>"
       u"<CégAzonosító><Név>C</Név></CégAzonosító><VáltozásIdőpontja/></Alrovat></KülföldiVállalkozásFióktelepénekVezetőTisztségviselői>"
       u"<KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete><Alrovat><CégAzonosító/></Alrovat></KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete></CégformátólFüggőAdatok>"),
     REG u"/CégformátólFüggőAdatok",
     u"CégformátólFüggőAdatok(KülföldiVállalkozásFióktelepénekVezetőTisztségviselői(Alrovat(X,TermészetesSzemély(Személymutató(Név('N'))),"
     u"Cégmutató(CégAzonosító(Név('C'))),VáltozásIdőpontja)),KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete(Alrovat(Cégmutató(CégAzonosító))))"},
    {"4.5.1 registration loses the public-benefit grade", UpgradeVKStep_4_5_1,
     R(u"<ÁltalánosAdatok><KözhasznúságiFokozat><Alrovat><Fokozat>1</Fokozat><MegszerzésDátuma>2001</MegszerzésDátuma></Alrovat>"
       u"</KözhasznúságiFokozat><CégTevékenységiKöre/></ÁltalánosAdatok>"),
     REG u"/ÁltalánosAdatok",
     u"ÁltalánosAdatok(KözhasznúságiFokozat(Alrovat(MegszerzésDátuma('2001'))),CégTevékenységiKöre)"},
    {"4.5.1 change request: activities and contract template", UpgradeVKStep_4_5_1,
     V(u"<Adatlap><EljárásAdatai><Szerződésminta/><SzerződésmintáraÁttérés/><Y/></EljárásAdatai></Adatlap>"
       u"<ÁltalánosAdatok><CégTevékenységiKöre/><KözhasznúságiFokozat><Alrovat><Fokozat>1</Fokozat></Alrovat></KözhasznúságiFokozat>"
       u"<CégTevékenységiKöre/></ÁltalánosAdatok>"),
     CHG,
     u"VáltozásbejegyzésiKérelem[Cégforma=09](Adatlap(EljárásAdatai(Y)),ÁltalánosAdatok(KözhasznúságiFokozat(Alrovat)))"},
    // --- 4.7.0
    {"4.7.0 public-benefit flag of activities", UpgradeVKStep_4_7_0,
     R(u"<ÁltalánosAdatok><CégTevékenységiKöre><Alrovat><Közhasznú/><A/><Közhasznú/></Alrovat><Más><Közhasznú/></Más></CégTevékenységiKöre></ÁltalánosAdatok>"),
     REG u"/ÁltalánosAdatok/CégTevékenységiKöre", u"CégTevékenységiKöre(Alrovat(A),Más)"},
    // --- 4.10.0
    {"4.10.0 identity data of foreign representatives", UpgradeVKStep_4_10_0,
     R(u"<ÁltalánosAdatok><KépviseletreJogosultak><Alrovat><E-mail/><X/></Alrovat></KépviseletreJogosultak></ÁltalánosAdatok>"
       u"<CégformátólFüggőAdatok><Cégtulajdonos><Alrovat><Felelősség/><Pótbefizetés/><Z/></Alrovat></Cégtulajdonos>"
       u"<KülföldiVállalkozásKépviselője><Alrovat><TermészetesSzemély><Személymutató><Név>N</Név><SzületésiIdő/><AdóazonosítóJel/>"
       u"<KülföldiAdóazonosítóJel/><Ország/><NincsAdóazonosítóJel/><Lakóhely/></Személymutató></TermészetesSzemély></Alrovat></KülföldiVállalkozásKépviselője>"
       u"<KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete><Alrovat><Cégmutató><CégAzonosító><Név>C</Név><NyilvántartásiSzám/><KülföldiNyilvántartásiSzám/>"
       u"<KülföldiNyilvántartóHatóságNeve/></CégAzonosító></Cégmutató></Alrovat></KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete></CégformátólFüggőAdatok>"),
     REG,
     u"CégbejegyzésiKérelem[Cégforma=09](ÁltalánosAdatok(KépviseletreJogosultak(Alrovat(X))),CégformátólFüggőAdatok(Cégtulajdonos(Alrovat(Z)),"
     u"KülföldiVállalkozásKépviselője(Alrovat(TermészetesSzemély(Személymutató(Név('N'),Lakóhely)))),"
     u"KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete(Alrovat(Cégmutató(CégAzonosító(Név('C')))))))"},
    // --- 4.10.5
    {"4.10.5 an x becomes 1", UpgradeVKStep_4_10_5,
     R(u"<Adatlap><ÁfaNyilatkozat><a-pont>x</a-pont></ÁfaNyilatkozat></Adatlap>"), REG u"/Adatlap/ÁfaNyilatkozat/a-pont", u"a-pont('1')"},
    {"4.10.5 another value stays", UpgradeVKStep_4_10_5,
     R(u"<Adatlap><ÁfaNyilatkozat><a-pont>xx</a-pont></ÁfaNyilatkozat></Adatlap>"), REG u"/Adatlap/ÁfaNyilatkozat/a-pont", u"a-pont('xx')"},
    {"4.10.5 not in a change request", UpgradeVKStep_4_10_5,
     V(u"<Adatlap><ÁfaNyilatkozat><a-pont>X</a-pont></ÁfaNyilatkozat></Adatlap>"), CHG u"/Adatlap/ÁfaNyilatkozat/a-pont", u"a-pont('X')"},
    // --- 4.10.6, 4.10.8
    {"4.10.6 bailiff members", UpgradeVKStep_4_10_6,
     R(u"<CégformátólFüggőAdatok><VégrehajtóIrodaTagjai/><VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai><Alrovat><SzavazatiJogTerjedelme/>"
       u"<Személymutató><Név>N</Név><KülföldiAdóazonosítóJel/><Ország/><NincsAdóazonosítóJel/></Személymutató></Alrovat>"
       u"</VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai></CégformátólFüggőAdatok>"),
     REG u"/CégformátólFüggőAdatok",
     u"CégformátólFüggőAdatok(VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai(Alrovat(Személymutató(Név('N')))))"},
    {"4.10.8 official electronic contact", UpgradeVKStep_4_10_8,
     R(u"<ÁltalánosAdatok><CégHivatalosElektronikusElérhetősége/><Cégnév/></ÁltalánosAdatok>"), REG u"/ÁltalánosAdatok", u"ÁltalánosAdatok(Cégnév)"},
    // --- 4.10.9
    {"4.10.9 company identifier split", UpgradeVKStep_4_10_9,
     V(u"<Adatlap><X/><CégAzonosító><Cégjegyzékszám>01-09-123456</Cégjegyzékszám><Név>Alfa Kft.</Név><TagoltCím><Hely>Budapest</Hely></TagoltCím>"
       u"<Adószám>1</Adószám></CégAzonosító><EljárásAdatai><Szerződésminta/><Y/></EljárásAdatai></Adatlap>"),
     CHG u"/Adatlap",
     u"Adatlap(Cégjegyzékszám('01-09-123456'),X,Név('Alfa Kft.'),TagoltCím(Hely('Budapest')),EljárásAdatai(Y))"},
    // The data sheet's number mirrors the request's attribute once bound: the
    // attribute takes the number a file of this age held only in its identifier.
    {"4.10.9 the number also goes into the request's attribute", UpgradeVKStep_4_10_9,
     V(u"<Adatlap><CégAzonosító><Cégjegyzékszám>01-09-123456</Cégjegyzékszám></CégAzonosító></Adatlap>"), CHG,
     u"VáltozásbejegyzésiKérelem[Cégforma=09,cégjegyzékszám=01-09-123456](Adatlap(Cégjegyzékszám('01-09-123456')))"},
    {"4.10.9 an attribute the request has stays", UpgradeVKStep_4_10_9,
     u"<VáltozásbejegyzésiKérelem Cégforma=\"09\" cégjegyzékszám=\"0109654321\"><Adatlap><CégAzonosító>"
     u"<Cégjegyzékszám>01-09-123456</Cégjegyzékszám></CégAzonosító></Adatlap></VáltozásbejegyzésiKérelem>",
     CHG, u"VáltozásbejegyzésiKérelem[Cégforma=09,cégjegyzékszám=0109654321](Adatlap(Cégjegyzékszám('01-09-123456')))"},
    {"4.10.9 an empty number fills no attribute", UpgradeVKStep_4_10_9,
     V(u"<Adatlap><CégAzonosító><Cégjegyzékszám/></CégAzonosító></Adatlap>"), CHG,
     u"VáltozásbejegyzésiKérelem[Cégforma=09](Adatlap(Cégjegyzékszám))"},
    {"4.10.9 registration keeps its identifier", UpgradeVKStep_4_10_9,
     R(u"<Adatlap><CégAzonosító><Név>A</Név></CégAzonosító></Adatlap>"), REG u"/Adatlap", u"Adatlap(CégAzonosító(Név('A')))"},
    {"4.10.9 capital date, state owner", UpgradeVKStep_4_10_9,
     R(u"<ÁltalánosAdatok><JegyzettTőke><Alrovat><Összeg>1</Összeg><VáltozásIdőpontja/></Alrovat></JegyzettTőke>"
       u"<TulajdonosiJoggyakorló><Alrovat><Cégmutató><CégAzonosító><TagoltCím/><Név>Állam</Név><Adószám/></CégAzonosító></Cégmutató><VáltozásIdőpontja/></Alrovat>"
       u"<Alrovat><Cégmutató><Más/></Cégmutató></Alrovat></TulajdonosiJoggyakorló></ÁltalánosAdatok>"),
     REG u"/ÁltalánosAdatok",
     u"ÁltalánosAdatok(JegyzettTőke(Alrovat(Összeg('1'))),TulajdonosiJoggyakorló(Alrovat(Név('Állam'),TagoltCím,VáltozásIdőpontja),Alrovat))"},
    // --- 4.10.12
    {"4.10.12 merger kinds", UpgradeVKStep_4_10_12,
     R(u"<ÁltalánosAdatok><JegyzettTőke><Alrovat><Szövegesen/></Alrovat></JegyzettTőke><Jogelőd>"
       u"<Alrovat><A/><EgyesülésMódja>Beolvadás</EgyesülésMódja><B/></Alrovat>"
       u"<Alrovat><EgyesülésMódja>Az előző pontba nem tartozó olyan beolvadás, ahol a cég egyedüli tagjával egyesül</EgyesülésMódja></Alrovat>"
       u"<Alrovat><EgyesülésMódja>Szétválás</EgyesülésMódja></Alrovat></Jogelőd></ÁltalánosAdatok>"),
     REG u"/ÁltalánosAdatok",
     u"ÁltalánosAdatok(JegyzettTőke(Alrovat),Jogelőd(Alrovat(A,JogutódlásTípus('Beolvadás'),B),"
     u"Alrovat(JogutódlásTípus('Cég egyedüli tagjába történő beolvadás')),Alrovat(JogutódlásTípus(''))))"},
    // --- 4.10.13
    {"4.10.13 chamber number cut to 20", UpgradeVKStep_4_10_13,
     R(u"<Adatlap><JogiKépviselőAdatai><Név>Ü</Név><KamaraiTagság><Számjel>1234567890123456789012345</Számjel></KamaraiTagság><X/></JogiKépviselőAdatai></Adatlap>"),
     REG u"/Adatlap/JogiKépviselőAdatai", u"JogiKépviselőAdatai(Név('Ü'),KamaraiAzonosítóSzám('12345678901234567890'),X)"},
    {"4.10.13 chamber membership without number", UpgradeVKStep_4_10_13,
     u"<NévfoglalásiKérelem><Adatlap><JogiKépviselőAdatai><KamaraiTagság/></JogiKépviselőAdatai></Adatlap></NévfoglalásiKérelem>",
     u"NévfoglalásiKérelem/Adatlap/JogiKépviselőAdatai", u"JogiKépviselőAdatai"},
    {"4.10.13 offices move before the person", UpgradeVKStep_4_10_13,
     R(u"<ÁltalánosAdatok><KépviseletreJogosultak>"
       u"<Alrovat><A/><TermészetesSzemély><Tisztség><VezetőTisztségviselő>üzletvezetésre jogosult tag</VezetőTisztségviselő></Tisztség><Név>N</Név></TermészetesSzemély></Alrovat>"
       u"<Alrovat><TermészetesSzemély><Tisztség><VezetőTisztségviselő>ügyvezető</VezetőTisztségviselő></Tisztség></TermészetesSzemély></Alrovat>"
       u"</KépviseletreJogosultak><KözhasznúságiFokozat><Alrovat><MódosításDátuma/></Alrovat></KözhasznúságiFokozat>"
       u"<Más><TermészetesSzemély><Tisztség/><Név>M</Név></TermészetesSzemély></Más></ÁltalánosAdatok>"),
     REG u"/ÁltalánosAdatok",
     u"ÁltalánosAdatok(KépviseletreJogosultak(Alrovat(A,Tisztség(VezetőTisztségviselő('')),TermészetesSzemély(Név('N'))),"
     u"Alrovat(Tisztség(VezetőTisztségviselő('ügyvezető')),TermészetesSzemély)),KözhasznúságiFokozat(Alrovat),"
     u"Más(TermészetesSzemély(Név('M'))))"},
    {"4.10.13 change request: winding up and shares", UpgradeVKStep_4_10_13,
     V(u"<ÁltalánosAdatok><Végelszámolás><Alrovat><Egyszerűsített>igen</Egyszerűsített><Közzétéve/></Alrovat></Végelszámolás></ÁltalánosAdatok>"
       u"<CégformátólFüggőAdatok><BemutatóraSzólóRészvények><Alrovat><Részvény><Név/><Darab>1</Darab></Részvény></Alrovat></BemutatóraSzólóRészvények>"
       u"<NévreSzólóRészvények><Alrovat><Részvény><Részvényfajta/><Részvényosztály/><Sorozatszám/><Név/><Darab>2</Darab></Részvény></Alrovat></NévreSzólóRészvények>"
       u"</CégformátólFüggőAdatok>"),
     CHG,
     u"VáltozásbejegyzésiKérelem[Cégforma=09](ÁltalánosAdatok(Végelszámolás(Alrovat(TovábbiakbanNemEgyszerűsített('igen')))),"
     u"CégformátólFüggőAdatok(BemutatóraSzólóRészvények(Alrovat(Részvény(Darab('1')))),NévreSzólóRészvények(Alrovat(Részvény(Darab('2'))))))"},
    // --- VAT declaration items
    {"4.10.14", UpgradeVKStep_4_10_14,
     R(u"<Adatlap><ÁfaNyilatkozat><e-pont-2/><e-pont-1/><e-pont-4/><e-pont-5/><e-pont-2/></ÁfaNyilatkozat></Adatlap>"),
     REG u"/Adatlap/ÁfaNyilatkozat", u"ÁfaNyilatkozat(e-pont-1)"},
    {"4.10.15", UpgradeVKStep_4_10_15,
     V(u"<ÁltalánosAdatok><CégHivatalosElektronikusElérhetősége/></ÁltalánosAdatok>"), CHG u"/ÁltalánosAdatok", u"ÁltalánosAdatok"},
    {"4.10.16", UpgradeVKStep_4_10_16,
     R(u"<Adatlap><ÁfaNyilatkozat><b-pont-U/><b-pont/><b-pont-U/></ÁfaNyilatkozat></Adatlap>"),
     REG u"/Adatlap/ÁfaNyilatkozat", u"ÁfaNyilatkozat(b-pont)"},
    {"4.10.18 EU country list", UpgradeVKStep_4_10_18,
     R(u"<Adatlap><ÁfaNyilatkozat><d-pont-nev>at, hu, de ,AT</d-pont-nev></ÁfaNyilatkozat></Adatlap>"),
     REG u"/Adatlap/ÁfaNyilatkozat/d-pont-nev", u"d-pont-nev('AT,DE')"},
    // --- 4.10.19
    {"4.10.19 registration renames", UpgradeVKStep_4_10_19,
     R(u"<Adatlap><EljárásAdatai><Névfoglalás>1</Névfoglalás></EljárásAdatai></Adatlap>"
       u"<ÁltalánosAdatok><Cégforma><Megnevezés>Kft</Megnevezés></Cégforma><CégTevékenységiKöre><Alrovat><Megnevezés>a</Megnevezés></Alrovat>"
       u"<Alrovat1><Megnevezés>b</Megnevezés></Alrovat1><Más><Megnevezés>c</Megnevezés></Más></CégTevékenységiKöre>"
       u"<Jogelőd><Alrovat><Elnevezése>J</Elnevezése></Alrovat></Jogelőd><Jogutód><Alrovat><Elnevezése>U</Elnevezése></Alrovat></Jogutód>"
       u"<CégiratokFordítása><Alrovat><Nyelv>en</Nyelv></Alrovat></CégiratokFordítása></ÁltalánosAdatok>"
       u"<CégformátólFüggőAdatok><VállalatTípusa><Alrovat><Típus>1</Típus></Alrovat></VállalatTípusa>"
       u"<ÜgyvezetésTípusa><Alrovat><Típus>2</Típus></Alrovat></ÜgyvezetésTípusa><EuRtRészvény><Alrovat><Részvény/></Alrovat></EuRtRészvény></CégformátólFüggőAdatok>"),
     REG,
     u"CégbejegyzésiKérelem[Cégforma=09](Adatlap(EljárásAdatai(NévfoglalásiHatározat('1'))),"
     u"ÁltalánosAdatok(Cégforma(CégformaMegnevezés('Kft')),CégTevékenységiKöre(Alrovat(TevékenységiKörMegnevezés('a')),"
     u"Alrovat1(TevékenységiKörMegnevezés('b')),Más(Megnevezés('c'))),Jogelőd(Alrovat(JogelődElnevezése('J'))),"
     u"Jogutód(Alrovat(Elnevezése('U'))),CégiratokFordítása(Alrovat(CégiratNyelve('en')))),"
     u"CégformátólFüggőAdatok(VállalatTípusa(Alrovat(Típus('1'))),ÜgyvezetésTípusa(Alrovat(RtÜgyvezetésTípusa('2'))),"
     u"EuRtRészvény(Alrovat(RészvényAdatok))))"},
    {"4.10.19 change request renames", UpgradeVKStep_4_10_19,
     V(u"<ÁltalánosAdatok><Cégforma><Megnevezés>Kft</Megnevezés></Cégforma><Jogutód><Alrovat><Elnevezése>U</Elnevezése></Alrovat></Jogutód></ÁltalánosAdatok>"
       u"<CégformátólFüggőAdatok><VállalatTípusa><Alrovat><Típus>1</Típus></Alrovat></VállalatTípusa>"
       u"<KülföldiVállalkozásAdatai><Alrovat><Cégforma>GmbH</Cégforma></Alrovat></KülföldiVállalkozásAdatai></CégformátólFüggőAdatok>"),
     CHG,
     u"VáltozásbejegyzésiKérelem[Cégforma=09](ÁltalánosAdatok(Cégforma(Megnevezés('Kft')),Jogutód(Alrovat(JogutódElnevezése('U')))),"
     u"CégformátólFüggőAdatok(VállalatTípusa(Alrovat(VállalatTípus('1'))),KülföldiVállalkozásAdatai(Alrovat(KülföldiCégforma('GmbH')))))"},
    // --- 4.10.21
    {"4.10.21 registration", UpgradeVKStep_4_10_21,
     R(u"<Adatlap><EljárásAdatai><ÁtvevőTársaság/><ÁtvevőTársaság/></EljárásAdatai><KisadózóiNyilatkozat/></Adatlap>"
       u"<ÁltalánosAdatok><Jogelőd><Alrovat><KülföldiNyilvántartásiSzám/><KülföldiNyilvántartóHatóságNeve/><KülföldiNyilvántartásiSzám/></Alrovat></Jogelőd>"
       u"<Jogutód><Alrovat><KülföldiNyilvántartásiSzám/></Alrovat></Jogutód>"
       u"<TőkeegyesítőJogelőd><Alrovat><TőkeegyesítőJogutódlásTípus>Társaság egyedüli tagjába történő beolvadás, vagy azonos részedesési aránnyal tulajdonolt társaságok egyesülése</TőkeegyesítőJogutódlásTípus></Alrovat></TőkeegyesítőJogelőd>"
       u"<ElektronikusElérhetőség><Alrovat><Email>a@b.hu</Email></Alrovat></ElektronikusElérhetőség></ÁltalánosAdatok>"),
     REG,
     u"CégbejegyzésiKérelem[Cégforma=09](Adatlap(EljárásAdatai),ÁltalánosAdatok(Jogelőd(Alrovat),Jogutód(Alrovat(KülföldiNyilvántartásiSzám)),"
     u"TőkeegyesítőJogelőd(Alrovat(TőkeegyesítőJogutódlásTípus('Társaság egyedüli tagjába történő beolvadás, vagy azonos részesedési aránnyal tulajdonolt társaságok egyesülése'))),"
     u"ElektronikusElérhetőség(Alrovat(E-mail('a@b.hu')))))"},
    {"4.10.21 change request", UpgradeVKStep_4_10_21,
     V(u"<Adatlap><KisadózóiNyilatkozat/></Adatlap><ÁltalánosAdatok><Jogutód><Alrovat><KülföldiNyilvántartásiSzám/></Alrovat></Jogutód>"
       u"<TőkeegyesítőJogutód><Alrovat><TőkeegyesítőJogutódlásTípus>Társaság egyedüli tagjába történő beolvadás, vagy azonos részedesési aránnyal tulajdonolt társaságok egyesülése</TőkeegyesítőJogutódlásTípus></Alrovat></TőkeegyesítőJogutód></ÁltalánosAdatok>"),
     CHG,
     u"VáltozásbejegyzésiKérelem[Cégforma=09](Adatlap(KisadózóiNyilatkozat),ÁltalánosAdatok(Jogutód(Alrovat),"
     u"TőkeegyesítőJogutód(Alrovat(TőkeegyesítőJogutódlásTípus('Társaság egyedüli tagjába történő beolvadás, vagy azonos részesedési aránnyal tulajdonolt társaságok egyesülése')))))"},
    // --- 4.23.x
    {"4.23.1 registration of form 3", UpgradeVKStep_4_23_1,
     u"<CégbejegyzésiKérelem Cégforma=\"03\"><ÁltalánosAdatok><TőkeegyesítőJogelőd/><TőkeegyesítőJogelőd/><TőkeegyesítőJogutód/></ÁltalánosAdatok></CégbejegyzésiKérelem>",
     REG u"/ÁltalánosAdatok", u"ÁltalánosAdatok(TőkeegyesítőJogutód)"},
    {"4.23.1 registration of form 7 (Kft)", UpgradeVKStep_4_23_1,
     u"<CégbejegyzésiKérelem Cégforma=\"09\"><ÁltalánosAdatok><TőkeegyesítőJogelőd/></ÁltalánosAdatok></CégbejegyzésiKérelem>",
     REG u"/ÁltalánosAdatok", u"ÁltalánosAdatok(TőkeegyesítőJogelőd)"},
    {"4.23.1 change request of form 9", UpgradeVKStep_4_23_1,
     u"<VáltozásbejegyzésiKérelem Cégforma=\"10/Ny\"><ÁltalánosAdatok><TőkeegyesítőJogelőd/><TőkeegyesítőJogutód/></ÁltalánosAdatok></VáltozásbejegyzésiKérelem>",
     CHG u"/ÁltalánosAdatok", u"ÁltalánosAdatok(TőkeegyesítőJogelőd,TőkeegyesítőJogutód)"},
    {"4.23.1 change request of form 3", UpgradeVKStep_4_23_1,
     u"<VáltozásbejegyzésiKérelem Cégforma=\"03\"><ÁltalánosAdatok><TőkeegyesítőJogelőd/><TőkeegyesítőJogutód/><Cégnév/></ÁltalánosAdatok></VáltozásbejegyzésiKérelem>",
     CHG u"/ÁltalánosAdatok", u"ÁltalánosAdatok(Cégnév)"},
    {"4.23.2", UpgradeVKStep_4_23_2,
     R(u"<Adatlap><ÁfaNyilatkozat><d-pont-1/><d-pont-nev/><d-pont-2/></ÁfaNyilatkozat></Adatlap>"), REG u"/Adatlap/ÁfaNyilatkozat",
     u"ÁfaNyilatkozat(d-pont-2)"},
    {"4.23.3 VAT items and residences", UpgradeVKStep_4_23_3,
     R(u"<Adatlap><ÁfaNyilatkozat><j-pont-3/><j-pont-4/></ÁfaNyilatkozat></Adatlap><X>"
       u"<KépviselőAdatai><Név>a</Név><TagoltCím><Ország> hu </Ország></TagoltCím></KépviselőAdatai>"
       u"<Y><KépviselőAdatai><TagoltCím><Ország>AT</Ország></TagoltCím><KépviselőAdatai><TagoltCím/></KépviselőAdatai></KépviselőAdatai></Y>"
       u"<KépviselőAdatai><TagoltCím><Hely>B</Hely></TagoltCím></KépviselőAdatai><KépviselőAdatai/></X>"),
     REG,
     u"CégbejegyzésiKérelem[Cégforma=09](Adatlap(ÁfaNyilatkozat),X(KépviselőAdatai(Név('a'),Lakóhely(TagoltCím(Ország(' hu ')))),"
     u"Y(KépviselőAdatai(KülföldiLakóhely(TagoltCím(Ország('AT'))),KépviselőAdatai(TagoltCím))),"
     u"KépviselőAdatai(Lakóhely(TagoltCím(Hely('B')))),KépviselőAdatai))"},
    {"4.23.5", UpgradeVKStep_4_23_5,
     R(u"<Adatlap><ÁfaNyilatkozat><l-pont-1/><l-pont-azonosito/><l-pont-2/></ÁfaNyilatkozat></Adatlap>"), REG u"/Adatlap/ÁfaNyilatkozat",
     u"ÁfaNyilatkozat(l-pont-2)"},
};

// Makes one test for each row; the table must be declared above this point. With the generator
// below, the first row is listed as
// Steps/StepEdits.EditTheirPartOfTheRequest/0_3_1_0_data_sheet_items, so a filter on 4_10_9 picks
// out the rows of that step.
INSTANTIATE_TEST_SUITE_P(Steps, StepEdits, ::testing::ValuesIn(CStepCases),
                         [](const ::testing::TestParamInfo<TStepCase> &Info) {
                             QString name = QString::fromUtf8(Info.param.Name);
                             QString id;
                             // GoogleTest accepts only ASCII letters, digits and underscores in a
                             // parameter name, so the dots, spaces, commas and apostrophes of the
                             // row names are replaced. isLetterOrNumber alone is not enough: it is
                             // also true for letters such as é, which the comparison with 128
                             // rules out. "4.1.1 owner heading" becomes 4_1_1_owner_heading.
                             for (const QChar c : name)
                                 id += c.isLetterOrNumber() && c.unicode() < 128 ? c : QChar(u'_');
                             // Names must also be unique within the suite, and different texts can
                             // become equal once their punctuation is replaced: "a b" and "a.b"
                             // both give a_b. The index in front keeps them apart, and it keeps
                             // the name from being empty.
                             return QStringLiteral("%1_%2").arg(Info.index).arg(id).toStdString();
                         });

// The amounts of a dropped second payment mode are kept in the file history.
TEST(PaymentModes, TheSecondModesAmountsGoToTheFileHistory)
{
    // The first mode is a proof with duty 1, the second a statement with duty 7 and cost 8. All
    // three amounts differ, so a history line made from the wrong mode cannot pass. The second
    // mode also keeps its amounts one level deeper, inside Illeték and Költségtérítés, so the step
    // has to read the statement's layout too.
    vk::xml::DocumentPtr document = StampedCourtForm(
        QStringLiteral("4.5.1.0"),
        QStringLiteral("<CégbejegyzésiKérelem><Adatlap><FizetésMódja><FizetésiIgazolás><IlletékÖsszeg>1</IlletékÖsszeg>"
                       "</FizetésiIgazolás></FizetésMódja><FizetésMódja><FizetésiNyilatkozat><Illeték><IlletékÖsszeg>7</IlletékÖsszeg>"
                       "</Illeték><Költségtérítés><KöltségtérítésÖsszeg>8</KöltségtérítésÖsszeg></Költségtérítés>"
                       "</FizetésiNyilatkozat></FizetésMódja></Adatlap></CégbejegyzésiKérelem>"));
    bool changed = false;
    // The history is written by the step itself into the document it edits, so it can be read back
    // right away, without saving or loading. The step table checks the other half of this rule:
    // after a second mode, Adatlap still holds just one pair of amounts, taken from the first.
    UpgradeVKStep_4_5_1(*document, changed);
    TFileInfo info;
    // Fatal on purpose: if there is no readable file info, info.History holds nothing the step
    // wrote, and the checks below would only add misleading failures.
    ASSERT_TRUE(ReadFileInfo(FindFileInfoNode(*document), info));
    // The history is kept as Base64 text with its lines separated by CR LF. Skipping empty parts
    // means that a line break at the end does not count as another line, so the size below is the
    // number of lines with text.
    const QStringList lines = Base64DecodeText(info.History, true).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Exactly one line, for the second mode alone; the amounts of the first are kept in Adatlap
    // and need no entry. The check is fatal because at(0) on an empty list would be out of range.
    ASSERT_EQ(lines.size(), 1);
    // Only the end of the line is compared, so whatever stands before the message is left open.
    // The expected text comes from the same helper, duty first and cost second: this test pins the
    // two amounts and their order, while the wording may change in the helper without touching it.
    EXPECT_TRUE(lines.at(0).endsWith(DroppedPaymentHistoryText(QStringLiteral("7"), QStringLiteral("8"))));
}

// Input and expected output of the country code filter. Both are unowned UTF-16 literals,
// converted to QString in the test body.
struct TFilterCase
{
    const char16_t *Text;
    const char16_t *Expected;
};

// The plain tests further down use the same suite name but not this fixture. Their results appear
// under CountryFilter, those of the parameter rows under Codes/CountryFilter, so a filter on the
// bare name CountryFilter.* misses the rows.
class CountryFilter : public ::testing::TestWithParam<TFilterCase>
{
};

TEST_P(CountryFilter, KeepsEachEUCodeOnce)
{
    // Traced for "at, hu, de ,AT": at matches AT regardless of case, hu is not in the list and is
    // dropped, de matches once the space after it is ignored, and the last AT is a repeat. What
    // remains is AT,DE. The 4.10.18 row of the step table sends the same text through the whole
    // step.
    EXPECT_EQ(FilterEUCountryCodes(QString::fromUtf16(GetParam().Text)), QString::fromUtf16(GetParam().Expected));
}

// The rows cover the edges: an empty text and one of bare commas both give an empty result,
// without stray separators. GR is a listed code while EL is not, so EL,HU leaves nothing. Spaces
// around a code are ignored but not those inside it, so "A T" is no match for AT. The last row
// mixes quoted and unquoted spellings, one of them with a comma inside the quotes, and expects a
// single SI.
INSTANTIATE_TEST_SUITE_P(Codes, CountryFilter,
                         ::testing::Values(TFilterCase{u"at, hu, de ,AT", u"AT,DE"}, TFilterCase{u"", u""},
                                           TFilterCase{u",,", u""}, TFilterCase{u"XI,GR", u"XI,GR"},
                                           TFilterCase{u"EL,HU", u""}, TFilterCase{u"A T,SK", u"SK"},
                                           TFilterCase{u"\"SI,x\",\"SI\",si", u"SI"}));

TEST(CountryFilter, TheEmbeddedListHoldsTheMemberStatesInOrder)
{
    const QStringList codes = EUCountryCodes().Items;
    // Joining the list into one string checks its content, its order and the absence of repeats in
    // one comparison. The order is not alphabetical by code: XI stands after DK, and DE after MT.
    // HU is absent, which is why the filter rows expect it to be dropped. A change to the embedded
    // list has to be made here too.
    EXPECT_EQ(codes.join(u','), QStringLiteral("AT,BE,BG,CY,CZ,DK,XI,EE,FI,FR,GR,NL,HR,IE,PL,LV,LT,LU,MT,DE,IT,PT,RO,ES,SE,SK,SI"));
}

TEST(CountryFilter, WithoutAListNothingIsKept)
{
    TCodesList empty;
    // An unknown list name must leave the list empty rather than fall back to another one. The
    // call is also expected to return normally, so the filter below can be tried with what it left
    // behind.
    LoadCountryCodes(QStringLiteral("NoSuchList"), empty);
    EXPECT_TRUE(empty.Items.isEmpty());
    // AT is used because it is in the embedded list and would pass there, so an empty result can
    // come only from the list handed in. QString compares a null and an empty string as equal, so
    // either is accepted as the result.
    EXPECT_EQ(FilterCountryCodes(QStringLiteral("AT"), empty), QString());
}

} // namespace
