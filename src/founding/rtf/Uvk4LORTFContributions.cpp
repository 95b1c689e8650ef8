// The contributions chapter: the Kft and executor's-office forms, their
// one-member forms, and the lists of contributions in kind that the capital
// chapters of the one-member Zrt and the sole-trader company print.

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

struct TContributionTexts
{
    const char16_t *Caption;
    const char16_t *Dots;
    const char16_t *ByTransfer;   // payment place: account
    const char16_t *ByCash;       // payment place: cash desk
    const char16_t *Deadline;     // ac)
    const char16_t *AtFounding;   // first dash alternative of a contribution in kind
    const char16_t *AfterStart;   // second, before the date
};

constexpr char16_t SFounding[] = u"alapításkor bocsátja a társaság rendelkezésére.";

// Corrected from the model text's "pénzfogalmi" (see LegalErrata).
constexpr TContributionTexts SKftTexts = {
    u"tag törzsbetétje, törzsbetétjének mértéke, összetétele:",
    u"..........",
    u"a társaság pénzforgalmi számlájára",
    u"a társaság házipénztárába.",
    u"A fennmaradó összegnek a tag által a társaság pénzforgalmi számlájára történő befizetésének határideje.",
    SFounding,
    u"cégbejegyzést követően bocsátja a társaság rendelkezésére ",
};

constexpr TContributionTexts SVhiTexts = {
    u"tag törzsbetétje, törzsbetétjének mértéke, összetétele:",
    u"..........",
    u"a végrehajtói iroda pénzforgalmi számlájára",
    u"a végrehajtói iroda házipénztárába.",
    u"A fennmaradó összegnek a tag által a végrehajtói iroda pénzforgalmi számlájára történő befizetésének határideje.",
    u"alapításkor",
    u"cégbejegyzést követően bocsátja a végrehajtói iroda rendelkezésére ",
};

constexpr TContributionTexts SEKftTexts = {
    u"tag törzsbetétje, törzsbetétjének mértéke, összetétele",
    u"...",
    SKftTexts.ByTransfer,
    SKftTexts.ByCash,
    SKftTexts.Deadline,
    nullptr,
    nullptr,
};

constexpr TContributionTexts SEVhiTexts = {
    u"tag törzsbetétje, törzsbetétjének mértéke, összetétele:",
    u"...",
    u"a végrehajtói iroda pénzforgalmi számlájára.",
    SVhiTexts.ByCash,
    SVhiTexts.Deadline,
    nullptr,
    nullptr,
};

constexpr char16_t SMérték[] = u"A tag törzsbetétjének mértéke";
constexpr char16_t SÖsszetétel[] = u"A tag törzsbetétjének összetétele";
constexpr char16_t SPénzbeli[] = u"Pénzbeli vagyoni betét összege";
constexpr char16_t SBejegyzésig[] = u"A cégbejegyzésig szolgáltatandó pénzbeli vagyoni betét összege";
constexpr char16_t SBefizeti[] = u"A tag cégbejegyzésig szolgáltatandó pénzbeli vagyoni betétet befizeti";
constexpr char16_t SNemPénzbeliBemutatás[] = u"Nem pénzbeli vagyoni hozzájárulás bemutatása";
constexpr char16_t SNemPénzbeli[] = u"Nem pénzbeli vagyoni hozzájárulás:";
constexpr char16_t SMegnevezése[] = u"megnevezése";
constexpr char16_t SÉrtéke[] = u"értéke";
constexpr char16_t SNemPénzbeliÁtadás[] = u"A tag a nem pénzbeli vagyoni hozzájárulást";
constexpr int SDateDots = 11;

// The indents of one member's paragraphs: several members, or one.
struct TContributionLayout
{
    bool Numbered;
    int Items, SubItems, Dashes, Entries, EntryItems;
};

constexpr TContributionLayout SSeveral = {true, 1240, 1720, 1940, 1600, 2080};
constexpr TContributionLayout SOne = {false, 720, 1200, 1420, 1080, 1560};

QString Label(const char *Letters)
{
    return RtfItemLabel(QLatin1String(Letters)) + QLatin1Char(' ');
}

QString MoneyTail(const QString &Caption, TMoneyType *Amount)
{
    return RtfCaptioned(Caption, Filled(Amount), FormatRtfMoney(TLORtfMoney(Amount)));
}

QString DateTail(const QString &Caption, TvkNodeHandler *Date)
{
    return RtfCaptioned(Caption, Filled(Date), FormatRtfDate(TextOf(Date)));
}

