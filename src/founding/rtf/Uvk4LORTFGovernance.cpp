// The governance chapters: supreme body, management and representation,
// procurators, joint representation and supervisory board.

#include "founding/rtf/Uvk4LORTFGovernance.h"

#include "founding/rtf/Uvk4LORTFAdapters.h"
#include "founding/rtf/Uvk4LORTFChapterKit.h"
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

const QString SPar = QStringLiteral("\\par");
// Joins two alternatives into one entry of Lines. As the entries are themselves joined with CR LF,
// the text comes out as if they were two, but the entry count is one lower.
const QString SCrLf = QStringLiteral("\r\n");

// The paragraph shapes of a chapter: numbered paragraphs and the first item of
// a run of alternatives.
struct TShapes
{
    // First-line and left indents as RtfOpening takes them. A negative first-line value makes a
    // hanging indent: with -360 and 360 the number starts at 0 and the text at 360.
    int NumberFirst, NumberLeft, ItemFirst, ItemLeft;

    // With Reset the paragraph opens its own formatting; without it the formatting of the
    // paragraph before stays in force. Pass true at the start of a chapter and after items or
    // member blocks, which leave other indents behind.
    QString Numbered(int Number, const QString &Text, bool Reset) const
    {
        // The space ends the last control word of the opening. Without it the paragraph number
        // would be read as that word's numeric parameter and vanish from the text. Text is escaped
        // here, so it can't carry control words such as \line.
        return (Reset ? RtfOpening(NumberFirst, NumberLeft) + QLatin1Char(' ') : QString()) + QString::number(Number)
               + QStringLiteral(".\\tab ") + RtfEscape(Text) + SPar;
    }
    // Starts a run of alternatives with its own opening. The items after it use Next(), which
    // gives the label alone and relies on this formatting.
    QString First(const char *Letter) const
    {
        return RtfOpening(ItemFirst, ItemLeft) + RtfItemLabel(QLatin1String(Letter));
    }
};

constexpr TShapes SStandard = {-360, 360, -360, 720};
// The office's numbers and items sit 66 further in than the standard ones (426 against 360, 786
// against 720). Only the office's supreme body chapter uses this shape; its management chapters
// use SStandard.
constexpr TShapes SOffice = {-426, 426, -360, 786};

QString Next(const char *Letter)
{
    return RtfItemLabel(QLatin1String(Letter));
}

// A missing flag counts as not true, here and in the overload below, so callers can pass a node
// straight from the tree.
bool IsTrue(TTrueBoolean *Flag)
{
    return Flag && Flag->IsTrue();
}

bool IsTrue(TLOXMLBoolean *Flag)
{
    return Flag && Flag->IsTrue();
}

// Not the negation of IsTrue: both give false for a missing flag. That third state leaves both
// items of a yes/no pair unmarked, which is how an undecided question shows in the deed.
bool IsFalse(TLOXMLBoolean *Flag)
{
    return Flag && Flag->IsFalse();
}

// Tells whether a list has content, for marking the alternatives. The loops that print the entries
// go by ItemsOf instead.
bool SequenceFilled(const std::unique_ptr<TLOSequence> &Sequence)
{
    return Sequence && Sequence->Changed();
}

// Returns the items as T in their order, or an empty list for a null sequence. The pointers are
// borrowed from the document tree, so the list must not outlive it.
template <class T>
QList<T *> ItemsOf(TLOSequence *Sequence)
{
    QList<T *> items;
    // An item of another type becomes a null entry instead of being skipped. Three items with a
    // foreign one in the middle give three entries, the second null, so numbers taken from the
    // index still match the document. Callers have to check entries for null before using them.
    if (Sequence)
        for (int i = 0; i < Sequence->Count(); ++i)
            items.append(dynamic_cast<T *>(Sequence->Items(i)));
    return items;
}

// The member's name: the natural person's, else the firm's; none when neither is filled.
TvkNodeHandler *NameOf(TSzemély *Person)
{
    if (!Person)
        return nullptr;
    // A person node whose name is empty does not end the search: the firm is tried next. The
    // result is the node, not its text, so callers can still ask whether it is filled.
    if (Person->TermészetesSzemély && Filled(Person->TermészetesSzemély->Név))
        return Person->TermészetesSzemély->Név;
    if (Person->Cégmutató && Filled(Person->Cégmutató->Elnevezés))
        return Person->Cégmutató->Elnevezés;
    return nullptr;
}

// ============================================================== supreme body

constexpr char16_t SYearly[] = u"legalább egyszer össze kell hívni.";
// Starts with a space because the number of months or the dots are put directly before it;
// SAtAddress does the same after an address.
constexpr char16_t SFrequency[] = u" hónapi gyakorisággal össze kell hívni.";
constexpr char16_t SAtSeat[] = u"a társaság székhelyére vagy telephelyére kell összehívni.";
constexpr char16_t SAtSeatOffice[] = u"a végrehajtói iroda székhelyére vagy telephelyére kell összehívni.";
constexpr char16_t SAtAddress[] = u" címre kell összehívni.";
constexpr char16_t SVotesKft[] = u"Az egyes tagokat megillető szavazatok megoszlása:"; // corrected, see LegalErrata
constexpr char16_t SVote[] = u"A tag szavazata";
constexpr char16_t SNameOrFirm[] = u"Név (Elnevezés)";
constexpr char16_t SName[] = u"Név";
constexpr char16_t SVoteCount[] = u"szavazatszám";
constexpr char16_t SVoteShare[] = u"szavazati arány";
constexpr char16_t SMajorityKft[] =
    u"A taggyűlés határozatait, ha a törvény másként nem rendelkezik, a szavazati joggal rendelkező jelenlévők "
    u"egyszerű többségével hozza meg.";
constexpr char16_t SRepeated[] = u"A megismételt taggyűlés";
constexpr char16_t SSameDay[] = u"a taggyűlés napjára is összehívható.";
constexpr char16_t SWithin15[] = u"az eredeti időpontot legfeljebb tizenöt nappal követő időpontra hívható össze.";
constexpr char16_t SBetween15[] =
    u"az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő időpontra hívható össze.";
constexpr char16_t SWithMeeting[] = u"taggyűlés tartásával határozhat.";
constexpr char16_t SWithoutMeeting[] = u"taggyűlés tartása nélküli (írásbeli) döntéshozatallal is határozhat.";

// The annual-meeting alternatives; Dots stand for a missing frequency.
void AddFrequency(const TShapes &Shapes, TÖsszehívás *Calling, const QString &Dots, QStringList &Lines)
{
    // A filled frequency decides for b) and keeps a) unmarked, even when ÉventeEgyszer is filled
    // too. With neither filled, both items stay unmarked and b) shows the dots.
    TvkNodeHandler *frequency = Calling ? Calling->GyakoriságÉvente : nullptr;
    const bool every = Filled(frequency);
    QString number = every ? FormatRtfNumber(TextOf(frequency)) : QString();
    // Covers both a missing frequency and one that FormatRtfNumber turns into an empty text. In
    // the second case b) is still marked, with dots in place of the number.
    if (number.isEmpty())
        number = Dots;
    Lines.append(RtfAlternative(Shapes.First("a"), S(SYearly),
                                Calling && Filled(Calling->ÉventeEgyszer) && !every));
    Lines.append(RtfAlternative(Next("b"), number + S(SFrequency), every));
}

