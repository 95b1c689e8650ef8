/*
 * Holds the texts that the rule table points to and the handler whose fields the rules are read
 * from. The boxes come from the XML children, while the company form is supplied from outside
 * through SetCégforma. A state query on a filled declaration weighs both together and, if
 * something conflicts, puts the joined texts into the handler's state string. Until the form is
 * set it is 0, which the rules treat as a form other than 12, 16 and 17.
 */
#pragma once

// The VAT declaration of a registration request ("ÁfaNyilatkozat"): the
// applicant's code boxes for the tax authority, and the authority's rules of
// which codes may, must or must not be ticked together. Every violated rule
// adds its lines to one error hint.

#include "courtform/model/Uvk4XMLGeneratorCommon.h"

#include "framework/model/UDocumentInformation.h"

#include <QString>

namespace Uvk4XMLGenerator {

// --- messages: one per rule, in the order the rules are checked ----------------

inline constexpr char16_t SÁFANincsJelölés[] =
    u"Az áfa-alanyiságra, illetve az áfa-adózási módra vonatkozóan legalább egyik nyilatkozat jelölése kötelező. (Adószám-kérés esetén \"Az áfa-alanyiság kizárása\",vagy \"Az áfa-fizetési kötelezettség megállapításának módja\" vagy az \"Áfa-mentesség\" rovatok egyikének jelölése kötelező.)";
// Box i-pont and the m boxes do not trigger this text. Code 2 with m-pont-1 passes the rule; code
// 2 with k-pont-1 breaks it.
inline constexpr char16_t SÁFAKizárásMellettTiltott[] =
    u"Ha \"Az áfaalanyiság kizárása\" rovat bármelyik nyilatkozata jelölt \r\n"
    u"(1-es, vagy 2-es, vagy 3-as kód), akkor a következő rovatok nem jelölhetők: \r\n"
    u"- \"Bejelentés az Áfa tv. 89/A. §-a vagy 96. §-a alapján\", \r\n"
    u"- \"Az áfafizetési kötelezettség megállapításának módja\", \r\n"
    u"- \"Áfamentesség\", \r\n"
    u"- \"Bejelentés az Áfa tv. 49/A. § (2) vagy (3) bekezdése alapján\", \r\n"
    u"- \"Közösségi adószám igénylése, illetve bejelentés az Áfa tv. 20. §-a és 257/B. §-a alapján\", \r\n"
    u"- \"Az MNB- vagy EKB-árfolyam alkalmazásának bejelentése az \r\n"
    u"  Áfa tv. 80. § (2) bekezdés b) pontja vagy 80/A. §-a alapján\",\r\n"
    u"- \"Pénzforgalmi elszámolás választásával kapcsolatos nyilatkozat\",\r\n"
    u"Kivéve: az 1-es kód jelölése (\"Nem minősülünk az általános forgalmi adó alanyának az\r\n"
    u"Áfa tv. 5. §-a szerint\") esetén a nem adóalany jogi személy közösségen belüli beszerzésre\r\n"
    u"vonatkozóan közösségi adószámot kérhet az Áfa tv. 20. §-a és 257/B. §-a alapján, \r\n"
    u"tehát a közösségi adószám megállapítását eredményező nyilatkozatok között \r\n"
    u"8-as vagy 9-es kód jelölhető.";
// Raised for code 3 unless the stored form is 11 or 16, the values of forms 12 and 17. With the
// initial form value 0, code 3 raises it until SetCégforma supplies one of these.
inline constexpr char16_t SÁFA3asKódCégforma[] =
    u"\"Az áfaalanyiság kizárása\" rovatban a 3-as kódot kizárólag a \r\n"
    u"\"Külföldi vállalkozás magyarországi fióktelepe\" (GFO=226) és a \r\n"
    u"\"Külföldiek magyarországi közvetlen kereskedelmi képviselete\" (GFO=611) töltheti ki.";
// G, I, J, K and L are not in the list and do not call for box 1. H alone raises the text; H with
// 1 does not.
inline constexpr char16_t SÁFAÁltalánosSzabályokIs[] =
    u"Ha különös adózási mód, vagy adómentesség helyett választja az általános szabályokat, \r\n"
    u"a megfelelő kódot és az 1-es kódot is jelölni kell. \r\n"
    u"(A következő kódok bármelyikének jelölése esetén az 1-es kódot is jelölni kell: \r\n"
    u" H, M, R, N, S, T, V, P.)";
inline constexpr char16_t SÁFAGKódIs[] =
    u"Az I-kóddal vagy J-kóddal jelölt nyilatkozat esetén a G-kódot is jelölni kell. \r\n"
    u"(Az I-kód vagy J-kód jelölése esetén a G-kódot is jelölni kell.)";
inline constexpr char16_t SÁFAHKódKizár[] =
    u"A viszonteladói tevékenység egészére tett lemondó nyilatkozat \r\n"
    u"kizárja az ezzel ellentétes nyilatkozatot. \r\n"
    u"(A H-kód jelölése esetén a G, I, J kód bármelyikének jelölése kizárt.)";
// S and T each need box 1 as well, so ticking both without it raises two texts.
inline constexpr char16_t SÁFASésTEgyütt[] =
    u"Az ingatlan bérbeadása tevékenységre vonatkozóan csak az egyik nyilatkozat jelölhető. \r\n"
    u"(Az S és T kód együttesen nem jelölhető.)";
// Boxes 1 and V pass; adding P breaks the rule.
inline constexpr char16_t SÁFAVésPEgyütt[] =
    u"Az ingatlan értékesítése tevékenységre vonatkozóan csak az egyik nyilatkozat jelölhető. \r\n"
    u"(A V és P kód együttesen nem jelölhető.)";
// The dependence runs one way: box 7 may be ticked without 8.
inline constexpr char16_t SÁFA8asKód7esNélkül[] =
    u"Kompenzációs rendszer melletti alanyi adómentesség választása esetén a kompenzációs rendszer \r\n"
    u"választását is jelölni kell. (A 8-as kód jelölése esetén a 7-es kódot is jelölni kell.)";
// Boxes 7 and 8 are the one pair that passes: V is 2, but none of 6, 2 and 5 is ticked. Boxes 2
// and 7 also give V = 2 and break the rule.
inline constexpr char16_t SÁFAMentességÖnmagában[] =
    u"Az áfa-mentességre vonatkozó választás csak önmagában jelölhető. \r\n"
    u"(A 6-os, 2-es, 5-ös kód bármelyikének jelölése esetén a 6-os, 2-es, 5-ös, 7-es, 8-as \r\n"
    u" kódok közül másik nem jelölhető.)";
// An 8 always conflicts here, because it either stands without 7 or, together with 7, makes V = 2.
inline constexpr char16_t SÁFAMentességFizetésiMóddal[] =
    u"Áfa-mentességre és áfa-fizetési kötelezettségre vonatkozó választás együttesen nem jelölhető. \r\n"
    u"(Ha \"Az áfa-fizetési kötelezettség megállapításának módja\" rovat következő kódjainak \r\n"
    u" valamelyike jelölt, az \"Áfa-mentesség\" rovatban kizárólag a 7-es kód lehet jelölt: \r\n"
    u" G, H, I, J, K, L, M, R.)";
inline constexpr char16_t SÁFAMentességÁltalánosSzabállyal[] =
    u"Áfa- mentességre és áfa-fizetési kötelezettségre vonatkozó választás együttesen nem jelölhető. \r\n"
    u"(Ha \"Az áfa-fizetési kötelezettség megállapításának módja\" rovatban az 1-es kód önmagában \r\n"
    u" vagy más kóddal jelölt, és az S-, T-, V-, P-kódok egyike sem jelölt az 1-es kóddal együtt, \r\n"
    u" akkor az \"Áfa-mentesség\" rovatban kizárólag a 7-es kód lehet jelölt.)";
// Narrower than the two rules before it: S, T, V and P conflict with exemption 6 alone, so 1, S, 7
// and 8 pass together.
inline constexpr char16_t SÁFAMentességIngatlannal[] =
    u"Áfa-mentességre és áfa-fizetési kötelezettségre vonatkozó választás együttesen nem jelölhető. \r\n"
    u"(Ha \"Az áfa-fizetési kötelezettség megállapításának módja\" rovatban az S-, T-, V-, P-kódok \r\n"
    u" valamelyike jelölt, akkor az \"Áfa-mentesség\" rovatban a 6-os kód nem jelölhető, \r\n"
    u" a többi kód igen: 2, 7, 8, 5.)";
// Stricter than the rules above, as even a lone 7 is refused. Boxes 1, N and 7 raise only this
// text, because the rule on box 1 lets a single 7 through.
inline constexpr char16_t SÁFAMentességNKóddal[] =
    u"Áfa-mentességre és áfa-fizetési kötelezettségre vonatkozó választás együttesen nem jelölhető. \r\n"
    u"(Ha \"Az áfa-fizetési kötelezettség megállapításának módja\" rovat N-kódja jelölt, akkor az \r\n"
    u" \"Áfa-mentesség\" rovatban egy kód sem lehet jelölt.)";
// Either box alone satisfies the rule, also beside code 1 in a-pont.
inline constexpr char16_t SÁFAKözösségiAdószám8és9[] =
    u"Ellentmondó nyilatkozat a közösségi adószám megállapítását eredményező nyilatkozatok között. \r\n"
    u"(Ha a közösségi adószám megállapítását eredményező nyilatkozatok között a 8-as vagy \r\n"
    u" 9-es kód jelölt, akkor a 8-as vagy 9-es kódok közül a másik nem jelölhető.)";
// Exemptions 6 and 7 do not conflict with cash accounting by themselves. Boxes 7 and 8 together
// do, because of the 8.
inline constexpr char16_t SÁFAPénzforgalmiMentességgel[] =
    u"Pénzforgalmi elszámolás választása az alanyi mentességgel egyidejűleg kizárt \r\n"
    u"az Áfa-törvény 196/B. § (1) bek. c) pontja alapján. \r\n"
    u"(\"A pénzforgalmi elszámolás\" választását jelentő nyilatkozat nem jelölhető, ha az adózó \r\n"
    u" alanyi mentességet választott, tehát az \"Áfa-mentesség\" rovatban az alábbi kódok \r\n"
    u" valamelyike jelölt: 2, 8, 5.)";
// The text names the form by its own number; the stored value it is raised for is 11.
inline constexpr char16_t SÁFACégforma12[] =
    u"A 12-es cégformához csak az a) választható!";
// Leaves a-pont as the only way to satisfy the first rule, which accepts either a code there or a
// box in b or c.
inline constexpr char16_t SÁFACégforma16[] =
    u"A 16-os cégformához b) és/vagy c) nem választható!";
inline constexpr char16_t SÁFA49AKétKód[] =
    u"Bejelentés az Áfa tv. 49/A. § (2) vagy (3) bekezdése alapján jelölésekor a nyilatkozat \r\n"
    u"1. és 2. kódnégyzete együtt nem jelölhető.";
// With code 1, 2 or 3 in a-pont, ticking both boxes also breaks the exclusion rule, since K is
// then 2, and both texts are shown.
inline constexpr char16_t SÁFAÁrfolyamKétKód[] =
    u"Az MNB- vagy EKB-árfolyam alkalmazásának bejelentése az Áfa tv. 80. § (2) bekezdés b) pontja \r\n"
    u"vagy 80/A. §-a alapján jelölésekor a nyilatkozat kódnégyzetei együtt nem jelölhetők.";
// Raised only when both m boxes are ticked. A single one may stand beside any code in a-pont.
inline constexpr char16_t SÁFADevizaKétKód[] =
    u"Társasági adó devizában történő megfizetésével kapcsolatos nyilatkozat: \r\n"
    u"Egymást kizáró nyilatkozatok együtt nem jelölhetők.";

// --- the declaration -----------------------------------------------------------

// A box is ticked when its element is filled. "a-pont" holds the code 1, 2 or 3
// of a group of three exclusive boxes; every other box writes its own code.
class TÁFANyilatkozat : public TvkParentedNodeHandler
{
public:
    // Builds the handlers of all the boxes; the pointers below can be used once it has returned.
    TÁFANyilatkozat(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // The request's company form, which some rules depend on.
    TFirmTypeID GetCégforma() const { return FCégforma; }
    // Can be called again at any time: the same value changes nothing, while a new one invalidates
    // the state so that the rules are weighed afresh.
    void SetCégforma(TFirmTypeID Value);

    // a: exclusion from VAT
    TvkParentedNodeHandler *a_pont = nullptr;
    // b: how the VAT liability is determined (1: general rules, letters: special schemes)
    TvkParentedNodeHandler *b_pont_1 = nullptr, *b_pont_G = nullptr, *b_pont_H = nullptr, *b_pont_I = nullptr,
                           *b_pont_J = nullptr, *b_pont_K = nullptr, *b_pont_L = nullptr, *b_pont_M = nullptr,
                           *b_pont_R = nullptr, *b_pont_N = nullptr, *b_pont_S = nullptr, *b_pont_T = nullptr,
                           *b_pont_V = nullptr, *b_pont_P = nullptr;
    // c: exemptions
    TvkParentedNodeHandler *c_pont_6 = nullptr, *c_pont_2 = nullptr, *c_pont_7 = nullptr, *c_pont_8 = nullptr,
                           *c_pont_5 = nullptr;
    // e: community tax number
    TvkParentedNodeHandler *e_pont_1 = nullptr, *e_pont_8 = nullptr, *e_pont_9 = nullptr, *e_pont_7 = nullptr;
    // f: cash accounting
    TvkParentedNodeHandler *f_pont_penzforgalom = nullptr;
    // Counted together as one group that may not stand beside a code in a-pont or with form 12.
    // Ticking both is not a conflict in itself.
    TvkParentedNodeHandler *g_pont_1 = nullptr, *g_pont_2 = nullptr;
    // Looked at only by the rule for form 12, so it may stand beside a code in a-pont with other
    // forms.
    TvkParentedNodeHandler *i_pont = nullptr;
    // j: notification under section 49/A of the VAT act
    TvkParentedNodeHandler *j_pont = nullptr, *j_pont_2 = nullptr;
    // k: exchange-rate notification
    TvkParentedNodeHandler *k_pont_1 = nullptr, *k_pont_2 = nullptr;
    // m: corporate tax in foreign currency
    TvkParentedNodeHandler *m_pont_1 = nullptr, *m_pont_2 = nullptr;

protected:
    // A filled declaration is checked against the rules; an unfilled one is
    // left to the mandatory check.
    void DoQueryState() override;

private:
    // Expects the children to be built and is called only for a filled declaration. It sets the
    // error state and its text, or leaves both alone.
    void CheckDeclarations();

    // Links XML names to the pointers above. A new box needs a row here, a pointer, and a place in
    // the record that CheckDeclarations fills, or the rules will not see it.
    static const TChildDef<TÁFANyilatkozat> Children[];
    // Not read from the XML of the declaration. Change it through SetCégforma, since a direct
    // assignment would leave the old state standing.
    TFirmTypeID FCégforma = 0;
};

} // namespace Uvk4XMLGenerator
