/*
 * Tests the ticked boxes of the declaration against a table of rules and gathers the messages of
 * those that are broken. When the state of a filled declaration is queried, CheckDeclarations
 * copies the child handlers' values and the company form into one TÁFATények record. Each rule is
 * a function of that record alone, so the rules know nothing of handlers and do not affect one
 * another. A change of company form invalidates the state, because some rules depend on it. The
 * children must exist before the first query, as the boxes are read through their pointers without
 * a null check.
 */
#include "courtform/model/Uvk4XMLVatDeclaration.h"

namespace Uvk4XMLGenerator {

namespace {

// The company forms the rules name: form 12 (direct commercial representation of
// foreigners), form 16 (water-management association), form 17 (Hungarian
// branch of a foreign enterprise).
constexpr TFirmTypeID CCégforma12 = 11;
// The stored value is the form's number less one, so form 16 is 15 and form 17 is 16. Comparing
// with the number in the messages would pick the wrong form: 16 here means form 17.
constexpr TFirmTypeID CCégforma16 = 15;
constexpr TFirmTypeID CCégforma17 = 16;

// What the rules look at: the code of "a-pont", the counts of ticked boxes by
// group, each box, and the company form.
struct TÁFATények
{
    // 0 stands for no code; the rules test for 1, 2 and 3.
    int A = 0;
    // Each count covers one group of boxes. The m boxes have no count, so rules that forbid whole
    // groups do not see them.
    int B = 0, V = 0, E = 0, F = 0, G = 0, I = 0, J = 0, K = 0;
    // The flags have no default value, so a record must be created with braces to start with all
    // of them false.
    bool b1, bG, bH, bI, bJ, bK, bL, bM, bR, bN, bS, bT, bV, bP;
    bool c6, c2, c7, c8, c5;
    bool e1, e8, e9, e7;
    bool j1, j2, k1, k2, m1, m2;
    // 0 matches none of the three forms above.
    TFirmTypeID Cégforma = 0;
};

// One row of the rule table: a test that returns true when the rule is broken, and the text to
// show for it. The tests are lambdas without captures, which convert to plain function pointers,
// so they can work only from the record they are given.
struct TÁFASzabály
{
    bool (*Sérül)(const TÁFATények &T);
    const char16_t *Üzenet;
};

// The tax authority's rules, in the order their messages stand in the hint.
const TÁFASzabály CÁFASzabályok[] = {
    {[](const TÁFATények &T) { return T.A + T.B + T.V == 0; }, SÁFANincsJelölés},
    {[](const TÁFATények &T) {
         // Codes 2 and 3 bar all boxes of the listed groups, while code 1 leaves e-pont-8 and
         // e-pont-9 open and so tests e1 and e7 singly instead of the count E. With only e8 ticked
         // besides, code 2 finds E = 1 and breaks the rule, whereas code 1 finds a sum of 0 and
         // passes.
         return ((T.A == 2 || T.A == 3) && T.B + T.V + T.E + T.F + T.G + T.J + T.K > 0)
                || (T.A == 1 && T.B + T.V + T.F + T.G + T.J + T.K + int(T.e1) + int(T.e7) > 0);
     },
     SÁFAKizárásMellettTiltott},
    {[](const TÁFATények &T) { return T.A == 3 && T.Cégforma != CCégforma12 && T.Cégforma != CCégforma17; },
     SÁFA3asKódCégforma},
    {[](const TÁFATények &T) { return (T.bH || T.bM || T.bR || T.bN || T.bS || T.bT || T.bV || T.bP) && !T.b1; },
     SÁFAÁltalánosSzabályokIs},
    {[](const TÁFATények &T) { return (T.bI || T.bJ) && !T.bG; }, SÁFAGKódIs},
    {[](const TÁFATények &T) { return T.bH && (T.bG || T.bI || T.bJ); }, SÁFAHKódKizár},
    {[](const TÁFATények &T) { return T.bS && T.bT; }, SÁFASésTEgyütt},
    {[](const TÁFATények &T) { return T.bV && T.bP; }, SÁFAVésPEgyütt},
    {[](const TÁFATények &T) { return T.c8 && !T.c7; }, SÁFA8asKód7esNélkül},
    {[](const TÁFATények &T) { return T.V > 1 && (T.c6 || T.c2 || T.c5); }, SÁFAMentességÖnmagában},
    {[](const TÁFATények &T) {
         // Exemption 7 is tolerated only when it is the sole one. G with 7 has V = 1 and passes; G
         // with 7 and 8 has V = 2 and breaks the rule, as does G with 2.
         return (T.bG || T.bH || T.bI || T.bJ || T.bK || T.bL || T.bM || T.bR) && T.V > 0 && !(T.V == 1 && T.c7);
     },
     SÁFAMentességFizetésiMóddal},
    {[](const TÁFATények &T) {
         // Applies to box 1 when none of S, T, V and P is ticked with it. Boxes 1 and 2 break it,
         // while 1, S and 2 pass. Boxes 1, G and 2 break both this rule and the previous one, so
         // both messages appear.
         return T.b1 && !(T.bS || T.bT || T.bV || T.bP) && T.V > 0 && !(T.V == 1 && T.c7);
     },
     SÁFAMentességÁltalánosSzabállyal},
    {[](const TÁFATények &T) { return (T.bS || T.bT || T.bV || T.bP) && T.c6; }, SÁFAMentességIngatlannal},
    {[](const TÁFATények &T) { return T.bN && T.V > 0; }, SÁFAMentességNKóddal},
    {[](const TÁFATények &T) { return T.e9 && T.e8; }, SÁFAKözösségiAdószám8és9},
    {[](const TÁFATények &T) { return (T.c2 || T.c8 || T.c5) && T.F > 0; }, SÁFAPénzforgalmiMentességgel},
    {[](const TÁFATények &T) {
         return T.Cégforma == CCégforma12 && T.B + T.V + T.E + T.F + T.G + T.I + T.J + T.K > 0;
     },
     SÁFACégforma12},
    {[](const TÁFATények &T) { return T.Cégforma == CCégforma16 && T.B + T.V > 0; }, SÁFACégforma16},
    {[](const TÁFATények &T) { return T.j1 && T.j2; }, SÁFA49AKétKód},
    {[](const TÁFATények &T) { return T.k1 && T.k2; }, SÁFAÁrfolyamKétKód},
    {[](const TÁFATények &T) { return T.m1 && T.m2; }, SÁFADevizaKétKód},
};

// Asks only whether the element is filled, not which code it holds. The pointer must not be null.
bool Ticked(IvkXMLHandlerComponent *Handler)
{
    return Handler->Changed();
}

int CountTicked(std::initializer_list<bool> Boxes)
{
    int count = 0;
    for (bool ticked : Boxes)
        count += ticked ? 1 : 0;
    return count;
}

} // namespace

// No row carries a mandatory message, because which boxes are needed depends on their combination,
// and the rules decide that. The XML names have hyphens where the members have underscores.
const TChildDef<TÁFANyilatkozat> TÁFANyilatkozat::Children[] = {
    {.Name = u"a-pont", .Make = Into<&TÁFANyilatkozat::a_pont>},
    {.Name = u"b-pont-1", .Make = Into<&TÁFANyilatkozat::b_pont_1>},
    {.Name = u"b-pont-G", .Make = Into<&TÁFANyilatkozat::b_pont_G>},
    {.Name = u"b-pont-H", .Make = Into<&TÁFANyilatkozat::b_pont_H>},
    {.Name = u"b-pont-I", .Make = Into<&TÁFANyilatkozat::b_pont_I>},
    {.Name = u"b-pont-J", .Make = Into<&TÁFANyilatkozat::b_pont_J>},
    {.Name = u"b-pont-K", .Make = Into<&TÁFANyilatkozat::b_pont_K>},
    {.Name = u"b-pont-L", .Make = Into<&TÁFANyilatkozat::b_pont_L>},
    {.Name = u"b-pont-M", .Make = Into<&TÁFANyilatkozat::b_pont_M>},
    {.Name = u"b-pont-R", .Make = Into<&TÁFANyilatkozat::b_pont_R>},
    {.Name = u"b-pont-N", .Make = Into<&TÁFANyilatkozat::b_pont_N>},
    {.Name = u"b-pont-S", .Make = Into<&TÁFANyilatkozat::b_pont_S>},
    {.Name = u"b-pont-T", .Make = Into<&TÁFANyilatkozat::b_pont_T>},
    {.Name = u"b-pont-V", .Make = Into<&TÁFANyilatkozat::b_pont_V>},
    {.Name = u"b-pont-P", .Make = Into<&TÁFANyilatkozat::b_pont_P>},
    {.Name = u"c-pont-6", .Make = Into<&TÁFANyilatkozat::c_pont_6>},
    {.Name = u"c-pont-2", .Make = Into<&TÁFANyilatkozat::c_pont_2>},
    {.Name = u"c-pont-7", .Make = Into<&TÁFANyilatkozat::c_pont_7>},
    {.Name = u"c-pont-8", .Make = Into<&TÁFANyilatkozat::c_pont_8>},
    {.Name = u"c-pont-5", .Make = Into<&TÁFANyilatkozat::c_pont_5>},
    {.Name = u"e-pont-1", .Make = Into<&TÁFANyilatkozat::e_pont_1>},
    {.Name = u"e-pont-8", .Make = Into<&TÁFANyilatkozat::e_pont_8>},
    {.Name = u"e-pont-9", .Make = Into<&TÁFANyilatkozat::e_pont_9>},
    {.Name = u"e-pont-7", .Make = Into<&TÁFANyilatkozat::e_pont_7>},
    {.Name = u"f-pont-penzforgalom", .Make = Into<&TÁFANyilatkozat::f_pont_penzforgalom>},
    {.Name = u"g-pont-1", .Make = Into<&TÁFANyilatkozat::g_pont_1>},
    {.Name = u"g-pont-2", .Make = Into<&TÁFANyilatkozat::g_pont_2>},
    {.Name = u"i-pont", .Make = Into<&TÁFANyilatkozat::i_pont>},
    {.Name = u"j-pont", .Make = Into<&TÁFANyilatkozat::j_pont>},
    {.Name = u"j-pont-2", .Make = Into<&TÁFANyilatkozat::j_pont_2>},
    {.Name = u"k-pont-1", .Make = Into<&TÁFANyilatkozat::k_pont_1>},
    {.Name = u"k-pont-2", .Make = Into<&TÁFANyilatkozat::k_pont_2>},
    {.Name = u"m-pont-1", .Make = Into<&TÁFANyilatkozat::m_pont_1>},
    {.Name = u"m-pont-2", .Make = Into<&TÁFANyilatkozat::m_pont_2>},
};

TÁFANyilatkozat::TÁFANyilatkozat(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

void TÁFANyilatkozat::SetCégforma(TFirmTypeID Value)
{
    // Setting the same form again must not discard a state that still holds.
    if (FCégforma == Value)
        return;
    FCégforma = Value;
    // The rules on code 3 and on forms 12 and 16 read the form, so a state worked out under the
    // old one no longer holds. The new value is stored first, so that a following query sees it.
    InvalidateState();
}

void TÁFANyilatkozat::DoQueryState()
{
    // One filled box is enough to start the check. A declaration with only m-pont-1 ticked is then
    // reported by the first rule, because A, B and V are all 0.
    if (Changed())
        CheckDeclarations();
    TvkParentedNodeHandler::DoQueryState();
}

// Leaves the state untouched when no rule is broken, so it can add an error but does not clear
// one.
void TÁFANyilatkozat::CheckDeclarations()
{
    TÁFATények t{};
    if (Ticked(a_pont)) {
        bool ok = false;
        const int code = TextOf(a_pont).toInt(&ok);
        // Text that is not a number counts as no code. With "x" in a-pont and no box of b or c
        // ticked, A + B + V is 0 and the first rule reports a missing choice.
        t.A = ok ? code : 0;
    }
    t.b1 = Ticked(b_pont_1), t.bG = Ticked(b_pont_G), t.bH = Ticked(b_pont_H), t.bI = Ticked(b_pont_I);
    t.bJ = Ticked(b_pont_J), t.bK = Ticked(b_pont_K), t.bL = Ticked(b_pont_L), t.bM = Ticked(b_pont_M);
    t.bR = Ticked(b_pont_R), t.bN = Ticked(b_pont_N), t.bS = Ticked(b_pont_S), t.bT = Ticked(b_pont_T);
    t.bV = Ticked(b_pont_V), t.bP = Ticked(b_pont_P);
    t.c6 = Ticked(c_pont_6), t.c2 = Ticked(c_pont_2), t.c7 = Ticked(c_pont_7), t.c8 = Ticked(c_pont_8);
    t.c5 = Ticked(c_pont_5);
    t.e1 = Ticked(e_pont_1), t.e8 = Ticked(e_pont_8), t.e9 = Ticked(e_pont_9), t.e7 = Ticked(e_pont_7);
    t.j1 = Ticked(j_pont), t.j2 = Ticked(j_pont_2), t.k1 = Ticked(k_pont_1), t.k2 = Ticked(k_pont_2);
    t.m1 = Ticked(m_pont_1), t.m2 = Ticked(m_pont_2);
    t.B = CountTicked({t.b1, t.bG, t.bH, t.bI, t.bJ, t.bK, t.bL, t.bM, t.bR, t.bN, t.bS, t.bT, t.bV, t.bP});
    t.V = CountTicked({t.c6, t.c2, t.c7, t.c8, t.c5});
    t.E = CountTicked({t.e1, t.e8, t.e9, t.e7});
    // The boxes of f, g and i go straight into their counts, because no rule asks for one of them
    // singly.
    t.F = CountTicked({Ticked(f_pont_penzforgalom)});
    t.G = CountTicked({Ticked(g_pont_1), Ticked(g_pont_2)});
    t.I = CountTicked({Ticked(i_pont)});
    t.J = CountTicked({t.j1, t.j2});
    t.K = CountTicked({t.k1, t.k2});
    t.Cégforma = FCégforma;

    QString hint;
    // The loop goes on after a broken rule, so all conflicts are reported together, in table
    // order.
    for (const TÁFASzabály &szabály : CÁFASzabályok)
        if (szabály.Sérül(t))
            hint += Str(szabály.Üzenet) + QStringLiteral("\r\n");
    if (hint.isEmpty())
        return;
    SetState(vksError);
    // Each message was followed by a line break, and the trim is there to take off the one after
    // the last.
    SetStateString(TrimSpacesAndControls(hint));
}

} // namespace Uvk4XMLGenerator