// The venue alternatives; Dots stand for a missing address.
void AddVenue(const TShapes &Shapes, THelyszín *Venue, const char16_t *AtSeat, const QString &Dots, QStringList &Lines)
{
    // The two marks are tested apart from each other: a) follows the seat node and b) the address.
    // AtSeat is a parameter because the office names itself differently in the sentence.
    TTagoltCím *address = Venue ? Venue->Cím : nullptr;
    const bool atAddress = Filled(address);
    const QString where = atAddress ? AddressTextOf(address) : Dots;
    Lines.append(RtfAlternative(Shapes.First("a"), S(AtSeat), Venue && Filled(Venue->Székhely)));
    Lines.append(RtfAlternative(Next("b"), where + S(SAtAddress), atAddress));
}

void AddDecisions(const TShapes &Shapes, TLOXMLBoolean *WithoutMeeting, const QString &With, const QString &Without,
                  QStringList &Lines)
{
    // The flag says whether decisions may be taken without a meeting, so false marks a) and true
    // marks b). A missing flag marks neither.
    Lines.append(RtfAlternative(Shapes.First("a"), With, IsFalse(WithoutMeeting)));
    Lines.append(RtfAlternative(Next("b"), Without, IsTrue(WithoutMeeting)));
}

void AddRepeatedDayKft(const TShapes &Shapes, TMegismételtTaggyűlésNapja *Day, QStringList &Lines)
{
    // The three items ask the same node. Without a Day none is marked, but all three are printed.
    // The Zrt doesn't use this function, as its limit is 21 days and not 15.
    Lines.append(RtfAlternative(Shapes.First("a"), S(SSameDay), Day && Day->IsAznap()));
    Lines.append(RtfAlternative(Next("b"), S(SWithin15), Day && Day->IsMax15NappalKésőbb()));
    Lines.append(RtfAlternative(Next("c"), S(SBetween15), Day && Day->IsMin3Max15NappalKésőbb()));
}

// --- partnerships

constexpr char16_t SBody[] = u"A társaság legfőbb szerve a tagok gyűlése.";
constexpr char16_t SYearlyPartnership[] = u"A tagok gyűlését évente";
constexpr char16_t SVenuePartnership[] = u"A tagok gyűlését";
constexpr char16_t SQuorumPartnership[] =
    u"A tagok gyűlése határozatképes, ha azon a leadható szavazatok több mint felét képviselő szavazásra jogosult tag "
    u"részt vesz.";
constexpr char16_t SMajorityPartnership[] =
    u"A tagok gyűlése a leadható összes szavazatszámhoz viszonyított szótöbbséggel hozza meg határozatait.";
constexpr char16_t SDrawPartnership[] =
    u"A tagok gyűlése legalább háromnegyedes szótöbbséggel meghozott határozattal bármely kérdés eldöntését a saját "
    u"hatáskörébe vonhatja.";
constexpr char16_t SDecisionsPartnership[] = u"A tagok gyűlése hatáskörébe tartozó kérdésekben a tagok";
constexpr char16_t SWithSession[] = u"ülés tartásával határozhatnak.";
constexpr char16_t SWithoutSession[] = u"ülés tartása nélkül is határozhatnak.";
constexpr char16_t SVotesPartnership[] = u"Az egyes tagokat megillető szavazatok megoszlása:";
constexpr char16_t SEqualVotes[] = u"A döntések meghozatalakor minden tagnak azonos mértékű szavazata van.";
// %1 takes the place of the vote list, such as "a XI. pont 9. alpontban". AddPartnershipBody
// prints that list as paragraph 9, so renumbering there means changing the callers' texts as well.
constexpr char16_t SOwnVotes[] =
    u"A döntések meghozatalakor a tagok %1 meghatározott szavazati joggal rendelkeznek, azzal, hogy minden tagnak "
    u"legalább egy szavazata van.";

template <class TMember>
void AddMemberVote(TMember *Member, int Number, QStringList &Lines)
{
    // Works for member types that have SzemélyAdatok and SzavazatSzám directly, here the Bt's and
    // the Kkt's. A null Member prints the same block with nothing filled in.
    TvkNodeHandler *name = Member ? NameOf(Member->SzemélyAdatok) : nullptr;
    TvkNodeHandler *count = Member ? Member->SzavazatSzám : nullptr;
    // The "9." is fixed and repeats the paragraph number of the caller: Number 2 gives "9.2.". The
    // space before it keeps the digit from being read as a parameter of the opening's last control
    // word.
    Lines.append(RtfOpening(-520, 880) + QStringLiteral(" 9.") + QString::number(Number) + QStringLiteral(".\\tab ")
                 + RtfEscape(S(SVote)) + SPar);
    Lines.append(RtfOpening(-360, 1240) + Next("a") + QLatin1Char(' ') + RtfCaptioned(S(SNameOrFirm), Filled(name), TextOf(name)));
    // The text is worked out even when count is null, so TextOf and FormatRtfNumber have to accept
    // that. Filled(count) is what tells RtfCaptioned whether there is a value.
    Lines.append(RtfOpening(-480, 1720) + Next("aa") + QLatin1Char(' ')
                 + RtfCaptioned(S(SVoteCount), Filled(count), FormatRtfNumber(TextOf(count))));
}

template <class TMember>
void AddPartnershipBody(const QList<QList<TMember *>> &Lists, TTagokGyűlése *Meeting, const QString &OwnVotesPlace,
                        QStringList &Lines)
{
    const TShapes &shapes = SStandard;
    // One member with a filled vote count is enough to switch the whole deed from equal votes to
    // own votes. Entries are checked for null because ItemsOf can leave null in the lists.
    bool anyVotes = false;
    for (const auto &list : Lists)
        for (TMember *member : list)
            anyVotes = anyVotes || (member && Filled(member->SzavazatSzám));

    Lines.append(shapes.Numbered(1, S(SBody), true));
    Lines.append(shapes.Numbered(2, S(SYearlyPartnership), true));
    AddFrequency(shapes, Meeting ? Meeting->Összehívás : nullptr, QStringLiteral("........"), Lines);
    Lines.append(shapes.Numbered(3, S(SVenuePartnership), true));
    AddVenue(shapes, Meeting ? Meeting->Helyszín : nullptr, SAtSeat, QStringLiteral("........."), Lines);
    Lines.append(shapes.Numbered(4, S(SQuorumPartnership), true));
    // Put together by hand because two texts share the paragraph, parted by \line, which
    // Numbered() would escape. It has no opening and so relies on the indents set by paragraph 4.
    Lines.append(QStringLiteral("5.\\tab ") + RtfEscape(S(SMajorityPartnership)) + QStringLiteral("\\line ")
                 + RtfEscape(LegalText(lpMajorityPartnership)) + SPar);
    Lines.append(shapes.Numbered(6, S(SDrawPartnership), false));
    Lines.append(shapes.Numbered(7, S(SDecisionsPartnership), false));
    AddDecisions(shapes, Meeting ? Meeting->DöntéshozatalGyűlésenKivülIs : nullptr, S(SWithSession), S(SWithoutSession),
                 Lines);
    Lines.append(shapes.Numbered(8, S(SVotesPartnership), true));
    // Exactly one of the two is marked, since both follow anyVotes. With equal votes the deed has
    // no counts to show.
    Lines.append(RtfAlternative(shapes.First("a"), S(SEqualVotes), !anyVotes));
    Lines.append(RtfAlternative(Next("b"), S(SOwnVotes).arg(OwnVotesPlace), anyVotes));
    Lines.append(shapes.Numbered(9, S(SVote), true));
    if (!anyVotes) {
        // Prints one empty block 9.1 in place of the members. The template argument is written out
        // because it can't be deduced from nullptr.
        AddMemberVote<TMember>(nullptr, 1, Lines);
        return;
    }
    // Once any votes are given, every member gets a block, including those without a count. The
    // number runs on across the lists: one general and two limited partners become 9.1, 9.2 and
    // 9.3.
    int number = 0;
    for (const auto &list : Lists)
        for (TMember *member : list)
            AddMemberVote(member, ++number, Lines);
}

