/*
 * Builds the founding minutes of a Kkt or a Bt, and a warrant, by filling RTF templates with
 * values read from an XML founding document. For the minutes, the member list is read first, then
 * two matching passes add contributions and votes to it by name, and blocks made from that list go
 * into the template. The passes share the Behelyettesítve mark on the members, so each one resets
 * it before it starts. The checked generators run these steps in that order and put a question to
 * a callback when one finds a doubt; a refusal ends the run with no paper. The other readers take
 * single values from the document and keep no state.
 */
#include "rtf/URTFGeneratorSZM.h"

#include "rtf/RtfNeighbours.h"
#include "rtf/UDateExtractor.h"
#include "rtf/URTFGeneratorVK.h"
#include "rtf/URTFReplacer.h"
#include "rtf/URTFUtils.h"
#include "rtf/Uvk4LORTFCommon.h"

#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"

#include <QDate>

#include <type_traits>

using vk::xml::Node;

namespace {

const QString SAlrovat = QStringLiteral("Alrovat");
const QString SÁltalánosAdatok = QStringLiteral("ÁltalánosAdatok");
const QString SCégformátólFüggőAdatok = QStringLiteral("CégformátólFüggőAdatok");
const QString STermészetesSzemély = QStringLiteral("TermészetesSzemély");
const QString SSzemélymutató = QStringLiteral("Személymutató");
const QString SCégmutató = QStringLiteral("Cégmutató");
const QString SCégAzonosító = QStringLiteral("CégAzonosító");
const QString SNév = QStringLiteral("Név");
const QString SÖsszeg = QStringLiteral("Összeg");
const QString SSzavazatSzám = QStringLiteral("SzavazatSzám");
const QString STagoltCím = QStringLiteral("TagoltCím");
const QString SEqualVotes = QStringLiteral("minden tagnak azonos mértékű szavazata van.");
// The line of 126 dots that signaturesBlock puts above a member's name.
const QString SDotLine = QString(126, u'.');

// Node text without outer spaces and control characters, so a field holding only blanks tests as
// empty. Member names and the names in the value lists both pass through here, which lets them be
// compared on equal terms.
QString trimmed(const Node &node)
{
    return TrimSpacesAndControls(VKText(node));
}

Node root(const vk::xml::Document &doc)
{
    return doc.documentElement();
}

// The "Alrovat" entries of a list element, in document order.
QList<Node> entries(const Node &list)
{
    // Looks at direct children only: an Alrovat nested deeper, inside another entry, is not picked
    // up.
    QList<Node> out;
    for (Node child = list.firstChild(); !child.isNull(); child = child.nextSibling())
        if (child.isElement() && child.localName() == SAlrovat)
            out.append(child);
    return out;
}

// Finds a section by name below the part of the document that depends on the company form.
Node group(const vk::xml::Document &doc, const QString &name)
{
    return VKPath(root(doc), {SCégformátólFüggőAdatok, name});
}

// A member entry's name: the natural person's, else the firm's.
QString memberName(const Node &entry)
{
    QString name = trimmed(VKPath(entry, {STermészetesSzemély, SSzemélymutató, SNév}));
    if (name.isEmpty())
        name = trimmed(VKPath(entry, {SCégmutató, SCégAzonosító, SNév}));
    // May still be empty when neither name is filled in; readGroup leaves such an entry out.
    return name;
}

// Appends to the list without clearing it, so a Bt can read its two groups one after the other
// into the same list. The duplicate flag is only ever raised here: the caller must set it to false
// before the first group.
template <typename T>
void readGroup(const Node &list, TTagLista<T> &members, bool &duplicate, TBtTagTípus type)
{
    for (const Node &entry : entries(list)) {
        const QString name = memberName(entry);
        if (name.isEmpty())
            continue;
        T member;
        member.Név = name;
        // The branch is compiled for TBtTag alone; for a Kkt member the type argument has no
        // effect.
        if constexpr (std::is_same_v<T, TBtTag>)
            member.TagTípus = type;
        // The search runs before the member is appended, otherwise the member would find itself.
        // Once a duplicate is known there is nothing more to learn, so the search is skipped, but
        // members are still added.
        if (!duplicate) {
            int index;
            duplicate = members.FindBestMatchByName(name, index);
        }
        members.push_back(member);
    }
}

// One matching pass: each named entry's value to the best member of that name.
template <typename T, typename Set>
void matchEntries(const QList<Node> &list, const QString &valueName, TTagLista<T> &members, bool &mismatch, Set set)
{
    // Example with members A and B and the entries A 100, A 200: the first gives A 100 and marks
    // it, the second finds A marked, raises mismatch and leaves A with 200, while B gets no value.
    for (const Node &entry : list) {
        const QString name = trimmed(VKChild(entry, SNév));
        if (name.isEmpty())
            continue;
        int index;
        // A name that matches no member raises mismatch but does not stop the pass, so the
        // remaining entries still deliver their values if the user chooses to go on.
        if (!members.FindBestMatchByName(name, index)) {
            mismatch = true;
            continue;
        }
        T &member = members[index];
        // Every member of that name has had its value: this one would replace it.
        if (member.Behelyettesítve)
            mismatch = true;
        set(member, trimmed(VKChild(entry, valueName)));
        member.Behelyettesítve = true;
    }
    // The opposite direction: members no entry has reached. It is asked only when mismatch is
    // still false, because the assignment would otherwise overwrite a true result with false.
    if (!mismatch)
        mismatch = members.FindNotBehelyettesítve();
}

template <typename T>
void matchContributions(const vk::xml::Document &doc, TTagLista<T> &members, bool &mismatch)
{
    // Clears the marks of an earlier pass; without this, members already served there would count
    // as having had their value.
    members.ResetBehelyettesítve();
    const QList<Node> list = entries(VKPath(root(doc), {SÁltalánosAdatok, QStringLiteral("TagokTörzsbetétje")}));
    matchEntries(list, SÖsszeg, members, mismatch, [](T &m, const QString &v) { m.VagyoniHozzájárulás = v; });
}

template <typename T>
void matchVotes(const vk::xml::Document &doc, TTagLista<T> &members, bool &mismatch)
{
    // The marks left by the contributions pass must go first, or the first vote entry of a member
    // would already look like a second one.
    members.ResetBehelyettesítve();
    const Node sharing = VKPath(group(doc, QStringLiteral("TagokGyűlése")), {QStringLiteral("SzavazatMegosztása")});
    // The document states equal votes as this exact sentence instead of a list. Each member then
    // gets one vote and the mark, and mismatch stays as it was, since there are no entries to
    // compare. Any other wording leads to the list.
    if (trimmed(VKChild(sharing, QStringLiteral("Érték"))) == SEqualVotes) {
        for (T &m : members) {
            m.SzavazatSzám = QStringLiteral("1");
            m.Behelyettesítve = true;
        }
        return;
    }
    const QList<Node> list = entries(VKChild(sharing, QStringLiteral("Felsorolás")));
    matchEntries(list, SSzavazatSzám, members, mismatch, [](T &m, const QString &v) { m.SzavazatSzám = v; });
}

// One node per seat entry, in document order. An entry without a TagoltCím still takes its place
// in the list, which is why ReadSZMSeatAddress tests for null.
QList<Node> seatAddresses(const vk::xml::Document &doc)
{
    QList<Node> out;
    for (const Node &entry : entries(VKPath(root(doc), {SÁltalánosAdatok, QStringLiteral("CégSzékhelye")})))
        out.append(VKChild(entry, STagoltCím));
    return out;
}

// The company form in words, each with a leading space so that it can be appended straight to a
// trimmed name.
struct TFormWords
{
    QString Full;
    QString Short;
};

// A one-member Kft or Zrt has the same words as the ordinary one. For other types both texts are
// empty and the company name stands alone. Example: the short name Alfa of a Bt becomes "Alfa
// Bt.".
TFormWords formWords(const vk::xml::Document &doc)
{
    switch (GetSZMType(doc)) {
    case vkSZMKft:
    case vkSZM1szKft:
        return {QStringLiteral(" Korlátolt Felelősségű Társaság"), QStringLiteral(" Kft.")};
    case vkSZMBt:
        return {QStringLiteral(" Betéti Társaság"), QStringLiteral(" Bt.")};
    case vkSZMKkt:
        return {QStringLiteral(" Közkereseti Társaság"), QStringLiteral(" Kkt.")};
    case vkSZMZrt:
    case vkSZM1szZrt:
        return {QStringLiteral(" Zártkörűen Működő Részvénytársaság"), QStringLiteral(" Zrt.")};
    default:
        return {};
    }
}

// Blocks from the member list.
template <typename T>
QString namesBlock(const TTagLista<T> &members)
{
    // The first name is set one tab in and the following ones two; a list without members gives an
    // empty block.
    QString out;
    bool first = true;
    for (const T &m : members) {
        out += (first ? QStringLiteral("\\tab ") : QStringLiteral("\\tab\\tab ")) + TextToRtf(m.Név) + RtfParagraphBreak;
        first = false;
    }
    return out;
}

// The overloads let stakesBlock serve both member types: a Kkt member is shown by name alone.
QString stakeLabel(const TKktTag &m)
{
    return m.Név;
}

// A Bt member's name is followed by the kind of member, which readGroup set from the group the
// entry came from.
QString stakeLabel(const TBtTag &m)
{
    return m.Név + u' ' + (m.TagTípus == ttBeltag ? QStringLiteral("beltag") : QStringLiteral("kültag"));
}

// Needs both matching passes done, as it prints their results. A contribution of 100000 and a vote
// count of 1 give "100000 Ft vagyoni hozzájárulással, 1  db szavazattal" after the second tab.
template <typename T>
QString stakesBlock(const TTagLista<T> &members)
{
    QString out;
    for (const T &m : members)
        out += QStringLiteral("\\tab ") + TextToRtf(stakeLabel(m)) + QStringLiteral("\\tab ")
               + TextToRtf(m.VagyoniHozzájárulás + QStringLiteral(" Ft vagyoni hozzájárulással, ") + m.SzavazatSzám
                           + QStringLiteral("  db szavazattal"))
               + RtfParagraphBreak + QStringLiteral("\r\n");
    return out;
}

template <typename T>
QString signaturesBlock(const TTagLista<T> &members)
{
    QString out;
    // The label is written as ready RTF, where \'e9 is the escape for é; just the member's name
    // goes through TextToRtf.
    for (const T &m : members)
        out += RtfParagraphBreak + SDotLine + QStringLiteral("\\par N\\'e9v: ") + TextToRtf(m.Név) + RtfParagraphBreak;
    return out;
}

QString activitiesBlock(const vk::xml::Document &doc)
{
    QStringList activities;
    ReadSZMActivities(doc, activities);
    QString out;
    for (const QString &a : activities)
        out += TextToRtf(a) + RtfParagraphBreak;
    return out;
}


// Shared by both company forms, which differ in the template and in the tag that takes the
// chairman's name. The members must already carry contributions and votes, because the stakes
// block is built from them here.
template <typename T>
QString generateMinutes(const QString &templateName, const TRtfTag &chairmanTag, const vk::xml::Document &doc,
                        const Node &managingDirector, const Node &chairman, const TTagLista<T> &members)
{
    QString rtf = LoadRtfTemplate(templateName);
    const TProcurator person = ReadSZMPerson(managingDirector);
    rtf = StampRtfGenerator(rtf, RtfFileVersion());
    ReplaceTag(rtf, RtfTag_CégTeljesNeve, ReadSZMCompanyFullName(doc));
    ReplaceTag(rtf, RtfTag_TagokNeveinekListája, namesBlock(members));
    ReplaceTag(rtf, chairmanTag, ReadSZMPersonName(chairman));
    ReplaceTag(rtf, RtfTag_CégRövidNeve, ReadSZMCompanyShortName(doc));
    ReplaceTag(rtf, RtfTag_CégFőTevékenységiKöre, ReadSZMMainActivity(doc));
    ReplaceTag(rtf, RtfTag_CégTevékenységiKöreinekListája, activitiesBlock(doc));
    ReplaceTag(rtf, RtfTag_CégSzékhelye, ReadSZMSeatAddress(doc));
    ReplaceTag(rtf, RtfTag_TársaságVagyona, ReadSZMCapital(doc));
    ReplaceTag(rtf, RtfTag_TagokTörzsbetétjeinekListája, stakesBlock(members));
    ReplaceSignatoryTags(person, rtf);
    ReplaceTag(rtf, RtfTag_CégSzékhelyeHely, ReadSZMSeatCity(doc));
    ReplaceTag(rtf, RtfTag_AlapítóOkiratKelte, ReadSZMSigningDate(doc));
    ReplaceTag(rtf, RtfTag_TagokAláírásánakListája, signaturesBlock(members));
    return rtf;
}

} // namespace

