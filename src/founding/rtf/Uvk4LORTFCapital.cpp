// The capital chapter of the partnerships, the limited-liability forms, both
// Zrt forms and the sole-trader company, and the shares chapter of both Zrt forms.

#include "founding/rtf/Uvk4LORTFAdapters.h"
#include "founding/rtf/Uvk4LORTFChapterKit.h"
#include "founding/rtf/Uvk4LORTFChapters.h"
#include "founding/rtf/Uvk4LORTFLegalTexts.h"

#include "rtf/Uvk4LORTFCommon.h"
#include "rtf/Uvk4LORTFEscape.h"

using namespace Uvk4LOXML;

namespace Uvk4LORTF {

namespace {

// Reads up to the terminating zero, so Text must be a terminated string and not null.
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// One row of wording for AddAmounts. The pointers refer to string literals, which last as long as
// the program, so a row can be copied or built on the stack.
struct TCapitalTexts
{
    TLOType Form;
    const char16_t *Amount;
    const char16_t *Composition;
};

// The Bt row must stay first: CapitalTexts falls back to it for a form without a row. The Zrt
// forms have none, as their chapters bring their own wording.
constexpr TCapitalTexts SCapitalTexts[] = {
    {tlotBtTársaságiSzerződés, u"A társaság működéséhez szükséges vagyon mértéke",
     u"A társaság működéséhez szükséges vagyon összetételét a tagok az alábbiak szerint határozzák meg:"},
    {tlotKftTársaságiSzerződés, u"A társaság törzstőkéjének összege",
     u"A társaság törzstőkéjének összetételét a tagok az alábbiak szerint határozzák meg:"},
    {tlotEgyszemélyesKftAlapítóOkirat, u"A társaság törzstőkéjének összege",
     u"A társaság törzstőkéjének összetételét a tag az alábbiak szerint határozza meg"},
    {tlotVégrehajtóiIrodaAlapítóOkirat, u"A végrehajtói iroda törzstőkéjének összege",
     u"A végrehajtói iroda törzstőkéjének összetételét a tagok az alábbiak szerint határozzák meg:"},
    {tlotEszVégrehajtóiIrodaAlapítóOkirat, u"A végrehajtói iroda törzstőkéjének összege",
     u"A végrehajtói iroda törzstőkéjének összetételét a tag az alábbiak szerint határozza meg:"},
};

constexpr char16_t SCash[] = u"Pénzbeli vagyoni hozzájárulás összege";
constexpr char16_t SNonCash[] = u"Nem pénzbeli vagyoni hozzájárulás összege";
constexpr char16_t SNonCashShare[] = u"A nem pénzbeli vagyoni hozzájárulás aránya a törzstőkében";
constexpr char16_t SNonCashList[] = u"Nem pénzbeli vagyoni hozzájárulás bemutatása";
constexpr char16_t SEcAmount[] = u"Az egyéni cég jegyzett tőkéjének összege";
constexpr char16_t SEcComposition[] =
    u"Az egyéni cég jegyzett tőkéjének összetételét a tag az alábbiak szerint határozza meg:";

constexpr char16_t SOrdinary[] = u"A társaság törzsrészvényt bocsát ki.";
constexpr char16_t SShares[] = u"A részvények";
constexpr char16_t SCount[] = u"száma";
constexpr char16_t SNominal[] = u"névértéke";
constexpr char16_t SIssue[] = u"kibocsátási értéke";
constexpr char16_t SProductionZrt[] = u"előállítása";
constexpr char16_t SProductionEZrt[] = u"A részvények előállítása";
constexpr char16_t SPrinted[] = u"nyomdai úton történik.";
constexpr char16_t SDematerialised[] = u"dematerializált módon történik.";
constexpr char16_t STakeUpZrt[] =
    u"Az alapítók jelen alapszabály elfogadásával kötelezettséget vállalnak valamennyi részvény átvételére.";
constexpr char16_t SDivisionEZrt[] = u"Részvényest megillető részvények megoszlása";
constexpr char16_t SAfterCash[] = u"a pénzbeli vagyoni hozzájárulás után";
constexpr char16_t SAfterNonCash[] = u"a nem pénzbeli vagyoni hozzájárulás után";
constexpr char16_t STakeUpEZrt[] =
    u"Az alapító jelen alapszabály elfogadásával kötelezettséget vállal valamennyi részvény átvételére.";

// Linear search by form. The reference points into the static table and stays valid; a form not
// listed gets the first row instead of an error.
const TCapitalTexts &CapitalTexts(TLOType Form)
{
    for (const TCapitalTexts &texts : SCapitalTexts)
        if (texts.Form == Form)
            return texts;
    return SCapitalTexts[0];
}

// The added blank ends the \tab control word, so that the caption's first letter is not read as
// part of it: "a" gives "\i a)\i0\tab " with the blank. RtfAlternative writes its own blank, so
// its callers use RtfItemLabel directly.
QString Label(const char *Letters)
{
    return RtfItemLabel(QLatin1String(Letters)) + QLatin1Char(' ');
}

// The amount is formatted even when it is missing, which the adapter allows; RtfCaptioned then
// drops the result and leaves the bare caption. The temporary adapter lives until the end of the
// whole expression, long enough for the formatter to use its references.
QString MoneyTail(const QString &Caption, TMoneyType *Amount)
{
    return RtfCaptioned(Caption, Filled(Amount), FormatRtfMoney(TLORtfMoney(Amount)));
}

// Same shape as MoneyTail, with the count given in figures and words.
QString NumberTail(const QString &Caption, TNumber *Number)
{
    return RtfCaptioned(Caption, Filled(Number), FormatRtfNumberWithWords(TLORtfNumber(Number)));
}

// Steps 1 to 4 of every capital paragraph: amount, composition, cash and non-cash.
void AddAmounts(const TCapitalTexts &Texts, TMoneyType *Total, TMoneyType *Cash, TMoneyType *NonCash, QStringList &Lines)
{
    Lines.append(RtfNumberStart(QStringLiteral("1"), true) + MoneyTail(S(Texts.Amount), Total));
    Lines.append(RtfNumbered(QStringLiteral("2"), S(Texts.Composition), false));
    // Moves to the lettered level, left indent 720 with the first line hanging by 360. Item b
    // inherits this, and so does an item c that a caller appends next.
    Lines.append(RtfOpening(-360, 720) + Label("a") + MoneyTail(S(SCash), Cash));
    Lines.append(Label("b") + MoneyTail(S(SNonCash), NonCash));
}

// Shared body of the four limited-liability chapters; Form selects both the captions and the legal
// rules. It writes seven lines for a missing handler too, the values then being left out, so the
// numbering 1 to 5 does not depend on the data.
void AddCapital(TTörzsTőke *Handler, TLOType Form, QStringList &Lines)
{
    Toke::TNemPénzbeliVagyoniHozzájárulás *nonCash = Handler ? Handler->NemPénzbeliVagyoniHozzájárulás : nullptr;
    AddAmounts(CapitalTexts(Form), Handler ? Handler->Összeg : nullptr, Handler ? Handler->PénzbeliVagyoniBetétÖsszege : nullptr,
               nonCash ? nonCash->Összege : nullptr, Lines);
    // The percent sign is joined to the value and not to the caption, so an unfilled share shows
    // no lone "%".
    TvkNodeHandler *share = nonCash ? nonCash->Aránya : nullptr;
    Lines.append(Label("c") + RtfCaptioned(S(SNonCashShare), Filled(share), FormatRtfNumber(TextOf(share)) + QLatin1Char('%')));
    const TCapitalRules rules = LegalTextCapitalRules(Form);
    // Assembled by hand because RtfNumbered would escape the \line control words along with the
    // text. The two halves are escaped one by one and parted by an empty line within the same
    // paragraph. The level-1 format has to be set again after the lettered items.
    Lines.append(RtfNumberStart(QStringLiteral("3"), true) + RtfEscape(rules.Rule3First) + QStringLiteral("\\line\\line ")
                 + RtfEscape(rules.Rule3Second) + QStringLiteral("\\par"));
    Lines.append(RtfNumbered(QStringLiteral("4"), rules.Rule4, false));
    Lines.append(RtfNumbered(QStringLiteral("5"), rules.Rule5, false));
}

// Writes paragraphs 1 and 2 of the shares chapter for both Zrt forms, which differ here in the
// caption of item d alone. It leaves the format at the deepest level, indent 1200, so the caller's
// next paragraph must open its own.
void AddShares(TRészvény *Handler, const char16_t *Production, QStringList &Lines)
{
    TRészvényElőállítása *production = Handler ? Handler->Előállítása : nullptr;
    Lines.append(RtfNumbered(QStringLiteral("1"), S(SOrdinary), true));
    Lines.append(RtfNumbered(QStringLiteral("2"), S(SShares), false));
    Lines.append(RtfOpening(-360, 720) + Label("a") + NumberTail(S(SCount), Handler ? Handler->Darabszám : nullptr));
    Lines.append(Label("b") + MoneyTail(S(SNominal), Handler ? Handler->Névérték : nullptr));
    Lines.append(Label("c") + MoneyTail(S(SIssue), Handler ? Handler->KibocsátásiÉrték : nullptr));
    Lines.append(Label("d") + RtfEscape(S(Production)) + QStringLiteral("\\par"));
    // Both versions are printed and the recorded one is marked. With no production handler neither
    // is marked, and the deed shows an open choice.
    Lines.append(RtfAlternative(RtfOpening(-480, 1200) + RtfItemLabel(QStringLiteral("da")), S(SPrinted),
                                production && production->IsNyomdai()));
    Lines.append(RtfAlternative(RtfItemLabel(QStringLiteral("db")), S(SDematerialised),
                                production && production->IsDematerializált()));
}

// --- the Zrt forms: valuation of the contributions in kind, rules 4 to 6

constexpr char16_t SStockAmount[] = u"A társaság alaptőkéjének összege";
constexpr char16_t SStockComposition[] =
    u"A társaság alaptőkéjének összetételét a részvényesek az alábbiak szerint határozzák meg:";
constexpr char16_t SStockCompositionOne[] = u"A társaság alaptőkéjének összetétele";
constexpr char16_t SStockShare[] = u"A nem pénzbeli vagyoni hozzájárulás aránya az alaptőkében";
constexpr char16_t SStockBeforeFiling[] =
    u"A nyilvántartásba-vételi kérelem benyújtásáig a társaság pénzforgalmi számlájára befizetendő pénzbeli vagyoni "
    u"hozzájárulás összege";
// Corrected from the model text's "pénzfogalmi" (see LegalErrata).
constexpr char16_t SStockDeadline[] =
    u"A fennmaradó összegnek a részvényes által a társaság pénzforgalmi számlájára történő befizetésének határideje.";
constexpr char16_t SValuation[] = u"A nem pénzbeli vagyoni hozzájárulás értékelése";
constexpr char16_t SReport[] = u"A nem pénzbeli vagyoni hozzájárulás értékelését tartalmazó jelentés";
constexpr char16_t SReviewedBy[] = u"A nem pénzbeli vagyoni hozzájárulás előzetes felülvizsgálatát készítette";
constexpr char16_t SNoReport[] =
    u"A nem pénzbeli vagyoni hozzájárulás értékelését tartalmazó jelentés készítésére nem kerül sor.";
constexpr char16_t SExpertPerson[] = u"Természetes személy szakértő/könyvvizsgáló adatai:";
constexpr char16_t SExpertFirm[] = u"Szakértő/könyvvizsgáló szervezet adatai:";
constexpr char16_t SName[] = u"Név";
constexpr char16_t SHome[] = u"Lakcím";
constexpr char16_t SChamber[] = u"Kamarai nyilvántartási száma";
constexpr char16_t SFirmName[] = u"Elnevezés";
constexpr char16_t SRegistry[] = u"Cég esetén cégjegyzékszám";
constexpr char16_t SSeat[] = u"Székhely";
constexpr char16_t SResponsibleName[] = u"A vizsgálat elvégzéséért személyében felelős természetes személy neve";
constexpr char16_t SResponsibleHome[] = u"A vizsgálat elvégzéséért személyében felelős természetes személy lakcíme";
constexpr char16_t SResponsibleChamber[] =
    u"A vizsgálat elvégzéséért személyében felelős természetes személy kamarai nyilvántartási száma";

// Kept as a function because AddValuation also needs its length, to cut the same ending off a
// finished line.
QString Par()
{
    return QStringLiteral("\\par");
}

// 3., 3.1 with both expert blocks, 3.2. NonCashFilled: some contribution in
// kind is recorded.
void AddValuation(TNemPénzbeliVagyoniHozzájárulásÉrtékelése *Valuation, bool NonCashFilled, QStringList &Lines)
{
    // Decides between 3.1 and 3.2 below. The details of the experts are printed whatever it says,
    // each value depending on its own handler.
    const bool valued = Filled(Valuation);
    TSzakértőTermészetesSzemély *person = Valuation ? Valuation->TermészetesSzemély : nullptr;
    TSzakértőCégmutató *firm = Valuation ? Valuation->Cégmutató : nullptr;
    // The responsible person belongs to the firm, so without a firm the items bd to bf are bare
    // captions.
    TSzakértőTermészetesSzemély *responsible = firm ? firm->FelelősSzemély : nullptr;

    Lines.append(RtfNumbered(QStringLiteral("3"), S(SValuation), true));
    // The blank before 3.1 ends the last control word of the opening. The one after \tab comes
    // from RtfAlternative.
    QString report = RtfAlternative(RtfOpening(-520, 880) + QStringLiteral(" 3.1\\tab"), S(SReport), valued);
    // RtfAlternative closes the paragraph, but another sentence has to follow in it. Chopping the
    // four characters of "\par" reopens the line; this relies on that ending being the last thing
    // RtfAlternative writes.
    report.chop(Par().size());
    // The mark was already closed inside the alternative, so this second sentence stays unmarked
    // even when the report is chosen.
    Lines.append(report + QStringLiteral("\\line ") + RtfEscape(S(SReviewedBy)) + Par());

    Lines.append(RtfOpening(-360, 1240) + Label("a") + RtfEscape(S(SExpertPerson)) + Par());
    Lines.append(RtfOpening(-480, 1720) + Label("aa") + RtfCaptioned(S(SName), person ? person->Név : nullptr));
    Lines.append(Label("ab") + RtfCaptionedAddress(S(SHome), person ? person->Lakcím : nullptr));
    Lines.append(Label("ac") + RtfCaptioned(S(SChamber), person ? person->KamaraiNyilvántartásiSzám : nullptr));
    // Back to indent 1240 for item b, since the items aa to ac left the format at 1720.
    Lines.append(RtfOpening(-360, 1240) + Label("b") + RtfEscape(S(SExpertFirm)) + Par());
    Lines.append(RtfOpening(-480, 1720) + Label("ba") + RtfCaptioned(S(SFirmName), firm ? firm->Elnevezés : nullptr));
    Lines.append(Label("bb") + RtfCaptioned(S(SRegistry), firm ? firm->Cégjegyzékszám : nullptr));
    Lines.append(Label("bc") + RtfCaptionedAddress(S(SSeat), firm ? firm->Székhely : nullptr));
    Lines.append(Label("bd") + RtfCaptioned(S(SResponsibleName), responsible ? responsible->Név : nullptr));
    Lines.append(Label("be") + RtfCaptionedAddress(S(SResponsibleHome), responsible ? responsible->Lakcím : nullptr));
    Lines.append(Label("bf")
                 + RtfCaptioned(S(SResponsibleChamber), responsible ? responsible->KamaraiNyilvántartásiSzám : nullptr));

    // Marked when contributions in kind exist but no valuation is recorded. With no contributions
    // and no valuation neither 3.1 nor 3.2 is marked; with a valuation 3.1 alone is, so the two
    // cannot be marked together.
    Lines.append(RtfAlternative(RtfOpening(-520, 880) + QStringLiteral(" 3.2\\tab"), S(SNoReport), NonCashFilled && !valued));
}

// Rules 4 to 6 close the capital chapter of both Zrt forms. The first one opens the level-1 format
// again, because 3.2 ended at indent 880, and the others inherit it.
void AddStockRules(bool OneMember, QStringList &Lines)
{
    const TStockCapitalRules rules = LegalTextStockCapitalRules(OneMember);
    // Finished lines: the "%" in "25%-át" is no pattern here.
    Lines.append(RtfNumbered(QStringLiteral("4"), rules.Rule4, true));
    Lines.append(RtfNumbered(QStringLiteral("5"), rules.Rule5, false));
    Lines.append(RtfNumbered(QStringLiteral("6"), rules.Rule6, false));
}

} // namespace

// For the Zrt with several shareholders: the common four amount lines, the share in per cent as
// item c, then valuation and rules. The valuation hangs below the contributions in kind, so
// without them it is missing too.
void AddRtfCapitalZrt(TAlapTőke *Handler, QStringList &Lines)
{
    TZrtNemPénzbeliVagyoniHozzájárulás *nonCash = Handler ? Handler->NemPénzbeliVagyoniHozzájárulás : nullptr;
    // A local row in place of a table lookup, which would fall back to the Bt wording. AddAmounts
    // does not read Form.
    const TCapitalTexts texts{tlotZrtAlapszabály, SStockAmount, SStockComposition};
    AddAmounts(texts, Handler ? Handler->Összeg : nullptr, Handler ? Handler->PénzbeliVagyoniBetétÖsszege : nullptr,
               nonCash ? nonCash->Összege : nullptr, Lines);
    TvkNodeHandler *share = nonCash ? nonCash->Aránya : nullptr;
    Lines.append(Label("c") + RtfCaptioned(S(SStockShare), Filled(share), FormatRtfNumber(TextOf(share)) + QLatin1Char('%')));
    AddValuation(nonCash ? nonCash->Értékelése : nullptr, Filled(nonCash), Lines);
    AddStockRules(false, Lines);
}

// Does not use AddAmounts, because here the cash item has the sub-items aa and ab, and item b is a
// list of entries instead of one sum. There is no line for the share in per cent.
void AddRtfCapitalEZrt(TEZRTAlapTőke *Handler, QStringList &Lines)
{
    TPénzbeliVagyoniBetét *cash = Handler ? Handler->PénzbeliVagyoniHozzájárulás : nullptr;
    // A borrowed pointer; the handler goes on owning the sequence.
    TLOSequence *nonCash = Handler ? Handler->NemPénzbeliVagyoniHozzájárulás.get() : nullptr;
    Lines.append(RtfNumberStart(QStringLiteral("1"), true) + MoneyTail(S(SStockAmount), Handler ? Handler->Összeg : nullptr));
    Lines.append(RtfNumbered(QStringLiteral("2"), S(SStockCompositionOne), false));
    Lines.append(RtfOpening(-360, 720) + Label("a") + MoneyTail(S(SCash), cash ? cash->Összeg : nullptr));
    Lines.append(RtfOpening(-480, 1200) + Label("aa")
                 + MoneyTail(S(SStockBeforeFiling), cash ? cash->BejegyzésigSzolgáltatandóÖsszeg : nullptr));
    TvkNodeHandler *deadline = cash ? cash->FennmaradóÖsszegBefizetésiHatáridő : nullptr;
    // The date is formatted even when empty, and RtfCaptioned discards it unless the deadline is
    // filled.
    Lines.append(Label("ab") + RtfCaptioned(S(SStockDeadline), Filled(deadline), FormatRtfDate(TextOf(deadline))));
    // Item b needs the 720 indent again after the sub-items at 1200.
    Lines.append(RtfOpening(-360, 720) + Label("b") + RtfEscape(S(SNonCashList)) + Par());
    AddRtfNonCashListEZrt(nonCash, Lines);
    // The valuation is a direct child of the capital handler here, not of the contributions, so it
    // can be present while the list is empty.
    AddValuation(Handler ? Handler->Értékelés : nullptr, nonCash && nonCash->Changed(), Lines);
    AddStockRules(true, Lines);
}

// Both partnership forms use the Bt wording. The contribution in kind is itself a money node, so
// it is passed without a further step down, and the chapter ends after item b.
void AddRtfAssetsBtKkt(TVagyon *Handler, QStringList &Lines)
{
    AddAmounts(CapitalTexts(tlotBtTársaságiSzerződés), Handler ? Handler->Összeg : nullptr,
               Handler ? Handler->PénzbeliVagyoniBetétÖsszege : nullptr,
               Handler ? Handler->NemPénzbeliVagyoniHozzájárulás : nullptr, Lines);
}

void AddRtfCapitalKft(TTörzsTőke *Handler, QStringList &Lines)
{
    AddCapital(Handler, tlotKftTársaságiSzerződés, Lines);
}

void AddRtfCapitalEKft(TTörzsTőke *Handler, QStringList &Lines)
{
    AddCapital(Handler, tlotEgyszemélyesKftAlapítóOkirat, Lines);
}

void AddRtfCapitalVhi(TTörzsTőke *Handler, QStringList &Lines)
{
    AddCapital(Handler, tlotVégrehajtóiIrodaAlapítóOkirat, Lines);
}

void AddRtfCapitalEVhi(TTörzsTőke *Handler, QStringList &Lines)
{
    AddCapital(Handler, tlotEszVégrehajtóiIrodaAlapítóOkirat, Lines);
}

// Item b is a list heading followed by the entries, so the sum in AddAmounts does not fit and the
// lines are written here. Rule 3 opens its own format and so does not depend on what the list left
// behind.
void AddRtfCapitalEc(TECTőke *Handler, QStringList &Lines)
{
    Lines.append(RtfNumberStart(QStringLiteral("1"), true) + MoneyTail(S(SEcAmount), Handler ? Handler->Összeg : nullptr));
    Lines.append(RtfNumbered(QStringLiteral("2"), S(SEcComposition), false));
    Lines.append(RtfOpening(-360, 720) + Label("a")
                 + MoneyTail(S(SCash), Handler ? Handler->PénzbeliVagyoniBetétÖsszege : nullptr));
    Lines.append(Label("b") + RtfEscape(S(SNonCashList)) + QStringLiteral("\\par"));
    AddRtfNonCashListEc(Handler ? Handler->NemPénzbeliVagyoniHozzájárulás.get() : nullptr, Lines);
    Lines.append(RtfNumbered(QStringLiteral("3"), LegalTextCapitalEc(), true));
}

// Paragraph 3 opens level 1 again after the alternatives da and db.
void AddRtfSharesZrt(TRészvény *Handler, QStringList &Lines)
{
    AddShares(Handler, SProductionZrt, Lines);
    Lines.append(RtfNumbered(QStringLiteral("3"), S(STakeUpZrt), true));
}

// The handler is passed on as a plain TRészvény for the shared paragraphs. Its two extra counts,
// the shares due for cash and those due for contributions in kind, form paragraph 3, which moves
// the undertaking to take up the shares to 4.
void AddRtfSharesEZrt(TEZRTRészvény *Handler, QStringList &Lines)
{
    AddShares(Handler, SProductionEZrt, Lines);
    Lines.append(RtfNumbered(QStringLiteral("3"), S(SDivisionEZrt), true));
    Lines.append(RtfOpening(-360, 720) + Label("a")
                 + NumberTail(S(SAfterCash), Handler ? Handler->PénzbeliVagyoniHozzájárulásUtán : nullptr));
    Lines.append(Label("b") + NumberTail(S(SAfterNonCash), Handler ? Handler->NemPénzbeliVagyoniHozzájárulásUtán : nullptr));
    Lines.append(RtfNumbered(QStringLiteral("4"), S(STakeUpEZrt), true));
}

} // namespace Uvk4LORTF