// --- the Kft and the office

template <class TMember>
void AddLimitedVote(TMember *Member, TvkNodeHandler *Name, int Number, bool Office, QStringList &Lines)
{
    // Here the votes sit one node deeper than in the partnerships and have a share beside the
    // count. The name comes from the caller, because the Kft and the office find it in different
    // ways.
    TSzavazat *votes = Member ? Member->Szavazat : nullptr;
    TvkNodeHandler *count = votes ? votes->SzavazatSzám : nullptr;
    TvkNodeHandler *share = votes ? votes->SzavazatiArány : nullptr;
    // Office adds 66 to the three left indents of the block, the same shift as between SOffice and
    // SStandard. The "5." repeats the number of the paragraph above the list in both callers.
    Lines.append(RtfOpening(-520, Office ? 946 : 880) + QStringLiteral(" 5.") + QString::number(Number)
                 + QStringLiteral(".\\tab ") + RtfEscape(S(SVote)) + SPar);
    Lines.append(RtfOpening(-360, Office ? 1306 : 1240) + Next("a") + QLatin1Char(' ')
                 + RtfCaptioned(S(Office ? SName : SNameOrFirm), Filled(Name), TextOf(Name)));
    Lines.append(RtfOpening(-480, Office ? 1786 : 1720) + Next("aa") + QLatin1Char(' ')
                 + RtfCaptioned(S(SVoteCount), Filled(count), FormatRtfNumber(TextOf(count))));
    // The percent sign is joined on even when there is no share, so the text is not empty then;
    // the separate Filled(share) has to say that there is no value. Item ab) keeps the indents
    // opened by aa).
    Lines.append(Next("ab") + QLatin1Char(' ')
                 + RtfCaptioned(S(SVoteShare), Filled(share), FormatRtfNumber(TextOf(share)) + QLatin1Char('%')));
}

// =============================================================== management

constexpr char16_t SManagingMandate[] = u"ügyvezetői megbízatása";
constexpr char16_t SFixed[] = u"határozott időre szól.";
constexpr char16_t SIndefinite[] = u"határozatlan időre szól.";
constexpr char16_t SManagingStart[] = u"ügyvezetői megbízatásának kezdő időpontja";
constexpr char16_t SManagingEnd[] = u"ügyvezetői megbízatásának lejárta";
constexpr char16_t SAloneFixed[] = u"képviseleti joga önálló.";
constexpr char16_t SManagingRelation[] = u"a társaság ügyvezetését";
constexpr char16_t SByContract[] = u"megbízási jogviszonyban látja el.";
constexpr char16_t SEmployed[] = u"munkaviszonyban látja el.";

// A caption without mark or value. The space ends the \tab at the end of the label; a letter
// directly after it would be read as part of the control word.
QString LabelItem(const QString &Start, const char16_t *Text)
{
    return Start + QLatin1Char(' ') + RtfEscape(S(Text)) + SPar;
}

QString DateItem(const QString &Start, const char16_t *Caption, TvkNodeHandler *Date)
{
    // The date is formatted even when the node is null or empty. Whether it counts as a value is
    // decided by Filled(Date), not by the formatted text.
    return Start + QLatin1Char(' ') + RtfCaptioned(S(Caption), Filled(Date), FormatRtfDate(TextOf(Date)));
}

// Items a) to d) of the terms every managing member shares; FixedChosen and
// OpenChosen mark aa) and ab).
void AddSharedTerms(TMegbízatásIdeje *Term, bool FixedChosen, bool OpenChosen, QStringList &Lines)
{
    // Item a) is a bare lead-in: its answer is in aa) and ab), one of which the caller marks.
    // Callers pass both marks because they treat a missing term differently.
    Lines.append(LabelItem(SStandard.First("a"), SManagingMandate));
    Lines.append(RtfAlternative(RtfOpening(-480, 1200) + Next("aa"), S(SFixed), FixedChosen));
    Lines.append(RtfAlternative(Next("ab"), S(SIndefinite), OpenChosen));
    // Takes First() and not Next() because aa) and ab) have moved the left indent to 1200; a new
    // opening brings b), c) and d) back to 720.
    Lines.append(DateItem(SStandard.First("b"), SManagingStart, Term ? Term->MegbízatásKezdete : nullptr));
    Lines.append(DateItem(Next("c"), SManagingEnd, Term ? Term->MegbízatásLejárta : nullptr));
    Lines.append(LabelItem(Next("d"), SAloneFixed));
}

// Paragraph 2 of the partnerships: the terms of the chapter element.
void AddPartnershipTerms(TMegbízatás *Chapter, QStringList &Lines)
{
    TMegbízatásIdeje *term = Chapter ? Chapter->MegbízatásIdeje : nullptr;
    TMegbízatásTípusa *type = Chapter ? Chapter->MegbízatásTípusa : nullptr;
    // Only a true Határozatlan makes the term indefinite. A missing chapter, term or flag counts
    // as fixed, so exactly one of aa) and ab) is marked here, unlike in AddRtfManagementEc.
    const bool open = term && IsTrue(term->Határozatlan);
    AddSharedTerms(term, !open, open, Lines);
    Lines.append(LabelItem(Next("e"), SManagingRelation));
    // Both items ask the same type node, so without one neither is marked. The new opening sets
    // the deeper indent for ea) and eb), as it does for aa) and ab).
    Lines.append(RtfAlternative(RtfOpening(-480, 1200) + Next("ea"), S(SByContract), type && type->IsMegbízásiJogviszony()));
    Lines.append(RtfAlternative(Next("eb"), S(SEmployed), type && type->IsMunkaviszony()));
}

template <class TMember>
bool Manages(TMember *Member)
{
    // A member counts as managing when its Ügyvezetés node is filled; the content of the node
    // plays no part. A null member does not manage.
    return Member && Filled(Member->Ügyvezetés);
}

// ============================================================== procurators