QString Dash(const QString &Opening, const QString &Text, bool Chosen)
{
    return RtfAlternative(Opening + QStringLiteral("-\\tab"), Text, Chosen);
}

// "k.\tab" + the name in bold colour 1, or the dotted run; a blank; the caption.
QString MemberHeading(const QString &Start, TvkNodeHandler *Name, const TContributionTexts &Texts)
{
    QString line = Start;
    if (Filled(Name))
        line += QStringLiteral("\\b\\cf1 ") + RtfEscape(TextOf(Name)) + QStringLiteral("\\cf0\\b0 ");
    else
        line += S(Texts.Dots);
    return line + QLatin1Char(' ') + RtfEscape(S(Texts.Caption)) + QStringLiteral("\\par");
}

// Name and value of each contribution in kind, numbered from 1.
void AddNonCashList(TLOSequence *Entries, int EntryIndent, int ItemIndent, QStringList &Lines)
{
    if (!Entries)
        return;
    for (int j = 0; j < Entries->Count(); ++j) {
        auto *entry = dynamic_cast<Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás *>(Entries->Items(j));
        Lines.append(RtfOpening(-360, EntryIndent) + QLatin1Char(' ') + QString::number(j + 1) + QStringLiteral(".\\tab ")
                     + RtfEscape(S(SNemPénzbeli)) + QStringLiteral("\\par"));
        Lines.append(RtfOpening(-480, ItemIndent) + Label("ba") + RtfCaptioned(S(SMegnevezése), entry ? entry->Megnevezés : nullptr));
        Lines.append(Label("bb") + MoneyTail(S(SÉrtéke), entry ? entry->Érték : nullptr));
    }
}

// One member: Number is its position (several members) or 0 (one member).
void AddMember(int Number, TvkNodeHandler *Name, TMoneyType *Total, TPénzbeliVagyoniBetétBefizetésHelyével *Cash,
               TLOSequence *NonCash, const TContributionTexts &Texts, const TContributionLayout &Layout,
               QStringList &Lines)
{
    if (Layout.Numbered)
        Lines.append(MemberHeading(RtfNumberStart(QString::number(Number), true), Name, Texts));
    else
        Lines.append(MemberHeading(RtfPlainOpening(), Name, Texts));

    const QString first = Layout.Numbered ? QStringLiteral("%1.1").arg(Number) : QStringLiteral("1");
    const QString second = Layout.Numbered ? QStringLiteral("%1.2").arg(Number) : QStringLiteral("2");
    const QString opening = Layout.Numbered ? RtfOpening(-520, 880) : RtfOpening(-360, 360);
    Lines.append(opening + QLatin1Char(' ') + first + QStringLiteral(".\\tab ") + MoneyTail(S(SMérték), Total));
    Lines.append(RtfNumbered(second, S(SÖsszetétel), false));

    TBefizetésHelye *place = Cash ? Cash->BefizetésHelye : nullptr;
    Lines.append(RtfOpening(-360, Layout.Items) + Label("a") + MoneyTail(S(SPénzbeli), Cash ? Cash->Összeg : nullptr));
    Lines.append(RtfOpening(-480, Layout.SubItems) + Label("aa")
                 + MoneyTail(S(SBejegyzésig), Cash ? Cash->BejegyzésigSzolgáltatandóÖsszeg : nullptr));
    Lines.append(Label("ab") + RtfEscape(S(SBefizeti)) + QStringLiteral("\\par"));
    Lines.append(Dash(RtfOpening(-220, Layout.Dashes), S(Texts.ByTransfer), place && place->IsPénzforgalmiSzámla()));
    Lines.append(Dash(QString(), S(Texts.ByCash), place && place->IsHáziPénztár()));
    Lines.append(RtfOpening(-480, Layout.SubItems) + Label("ac")
                 + DateTail(S(Texts.Deadline), Cash ? Cash->FennmaradóÖsszegBefizetésiHatáridő : nullptr));
    Lines.append(RtfOpening(-360, Layout.Items) + Label("b") + RtfEscape(S(SNemPénzbeliBemutatás)) + QStringLiteral("\\par"));

    if (!Layout.Numbered) {
        AddNonCashList(NonCash, Layout.Entries, Layout.EntryItems, Lines);
        return;
    }
    if (!NonCash)
        return;
    for (int j = 0; j < NonCash->Count(); ++j) {
        auto *entry = dynamic_cast<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(NonCash->Items(j));
        TRendelkezésreBocsátás *handing = entry ? entry->RendelkezésreBocsátás : nullptr;
        TvkNodeHandler *until = handing ? handing->Dátumig : nullptr;
        Lines.append(RtfOpening(-360, Layout.Entries) + QLatin1Char(' ') + QString::number(j + 1)
                     + QStringLiteral(".\\tab ") + RtfEscape(S(SNemPénzbeli)) + QStringLiteral("\\par"));
        Lines.append(RtfOpening(-480, Layout.EntryItems) + Label("ba")
                     + RtfCaptioned(S(SMegnevezése), entry ? entry->Megnevezés : nullptr));
        Lines.append(Label("bb") + MoneyTail(S(SÉrtéke), entry ? entry->Érték : nullptr));
        Lines.append(Label("bc") + RtfEscape(S(SNemPénzbeliÁtadás)) + QStringLiteral("\\par"));
        Lines.append(Dash(RtfOpening(-220, 2300), S(Texts.AtFounding), Filled(handing ? handing->Alapításkor : nullptr)));
        const QString date = Filled(until) ? FormatRtfDate(TextOf(until)) : RtfDots(SDateDots);
        Lines.append(Dash(QString(), S(Texts.AfterStart) + date + QStringLiteral("-ig."), Filled(until)));
    }
}

