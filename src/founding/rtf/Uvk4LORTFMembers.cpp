// The members and duration chapters.

#include "founding/rtf/Uvk4LORTFChapterKit.h"
#include "founding/rtf/Uvk4LORTFChapters.h"

#include "rtf/Uvk4LORTFCommon.h"
#include "rtf/Uvk4LORTFEscape.h"

using namespace Uvk4LOXML;

namespace Uvk4LORTF {

namespace {

// Reads up to the terminating zero and copies the text, so the constants below must stay
// zero-terminated; they hold plain text that still has to be escaped before it enters the RTF.
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// --- members

constexpr char16_t STermészetesSzemélyAdatai[] = u"Természetes személy adatai:";
constexpr char16_t SNemTermészetesSzemélyAdatai[] = u"A nem természetes személy adatai:";
constexpr char16_t SNév[] = u"Név";
constexpr char16_t SLakcím[] = u"Lakcím";
constexpr char16_t SElnevezés[] = u"Elnevezés";
// One caption for two possible numbers; AddPersonBlock decides which of them is printed behind it.
constexpr char16_t SNyilvántartásiSzám[] = u"Nyilvántartási szám (cég esetén cégjegyzékszám)";
constexpr char16_t SSzékhely[] = u"Székhely";
constexpr char16_t SKépviselőNeve[] = u"Képviseletére jogosult neve";
constexpr char16_t SKépviselőLakcíme[] = u"Képviseletére jogosult lakcíme";
constexpr char16_t STagAdatai[] = u"A tag adatai:";
constexpr char16_t SRészvényesAdatai[] = u"A részvényes adatai:";
constexpr char16_t SAlapítóAdatai[] = u"Az alapító adatai:";
constexpr char16_t SAnyjaNeve[] = u"Anyja neve";
constexpr char16_t SEvNyilvántartásiSzám[] = u"Egyéni vállalkozói nyilvántartási szám";
constexpr char16_t SSzolgálatiHely[] = u"Szolgálati hely";
constexpr char16_t SHivataliHelyiség[] = u"Hivatali helyiség címe";
constexpr char16_t SKiterjesztés[] = u"Illetékességi terület kiterjesztése és terjedelme";

// The person block of a member that is either natural or a firm. Level2 and
// Level3 are the left indents of the lettered items.
void AddPersonBlock(TSzemély *Person, int Level2, int Level3, QStringList &Lines)
{
    // Each step down is guarded, so a null person, firm or representative only turns the values
    // into null pointers. The nine lines a) to be) are appended in every case, which keeps the
    // lettering complete for a member without data.
    TTermészetesSzemély *natural = Person ? Person->TermészetesSzemély : nullptr;
    TCégmutató *firm = Person ? Person->Cégmutató : nullptr;
    TTermészetesSzemély *representative = firm ? firm->KépviseletreJogosult : nullptr;

    Lines.append(RtfOpening(-360, Level2) + RtfItemLabel(QStringLiteral("a")) + QLatin1Char(' ')
                 + RtfEscape(S(STermészetesSzemélyAdatai)) + QStringLiteral("\\par"));
    Lines.append(RtfOpening(-480, Level3) + RtfItemLabel(QStringLiteral("aa")) + QLatin1Char(' ')
                 + RtfCaptioned(S(SNév), natural ? natural->Név : nullptr));
    // No opening here: ab) goes on in the paragraph layout that aa) has set, as bb) to be) do
    // after ba). If the first item of a level is moved or dropped, its RtfOpening has to move to
    // the new first item.
    Lines.append(RtfItemLabel(QStringLiteral("ab")) + QLatin1Char(' ')
                 + RtfCaptionedAddress(S(SLakcím), natural ? natural->Lakcím : nullptr));
    Lines.append(RtfOpening(-360, Level2) + RtfItemLabel(QStringLiteral("b")) + QLatin1Char(' ')
                 + RtfEscape(S(SNemTermészetesSzemélyAdatai)) + QStringLiteral("\\par"));
    Lines.append(RtfOpening(-480, Level3) + RtfItemLabel(QStringLiteral("ba")) + QLatin1Char(' ')
                 + RtfCaptioned(S(SElnevezés), firm ? firm->Elnevezés : nullptr));
    // The register number first; a company's registration number otherwise.
    TvkNodeHandler *number = nullptr;
    // Being filled decides, not being present: an existing but unfilled register number gives way
    // to the registration number. With both filled the register number is printed, and with
    // neither the pointer stays null and bb) still appears.
    if (firm && Filled(firm->NyilvántartásiSzám))
        number = firm->NyilvántartásiSzám;
    else if (firm && Filled(firm->Cégjegyzékszám))
        number = firm->Cégjegyzékszám;
    Lines.append(RtfItemLabel(QStringLiteral("bb")) + QLatin1Char(' ') + RtfCaptioned(S(SNyilvántartásiSzám), number));
    Lines.append(RtfItemLabel(QStringLiteral("bc")) + QLatin1Char(' ')
                 + RtfCaptionedAddress(S(SSzékhely), firm ? firm->Székhely : nullptr));
    Lines.append(RtfItemLabel(QStringLiteral("bd")) + QLatin1Char(' ')
                 + RtfCaptioned(S(SKépviselőNeve), representative ? representative->Név : nullptr));
    Lines.append(RtfItemLabel(QStringLiteral("be")) + QLatin1Char(' ')
                 + RtfCaptionedAddress(S(SKépviselőLakcíme), representative ? representative->Lakcím : nullptr));
}

// Numbers are counted from 1 by the callers. The heading is handed on as plain text, without the
// RtfEscape that the unnumbered headings below get from their callers.
QString MemberHeading(int Number, const QString &Heading)
{
    return RtfNumbered(QString::number(Number), Heading, true);
}

// Shared by the forms whose members sit in a sequence and carry their person in SzemélyAdatok;
// TMember is the element type expected there. An entry of another type is not skipped: it keeps
// its number and gets a block without values, so with three entries and an unfitting second one
// the headings still run 1, 2, 3.
template <class TMember>
void AddNumberedMembers(TLOSequence *Members, const QString &Heading, QStringList &Lines)
{
    // Without a sequence nothing is printed, not even a heading, and an empty sequence ends the
    // same way.
    if (!Members)
        return;
    const auto &members = Members->List();
    for (int i = 0; i < members.size(); ++i) {
        auto *member = dynamic_cast<TMember *>(members[i]);
        Lines.append(MemberHeading(i + 1, Heading));
        // The two indents belong together: aa) hangs 480 to the left of 1200, so its label starts
        // at 720, where the text of a) begins. The founder blocks keep the same distance with 360
        // and 840.
        AddPersonBlock(member ? member->SzemélyAdatok : nullptr, 720, 1200, Lines);
    }
}

// The counterpart of AddPersonBlock for the executor's offices, whose data allow a natural person
// only. All five items share one level, so the opening at a) serves b) to e) too, and null data
// leave the captions without values.
void AddOfficeMember(TVHISzemélyAdatok *Data, QStringList &Lines)
{
    TTermészetesSzemély *natural = Data ? Data->TermészetesSzemély : nullptr;
    Lines.append(RtfOpening(-360, 720) + RtfItemLabel(QStringLiteral("a")) + QLatin1Char(' ')
                 + RtfCaptioned(S(SNév), natural ? natural->Név : nullptr));
    Lines.append(RtfItemLabel(QStringLiteral("b")) + QLatin1Char(' ')
                 + RtfCaptionedAddress(S(SLakcím), natural ? natural->Lakcím : nullptr));
    Lines.append(RtfItemLabel(QStringLiteral("c")) + QLatin1Char(' ')
                 + RtfCaptioned(S(SSzolgálatiHely), Data ? Data->SzolgálatiHely : nullptr));
    Lines.append(RtfItemLabel(QStringLiteral("d")) + QLatin1Char(' ')
                 + RtfCaptionedAddress(S(SHivataliHelyiség), Data ? Data->HivatalCíme : nullptr));
    Lines.append(RtfItemLabel(QStringLiteral("e")) + QLatin1Char(' ')
                 + RtfCaptioned(S(SKiterjesztés), Data ? Data->Kiterjesztés : nullptr));
}

// --- duration

struct TDurationTexts
{
    // The key that DurationTexts compares; each form has one row, and the first match would win.
    TLOType Form;
    const char16_t *Subject;
    const char16_t *Sentence; // "%s" stands for the date
    // Goes to RtfInSentence beside the date, as the text for a sentence whose end date is not
    // filled.
    const char16_t *Dots;
};

// The blanks around the date are part of the texts and differ by row: the sole-trader sentence has
// one before "%s", the one-member Kft has it in its dots. Each sentence needs exactly one "%s",
// because AddRtfDuration prints just the two parts around it. The first row also serves as the
// fallback, so reordering changes what an unlisted form gets.
constexpr TDurationTexts SDurationTexts[] = {
    {tlotBtTársaságiSzerződés, u"A társaság:", u"A tagok a társaságot%s-ig tartó határozott időre hozzák létre",
     u"......................................"},
    {tlotKftTársaságiSzerződés, u"A társaság:", u"A tagok a társaságot%s-ig tartó határozott időre hozzák létre",
     u"......................................"},
    {tlotKKTTársaságiSzerződés, u"A társaság:", u"A tagok a társaságot%s-ig tartó határozott időre hozzák létre",
     u"......................................"},
    {tlotEgyszemélyesKftAlapítóOkirat, u"A társaság:",
     u"Az alapító a társaságot%s-ig tartó határozott időre hozza létre", u" ..."},
    {tlotZrtAlapszabály, u"A társaság", u"A részvényesek a társaságot%s-ig tartó határozott időre hozzák létre",
     u"......"},
    {tlotEgyszemélyesZrtAlapszabály, u"A társaság",
     u"A részvényes a társaságot%s-ig tartó határozott időre hozza létre", u"......"},
    {tlotEgyéniCégAlapítóOkirat, u"Az egyéni cég:", u"A tag az egyéni céget %s-ig tartó határozott időre hozza létre",
     u"..."},
};

constexpr char16_t SHatározatlan[] = u"határozatlan időre";
constexpr char16_t SHatározott[] = u"határozott időre";
constexpr char16_t SJönLétre[] = u"jön létre.";
constexpr char16_t SOfficeDuration[] = u"A végrehajtói iroda határozatlan időre jön létre.";

const TDurationTexts &DurationTexts(TLOType Form)
{
    // The loop variable must remain a reference: the function returns it, and a copy would be gone
    // once the loop ends.
    for (const TDurationTexts &texts : SDurationTexts)
        if (texts.Form == Form)
            return texts;
    // A form without a row gets the wording of the first one, so the caller need not handle a
    // failed search.
    return SDurationTexts[0];
}

} // namespace

// MemberWord is set directly before "tag", so it must bring its own blank if it needs one: "bel"
// gives "A beltag adatai:".
void AddRtfMembersBt(TBTTagok *Handler, QStringList &Lines, const QString &MemberWord)
{
    AddNumberedMembers<TBTTag>(Handler ? Handler->Tag.get() : nullptr,
                               QStringLiteral(u"A ") + MemberWord + QStringLiteral(u"tag adatai:"), Lines);
}

void AddRtfMembersKft(TKFTTagok *Handler, QStringList &Lines)
{
    AddNumberedMembers<TKFTTag>(Handler ? Handler->Tag.get() : nullptr, S(STagAdatai), Lines);
}

// A single founder has no number, so the heading is a plain paragraph and the block moves one step
// to the left. Unlike the member lists, this prints heading and captions even for a null handler.
void AddRtfFounderEKft(TEKFTTag *Handler, QStringList &Lines)
{
    Lines.append(RtfPlainOpening() + RtfEscape(S(STagAdatai)) + QStringLiteral("\\par"));
    AddPersonBlock(Handler ? Handler->SzemélyAdatok : nullptr, 360, 840, Lines);
}

void AddRtfShareholdersZrt(TZRTTagok *Handler, QStringList &Lines)
{
    AddNumberedMembers<TZRTTag>(Handler ? Handler->Részvényes.get() : nullptr, S(SRészvényesAdatai), Lines);
}

void AddRtfShareholderEZrt(TEZRTTag *Handler, QStringList &Lines)
{
    Lines.append(RtfPlainOpening() + RtfEscape(S(SRészvényesAdatai)) + QStringLiteral("\\par"));
    AddPersonBlock(Handler ? Handler->SzemélyAdatok : nullptr, 360, 840, Lines);
}

void AddRtfMembersKkt(TKKTTagok *Handler, QStringList &Lines)
{
    AddNumberedMembers<TKKTTag>(Handler ? Handler->Tag.get() : nullptr, S(STagAdatai), Lines);
}

// The sole-trader company has its own four items in place of AddPersonBlock, since no firm can be
// the member. Name and address come from the natural person, while the mother's name and the
// register number hang directly on the personal data.
void AddRtfMemberEc(TECTag *Handler, QStringList &Lines)
{
    TSzemélyAdatok *data = Handler ? Handler->SzemélyAdatok : nullptr;
    TTermészetesSzemély *natural = data ? data->TermészetesSzemély : nullptr;
    Lines.append(RtfPlainOpening() + RtfEscape(S(STagAdatai)) + QStringLiteral("\\par"));
    Lines.append(RtfOpening(-360, 360) + RtfItemLabel(QStringLiteral("a")) + QLatin1Char(' ')
                 + RtfCaptioned(S(SNév), natural ? natural->Név : nullptr));
    Lines.append(RtfItemLabel(QStringLiteral("b")) + QLatin1Char(' ')
                 + RtfCaptioned(S(SAnyjaNeve), data ? data->AnyjaNeve : nullptr));
    Lines.append(RtfItemLabel(QStringLiteral("c")) + QLatin1Char(' ')
                 + RtfCaptionedAddress(S(SLakcím), natural ? natural->Lakcím : nullptr));
    Lines.append(RtfItemLabel(QStringLiteral("d")) + QLatin1Char(' ')
                 + RtfCaptioned(S(SEvNyilvántartásiSzám), data ? data->NyilvántartásiSzám : nullptr));
}

// Repeats the loop of AddNumberedMembers because the office members need AddOfficeMember for their
// different data type; the treatment of null and unfitting entries is the same.
void AddRtfMembersVhi(TVHITagok *Handler, QStringList &Lines)
{
    if (!Handler || !Handler->Tag)
        return;
    const auto &members = Handler->Tag->List();
    for (int i = 0; i < members.size(); ++i) {
        auto *member = dynamic_cast<TVHITag *>(members[i]);
        Lines.append(MemberHeading(i + 1, S(STagAdatai)));
        AddOfficeMember(member ? member->SzemélyAdatok : nullptr, Lines);
    }
}

// The sole founder is still numbered, always with 1, and the block is printed without a handler
// too.
void AddRtfFounderEVhi(TEVHITag *Handler, QStringList &Lines)
{
    Lines.append(MemberHeading(1, S(SAlapítóAdatai)));
    AddOfficeMember(Handler ? Handler->SzemélyAdatok : nullptr, Lines);
}

void AddRtfDuration(TMűködésIdőtartama *Handler, TLOType Form, QStringList &Lines)
{
    const TDurationTexts &texts = DurationTexts(Form);
    // Without a handler both pointers are null, so neither alternative is marked and the sentence
    // in 2 takes its dots.
    TvkNodeHandler *indefinite = Handler ? Handler->Határozatlan : nullptr;
    TvkNodeHandler *endDate = Handler ? Handler->VégDátum : nullptr;

    Lines.append(RtfNumbered(QStringLiteral("1"), S(texts.Subject), true));
    // Both marks when both are filled: the deed shows what the document holds.
    Lines.append(RtfAlternative(RtfOpening(-360, 720) + RtfItemLabel(QStringLiteral("a")), S(SHatározatlan),
                                Filled(indefinite)));
    Lines.append(RtfAlternative(RtfItemLabel(QStringLiteral("b")), S(SHatározott), Filled(endDate)));
    Lines.append(RtfIndentedOpening(360) + RtfEscape(S(SJönLétre)) + QStringLiteral("\\par"));

    // Split before escaping, so that the date can be put between the two escaped parts without
    // being escaped itself. value() yields an empty string for an index out of range, so a
    // sentence lacking "%s" would lose its second half but not crash.
    const QStringList parts = S(texts.Sentence).split(QStringLiteral("%s"));
    // The text after the gap is passed along because the date has to fit what follows it, here
    // "-ig". The arguments are evaluated first, so the date is formatted even when no end date is
    // filled and the dots are used.
    const QString date =
        RtfInSentence(Filled(endDate), RtfDateBefore(FormatRtfDate(TextOf(endDate)), parts.value(1)), S(texts.Dots));
    Lines.append(RtfNumberStart(QStringLiteral("2"), true) + RtfEscape(parts.value(0)) + date
                 + RtfEscape(parts.value(1)) + QStringLiteral("\\par"));
}

// Needs neither handler nor form: an office is always founded for an indefinite time, which is why
// the table above has no row for it.
void AddRtfDurationOffice(QStringList &Lines)
{
    Lines.append(RtfPlainOpening() + RtfEscape(S(SOfficeDuration)) + QStringLiteral("\\par"));
}

} // namespace Uvk4LORTF