constexpr char16_t SAppointment[] = u" cégvezető kinevezésére";
constexpr char16_t SMay[] = u"sor kerülhet.";
constexpr char16_t SMayNot[] = u"nem kerülhet sor.";
constexpr char16_t SEmployees[] = u"Cégvezetőnek kinevezett munkavállaló(k) adatai:";
constexpr char16_t SProcurator[] = u"Cégvezető";
constexpr char16_t SHome[] = u"Lakcím";
constexpr char16_t SAppointed[] = u"Kinevezés kezdő időpontja";
constexpr char16_t SGeneralRight[] = u"Az ügyvezetés a cégvezető számára általános képviseleti jogot";
constexpr char16_t SCan[] = u"biztosíthat.";
constexpr char16_t SCannot[] = u"nem biztosíthat.";
constexpr char16_t SCompanySubject[] = u"A társaságnál";
constexpr char16_t SEcSubject[] = u"Az egyéni cégnél";
constexpr char16_t SOfficeSubject[] = u"A végrehajtói irodánál";

// ===================================================== joint representation

constexpr char16_t SJointCaption[] = u"Az együttes képviseleti joggal rendelkezők:";
constexpr char16_t SJointClosing[] = u"együttesen jogosultak képviseletre.";

// Label is the caption of each name, and Closing decides whether the sentence on acting jointly
// ends each group. Without groups the caption above the list is all that is written.
void AddJoint(TKépviselet *Handler, const char16_t *Label, bool Closing, QStringList &Lines)
{
    Lines.append(RtfPlainOpening() + RtfEscape(S(SJointCaption)) + SPar);
    const QList<TEgyüttes *> groups = ItemsOf<TEgyüttes>(Handler ? Handler->Együttes.get() : nullptr);
    for (int g = 0; g < groups.size(); ++g) {
        // The group's number stands in a paragraph of its own. The next line then opens the deeper
        // indent that the names of this group share.
        Lines.append(RtfOpening(-360, 360) + QLatin1Char(' ') + QString::number(g + 1) + QStringLiteral(".\\par"));
        Lines.append(RtfOpening(-360, 720) + QLatin1Char(' '));
        // A null group keeps its number but has no names. Name labels start again in each group: a
        // second group of two prints "2." and then entries 1 and 2.
        const QList<TLOParentedNodeHandler *> names =
            groups.at(g) ? ItemsOf<TLOParentedNodeHandler>(groups.at(g)->Név.get()) : QList<TLOParentedNodeHandler *>();
        for (int k = 0; k < names.size(); ++k)
            Lines.append(RtfEntryLabel(k + 1) + QLatin1Char(' ') + RtfCaptioned(S(Label), names.at(k)));
        // The sentence belongs to the group, not to the chapter, so it's written inside the loop,
        // with its own indent of 360.
        if (Closing)
            Lines.append(RtfIndentedOpening(360) + RtfEscape(S(SJointClosing)) + SPar);
    }
}

// ====================================================== supervisory board

constexpr char16_t SElection[] = u" felügyelőbizottság választására";
constexpr char16_t SElected[] = u"sor kerül.";
constexpr char16_t SNotElected[] = u"nem kerül sor.";
constexpr char16_t SNotDeciding[] = u" nem ügydöntő felügyelőbizottság működik.";
constexpr char16_t SBoardMembers[] = u"A felügyelőbizottság tagjai:";
// The Kft's heading is the corrected "A fel ügyelőbizottsági tag adatai:" (see LegalErrata).
constexpr char16_t SBoardMemberColon[] = u"A felügyelőbizottsági tag adatai:";
// The same heading without the colon, used for the Zrt, the Kkt and the sole-trader company;
// AddRtfSupervisoryBoard chooses between the two.
constexpr char16_t SBoardMemberPlain[] = u"A felügyelőbizottsági tag adatai";

} // namespace

// ---------------------------------------------------------------- supreme body

void AddRtfMemberVoteBt(TBTTag *Member, int Number, QStringList &Lines)
{
    // AddMemberVote can't be reached from other source files, being in the unnamed namespace. This
    // function and the Kkt's below offer it for one member each.
    AddMemberVote(Member, Number, Lines);
}

void AddRtfMemberVoteKkt(TKKTTag *Member, int Number, QStringList &Lines)
{
    AddMemberVote(Member, Number, Lines);
}

void AddRtfSupremeBodyBt(TBTTagok *GeneralPartners, TBTTagok *LimitedPartners, TTagokGyűlése *Meeting,
                         QStringList &Lines)
{
    // General partners come first, and the vote blocks are numbered in that order. The place text
    // names paragraph 9 of this chapter and its number in the Bt deed, XI; both have to stay in
    // step with the deed.
    AddPartnershipBody<TBTTag>({ItemsOf<TBTTag>(GeneralPartners ? GeneralPartners->Tag.get() : nullptr),
                                ItemsOf<TBTTag>(LimitedPartners ? LimitedPartners->Tag.get() : nullptr)},
                               Meeting, QStringLiteral(u"a XI. pont 9. alpontban"), Lines);
}

void AddRtfSupremeBodyKkt(TKKTTagok *Members, TTagokGyűlése *Meeting, QStringList &Lines)
{
    // The Kkt has one kind of member, so a single list is passed. Its supreme body chapter is X,
    // one less than in the Bt deed, which the place text has to reflect.
    AddPartnershipBody<TKKTTag>({ItemsOf<TKKTTag>(Members ? Members->Tag.get() : nullptr)}, Meeting,
                                QStringLiteral(u"a X. pont 9. alpontban"), Lines);
}

void AddRtfSupremeBodyKft(TKFTTagok *Members, TTaggyűlés *Meeting, QStringList &Lines)
{
    // Unlike the partnerships, the Kft puts the way of deciding second, directly after the body,
    // and the vote blocks fifth. AddLimitedVote counts on that place, since it prints "5." itself.
    const TShapes &shapes = SStandard;
    Lines.append(shapes.Numbered(1, QStringLiteral(u"A taggyűlés a társaság legfőbb szerve."), true));
    Lines.append(shapes.Numbered(2, QStringLiteral(u"A társaság a taggyűlés kizárólagos hatáskörébe tartozó ügyekben"), false));
    AddDecisions(shapes, Meeting ? Meeting->DöntéshozatalGyűlésenKivülIs : nullptr, S(SWithMeeting), S(SWithoutMeeting),
                 Lines);
    Lines.append(shapes.Numbered(3, QStringLiteral(u"A taggyűlést évente"), true));
    AddFrequency(shapes, Meeting ? Meeting->Összehívás : nullptr, QStringLiteral("........"), Lines);
    Lines.append(shapes.Numbered(4, QStringLiteral(u"A taggyűlést"), true));
    AddVenue(shapes, Meeting ? Meeting->Helyszín : nullptr, SAtSeat, QStringLiteral("........."), Lines);
    Lines.append(shapes.Numbered(5, S(SVotesKft), true));
    const QList<TKFTTag *> members = ItemsOf<TKFTTag>(Members ? Members->Tag.get() : nullptr);
    // Without members nothing stands under paragraph 5; there is no empty block as in the
    // partnerships. A null member gets a block with no name and no votes.
    for (int k = 0; k < members.size(); ++k)
        AddLimitedVote(members.at(k), members.at(k) ? NameOf(members.at(k)->SzemélyAdatok) : nullptr, k + 1, false, Lines);
    // The reset is needed because a vote block leaves an indent of 1720 behind. Paragraph 7 then
    // continues with the restored one.
    Lines.append(shapes.Numbered(6, LegalText(lpQuorumKft), true));
    Lines.append(shapes.Numbered(7, S(SRepeated), false));
    AddRepeatedDayKft(shapes, Meeting ? Meeting->MegismételtTaggyűlésNapja : nullptr, Lines);
    Lines.append(shapes.Numbered(8, S(SMajorityKft), true));
    Lines.append(shapes.Numbered(9, QStringLiteral(u"A taggyűlést az ügyvezető hívja össze."), false));
}