// Replaces the content of members but does not reset duplicate, which must come in as false.
void ReadKktMembers(const vk::xml::Document &doc, TTagLista<TKktTag> &members, bool &duplicate)
{
    members.clear();
    readGroup(group(doc, SSZM_KözkeresetiTársaságTagjai), members, duplicate, ttBeltag);
}

// Both groups go into one list with one flag, so a beltag and a kültag of the same name also count
// as duplicates. The beltag entries come first, and the blocks of the minutes keep that order.
void ReadBtMembers(const vk::xml::Document &doc, TTagLista<TBtTag> &members, bool &duplicate)
{
    members.clear();
    readGroup(group(doc, SSZM_BetétiTársaságBeltagja), members, duplicate, ttBeltag);
    readGroup(group(doc, SSZM_BetétiTársaságKültagja), members, duplicate, ttKültag);
}

void MatchKktContributions(const vk::xml::Document &doc, TTagLista<TKktTag> &members, bool &mismatch)
{
    matchContributions(doc, members, mismatch);
}

void MatchBtContributions(const vk::xml::Document &doc, TTagLista<TBtTag> &members, bool &mismatch)
{
    matchContributions(doc, members, mismatch);
}

void MatchKktVotes(const vk::xml::Document &doc, TTagLista<TKktTag> &members, bool &mismatch)
{
    matchVotes(doc, members, mismatch);
}

