// The data blocks of the named officers: managing members, directors, board
// members, the CEO, office heads and supervisory board members. A block always
// prints all of its items; the data only fills values and marks alternatives.

#include "founding/rtf/Uvk4LORTFGovernance.h"

#include "founding/rtf/Uvk4LORTFChapterKit.h"

#include "rtf/Uvk4LORTFCommon.h"
#include "rtf/Uvk4LORTFEscape.h"

using namespace Uvk4LOXML;

namespace Uvk4LORTF {

namespace {

// Local to this file through the unnamed namespace, so it does not clash with the helper of the
// same name in the members chapter.
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// --- texts

constexpr char16_t SNatural[] = u"Természetes személy adatai:";
constexpr char16_t SNaturalOfficer[] = u"Természetes személy ügyvezető adatai:";
constexpr char16_t SNaturalBoard[] = u"Természetes személy felügyelőbizottsági tag(ok) adatai:";
constexpr char16_t SFirmOfficer[] = u"A nem természetes személy ügyvezető adatai:";
constexpr char16_t SFirmBoard[] = u"A nem természetes személy felügyelőbizottsági tag(ok) adatai:";
constexpr char16_t SName[] = u"Név";
constexpr char16_t SHome[] = u"Lakcím";
constexpr char16_t SOfficeRoom[] = u"Hivatali helyiség címe";
constexpr char16_t SFirmName[] = u"Elnevezés";
constexpr char16_t SFirmNumber[] = u"Nyilvántartási szám (cég esetén cégjegyzékszám)";
constexpr char16_t SSeat[] = u"Székhely";
constexpr char16_t SAgentName[] = u"Képviseletére jogosult neve";
constexpr char16_t SAgentHome[] = u"Képviseletére jogosult lakcíme";
constexpr char16_t SMandate[] = u"Az ügyvezetői megbízatás";
constexpr char16_t SMandateOffice[] = u"Az irodavezetői megbízatás";
constexpr char16_t SMandateBoard[] = u"A felügyelőbizottsági megbízatás";
constexpr char16_t SFixed[] = u"határozott időre szól.";
constexpr char16_t SIndefinite[] = u"határozatlan időre szól.";
constexpr char16_t SStart[] = u"A megbízatás kezdő időpontja";
constexpr char16_t SEnd[] = u"A megbízatás lejárta";
constexpr char16_t SMemberKind[] = u"A vezető tisztségviselő tagi minősége";
constexpr char16_t SGeneral[] = u"Beltag";
constexpr char16_t SLimited[] = u"Kültag";
constexpr char16_t SHasRight[] = u"Képviseleti joggal";
constexpr char16_t SHas[] = u"rendelkezik.";
constexpr char16_t SHasNot[] = u"nem rendelkezik.";
constexpr char16_t SRight[] = u"Képviseleti joga";
constexpr char16_t SAlone[] = u"önálló.";
constexpr char16_t SJoint[] = u"együttes.";
constexpr char16_t SRelation[] = u"A vezető tisztségviselő a társaság ügyvezetését";
constexpr char16_t SRelationEc[] = u"A vezető tisztségviselő az egyéni cég ügyvezetését";
constexpr char16_t SByContract[] = u"megbízási jogviszonyban látja el.";
constexpr char16_t SEmployed[] = u"munkaviszonyban látja el.";

// Same wording as SNaturalOfficer but another place: this one heads the whole block of a managing
// member, whose item a) then uses the neutral SNatural.
constexpr char16_t SManagingHeading[] = u"Természetes személy ügyvezető adatai:";
constexpr char16_t SDirectorHeading[] = u"A társaság ügyvezetésére jogosult ügyvezető:";
constexpr char16_t SBoardHeading[] = u"Az igazgatósági tag adatai:";
constexpr char16_t SCeoHeading[] = u"A vezérigazgató adatai:";
constexpr char16_t SCeoHeadingOne[] = u"A vezérigazgató adatai";
constexpr char16_t SOfficeHeadHeading[] = u"Irodavezető adatai";

// --- paragraph levels of a block

struct TLevels
{
    // First-line offset and left indent of the heading, then the left indents of the one-letter
    // and the two-letter items; Start supplies the offsets of the items itself.
    int HeadFirst, HeadLeft, FirstLeft, SecondLeft;
};

// In all three sets the labels line up with the text one level above: here 1240 - 360 = 880 and
// 1720 - 480 = 1240. Changing one indent means shifting the others by the same amount.
constexpr TLevels SStandard = {-520, 880, 1240, 1720};
constexpr TLevels SDirector = {-360, 360, 720, 1200};
constexpr TLevels SOfficeHead = {-360, 720, 1080, 1560};

// One block being written: the item openings of its two levels.
class TBlock
{
public:
    // Both arguments are kept as references, so the levels and the list must outlive the block;
    // the callers pass the constants above and their own list. Nothing is buffered, so the order
    // of calls is the order in print.
    TBlock(const TLevels &Levels, QStringList &Lines) : FLevels(Levels), FLines(Lines) {}