void AddRtfSupremeBodyVhi(TVHITagok *Members, TVHITaggyűlés *Meeting, QStringList &Lines)
{
    // Follows the Kft's nine paragraphs with the office's indents and wording, and adds a tenth
    // for the value limit. A change of order in one chapter usually has to be looked at in the
    // other.
    const TShapes &shapes = SOffice;
    Lines.append(shapes.Numbered(1, QStringLiteral(u"A taggyűlés a végrehajtói iroda legfőbb szerve."), true));
    Lines.append(shapes.Numbered(
        2, QStringLiteral(u"A végrehajtói iroda a taggyűlés kizárólagos hatáskörébe tartozó ügyekben"), false));
    AddDecisions(shapes, Meeting ? Meeting->DöntéshozatalGyűlésenKivülIs : nullptr, S(SWithMeeting),
                 LegalText(lpWrittenDecisionOffice), Lines);
    Lines.append(shapes.Numbered(3, QStringLiteral(u"A taggyűlést évente"), true));
    AddFrequency(shapes, Meeting ? Meeting->Összehívás : nullptr, QStringLiteral("........"), Lines);
    Lines.append(shapes.Numbered(4, QStringLiteral(u"A taggyűlést"), true));
    AddVenue(shapes, Meeting ? Meeting->Helyszín : nullptr, SAtSeatOffice, QStringLiteral("........."), Lines);
    // Takes SVotesPartnership and not SVotesKft. The two read alike but are separate constants, so
    // changing one leaves the other chapter as it was.
    Lines.append(shapes.Numbered(5, S(SVotesPartnership), true));
    const QList<TVHITag *> members = ItemsOf<TVHITag>(Members ? Members->Tag.get() : nullptr);
    for (int k = 0; k < members.size(); ++k) {
        TVHITag *member = members.at(k);
        TVHISzemélyAdatok *person = member ? member->SzemélyAdatok : nullptr;
        // The name is taken from the natural person alone, with no firm to fall back on; the
        // matching caption is SName instead of SNameOrFirm.
        AddLimitedVote(member, person && person->TermészetesSzemély ? person->TermészetesSzemély->Név : nullptr, k + 1,
                       true, Lines);
    }
    Lines.append(shapes.Numbered(6, LegalText(lpQuorumKft), true));
    Lines.append(shapes.Numbered(7, S(SRepeated), false));
    AddRepeatedDayKft(shapes, Meeting ? Meeting->MegismételtTaggyűlésNapja : nullptr, Lines);
    Lines.append(shapes.Numbered(8, S(SMajorityKft), true));
    Lines.append(shapes.Numbered(
        9, QStringLiteral(u"A taggyűlést az irodavezető hívja össze a tagoknak küldött meghívó útján."), false));
    TMoneyType *limit = Meeting ? Meeting->Értékhatár : nullptr;
    // Written by hand because it holds a caption with a value, which Numbered() doesn't handle. It
    // uses the indents of paragraph 9, so it must stay directly behind it.
    Lines.append(QStringLiteral("10.\\tab ")
                 + RtfCaptioned(QStringLiteral(u"Értékhatár, mely felett a döntés a taggyűlés kizárólagos hatáskörébe "
                                               u"tartozik"),
                                Filled(limit), FormatRtfMoney(TLORtfMoney(limit))));
}

void AddRtfSupremeBodyZrt(TKözgyűlés *Meeting, QStringList &Lines)
{
    const TShapes &shapes = SStandard;
    // Read as three states in paragraph 5: false marks the postal item a), true marks the
    // electronic item b), and a missing flag marks neither.
    TLOXMLBoolean *electronic = Meeting ? Meeting->ElektronikusMeghívó : nullptr;
    TMegismételtKözgyűlésNapja *day = Meeting ? Meeting->MegismételtKözgyűlésNapja : nullptr;
    Lines.append(shapes.Numbered(1, QStringLiteral(u"A közgyűlés a társaság legfőbb szerve."), true));
    Lines.append(shapes.Numbered(2, QStringLiteral(u"A közgyűlést évente"), false));
    AddFrequency(shapes, Meeting ? Meeting->Összehívás : nullptr, QStringLiteral("..."), Lines);
    Lines.append(shapes.Numbered(3, QStringLiteral(u"A közgyűlést"), true));
    // The same venue sentence as in the Kft, but with three dots for a missing address, as for the
    // frequency above.
    AddVenue(shapes, Meeting ? Meeting->Helyszín : nullptr, SAtSeat, QStringLiteral("..."), Lines);
    Lines.append(shapes.Numbered(4, LegalText(lpInvitationZrt), true));
    Lines.append(shapes.Numbered(5, QStringLiteral(u"A közgyűlési meghívó megküldése"), false));
    Lines.append(RtfAlternative(shapes.First("a"), QStringLiteral(u"A meghívót postai úton kell megküldeni minden részvényesnek."),
                                IsFalse(electronic)));
    Lines.append(RtfAlternative(Next("b"),
                                QStringLiteral(u"A részvényesnek a meghívót postai úton kell megküldeni, ha az elektronikus "
                                               u"megküldésre nincs lehetőség. ")
                                    + LegalText(lpElectronicInvitation),
                                IsTrue(electronic)));
    Lines.append(shapes.Numbered(6, QStringLiteral(u"A közgyűlés"), true));
    AddDecisions(shapes, Meeting ? Meeting->DöntéshozatalGyűlésenKivülIs : nullptr,
                 QStringLiteral(u"ülés tartásával határozhat."),
                 QStringLiteral(u"írásbeli (közgyűlés összehívása nélküli) döntéshozatallal is határozhat."), Lines);
    Lines.append(shapes.Numbered(7, LegalText(lpAttendanceZrt), true));
    // Two texts in one paragraph: the quorum rule and, after \line, the lead-in for the repeated
    // meeting, which items a) to c) complete. The \line stays outside RtfEscape so that it remains
    // a control word.
    Lines.append(QStringLiteral("8.\\tab ") + RtfEscape(LegalText(lpQuorumZrt)) + QStringLiteral("\\line ")
                 + RtfEscape(QStringLiteral(u"A megismételt közgyűlés")) + SPar);
    // The items are written out here instead of through AddRepeatedDayKft, because both the node
    // type and the limit of 21 days are the Zrt's own.
    Lines.append(RtfAlternative(shapes.First("a"), QStringLiteral(u"a közgyűlés napjára is összehívható."),
                                day && day->IsAznap()));
    Lines.append(RtfAlternative(Next("b"),
                                QStringLiteral(u"az eredeti időpontot legfeljebb huszonegy nappal követő időpontra hívható "
                                               u"össze."),
                                day && day->IsMax21NappalKésőbb()));
    Lines.append(RtfAlternative(Next("c"),
                                QStringLiteral(u"az eredeti időpontot legalább három és legfeljebb huszonegy nappal követő "
                                               u"időpontra hívható össze."),
                                day && day->IsMin3Max21NappalKésőbb()));
    Lines.append(shapes.Numbered(
        9, QStringLiteral(u"A közgyűlés határozatait egyszerű többségével hozza, amennyiben a Ptk. másként nem rendelkezik."),
        true));
}