void MatchBtVotes(const vk::xml::Document &doc, TTagLista<TBtTag> &members, bool &mismatch)
{
    matchVotes(doc, members, mismatch);
}

// Expects the node that has Név as a direct child, such as the Személymutató nodes
// SZMMemberPersons hands out. The texts are taken as stored, without trimming.
TProcurator ReadSZMPerson(const Node &person)
{
    TProcurator p;
    p.Name = VKText(VKChild(person, SNév));
    p.MothersName = VKText(VKChild(person, QStringLiteral("AnyjaNeve")));
    const Node address = VKPath(person, {QStringLiteral("Lakóhely"), STagoltCím});
    p.Address.ZipNo = VKText(VKChild(address, QStringLiteral("Irsz")));
    p.Address.City = VKText(VKChild(address, QStringLiteral("Hely")));
    p.Address.PublicPlaceName = VKText(VKChild(address, QStringLiteral("Terület")));
    p.Address.PublicPlaceType = VKText(VKChild(address, QStringLiteral("Jelleg")));
    p.Address.HouseNo = VKText(VKChild(address, QStringLiteral("Hsz")));
    p.Address.Building = VKText(VKChild(address, QStringLiteral("Épület")));
    p.Address.Level = VKText(VKChild(address, QStringLiteral("Szint")));
    p.Address.Door = VKText(VKChild(address, QStringLiteral("Ajtó")));
    p.Address.District = VKText(VKChild(address, QStringLiteral("Ker")));
    p.Address.Staircase = VKText(VKChild(address, QStringLiteral("Lépcsőház")));
    return p;
}