    // Text must be finished RTF, escaped and closed with \par, because it is appended as it
    // stands. The items below take plain text instead.
    void Heading(const QString &Text)
    {
        FLines.append(RtfOpening(FLevels.HeadFirst, FLevels.HeadLeft) + QLatin1Char(' ') + Text);
    }
    // Reset: the item opens its level's paragraph (the letter's level follows
    // from its length); otherwise it continues the paragraph before.
    void Label(const char *Letter, bool Reset, const char16_t *Text)
    {
        FLines.append(Start(Letter, Reset) + QLatin1Char(' ') + RtfEscape(S(Text)) + QStringLiteral("\\par"));
    }
    // The parameter Filled hides the function of that name here, so the caller makes the test and
    // passes its result. The other overload and Date both end in this one.
    void Value(const char *Letter, bool Reset, const char16_t *Caption, bool Filled, const QString &Value)
    {
        FLines.append(Start(Letter, Reset) + QLatin1Char(' ') + RtfCaptioned(S(Caption), Filled, Value));
    }
    void Value(const char *Letter, bool Reset, const char16_t *Caption, TvkNodeHandler *Handler)
    {
        Value(Letter, Reset, Caption, Filled(Handler), TextOf(Handler));
    }
    void Address(const char *Letter, bool Reset, const char16_t *Caption, TvkNodeHandler *Address)
    {
        FLines.append(Start(Letter, Reset) + QLatin1Char(' ') + RtfCaptionedAddress(S(Caption), Address));
    }
    // Whether the date counts as filled is asked of the handler, not of the formatted text.
    void Date(const char *Letter, bool Reset, const char16_t *Caption, TvkNodeHandler *Date)
    {
        Value(Letter, Reset, Caption, Filled(Date), FormatRtfDate(TextOf(Date)));
    }
    void Alternative(const char *Letter, bool Reset, const char16_t *Text, bool Chosen)
    {
        FLines.append(RtfAlternative(Start(Letter, Reset), S(Text), Chosen));
    }

private:
    // A continued item consists of its label alone and inherits the indents of the item before it.
    // It must therefore follow an item of its own level.
    QString Start(const char *Letter, bool Reset) const
    {
        QString start;
        if (Reset) {
            // The length of the label is the only sign of its level: "c" opens at FirstLeft, "ca"
            // at SecondLeft.
            const bool second = std::char_traits<char>::length(Letter) > 1;
            start = second ? RtfOpening(-480, FLevels.SecondLeft) : RtfOpening(-360, FLevels.FirstLeft);
        }
        return start + RtfItemLabel(QLatin1String(Letter));
    }

