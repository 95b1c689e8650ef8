/*
 * Turns a founding-document model into RTF by replacing placeholders in template text. A value
 * travels from a model node through SzmNodeText or SzmAddressText to TextToRtf, and then into the
 * deed through FillDeedTag, while lists are built as filled rows and swapped in whole by
 * ReplaceDeedList. Tags and fixed wording take another route, DeedRtf, which leaves RTF control
 * words working. Alternatives are underlined by searching for their exact text, so a choice must
 * be marked before any tag inside it is filled. BuildContractDeed picks the builder by form; the
 * one piece of shared state is the activity-code hook.
 */
#include "rtf/UContractDeed.h"
#include "rtf/UContractDeedKit.h"

#include "rtf/RtfNeighbours.h"
#include "rtf/URTFUtils.h"
#include "rtf/Uvk4LORTFCommon.h"
#include "rtf/Uvk4LORTFEscape.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"
#include "framework/model/UTextUtils.h"

#include <QRegularExpression>

using namespace Uvk4SZM;

namespace {

// Returned by reference, so SetTeaorPrintingHook replaces the same object that IsTeaorPrintingOn
// calls. It starts as an empty hook.
TTeaorPrintingHook &TeaorHook()
{
    static TTeaorPrintingHook hook;
    return hook;
}

} // namespace

// ---------------------------------------------------------------------------
// The fill kit

QString SzmNodeText(const TvkNodeHandler *Handler)
{
    // Null is a normal argument here: callers such as FillPersonBlock pass it for a person or firm
    // that is absent, and the empty result then selects their default.
    if (!Handler)
        return {};
    const vk::xml::Node node = Handler->GetXMLNode();
    // An element with element children is refused, since peekText would run the text of all its
    // descendants together. A childless element is no text element either and reads as empty.
    if (node.isNull() || !(node.isAttribute() || node.isTextElement()))
        return {};
    // A date goes on the deed in the same Hungarian form as on every other
    // paper: the date fields of a template hold the XML's "yyyy-MM-dd" (some of
    // them in plain text elements); any other text stays as it is.
    return FormatRtfDate(TrimSpacesAndControls(node.peekText()));
}

QString SzmNodeRtf(const TvkNodeHandler *Handler)
{
    return TextToRtf(SzmNodeText(Handler));
}

// Default goes into the result unconverted, so it must already be RTF, while the node's text is
// escaped. SzmNodeText trims first, so a value of nothing but spaces also gets the default.
QString SzmNodeRtfOr(const TvkNodeHandler *Handler, const QString &Default)
{
    const QString text = SzmNodeText(Handler);
    return text.isEmpty() ? Default : TextToRtf(text);
}

QString SzmNodeRtfOrTab(const TvkNodeHandler *Handler)
{
    return SzmNodeRtfOr(Handler, DeedTab);
}

// The result is plain text: whoever puts it into a deed must pass it through TextToRtf, as
// SzmAddressRtfOr does.
QString SzmAddressText(const TvkNodeHandler *Handler)
{
    if (!Handler || Handler->GetXMLNode().isNull())
        return {};
    return AddressToText(Handler->GetXMLNode());
}

QString SzmAddressRtfOr(const TvkNodeHandler *Handler, const QString &Default)
{
    const QString text = SzmAddressText(Handler);
    return text.isEmpty() ? Default : TextToRtf(text);
}

QString SzmAddressRtfOrTab(const TvkNodeHandler *Handler)
{
    return SzmAddressRtfOr(Handler, DeedTab);
}

// Alternative is both the search key and the text to underline, so it must be in the RTF form the
// deed holds, control words included. Plain accented text has to go through DeedRtf first.
void UnderlineAlternative(QString &Rtf, const QString &Alternative)
{
    Rtf = ReplaceRtfTag(Rtf, Alternative, UnderlineRtfText(Alternative));
}

