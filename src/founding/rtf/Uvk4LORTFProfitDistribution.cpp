// The profit distribution chapter.

#include "founding/rtf/Uvk4LORTFChapterKit.h"
#include "founding/rtf/Uvk4LORTFChapters.h"
#include "founding/rtf/Uvk4LORTFLegalTexts.h"

#include "rtf/Uvk4LORTFCommon.h"
#include "rtf/Uvk4LORTFEscape.h"

using namespace Uvk4LOXML;

namespace Uvk4LORTF {

namespace {

// Appends the RTF lines of the chapter on sharing profit and loss, with one entry point per
// company form. The partnership forms print a common head and then one item per partner; the Kft,
// the executor's office and the Zrt go through AddDistribution, steered by a table of texts; the
// one-member forms and the sole firm print a few points that end in AddInterim. The model decides
// which lettered alternative is marked, and missing model objects give blank entries or default
// marks. Lines must keep their order, because a b) item relies on the paragraph settings opened
// for the a) item before it.
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// Ends a paragraph in the lines put together by hand here. RTF carries the indents over into the
// next paragraph until they are reset, so a following item can do without its own opening.
const QString SLineEnd = QStringLiteral("\\par");

constexpr char16_t SPartnershipRule[] =
    u"Egyik tag sem köteles vagyoni hozzájárulását a társasági szerződésben meghatározott összeget meghaladóan növelni "
    u"vagy veszteség esetén azt kiegészíteni. A tag a vagyoni hozzájárulását vagy annak értékét a társaság, illetve a "
    u"tagsági jogviszony fennállása alatt nem követelheti vissza.";
constexpr char16_t SSharing[] = u"A nyereség és a veszteség tagok közötti megoszlása";
constexpr char16_t SByContribution[] =
    u"A nyereség és a veszteség a tagok között a vagyoni hozzájárulásuk arányában oszlik meg.";
// The chapter number is placed between this piece and SByRatioEnd. The blanks at the end of this
// piece and at the start of the other are the separators, so "X." gives "a X. pont 3.
// alpontjában".
constexpr char16_t SByRatioStart[] = u"A nyereség és a veszteség a tagok között a ";
// Refers the reader to point 3 of the chapter, which is where AddPartnershipHead starts the list
// of ratios. Renumbering that point means changing this sentence too.
constexpr char16_t SByRatioEnd[] =
    u" pont 3. alpontjában meghatározott arányban oszlik meg azzal, hogy a nyereségből vagy a veszteség viseléséből "
    u"egyik tagot sem lehet kizárni.";
constexpr char16_t SProfitRatio[] = u"nyereség megosztásának aránya";
constexpr char16_t SLossRatio[] = u"veszteség viselésének aránya";
constexpr char16_t SResult[] = u"Az eredmény felosztása";
// Finishes the sentence begun by the caption that names the management, and is the b) alternative
// for every form that prints the interim dividend point.
constexpr char16_t SMayNotInterim[] = u"nem jogosult osztalékelőleg fizetéséről határozni.";
// Shared by the Kft table and the one-member Kft, so a change of wording reaches both documents.
constexpr char16_t SInterimKft[] =
    u"- ha a társaságnál felügyelőbizottság működik, a felügyelőbizottság jóváhagyása mellett - jogosult "
    u"osztalékelőleg fizetéséről határozni.";
constexpr char16_t SInterimVhi[] =
    u"- ha a végrehajtói irodánál felügyelőbizottság működik, a felügyelőbizottság jóváhagyása mellett - jogosult "
    u"osztalékelőleg fizetéséről határozni.";
// Shared by the Zrt table and the one-member Zrt. It differs from the Kft text by the closing
// sentence on the interim balance sheet.
constexpr char16_t SInterimZrt[] =
    u"- ha a társaságnál felügyelőbizottság működik, a felügyelőbizottság jóváhagyása mellett - jogosult "
    u"osztalékelőleg fizetéséről határozni. Az osztalékelőleg kifizetésével kapcsolatban az ügyvezetés jogosult "
    u"közbenső mérleg elfogadására.";
constexpr char16_t SInterimEc[] =
    u"- ha az egyéni cégnél felügyelőbizottság működik, a felügyelőbizottság jóváhagyása mellett - jogosult "
    u"osztalékelőleg fizetéséről határozni.";

// The texts of the Kft, the executor's office and the Zrt.
struct TDistributionTexts
{
    // The tables fill these fields by position and nearly all have the same type, so a swapped or
    // missing text still compiles and lands in the wrong point. Text3 introduces point 3 with
    // Text3a and Text3b as its alternatives; Text4 heads each entry under point 4.
    const char16_t *Text3, *Text3a, *Text3b, *Text4;
    // The Template pair is printed bare when no member has a share of its own; the Member pair
    // captions real values.
    const char16_t *TemplateName, *TemplateShare, *MemberName, *MemberShare;
    // Text5a is alternative a) of point 5. The three pieces form alternative b), with the month
    // between the first two and the day between the last two.
    const char16_t *Text5, *Text5a, *Piece1, *Piece2, *Piece3;
    // Text6 names who decides on interim dividends and Text6a is the permitting alternative; the
    // refusing one is SMayNotInterim for each table.
    const char16_t *Text6, *Text6a;
    bool Padded; // the month and day stand between blanks, and missing ones are long runs
};

constexpr TDistributionTexts SKftTexts = {
    u"Az eredmény a tagok között", u"a törzsbetétek arányában oszlik meg.",
    // Corrected from the model text (see LegalErrata).
    u"nem a törzsbetétek arányában oszlik meg.", u"A tagot megillető, a törzsbetét arányától eltérő részesedés:",
    u"A tag neve (elnevezése):", u"A tag részesedésének mértéke:", u"A tag neve (elnevezése)",
    u"A tag részesedésének mértéke", u"Osztalékra az a tag jogosult, aki",
    u"az osztalékfizetésről szóló döntés meghozatalának időpontjában a társasággal szemben a tagsági jogai "
    u"gyakorlására jogosult.",
    u"a tárgyév", u"hónap", u"napjáig a társasággal szemben a tagsági jogai gyakorlására jogosult volt.",
    u"Az ügyvezető", SInterimKft, true};

constexpr TDistributionTexts SVhiTexts = {
    u"Az eredmény a tagok között", u"a törzsbetétek arányában oszlik meg.",
    u"nem a törzsbetétek arányában oszlik meg.", u"A tagot megillető, a törzsbetét arányától eltérő részesedés:",
    u"A tag neve (elnevezése):", u"A tag részesedésének mértéke:", u"A tag neve", u"A tag részesedésének mértéke",
    u"Osztalékra az a tag jogosult, aki",
    u"az osztalékfizetésről szóló döntés meghozatalának időpontjában a végrehajtói irodával szemben a tagsági jogai "
    u"gyakorlására jogosult.",
    u"a tárgyév", u"hónap", u"napjáig a végrehajtói irodával szemben a tagsági jogai gyakorlására jogosult volt.",
    u"Az irodavezető", SInterimVhi, true};

// The three date pieces carry their own blanks here, which is why Padded is false; changing one
// without the other alters the spacing around the month and day.
constexpr TDistributionTexts SZrtTexts = {
    u"Az eredmény a részvényesek között", u"a részvény névértékével arányosan oszlik meg.",
    u"nem a részvény névértékével arányosan oszlik meg.",
    u"A részvényest megillető, a névérték arányától eltérő részesedés:", u"A részvényes neve (elnevezése)",
    u"A részvényes osztalékból való részesedésének mértéke", u"A részvényes neve (elnevezése)",
    u"A részvényes osztalékból való részesedésének mértéke", u"Osztalékra az a részvényes jogosult, aki",
    u"az osztalékfizetésről szóló döntés meghozatalának időpontjában a társasággal szemben a részvényesi jogai "
    u"gyakorlására jogosult.",
    u"a tárgyév ", u" hónap ", u" napjáig a társasággal szemben a részvényesi jogai gyakorlására jogosult volt.",
    u"Az ügyvezetés", SInterimZrt, false};

// Names the general meeting as the body that orders the distribution; the one-member text below
// leaves it out.
constexpr char16_t SZrtEntitlement[] =
    u"A részvényest a részvénytársaságnak a felosztható és a közgyűlés által felosztani rendelt eredményéből "
    u"meghatározott osztalék illeti meg.";
constexpr char16_t SEZrtEntitlement[] =
    u"A részvényest a részvénytársaságnak a felosztható és felosztani rendelt eredményéből meghatározott osztalék "
    u"illeti meg.";

// Callers build this text as an argument before the Filled flag beside it is looked at, so Value
// can be null here and TextOf has to go on accepting that.
QString Percent(TPercent *Value)
{
    return FormatRtfNumber(TextOf(Value)) + QStringLiteral("%");
}

// Starts an a) item with a hanging indent: the first line begins 360 units left of LeftIndent. The
// b) item that follows uses just its label and inherits these indents.
QString ListStart(int LeftIndent, const char *Letter)
{
    return RtfOpening(-360, LeftIndent) + RtfItemLabel(QString::fromLatin1(Letter));
}

// A natural person's name wins over a firm's. A person element whose name is blank does not block
// the firm, and null tells the caller that there is no name to print.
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

// Unlike the overload above, this may return a name element that is empty, so callers must still
// test it with Filled. The templates below pick the overload by the type of the member's
// SzemélyAdatok.
TvkNodeHandler *NameOf(TVHISzemélyAdatok *Person)
{
    return Person && Person->TermészetesSzemély ? Person->TermészetesSzemély->Név : nullptr;
}

// --- partnerships

template <class TMember>
bool HasRatio(TLOSequence *Members)
{
    // A null sequence skips the loop and counts as having no ratios.
    for (int k = 0; Members && k < Members->Count(); ++k) {
        auto *member = dynamic_cast<TMember *>(Members->Items(k));
        TNyereségVeszteség *share = member ? member->Részesedés : nullptr;
        // One filled ratio of a single member is enough. With three partners of whom just the
        // second has a loss ratio, the result is true and the whole list is printed, the other two
        // with unfilled ratios.
        if (share && (Filled(share->NyereségArány) || Filled(share->VeszteségArány)))
            return true;
    }
    return false;
}

// Prints one partner as point 3.Index with the profit ratio under a) and the loss ratio under b).
// A null Member is valid and gives the blank form, with dots for the name.
template <class TMember>
void AddPartnerItem(TMember *Member, int Index, QStringList &Lines)
{
    TvkNodeHandler *name = Member ? NameOf(Member->SzemélyAdatok) : nullptr;
    // The first of the two blanks after \b0 ends the control word and is swallowed by the RTF
    // reader; the second is the visible gap before "tag".
    const QString namePart = Filled(name)
                                 ? QStringLiteral("\\b\\cf1 ") + RtfEscape(TextOf(name)) + QStringLiteral("\\cf0\\b0  ")
                                 : RtfDots(10);
    // The index is filled in before the name is joined on, so a "%1" inside a name is not taken
    // for a placeholder.
    Lines.append(RtfOpening(-520, 880) + QStringLiteral(" 3.%1.\\tab").arg(Index) + namePart + QStringLiteral("tag")
                 + SLineEnd);
    TNyereségVeszteség *share = Member ? Member->Részesedés : nullptr;
    TPercent *profit = share ? share->NyereségArány : nullptr;
    TPercent *loss = share ? share->VeszteségArány : nullptr;
    // Opens deeper indents than the heading line; the b) line below keeps them.
    Lines.append(RtfOpening(-360, 1240) + RtfItemLabel(QStringLiteral("a")) + QLatin1Char(' ')
                 + RtfCaptioned(S(SProfitRatio), Filled(profit), Percent(profit)));
    Lines.append(RtfItemLabel(QStringLiteral("b")) + QLatin1Char(' ')
                 + RtfCaptioned(S(SLossRatio), Filled(loss), Percent(loss)));
}

// Prints points 1 to 3 up to the caption of the list, so the caller must append the partner items
// right after. Chapter is the chapter's own number with its dot, since point 2 b) refers back to
// it.
void AddPartnershipHead(bool Ratios, const QString &Chapter, const QString &Caption3, QStringList &Lines)
{
    Lines.append(RtfNumbered(QStringLiteral("1"), S(SPartnershipRule), true));
    Lines.append(RtfNumbered(QStringLiteral("2"), S(SSharing), false));
    // Both alternatives go into one entry of Lines, parted by a line break that RTF readers
    // ignore. Exactly one is marked: a) without ratios, b) with them.
    Lines.append(RtfAlternative(ListStart(720, "a"), S(SByContribution), !Ratios) + QStringLiteral("\r\n")
                 + RtfAlternative(RtfItemLabel(QStringLiteral("b")), S(SByRatioStart) + Chapter + S(SByRatioEnd), Ratios));
    Lines.append(RtfNumbered(QStringLiteral("3"), Caption3, true));
}

template <class TMember>
int AddPartnerItems(TLOSequence *Members, int First, QStringList &Lines)
{
    // Returns the next free number so that a second list can carry on. Two members starting from 1
    // become 3.1 and 3.2, and the result is 3.
    int index = First;
    // An item of another type casts to null but still uses up a number and prints as a blank
    // entry.
    for (int k = 0; Members && k < Members->Count(); ++k)
        AddPartnerItem(dynamic_cast<TMember *>(Members->Items(k)), index++, Lines);
    return index;
}

// --- Kft, executor's office, Zrt

template <class TMember>
void AddDistribution(TLOSequence *Members, TNyereségFelosztás *Handler, const TDistributionTexts &Texts,
                     const QString &Text1, const QString &Text2, QStringList &Lines)
{
    // Looks for a first member with a filled share of its own. The answer steers both the mark in
    // point 3 and the form of point 4, so the two cannot disagree.
    bool shares = false;
    for (int k = 0; Members && k < Members->Count() && !shares; ++k) {
        auto *member = dynamic_cast<TMember *>(Members->Items(k));
        shares = member && member->Részesedés && Filled(member->Részesedés->Arány);
    }

    Lines.append(RtfNumbered(QStringLiteral("1"), Text1, true));
    Lines.append(RtfNumbered(QStringLiteral("2"), Text2, false));
    Lines.append(RtfNumbered(QStringLiteral("3"), S(Texts.Text3), false));
    // A missing or empty member list also ends up here, with a) marked as the default.
    Lines.append(RtfAlternative(ListStart(720, "a"), S(Texts.Text3a), !shares));
    Lines.append(RtfAlternative(RtfItemLabel(QStringLiteral("b")), S(Texts.Text3b), shares));
    Lines.append(RtfNumbered(QStringLiteral("4"), S(SResult), true));

    // Both branches of point 4 use these starts. Item a) needs its own opening because the 4.x
    // heading before it sets smaller indents; item b) keeps those of a).
    const QString itemA = RtfOpening(-360, 1240) + RtfItemLabel(QStringLiteral("a")) + QLatin1Char(' ');
    const QString itemB = RtfItemLabel(QStringLiteral("b")) + QLatin1Char(' ');
    // With no differing share there is nobody to list, so a single entry 4.1 shows the captions
    // without values.
    if (!shares) {
        Lines.append(RtfOpening(-520, 880) + QLatin1Char(' ') + RtfNumbered(QStringLiteral("4.1"), S(Texts.Text4), false));
        Lines.append(itemA + RtfEscape(S(Texts.TemplateName)) + SLineEnd);
        Lines.append(itemB + RtfEscape(S(Texts.TemplateShare)) + SLineEnd);
    } else {
        // Members needs no null test here: shares can be true just when the loop above found an
        // item in it. Members without a share of their own are listed too, so the numbers follow
        // the positions in the sequence, 4.1 for k = 0.
        for (int k = 0; k < Members->Count(); ++k) {
            auto *member = dynamic_cast<TMember *>(Members->Items(k));
            TPercent *share = member && member->Részesedés ? member->Részesedés->Arány : nullptr;
            Lines.append(RtfOpening(-520, 880) + QLatin1Char(' ')
                         + RtfNumbered(QStringLiteral("4.%1").arg(k + 1), S(Texts.Text4), false));
            // An item of another type leaves member null and so passes a null name; the share
            // below is null in that case as well.
            Lines.append(itemA + RtfCaptioned(S(Texts.MemberName), member ? NameOf(member->SzemélyAdatok) : nullptr));
            Lines.append(itemB + RtfCaptioned(S(Texts.MemberShare), Filled(share), Percent(share)));
        }
    }

    TOsztalékraJogosult *entitled = Handler ? Handler->OsztalékraJogosult : nullptr;
    TTrueBoolean *atDecision = entitled ? entitled->DöntéskorTagságiJog : nullptr;
    TLOXMLGMonthDay *until = entitled ? entitled->DátumigTagságiJog : nullptr;
    int month = 0, day = 0;
    // The date counts when the element is filled and can also be split into month and day. The
    // order matters, as the && keeps GetMonthDay from being called on a null pointer.
    const bool dated = Filled(until) && until->GetMonthDay(month, day);
    const QString pad = Texts.Padded ? QStringLiteral(" ") : QString();
    // For May 31 and Padded set, the pieces join to "a tárgyév 5. hónap 31. napjáig". Without a
    // date the Padded forms get 11 and 10 dots, the others 3 for each part.
    const QString monthText = dated ? pad + QString::number(month) + QStringLiteral(". ") : Texts.Padded ? RtfDots(11) : RtfDots(3);
    const QString dayText = dated ? pad + QString::number(day) + QStringLiteral(". ") : Texts.Padded ? RtfDots(10) : RtfDots(3);
    Lines.append(RtfNumbered(QStringLiteral("5"), S(Texts.Text5), true));
    // The marks of a) and b) come from separate elements, a flag and a date. Nothing here makes
    // them exclude each other, so both or neither can be marked.
    Lines.append(RtfAlternative(ListStart(720, "a"), S(Texts.Text5a), atDecision && atDecision->IsTrue()));
    Lines.append(RtfAlternative(RtfItemLabel(QStringLiteral("b")),
                                S(Texts.Piece1) + monthText + S(Texts.Piece2) + dayText + S(Texts.Piece3), dated));

    TLOXMLBoolean *interim = Handler ? Handler->OsztalékelőlegrőlÜgyvezetésHatározhat : nullptr;
    Lines.append(RtfNumbered(QStringLiteral("6"), S(Texts.Text6), true));
    // Three states are possible: true marks a), false marks b), and a missing or empty value marks
    // neither, leaving the choice open on the printed form.
    Lines.append(RtfAlternative(ListStart(720, "a"), S(Texts.Text6a), interim && interim->IsTrue()));
    Lines.append(RtfAlternative(RtfItemLabel(QStringLiteral("b")), S(SMayNotInterim), interim && interim->IsFalse()));
}

// Prints the same pair as point 6 of AddDistribution, for forms without a text table. The caller
// must have appended the caption first, as both texts continue its sentence.
void AddInterim(TLOXMLBoolean *Interim, const char16_t *Text, QStringList &Lines)
{
    Lines.append(RtfAlternative(ListStart(720, "a"), S(Text), Interim && Interim->IsTrue()));
    Lines.append(RtfAlternative(RtfItemLabel(QStringLiteral("b")), S(SMayNotInterim), Interim && Interim->IsFalse()));
}

// A missing handler becomes a null flag, which AddInterim prints as two unmarked alternatives.
TLOXMLBoolean *InterimOf(TEgyszemélyesNyereségFelosztás *Handler)
{
    return Handler ? Handler->OsztalékelőlegrőlÜgyvezetésHatározhat : nullptr;
}

} // namespace

// The typed parameter lets callers pass nullptr for a blank form; the template could not deduce
// its member type from a bare nullptr.
void AddRtfProfitShareBtMember(TBTTag *Member, int Index, QStringList &Lines)
{
    AddPartnerItem(Member, Index, Lines);
}

void AddRtfProfitShareKktMember(TKKTTag *Member, int Index, QStringList &Lines)
{
    AddPartnerItem(Member, Index, Lines);
}

void AddRtfProfitDistributionBt(TBTTagok *GeneralPartners, TBTTagok *LimitedPartners, QStringList &Lines)
{
    TLOSequence *general = GeneralPartners ? GeneralPartners->Tag.get() : nullptr;
    TLOSequence *limited = LimitedPartners ? LimitedPartners->Tag.get() : nullptr;
    // Both groups are checked before anything is printed. A ratio given for one limited partner is
    // enough to have the general partners listed with their ratios too.
    const bool ratios = HasRatio<TBTTag>(general) || HasRatio<TBTTag>(limited);
    AddPartnershipHead(ratios, QStringLiteral("X."), S(SSharing) + QStringLiteral(":"), Lines);
    // Without ratios the partners are not listed, even if the model has some; one blank item 3.1
    // stands for them.
    if (!ratios) {
        AddRtfProfitShareBtMember(nullptr, 1, Lines);
        return;
    }
    // The limited partners are numbered on after the general partners.
    AddPartnerItems<TBTTag>(limited, AddPartnerItems<TBTTag>(general, 1, Lines), Lines);
}

void AddRtfProfitDistributionKkt(TKKTTagok *Handler, QStringList &Lines)
{
    TLOSequence *members = Handler ? Handler->Tag.get() : nullptr;
    const bool ratios = HasRatio<TKKTTag>(members);
    // The chapter number differs from the Bt's "X.", and it must match the number under which the
    // finished contract prints this chapter.
    AddPartnershipHead(ratios, QStringLiteral("IX."), S(SSharing), Lines);
    if (!ratios)
        AddRtfProfitShareKktMember(nullptr, 1, Lines);
    else
        AddPartnerItems<TKKTTag>(members, 1, Lines);
}

void AddRtfProfitDistributionKft(TKFTTagok *Members, TNyereségFelosztás *Handler, QStringList &Lines)
{
    AddDistribution<TKFTTag>(Members ? Members->Tag.get() : nullptr, Handler, SKftTexts,
                             LegalTextPayoutRule(tlotKftTársaságiSzerződés), LegalTextProfitEntitlement(false), Lines);
}

void AddRtfProfitDistributionVhi(TVHITagok *Members, TNyereségFelosztás *Handler, QStringList &Lines)
{
    AddDistribution<TVHITag>(Members ? Members->Tag.get() : nullptr, Handler, SVhiTexts,
                             LegalTextPayoutRule(tlotVégrehajtóiIrodaAlapítóOkirat), LegalTextProfitEntitlement(true),
                             Lines);
}

// The members come from Részvényes instead of Tag, and the entitlement text is a constant of this
// file where the Kft and the office ask LegalTextProfitEntitlement.
void AddRtfProfitDistributionZrt(TZRTTagok *Members, TNyereségFelosztás *Handler, QStringList &Lines)
{
    AddDistribution<TZRTTag>(Members ? Members->Részvényes.get() : nullptr, Handler, SZrtTexts,
                             LegalTextPayoutRule(tlotZrtAlapszabály), S(SZrtEntitlement), Lines);
}

// A single member has nobody to share with, so the points on proportions and entitlement fall away
// and the interim dividend rule becomes point 2.
void AddRtfProfitDistributionEKft(TEgyszemélyesNyereségFelosztás *Handler, QStringList &Lines)
{
    Lines.append(RtfNumbered(QStringLiteral("1"), LegalTextPayoutRule(tlotEgyszemélyesKftAlapítóOkirat), true));
    Lines.append(RtfNumbered(QStringLiteral("2"), QStringLiteral(u"Az ügyvezető"), false));
    AddInterim(InterimOf(Handler), SInterimKft, Lines);
}

// Has one point more than the one-member Kft, the shareholder's entitlement, which moves the
// interim dividend rule to point 3.
void AddRtfProfitDistributionEZrt(TEgyszemélyesNyereségFelosztás *Handler, QStringList &Lines)
{
    Lines.append(RtfNumbered(QStringLiteral("1"), LegalTextPayoutRule(tlotEgyszemélyesZrtAlapszabály), true));
    Lines.append(RtfNumbered(QStringLiteral("2"), S(SEZrtEntitlement), false));
    Lines.append(RtfNumbered(QStringLiteral("3"), QStringLiteral(u"Az ügyvezetés"), false));
    AddInterim(InterimOf(Handler), SInterimZrt, Lines);
}

void AddRtfProfitDistributionEVhi(TEgyszemélyesNyereségFelosztás *Handler, QStringList &Lines)
{
    Lines.append(RtfNumbered(QStringLiteral("1"), LegalTextPayoutRule(tlotEszVégrehajtóiIrodaAlapítóOkirat), true));
    Lines.append(RtfNumbered(QStringLiteral("2"), QStringLiteral(u"Az irodavezető"), true));
    AddInterim(InterimOf(Handler), SInterimVhi, Lines);
}

void AddRtfProfitDistributionEc(TECNyereségFelosztás *Handler, QStringList &Lines)
{
    TTrueBoolean *noInterim = Handler ? Handler->OsztalékelőlegNemAdható : nullptr;
    // A missing element counts as not refused; whether a) may then be marked is settled below.
    const bool refused = noInterim && noInterim->IsTrue();
    Lines.append(RtfNumbered(QStringLiteral("1"), LegalTextPayoutRule(tlotEgyéniCégAlapítóOkirat), true));
    Lines.append(RtfNumbered(QStringLiteral("2"), QStringLiteral(u"Osztalékelőleg fizetésére"), false));
    // Needs a filled handler, so an untouched chapter leaves both alternatives unmarked. A filled
    // handler without the refusal flag marks a), and with the flag set b) is marked instead.
    Lines.append(RtfAlternative(ListStart(720, "a"), QStringLiteral(u"sor kerülhet."), Filled(Handler) && !refused));
    Lines.append(RtfAlternative(RtfItemLabel(QStringLiteral("b")), QStringLiteral(u"nem kerülhet sor."), refused));
    Lines.append(RtfNumbered(QStringLiteral("3"), QStringLiteral(u"Az ügyvezetés"), true));
    // Printed even when point 2 refuses interim dividends, so the numbering and layout stay the
    // same for each choice.
    AddInterim(Handler ? Handler->OsztalékelőlegrőlÜgyvezetésHatározhat : nullptr, SInterimEc, Lines);
}

} // namespace Uvk4LORTF
