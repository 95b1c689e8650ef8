/*
 * Holds the table of chapters for each company form and finds the data node that a chapter works
 * on. SZMChapterTable picks the table by type; each row carries a title, a stripe class name and a
 * rule for its node, which SZMChapterNode resolves against a given root. The one-letter helpers
 * set that rule, so the choice of helper decides in which branch the node name is looked up. Node
 * and class names are plain text that the compiler cannot check: a node name unknown to its branch
 * in SZMChapterNode yields null.
 */
#include "USZMChapters.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include <functional>

using namespace Uvk4SZM;
using namespace Qt::StringLiterals;

namespace {

// With cnNone SZMChapterNode answers null, so the chapter has a title and a stripe but no data
// node. A caller has to accept null as a normal result for these rows.
TSZMChapterDef N(const char16_t *Caption, const char *Class) // fixed text
{
    return {QString::fromUtf16(Caption), QString::fromUtf8(Class), cnNone, QString(), QString()};
}
// The kind alone leads to the node, so no name is stored. The tables use it for their first
// chapter, the one with the name and seat of the company.
TSZMChapterDef A(const char16_t *Caption, const char *Class) // ÁltalánosAdatok itself
{
    return {QString::fromUtf16(Caption), QString::fromUtf8(Class), cnÁltalános, QString(), QString()};
}
// The stripe gets the top of the tree and can reach both ÁltalánosAdatok and
// CégformátólFüggőAdatok from it.
TSZMChapterDef R(const char16_t *Caption, const char *Class) // the root
{
    return {QString::fromUtf16(Caption), QString::fromUtf8(Class), cnRoot, QString(), QString()};
}
// Node must be one of the names listed under cnGeneral in SZMChapterNode. Fejezet is a chapter
// number for the stripe; left out, it is stored as an empty string.
TSZMChapterDef G(const char16_t *Caption, const char *Class, const char16_t *Node, const char16_t *Fejezet = nullptr)
{
    return {QString::fromUtf16(Caption), QString::fromUtf8(Class), cnGeneral, QString::fromUtf16(Node),
            Fejezet ? QString::fromUtf16(Fejezet) : QString()};
}
// Node must be one of the names listed under cnCompanyForm. A name from the other branch, such as
// Cégvezető, would compile here but resolve to null.
TSZMChapterDef F(const char16_t *Caption, const char *Class, const char16_t *Node)
{
    return {QString::fromUtf16(Caption), QString::fromUtf8(Class), cnCompanyForm, QString::fromUtf16(Node), QString()};
}

// The row order is also a contract with EgyszKft, which copies this table and patches it by index.
// Inserting, removing or moving a row here shifts those patches onto the wrong chapters, so both
// functions have to be changed together.
TSZMChapterTable Kft()
{
    return {vkSZMKft,
            u"TvkSzerzodesmintaKezdeteKft"_s,
            u"Társasági szerződés"_s,
            {
                A(u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)", "TvkSZM_cegnev_szekhely_telephely_kft"),
                F(u"II. A társaság tagjai", "TvkSZM_tagok_adatai_kft", u"KftTagokAdatai"),
                G(u"III. A társaság tevékenységi köre(i)", "TvkSZM_tevekenysegi_kor_numbered", u"CégTevékenységiKöre"),
                G(u"IV. A társaság működésének időtartama", "TvkSZM_mukodes_idotartama_kft", u"MűködésBefejezése"),
                G(u"V. A társaság törzstőkéje", "TvkSZM_tarsasag_torzstokeje_kft", u"TársaságVagyona"),
                G(u"VI. Az egyes tagok törzsbetétje", "TvkSZM_tag_torzsbetetje_kft", u"TagokTörzsbetétje"),
                F(u"VII. Pótbefizetés", "TvkSZM_potbefizetes_kft", u"Pótbefizetés"),
                F(u"VIII. Üzletrész", "TvkSZM_uzletresz_kft", u"KftÜzletrész"),
                F(u"IX. Az üzletrészek átruházása, felosztása", "TvkSZM_uzletresz_atruhazas_kft", u"ÜzletrészÁtruházás"),
                G(u"X. A nyereség felosztása", "TvkSZM_nyereseg_felosztasa_kft", u"NyereségFelosztása"),
                F(u"XI. A társaság taggyűlése", "TvkSZM_tarsasag_taggyulese_kft", u"TársaságTaggyűlése"),
                F(u"XII. Az ügyvezetés és képviselet", "TvkSZM_ugyvezeto_kft", u"TársaságÜgyvezetője"),
                G(u"XIII. Cégvezető", "TvkSZM_cegvezeto_kft", u"Cégvezető"),
                G(u"XIV. Cégjegyzés", "TvkSZM_cegjegyzes_kft", u"Cégjegyzés"),
                F(u"XV. Felügyelőbizottság", "TvkSZM_felugyelobizottsag_kft", u"FelügyelőBizottság"),
                G(u"XVI. Könyvvizsgáló", "TvkSZM_konyvvizsgalo_kft", u"Könyvvizsgáló"),
                N(u"XVII. A társaság megszűnése", "TvkSZM_tarsasag_megszunese_kft"),
                G(u"XVIII. Egyéb rendelkezések", "TvkSZM_egyeb_rendelkezesek_kft", u"ZáróRendelkezések"),
            }};
}

// Starts from a copy of the Kft table and replaces what differs for the one-member form. The rows
// at 2, 11, 12, 13 and 15 are left as they are, so a change to them in Kft shows up here as well.
TSZMChapterTable EgyszKft()
{
    TSZMChapterTable T = Kft();
    // The copy still carries vkSZMKft, so the type has to be set anew.
    T.Type = vkSZM1szKft;
    T.OpeningStripeClass = u"TvkSzerzodesmintaKezdeteEgyszKft"_s;
    T.OpeningCaption = u"Alapító okirat"_s;
    QList<TSZMChapterDef> &C = T.Chapters;
    C[0].StripeClass = u"TvkSZM_cegnev_szekhely_telephely_egysz_kft"_s;
    C[1] = F(u"II. A társaság alapítója", "TvkSZM_tagok_adatai_egysz_kft", u"KftTagokAdatai");
    C[3].StripeClass = u"TvkSZM_mukodes_idotartama_egysz_kft"_s;
    C[4].StripeClass = u"TvkSZM_tarsasag_torzstokeje_egysz_kft"_s;
    // Only the caption and the stripe class differ from Kft here; the chapter still works on
    // TagokTörzsbetétje.
    C[5] = G(u"VI. A tag törzsbetétje", "TvkSZM_tag_torzsbetetje_egysz_kft", u"TagokTörzsbetétje");
    // Chapters VII to IX have a company-form node in Kft. Rebuilt as fixed text they lose it, and
    // SZMChapterNode answers null for them.
    C[6] = N(u"VII. A pótbefizetés", "TvkSZM_potbefizetes_egysz_kft");
    C[7] = N(u"VIII. Üzletrész", "TvkSZM_uzletresz_egysz_kft");
    C[8] = N(u"IX. Az egyszemélyes társaság működése", "TvkSZM_uzletresz_atruhazas_egysz_kft");
    C[9].StripeClass = u"TvkSZM_nyereseg_felosztasa_egysz_kft"_s;
    // The members' meeting of Kft gives way to the founder's resolution, again without a data
    // node.
    C[10] = N(u"XI. Az alapítói határozat", "TvkSZM_alapitoi_hatarozat_egysz_kft");
    C[14].StripeClass = u"TvkSZM_felugyelobizottsag_egysz_kft"_s;
    C[16].StripeClass = u"TvkSZM_tarsasag_megszunese_egysz_kft"_s;
    C[17].StripeClass = u"TvkSZM_egyeb_rendelkezesek_egysz_kft"_s;
    return T;
}

// Members are split over two chapters, partners with and without management each having a node, so
// the activity chapter comes fourth. Its row passes "4" as Fejezet, the one row in these tables
// that sets it. The other forms using the same stripe class, TvkSZM_tevekenysegi_kor, have it
// third and leave the value empty. If the chapter moves, its caption and this value must change
// together.
TSZMChapterTable Bt()
{
    return {vkSZMBt,
            u"TvkSSzerzodesmintaKezdete"_s,
            u"Társasági szerződés"_s,
            {
                A(u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)", "TvkSZM_cegnev_szekhely_telephely_bt"),
                F(u"2. A társaság beltagja(i)", "TvkSZM_tarsasag_beltagja_bt", u"BetétiTársaságBeltagja"),
                F(u"3. A társaság kültagja(i)", "TvkSZM_tarsasag_kultagja_bt", u"BetétiTársaságKültagja"),
                G(u"4. A társaság tevékenységi köre(i)", "TvkSZM_tevekenysegi_kor", u"CégTevékenységiKöre", u"4"),
                G(u"5. A társaság működésének időtartama", "TvkSZM_mukodes_idotartama", u"MűködésBefejezése"),
                N(u"6. A tagok felelőssége", "TvkSZM_tagok_felelossege_bt"),
                G(u"7. A társaság vagyona", "TvkSZM_tarsasag_vagyona_bt", u"TársaságVagyona"),
                G(u"8. Az egyes tagok vagyoni hozzájárulása, rendelkezésre bocsátásának ideje",
                  "TvkSZM_tagok_vagyoni_hozzajarulasa_bt", u"TagokTörzsbetétje"),
                F(u"9. Pótbefizetés", "TvkSZM_potbefizetes_bt", u"Pótbefizetés"),
                G(u"10. A nyereség felosztása, a veszteség viselése", "TvkSZM_nyereseg_felosztasa_bt", u"NyereségFelosztása"),
                F(u"11. A tagok gyűlése", "TvkSZM_tagok_gyulese_bt", u"TagokGyűlése"),
                F(u"12. Az ügyvezetés és képviselet", "TvkSZM_uzletvezetes_kepviselet_bt",
                  u"BetétiTársaságÜzletvezetésKépviselet"),
                G(u"13. Cégvezető", "TvkSZM_cegvezeto_bt", u"Cégvezető"),
                G(u"14. Cégjegyzés", "TvkSZM_cegjegyzes_bt", u"Cégjegyzés"),
                G(u"15. Könyvvizsgáló", "TvkSZM_konyvvizsgalo", u"Könyvvizsgáló"),
                N(u"16. A tagsági viszony megszűnése", "TvkSZM_jogviszony_megszunese"),
                N(u"17. A társaság megszűnése", "TvkSZM_tarsasag_megszunese_bt_kkt"),
                G(u"18. Vegyes és záró rendelkezések, nyilatkozatok", "TvkSZM_zaro_rendelkezesek_bt", u"ZáróRendelkezések"),
            }};
}

// Runs parallel to Bt but has a single members chapter, so from the activity chapter on its
// numbers are one lower: the auditor is 14 here and 15 there. The stripes for the duration, the
// end of membership and the end of the company are shared with Bt, so a change to one of those
// classes shows in both forms.
TSZMChapterTable Kkt()
{
    return {vkSZMKkt,
            u"TvkSSzerzodesmintaKezdete"_s,
            u"Társasági szerződés"_s,
            {
                A(u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)", "TvkSZM_cegnev_szekhely_telephely_kkt"),
                F(u"2. A társaság tagjai", "TvkSZM_tagok_adatai_kkt", u"KözkeresetiTársaságTagjai"),
                G(u"3. A társaság tevékenységi köre(i)", "TvkSZM_tevekenysegi_kor", u"CégTevékenységiKöre"),
                G(u"4. A társaság működésének időtartama", "TvkSZM_mukodes_idotartama", u"MűködésBefejezése"),
                N(u"5. A tagok felelőssége", "TvkSZM_tagok_felelossege_kkt"),
                G(u"6. A társaság vagyona", "TvkSZM_tarsasag_vagyona_kkt", u"TársaságVagyona"),
                G(u"7. Az egyes tagok vagyoni hozzájárulása, rendelkezésre bocsátásának ideje",
                  "TvkSZM_tagok_vagyoni_hozzajarulasa_kkt", u"TagokTörzsbetétje"),
                F(u"8. Pótbefizetés", "TvkSZM_potbefizetes_kkt", u"Pótbefizetés"),
                G(u"9. A nyereség felosztása, a veszteség viselése", "TvkSZM_nyereseg_felosztasa_kkt", u"NyereségFelosztása"),
                F(u"10. A tagok gyűlése", "TvkSZM_tagok_gyulese_kkt", u"TagokGyűlése"),
                F(u"11. Az ügyvezetés és képviselet", "TvkSZM_uzletvezetes_kepviselet_kkt",
                  u"KözkeresetiTársaságÜzletvezetésKépviselet"),
                G(u"12. Cégvezető", "TvkSZM_cegvezeto_kkt", u"Cégvezető"),
                G(u"13. Cégjegyzés", "TvkSZM_cegjegyzes_kkt", u"Cégjegyzés"),
                G(u"14. Könyvvizsgáló", "TvkSZM_konyvvizsgalo_kkt", u"Könyvvizsgáló"),
                N(u"15. A tagsági viszony megszűnése", "TvkSZM_jogviszony_megszunese"),
                N(u"16. A társaság megszűnése", "TvkSZM_tarsasag_megszunese_bt_kkt"),
                G(u"17. Vegyes és záró rendelkezések, nyilatkozatok", "TvkSZM_zaro_rendelkezesek_kkt", u"ZáróRendelkezések"),
            }};
}

// The shortest table, with eleven chapters: it has none for supplementary payment, profit,
// meetings or a supervisory board. Management uses the same node name as Kft, TársaságÜgyvezetője,
// but a stripe class of its own, while the auditor stripe is the one Bt uses.
TSZMChapterTable Ec()
{
    return {vkSZMEc,
            u"TvkSSzerzodesmintaKezdete"_s,
            u"Alapító okirat"_s,
            {
                A(u"1. Az egyéni cég cégneve, székhelye, telephelye(i), fióktelepe(i)", "TvkSZM_cegnev_szekhely_telephely_ec"),
                F(u"2. Az egyéni cég tagja", "TvkSZM_tag_adatai_ec", u"EcTagAdatai"),
                G(u"3. Az egyéni cég tevékenységi köre(i)", "TvkSZM_tevekenysegi_kor_ec", u"CégTevékenységiKöre"),
                G(u"4. Az egyéni cég működésének időtartama", "TvkSZM_mukodes_idotartama_ec", u"MűködésBefejezése"),
                G(u"5. Az egyéni cég jegyzett tőkéje", "TvkSZM_tarsasag_torzstokeje_ec", u"TársaságVagyona"),
                F(u"6. Az ügyvezetés és képviselet", "TvkSZM_ugyvezeto_ec", u"TársaságÜgyvezetője"),
                G(u"7. Cégvezető", "TvkSZM_cegvezeto_ec", u"Cégvezető"),
                G(u"8. Cégjegyzés", "TvkSZM_cegjegyzes_ec", u"Cégjegyzés"),
                G(u"9. Könyvvizsgáló", "TvkSZM_konyvvizsgalo", u"Könyvvizsgáló"),
                N(u"10. Az egyéni cég megszűnése", "TvkSZM_tarsasag_megszunese_ec"),
                G(u"11. Egyéb rendelkezések", "TvkSZM_egyeb_rendelkezesek_egysz_ec", u"ZáróRendelkezések"),
            }};
}

// Chapter 6 is the one row in these tables that is given the root instead of a single branch.
// Captions carry their numbers as text, so a row inserted in the middle means renumbering the
// captions after it by hand.
TSZMChapterTable Zrt()
{
    return {vkSZMZrt,
            u"TvkSSzerzodesmintaKezdete"_s,
            u"Alapszabály"_s,
            {
                A(u"1. A társaság neve, székhelye, telephelye(i), fióktelepe(i)", "TvkSZM_cegnev_szekhely_telephely_zrt"),
                F(u"2. A társaság alapítói (részvényesei)", "TvkSZM_tagok_adatai_zrt", u"RészvényesekAdatai"),
                G(u"3. A társaság tevékenységi köre(i)", "TvkSZM_tevekenysegi_kor", u"CégTevékenységiKöre"),
                G(u"4. A társaság működésének időtartama", "TvkSZM_mukodes_idotartama_zrt", u"MűködésBefejezése"),
                G(u"5. A társaság alaptőkéje", "TvkSZM_tarsasag_alaptokeje_zrt", u"TársaságVagyona"),
                R(u"6. Az alaptőke rendelkezésre bocsátása, a részvényeknek a részvényesek közötti megoszlása",
                  "TvkSZM_reszvenyek_megoszlasa_zrt"),
                F(u"7. Pótbefizetés", "TvkSZM_potbefizetes_zrt", u"Pótbefizetés"),
                F(u"8. A részvény átruházásának korlátozása", "TvkSZM_reszveny_atruhazasanak_korlatozasa", u"RészvényÁtruházás"),
                G(u"9. A nyereség felosztása", "TvkSZM_nyereseg_felosztasa_zrt", u"NyereségFelosztása"),
                F(u"10. A közgyűlés", "TvkSZM_kozgyules_zrt", u"Közgyűlés"),
                F(u"11. Az igazgatóság, a vezérigazgató, a képviselet", "TvkSZM_igazgatosag_vezerigazgato_zrt",
                  u"IgazgatóságVezérigazgató"),
                G(u"12. Cégvezető", "TvkSZM_cegvezeto_zrt", u"Cégvezető"),
                G(u"13. Cégjegyzés", "TvkSZM_cegjegyzes_zrt", u"Cégjegyzés"),
                F(u"14. Felügyelőbizottság", "TvkSZM_felugyelobizottsag_zrt", u"FelügyelőBizottság"),
                G(u"15. Könyvvizsgáló", "TvkSZM_konyvvizsgalo_zrt", u"Könyvvizsgáló"),
                N(u"16. A társaság megszűnése", "TvkSZM_tarsasag_megszunese_zrt"),
                G(u"17. Egyéb rendelkezések", "TvkSZM_zaro_rendelkezesek_zrt", u"ZáróRendelkezések"),
            }};
}

// Written out in full and not derived from Zrt, so a change there has to be repeated here. It has
// no chapters for the distribution of shares or the limits on their transfer, which makes fifteen
// against seventeen; the profit chapter, for example, is 7 here and 9 there. The stripes for the
// company name and for the duration are the same classes as in Zrt.
TSZMChapterTable EgyszZrt()
{
    return {vkSZM1szZrt,
            u"TvkSSzerzodesmintaKezdete"_s,
            u"Alapító okirat"_s,
            {
                A(u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)", "TvkSZM_cegnev_szekhely_telephely_zrt"),
                F(u"2. A társaság részvényese", "TvkSZM_tagok_adatai_egysz_zrt", u"RészvényesekAdatai"),
                G(u"3. A társaság tevékenységi köre(i)", "TvkSZM_tevekenysegi_kor", u"CégTevékenységiKöre"),
                G(u"4. A társaság működésének időtartama", "TvkSZM_mukodes_idotartama_zrt", u"MűködésBefejezése"),
                G(u"5. A társaság alaptőkéje", "TvkSZM_tarsasag_alaptokeje_egysz_zrt", u"TársaságVagyona"),
                N(u"6. A pótbefizetés", "TvkSZM_potbefizetes_egysz_zrt"),
                G(u"7. A nyereség felosztása", "TvkSZM_nyereseg_felosztasa_egysz_zrt", u"NyereségFelosztása"),
                N(u"8. Az alapítói (részvényesi) határozat", "TvkSZM_alapitoi_hatarozat_egysz_zrt"),
                F(u"9. Az igazgatóság, a vezérigazgató, a képviselet", "TvkSZM_igazgatosag_vezerigazgato_egysz_zrt",
                  u"IgazgatóságVezérigazgató"),
                G(u"10. Cégvezető", "TvkSZM_cegvezeto_egysz_zrt", u"Cégvezető"),
                G(u"11. Cégjegyzés", "TvkSZM_cegjegyzes_egysz_zrt", u"Cégjegyzés"),
                F(u"12. Felügyelőbizottság", "TvkSZM_felugyelobizottsag_egysz_zrt", u"FelügyelőBizottság"),
                G(u"13. Könyvvizsgáló", "TvkSZM_konyvvizsgalo_egysz_zrt", u"Könyvvizsgáló"),
                N(u"14. A társaság megszűnése", "TvkSZM_tarsasag_megszunese_egysz_zrt"),
                G(u"15. Egyéb rendelkezések", "TvkSZM_zaro_rendelkezesek_egysz_zrt", u"ZáróRendelkezések"),
            }};
}

// Turns a pointer to a concrete node class into the common handler type. The conversion is
// implicit, so a field of a class not derived from IvkXMLHandlerComponent fails to compile, and a
// null field stays null.
template <class T>
IvkXMLHandlerComponent *Handler(T *Field)
{
    return Field;
}

} // namespace