// Escapes characters from 0x80 up and copies ASCII as it is, so a backslash or brace keeps its RTF
// meaning: in "\tab Név" only the é is converted. Use it for the program's own wording and tags; a
// user's value needs TextToRtf, or a backslash in it would act as a control word.
QString DeedRtf(const QString &Text)
{
    QString out;
    out.reserve(Text.size() + 16);
    for (const QChar c : Text) {
        if (c.unicode() < 0x80)
            out += c;
        else
            out += RtfEscape(QString(c));
    }
    return out;
}

// The stored value must equal a choice's Value exactly, after trimming. The first match is
// underlined and ends the search; with no match the deed keeps its alternatives unmarked.
void MarkDeedChoice(QString &Rtf, const TvkNodeHandler *Handler, std::initializer_list<TDeedChoice> Choices)
{
    const QString value = SzmNodeText(Handler);
    for (const TDeedChoice &choice : Choices) {
        if (value == QString::fromUtf16(choice.Value)) {
            UnderlineAlternative(Rtf, DeedRtf(QString::fromUtf16(choice.Alternative)));
            return;
        }
    }
}

QString CountersignatureRtf(const QString &Stored, bool Base64)
{
    static const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$"));
    QString compact = Stored;
    // Base64 may be wrapped over several lines, and the breaks would spoil both the length test
    // and the pattern. Stored itself stays untouched for the fallback.
    compact.remove(QRegularExpression(QStringLiteral("[\\r\\n]")));
    // The flag is needed besides the pattern, because an ordinary eight-letter word such as
    // "Budapest" also has a length divisible by four and matches. With the flag set, "SGVsbG8="
    // passes and decodes to "Hello".
    if (Base64 && compact.size() % 4 == 0 && base64.match(compact).hasMatch()) {
        QString decoded;
        try {
            decoded = Base64DecodeText(compact, false);
        } catch (const std::exception &) {
            // A failed decode is treated like an empty one: printable becomes false and the stored
            // text is printed instead.
            decoded.clear();
        }
        bool printable = !decoded.isEmpty();
        // A control character other than CR, LF or tab means the decoded bytes are not readable
        // text, and one is enough to reject the whole.
        for (const QChar c : decoded)
            if (c.unicode() < 0x20 && c != u'\r' && c != u'\n' && c != u'\t')
                printable = false;
        if (printable) {
            QStringList lines;
            // Blank lines are dropped and the others trimmed, so the paragraphs follow each other
            // without gaps. Each line is escaped separately, before the join adds real control
            // words that must not be escaped.
            for (const QString &line : decoded.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n"))))
                if (!TrimSpacesAndControls(line).isEmpty())
                    lines << TextToRtf(TrimSpacesAndControls(line));
            return lines.join(QStringLiteral("\\par\r\n\\tab "));
        }
    }
    return TextToRtf(Stored);
}

void SetTeaorPrintingHook(TTeaorPrintingHook Hook)
{
    TeaorHook() = std::move(Hook);
}

bool IsTeaorPrintingOn()
{
    // The first test guards against calling an empty hook, which would throw; with no hook
    // installed, codes are not printed.
    return TeaorHook() && TeaorHook()();
}

// ---------------------------------------------------------------------------
// Rows, lists and tag tables

QString DeedDots(int Count)
{
    return QString(Count, u'.');
}

QString DeedEllipses(int Count)
{
    // \'85 is the ellipsis in code page 1250, written as an RTF hex escape, so it relies on the
    // deed declaring that code page.
    return QStringLiteral("\\'85").repeated(Count);
}

// Tag is given in plain text and converted here, so that accented letters match their escaped form
// in the template. Value is inserted as it is and must already be RTF.
void FillDeedTag(QString &Rtf, const QString &Tag, const QString &Value)
{
    Rtf = ReplaceRtfTag(Rtf, DeedRtf(Tag), Value);
}

QString DeedFill(const TDeedFill &Fill, const TvkNodeHandler *Handler)
{
    switch (Fill.Kind) {
    case TDeedFillKind::T:
        // The test is isNull, not isEmpty: a Default left unset gives DeedTab, while one set to an
        // empty string prints nothing for a missing value.
        return SzmNodeRtfOr(Handler, Fill.Default.isNull() ? DeedTab : Fill.Default);
    case TDeedFillKind::R:
        return SzmNodeRtf(Handler);
    case TDeedFillKind::A:
        return SzmAddressRtfOr(Handler, Fill.Default.isNull() ? DeedTab : Fill.Default);
    }
    return {};
}

void FillPersonBlock(QString &Row, const TSzemélymutató *P, const TCégAzonosító *F)
{
    // Only the first representative of the firm is used. A missing firm, a missing list and an
    // empty list all end as null, which the helpers below turn into DeedTab.
    const TKépviselőAdatai *representative =
        F && F->KépviseletreJogosultak && F->KépviseletreJogosultak->AlrovatCount() > 0
            ? F->KépviseletreJogosultak->GetAlrovat(0)
            : nullptr;
    // Both halves are filled whatever was passed: with P set and F null, the firm's tags still
    // become DeedTab, so no tag name is left in the row.
    FillDeedTag(Row, u"<Név>"_s, SzmNodeRtfOrTab(P ? P->Név : nullptr));
    FillDeedTag(Row, u"<Lakcím>"_s, SzmAddressRtfOrTab(P && P->Lakóhely ? P->Lakóhely->TagoltCím : nullptr));
    FillDeedTag(Row, u"<CégNév>"_s, SzmNodeRtfOrTab(F ? F->Név : nullptr));
    FillDeedTag(Row, u"<Cégjegyzékszám>"_s, SzmNodeRtfOrTab(F ? F->Cégjegyzékszám : nullptr));
    FillDeedTag(Row, u"<Székhely>"_s, SzmAddressRtfOrTab(F ? F->TagoltCím : nullptr));
    FillDeedTag(Row, u"<KépviseletreJogosultNeve>"_s,
                SzmNodeRtfOrTab(representative ? representative->Név : nullptr));
    FillDeedTag(Row, u"<KépviseletreJogosultLakcím>"_s,
                SzmAddressRtfOrTab(representative ? representative->TagoltCím : nullptr));
}

QString SignatoryRows(const QList<std::pair<const TvkNodeHandler *, const TvkNodeHandler *>> &Names)
{
    QString rows;
    for (const auto &[person, firm] : Names) {
        // The person's name takes precedence, and the firm's is the fallback. A pair with neither
        // adds no signature row.
        QString name = SzmNodeText(person);
        if (name.isEmpty())
            name = SzmNodeText(firm);
        if (name.isEmpty())
            continue;
        QString row = DeedRtf(u"\\par\\tab\\tab\\par\\tab Név: <AláíróNeve>\\par"_s) + DeedCrLf;
        FillDeedTag(row, u"<AláíróNeve>"_s, TextToRtf(name));
        rows += row;
    }
    return rows;
}

// Pattern covers the list's marker along with the \tab and \par around it where given. Empty Rows
// therefore remove the whole paragraph instead of leaving a blank one.
void ReplaceDeedList(QString &Rtf, const QString &Pattern, const QString &Rows)
{
    Rtf = ReplaceRtfTag(Rtf, DeedRtf(Pattern), Rows);
}

// ---------------------------------------------------------------------------
// Chapters every form shares

namespace {

// The activity as printed: optionally its code and "'08 ", then its name.
QString ActivityRtf(bool Teaor, const TvkNodeHandler *Code, const TvkNodeHandler *Name)
{
    const QString name = SzmNodeRtfOrTab(Name);
    // With codes on, code "6201" and name "X" give "6201'08 X". A missing name becomes DeedTab,
    // while a missing code adds nothing before the "'08 ".
    return Teaor ? SzmNodeRtf(Code) + u"'08 "_s + name : name;
}

// The two sides of a joint-signing group's sentence ("<first> és <second>").
// The Kft forms keep a group as a list of any number of members: all but the
// last are named on the first side, the last on the second. A group that
// holds the pair of the other forms reads it as it stands.
std::pair<QString, QString> JointSignatoriesRtf(const TAlrovat_Együttes &Group)
{
    // One filled field of the pair is enough to make the pair win; the member list is then not
    // read at all.
    const bool pair = !SzmNodeText(Group.EgyikJegyző).isEmpty() || !SzmNodeText(Group.MásikJegyző).isEmpty();
    QStringList members;
    // The cast is unchecked, so EgyüttJegyzők must hold TAlrovat_Név entries. Unnamed members are
    // skipped, which keeps stray commas out of the joined names.
    if (!pair && Group.EgyüttJegyzők)
        for (const TAlrovat *entry : Group.EgyüttJegyzők->Alrovatok())
            if (const QString name = SzmNodeText(static_cast<const TAlrovat_Név *>(entry)->Név); !name.isEmpty())
                members << TextToRtf(name);
    if (members.isEmpty())
        return {SzmNodeRtfOrTab(Group.EgyikJegyző), SzmNodeRtfOrTab(Group.MásikJegyző)};
    // takeLast has to run before the join below, or the last member would be named on both sides.
    // Members A, B, C give "A, B" and "C"; a lone A gives "A" and DeedTab.
    const QString last = members.size() > 1 ? members.takeLast() : DeedTab;
    return {members.join(u", "_s), last};
}

// The texts carry the template's own \i0, because the search runs over raw RTF. Changing the
// wording or a control word in a template means changing it here too, or the choice goes unmarked.
const TDeedChoice SeatChoices[] = {
    {u"a", u"a) \\i0 egyben a központi ügyintézés helye is."},
    {u"b", u"b) \\i0 nem azonos a központi ügyintézés helyével:"},
};

} // namespace

// The fixed parts of the model, such as ÁltalánosAdatok, Könyvvizsgáló and their sub-handlers, are
// dereferenced directly and must exist. The seat and the end of operation are list entries and are
// tested for null.
void FillCommonDeedChapters(QString &Rtf, const TSzerződésminta &Root)
{
    const TÁltalánosAdatok &áa = *Root.ÁltalánosAdatok;

    // 1. Names
    FillDeedTag(Rtf, u"<TársaságCégneve>"_s, SzmNodeRtfOrTab(áa.CégNeveÉsRövidNeve->CégNév));
    FillDeedTag(Rtf, u"<TársaságRövidCégneve>"_s, SzmNodeRtfOrTab(áa.CégNeveÉsRövidNeve->RövidNév));

    // 2. Foreign-language names
    ReplaceDeedList(
        Rtf, u"\\tab <<TársaságIdegenÉsRövidNevei>>\\par"_s,
        DeedRows<TAlrovat_CégIdegenNeveÉsRövidNeve>(áa.CégIdegenNeveÉsRövidNeve, [](const auto &e) {
            // Each entry starts from a fresh row with its own tags, filled before the rows enter
            // the deed; filling tags in the deed itself could not tell one entry from the next.
            QString row = DeedRtf(u"\\tab A társaság idegen nyelvű cégneve:\\~ <TársaságIdegenNyelvűCégneve>\\par"
                                  u"\\tab A társaság idegen nyelvű rövidített cégneve:  "
                                  u"<TársaságIdegenNyelvűRövidítettCégneve>\\par"_s);
            FillDeedTag(row, u"<TársaságIdegenNyelvűCégneve>"_s, SzmNodeRtfOrTab(e.CégNév));
            FillDeedTag(row, u"<TársaságIdegenNyelvűRövidítettCégneve>"_s, SzmNodeRtfOrTab(e.RövidNév));
            return row;
        }));

    // 3. Seat. The address is user text like every other value: converted.
    const auto *seat = DeedEntry<TAlrovat_Székhely>(áa.CégSzékhelye, 0);
    // Without a seat entry the tag is replaced by nothing, not by DeedTab, and neither seat
    // alternative is marked.
    FillDeedTag(Rtf, u"<TársaságSzékhelye>"_s, TextToRtf(seat ? SzmAddressText(seat->Cím) : QString()));
    if (seat) {
        MarkDeedChoice(Rtf, seat->ÜgyintézésHelye->Érték, {SeatChoices[0], SeatChoices[1]});
        FillDeedTag(Rtf, u"<TársaságKözpontiÜgyintézésHelye>"_s, SzmAddressRtfOrTab(seat->ÜgyintézésHelye->Cím));
    }

    // 4., 5. Sites and branches
    const auto siteRows = [](const TRovat *rovat, const QString &tag) {
        // The tag serves as both the row's text and the key replaced in it, which lets one lambda
        // build the site and the branch lists.
        return DeedRows<TAlrovat_Cím>(rovat, [&tag](const TAlrovat_Cím &e) {
            QString row = DeedRtf(u"\\tab "_s + tag + u"\\par "_s);
            FillDeedTag(row, tag, SzmAddressRtfOrTab(e.Cím));
            return row;
        });
    };
    ReplaceDeedList(Rtf, u"<<TársaságTelephelyei>>\\par"_s, siteRows(áa.CégTelephelye, u"<TársaságTelephelye>"_s));
    ReplaceDeedList(Rtf, u"<<TársaságFiókTelepei>>\\par"_s, siteRows(áa.CégFióktelepe, u"<TársaságFiókTelepe>"_s));

    // 6. Activities
    const bool teaor = IsTeaorPrintingOn();
    const TCégTevékenységiKöre &activities = *áa.CégTevékenységiKöre;
    FillDeedTag(Rtf, u"<Főtevékenység>"_s,
                ActivityRtf(teaor, activities.Főtevékenység->TEÁOR_08,
                            activities.Főtevékenység->TevékenységiKörMegnevezés));
    ReplaceDeedList(Rtf, u"<<EgyébTevékenységiKörök>>\\par"_s,
                    DeedRows(activities.Felsorolás, [teaor](const TAlrovat_CégTevékenységiKöre &e) {
                        QString row = DeedRtf(u"\\tab <EgyébTevékenységiKör>\\par "_s);
                        FillDeedTag(row, u"<EgyébTevékenységiKör>"_s,
                                    ActivityRtf(teaor, e.TEÁOR_08, e.TevékenységiKörMegnevezés));
                        return row;
                    }));

    // 7. Duration: marked before its tag is filled, since the b) text holds the tag.
    if (const auto *end = DeedEntry<TAlrovat_MűködésBefejezése>(áa.MűködésBefejezése, 0)) {
        MarkDeedChoice(Rtf, end->Érték,
                       {{u"határozatlan", u"a) \\i0 határozatlan"},
                        {u"határozott", u"b) \\i0 határozott, <MűködésIdőtartama>-ig"}});
        // An empty end date becomes 76 dots rather than DeedTab, leaving a dotted line before the
        // "-ig" ending.
        FillDeedTag(Rtf, u"<MűködésIdőtartama>"_s, SzmNodeRtfOr(end->BefejezésIdeje, DeedDots(76)));
    }

    // 8. Signing
    const TCégjegyzés &signing = *áa.Cégjegyzés;
    ReplaceDeedList(Rtf, u"\\tab <<ÖnállóCégjegyzésreJogosultak>>\\par"_s,
                    DeedRows(signing.Önálló, [](const TAlrovat_Név &e) {
                        QString row = DeedRtf(u"\\tab Név: <ÖnállóCégjegyzésreJogosult>\\par "_s);
                        FillDeedTag(row, u"<ÖnállóCégjegyzésreJogosult>"_s, SzmNodeRtfOrTab(e.Név));
                        return row;
                    }));
    // Captured by reference so the count runs on from row to row: the first group is lettered from
    // 0, the next from 1.
    int pair = 0;
    ReplaceDeedList(Rtf, u"\\i\\tab\\i0 <<EgyüttesCégjegyzésiJoggalRendelkezők>>\\par"_s,
                    DeedRows(signing.Együttes, [&pair](const TAlrovat_Együttes &e) {
                        // Loaded anew for each group, since filling the tags uses up the copy.
                        QString row = LoadRtfTemplate(u"CEGJEGYZES_EGYUTTES_SZM_RTFEXPORT"_s);
                        FillDeedTag(row, u"<S>"_s, TextToRtf(IntToLetters(pair++)));
                        const auto [first, second] = JointSignatoriesRtf(e);
                        FillDeedTag(row, u"<EgyüttesCégjegyzésiJoggalRendelkező1>"_s, first);
                        FillDeedTag(row, u"<EgyüttesCégjegyzésiJoggalRendelkező2>"_s, second);
                        return row;
                    }));

    // 9. Auditor
    const TKönyvvizsgáló &auditor = *áa.Könyvvizsgáló;
    // The stored values end in a full stop, which belongs to the comparison. The "a)" and "b)"
    // prefixes matter as well: "működik." alone would also be found inside "nem működik.".
    MarkDeedChoice(Rtf, auditor.ÁllandóKönyvvizsgáló,
                   {{u"működik.", u"a) \\i0 működik."}, {u"nem működik.", u"b) \\i0 nem működik."}});
    const TCégAzonosító *auditFirm = auditor.Cégmutató->CégAzonosító;
    // These tags are filled whichever auditor choice was marked, so unused fields print as
    // DeedTab. The opening bracket is part of the key and keeps <KönyvvizsgálóNeve> from matching
    // inside <HelyettesKönyvvizsgálóNeve>.
    const std::pair<const char16_t *, QString> auditorTags[] = {
        {u"<KönyvvizsgálóNeve>", SzmNodeRtfOrTab(auditor.Személymutató->Név)},
        {u"<KönyvvizsgálóLakcíme>", SzmAddressRtfOrTab(auditor.Személymutató->Lakóhely->TagoltCím)},
        {u"<KönyvvizsgálóNyilvántartásiSzáma>", SzmNodeRtfOrTab(auditor.KamaraiNyilvántartásiSzám)},
        {u"<KönyvvizsgálóCégNeve>", SzmNodeRtfOrTab(auditFirm->Név)},
        {u"<KönyvvizsgálóCégjegyzékSzáma>", SzmNodeRtfOrTab(auditFirm->Cégjegyzékszám)},
        {u"<KönyvvizsgálóSzékhelye>", SzmAddressRtfOrTab(auditFirm->TagoltCím)},
        {u"<KönyvvizsgálóFelelősSzemélyNeve>", SzmNodeRtfOrTab(auditor.SzemélyiFelelős->Személymutató->Név)},
        {u"<KönyvvizsgálóFelelősSzemélyNyilvántartásiSzáma>",
         SzmNodeRtfOrTab(auditor.SzemélyiFelelős->KamaraiNyilvántartásiSzám)},
        {u"<KönyvvizsgálóFelelősSzemélyLakcíme>",
         SzmAddressRtfOrTab(auditor.SzemélyiFelelős->Személymutató->Lakóhely->TagoltCím)},
        {u"<HelyettesKönyvvizsgálóNeve>", SzmNodeRtfOrTab(auditor.Helyettes->Személymutató->Név)},
        {u"<HelyettesKönyvvizsgálóLakcíme>",
         SzmAddressRtfOrTab(auditor.Helyettes->Személymutató->Lakóhely->TagoltCím)},
        {u"<HelyettesKönyvvizsgálóMegbízásKezdete>", SzmNodeRtfOrTab(auditor.MegbízásKezdete)},
        {u"<HelyettesKönyvvizsgálóMegbízásLejárata>", SzmNodeRtfOrTab(auditor.MegbízásVége)},
    };
    for (const auto &[tag, value] : auditorTags)
        FillDeedTag(Rtf, QString::fromUtf16(tag), value);
}

// Fills two independent choices with the list of managers between them. A value matching neither
// alternative leaves that choice unmarked, but the list is still replaced.
void FillDeedCompanyManagers(QString &Rtf, const TSzerződésminta &Root)
{
    const TCégvezető &managers = *Root.ÁltalánosAdatok->Cégvezető;
    MarkDeedChoice(Rtf, managers.Érték,
                   {{u"sor kerülhet.", u"a) \\i0 sor kerülhet."}, {u"nem kerülhet sor.", u"b) \\i0 nem kerülhet sor."}});
    ReplaceDeedList(Rtf, u"\\tab <<Cégvezetők>>\\par"_s,
                    DeedRows(managers.KinevezettMunkavállaló, [](const TAlrovat_Cégvezető &e) {
                        // The \r\n pairs are real line breaks in the RTF source, which readers
                        // ignore; the paragraphs come from \par. DeedRtf passes both through
                        // because they are ASCII.
                        QString row = DeedRtf(u"\\tab Név: <CégvezetőNeve>\\par\r\n"
                                              u"\\tab Lakcím: <CégvezetőLakcíme>\\par\r\n"
                                              u"\\tab Kinevezés kezdő időpontja: <CégvezetőKinevezésIdőpontja>\\par\r\n"
                                              u"\\par\r\n"_s);
                        FillDeedTag(row, u"<CégvezetőNeve>"_s, SzmNodeRtfOrTab(e.Személymutató->Név));
                        FillDeedTag(row, u"<CégvezetőLakcíme>"_s,
                                    SzmAddressRtfOrTab(e.Személymutató->Lakóhely->TagoltCím));
                        FillDeedTag(row, u"<CégvezetőKinevezésIdőpontja>"_s, SzmNodeRtfOrTab(e.KinevezésIdőpontja));
                        return row;
                    }));
    MarkDeedChoice(Rtf, managers.ÁltalánosKépviseletiJog,
                   {{u"biztosíthat.", u"a) \\i0 biztosíthat."}, {u"nem biztosíthat.", u"b) \\i0 nem biztosíthat."}});
}

// ---------------------------------------------------------------------------
// Entry

std::optional<QString> ContractDeedTemplateName(TvkSZMType Form)
{
    // Lists the same four forms as BuildContractDeed; a new form has to be added to both switches,
    // or one of them will report it as having no deed.
    switch (Form) {
    case vkSZMKft:
        return u"09_KFT_SZM_RTFEXPORT"_s;
    case vkSZM1szKft:
        return u"09_EGYSZ_KFT_SZM_RTFEXPORT"_s;
    case vkSZMBt:
        return u"06_BT_SZM_RTFEXPORT"_s;
    case vkSZMZrt:
        return u"10_ZRT_SZM_RTFEXPORT"_s;
    default:
        return std::nullopt;
    }
}

QString LoadStampedDeed(const QString &Name)
{
    return StampRtfGenerator(LoadRtfTemplate(Name), RtfFileVersion());
}

std::optional<QString> BuildContractDeed(const TSzerződésminta &Root, TvkSZMType Form)
{
    switch (Form) {
    case vkSZMKft:
        return BuildKftContractDeed(Root);
    case vkSZM1szKft:
        return BuildOneMemberKftContractDeed(Root);
    case vkSZMBt:
        return BuildBtContractDeed(Root);
    case vkSZMZrt:
        return BuildZrtContractDeed(Root);
    default:
        // An empty optional means the form has no deed of this kind, which callers can tell apart
        // from a deed whose text is empty.
        return std::nullopt;
    }
}