    const TLevels &FLevels;
    QStringList &FLines;
};

constexpr bool R = true;  // the item opens its paragraph
constexpr bool C = false; // the item continues the paragraph before

// What one block reads; every pointer may be null.
struct TOfficer
{
    // The pointers are borrowed from the document model, and nothing here frees them.
    TSzemély *Person = nullptr;
    TMegbízatásTípusa *Type = nullptr;
    TMegbízatásIdeje *Term = nullptr;
    TKépviseletiJog *Right = nullptr;
};

// For officers that are persons themselves, hence the plain assignment to Person. The right of
// representation comes in separately because it is not read from the mandate; the supervisory
// board passes null for it.
TOfficer OfficerOf(TMegbízott *Officer, TKépviseletiJog *Right)
{
    TOfficer data;
    data.Person = Officer;
    TMegbízatás *mandate = Officer ? Officer->Megbízatás : nullptr;
    data.Type = mandate ? mandate->MegbízatásTípusa : nullptr;
    data.Term = mandate ? mandate->MegbízatásIdeje : nullptr;
    data.Right = Right;
    return data;
}

// For partnership members, who are not officers by type: the person lies in SzemélyAdatok, while
// mandate and right lie under Ügyvezetés. A template because the Bt and Kkt members are separate
// types with the same fields. A null member, or one without management data, leaves the respective
// pointers null.
template <class TMember>
TOfficer ManagingMemberOf(TMember *Member)
{
    TOfficer data;
    if (!Member)
        return data;
    data.Person = Member->SzemélyAdatok;
    TBTÜgyvezetés *management = Member->Ügyvezetés;
    TMegbízatás *mandate = management ? management->Megbízatás : nullptr;
    data.Type = mandate ? mandate->MegbízatásTípusa : nullptr;
    data.Term = mandate ? mandate->MegbízatásIdeje : nullptr;
    data.Right = management ? management->Képviselet : nullptr;
    return data;
}

// Treats a missing flag like a false one; where the mere filling counts, Filled is used instead.
bool IsTrue(TTrueBoolean *Flag)
{
    return Flag && Flag->IsTrue();
}

// The natural-person and firm items a) to be).
void AddPersonItems(TBlock &Block, TSzemély *Person, const char16_t *NaturalLabel, const char16_t *FirmLabel,
                    bool RegistryNumberOnly)
{
    // Natural person and firm are both printed whichever one the document holds; the side that is
    // missing has captions without values.
    TTermészetesSzemély *natural = Person ? Person->TermészetesSzemély : nullptr;
    TCégmutató *firm = Person ? Person->Cégmutató : nullptr;
    TTermészetesSzemély *agent = firm ? firm->KépviseletreJogosult : nullptr;
    Block.Label("a", R, NaturalLabel);
    Block.Value("aa", R, SName, natural ? natural->Név : nullptr);
    Block.Address("ab", C, SHome, natural ? natural->Lakcím : nullptr);
    Block.Label("b", R, FirmLabel);
    Block.Value("ba", R, SFirmName, firm ? firm->Elnevezés : nullptr);
    // Starts from the company's registration number and lets a filled register number replace it.
    // With RegistryNumberOnly, which the Zrt board members set, the replacement is left out, so
    // with both numbers filled they show the registration number and the other officers the
    // register number.
    TvkNodeHandler *number = firm ? firm->Cégjegyzékszám : nullptr;
    if (!RegistryNumberOnly && firm && Filled(firm->NyilvántartásiSzám))
        number = firm->NyilvántartásiSzám;
    Block.Value("bb", C, SFirmNumber, number);
    Block.Address("bc", C, SSeat, firm ? firm->Székhely : nullptr);
    Block.Value("bd", C, SAgentName, agent ? agent->Név : nullptr);
    Block.Address("be", C, SAgentHome, agent ? agent->Lakcím : nullptr);
}

// How the term alternatives are chosen.
enum TTermRule {
    trGiven,    // managing members and directors: only for a given person, by the flag
    trEnd,      // by the end date, then the flag
    trFlagSet,  // the Kft director: by the end date, then the flag being filled
};

// Writes the caption, the two alternatives below it and the two dates. Label is one letter and is
// extended here, while Start and End are the letters that follow it in the block; a caller that
// inserts an item must shift them by hand.
void AddTermItems(TBlock &Block, const char *Label, bool LabelReset, const char16_t *Caption, TMegbízatásIdeje *Term,
                  TTermRule Rule, bool Given, const char *Start, const char *End)
{
    TTrueBoolean *indefinite = Term ? Term->Határozatlan : nullptr;
    TvkNodeHandler *until = Term ? Term->MegbízatásLejárta : nullptr;
    // The values for trEnd, taken from two independent sources: both marks appear if an end date
    // and a true flag are present, none if both are absent.
    bool fixed = Filled(until), open = IsTrue(indefinite);
    // Here the flag alone decides and exactly one mark is set for a given person: a missing flag
    // counts as fixed term, even without an end date. Nobody given means no mark at all.
    if (Rule == trGiven) {
        fixed = Given && !IsTrue(indefinite);
        open = Given && IsTrue(indefinite);
    } else if (Rule == trFlagSet) {
        // Only the open side changes; the fixed one still follows the end date computed above.
        open = Filled(indefinite);
    }
    // "c" becomes "ca" and "cb", and the second letter is what makes Start place them on the lower
    // level. The arrays keep the characters alive while the pointers from constData() are in use.
    const QByteArray first = QByteArray(Label) + 'a', second = QByteArray(Label) + 'b';
    Block.Label(Label, LabelReset, Caption);
    Block.Alternative(first.constData(), R, SFixed, fixed);
    Block.Alternative(second.constData(), C, SIndefinite, open);
    // Must open its paragraph: the alternatives before it stand on the lower level, and without
    // the reset the date would keep their indent. The end date can then continue.
    Block.Date(Start, R, SStart, Term ? Term->MegbízatásKezdete : nullptr);
    Block.Date(End, C, SEnd, until);
}

// Given suppresses both marks for an absent person. The test of Right comes before the calls on
// it, so a missing right leaves both items printed and unmarked.
void AddRightItems(TBlock &Block, const char *Label, bool LabelReset, TKépviseletiJog *Right, bool Given)
{
    const QByteArray first = QByteArray(Label) + 'a', second = QByteArray(Label) + 'b';
    Block.Label(Label, LabelReset, SRight);
    Block.Alternative(first.constData(), R, SAlone, Given && Right && Right->IsÖnálló());
    Block.Alternative(second.constData(), C, SJoint, Given && Right && Right->IsEgyüttes());
}

// Takes no reset parameter, since this label opens its paragraph in every block, whether
// lower-level items or dates stand before it.
void AddRelationItems(TBlock &Block, const char *Label, const char16_t *Caption, TMegbízatásTípusa *Type, bool Given)
{
    const QByteArray first = QByteArray(Label) + 'a', second = QByteArray(Label) + 'b';
    Block.Label(Label, R, Caption);
    Block.Alternative(first.constData(), R, SByContract, Given && Type && Type->IsMegbízásiJogviszony());
    Block.Alternative(second.constData(), C, SEmployed, Given && Type && Type->IsMunkaviszony());
}

// "Képviseleti joggal" f) with fa) and fb).
void AddHasRightItems(TBlock &Block, bool LabelReset, TKépviseletiJog *Right, TvkNodeHandler *Officer)
{
    // Having the right means that its element is filled, whatever kind it names; sole or joint is
    // left to AddRightItems. The second mark also asks for a filled officer, so an empty block
    // does not claim that the right is lacking.
    Block.Label("f", LabelReset, SHasRight);
    Block.Alternative("fa", R, SHas, Filled(Right));
    Block.Alternative("fb", C, SHasNot, Filled(Officer) && !Filled(Right));
}

// Prefix "3." and number 2 give "3.2." before the tab; an empty prefix gives "2.". Caption is
// escaped and \par added here, so the result is ready for Heading.
QString Numbered(const QString &Prefix, int Number, const char16_t *Caption)
{
    return Prefix + QString::number(Number) + QStringLiteral(".\\tab ") + RtfEscape(S(Caption)) + QStringLiteral("\\par");
}

} // namespace

// The only block with the item on the kind of member, which pushes right and relation to g) and
// h). GeneralPartner comes from the caller and not from the member, and it is ignored when Member
// is null, so neither kind is marked then.
void AddRtfManagingMemberBt(TBTTag *Member, int Number, bool GeneralPartner, QStringList &Lines)
{
    const TOfficer data = ManagingMemberOf(Member);
    const bool given = Member != nullptr;
    TBlock block(SStandard, Lines);
    block.Heading(Numbered(QStringLiteral("3."), Number, SManagingHeading));
    AddPersonItems(block, data.Person, SNatural, SFirmOfficer, false);
    AddTermItems(block, "c", R, SMandate, data.Term, trGiven, given, "d", "e");
    block.Label("f", R, SMemberKind);
    block.Alternative("fa", R, SGeneral, given && GeneralPartner);
    block.Alternative("fb", C, SLimited, given && !GeneralPartner);
    AddRightItems(block, "g", R, data.Right, given);
    AddRelationItems(block, "h", SRelation, data.Type, given);
}

// Reads the same management data as the Bt block, but without the kind of member the later items
// move up to f) and g).
void AddRtfManagingMemberKkt(TKKTTag *Member, int Number, QStringList &Lines)
{
    const TOfficer data = ManagingMemberOf(Member);
    const bool given = Member != nullptr;
    TBlock block(SStandard, Lines);
    block.Heading(Numbered(QStringLiteral("3."), Number, SManagingHeading));
    AddPersonItems(block, data.Person, SNatural, SFirmOfficer, false);
    AddTermItems(block, "c", R, SMandate, data.Term, trGiven, given, "d", "e");
    AddRightItems(block, "f", R, data.Right, given);
    AddRelationItems(block, "g", SRelation, data.Type, given);
}

void AddRtfDirectorKft(TKFTÜgyvezető *Director, int Number, QStringList &Lines)
{
    const TOfficer data = OfficerOf(Director, Director ? Director->KépviseletiJog : nullptr);
    TBlock block(SDirector, Lines);
    block.Heading(Numbered(QString(), Number, SDirectorHeading));
    AddPersonItems(block, data.Person, SNaturalOfficer, SFirmOfficer, false);
    // Given can be true even for a null director, because this rule reads the pointers only and
    // marks nothing when they are null.
    AddTermItems(block, "c", R, SMandate, data.Term, trFlagSet, true, "d", "e");
    AddHasRightItems(block, R, data.Right, Director);
    AddRightItems(block, "g", R, data.Right, true);
    AddRelationItems(block, "h", SRelation, data.Type, true);
}

void AddRtfBoardMemberZrt(TÜgyvezető *BoardMember, int Number, QStringList &Lines)
{
    const TOfficer data = OfficerOf(BoardMember, BoardMember ? BoardMember->KépviseletiJog : nullptr);
    TBlock block(SStandard, Lines);
    block.Heading(Numbered(QStringLiteral("2."), Number, SBoardHeading));
    AddPersonItems(block, data.Person, SNaturalOfficer, SFirmOfficer, true);
    AddTermItems(block, "c", R, SMandate, data.Term, trEnd, true, "d", "e");
    // f) may continue because the end date before it stands on the same level; g) has to reset
    // after fa) and fb).
    AddHasRightItems(block, C, data.Right, BoardMember);
    AddRightItems(block, "g", R, data.Right, true);
    AddRelationItems(block, "h", SRelation, data.Type, true);
}

// Combines the officer type of the Zrt board with the term rule of the managing members, so the
// flag decides between fixed and open. The relation names the sole-trader company instead of a
// társaság.
void AddRtfManagingDirectorEc(TÜgyvezető *Director, int Number, QStringList &Lines)
{
    const TOfficer data = OfficerOf(Director, Director ? Director->KépviseletiJog : nullptr);
    const bool given = Director != nullptr;
    TBlock block(SStandard, Lines);
    // The number alone, no caption.
    block.Heading(QStringLiteral("3.") + QString::number(Number) + QStringLiteral(".\\par"));
    AddPersonItems(block, data.Person, SNaturalOfficer, SFirmOfficer, false);
    AddTermItems(block, "c", R, SMandate, data.Term, trGiven, given, "d", "e");
    AddRightItems(block, "f", R, data.Right, given);
    AddRelationItems(block, "g", SRelationEc, data.Type, given);
}

// The CEO is read as a natural person, with name and address directly on the object, so
// AddPersonItems and the firm items have no place here. There is no item on the right of
// representation either, so the relation follows the dates as f).
void AddRtfCeoZrt(TVezérigazgató *Ceo, bool OneMember, QStringList &Lines)
{
    TMegbízatás *mandate = Ceo ? Ceo->Megbízatás : nullptr;
    TMegbízatásIdeje *term = mandate ? mandate->MegbízatásIdeje : nullptr;
    TBlock block(SStandard, Lines);
    block.Heading(QStringLiteral("3.1.\\tab ") + RtfEscape(S(OneMember ? SCeoHeadingOne : SCeoHeading))
                  + QStringLiteral("\\par"));
    block.Value("a", R, SName, Ceo ? Ceo->Név : nullptr);
    block.Address("b", C, SHome, Ceo ? Ceo->Lakcím : nullptr);
    AddTermItems(block, "c", C, SMandate, term, trEnd, true, "d", "e");
    AddRelationItems(block, "f", SRelation, mandate ? mandate->MegbízatásTípusa : nullptr, true);
}

// Term and right hang directly on the office head, without a mandate between them. The room
// address takes c), which moves the term to d) and its dates to e) and f); the relation items are
// not part of this block.
void AddRtfOfficeHead(TIrodavezető *Head, int Number, QStringList &Lines)
{
    TBlock block(SOfficeHead, Lines);
    block.Heading(Numbered(QString(), Number, SOfficeHeadHeading));
    block.Value("a", R, SName, Head ? Head->Név : nullptr);
    block.Address("b", C, SHome, Head ? Head->Lakcím : nullptr);
    block.Address("c", C, SOfficeRoom, Head ? Head->HivataliHelyiség : nullptr);
    AddTermItems(block, "d", C, SMandateOffice, Head ? Head->MegbízatásIdeje : nullptr, trEnd, true, "e", "f");
    AddRightItems(block, "g", C, Head ? Head->KépviseletiJog : nullptr, true);
}

// Ends after the dates: neither right nor relation is printed, so null is passed for the right.
// Heading is expected as plain text, since it is escaped here, unlike the text that
// TBlock::Heading takes.
void AddRtfSupervisoryBoardMember(TMegbízott *Member, int Number, const QString &Heading, QStringList &Lines)
{
    const TOfficer data = OfficerOf(Member, nullptr);
    TBlock block(SStandard, Lines);
    block.Heading(QStringLiteral("3.") + QString::number(Number) + QStringLiteral(".\\tab ") + RtfEscape(Heading)
                  + QStringLiteral("\\par"));
    AddPersonItems(block, data.Person, SNaturalBoard, SFirmBoard, false);
    AddTermItems(block, "c", R, SMandateBoard, data.Term, trEnd, true, "d", "e");
}

} // namespace Uvk4LORTF
