/*
 * Supplies the Hungarian legal wording that goes into founding deeds. Sentences sit as UTF-16
 * constants; the functions choose among them by form code or by an office or one-member flag, fill
 * numbered placeholders or swap the company's name, and return QStrings. Passages with no variable
 * part are looked up by id in a single table. A separate list pairs faulty model wording with its
 * correction. Nothing here changes after start-up and no call depends on an earlier one, so the
 * functions may be called in any order.
 */
#include "founding/rtf/Uvk4LORTFLegalTexts.h"

namespace Uvk4LORTF {

namespace {

// The pre-emption paragraph: its opening and closing words are the court's;
// the middle is ours. %1 the acquirer, %2 the company.
constexpr char16_t SPreEmption[] =
    u"Az üzletrészt kívülálló %1 csak akkor lehet átruházni, ha a tag a törzsbetétét teljes mértékben "
    u"befizette, és az átruházási szándékát a vevő személyének, a vételárnak és a fizetési feltételeknek a "
    u"megjelölésével a többi taggal és a taggyűléssel írásban közölte. Ha az üzletrészt kívülálló személy "
    u"pénzszolgáltatás ellenében kívánja megszerezni, a tagot, %2 vagy a taggyűlés által kijelölt személyt "
    u"a pénzszolgáltatás ellenében átruházni kívánt üzletrész megszerzésére";

// Opening words the court's; the rest ours.
constexpr char16_t SNonCashByFiling[] =
    u"A bejegyzési kérelem cégbírósághoz történő benyújtásáig a nem pénzbeli vagyoni hozzájárulást az alapító "
    u"teljes egészében a végrehajtói iroda rendelkezésére bocsátja.";

// Rule 3, first paragraph: the court's own words.
constexpr char16_t SRule3First[] =
    u"Ha a pénzbeli vagyoni hozzájárulás szolgáltatása körében a VI. pont szerint a tag a nyilvántartásba vételig a "
    u"teljes pénzbeli vagyoni hozzájárulását nem kell, hogy befizesse, a tag a pénzbeli vagyoni hozzájárulását egészben "
    u"vagy részben az osztalékfizetés szabályai szerint felosztható nyereségből fizetheti meg. Ebben az esetben a "
    u"társaság mindaddig nem fizetheti ki a tagnak az őt megillető osztalékot, hanem azt a tag még meg nem fizetett "
    u"törzsbetétére kell elszámolnia, amíg a be nem fizetett és a tag törzsbetétére elszámolt nyereség a tag által "
    u"teljesített pénzbeli vagyoni hozzájárulással együtt el nem éri a tag által vállalt teljes pénzbeli hozzájárulás "
    u"mértékét.";
// Rule 3, second paragraph: opening words the court's, the middle ours, then
// the closing sentence of the form.
constexpr char16_t SRule3Second[] =
    u"Ha a társaság a nyilvántartásba vételétől számított második teljes üzleti év lezárását követően a számviteli "
    u"törvény szerinti beszámolója alapján a saját tőkéje nem éri el a törzstőke összegét, a még nem teljesített "
    u"pénzbeli vagyoni hozzájárulást a beszámoló elfogadását követő három hónapon belül a társaság rendelkezésére kell "
    u"bocsátani, vagy a törzstőkét le kell szállítani. ";
// The last sentence of rule 3 is kept apart because only it depends on the number of members: this
// one has the plural "A tagok ... kötelesek". It is appended straight to SRule3Second, whose
// trailing space is what separates the two sentences.
constexpr char16_t SRule3EndSeveral[] =
    u"A tagok a még nem teljesített pénzbeli vagyoni hozzájárulásuk összegének erejéig kötelesek helytállni a társaság "
    u"tartozásaiért.";
// Corrected from the model text's "A tag ... hozzájárulásuk ... kötelesek" of
// the one-member Kft and "A tag ... hozzájárulásuk ... köteles" of the
// one-member executor's office (see LegalErrata): one member, singular.
constexpr char16_t SRule3EndOne[] =
    u"A tag a még nem teljesített pénzbeli vagyoni hozzájárulása összegének erejéig köteles helytállni a társaság "
    u"tartozásaiért.";
// Rule 4: opening and closing words the court's, the middle ours.
constexpr char16_t SRule4Several[] =
    u"Ha alapításkor a nem pénzbeli vagyoni hozzájárulás értéke eléri vagy meghaladja a törzstőke felét, a nem pénzbeli "
    u"vagyoni hozzájárulást a tagok a cégbejegyzési kérelem benyújtásáig teljes egészében a társaság rendelkezésére "
    u"bocsátják.";
// Closing words of the one-member executor's office corrected from "végrehajtó
// iroda" (see LegalErrata).
constexpr char16_t SRule4One[] =
    u"Az alapító köteles a nem pénzbeli vagyoni hozzájárulást a cégbejegyzési kérelem benyújtásáig teljes egészében a "
    u"társaság rendelkezésére bocsátani.";
// Rule 5 is stored as four whole sentences because it varies in two places at once: "törzsbetétek"
// or "törzsbetét" for several members or one, and "ügyvezető" or "irodavezető" for a company or an
// office. None of the four contains "a társaság", so the name swap in LegalTextCapitalRules has
// nothing to do in them.
constexpr char16_t SRule5Several[] =
    u"A törzsbetétek rendelkezésre bocsátásának megtörténtét az ügyvezető köteles a cégbíróságnak bejelenteni.";
constexpr char16_t SRule5One[] =
    u"A törzsbetét rendelkezésre bocsátásának megtörténtét az ügyvezető köteles a cégbíróságnak bejelenteni.";
constexpr char16_t SRule5SeveralOffice[] =
    u"A törzsbetétek rendelkezésre bocsátásának megtörténtét az irodavezető köteles a cégbíróságnak bejelenteni.";
constexpr char16_t SRule5OneOffice[] =
    u"A törzsbetét rendelkezésre bocsátásának megtörténtét az irodavezető köteles a cégbíróságnak bejelenteni.";

// Opening and closing words the court's, the middle ours.
constexpr char16_t SCapitalEc[] =
    u"A tag köteles a pénzbeli vagyoni hozzájárulást és a nem pénzbeli vagyoni hozzájárulást a cégbejegyzési kérelem "
    u"benyújtásáig teljes egészében az egyéni cég rendelkezésére bocsátani.";

// The Zrt's rules on paying up the capital: opening words the court's, the
// rest ours. They hold "25%-át" and are never used as a pattern.
constexpr char16_t SStockRule4[] =
    u"Az alapításkor a pénzbeli hozzájárulás teljesítését vállaló alapítók vállalják, hogy a VII. pontban átvenni "
    u"vállalt részvény névértékének vagy - ha az a névértéktől eltér - kibocsátási értékének legalább 25%-át a "
    u"nyilvántartásba-vételi kérelem benyújtásáig a társaság pénzforgalmi számlájára befizetik.";
// Unlike its one-member counterpart, this rule carries an exception: non-cash contributions worth
// less than 25% of the share capital may follow within three years of registration instead of
// being handed over in full by the filing.
constexpr char16_t SStockRule5[] =
    u"Az alapításkor a nem pénzbeli vagyoni hozzájárulás teljesítését vállaló alapítók vállalják, hogy a nem "
    u"pénzbeli vagyoni hozzájárulást a nyilvántartásba-vételi kérelem benyújtásáig teljes egészében a társaság "
    u"rendelkezésére bocsátják, kivéve, ha a nem pénzbeli vagyoni hozzájárulás értéke nem éri el az alaptőke 25%-át; "
    u"ebben az esetben a nem pénzbeli vagyoni hozzájárulást a társaság nyilvántartásba vételétől számított három "
    u"éven belül kell a társaság rendelkezésére bocsátani.";
// Worded without naming the founders, and naming both the chief executive and the board, so the
// same sentence serves the one-member form too; LegalTextStockCapitalRules returns it in both
// cases.
constexpr char16_t SStockRule6[] =
    u"A vagyoni hozzájárulások rendelkezésre bocsátásának megtörténtét a vezérigazgató, illetve az "
    u"igazgatóság köteles a cégbíróságnak bejelenteni.";
// Same 25% minimum as SStockRule4, but with a single founding shareholder as the subject and so
// singular verbs. A change to the percentage or the deadline has to be made in both constants.
constexpr char16_t SOneStockRule4[] =
    u"Az alapító részvényes vállalja, hogy a pénzbeli hozzájárulás teljesítéséért járó részvény névértékének vagy - "
    u"ha az a névértéktől eltér - kibocsátási értékének legalább 25%-át a nyilvántartásba-vételi kérelem "
    u"benyújtásáig a társaság pénzforgalmi számlájára befizeti.";
// The full non-cash contribution is due by the filing here, with no exception below 25% of the
// capital, so this is not just SStockRule5 put into the singular.
constexpr char16_t SOneStockRule5[] =
    u"Az alapító részvényes a nem pénzbeli vagyoni hozzájárulást a nyilvántartásba-vételi kérelem benyújtásáig "
    u"teljes egészében a társaság rendelkezésére bocsátja.";

// Opening and closing words the court's, the middle ours. %1 the payer, %2
// the payee, %3 the payee's pronoun, %4 the payer within the sentence, %5 the
// code as cited.
constexpr char16_t SPayoutRule[] =
    u"%1 saját tőkéjéből %2 javára, %3 tagsági jogviszonyára figyelemmel kifizetést %4 fennállása alatt csak %5 "
    u"meghatározott esetekben teljesíthet. Nem teljesíthető kifizetés, ha %4 helyesbített saját tőkéje nem haladja "
    u"meg, vagy a kifizetés következtében nem haladná meg a jegyzett tőkéjét, illetve ha a kifizetés veszélyeztetné "
    u"%4 fizetőképességét.";
// The three citations fill %5 of SPayoutRule, just before "meghatározott esetekben", so each must
// keep its "-ben" or "-ban" ending for the sentence to stay grammatical.
constexpr char16_t SCode[] = u"a Polgári Törvénykönyvről szóló 2013. évi V. törvényben";
// Cites the code in full and also defines the abbreviation "Ptk." for the text that follows.
constexpr char16_t SCodeIntroduced[] = u"a Polgári Törvénykönyvről szóló 2013. évi V. törvényben (a továbbiakban: Ptk.)";
// Makes sense only in a deed that has defined "Ptk." before this point.
constexpr char16_t SCodeShort[] = u"a Ptk.-ban";

// Opening and closing words the court's, the middle ours. %1 the company.
constexpr char16_t SProfitEntitlement[] =
    u"A tagot %1 a tag javára történő kifizetések céljából felosztható és a taggyűlés által felosztani rendelt "
    u"saját tőkéjéből meghatározott összeg illeti meg.";

// Opening (and closing) words the court's, the rest ours.
struct TPassage
{
    // The key LegalText searches for; it should occur once in the table, since a second row with
    // the same id would never be reached.
    TLegalPassage Id;
    // Points to a null-terminated literal, which lives for the whole run. A raw pointer instead of
    // a QString is what allows the table to be constexpr.
    const char16_t *Text;
};

// Row order has no effect on the result, because LegalText matches on the id. The texts hold no
// placeholders and are returned as they stand. The lpWrittenDecisionOffice text begins in lower
// case, in mid-sentence, so the words before it have to come from the caller; the other rows are
// complete sentences.
constexpr TPassage SPassages[] = {
    {lpMajorityPartnership,
     u"A határozathozatal egyszerű szótöbbséggel történik, kivéve azokat a kérdéseket, amelyekben a Polgári "
     u"Törvénykönyvről szóló 2013. évi V. törvény (a továbbiakban: Ptk.) vagy a jelen társasági szerződés egyhangú "
     u"vagy minősített többséggel hozott határozatot ír elő."},
    {lpQuorumKft,
     u"A taggyűlés akkor határozatképes, ha azon a leadható szavazatok több mint felét képviselő tag részt vesz. Ha "
     u"a taggyűlés nem határozatképes, az ugyanazon napirenddel megismételt taggyűlés a megjelent tagok által "
     u"képviselt szavazatok számára tekintet nélkül határozatképes."},
    {lpWrittenDecisionOffice,
     u"a Polgári Törvénykönyvről szóló 2013. évi V. törvény 3:20. § szabályai szerint lefolytatandó, a "
     u"határozattervezetnek a tagok részére történő megküldésével és a tagok írásban közölt szavazatával megvalósuló, "
     u"taggyűlés tartása nélküli (írásbeli) döntéshozatallal is határozhat."},
    {lpInvitationZrt,
     u"A közgyűlést a közgyűlés kezdő napját legalább 15 nappal megelőzően a részvényeseknek küldött meghívó útján "
     u"kell összehívni. A meghívóban meg kell jelölni a társaság cégnevét és székhelyét, a közgyűlés időpontját és "
     u"helyszínét, a közgyűlés napirendjét, valamint a szavazati jog gyakorlásának feltételeit. A közgyűlést az "
     u"ügyvezetés hívja össze."},
    {lpElectronicInvitation,
     u"A meghívót tartalmazó dokumentumot - az ügyvezetés képviseleti joggal rendelkező személye által - "
     u"elektronikus aláírással ellátva, elektronikus levélben kell megküldeni a részvényesnek a részvénykönyvben "
     u"feltüntetett elektronikus levélcímére."},
    {lpAttendanceZrt,
     u"A közgyűlésen az a részvényes, illetve részvényesi meghatalmazott vehet részt, akit a közgyűlés kezdő napját "
     u"megelőző második munkanapon a részvénykönyvbe bejegyeztek. A részvényest a részvény névértékének arányában "
     u"illeti meg szavazati jog."},
    {lpQuorumZrt,
     u"A közgyűlés határozatképes, ha azon a szavazásra jogosító részvények által megtestesített szavazatok több mint "
     u"felét képviselő részvényes jelen van."},
    {lpNoOfficerBt,
     u"Ha a társaságnak nem maradt vezető tisztségviselője, a társasági szerződés módosításáig, de legfeljebb hat "
     u"hónapig valamennyi beltag vezető tisztségviselőnek minősül. Ha a társaságnak nem maradt beltagja, a "
     u"társasági szerződés módosításáig a kültag is lehet vezető tisztségviselő."},
    {lpOneMemberKft,
     u"Egyszemélyes társaság jön létre, ha egy többszemélyes korlátolt felelősségű társaság valamennyi üzletrészét "
     u"ugyanaz a tag szerzi meg. Az egyszemélyessé válást az ügyvezető köteles a cégbíróságnak bejelenteni; a "
     u"társaság ettől kezdve az egyszemélyes társaságra vonatkozó szabályok szerint működik, ha az egyszemélyessé "
     u"válásától számított egy éven belül nem jelent be újabb tagot."},
    {lpLawEc,
     u"A jelen alapító okiratban nem szabályozott kérdésekben az egyéni vállalkozóról és az egyéni cégről szóló "
     u"2009. évi CXV. törvény, a cégnyilvánosságról, a bírósági cégeljárásról és a végelszámolásról szóló 2006. évi "
     u"V. törvény, valamint a Polgári Törvénykönyvről szóló 2013. évi V. törvény rendelkezéseit kell alkalmazni."},
    {lpOneMemberOffice,
     u"Egyszemélyes végrehajtói iroda jön létre, ha egy többszemélyes végrehajtói iroda valamennyi üzletrészét "
     u"ugyanaz a tag szerzi meg. Ettől kezdve a végrehajtói iroda az egyszemélyes végrehajtói irodára vonatkozó "
     u"szabályok szerint működik."},
    {lpLiabilityGeneral,
     u"A beltag a társaság vagyonával nem fedezett hitelezői követelések kiegyenlítéséért korlátlanul és a többi "
     u"beltaggal egyetemlegesen felel."},
    {lpLiabilityLimited,
     u"A kültag csak a társasági szerződésben vállalt vagyoni betét szolgáltatására köteles, a társaság "
     u"kötelezettségeiért - a törvényben meghatározott kivételekkel - nem felel."},
    {lpLiabilityBecomesLimited,
     u"Ha a társaság beltagja kültaggá válik, a kültaggá válása előtt keletkezett társasági kötelezettségekért a "
     u"kültaggá válásától számított öt évig a beltagokra vonatkozó szabályok szerint felel."},
    {lpNoGeneralPartner,
     u"Ha a társaságnak nem marad beltagja, a kültag a beltag nélkül működő társaság kötelezettségeiért az ezen idő "
     u"alatt keletkezett kötelezettségek tekintetében a beltagokra vonatkozó szabályok szerint felel."},
    {lpDissolutionPartnership,
     u"A társaság jogutód nélküli megszűnése esetén a tartozások kiegyenlítése után fennmaradó vagyont a tagok között "
     u"a vagyoni hozzájárulásuk arányában kell felosztani."},
    {lpDissolutionKft,
     u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után fennmaradó vagyont a tagok között "
     u"a vagyoni hozzájárulás arányában kell felosztani."},
    {lpNewMembersOneMemberKft,
     u"Ha az egyszemélyes társaság az üzletrész felosztása vagy a törzstőke felemelése folytán új tagokkal egészül "
     u"ki, a tagok kötelesek az alapító okiratot társasági szerződéssé módosítani, és a módosítást a cégbíróságnak "
     u"bejelenteni."},
    {lpDissolutionZrt,
     u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után fennmaradó vagyont a részvényesek "
     u"között a vagyoni hozzájárulás arányában kell felosztani."},
    {lpFounderDecisionEZrt,
     u"A közgyűlés hatáskörét az alapító gyakorolja. A közgyűlés hatáskörébe tartozó kérdésekben az alapító írásban "
     u"határoz, és a döntés az ügyvezetéssel való közléssel válik hatályossá."},
    {lpDissolutionOffice,
     u"A végrehajtói iroda jogutód nélküli megszűnése esetében a hitelezők kielégítése után fennmaradó vagyont a tagok "
     u"között a vagyoni hozzájárulás arányában kell felosztani."},
};

// Each pair holds the faulty wording first and the corrected wording second. The two entries on
// "hozzájárulásuk" do not overlap: "kötelesek helytállni" matches only the first, because the "ek"
// keeps it from containing "köteles helytállni". Both corrections lead to the wording of
// SRule3EndOne, so an edit to that constant must be repeated here.
const QList<TLegalErratum> SErrata = {
    {u"A üzletrészek megoszlása:", u"Az üzletrészek megoszlása:"},
    {u"pénzfogalmi számlájára", u"pénzforgalmi számlájára"},
    {u"A tag a még nem teljesített pénzbeli vagyoni hozzájárulásuk összegének erejéig kötelesek",
     u"A tag a még nem teljesített pénzbeli vagyoni hozzájárulása összegének erejéig köteles"},
    {u"A tag a még nem teljesített pénzbeli vagyoni hozzájárulásuk összegének erejéig köteles helytállni",
     u"A tag a még nem teljesített pénzbeli vagyoni hozzájárulása összegének erejéig köteles helytállni"},
    {u"a végrehajtó iroda rendelkezésére bocsátani.", u"a végrehajtói iroda rendelkezésére bocsátani."},
    {u"nem a törzsbetétek arányban oszlik meg.", u"nem a törzsbetétek arányában oszlik meg."},
    {u"A jelen alapítói okiratban nem szabályozott", u"A jelen alapító okiratban nem szabályozott"},
    {u"Az egyes tagokat megillető szavazatok megoszlás:", u"Az egyes tagokat megillető szavazatok megoszlása:"},
    {u"A végrehajtó iroda ügyvezetésére jogosult", u"A végrehajtói iroda ügyvezetésére jogosult"},
    {u"A fel ügyelőbizottsági tag adatai:", u"A felügyelőbizottsági tag adatai:"},
};

} // namespace

// Office selects the executor's office wording, otherwise the company's. The result stops at
// "megszerzésére" with no full stop, so it is the start of a sentence that still needs its ending.
QString LegalTextPreEmption(bool Office)
{
    // The inserted words carry their case endings, "-ra" or "-re" for the acquirer and the
    // accusative "-t" for the company, because the pattern adds none. Passing both to one arg call
    // fills %1 and %2 in a single pass.
    return QString::fromUtf16(SPreEmption)
        .arg(Office ? QStringLiteral(u"végrehajtóra") : QStringLiteral(u"személyre"),
             Office ? QStringLiteral(u"a végrehajtói irodát") : QStringLiteral(u"a társaságot"));
}

// Takes no form argument because the sentence itself names the executor's office and a single
// founder; it does not fit a company or a deed with several members.
QString LegalTextNonCashByFiling()
{
    return QString::fromUtf16(SNonCashByFiling);
}

// Builds the rules on paying up the capital for the Kft and the executor's office from two
// independent questions: is it an office, and is there one member. A form code outside the ones
// tested below gets the wording for a Kft with several members.
TCapitalRules LegalTextCapitalRules(int Form)
{
    // The one-member office appears in both tests. For tlotEszVégrehajtóiIrodaAlapítóOkirat both
    // flags are true, which picks SRule3EndOne, SRule4One and SRule5OneOffice; for
    // tlotVégrehajtóiIrodaAlapítóOkirat only office is true, which picks the plural texts and
    // SRule5SeveralOffice.
    const bool office = Form == tlotVégrehajtóiIrodaAlapítóOkirat || Form == tlotEszVégrehajtóiIrodaAlapítóOkirat;
    const bool one = Form == tlotEgyszemélyesKftAlapítóOkirat || Form == tlotEszVégrehajtóiIrodaAlapítóOkirat;
    const char16_t *end = one ? SRule3EndOne : SRule3EndSeveral;
    // The braces fill the members by position, and all of them are strings, so reordering the
    // fields of TCapitalRules would swap the rules without a compile error.
    TCapitalRules rules{QString::fromUtf16(SRule3First), QString::fromUtf16(SRule3Second) + QString::fromUtf16(end),
                        QString::fromUtf16(one ? SRule4One : SRule4Several),
                        QString::fromUtf16(office ? (one ? SRule5OneOffice : SRule5SeveralOffice) : (one ? SRule5One : SRule5Several))};
    // The constants speak of "a társaság", and an office gets its own name by plain replacement:
    // "a társaság tartozásaiért" becomes "a végrehajtói iroda tartozásaiért". This works because
    // the name stands in these rules without a case ending and never opens a sentence. "a
    // társaságnak" would turn into the misspelt "a végrehajtói irodanak", and a capital "A
    // társaság" would not match at all, so keep to this when editing rules 3 and 4.
    if (office) {
        const QString company = QStringLiteral(u"a társaság");
        const QString officeName = QStringLiteral(u"a végrehajtói iroda");
        rules.Rule3First.replace(company, officeName);
        rules.Rule3Second.replace(company, officeName);
        rules.Rule4.replace(company, officeName);
    }
    return rules;
}

// Gives rules 4, 5 and 6 for the Zrt. OneMember switches the first two, while rule 6 is common to
// both forms.
TStockCapitalRules LegalTextStockCapitalRules(bool OneMember)
{
    // Filled by position as well, so the order must follow the fields of TStockCapitalRules. The
    // texts go out directly, without arg, as they contain a literal percent sign.
    return {QString::fromUtf16(OneMember ? SOneStockRule4 : SStockRule4),
            QString::fromUtf16(OneMember ? SOneStockRule5 : SStockRule5), QString::fromUtf16(SStockRule6)};
}

QString LegalTextCapitalEc()
{
    return QString::fromUtf16(SCapitalEc);
}

// Fills one sentence pattern with the payer, the payee, the matching pronoun and the citation of
// the code. For tlotZrtAlapszabály it begins "A részvénytársaság saját tőkéjéből a részvényes
// javára, annak tagsági jogviszonyára" and cites "a Ptk.-ban".
QString LegalTextPayoutRule(int Form)
{
    const QString company = QStringLiteral(u"a társaság");
    const QString office = QStringLiteral(u"a végrehajtói iroda");
    const QString stock = QStringLiteral(u"a részvénytársaság");
    const QString sole = QStringLiteral(u"az egyéni cég");
    const QString members = QStringLiteral(u"a tagok");
    const QString member = QStringLiteral(u"a tag");
    const QString shareholder = QStringLiteral(u"a részvényes");
    // These starting values are already a full set, a company paying its single member with the
    // code cited in full, so each case below sets only what differs. The one-member Kft has no
    // case of its own and is served by them.
    QString payer = company, payee = member, pronoun = QStringLiteral(u"annak"), code = QString::fromUtf16(SCode);
    // Payee and pronoun must agree in number: wherever the payee becomes "a tagok", the pronoun
    // has to change from "annak" to "azok" too. The shareholder is singular and keeps "annak".
    switch (Form) {
    case tlotKftTársaságiSzerződés:
        payee = members;
        pronoun = QStringLiteral(u"azok");
        break;
    case tlotVégrehajtóiIrodaAlapítóOkirat:
        payer = office;
        payee = members;
        pronoun = QStringLiteral(u"azok");
        break;
    case tlotEszVégrehajtóiIrodaAlapítóOkirat:
        payer = office;
        break;
    case tlotZrtAlapszabály:
        payer = stock;
        payee = shareholder;
        code = QString::fromUtf16(SCodeShort);
        break;
    case tlotEgyszemélyesZrtAlapszabály:
        payer = stock;
        payee = shareholder;
        code = QString::fromUtf16(SCodeIntroduced);
        break;
    case tlotEgyéniCégAlapítóOkirat:
        payer = sole;
        break;
    default:
        break;
    }
    // Only %1 opens a sentence, while %4 puts the same name in mid-sentence, so a separate copy
    // gets the capital: "az egyéni cég" gives "Az egyéni cég" and payer stays in lower case.
    // Indexing the first character relies on payer not being empty, which holds for each value
    // assigned above.
    QString opening = payer;
    opening[0] = opening[0].toUpper();
    // The argument order follows the placeholder numbers. The pattern uses %4 three times, and arg
    // replaces each occurrence, so payer is passed once.
    return QString::fromUtf16(SPayoutRule).arg(opening, payee, pronoun, payer, code);
}

// The name goes in with its dative ending, "-nak", because it is the possessor of "saját
// tőkéjéből" later in the sentence. The text speaks of a decision by the members' meeting, the
// taggyűlés, and so suits forms that have one.
QString LegalTextProfitEntitlement(bool Office)
{
    return QString::fromUtf16(SProfitEntitlement)
        .arg(Office ? QStringLiteral(u"a végrehajtói irodának") : QStringLiteral(u"a társaságnak"));
}

// Looks a fixed passage up by its id and returns it as a new string.
QString LegalText(TLegalPassage Passage)
{
    // A linear scan is enough for so short a table, and it spares the rows from having to follow
    // the order of the enum.
    for (const TPassage &passage : SPassages)
        if (passage.Id == Passage)
            return QString::fromUtf16(passage.Text);
    // An id without a row yields an empty string and no error, so a new TLegalPassage value also
    // needs its row in SPassages or its paragraph will come out blank.
    return {};
}

// Returns a reference to the list itself, which stays valid until the program ends. The list is
// built during static initialisation, so it must not be read from the initialiser of a global in
// another source file, where it may not exist yet.
const QList<TLegalErratum> &LegalErrata()
{
    return SErrata;
}

} // namespace Uvk4LORTF