// ------------------------------------------------------------------ management

void AddRtfManagementBt(TBTTagok *GeneralPartners, TBTTagok *LimitedPartners, TMegbízatás *Chapter, QStringList &Lines)
{
    // The partners are kept in two lists because the blocks in paragraph 3 depend on the kind;
    // they are joined only for the question whether anyone is named.
    const QList<TBTTag *> general = ItemsOf<TBTTag>(GeneralPartners ? GeneralPartners->Tag.get() : nullptr);
    const QList<TBTTag *> limited = ItemsOf<TBTTag>(LimitedPartners ? LimitedPartners->Tag.get() : nullptr);
    bool named = false;
    for (TBTTag *member : general + limited)
        named = named || Manages(member);

    Lines.append(SStandard.Numbered(1, QStringLiteral(u"A társaság ügyvezetésére"), true));
    // Exactly one item is marked. As soon as one partner of either kind manages, b) applies and
    // points to paragraph 3 of this chapter, so that number and the chapter number XII have to
    // match the deed.
    Lines.append(RtfAlternative(SStandard.First("a"), QStringLiteral(u"minden beltag jogosult."), !named));
    Lines.append(RtfAlternative(Next("b"), QStringLiteral(u"a XII. pont 3. alpontban meghatározott tag(ok) jogosult(ak)."),
                                named));
    Lines.append(SStandard.Numbered(2, QStringLiteral(u"A társaság ügyvezetésére jogosult minden beltag"), true));
    // These terms come from the chapter element and are printed whether or not paragraph 3 names
    // members, because the deed keeps its fixed paragraphs.
    AddPartnershipTerms(Chapter, Lines);
    Lines.append(SStandard.Numbered(3, QStringLiteral(u"A társaság ügyvezetésére jogosult tag(ok):"), true));
    if (!named) {
        // With nobody named, one empty block numbered 1 stands under paragraph 3, in the general
        // partner's form.
        AddRtfManagingMemberBt(nullptr, 1, true, Lines);
    } else {
        // Only managing partners are counted, so the numbers have no gaps. If the second of two
        // general partners and one limited partner manage, they become 1 and 2. The flag tells the
        // block whether it is a general partner.
        int number = 0;
        for (TBTTag *member : general)
            if (Manages(member))
                AddRtfManagingMemberBt(member, ++number, true, Lines);
        for (TBTTag *member : limited)
            if (Manages(member))
                AddRtfManagingMemberBt(member, ++number, false, Lines);
    }
    Lines.append(SStandard.Numbered(4, QStringLiteral(u"A társaság képviseletét az ügyvezetésre jogosult tagok látják el."),
                                    true));
    Lines.append(SStandard.Numbered(5, LegalText(lpNoOfficerBt), false));
}

void AddRtfManagementKkt(TKKTTagok *Members, TMegbízatás *Chapter, QStringList &Lines)
{
    // Works like the Bt's chapter with one list of members, and the reference in b) points to XI.
    // The numbering of paragraph 3 differs, see the loop at the end.
    const QList<TKKTTag *> members = ItemsOf<TKKTTag>(Members ? Members->Tag.get() : nullptr);
    bool named = false;
    for (TKKTTag *member : members)
        named = named || Manages(member);

    Lines.append(SStandard.Numbered(1, QStringLiteral(u"A társaság ügyvezetésére"), true));
    Lines.append(RtfAlternative(SStandard.First("a"), QStringLiteral(u"minden tag jogosult."), !named));
    Lines.append(RtfAlternative(Next("b"), QStringLiteral(u"a XI. pont 3. alpontban meghatározott tag(ok) jogosult(ak)."),
                                named));
    Lines.append(SStandard.Numbered(2, QStringLiteral(u"A társaság ügyvezetésére jogosult minden tag"), true));
    AddPartnershipTerms(Chapter, Lines);
    Lines.append(SStandard.Numbered(3, QStringLiteral(u"A társaság ügyvezetésére és képviseletére jogosult tag(ok):"), true));
    if (!named) {
        // Prints an empty block when no member is named. Returning early drops nothing, because
        // the blocks are the last part of this chapter.
        AddRtfManagingMemberKkt(nullptr, 1, Lines);
        return;
    }
    // Numbered by the member's place in the list: the others leave gaps.
    for (int k = 0; k < members.size(); ++k)
        if (Manages(members.at(k)))
            AddRtfManagingMemberKkt(members.at(k), k + 1, Lines);
}

void AddRtfManagementKft(TKFTÜgyvezetés *Chapter, QStringList &Lines)
{
    // The whole chapter consists of the directors' blocks, numbered from 1 by their place. Without
    // directors nothing is appended, so the chapter then has no paragraphs.
    const QList<TKFTÜgyvezető *> directors = ItemsOf<TKFTÜgyvezető>(Chapter ? Chapter->Ügyvezető.get() : nullptr);
    for (int i = 0; i < directors.size(); ++i)
        AddRtfDirectorKft(directors.at(i), i + 1, Lines);
}

void AddRtfManagementEKft(TKFTÜgyvezetés *Chapter, QStringList &Lines)
{
    AddRtfManagementKft(Chapter, Lines);
}

// Serves both Zrt forms. OneMember is passed on to AddRtfCeoZrt and changes nothing else in this
// chapter.
void AddRtfManagementZrtShared(TZRTÜgyvezetés *Chapter, QStringList &Lines, bool OneMember)
{
    const QList<TÜgyvezető *> board = ItemsOf<TÜgyvezető>(Chapter ? Chapter->Ügyvezető.get() : nullptr);
    TVezérigazgató *ceo = Chapter ? Chapter->Vezérigazgató : nullptr;
    Lines.append(SStandard.Numbered(1, QStringLiteral(u"A társaság ügyvezetéseként"), true));
    // The board and the chief executive are tested apart from each other, a) by the list and b) by
    // the Vezérigazgató node; with neither filled both items stay unmarked.
    Lines.append(RtfAlternative(SStandard.First("a"), QStringLiteral(u"igazgatóság működik."),
                                Chapter && SequenceFilled(Chapter->Ügyvezető)));
    Lines.append(RtfAlternative(Next("b"),
                                QStringLiteral(u"igazgatóság kinevezésére nem kerül sor, az igazgatóság jogait vezető "
                                               u"tisztségviselőként vezérigazgató gyakorolja."),
                                Filled(ceo)));
    Lines.append(SStandard.Numbered(2, QStringLiteral(u"Az igazgatóság tagjai:"), true));
    for (int i = 0; i < board.size(); ++i)
        AddRtfBoardMemberZrt(board.at(i), i + 1, Lines);
    Lines.append(SStandard.Numbered(3, QStringLiteral(u"A vezérigazgató"), true));
    // Called even when ceo is null, so AddRtfCeoZrt has to cope with that. Paragraphs 2 and 3
    // stand in the deed whichever alternative is marked.
    AddRtfCeoZrt(ceo, OneMember, Lines);
    // The number 3.2 is fixed and not counted from what the block before it writes, so a change in
    // AddRtfCeoZrt's numbering has to be matched here.
    Lines.append(RtfOpening(-520, 880) + QStringLiteral(" 3.2.\\tab ")
                 + RtfEscape(QStringLiteral(u"A társaság képviseletét a vezérigazgató látja el.")) + SPar);
}