TvkNodeHandler *NameOf(TSzemély *Person)
{
    if (!Person)
        return nullptr;
    if (Person->TermészetesSzemély && Filled(Person->TermészetesSzemély->Név))
        return Person->TermészetesSzemély->Név;
    if (Person->Cégmutató && Filled(Person->Cégmutató->Elnevezés))
        return Person->Cégmutató->Elnevezés;
    return nullptr;
}

TvkNodeHandler *NameOf(TVHISzemélyAdatok *Person)
{
    return Person && Person->TermészetesSzemély ? Person->TermészetesSzemély->Név : nullptr;
}

template <class TMember>
void AddMembers(TLOSequence *Members, const TContributionTexts &Texts, QStringList &Lines)
{
    if (!Members)
        return;
    for (int k = 0; k < Members->Count(); ++k) {
        auto *member = dynamic_cast<TMember *>(Members->Items(k));
        TTörzsBetét *capital = member ? member->TörzsBetét : nullptr;
        AddMember(k + 1, member ? NameOf(member->SzemélyAdatok) : nullptr, capital ? capital->Összeg : nullptr,
                  capital ? capital->PénzbeliVagyoniBetét : nullptr, capital ? capital->NemPénzbeliVagyoniHozzájárulás.get() : nullptr,
                  Texts, SSeveral, Lines);
    }
}

template <class TFounder>
void AddFounder(TFounder *Founder, const TContributionTexts &Texts, QStringList &Lines)
{
    TETörzsBetét *capital = Founder ? Founder->TörzsBetét : nullptr;
    AddMember(0, Founder ? NameOf(Founder->SzemélyAdatok) : nullptr, capital ? capital->Összeg : nullptr,
              capital ? capital->PénzbeliVagyoniBetét : nullptr, capital ? capital->NemPénzbeliVagyoniHozzájárulás.get() : nullptr,
              Texts, SOne, Lines);
}

} // namespace

void AddRtfContributionsKft(TKFTTagok *Handler, QStringList &Lines)
{
    AddMembers<TKFTTag>(Handler ? Handler->Tag.get() : nullptr, SKftTexts, Lines);
}

void AddRtfContributionsVhi(TVHITagok *Handler, QStringList &Lines)
{
    AddMembers<TVHITag>(Handler ? Handler->Tag.get() : nullptr, SVhiTexts, Lines);
}

void AddRtfContributionsEKft(TEKFTTag *Handler, QStringList &Lines)
{
    AddFounder(Handler, SEKftTexts, Lines);
}

void AddRtfContributionsEVhi(TEVHITag *Handler, QStringList &Lines)
{
    AddFounder(Handler, SEVhiTexts, Lines);
    Lines.append(RtfNumbered(QStringLiteral("3"), LegalTextNonCashByFiling(), true));
}

void AddRtfNonCashListEZrt(TLOSequence *Entries, QStringList &Lines)
{
    AddNonCashList(Entries, 1080, 1560, Lines);
}

void AddRtfNonCashListEc(TLOSequence *Entries, QStringList &Lines)
{
    AddNonCashList(Entries, 1080, 1560, Lines);
}

} // namespace Uvk4LORTF