QString ReadSZMPersonName(const Node &person)
{
    return VKText(VKChild(person, SNév));
}

QString ReadSZMCompanyFullName(const vk::xml::Document &doc)
{
    return trimmed(VKPath(root(doc), {SÁltalánosAdatok, QStringLiteral("CégNeveÉsRövidNeve"), QStringLiteral("Cégnév")}))
           + formWords(doc).Full;
}

QString ReadSZMCompanyShortName(const vk::xml::Document &doc)
{
    return trimmed(VKPath(root(doc), {SÁltalánosAdatok, QStringLiteral("CégNeveÉsRövidNeve"), QStringLiteral("RövidNév")}))
           + formWords(doc).Short;
}

QString ReadSZMSeatAddress(const vk::xml::Document &doc)
{
    QString result;
    // Each entry overwrites the one before, so the last seat entry decides. If that one has no
    // address node the result is empty, even when an earlier entry had one.
    for (const Node &address : seatAddresses(doc))
        result = address.isNull() ? QString() : RtfFrameworkServices().AddressToText(address);
    return result;
}

QString ReadSZMSeatCity(const vk::xml::Document &doc)
{
    // Takes the last entry, as ReadSZMSeatAddress does, so the city and the address come from the
    // same seat.
    QString result;
    for (const Node &address : seatAddresses(doc))
        result = trimmed(VKChild(address, QStringLiteral("Hely")));
    return result;
}