// Gives a reference to a shared table, never a null. For a type outside 1 to 7 it is the empty
// table, which has no chapters, so a caller can loop over the result without a test.
const TSZMChapterTable &SZMChapterTable(TvkSZMType Type)
{
    // Built once, on the first call, and kept to the end of the program, so references handed out
    // stay valid. The order has to follow the numeric values of TvkSZMType: Bt() stands at index
    // 3, so vkSZMBt must be 3. Slot 0 is the empty table.
    static const TSZMChapterTable Tables[] = {TSZMChapterTable{}, Kft(), EgyszKft(), Bt(), Kkt(), Ec(), Zrt(), EgyszZrt()};
    const int Index = static_cast<int>(Type);
    // The upper bound 7 is the last index of the array and has to grow with it when a form is
    // added.
    return Index >= 1 && Index <= 7 ? Tables[Index] : Tables[0];
}

// Finds the node by the kind of the row first and then by its name. Null can mean a missing root,
// a missing branch, a field not set, a chapter of fixed text or an unknown name, and the caller
// cannot tell these apart. The result points at a node reached from Root and is not a copy.
IvkXMLHandlerComponent *SZMChapterNode(TSzerződésminta *Root, const TSZMChapterDef &Chapter)
{
    if (!Root)
        return nullptr;
    // Either branch may be null, so each is tested in the case that reads its fields.
    TÁltalánosAdatok *G = Root->ÁltalánosAdatok;
    TCégformátólFüggőAdatok *F = Root->CégformátólFüggőAdatok;
    const QString &N = Chapter.Node;
    switch (Chapter.NodeKind) {
    case cnNone:
        return nullptr;
    case cnRoot:
        return Root;
    // A missing branch is passed on as null without a test, since no field of it is read here.
    case cnÁltalános:
        return G;
    case cnGeneral:
        if (!G)
            return nullptr;
        // Names are compared exactly, with case and accents, so the text in the tables must be
        // spelled as it is here. A new general chapter needs its line in this list as well as its
        // row in a table.
        if (N == u"CégTevékenységiKöre") return Handler(G->CégTevékenységiKöre);
        if (N == u"MűködésBefejezése") return Handler(G->MűködésBefejezése);
        if (N == u"TársaságVagyona") return Handler(G->TársaságVagyona);
        if (N == u"TagokTörzsbetétje") return Handler(G->TagokTörzsbetétje);
        if (N == u"NyereségFelosztása") return Handler(G->NyereségFelosztása);
        if (N == u"Cégvezető") return Handler(G->Cégvezető);
        if (N == u"Cégjegyzés") return Handler(G->Cégjegyzés);
        if (N == u"Könyvvizsgáló") return Handler(G->Könyvvizsgáló);
        if (N == u"ZáróRendelkezések") return Handler(G->ZáróRendelkezések);
        // A name from the company-form list also ends here when its row was built with G, and the
        // chapter is left without a node.
        return nullptr;
    case cnCompanyForm:
        if (!F)
            return nullptr;
        // One field can serve several forms: KftTagokAdatai belongs to both Kft and EgyszKft, and
        // Pótbefizetés to Kft, Bt, Kkt and Zrt. Renaming an entry means changing it in every table
        // that uses it.
        if (N == u"KftTagokAdatai") return Handler(F->KftTagokAdatai);
        if (N == u"Pótbefizetés") return Handler(F->Pótbefizetés);
        if (N == u"KftÜzletrész") return Handler(F->KftÜzletrész);
        if (N == u"ÜzletrészÁtruházás") return Handler(F->ÜzletrészÁtruházás);
        if (N == u"TársaságTaggyűlése") return Handler(F->TársaságTaggyűlése);
        if (N == u"TársaságÜgyvezetője") return Handler(F->TársaságÜgyvezetője);
        if (N == u"FelügyelőBizottság") return Handler(F->FelügyelőBizottság);
        if (N == u"BetétiTársaságBeltagja") return Handler(F->BetétiTársaságBeltagja);
        if (N == u"BetétiTársaságKültagja") return Handler(F->BetétiTársaságKültagja);
        if (N == u"TagokGyűlése") return Handler(F->TagokGyűlése);
        // Management has a separate node for Bt and for Kkt, so the two long names are not
        // interchangeable although the chapter titles are alike.
        if (N == u"BetétiTársaságÜzletvezetésKépviselet") return Handler(F->BetétiTársaságÜzletvezetésKépviselet);
        if (N == u"KözkeresetiTársaságTagjai") return Handler(F->KözkeresetiTársaságTagjai);
        if (N == u"KözkeresetiTársaságÜzletvezetésKépviselet")
            return Handler(F->KözkeresetiTársaságÜzletvezetésKépviselet);
        if (N == u"EcTagAdatai") return Handler(F->EcTagAdatai);
        if (N == u"RészvényesekAdatai") return Handler(F->RészvényesekAdatai);
        if (N == u"RészvényÁtruházás") return Handler(F->RészvényÁtruházás);
        if (N == u"Közgyűlés") return Handler(F->Közgyűlés);
        if (N == u"IgazgatóságVezérigazgató") return Handler(F->IgazgatóságVezérigazgató);
        return nullptr;
    }
    // Reached only for a NodeKind that none of the cases names, because each case returns by
    // itself.
    return nullptr;
}
