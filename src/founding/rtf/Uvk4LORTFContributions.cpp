// The contributions chapter: the partnerships, the Kft and executor's-office
// forms, their one-member forms, the Zrt, and the lists of contributions in kind that the capital
// chapters of the one-member Zrt and the sole-trader company print.

#include "founding/rtf/Uvk4LORTFAdapters.h"
#include "founding/rtf/Uvk4LORTFChapterKit.h"
#include "founding/rtf/Uvk4LORTFChapters.h"
#include "founding/rtf/Uvk4LORTFLegalTexts.h"

#include "rtf/URTFUtils.h"
#include "rtf/Uvk4LORTFCommon.h"
#include "rtf/Uvk4LORTFEscape.h"

using namespace Uvk4LOXML;

namespace Uvk4LORTF {

namespace {

// Prints who contributes what to the company, as RTF strings appended to the caller's list. The
// public functions unpack a form's member list or single founder and pass the parts to one of
// three builders: AddMember for Kft and office forms, AddPartner for partnerships, AddShareholder
// for the Zrt. Wording comes from text tables and, in AddMember, indents from a layout. Missing
// objects travel down as null pointers, so a member without data still prints as an empty block.
// Lines without an opening keep the indent of an earlier line, so their order must stay.
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// Wording that varies between the Kft and the executor's office, each with one or several members.
// The pointers refer to string literals, so nothing here is owned or freed.
struct TContributionTexts
{
    const char16_t *Caption;
    const char16_t *Dots;
    const char16_t *ByTransfer;   // payment place: account
    const char16_t *ByCash;       // payment place: cash desk
    const char16_t *Deadline;     // ac)
    // This and AfterStart may be null in the one-member tables, because AddMember returns before
    // reading them when the layout is not numbered.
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

// Same structure as the Kft texts with the office named in place of the company. AfterStart ends
// in a blank because AddMember puts the date directly behind it.
constexpr TContributionTexts SVhiTexts = {
    u"tag törzsbetétje, törzsbetétjének mértéke, összetétele:",
    u"..........",
    u"a végrehajtói iroda pénzforgalmi számlájára",
    u"a végrehajtói iroda házipénztárába.",
    u"A fennmaradó összegnek a tag által a végrehajtói iroda pénzforgalmi számlájára történő befizetésének határideje.",
    u"alapításkor",
    u"cégbejegyzést követően bocsátja a végrehajtói iroda rendelkezésére ",
};

// Shares three sentences with the Kft table, so a change of wording there shows up in this form
// too.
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
// Heading of the whole b) block, printed even when there are no entries; the next text introduces
// each single entry.
constexpr char16_t SNemPénzbeliBemutatás[] = u"Nem pénzbeli vagyoni hozzájárulás bemutatása";
constexpr char16_t SNemPénzbeli[] = u"Nem pénzbeli vagyoni hozzájárulás:";
constexpr char16_t SMegnevezése[] = u"megnevezése";
constexpr char16_t SÉrtéke[] = u"értéke";
// Opens a sentence that the two dash alternatives below it complete.
constexpr char16_t SNemPénzbeliÁtadás[] = u"A tag a nem pénzbeli vagyoni hozzájárulást";
// Number of dots printed for a missing hand-over date in AddMember; AddShareholder uses a shorter
// run of 3.
constexpr int SDateDots = 11;
// What follows the date of a non-cash item handed over after registration.
const QString SUntil = QStringLiteral("-ig.");

// The indents of one member's paragraphs: several members, or one.
struct TContributionLayout
{
    // Decides more than numbering: when false, AddMember also uses the short list of contributions
    // in kind, without the hand-over dashes.
    bool Numbered;
    // Left indents by level. Each builds on its parent: SubItems is Items + 480, Dashes is
    // SubItems + 220, Entries is Items + 360 and EntryItems is Entries + 480. The steps equal the
    // negative first-line offsets given to RtfOpening, so a label starts where the parent's text
    // starts: 1720 - 480 = 1240.
    int Items, SubItems, Dashes, Entries, EntryItems;
};

constexpr TContributionLayout SSeveral = {true, 1240, 1720, 1940, 1600, 2080};
// Each indent is 520 less than in SSeveral, since one founder needs no outer member number. Change
// the two rows together to keep that step.
constexpr TContributionLayout SOne = {false, 720, 1200, 1420, 1080, 1560};

// Ends in a blank, so callers can append the caption directly.
QString Label(const char *Letters)
{
    return RtfItemLabel(QLatin1String(Letters)) + QLatin1Char(' ');
}

// Leaves the start of the line to the caller, which prepends the opening and label. The amount is
// formatted before the call even when it is null, so TLORtfMoney has to accept a null pointer.
QString MoneyTail(const QString &Caption, TMoneyType *Amount)
{
    return RtfCaptioned(Caption, Filled(Amount), FormatRtfMoney(TLORtfMoney(Amount)));
}

QString DateTail(const QString &Caption, TvkNodeHandler *Date)
{
    return RtfCaptioned(Caption, Filled(Date), FormatRtfDate(TextOf(Date)));
}

// The first dash of a pair passes an opening that sets the indent; the second passes an empty
// string and stays at the same level.
QString Dash(const QString &Opening, const QString &Text, bool Chosen)
{
    return RtfAlternative(RtfJoin(Opening, QStringLiteral("-\\tab")), Text, Chosen);
}

// "k.\tab" + the name in bold colour 1, or the dotted run; a blank; the caption.
QString MemberHeading(const QString &Start, TvkNodeHandler *Name, const TContributionTexts &Texts)
{
    // Start carries the number or the plain opening, so the same code serves numbered and single
    // members.
    QString line = Start;
    // The name is user data and must be escaped, or a brace or backslash in it would break the
    // RTF. Bold and colour are switched off right after it so that they do not spill into the
    // caption.
    if (Filled(Name))
        line += QStringLiteral("\\b\\cf1 ") + RtfEscape(TextOf(Name)) + QStringLiteral("\\cf0\\b0 ");
    else
        line += S(Texts.Dots);
    // After a name this blank is the visible one, since RTF swallows the blank behind \b0 as the
    // end of that control word.
    return line + QLatin1Char(' ') + RtfEscape(S(Texts.Caption)) + QStringLiteral("\\par");
}

// The list always holds one item; a single empty one stands for no entry.
bool HasEntries(TLOSequence *Entries)
{
    // A null list counts as empty, which lets callers pass the pointer on without checking it.
    return Entries && Entries->Changed();
}

// Name and value of each contribution in kind, numbered from 1.
void AddNonCashList(TLOSequence *Entries, int EntryIndent, int ItemIndent, QStringList &Lines)
{
    if (!HasEntries(Entries))
        return;
    for (int j = 0; j < Entries->Count(); ++j) {
        // An item of another type casts to null and still prints its number and empty fields, so
        // the numbering has no gaps.
        auto *entry = dynamic_cast<Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás *>(Entries->Items(j));
        Lines.append(RtfOpening(-360, EntryIndent) + QLatin1Char(' ') + QString::number(j + 1) + QStringLiteral(".\\tab ")
                     + RtfEscape(S(SNemPénzbeli)) + QStringLiteral("\\par"));
        Lines.append(RtfOpening(-480, ItemIndent) + Label("ba") + RtfCaptioned(S(SMegnevezése), entry ? entry->Megnevezés : nullptr));
        // Printed with no opening, directly under ba), whose indent it shares.
        Lines.append(Label("bb") + MoneyTail(S(SÉrtéke), entry ? entry->Érték : nullptr));
    }
}

// One member: Number is its position (several members) or 0 (one member).
void AddMember(int Number, TvkNodeHandler *Name, TMoneyType *Total, TPénzbeliVagyoniBetétBefizetésHelyével *Cash,
               TLOSequence *NonCash, const TContributionTexts &Texts, const TContributionLayout &Layout,
               QStringList &Lines)
{
    // Only the numbered form shows the member's position; the single founder's heading begins with
    // the name or the dots.
    if (Layout.Numbered)
        Lines.append(MemberHeading(RtfNumberStart(QString::number(Number), true), Name, Texts));
    else
        Lines.append(MemberHeading(RtfPlainOpening(), Name, Texts));

    // Member 3 of several gets 3.1 and 3.2; a single founder gets plain 1 and 2, and Number is
    // then not used.
    const QString first = Layout.Numbered ? QStringLiteral("%1.1").arg(Number) : QStringLiteral("1");
    const QString second = Layout.Numbered ? QStringLiteral("%1.2").arg(Number) : QStringLiteral("2");
    const QString opening = Layout.Numbered ? RtfOpening(-520, 880) : RtfOpening(-360, 360);
    Lines.append(opening + QLatin1Char(' ') + first + QStringLiteral(".\\tab ") + MoneyTail(S(SMérték), Total));
    // Reset is false because the line above has just set the indent for this level.
    Lines.append(RtfNumbered(second, S(SÖsszetétel), false));

    // Without cash data the place is null: both dashes are printed and neither is chosen.
    TBefizetésHelye *place = Cash ? Cash->BefizetésHelye : nullptr;
    Lines.append(RtfOpening(-360, Layout.Items) + Label("a") + MoneyTail(S(SPénzbeli), Cash ? Cash->Összeg : nullptr));
    Lines.append(RtfOpening(-480, Layout.SubItems) + Label("aa")
                 + MoneyTail(S(SBejegyzésig), Cash ? Cash->BejegyzésigSzolgáltatandóÖsszeg : nullptr));
    Lines.append(Label("ab") + RtfEscape(S(SBefizeti)) + QStringLiteral("\\par"));
    Lines.append(Dash(RtfOpening(-220, Layout.Dashes), S(Texts.ByTransfer), place && place->IsPénzforgalmiSzámla()));
    Lines.append(Dash(QString(), S(Texts.ByCash), place && place->IsHáziPénztár()));
    // The dashes moved the indent inwards, so ac) has to set the sub-item level again; b) then
    // returns to the item level in the same way.
    Lines.append(RtfOpening(-480, Layout.SubItems) + Label("ac")
                 + DateTail(S(Texts.Deadline), Cash ? Cash->FennmaradóÖsszegBefizetésiHatáridő : nullptr));
    Lines.append(RtfOpening(-360, Layout.Items) + Label("b") + RtfEscape(S(SNemPénzbeliBemutatás)) + QStringLiteral("\\par"));

    // The one-member forms stop here with name and value only. Their lists hold a different entry
    // type from the one cast to below, so the two loops cannot simply be merged.
    if (!Layout.Numbered) {
        AddNonCashList(NonCash, Layout.Entries, Layout.EntryItems, Lines);
        return;
    }
    // With no entries the b) heading stays as the last line of the member.
    if (!HasEntries(NonCash))
        return;
    for (int j = 0; j < NonCash->Count(); ++j) {
        // Three levels can be missing: the entry, its hand-over data and the date. Each falls back
        // to null, and the fields below print empty.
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
        // Dots take the place of an unknown date so that the sentence can be completed by hand;
        // the alternative is marked as chosen only when a date is there.
        const QString date = Filled(until) ? FormatRtfDate(TextOf(until)) : RtfDots(SDateDots);
        // AfterStart, the date and "-ig." form one sentence. The ending follows the date without a
        // blank because it is a Hungarian suffix, and RtfDateBefore is told which one comes next.
        Lines.append(Dash(QString(), S(Texts.AfterStart) + RtfDateBefore(date, SUntil) + SUntil, Filled(until)));
    }
}

// A filled natural-person name wins over a company name. If neither is filled the result is null,
// and MemberHeading prints dots.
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

// May return a node that is empty; MemberHeading tests it with Filled, so the heading still falls
// back to dots. Having the same name as the function above lets the member templates work with
// both kinds of personal data.
TvkNodeHandler *NameOf(TVHISzemélyAdatok *Person)
{
    return Person && Person->TermészetesSzemély ? Person->TermészetesSzemély->Név : nullptr;
}

// TMember has to offer SzemélyAdatok and TörzsBetét. A null list prints nothing, whereas an item
// of the wrong type prints an empty block under its own number.
template <class TMember>
void AddMembers(TLOSequence *Members, const TContributionTexts &Texts, QStringList &Lines)
{
    if (!Members)
        return;
    for (int k = 0; k < Members->Count(); ++k) {
        auto *member = dynamic_cast<TMember *>(Members->Items(k));
        TTörzsBetét *capital = member ? member->TörzsBetét : nullptr;
        // Numbers start at 1 and follow the list position. The get() call lends the sequence for
        // reading; ownership stays with the capital object.
        AddMember(k + 1, member ? NameOf(member->SzemélyAdatok) : nullptr, capital ? capital->Összeg : nullptr,
                  capital ? capital->PénzbeliVagyoniBetét : nullptr, capital ? capital->NemPénzbeliVagyoniHozzájárulás.get() : nullptr,
                  Texts, SSeveral, Lines);
    }
}

// Unlike AddMembers, a null founder still prints one complete empty block, because a one-member
// form has exactly one founder to fill in.
template <class TFounder>
void AddFounder(TFounder *Founder, const TContributionTexts &Texts, QStringList &Lines)
{
    TETörzsBetét *capital = Founder ? Founder->TörzsBetét : nullptr;
    // The 0 is a placeholder; SOne turns numbering off, so it never reaches the text.
    AddMember(0, Founder ? NameOf(Founder->SzemélyAdatok) : nullptr, capital ? capital->Összeg : nullptr,
              capital ? capital->PénzbeliVagyoniBetét : nullptr, capital ? capital->NemPénzbeliVagyoniHozzájárulás.get() : nullptr,
              Texts, SOne, Lines);
}

// --- partnerships and the Zrt

constexpr char16_t SPartnerCaption[] = u"tag vagyoni hozzájárulása, hozzájárulásának mértéke, összetétele:";
constexpr char16_t SPartnerMérték[] = u"A tag vagyoni hozzájárulásának mértéke";
constexpr char16_t SPartnerÖsszetétel[] = u"A tag vagyoni hozzájárulásának összetétele";
// Also used by AddShareholder, so this wording has to suit both partnerships and the Zrt.
constexpr char16_t SPartnerPénzbeli[] = u"Pénzbeli vagyoni hozzájárulás összege";
constexpr char16_t SPartnerIdeje[] = u"A pénzbeli vagyoni hozzájárulás rendelkezésre bocsátásának ideje";
constexpr char16_t SPartnerMódja[] = u"A pénzbeli vagyoni hozzájárulás rendelkezésre bocsátásának módja";
constexpr char16_t SPartnerEntryIdeje[] = u"rendelkezésre bocsátásának ideje";

// The two payment places are all that differs between the Bt and Kkt blocks; captions and layout
// are shared.
struct TPartnerTexts
{
    const char16_t *ByTransfer;
    const char16_t *ByCash;
};

constexpr TPartnerTexts SBtTexts = {u"befizetés a társaság pénzforgalmi számlájára",
                                    u"befizetés a társaság házipénztárába."};
constexpr TPartnerTexts SKktTexts = {u"a társaság pénzforgalmi számlájára", u"a társaság házipénztárába."};

// "k.\tab" + name or dots + blank + Caption.
QString NumberedHeading(int Number, TvkNodeHandler *Name, const char16_t *Dots, const char16_t *Caption)
{
    // The null members are harmless only as long as MemberHeading reads nothing but Caption and
    // Dots.
    const TContributionTexts texts{Caption, Dots, nullptr, nullptr, nullptr, nullptr, nullptr};
    return MemberHeading(RtfNumberStart(QString::number(Number), true), Name, texts);
}

// SubNumber(2, 1) yields the opening followed by " 2.1.\tab ", with the blank at the end already
// in place for the text.
QString SubNumber(int Number, int Sub)
{
    return RtfOpening(-520, 880) + QLatin1Char(' ') + QStringLiteral("%1.%2.\\tab ").arg(Number).arg(Sub);
}

// Partners have no split between a part due by registration and a remainder: the cash has one date
// and one payment place, and each item in kind has its own date.
void AddPartner(int Number, TvkNodeHandler *Name, TVagyoniHozzájárulás *Contribution, const TPartnerTexts &Texts,
                QStringList &Lines)
{
    TPénzbeliVagyoniBetétRendelkezésreBocsátással *cash = Contribution ? Contribution->PénzbeliVagyoniBetét : nullptr;
    TBefizetésHelye *place = cash ? cash->BefizetésHelye : nullptr;
    Lines.append(NumberedHeading(Number, Name, SKftTexts.Dots, SPartnerCaption));
    Lines.append(SubNumber(Number, 1) + MoneyTail(S(SPartnerMérték), Contribution ? Contribution->Összege : nullptr));
    // Passed without its final dot, unlike the text built in SubNumber. It keeps the indent that
    // SubNumber has just set.
    Lines.append(RtfNumbered(QStringLiteral("%1.2").arg(Number), S(SPartnerÖsszetétel), false));
    Lines.append(RtfOpening(-360, 1240) + Label("a") + MoneyTail(S(SPartnerPénzbeli), cash ? cash->Összeg : nullptr));
    Lines.append(RtfOpening(-480, 1720) + Label("aa")
                 + DateTail(S(SPartnerIdeje), cash ? cash->RendelkezésreBocsátás : nullptr));
    Lines.append(Label("ab") + RtfEscape(S(SPartnerMódja)) + QStringLiteral("\\par"));
    Lines.append(Dash(RtfOpening(-220, 1940), S(Texts.ByTransfer), place && place->IsPénzforgalmiSzámla()));
    Lines.append(Dash(QString(), S(Texts.ByCash), place && place->IsHáziPénztár()));
    Lines.append(RtfOpening(-360, 1240) + Label("b") + RtfEscape(S(SNemPénzbeliBemutatás)) + QStringLiteral("\\par"));
    TLOSequence *entries = Contribution ? Contribution->NemPénzbeliVagyoniHozzájárulás.get() : nullptr;
    // Nothing follows the entries in this block, so returning early loses no later lines.
    if (!HasEntries(entries))
        return;
    for (int j = 0; j < entries->Count(); ++j) {
        auto *entry = dynamic_cast<TTagNemPénzbeliVagyoniHozzájárulás *>(entries->Items(j));
        Lines.append(RtfOpening(-360, 1600) + QLatin1Char(' ') + QString::number(j + 1) + QStringLiteral(".\\tab ")
                     + RtfEscape(S(SNemPénzbeli)) + QStringLiteral("\\par"));
        // The opening is a list element of its own here, and the ba) text comes in the next one.
        // Elements of Lines therefore do not match paragraphs one to one.
        Lines.append(RtfOpening(-480, 2080));
        Lines.append(Label("ba") + RtfCaptioned(S(SMegnevezése), entry ? entry->Megnevezés : nullptr));
        Lines.append(Label("bb") + MoneyTail(S(SÉrtéke), entry ? entry->Érték : nullptr));
        Lines.append(Label("bc") + DateTail(S(SPartnerEntryIdeje), entry ? entry->RendelkezésreBocsátás : nullptr));
    }
}

// First is the number of the first member, which lets a second list continue the numbering of an
// earlier one.
template <class TMember>
void AddPartners(TLOSequence *Members, int First, const TPartnerTexts &Texts, QStringList &Lines)
{
    if (!Members)
        return;
    for (int k = 0; k < Members->Count(); ++k) {
        auto *member = dynamic_cast<TMember *>(Members->Items(k));
        // Keeps the number of an item that is not a TMember: it is printed as an empty block, so
        // the partners after it do not move up.
        if (member)
            AddPartner(First + k, NameOf(member->SzemélyAdatok), member->TörzsBetét, Texts, Lines);
        else
            AddPartner(First + k, nullptr, nullptr, Texts, Lines);
    }
}

constexpr char16_t SShareholderCaption[] = u"részvényes vagyoni hozzájárulásának mértéke, összetétele";
constexpr char16_t SShareholderMérték[] = u"A részvényes vagyoni hozzájárulásának mértéke";
constexpr char16_t SShareholderÖsszetétel[] = u"A részvényes vagyoni hozzájárulásának összetétele";
constexpr char16_t SShareholderBejegyzésig[] =
    u"A nyilvántartásba-vételi kérelem benyújtásáig a társaság pénzforgalmi számlájára befizetendő pénzbeli vagyoni "
    u"hozzájárulás összege";
// Corrected from the model text's "pénzfogalmi" (see LegalErrata).
constexpr char16_t SShareholderDeadline[] =
    u"A fennmaradó összegnek a részvényes által a társaság pénzforgalmi számlájára történő befizetésének határideje.";
constexpr char16_t SShareholderÁtadás[] = u"A részvényes a nem pénzbeli vagyoni hozzájárulást";
constexpr char16_t SShareholderAtFounding[] =
    u"a nyilvántartásba-vételi kérelem benyújtásáig bocsátja a társaság rendelkezésére.";
constexpr char16_t SShareCount[] = u"Részvényest megillető részvények darabszáma";
constexpr char16_t SAfterCash[] = u"a pénzbeli vagyoni hozzájárulás után";
constexpr char16_t SAfterNonCash[] = u"a nem pénzbeli vagyoni hozzájárulás után";
constexpr char16_t STotal[] = u"összesen";

// Prints the share count in digits and words. Like the money and date helpers, it formats before
// checking, so a null Number reaches TLORtfNumber.
QString NumberTail(const QString &Caption, TNumber *Number)
{
    return RtfCaptioned(Caption, Filled(Number), FormatRtfNumberWithWords(TLORtfNumber(Number)));
}

// Has the same a) and b) structure as the other builders plus a third part, the share counts. Each
// part reads its own branch of the contribution, and a null Member empties all of them.
void AddShareholder(int Number, TZRTTag *Member, QStringList &Lines)
{
    TZrtVagyoniHozzájárulás *contribution = Member ? Member->TörzsBetét : nullptr;
    TPénzbeliVagyoniBetét *cash = contribution ? contribution->PénzbeliVagyoniBetét : nullptr;
    Lines.append(NumberedHeading(Number, Member ? NameOf(Member->SzemélyAdatok) : nullptr, u"...", SShareholderCaption));
    Lines.append(SubNumber(Number, 1) + MoneyTail(S(SShareholderMérték), contribution ? contribution->Összeg : nullptr));
    Lines.append(RtfNumbered(QStringLiteral("%1.2").arg(Number), S(SShareholderÖsszetétel), false));
    Lines.append(RtfOpening(-360, 1240) + Label("a") + MoneyTail(S(SPartnerPénzbeli), cash ? cash->Összeg : nullptr));
    Lines.append(RtfOpening(-480, 1720) + Label("aa")
                 + MoneyTail(S(SShareholderBejegyzésig), cash ? cash->BejegyzésigSzolgáltatandóÖsszeg : nullptr));
    Lines.append(Label("ab") + DateTail(S(SShareholderDeadline), cash ? cash->FennmaradóÖsszegBefizetésiHatáridő : nullptr));
    Lines.append(RtfOpening(-360, 1240) + Label("b") + RtfEscape(S(SNemPénzbeliBemutatás)) + QStringLiteral("\\par"));
    TLOSequence *entries = contribution ? contribution->NemPénzbeliVagyoniHozzájárulás.get() : nullptr;
    // The check sits in the loop condition instead of an early return, because the share counts
    // below must be printed even when nothing is contributed in kind.
    for (int j = 0; HasEntries(entries) && j < entries->Count(); ++j) {
        auto *entry = dynamic_cast<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(entries->Items(j));
        TRendelkezésreBocsátás *handing = entry ? entry->RendelkezésreBocsátás : nullptr;
        TvkNodeHandler *until = handing ? handing->Dátumig : nullptr;
        Lines.append(RtfOpening(-360, 1600) + QLatin1Char(' ') + QString::number(j + 1) + QStringLiteral(".\\tab ")
                     + RtfEscape(S(SNemPénzbeli)) + QStringLiteral("\\par"));
        Lines.append(RtfOpening(-480, 2080) + Label("ba")
                     + RtfCaptioned(S(SMegnevezése), entry ? entry->Megnevezés : nullptr));
        Lines.append(Label("bb") + MoneyTail(S(SÉrtéke), entry ? entry->Érték : nullptr));
        Lines.append(Label("bc") + RtfEscape(S(SShareholderÁtadás)) + QStringLiteral("\\par"));
        // Needs a true value, not just a present node; the two tests before it protect against
        // missing hand-over data.
        Lines.append(Dash(RtfOpening(-220, 2300), S(SShareholderAtFounding),
                          handing && handing->Alapításkor && handing->Alapításkor->IsTrue()));
        const QString date = Filled(until) ? FormatRtfDate(TextOf(until)) : RtfDots(3);
        // Borrows the Kft sentence for hand-over after registration, so editing that table changes
        // the Zrt text as well.
        Lines.append(Dash(QString(), S(SKftTexts.AfterStart) + RtfDateBefore(date, SUntil) + SUntil, Filled(until)));
    }
    TRészvények *shares = contribution ? contribution->Részvények : nullptr;
    // SubNumber sets the indent of the second level again, which the cash and in-kind lines above
    // have changed.
    Lines.append(SubNumber(Number, 3) + RtfEscape(S(SShareCount)) + QStringLiteral("\\par"));
    Lines.append(RtfOpening(-360, 1240) + Label("a")
                 + NumberTail(S(SAfterCash), shares ? shares->PénzbeliVagyoniHozzájárulásUtán : nullptr));
    Lines.append(Label("b") + NumberTail(S(SAfterNonCash), shares ? shares->NemPénzbeliVagyoniHozzájárulásUtán : nullptr));
    // The total is read from its own field and not added up from a) and b), so the three printed
    // numbers agree only if the data does.
    Lines.append(Label("c") + NumberTail(S(STotal), shares ? shares->Összesen : nullptr));
}

} // namespace

// For callers that print one partner at a time. They supply the number and have to keep it
// continuous themselves; a null Member gives an empty block.
void AddRtfContributionBtMember(TBTTag *Member, int Number, QStringList &Lines)
{
    AddPartner(Number, Member ? NameOf(Member->SzemélyAdatok) : nullptr, Member ? Member->TörzsBetét : nullptr, SBtTexts,
               Lines);
}

void AddRtfContributionKktMember(TKKTTag *Member, int Number, QStringList &Lines)
{
    AddPartner(Number, Member ? NameOf(Member->SzemélyAdatok) : nullptr, Member ? Member->TörzsBetét : nullptr, SKktTexts,
               Lines);
}

void AddRtfContributionsBt(TBTTagok *GeneralPartners, TBTTagok *LimitedPartners, QStringList &Lines)
{
    // The limited partners continue the general partners' numbers.
    TLOSequence *general = GeneralPartners ? GeneralPartners->Tag.get() : nullptr;
    AddPartners<TBTTag>(general, 1, SBtTexts, Lines);
    // With 2 general partners the limited ones start at 1 + 2 = 3; without a general list they
    // start at 1. Count matches what was printed, since AddPartners gives each item a number even
    // when its cast fails.
    AddPartners<TBTTag>(LimitedPartners ? LimitedPartners->Tag.get() : nullptr, 1 + (general ? general->Count() : 0),
                        SBtTexts, Lines);
}

void AddRtfContributionsKkt(TKKTTagok *Handler, QStringList &Lines)
{
    AddPartners<TKKTTag>(Handler ? Handler->Tag.get() : nullptr, 1, SKktTexts, Lines);
}

// A missing list prints nothing. An item that is not a TZRTTag reaches AddShareholder as null and
// keeps its number as an empty block.
void AddRtfContributionsZrt(TZRTTagok *Handler, QStringList &Lines)
{
    TLOSequence *members = Handler ? Handler->Részvényes.get() : nullptr;
    for (int k = 0; members && k < members->Count(); ++k)
        AddShareholder(k + 1, dynamic_cast<TZRTTag *>(members->Items(k)), Lines);
}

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

// AddFounder has already printed paragraphs 1 and 2, so the extra rule on contributions in kind is
// number 3. It resets the layout because the lines before it are indented list items.
void AddRtfContributionsEVhi(TEVHITag *Handler, QStringList &Lines)
{
    AddFounder(Handler, SEVhiTexts, Lines);
    Lines.append(RtfNumbered(QStringLiteral("3"), LegalTextNonCashByFiling(), true));
}

// Prints the entries alone, with no heading, and nothing when there are none. The indents repeat
// Entries and EntryItems of SOne, so a change there has to be made here and in the next function
// too.
void AddRtfNonCashListEZrt(TLOSequence *Entries, QStringList &Lines)
{
    AddNonCashList(Entries, 1080, 1560, Lines);
}

void AddRtfNonCashListEc(TLOSequence *Entries, QStringList &Lines)
{
    AddNonCashList(Entries, 1080, 1560, Lines);
}

} // namespace Uvk4LORTF