QString ReadSZMCapital(const vk::xml::Document &doc)
{
    return VKText(VKPath(root(doc), {SÁltalánosAdatok, QStringLiteral("TársaságVagyona"), SÖsszeg}));
}

QString ReadSZMMainActivity(const vk::xml::Document &doc)
{
    return VKText(VKPath(root(doc), {SÁltalánosAdatok, QStringLiteral("CégTevékenységiKöre"), QStringLiteral("Főtevékenység"),
                                     QStringLiteral("TevékenységiKörMegnevezés")}));
}

void ReadSZMActivities(const vk::xml::Document &doc, QStringList &activities)
{
    activities.clear();
    const Node list = VKPath(root(doc), {SÁltalánosAdatok, QStringLiteral("CégTevékenységiKöre"), QStringLiteral("Felsorolás")});
    for (const Node &entry : entries(list)) {
        const QString text = VKText(VKChild(entry, QStringLiteral("TevékenységiKörMegnevezés")));
        // Entries with no text are dropped, so activitiesBlock prints no blank paragraph for them.
        if (!text.isEmpty())
            activities.append(text);
    }
}

QString ReadSZMSigningDate(const vk::xml::Document &doc)
{
    QDate date;
    // The closing provisions hold the date as free text; when no date can be extracted from it,
    // today's date is used instead.
    if (ExtractDate(VKText(VKPath(root(doc), {SÁltalánosAdatok, QStringLiteral("ZáróRendelkezések"), QStringLiteral("Kelt")})),
                    date))
        return RtfDateText(date);
    return TodayDateText();
}

QString GenerateKktFoundingMinutes(const vk::xml::Document &doc, const Node &managingDirector, const Node &chairman,
                                   const TTagLista<TKktTag> &members)
{
    return generateMinutes(QStringLiteral("03ALAKULOJKV"), RtfTag_1TagNeve, doc, managingDirector, chairman, members);
}

QString GenerateBtFoundingMinutes(const vk::xml::Document &doc, const Node &managingDirector, const Node &chairman,
                                  const TTagLista<TBtTag> &members)
{
    return generateMinutes(QStringLiteral("06ALAKULOJKV"), RtfTag_BeltagNeve, doc, managingDirector, chairman, members);
}

// Uses no member list and no matching pass, so it can be called on its own; the signatory node
// must have the shape ReadSZMPerson reads.
QString GenerateSZMWarrant(const vk::xml::Document &doc, const Node &signatory, const TLawyer &lawyer)
{
    QString rtf = LoadRtfTemplate(QStringLiteral("MEGHAT"));
    const TProcurator person = ReadSZMPerson(signatory);
    rtf = StampRtfGenerator(rtf, RtfFileVersion());
    ReplaceTag(rtf, RtfTag_CégTeljesNeve, ReadSZMCompanyFullName(doc));
    ReplaceSignatoryTags(person, rtf);
    ReplaceTag(rtf, RtfTag_CégSzékhelyeHely, ReadSZMSeatCity(doc));
    ReplaceLawyerTags(lawyer, rtf);
    ReplaceTag(rtf, RtfTag_AlapítóOkiratKelte, ReadSZMSigningDate(doc));
    ReplaceTag(rtf, RtfTag_CégRövidNeve, ReadSZMCompanyShortName(doc));
    return rtf;
}