void AddRtfManagementZrt(TZRTÜgyvezetés *Chapter, QStringList &Lines)
{
    AddRtfManagementZrtShared(Chapter, Lines, false);
}

void AddRtfManagementEZrt(TZRTÜgyvezetés *Chapter, QStringList &Lines)
{
    AddRtfManagementZrtShared(Chapter, Lines, true);
}

void AddRtfManagementEc(TECÜgyvezetés *Chapter, QStringList &Lines)
{
    TMegbízatásIdeje *term = Chapter ? Chapter->Megbízatás : nullptr;
    const bool directors = Chapter && SequenceFilled(Chapter->Ügyvezető);
    Lines.append(SStandard.Numbered(1, QStringLiteral(u"Az egyéni cég ügyvezetését"), true));
    Lines.append(RtfAlternative(SStandard.First("a"),
                                QStringLiteral(u"az egyéni cégben fennálló tagsági jogviszony keretében a tag látja el."),
                                Filled(term)));
    Lines.append(RtfAlternative(Next("b"), QStringLiteral(u"vezető tisztségviselő látja el."), directors));
    Lines.append(SStandard.Numbered(2, QStringLiteral(u"Az egyéni cég ügyvezetésére jogosult tag"), true));
    const bool open = term && IsTrue(term->Határozatlan);
    // A missing or empty term marks neither aa) nor ab), which fits a company run by a director. A
    // filled one marks aa), unless Határozatlan is true, which marks ab).
    AddSharedTerms(term, Filled(term) && !open, open, Lines);
    Lines.append(SStandard.Numbered(3, QStringLiteral(u"Az egyéni cég ügyvezetésére jogosult ügyvezető:"), true));
    // This return also guards the loop below: directors is true only when Chapter is not null, so
    // Chapter can be used there without another check.
    if (!directors) {
        AddRtfManagingDirectorEc(nullptr, 1, Lines);
        return;
    }
    const QList<TÜgyvezető *> items = ItemsOf<TÜgyvezető>(Chapter->Ügyvezető.get());
    for (int i = 0; i < items.size(); ++i)
        AddRtfManagingDirectorEc(items.at(i), i + 1, Lines);
}

void AddRtfManagementVhi(TVHIÜgyvezetés *Chapter, QStringList &Lines)
{
    // "A végrehajtó iroda" of the model text corrected (see LegalErrata).
    Lines.append(SStandard.Numbered(
        1, QStringLiteral(u"A végrehajtói iroda ügyvezetésére jogosult irodavezető végrehajtó:"), true));
    // Paragraph 1 ends in a colon and the heads' blocks follow it, numbered from 1. Paragraph 2
    // then resets the indents, as the blocks may have changed them.
    const QList<TIrodavezető *> heads = ItemsOf<TIrodavezető>(Chapter ? Chapter->Irodavezető.get() : nullptr);
    for (int i = 0; i < heads.size(); ++i)
        AddRtfOfficeHead(heads.at(i), i + 1, Lines);
    Lines.append(SStandard.Numbered(
        2, QStringLiteral(u"A végrehajtói iroda képviseletét az ügyvezetésre jogosult irodavezető(k) látja(ák) el."), true));
}

void AddRtfManagementEVhi(TeVHIÜgyvezetés *Chapter, QStringList &Lines)
{
    Lines.append(SStandard.Numbered(
        1, QStringLiteral(u"A végrehajtói iroda ügyvezetésére és képviseletére a tag jogosult."), true));
    Lines.append(SStandard.Numbered(
        2, QStringLiteral(u"A végrehajtói iroda ügyvezetésére és képviseletére jogosult tag képviseleti joga önálló."),
        false));
    Lines.append(SStandard.Numbered(3, QStringLiteral(u"Az irodavezető megbízatása határozatlan időre szól."), false));
    // The start date is the one value taken from the document in this chapter; paragraphs 1 to 3
    // are fixed text. A null Chapter leaves the caption without a date.
    TvkNodeHandler *start = Chapter ? Chapter->MegbízatásKezdete : nullptr;
    Lines.append(QStringLiteral("4.\\tab ")
                 + RtfCaptioned(QStringLiteral(u"Az irodavezetői megbízatás kezdő időpontja"), Filled(start),
                                FormatRtfDate(TextOf(start))));
}

// ------------------------------------------------------------------ procurators

void AddRtfProcurators(TCégvezetők *Handler, QStringList &Lines, const QString &SubjectText)
{
    // Decides the marks alone. The blocks below run over the items themselves, so an empty list
    // leaves the heading of paragraph 2 with nothing under it.
    const bool any = Handler && SequenceFilled(Handler->Cégvezető);
    Lines.append(SStandard.Numbered(1, SubjectText + S(SAppointment), true));
    // Both alternatives go into one entry of Lines, joined by SCrLf. Code that counts or indexes
    // the entries has to allow for that.
    Lines.append(RtfAlternative(SStandard.First("a"), S(SMay), any) + SCrLf + RtfAlternative(Next("b"), S(SMayNot), !any));
    Lines.append(SStandard.Numbered(2, S(SEmployees), true));
    const QList<TCégvezető *> procurators = ItemsOf<TCégvezető>(Handler ? Handler->Cégvezető.get() : nullptr);
    for (int i = 0; i < procurators.size(); ++i) {
        TCégvezető *procurator = procurators.at(i);
        // Numbered 2.1, 2.2 and so on under paragraph 2. The block heading has its own indent of
        // 880, and items a) to c) share the one of 1240 opened by a).
        Lines.append(RtfOpening(-520, 880) + QStringLiteral(" 2.") + QString::number(i + 1) + QStringLiteral(".\\tab ")
                     + RtfEscape(S(SProcurator)) + SPar);
        Lines.append(RtfOpening(-360, 1240) + Next("a") + QLatin1Char(' ')
                     + RtfCaptioned(S(SName), procurator ? procurator->Név : nullptr));
        Lines.append(Next("b") + QLatin1Char(' ') + RtfCaptionedAddress(S(SHome), procurator ? procurator->Lakcím : nullptr));
        Lines.append(DateItem(Next("c"), SAppointed, procurator ? procurator->KinevezésIdőpontja : nullptr));
    }
}

