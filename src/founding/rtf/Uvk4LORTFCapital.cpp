// The capital chapter of the partnerships, the limited-liability forms and the
// sole-trader company, and the shares chapter of both Zrt forms.

#include "founding/rtf/Uvk4LORTFAdapters.h"
#include "founding/rtf/Uvk4LORTFChapterKit.h"
#include "founding/rtf/Uvk4LORTFChapters.h"
#include "founding/rtf/Uvk4LORTFLegalTexts.h"

#include "rtf/Uvk4LORTFCommon.h"
#include "rtf/Uvk4LORTFEscape.h"

using namespace Uvk4LOXML;

namespace Uvk4LORTF {

namespace {

QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

struct TCapitalTexts
{
    TLOType Form;
    const char16_t *Amount;
    const char16_t *Composition;
};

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

const TCapitalTexts &CapitalTexts(TLOType Form)
{
    for (const TCapitalTexts &texts : SCapitalTexts)
        if (texts.Form == Form)
            return texts;
    return SCapitalTexts[0];
}

QString Label(const char *Letters)
{
    return RtfItemLabel(QLatin1String(Letters)) + QLatin1Char(' ');
}

QString MoneyTail(const QString &Caption, TMoneyType *Amount)
{
    return RtfCaptioned(Caption, Filled(Amount), FormatRtfMoney(TLORtfMoney(Amount)));
}

QString NumberTail(const QString &Caption, TNumber *Number)
{
    return RtfCaptioned(Caption, Filled(Number), FormatRtfNumberWithWords(TLORtfNumber(Number)));
}

// Steps 1 to 4 of every capital paragraph: amount, composition, cash and non-cash.
void AddAmounts(const TCapitalTexts &Texts, TMoneyType *Total, TMoneyType *Cash, TMoneyType *NonCash, QStringList &Lines)
{
    Lines.append(RtfNumberStart(QStringLiteral("1"), true) + MoneyTail(S(Texts.Amount), Total));
    Lines.append(RtfNumbered(QStringLiteral("2"), S(Texts.Composition), false));
    Lines.append(RtfOpening(-360, 720) + Label("a") + MoneyTail(S(SCash), Cash));
    Lines.append(Label("b") + MoneyTail(S(SNonCash), NonCash));
}

void AddCapital(TTörzsTőke *Handler, TLOType Form, QStringList &Lines)
{
    Toke::TNemPénzbeliVagyoniHozzájárulás *nonCash = Handler ? Handler->NemPénzbeliVagyoniHozzájárulás : nullptr;
    AddAmounts(CapitalTexts(Form), Handler ? Handler->Összeg : nullptr, Handler ? Handler->PénzbeliVagyoniBetétÖsszege : nullptr,
               nonCash ? nonCash->Összege : nullptr, Lines);
    TvkNodeHandler *share = nonCash ? nonCash->Aránya : nullptr;
    Lines.append(Label("c") + RtfCaptioned(S(SNonCashShare), Filled(share), FormatRtfNumber(TextOf(share)) + QLatin1Char('%')));
    const TCapitalRules rules = LegalTextCapitalRules(Form);
    Lines.append(RtfNumberStart(QStringLiteral("3"), true) + RtfEscape(rules.Rule3First) + QStringLiteral("\\line\\line ")
                 + RtfEscape(rules.Rule3Second) + QStringLiteral("\\par"));
    Lines.append(RtfNumbered(QStringLiteral("4"), rules.Rule4, false));
    Lines.append(RtfNumbered(QStringLiteral("5"), rules.Rule5, false));
}

void AddShares(TRészvény *Handler, const char16_t *Production, QStringList &Lines)
{
    TRészvényElőállítása *production = Handler ? Handler->Előállítása : nullptr;
    Lines.append(RtfNumbered(QStringLiteral("1"), S(SOrdinary), true));
    Lines.append(RtfNumbered(QStringLiteral("2"), S(SShares), false));
    Lines.append(RtfOpening(-360, 720) + Label("a") + NumberTail(S(SCount), Handler ? Handler->Darabszám : nullptr));
    Lines.append(Label("b") + MoneyTail(S(SNominal), Handler ? Handler->Névérték : nullptr));
    Lines.append(Label("c") + MoneyTail(S(SIssue), Handler ? Handler->KibocsátásiÉrték : nullptr));
    Lines.append(Label("d") + RtfEscape(S(Production)) + QStringLiteral("\\par"));
    Lines.append(RtfAlternative(RtfOpening(-480, 1200) + RtfItemLabel(QStringLiteral("da")), S(SPrinted),
                                production && production->IsNyomdai()));
    Lines.append(RtfAlternative(RtfItemLabel(QStringLiteral("db")), S(SDematerialised),
                                production && production->IsDematerializált()));
}

} // namespace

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

void AddRtfSharesZrt(TRészvény *Handler, QStringList &Lines)
{
    AddShares(Handler, SProductionZrt, Lines);
    Lines.append(RtfNumbered(QStringLiteral("3"), S(STakeUpZrt), true));
}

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