// An entry for a firm has no natural person's name: it is left out, or with keepUnnamed listed
// without a name, which keeps the choices in step with the entries.
QList<TSZMPersonChoice> SZMMemberPersons(const vk::xml::Document &doc, const QString &groupName, bool keepUnnamed)
{
    QList<TSZMPersonChoice> out;
    for (const Node &entry : entries(group(doc, groupName))) {
        const Node person = VKPath(entry, {STermészetesSzemély, SSzemélymutató});
        const QString name = VKText(VKChild(person, SNév));
        // Trimming serves this test only; the name offered keeps its stored spacing.
        if (!keepUnnamed && TrimSpacesAndControls(name).isEmpty())
            continue;
        out.append({name, person});
    }
    return out;
}

// In a Bt only the beltag group is offered, in a Kkt all named natural-person members; other forms
// give an empty list.
QList<TSZMPersonChoice> SZMWarrantPersons(const vk::xml::Document &doc)
{
    switch (GetSZMType(doc)) {
    case vkSZMBt:
        return SZMMemberPersons(doc, SSZM_BetétiTársaságBeltagja, false);
    case vkSZMKkt:
        return SZMMemberPersons(doc, SSZM_KözkeresetiTársaságTagjai, false);
    default:
        return {};
    }
}

// Gives a check as text, using the name of the question function that AskSZMCheck calls for it.
QString SZMCheckName(TSZMCheck check)
{
    switch (check) {
    case TSZMCheck::DuplicateMemberNames:
        return QStringLiteral("AskDuplicateMemberNames");
    case TSZMCheck::DepositMembersMismatch:
        return QStringLiteral("AskDepositMembersMismatch");
    case TSZMCheck::VoteShareMembersMismatch:
        return QStringLiteral("AskVoteShareMembersMismatch");
    }
    return {};
}

// Has the form checkedMembers expects of its callback: true means go on despite the finding, false
// means stop.
bool AskSZMCheck(TSZMCheck check)
{
    switch (check) {
    case TSZMCheck::DuplicateMemberNames:
        return AskDuplicateMemberNames();
    case TSZMCheck::DepositMembersMismatch:
        return AskDepositMembersMismatch();
    case TSZMCheck::VoteShareMembersMismatch:
        return AskVoteShareMembersMismatch();
    }
    return false;
}

namespace {

// Fills members in three steps, and the order matters: the passes need the names read first. Each
// step has its own flag, so a doubt the user has accepted is not asked about again at the next
// step. False means a question was refused, and members may then be partly filled.
template <typename T, typename Read, typename Contributions, typename Votes>
bool checkedMembers(const vk::xml::Document &doc, TTagLista<T> &members, const TSZMAsk &ask, Read read,
                    Contributions contributions, Votes votes)
{
    bool duplicate = false;
    read(doc, members, duplicate);
    if (duplicate && !ask(TSZMCheck::DuplicateMemberNames))
        return false;
    bool deposit = false;
    contributions(doc, members, deposit);
    if (deposit && !ask(TSZMCheck::DepositMembersMismatch))
        return false;
    bool vote = false;
    votes(doc, members, vote);
    // Without a mismatch the callback is not called and the result is true.
    return !vote || ask(TSZMCheck::VoteShareMembersMismatch);
}

} // namespace

// An empty optional means the user declined one of the questions, which keeps a refusal apart from
// a paper whose text happens to be empty.
std::optional<QString> GenerateCheckedKktFoundingMinutes(const vk::xml::Document &doc, const Node &managingDirector,
                                                         const Node &chairman, const TSZMAsk &ask)
{
    TTagLista<TKktTag> members;
    if (!checkedMembers(doc, members, ask, ReadKktMembers, MatchKktContributions, MatchKktVotes))
        return std::nullopt;
    return GenerateKktFoundingMinutes(doc, managingDirector, chairman, members);
}

std::optional<QString> GenerateCheckedBtFoundingMinutes(const vk::xml::Document &doc, const Node &managingDirector,
                                                        const Node &chairman, const TSZMAsk &ask)
{
    // The list lives for this call only, so a repeated run reads the document afresh and may ask
    // the same questions again.
    TTagLista<TBtTag> members;
    if (!checkedMembers(doc, members, ask, ReadBtMembers, MatchBtContributions, MatchBtVotes))
        return std::nullopt;
    return GenerateBtFoundingMinutes(doc, managingDirector, chairman, members);
}