void AddRtfProcuratorsWithGeneralRight(TCégvezetőkKépviseletiJogMegadható *Handler, QStringList &Lines)
{
    AddRtfProcurators(Handler, Lines, S(SCompanySubject));
    TLOXMLBoolean *general = Handler ? Handler->ÁltalánosKépviseletiJogBiztosítható : nullptr;
    // Adds paragraph 3 to the two written by AddRtfProcurators, so the number depends on that
    // function. The reset undoes the indent of the last procurator's block.
    Lines.append(SStandard.Numbered(3, S(SGeneralRight), true));
    Lines.append(RtfAlternative(SStandard.First("a"), S(SCan), IsTrue(general)));
    // Asks IsFalse and not the opposite of IsTrue, so a document that doesn't answer the question
    // leaves both items unmarked.
    Lines.append(RtfAlternative(Next("b"), S(SCannot), IsFalse(general)));
}

void AddRtfProcuratorsBt(TCégvezetők *Handler, QStringList &Lines)
{
    // The handler type of the Bt, the Kkt, the sole-trader company and the office has no node for
    // the general right, so these forms end after paragraph 2.
    AddRtfProcurators(Handler, Lines, S(SCompanySubject));
}

void AddRtfProcuratorsKkt(TCégvezetők *Handler, QStringList &Lines)
{
    AddRtfProcurators(Handler, Lines, S(SCompanySubject));
}

void AddRtfProcuratorsKft(TCégvezetőkKépviseletiJogMegadható *Handler, QStringList &Lines)
{
    AddRtfProcuratorsWithGeneralRight(Handler, Lines);
}

void AddRtfProcuratorsEKft(TCégvezetőkKépviseletiJogMegadható *Handler, QStringList &Lines)
{
    AddRtfProcuratorsWithGeneralRight(Handler, Lines);
}

void AddRtfProcuratorsZrt(TCégvezetőkKépviseletiJogMegadható *Handler, QStringList &Lines)
{
    AddRtfProcuratorsWithGeneralRight(Handler, Lines);
}

void AddRtfProcuratorsEc(TCégvezetők *Handler, QStringList &Lines)
{
    AddRtfProcurators(Handler, Lines, S(SEcSubject));
}

void AddRtfProcuratorsVhi(TCégvezetők *Handler, QStringList &Lines)
{
    AddRtfProcurators(Handler, Lines, S(SOfficeSubject));
}

// --------------------------------------------------------- joint representation

void AddRtfJointRepresentation(TKépviselet *Handler, QStringList &Lines)
{
    // The common case, which the Kft, EKft, Zrt, Kkt and Ec functions below pass through to; a
    // change here reaches all of them.
    AddJoint(Handler, SNameOrFirm, true, Lines);
}

void AddRtfJointRepresentationBt(TKépviselet *Handler, QStringList &Lines)
{
    // The Bt is the one form whose groups end without the closing sentence, hence the false.
    AddJoint(Handler, SNameOrFirm, false, Lines);
}

void AddRtfJointRepresentationKft(TKépviselet *Handler, QStringList &Lines)
{
    AddRtfJointRepresentation(Handler, Lines);
}

void AddRtfJointRepresentationEKft(TKépviselet *Handler, QStringList &Lines)
{
    AddRtfJointRepresentation(Handler, Lines);
}

void AddRtfJointRepresentationZrt(TKépviselet *Handler, QStringList &Lines)
{
    AddRtfJointRepresentation(Handler, Lines);
}

void AddRtfJointRepresentationKkt(TKépviselet *Handler, QStringList &Lines)
{
    AddRtfJointRepresentation(Handler, Lines);
}

void AddRtfJointRepresentationEc(TKépviselet *Handler, QStringList &Lines)
{
    AddRtfJointRepresentation(Handler, Lines);
}

void AddRtfJointRepresentationVhi(TKépviselet *Handler, QStringList &Lines)
{
    // Keeps the closing sentence but captions the entries with SName, as the vote blocks of the
    // office do.
    AddJoint(Handler, SName, true, Lines);
}

// ------------------------------------------------------------ supervisory board

void AddRtfSupervisoryBoard(TFelügyelőBizottság *Handler, int FormCode, QStringList &Lines, const QString &SubjectText)
{
    const bool elected = Handler && SequenceFilled(Handler->FelügyelőBizottságiTag);
    // FormCode has no other use here than this choice. The Zrt and the Kkt take the heading
    // without a colon, the other codes the one with it, and each member's block gets the same
    // text.
    const QString heading = S(FormCode == tlotZrtAlapszabály || FormCode == tlotKKTTársaságiSzerződés ? SBoardMemberPlain
                                                                                                       : SBoardMemberColon);
    Lines.append(SStandard.Numbered(1, SubjectText + S(SElection), true));
    Lines.append(RtfAlternative(SStandard.First("a"), S(SElected), elected) + SCrLf
                 + RtfAlternative(Next("b"), S(SNotElected), !elected));
    // Printed whether or not a board is elected, as is the heading of paragraph 3. Only the marks
    // in paragraph 1 and the members' blocks depend on the document.
    Lines.append(SStandard.Numbered(2, SubjectText + S(SNotDeciding), true));
    Lines.append(SStandard.Numbered(3, S(SBoardMembers), false));
    const QList<TMegbízott *> members = ItemsOf<TMegbízott>(Handler ? Handler->FelügyelőBizottságiTag.get() : nullptr);
    for (int i = 0; i < members.size(); ++i)
        AddRtfSupervisoryBoardMember(members.at(i), i + 1, heading, Lines);
}

void AddRtfSupervisoryBoardBt(TFelügyelőBizottság *Handler, QStringList &Lines)
{
    AddRtfSupervisoryBoard(Handler, tlotBtTársaságiSzerződés, Lines, S(SCompanySubject));
}

void AddRtfSupervisoryBoardKft(TFelügyelőBizottság *Handler, QStringList &Lines)
{
    AddRtfSupervisoryBoard(Handler, tlotKftTársaságiSzerződés, Lines, S(SCompanySubject));
}

void AddRtfSupervisoryBoardEKft(TFelügyelőBizottság *Handler, QStringList &Lines)
{
    AddRtfSupervisoryBoard(Handler, tlotEgyszemélyesKftAlapítóOkirat, Lines, S(SCompanySubject));
}

void AddRtfSupervisoryBoardZrt(TFelügyelőBizottság *Handler, QStringList &Lines)
{
    AddRtfSupervisoryBoard(Handler, tlotZrtAlapszabály, Lines, S(SCompanySubject));
}

void AddRtfSupervisoryBoardKkt(TFelügyelőBizottság *Handler, QStringList &Lines)
{
    AddRtfSupervisoryBoard(Handler, tlotKKTTársaságiSzerződés, Lines, S(SCompanySubject));
}

void AddRtfSupervisoryBoardEc(TFelügyelőBizottság *Handler, QStringList &Lines)
{
    // The sole-trader company takes the Kkt's headings.
    AddRtfSupervisoryBoard(Handler, tlotKKTTársaságiSzerződés, Lines, S(SEcSubject));
}

void AddRtfSupervisoryBoardVhi(TFelügyelőBizottság *Handler, QStringList &Lines)
{
    // Differs from the company forms in the subject, which goes into paragraphs 1 and 2. The
    // office's code falls under the heading with the colon.
    AddRtfSupervisoryBoard(Handler, tlotVégrehajtóiIrodaAlapítóOkirat, Lines, S(SOfficeSubject));
}

} // namespace Uvk4LORTF
