// The deeds of a one-member Kft, a Bt and a Zrt: their own chapters; the shared
// ones come from the common and Kft chapter fills.

#include "rtf/UContractDeedKft.h"

#include "rtf/URTFUtils.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

using namespace Uvk4SZM;

namespace {

// ---------------------------------------------------------------------------
// One-member Kft

void FillOneMemberFounder(QString &Rtf, const TSzerződésminta &Root)
{
    // A one-member company has one founder, so the first entry of the member list is enough.
    // DeedEntry gives null for a missing or empty list, and that null is carried on through n, f
    // and representative. The seven tags below are then still filled, with a null node passed in
    // place of the stored one.
    const auto *founder = DeedEntry<TAlrovat_KftTagokAdatai>(Root.CégformátólFüggőAdatok->KftTagokAdatai, 0);
    const TSzemélymutató *n = founder ? founder->TermészetesSzemély->Személymutató : nullptr;
    const TCégAzonosító *f = founder ? founder->Cégmutató->CégAzonosító : nullptr;
    // The first representative of the founding firm is taken. The count is tested before
    // GetAlrovat(0), so a firm without representatives gives null instead of a read past the end
    // of its list; f is tested before that because it is null when there is no founder.
    const TKépviselőAdatai *representative =
        f && f->KépviseletreJogosultak->AlrovatCount() > 0 ? f->KépviseletreJogosultak->GetAlrovat(0) : nullptr;
    // Person tags and firm tags are both filled, whichever kind of founder is stored. The half
    // that does not apply gets the tab filler, so no bare tag is left in the deed.
    FillDeedTag(Rtf, u"<TársaságAlapítójánakNeve>"_s, SzmNodeRtfOrTab(n ? n->Név : nullptr));
    FillDeedTag(Rtf, u"<TársaságAlapítójánakLakcíme>"_s, SzmAddressRtfOrTab(n ? n->Lakóhely->TagoltCím : nullptr));
    FillDeedTag(Rtf, u"<AlapítóCégCégnév>"_s, SzmNodeRtfOrTab(f ? f->Név : nullptr));
    FillDeedTag(Rtf, u"<AlapítóCégCégjegyzékSzám>"_s, SzmNodeRtfOrTab(f ? f->Cégjegyzékszám : nullptr));
    FillDeedTag(Rtf, u"<AlapítóCégSzékhely>"_s, SzmAddressRtfOrTab(f ? f->TagoltCím : nullptr));
    FillDeedTag(Rtf, u"<KépviseletreJogosultNeve>"_s, SzmNodeRtfOrTab(representative ? representative->Név : nullptr));
    FillDeedTag(Rtf, u"<KépviseletreJogosultLakcím>"_s,
                SzmAddressRtfOrTab(representative ? representative->TagoltCím : nullptr));
}

// Writes the capital as three pairs, total, cash and non-cash, each as a figure and in words. The
// amounts are printed as stored; nothing is added up or compared here. TársaságVagyona and its two
// parts are dereferenced directly, so Root must have them.
void FillOneMemberCapital(QString &Rtf, const TSzerződésminta &Root)
{
    const TTársaságVagyona &c = *Root.ÁltalánosAdatok->TársaságVagyona;
    FillDeedTag(Rtf, u"<TörzsTőke>"_s, SzmNodeRtfOrTab(c.Összeg));
    FillDeedTag(Rtf, u"<TörzsTőkeSzövegesen>"_s, SzmNodeRtfOrTab(c.Szövegesen));
    // An absent amount becomes a line of 18 full stops to write on, while the total above falls
    // back to a tab. The closing bracket belongs to the tag: without it <TörzsTőke> would also
    // match the start of <TörzsTőkeKészpénz>.
    FillDeedTag(Rtf, u"<TörzsTőkeKészpénz>"_s, SzmNodeRtfOr(c.Készpénz->Összeg, DeedDots(18)));
    FillDeedTag(Rtf, u"<TörzsTőkeKészpénzSzövegesen>"_s, SzmNodeRtfOrTab(c.Készpénz->Szövegesen));
    FillDeedTag(Rtf, u"<TörzsTőkeNempénzbeli>"_s, SzmNodeRtfOr(c.NemPénzbeliHozzájárulás->Összeg, DeedDots(18)));
    FillDeedTag(Rtf, u"<TörzsTőkeNempénzbeliSzövegesen>"_s, SzmNodeRtfOrTab(c.NemPénzbeliHozzájárulás->Szövegesen));
}

void FillOneMemberDeposit(QString &Rtf, const TSzerződésminta &Root)
{
    // With a single member there is a single deposit, so index 0 is read and no rows are built for
    // members; the only list in this chapter is that of the non-cash items.
    const auto *d = DeedEntry<TAlrovat_TagokTörzsbetétje>(Root.ÁltalánosAdatok->TagokTörzsbetétje, 0);
    // Without a deposit entry the chapter is left as the template has it: none of the tags or
    // choices below are touched.
    if (!d)
        return;
    FillDeedTag(Rtf, u"<TörzsbetétesNeve>"_s, SzmNodeRtfOrTab(d->Név));
    FillDeedTag(Rtf, u"<TörzsbetétÖsszege>"_s, SzmNodeRtfOrTab(d->Összeg));
    FillDeedTag(Rtf, u"<TörzsbetétÖsszetételeKészpénz>"_s, SzmNodeRtfOrTab(d->Készpénz->Összeg));
    FillDeedTag(Rtf, u"<CégbejegyzésigSzolgáltatandóÖsszeg>"_s,
                SzmNodeRtfOr(d->Készpénz->CégbejegyzésigSzolgáltatandóÖsszeg, DeedEllipses(5)));
    // The two payment places are stored in two separate fields, so this test and the next are
    // independent and both places can end up underlined. The searched text goes through DeedRtf
    // because it has to equal the template's encoded form, not the readable one.
    if (SzmNodeText(d->Készpénz->SzolgáltatásMódja1) == u"számla"_s)
        Rtf = ReplaceRtfTag(Rtf, DeedRtf(u"befizetés a társaság pénzforgalmi számlájára"_s),
                            DeedRtf(u"befizetés \\ul a társaság pénzforgalmi számlájára\\ulnone"_s));
    if (SzmNodeText(d->Készpénz->SzolgáltatásMódja2) == u"házipénztár"_s)
        Rtf = ReplaceRtfTag(Rtf, DeedRtf(u"a társaság házipénztárába."_s),
                            DeedRtf(u"\\ul a társaság házipénztárába\\ulnone ."_s));
    FillDeedTag(Rtf, u"<PénzbetétRendelkezésreBocsátásIdeje>"_s,
                SzmNodeRtfOr(d->Készpénz->RendelkezésreBocsátásIdeje, DeedEllipses(14)));
    // The pattern takes in the tab and the paragraph end, so the whole placeholder paragraph is
    // replaced and each row brings its own \par. A missing or empty item list gives an empty
    // string, and the placeholder goes without leaving a row.
    ReplaceDeedList(Rtf, u"\\tab <<TörzsbetétNemPénzbeliMegnevezéseÉsÉrtéke>>\\par"_s,
                    DeedRows(d->NemPénzbeliHozzájárulás, [](const TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás &item) {
                        // Each item starts from a fresh copy of the line and is filled before the
                        // rows are joined. FillDeedTag replaces every occurrence of a tag, so
                        // filling after joining would give all the rows the first item's name and
                        // value.
                        QString line =
                            DeedRtf(u"\\tab     megnevezése: <NemPénzbeliNév> értéke: <NemPénzbeliÉrték> Ft\\par"_s);
                        FillDeedTag(line, u"<NemPénzbeliNév>"_s, SzmNodeRtfOr(item.Megnevezés, DeedDots(79)));
                        FillDeedTag(line, u"<NemPénzbeliÉrték>"_s, SzmNodeRtfOrTab(item.Érték));
                        return line;
                    }));
}

// Builds one fragment per managing director: person block, then mandate, then the employment
// sentence, all on the row's own string before it is put into the deed. The tags of one director
// therefore cannot take the values of another.
void FillOneMemberDirectors(QString &Rtf, const TSzerződésminta &Root)
{
    ReplaceDeedList(
        Rtf, u"\\tab <<Ügyvezetők>>\\par"_s,
        DeedRows<TAlrovat_TársaságÜgyvezetője>(Root.CégformátólFüggőAdatok->TársaságÜgyvezetője, [](const auto &e) {
            QString row = LoadRtfTemplate(u"09_EGYSZ_KFT_UGYVEZETO_SZM_RTFEXPORT"_s);
            FillPersonBlock(row, e.SzemélyMutató, e.CégAzonosító);
            FillDeedMandate(row, e.MegbízásIdeje);
            const QString value = SzmNodeText(e.MegbízásMódja);
            // This has to match the fragment to the character, including the two spaces before
            // "látja". The Bt sentence in BtEmployment has one space there, so the two constants
            // cannot be merged.
            const QString sentence =
                u"A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban / munkaviszonyban  látja el."_s;
            if (value == u"megbízási jogviszonyban"_s)
                row = ReplaceRtfTag(row, DeedRtf(sentence),
                                    DeedRtf(u"A vezető tisztségviselő a társaság ügyvezetését \\ul megbízási "
                                            u"jogviszonyban\\ulnone  / munkaviszonyban  látja el."_s));
            else if (value == u"munkaviszonyban"_s)
                row = ReplaceRtfTag(row, DeedRtf(sentence),
                                    DeedRtf(u"A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban "
                                            u"/ \\ul munkaviszonyban\\ulnone   látja el."_s));
            return row;
        }));
}

// The founder signs alone, so this form fills one signature tag instead of passing a signatory
// list to FillDeedClosing as the Bt and Zrt deeds do.
void FillOneMemberClosing(QString &Rtf, const TSzerződésminta &Root)
{
    const TZáróRendelkezések &z = *Root.ÁltalánosAdatok->ZáróRendelkezések;
    // Each pair holds the stored value first and then the alternative as the template writes it,
    // with its letter and formatting codes. The first is compared with the data and the second
    // with the RTF, so a change in the template wording concerns the second only.
    MarkDeedChoice(Rtf, z.KözzétételMódja->Érték,
                   {{u"a Cégközlönyben", u"a)\\~ \\i0 a Cégközlönyben"},
                    {u"a társaság honlapján", u"b)\\~ \\i0 a társaság honlapján"}});
    FillDeedTag(Rtf, u"<Kelt>"_s, SzmNodeRtfOr(z.Kelt, DeedDots(73)));
    const TDeedSignatories names = DeedVotingSignatories(Root.CégformátólFüggőAdatok->KftTagokAdatai);
    QString name;
    // The first signatory is used, with the person's name preferred and the firm's name taken when
    // the person's is empty. The emptiness test has to come before first(), which must not be
    // called on an empty QList; with no signatory the name stays empty.
    if (!names.isEmpty()) {
        name = SzmNodeText(names.first().first);
        if (name.isEmpty())
            name = SzmNodeText(names.first().second);
    }
    FillDeedTag(Rtf, u"<AlapítóAláírása>"_s, TextToRtf(name));
    // The text is read once to decide between the tab filler and the countersignature. The true
    // goes with the note on TClosingLiterals that the Kft forms keep this field in Base64; the Bt
    // and Zrt closings leave that flag at its default, false.
    const QString countersignature = SzmNodeText(z.Ellenjegyezte);
    FillDeedTag(Rtf, u"<JogiKépviselőNeve>"_s,
                countersignature.isEmpty() ? DeedTab : CountersignatureRtf(countersignature, true));
    FillDeedTag(Rtf, u"<JogiKépviselőKASZ>"_s, SzmNodeRtfOrTab(z.KASZ));
}

} // namespace

// Loads the full template once and passes the same string through the chapter fills, each
// replacing its own tags in place. Director and closing chapters use the one-member versions
// above, because their sentence and signature tag differ from what the shared fills are given
// elsewhere.
QString BuildOneMemberKftContractDeed(const TSzerződésminta &Root)
{
    QString rtf = LoadStampedDeed(u"09_EGYSZ_KFT_SZM_RTFEXPORT"_s);
    FillCommonDeedChapters(rtf, Root);
    FillOneMemberFounder(rtf, Root);
    FillOneMemberCapital(rtf, Root);
    FillOneMemberDeposit(rtf, Root);
    FillDeedDividendAdvance(rtf, Root.ÁltalánosAdatok->NyereségFelosztása->OsztalékelőlegHatározat);
    FillOneMemberDirectors(rtf, Root);
    FillDeedCompanyManagers(rtf, Root);
    // The chapter code is shared between forms; the fragment name decides which row layout is
    // loaded. The Zrt deed calls the same function with its own fragment.
    FillDeedSupervisoryBoard(rtf, Root, u"09_KFT_FELUGYELOBIZOTTSAG_SZM_RTFEXPORT"_s);
    FillOneMemberClosing(rtf, Root);
    return rtf;
}

// ---------------------------------------------------------------------------
// Bt

namespace {

// Serves both as the text to search for and as the plain fallback. Fragments are searched for it
// as it stands, the main Bt template with a digit in front, so an edit here affects
// BtAuthorisedRow, FillBtManagement and BtEmploymentFor together.
const QString BtEmployment = u"A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban / munkaviszonyban látja el."_s;

// The employment sentence for the stored mode: underlined for a known mode, plain otherwise.
QString BtEmploymentFor(const TvkNodeHandler *Mode)
{
    // The result is already in template form, so callers hand it to ReplaceRtfTag as it is;
    // running it through DeedRtf again would encode it twice.
    const QString value = SzmNodeText(Mode);
    if (value == u"megbízási jogviszonyban"_s)
        return DeedRtf(u"A vezető tisztségviselő a társaság ügyvezetését \\ul megbízási jogviszonyban\\ulnone  / "
                       u"munkaviszonyban látja el."_s);
    if (value == u"munkaviszonyban"_s)
        return DeedRtf(u"A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban / \\ul "
                       u"munkaviszonyban\\ulnone  látja el."_s);
    // The plain sentence is returned rather than an empty string because callers replace the
    // searched text in any case. For a numbered sentence this still matters: "1A vezető..."
    // becomes "A vezető...", so the digit goes even when the mode is unknown.
    return DeedRtf(BtEmployment);
}

// Builds the rows of one partner list from the given fragment. The counter is local to the call,
// so general and limited partners are each numbered from 1. Entries are cast to TAlrovat_TagBase
// without a run-time check, so the list passed in must hold types derived from it.
QString BtPartnerRows(const TRovat *Partners, const QString &Fragment)
{
    int position = 0;
    return DeedRows<TAlrovat_TagBase>(Partners, [&](const TAlrovat_TagBase &e) {
        QString row = LoadRtfTemplate(Fragment);
        // The increment comes before the use: the first partner gets 1, the second 2. The number
        // follows list order and is not read from the data.
        FillDeedTag(row, u"<S>"_s, TextToRtf(QString::number(++position)));
        FillPersonBlock(row, e.TermészetesSzemély->Személymutató, e.Cégmutató->CégAzonosító);
        return row;
    });
}

// Fills the company assets in the same three pairs as the one-member capital, but with this form's
// own fillers, and adds the list of non-cash contributions. The filler lengths differ from tag to
// tag, so they are given at each call rather than shared.
void FillBtAssets(QString &Rtf, const TSzerződésminta &Root)
{
    const TTársaságVagyona &v = *Root.ÁltalánosAdatok->TársaságVagyona;
    FillDeedTag(Rtf, u"<Vagyon>"_s, SzmNodeRtfOr(v.Összeg, DeedDots(18)));
    FillDeedTag(Rtf, u"<VagyonSzövegesen>"_s, SzmNodeRtfOr(v.Szövegesen, DeedDots(22)));
    FillDeedTag(Rtf, u"<VagyonKészpénz>"_s, SzmNodeRtfOr(v.Készpénz->Összeg, DeedEllipses(10)));
    FillDeedTag(Rtf, u"<VagyonKészpénzSzövegesen>"_s, SzmNodeRtfOrTab(v.Készpénz->Szövegesen));
    // The filler is nine ellipses and one full stop. DeedEllipses returns RTF escapes and the full
    // stop reads the same in RTF, so the two can be joined without further encoding.
    FillDeedTag(Rtf, u"<VagyonNempénzbeli>"_s, SzmNodeRtfOr(v.NemPénzbeliHozzájárulás->Összeg, DeedEllipses(9) + u"."_s));
    FillDeedTag(Rtf, u"<VagyonNempénzbeliSzövegesen>"_s, SzmNodeRtfOrTab(v.NemPénzbeliHozzájárulás->Szövegesen));
    ReplaceDeedList(Rtf, u"\\tab <<VagyonNempénzbeliHozzájárulások>>\\par"_s,
                    DeedRows(v.NemPénzbeliHozzájárulás->Felsorolás, [](const TAlrovat_Hozzájárulás &e) {
                        // The row text is written here and not loaded from a fragment. \~ is the
                        // non-breaking space of RTF, which keeps "értéke:" from being parted from
                        // the gap before it, and the space after \par only ends the control word.
                        QString row = DeedRtf(u"\\tab <NemPénzbeliHozzájárulás>\\~\\~értéke: "
                                              u"<NemPénzbeliHozzájárulásÉrtéke>\\par "_s);
                        FillDeedTag(row, u"<NemPénzbeliHozzájárulás>"_s, SzmNodeRtfOr(e.Megnevezés, DeedDots(71)));
                        FillDeedTag(row, u"<NemPénzbeliHozzájárulásÉrtéke>"_s, SzmNodeRtfOrTab(e.Érték));
                        return row;
                    }));
}

// One contribution row. Every non-cash item of the partner gets its own item
// line: the fragment's item line is repeated per item.
QString BtContributionRow(const TAlrovat_TagokTörzsbetétje &e, int Position)
{
    // The partner's own tags are filled first, on the whole fragment. The item line is handled
    // afterwards, because it has to be copied while its item tags are still unfilled.
    QString row = LoadRtfTemplate(u"06_BT_TAGOK_VAGYONI_HOZZAJARULASA_SZM_RTFEXPORT"_s);
    FillDeedTag(row, u"<S>"_s, TextToRtf(QString::number(Position)));
    FillDeedTag(row, u"<Név>"_s, SzmNodeRtfOrTab(e.Név));
    FillDeedTag(row, u"<Összeg>"_s, SzmNodeRtfOrTab(e.Összeg));
    FillDeedTag(row, u"<Összetétel>"_s, SzmNodeRtfOrTab(e.Készpénz->Összeg));
    FillDeedTag(row, u"<RendelkezésreBocsátásIdeje>"_s, SzmNodeRtfOrTab(e.Készpénz->RendelkezésreBocsátásIdeje));
    // Here one field holds either place, so the branches exclude each other. The one-member deed
    // reads "házipénztár" from SzolgáltatásMódja2 instead. Any other value leaves both places
    // plain.
    const QString mode = SzmNodeText(e.Készpénz->SzolgáltatásMódja1);
    const QString places = u"a társaság pénzforgalmi számlájára / a társaság házipénztárába"_s;
    if (mode == u"számla"_s)
        row = ReplaceRtfTag(row, DeedRtf(places),
                            DeedRtf(u"\\ul a társaság pénzforgalmi számlájára\\ulnone  / a társaság házipénztárába"_s));
    else if (mode == u"házipénztár"_s)
        row = ReplaceRtfTag(row, DeedRtf(places),
                            DeedRtf(u"a társaság pénzforgalmi számlájára / \\ul a társaság házipénztárába\\ulnone "_s));
    // The fragment is cut into its raw lines so that one of them can be repeated. Splitting and
    // joining use the same separator, so all other lines come back unchanged.
    QStringList lines = row.split(DeedCrLf);
    // The tag is encoded before the search because contains() looks at raw RTF, where the accented
    // letters are not stored as they read.
    const QString itemTag = DeedRtf(u"<NemPénzbeliNév>"_s);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).contains(itemTag))
            continue;
        // This copy is the pattern for every item and keeps its tags unfilled. The value and date
        // tags must stand on this same line: the fills below see nothing but the copy, so a tag
        // moved to another line of the fragment would stay unfilled.
        const QString itemLine = lines.at(i);
        QStringList items;
        // A partner without a contribution list is allowed; items then stays empty, just as for a
        // list with no entries.
        if (e.NemPénzbeliHozzájárulás)
            for (const TAlrovat *entry : e.NemPénzbeliHozzájárulás->Alrovatok()) {
                const auto &item = *static_cast<const TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás *>(entry);
                QString line = itemLine;
                FillDeedTag(line, u"<NemPénzbeliNév>"_s, SzmNodeRtfOr(item.Megnevezés, DeedEllipses(8) + u".."_s));
                FillDeedTag(line, u"<NemPénzbeliÉrték>"_s, SzmNodeRtfOr(item.Érték, DeedDots(28)));
                FillDeedTag(line, u"<NPRendelkezésreBocsátásIdeje>"_s, SzmNodeRtfOrTab(item.RendelkezésreBocsátásIdeje));
                items << line;
            }
        // All item lines go into the one slot of the old line. Two items give "first\r\nsecond" at
        // index i; no items give an empty slot, which leaves a bare line break that RTF readers
        // ignore.
        lines[i] = items.join(DeedCrLf);
        // One item line is expected per fragment, so the search ends at the first match.
        break;
    }
    return lines.join(DeedCrLf);
}

// Marks how profit and loss are shared, then lists the partners' shares. The list is written
// whichever alternative is stored, so it is up to the data to leave it empty when the sharing
// follows the contributions.
void FillBtProfitAndLoss(QString &Rtf, const TSzerződésminta &Root)
{
    const TNyereségFelosztása &p = *Root.ÁltalánosAdatok->NyereségFelosztása;
    // The stored value of the first alternative ends in a comma while the printed text ends in a
    // full stop. They are compared with different things, so neither may be adjusted to match the
    // other.
    MarkDeedChoice(Rtf, p.Érték,
                   {{u"a vagyoni hozzájárulásuk arányában oszlik meg,", u"a)\\~ \\i0 a vagyoni hozzájárulásuk arányában oszlik meg."},
                    {u"az alábbi arányban oszlik meg azzal, hogy a nyereségből vagy a veszteség viseléséből egyik tagot sem lehet kizárni:",
                     u"b)\\~ az \\i0 alábbi arányban oszlik meg azzal, hogy a nyereségből vagy a veszteség viseléséből egyik tagot sem lehet kizárni:"}});
    ReplaceDeedList(Rtf, u"\\tab <<TagokNyereségeVesztesége>>\\par"_s,
                    DeedRows(p.Felsorolás, [](const TAlrovat_NyereségFelosztása &e) {
                        // Profit and loss shares are separate fields with separate fillers, 35 and
                        // 40 full stops, so one can be given while the other stays a line to fill
                        // in.
                        QString row = LoadRtfTemplate(u"06_BT_TAGOK_NYERESEGE_VESZTESEGE_SZM_RTFEXPORT"_s);
                        FillDeedTag(row, u"<Név>"_s, SzmNodeRtfOrTab(e.Név));
                        FillDeedTag(row, u"<NyereségMegosztásánakAránya>"_s, SzmNodeRtfOr(e.Arány, DeedDots(35)));
                        FillDeedTag(row, u"<VeszteségViselésénekAránya>"_s, SzmNodeRtfOr(e.VeszteségArány, DeedDots(40)));
                        return row;
                    }));
}

// Fills frequency, place, quorum and votes of the members' meeting. In the first three, the choice
// is marked before the tag inside it is filled, and that order must be kept.
void FillBtMeeting(QString &Rtf, const TSzerződésminta &Root)
{
    const TTagokGyűlése &m = *Root.CégformátólFüggőAdatok->TagokGyűlése;
    // The second alternative contains <TaggyűlésGyakoriságHónap> and is searched for with the tag
    // still in it. If the tag were filled first, say with 6, the RTF would read "b) 6  hónapi
    // gyakorisággal" and the alternative would no longer be found.
    MarkDeedChoice(Rtf, m.Gyakoriság,
                   {{u"legalább egyszer", u"a) \\i0 legalább egyszer"},
                    {u"hónapi gyakorisággal", u"b) \\i0 <TaggyűlésGyakoriságHónap>  hónapi gyakorisággal"}});
    FillDeedTag(Rtf, u"<TaggyűlésGyakoriságHónap>"_s, SzmNodeRtfOr(m.Hónap, DeedEllipses(9) + u"."_s));
    MarkDeedChoice(Rtf, m.Helyszín,
                   {{u"székhelyére vagy telephelyére.", u"a) \\i0 székhelyére vagy telephelyére."},
                    {u"címre.", u"b) \\i0 <TaggyűlésCím> címre."}});
    FillDeedTag(Rtf, u"<TaggyűlésCím>"_s, SzmAddressRtfOr(m.TagoltCím, DeedEllipses(38)));
    // The same order applies: <SzavazásraJogosultSzázalék> is part of the searched text of the
    // second alternative, so the percentage is filled on the line after the marking.
    MarkDeedChoice(Rtf, m.Határozatképesség,
                   {{u"több mint felét képviselő szavazásra jogosult tag", u"a) több mint felét képviselő szavazásra jogosult tag"},
                    {u"%-át képviselő szavazásra jogosult tag",
                     u"b) <SzavazásraJogosultSzázalék> %-át képviselő szavazásra jogosult tag"}});
    FillDeedTag(Rtf, u"<SzavazásraJogosultSzázalék>"_s, SzmNodeRtfOr(m.HatározatképességSzázalék, DeedEllipses(1)));
    MarkDeedChoice(Rtf, m.SzavazatMegosztása->Érték,
                   {{u"minden tagnak azonos mértékű szavazata van.", u"a) \\i0 minden tagnak azonos mértékű szavazata van."},
                    {u"a tagok az alábbi szavazati joggal rendelkeznek azzal, hogy minden tagnak legalább egy szavazata van:",
                     u"b) \\i0 a tagok az alábbi szavazati joggal rendelkeznek azzal, hogy minden tagnak legalább egy szavazata van:"}});
    ReplaceDeedList(Rtf, u"\\tab <<TagokSzavazatszáma>>\\par"_s,
                    DeedRows(m.SzavazatMegosztása->Felsorolás, [](const TAlrovat_SzavazatMegosztása &e) {
                        // Each member takes three paragraphs: name, number of votes and an empty
                        // one that separates it from the next. The \r\n pairs only break the raw
                        // RTF into lines; the \par words make the paragraphs.
                        QString row = DeedRtf(u"\\tab Név (Cégnév): <Név>\\par\r\n\\tab szavazat száma: <SzavazatSzáma>\\par\r\n\\par\r\n"_s);
                        FillDeedTag(row, u"<Név>"_s, SzmNodeRtfOrTab(e.Név));
                        FillDeedTag(row, u"<SzavazatSzáma>"_s, SzmNodeRtfOrTab(e.SzavazatSzám));
                        return row;
                    }));
}

template <class E>
QString BtAuthorisedRow(const E &e, const QString &Fragment)
{
    // Shared by the two lists of authorised partners, which differ in entry type and fragment.
    // Each entry needs its KijelöltTermészetesSzemély with a Lakóhely, since both are followed
    // directly; the texts in them may be empty.
    QString row = LoadRtfTemplate(Fragment);
    FillDeedTag(row, u"<Név>"_s, SzmNodeRtfOrTab(e.Név));
    FillDeedTag(row, u"<TermészetesSzemélyNeve>"_s, SzmNodeRtfOrTab(e.KijelöltTermészetesSzemély->Név));
    FillDeedTag(row, u"<Lakcím>"_s, SzmAddressRtfOrTab(e.KijelöltTermészetesSzemély->Lakóhely->TagoltCím));
    FillDeedTag(row, u"<JogviszonyKezdete>"_s, SzmNodeRtfOrTab(e.JogviszonyKezdete));
    // The test is made at compile time, on whether the entry type has a JogviszonyVége member at
    // all, not on whether it holds a value. A type without the member still compiles and skips the
    // fill; a type with it but no stored date gets the tab filler.
    if constexpr (requires { e.JogviszonyVége; })
        FillDeedTag(row, u"<JogviszonyVége>"_s, SzmNodeRtfOrTab(e.JogviszonyVége));
    // In the fragments the sentence has no digit in front, so BtEmployment is searched for alone.
    // With an unknown mode it is replaced by itself and the row does not change.
    return ReplaceRtfTag(row, DeedRtf(BtEmployment), BtEmploymentFor(e.MegbízásMódja));
}

// Fills the five alternatives of management and representation. The stored choice decides which
// one is marked, but the tags and lists of all five are filled, so the alternatives not chosen
// show fillers rather than bare tags.
void FillBtManagement(QString &Rtf, const TSzerződésminta &Root)
{
    const TBetétiTársaságÜzletvezetésKépviselet &m = *Root.CégformátólFüggőAdatok->BetétiTársaságÜzletvezetésKépviselet;
    // The stored values carry their own punctuation, such as the comma after "jogosult" in the
    // first, where the printed text has a full stop. The comparison needs the stored form as it
    // is, the search needs the printed one.
    MarkDeedChoice(
        Rtf, m.Érték,
        {{u"minden beltag időbeli korlátozás nélkül jogosult,", u"a) \\tab\\i0 minden beltag időbeli korlátozás nélkül jogosult."},
         {u"az alábbi beltag(ok) és/vagy kültag(ok) időbeli korlátozás nélkül jogosult(ak):",
          u"b) \\tab az \\i0 alábbi beltag(ok) és/vagy kültag(ok) időbeli korlátozás nélkül jogosult(ak):"},
         {u"minden beltag határozott ideig jogosult,", u"c) \\tab\\i0 minden beltag határozott ideig jogosult,"},
         {u"az alábbi beltag(ok) és/vagy kültag(ok) határozott ideig jogosult(ak):",
          u"d) \\tab\\i0 az alábbi beltag(ok) és/vagy kültag(ok) határozott ideig jogosult(ak):"},
         {u"az alábbi, egyetlen üzletvezetésre és képviseletre jogosult tag időbeli korlátozás nélkül jogosult:",
          u"e) \\tab\\i0 az alábbi, egyetlen ügyvezetésre és képviseletre jogosult tag, időbeli korlátozás nélkül jogosult:"}});
    // The same employment sentence occurs under several alternatives, and a digit in front tells
    // them apart: 1, 3 and 5 for a), c) and e). The digit is part of the searched text but not of
    // the replacement, so it vanishes from the deed. Alternatives b) and d) carry the sentence in
    // their rows.
    const auto employment = [&Rtf](const QString &digit, const TvkNodeHandler *mode) {
        Rtf = ReplaceRtfTag(Rtf, DeedRtf(digit + BtEmployment), BtEmploymentFor(mode));
    };
    FillDeedTag(Rtf, u"<ÜzletvezetésJogviszonyKezdete>"_s,
                SzmNodeRtfOrTab(m.MindenTagKorlátozásNélkülJogosult->JogviszonyKezdete));
    employment(u"1"_s, m.MindenTagKorlátozásNélkülJogosult->MegbízásMódja);
    // The superscript codes belong to the placeholder paragraph and must be in the pattern, or it
    // would not match. They go with the placeholder, so the rows show only the formatting of their
    // fragment.
    ReplaceDeedList(Rtf, u"\\super\\tab\\nosupersub <<KorlátozásNélküliTagok>>\\par"_s,
                    DeedRows(m.IdőbeliKorlátozásNélkülJogosultak, [](const TAlrovat_IdőbeliKorlátozásNélkülJogosultak &e) {
                        return BtAuthorisedRow(e, u"06_BT_KORLATOZAS_NELKULI_TAGOK_SZM_RTFEXPORT"_s);
                    }));
    FillDeedTag(Rtf, u"<BeltagHatározottIdejűJogosultságKezdete>"_s,
                SzmNodeRtfOrTab(m.MindenBeltagHatározottIdeigJogosult->JogviszonyKezdete));
    FillDeedTag(Rtf, u"<BeltagHatározottIdejűJogosultságVége>"_s,
                SzmNodeRtfOrTab(m.MindenBeltagHatározottIdeigJogosult->JogviszonyVége));
    employment(u"3"_s, m.MindenBeltagHatározottIdeigJogosult->MegbízásMódja);
    ReplaceDeedList(Rtf, u"\\super\\tab\\nosupersub <<HatározottIdejűTagok>>\\par"_s,
                    DeedRows(m.HatározottIdeigJogosultak, [](const TAlrovat_HatározottIdeigJogosultak &e) {
                        return BtAuthorisedRow(e, u"06_BT_HATAROZOTT_IDEJU_TAGOK_SZM_RTFEXPORT"_s);
                    }));
    // Alternative e) names exactly one person, so it is a plain record and its tags are filled
    // straight in the main text, without a fragment or a list.
    const TIdőbeliKorlátozásNélkülJogosultSzemély &single = *m.IdőbeliKorlátozásNélkülJogosultSzemély;
    FillDeedTag(Rtf, u"<KorlátozásNélküliTagNeve>"_s, SzmNodeRtfOrTab(single.Név));
    FillDeedTag(Rtf, u"<JogiSzemélyTagÁltalKijelöltNeve>"_s, SzmNodeRtfOrTab(single.KijelöltTermészetesSzemély->Név));
    FillDeedTag(Rtf, u"<JogiSzemélyTagÁltalKijelöltLakcíme>"_s,
                SzmAddressRtfOrTab(single.KijelöltTermészetesSzemély->Lakóhely->TagoltCím));
    FillDeedTag(Rtf, u"<JogiSzemélyTagÁltalKijelöltJogviszonyKezdete>"_s, SzmNodeRtfOrTab(single.JogviszonyKezdete));
    employment(u"5"_s, single.MegbízásMódja);
}

} // namespace

// Common chapters come first, then the Bt chapters in turn on the same string. Both partner lists
// use one row builder with different fragments, and later both supply the signatures.
QString BuildBtContractDeed(const TSzerződésminta &Root)
{
    QString rtf = LoadStampedDeed(u"06_BT_SZM_RTFEXPORT"_s);
    FillCommonDeedChapters(rtf, Root);
    const TCégformátólFüggőAdatok &cfa = *Root.CégformátólFüggőAdatok;
    ReplaceDeedList(rtf, u"<<TársaságBeltagjai>>\\par"_s,
                    BtPartnerRows(cfa.BetétiTársaságBeltagja, u"06_BT_BELTAG_SZM_RTFEXPORT"_s));
    ReplaceDeedList(rtf, u"<<TársaságKültagjai>>\\par"_s,
                    BtPartnerRows(cfa.BetétiTársaságKültagja, u"06_BT_KULTAG_SZM_RTFEXPORT"_s));
    FillBtAssets(rtf, Root);
    // The counter lives outside the lambda and is captured by reference, so it keeps its value
    // from row to row: three entries are numbered 1, 2 and 3. DeedRows calls the lambda before it
    // returns, so the reference stays valid.
    int position = 0;
    ReplaceDeedList(rtf, u"<<TagokVagyonihozzájárulása>>\\par"_s,
                    DeedRows<TAlrovat_TagokTörzsbetétje>(Root.ÁltalánosAdatok->TagokTörzsbetétje, [&position](const auto &e) {
                        return BtContributionRow(e, ++position);
                    }));
    // OncePerYearValue and OncePerYear are not the same sentence: the printed one says "éves
    // beszámolót", the stored one "beszámolót". Text may follow \i0 without a space, because the
    // digit's end also ends the control word; a space added here would break the match.
    FillDeedSupplementaryPayment(
        rtf, Root,
        {.MayOrder = u"a) \\i0 pótbefizetést előírhat.",
         .MayNotOrder = u"b) \\i0 pótbefizetést nem írhat elő.",
         .OncePerYearValue = u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó tagok gyűlésén",
         .OncePerYear = u"a) \\i0üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót jóváhagyó tagok gyűlésén",
         .Frequency = u"b) \\i0üzleti évenként <PótbefizetésGyakorisága> alkalommal írható elő (pótbefizetés gyakorisága)."});
    FillBtProfitAndLoss(rtf, Root);
    FillBtMeeting(rtf, Root);
    FillBtManagement(rtf, Root);
    FillDeedCompanyManagers(rtf, Root);
    // The signatures list the general partners first and the limited partners after them, in list
    // order. The trailing space and the \super in the publication texts are part of what is
    // searched for, so they must not be trimmed.
    FillDeedClosing(rtf, Root,
                    {.Gazette = u"a)\\~ \\i0 a Cégközlönyben ",
                     .Website = u"b)\\~ \\i0 a társaság honlapján\\super ",
                     .SignaturePattern = u"\\tab <<TagokAláírása>>\\par"_s},
                    DeedSignatories(cfa.BetétiTársaságBeltagja) + DeedSignatories(cfa.BetétiTársaságKültagja));
    return rtf;
}

// ---------------------------------------------------------------------------
// Zrt

namespace {

// The share-value lines of the capital chapter: the digit in the bracket tells
// the cash lines from the non-cash ones and never reaches the deed.
void FillZrtValueLines(QString &Rtf, const QString &Digit, const TvkNodeHandler *Type)
{
    // Takes "(1i) \i0 névértékének." to "(i) \i0 névértékének." and likewise for (ii), underlining
    // the line that matches the stored type. Both replacements run whatever the value is, since
    // they also remove the digit; an unknown value leaves both lines plain.
    const QString value = SzmNodeText(Type);
    const QString nominal = u"(i) \\i0 névértékének."_s;
    const QString issue = u"(ii) \\i0 kibocsátási értékének."_s;
    Rtf = ReplaceRtfTag(Rtf, DeedRtf(u"("_s + Digit + u"i) \\i0 névértékének."_s),
                        value == u"névértékének"_s ? UnderlineRtfText(DeedRtf(nominal)) : DeedRtf(nominal));
    // "(1i)" and "(1ii)" cannot be confused, because the closing bracket is part of each searched
    // text. The order of the two replacements therefore does not matter.
    Rtf = ReplaceRtfTag(Rtf, DeedRtf(u"("_s + Digit + u"ii) \\i0 kibocsátási értékének."_s),
                        value == u"kibocsátási értékének."_s ? UnderlineRtfText(DeedRtf(issue)) : DeedRtf(issue));
}

// Fills cash and non-cash capital from two records of the same type, k and n, then the valuation
// of the non-cash part and the shares. Percentages are printed as stored, not worked out from the
// amounts.
void FillZrtCapital(QString &Rtf, const TSzerződésminta &Root)
{
    const TTársaságVagyona &v = *Root.ÁltalánosAdatok->TársaságVagyona;
    const TTársaságVagyonaHozzájárulás &k = *v.Készpénz;
    const TTársaságVagyonaHozzájárulás &n = *v.NemPénzbeliHozzájárulás;
    FillDeedTag(Rtf, u"<AlapTőke>"_s, SzmNodeRtfOrTab(v.Összeg));
    FillDeedTag(Rtf, u"<AlapTőkeSzöveges>"_s, SzmNodeRtfOrTab(v.Szövegesen));
    FillDeedTag(Rtf, u"<AlapTőkeKészpénz>"_s, SzmNodeRtfOr(k.Összeg, DeedDots(23)));
    FillDeedTag(Rtf, u"<AlapTőkeKészpénzSzöveges>"_s, SzmNodeRtfOrTab(k.Szövegesen));
    FillDeedTag(Rtf, u"<AlapTőkeKészpénzSzázalék>"_s, SzmNodeRtfOr(k.TörzstőkeSzázalék, DeedDots(9)));
    FillDeedTag(Rtf, u"<AlapTőkeKészpénzBefizetett>"_s, SzmNodeRtfOr(k.AlapításkorBefizetettÖsszeg, DeedDots(23)));
    FillDeedTag(Rtf, u"<AlapTőkeKészpénzBefizetettSzázalék>"_s, SzmNodeRtfOr(k.AlapításkorBefizetettSzázalék, DeedDots(12)));
    // Digit 1 marks the cash lines and 2, further down, the non-cash ones. Without it the first
    // call would find the other pair as well, as their wording is the same.
    FillZrtValueLines(Rtf, u"1"_s, k.RészvényÉrtékTípus);
    FillDeedTag(Rtf, u"<AlapTőkeNemPénzbeli>"_s, SzmNodeRtfOrTab(n.Összeg));
    FillDeedTag(Rtf, u"<AlapTőkeNemPénzbeliSzöveges>"_s, SzmNodeRtfOrTab(n.Szövegesen));
    FillDeedTag(Rtf, u"<AlapTőkeNemPénzbeliSzázalék>"_s, SzmNodeRtfOr(n.TörzstőkeSzázalék, DeedDots(9)));
    FillDeedTag(Rtf, u"<RendelkezésreBocsátottÖsszeg>"_s, SzmNodeRtfOr(n.AlapításkorBefizetettÖsszeg, DeedDots(6)));
    FillDeedTag(Rtf, u"<RendelkezésreBocsátottÖsszegSzázalék>"_s, SzmNodeRtfOr(n.AlapításkorBefizetettSzázalék, DeedDots(5)));
    FillZrtValueLines(Rtf, u"2"_s, n.RészvényÉrtékTípus);

    // The stored value of the first alternative is just the opening words of the printed one, so
    // the full sentence has to be given separately for the search.
    MarkDeedChoice(Rtf, v.KönyvvizsgálóIgénybevétel,
                   {{u"jelen alapszabály melléklete,",
                     u"a) \\i0 jelen alapszabály melléklete, és a nem pénzbeli vagyoni hozzájárulás előzetes felülvizsgálatát"},
                    {u"készítésére nem kerül sor.", u"b) \\i0 készítésére nem kerül sor."}});
    // The valuer may be a person or a firm. Both sets of tags are filled, so the records for both
    // must exist even when one of them is empty.
    const TKönyvvizsgáló &valuer = *v.Könyvvizsgáló;
    FillDeedTag(Rtf, u"<NemPénzbeliHozzájárulástÉrtékelőNeve>"_s, SzmNodeRtfOrTab(valuer.Személymutató->Név));
    FillDeedTag(Rtf, u"<NemPénzbeliHozzájárulástÉrtékelőCíme>"_s,
                SzmAddressRtfOrTab(valuer.Személymutató->Lakóhely->TagoltCím));
    FillDeedTag(Rtf, u"<NemPénzbeliHozzájárulástÉrtékelőCég>"_s, SzmNodeRtfOrTab(valuer.Cégmutató->CégAzonosító->Név));
    FillDeedTag(Rtf, u"<NemPénzbeliHozzájárulástÉrtékelőCégjegyzékszáma>"_s,
                SzmNodeRtfOrTab(valuer.Cégmutató->CégAzonosító->Cégjegyzékszám));
    FillDeedTag(Rtf, u"<NemPénzbeliHozzájárulástÉrtékelőSzékhelye>"_s,
                SzmAddressRtfOrTab(valuer.Cégmutató->CégAzonosító->TagoltCím));
    const TRészvények &shares = *v.Részvények;
    FillDeedTag(Rtf, u"<TörzsRészvényDarab>"_s, SzmNodeRtfOrTab(shares.TörzsrészvényekSzáma));
    FillDeedTag(Rtf, u"<TörzsRészvényNévérték>"_s, SzmNodeRtfOr(shares.TörzsrészvényekNévértéke, DeedDots(12)));
    MarkDeedChoice(Rtf, shares.ElőállításánakMódja,
                   {{u"nyomdai úton történik.", u"a) \\i0 nyomdai úton történik."},
                    {u"dematerializált módon történik.", u"b) \\i0 dematerializált módon történik."}});
    // The first alternative is stored as its wording, the second just as the letter b. Its printed
    // text contains two tags, so the choice has to be marked before the two fills below replace
    // them.
    MarkDeedChoice(Rtf, shares.KibocsátásiÉrtéke,
                   {{u"megegyezik a részvények névértékével.", u"a) \\i0 megegyezik a részvények névértékével."},
                    {u"b", u"b) \\i0 <RészvényKibocsátásiÉrtéke> Ft, azaz <RészvényKibocsátásiÉrtékeSzöveges> \\~forint."}});
    FillDeedTag(Rtf, u"<RészvényKibocsátásiÉrtéke>"_s, SzmNodeRtfOr(shares.KibocsátásiÉrtékeÖsszeg, DeedDots(23)));
    FillDeedTag(Rtf, u"<RészvényKibocsátásiÉrtékeSzöveges>"_s, SzmNodeRtfOrTab(shares.KibocsátásiÉrtékeSzövegesen));
}

// Builds the contribution row of one shareholder. Its number comes from the stored Sorszám, unlike
// the Bt rows, which are counted while they are built.
QString ZrtContributionRow(const TAlrovat_TagokTörzsbetétje &e)
{
    QString row = LoadRtfTemplate(u"10_ZRT_TAGOK_TORZSBETETJE_SZM_RTFEXPORT"_s);
    FillDeedTag(row, u"<S>"_s, SzmNodeRtf(e.Sorszám));
    FillPersonBlock(row, e.TermészetesSzemély->Személymutató, e.Cégmutató->CégAzonosító);
    FillDeedTag(row, u"<VagyoniHozzájárulásÖsszeg>"_s, SzmNodeRtfOrTab(e.Összeg));
    FillDeedTag(row, u"<VagyoniHozzájárulásKészpénz>"_s, SzmNodeRtfOrTab(e.Készpénz->Összeg));
    FillDeedTag(row, u"<CégbejegyzésigSzolgáltatandóÖsszeg>"_s,
                SzmNodeRtfOr(e.Készpénz->CégbejegyzésigSzolgáltatandóÖsszeg, DeedEllipses(5)));
    // The item list is expanded inside the row before the row joins the deed, so the items stay
    // with their shareholder. These lines end in "Ft," with a comma, where the one-member deed has
    // none.
    ReplaceDeedList(row, u"\\tab <<NemPénzbeliHozzájárulások>>\\par"_s,
                    DeedRows(e.NemPénzbeliHozzájárulás, [](const TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás &item) {
                        QString line = DeedRtf(
                            u"\\tab     megnevezése: <NemPénzbeliNév> értéke: <NemPénzbeliÉrték> Ft,\\par"_s);
                        FillDeedTag(line, u"<NemPénzbeliNév>"_s, SzmNodeRtfOrTab(item.Megnevezés));
                        FillDeedTag(line, u"<NemPénzbeliÉrték>"_s, SzmNodeRtfOr(item.Érték, DeedDots(24)));
                        return line;
                    }));
    // The sentence contains the date tag and is searched for with the tag unfilled, so it has to
    // be handled before the fill below. Both replacements carry the tag along; in the second it
    // lies inside the underlining, so the date is underlined as well.
    const QString sentence = u"alapításkor/cégbejegyzést követően <NemPénzbeliRendelkezésreBocsátásIdeje>-ig"_s;
    const QString mode = SzmNodeText(e.RendelkezésreBocsátásMódja);
    if (mode == u"alapításkor"_s)
        row = ReplaceRtfTag(row, DeedRtf(sentence),
                            DeedRtf(u"\\ul alapításkor\\ulnone /cégbejegyzést követően <NemPénzbeliRendelkezésreBocsátásIdeje>-ig"_s));
    else if (mode == u"cégbejegyzést követően"_s)
        row = ReplaceRtfTag(row, DeedRtf(sentence),
                            DeedRtf(u"alapításkor/\\ul cégbejegyzést követően <NemPénzbeliRendelkezésreBocsátásIdeje>-ig\\ulnone "_s));
    FillDeedTag(row, u"<NemPénzbeliRendelkezésreBocsátásIdeje>"_s,
                SzmNodeRtfOr(e.RendelkezésreBocsátásIdeje, DeedEllipses(9) + u"."_s));
    FillDeedTag(row, u"<RészvényekSzámaPénzbeliHozzájárulásUtán>"_s, SzmNodeRtfOrTab(e.RészvényekSzáma->PénzbeliHozzájárulásUtán));
    FillDeedTag(row, u"<RészvényekSzámaNemPénzbeliHozzájárulásUtán>"_s,
                SzmNodeRtfOrTab(e.RészvényekSzáma->NemPénzbeliHozzájárulásUtán));
    // The total is a stored field of its own and is not the sum of the two counts above, so
    // changing how those are filled does not change it.
    FillDeedTag(row, u"<RészvényekSzámaÖsszesen>"_s, SzmNodeRtfOrTab(e.RészvényekSzáma->Összesen));
    return row;
}

// Fills the general meeting chapter. As in the Bt meeting, the alternatives that contain a tag,
// for the months and the address, are marked before that tag is filled.
void FillZrtMeeting(QString &Rtf, const TSzerződésminta &Root)
{
    const TKözgyűlés &m = *Root.CégformátólFüggőAdatok->Közgyűlés;
    MarkDeedChoice(Rtf, m.KözgyűlésPeriódus->Érték,
                   {{u"legalább egyszer", u"a) \\i0 legalább egyszer"},
                    {u"hónapi gyakorisággal", u"b) \\i0 <KözgyűlésGyakoriságHónap> \\~hónapi gyakorisággal"}});
    FillDeedTag(Rtf, u"<KözgyűlésGyakoriságHónap>"_s, SzmNodeRtfOrTab(m.KözgyűlésPeriódus->Hónapok));
    MarkDeedChoice(Rtf, m.KözgyűlésHelyszíne->Érték,
                   {{u"székhelyére vagy telephelyére", u"a) \\i0 székhelyére vagy telephelyére."},
                    {u"címre.", u"b) \\i0 <KözgyűlésCím>\\~címre."}});
    FillDeedTag(Rtf, u"<KözgyűlésCím>"_s, SzmAddressRtfOrTab(m.KözgyűlésHelyszíne->TagoltCím));
    const QString convening = u"A közgyűlést a vezérigazgató/igazgatóság hívja össze."_s;
    // The stored value is "az igazgatóság", but the sentence has a single article in front of both
    // names, so just "igazgatóság" is underlined there. For "a vezérigazgató" the article belongs
    // to the name and is underlined too. Any other value leaves the sentence plain.
    const QString who = SzmNodeText(m.KözgyűléstÖsszehívja->Érték);
    if (who == u"a vezérigazgató"_s)
        Rtf = ReplaceRtfTag(Rtf, DeedRtf(convening),
                            DeedRtf(u"A közgyűlést \\ul a vezérigazgató\\ulnone /igazgatóság hívja össze."_s));
    else if (who == u"az igazgatóság"_s)
        Rtf = ReplaceRtfTag(Rtf, DeedRtf(convening),
                            DeedRtf(u"A közgyűlést a vezérigazgató/\\ul igazgatóság\\ulnone  hívja össze."_s));
    MarkDeedChoice(Rtf, m.MeghívásMódja->Érték,
                   {{u"postai úton", u"a)\\~ \\i0 postai úton"}, {u"elektronikus úton", u"b)\\~ \\i0 elektronikus úton"}});
    MarkDeedChoice(Rtf, m.HatározatMódja->Érték,
                   {{u"ülés tartásával", u"a)\\~ \\i0 ülés tartásával"},
                    {u"írásbeli döntéshozatallal", u"b)\\~ \\i0írásbeli döntéshozatallal is"}});
    MarkDeedChoice(
        Rtf, m.Megismételt,
        {{u"a közgyűlés napjára is összehívható.", u"a) \\i0 a közgyűlés napjára is összehívható."},
         {u"az eredeti időpontot legfeljebb huszonegy nappal követő időpontra hívható össze.",
          u"b) \\i0 az eredeti időpontot legfeljebb huszonegy nappal követő időpontra hívható össze."},
         {u"az eredeti időpontot legalább három és legfeljebb huszonegy nappal követő időpontra hívható össze.",
          u"c) \\i0 az eredeti időpontot legalább három és legfeljebb huszonegy nappal követő időpontra hívható össze."}});
}

// Takes the three parts instead of an entry because it serves both the board members, which are
// list entries, and the chief executive, which is a single record. It fills name and address tags
// directly, as the fragment is used for natural persons here and not for firms.
QString ZrtBoardRow(const TSzemélymutató *Person, const TMegbízásIdeje *Mandate, const TvkNodeHandler *Mode)
{
    QString row = LoadRtfTemplate(u"10_ZRT_IGAZGATOSAG_TAGJAI_SZM_RTFEXPORT"_s);
    FillDeedTag(row, u"<Név>"_s, SzmNodeRtfOrTab(Person->Név));
    FillDeedTag(row, u"<Lakcím>"_s, SzmAddressRtfOrTab(Person->Lakóhely->TagoltCím));
    MarkDeedChoice(row, Mandate->Érték,
                   {{u"határozott időre,", u"a) \\i0 határozott időre,"}, {u"határozatlan időre", u"b) \\i0 határozatlan időre"}});
    FillDeedTag(row, u"<JogviszonyKezdete>"_s, SzmNodeRtfOrTab(Mandate->Kezdete));
    FillDeedTag(row, u"<JogviszonyVége>"_s, SzmNodeRtfOrTab(Mandate->Vége));
    FillDeedEmployment(row, Mode);
    return row;
}

// Marks whether there is a board or a chief executive, then fills both parts regardless of the
// choice. An empty board list leaves no rows, while the chief executive's row is written in any
// case, with fillers where data is absent.
void FillZrtBoard(QString &Rtf, const TSzerződésminta &Root)
{
    const TIgazgatóságVezérigazgató &b = *Root.CégformátólFüggőAdatok->IgazgatóságVezérigazgató;
    MarkDeedChoice(Rtf, b.Érték,
                   {{u"igazgatóság", u"a)\\~ \\i0 igazgatóság működik és a társaságot az igazgatóság tagjai képviselik."},
                    {u"igazgatóság kinevezésére nem kerül sor",
                     u"b)\\~ \\i0 igazgatóság kinevezésére nem kerül sor, az igazgatóság jogait vezérigazgató gyakorolja, és a "
                     u"vezérigazgató képviseli a társaságot."}});
    ReplaceDeedList(Rtf, u"<<IgazgatóságTagjai>>\\par"_s,
                    DeedRows(b.Igazgatóság->Tagok, [](const TAlrovat_IgazgatóságTagok &e) {
                        return ZrtBoardRow(e.Személymutató, e.MegbízásIdeje, e.MegbízásMódja);
                    }));
    // The placeholder has single brackets because it stands for exactly one row. The whole
    // paragraph is replaced, since the row is a fragment with paragraphs of its own. Vezérigazgató
    // is followed directly, so the record must exist.
    ReplaceDeedList(Rtf, u"<Vezérigazgató>\\par"_s,
                    ZrtBoardRow(b.Vezérigazgató->Személymutató, b.Vezérigazgató->MegbízásIdeje,
                                b.Vezérigazgató->MegbízásMódja));
}

} // namespace

// Runs the common chapters and then the Zrt ones on one string. The dividend sentence is handled
// here rather than by FillDeedDividendAdvance, and the signatures come from DeedVotingSignatories
// instead of DeedSignatories.
QString BuildZrtContractDeed(const TSzerződésminta &Root)
{
    QString rtf = LoadStampedDeed(u"10_ZRT_SZM_RTFEXPORT"_s);
    FillCommonDeedChapters(rtf, Root);
    const TCégformátólFüggőAdatok &cfa = *Root.CégformátólFüggőAdatok;
    ReplaceDeedList(rtf, u"<<TársaságTagjai>>\\par"_s,
                    DeedRows<TAlrovat_RészvényesekAdatai>(cfa.RészvényesekAdatai, [](const auto &e) {
                        QString row = LoadRtfTemplate(u"10_ZRT_RESZVENYES_SZM_RTFEXPORT"_s);
                        FillDeedTag(row, u"<S>"_s, SzmNodeRtf(e.Sorszám));
                        FillPersonBlock(row, e.TermészetesSzemély->Személymutató, e.Cégmutató->CégAzonosító);
                        return row;
                    }));
    FillZrtCapital(rtf, Root);
    // Kept in a variable because the list is used twice: for the rows and for the number of the
    // point that follows them. DeedRows would accept null, but the count needs a list, which may
    // be empty.
    const TRovat *contributions = Root.ÁltalánosAdatok->TagokTörzsbetétje;
    ReplaceDeedList(rtf, u"<<TagokTörzsbetétje>>\\par"_s,
                    DeedRows<TAlrovat_TagokTörzsbetétje>(contributions, ZrtContributionRow));
    // The point after the contribution rows continues their numbering: three entries give "6.4",
    // none gives "6.1". The rows have had their own <S> filled before joining, so the tag left to
    // find is the one in the main text.
    rtf = ReplaceRtfTag(rtf, u"6.<S>"_s, u"6."_s + QString::number(contributions->GetAlrovatok().size() + 1));
    FillDeedTag(rtf, u"<AlapTőkeKészpénzBefizetésiHatáridő>"_s,
                SzmNodeRtfOr(cfa.TörzsbetétekHatárideje->PénzbeliHozzájárulás, DeedDots(12)));
    FillDeedSupplementaryPayment(
        rtf, Root,
        {.MayOrder = u"a) \\i0 pótbefizetést előírhat.",
         .MayNotOrder = u"b) \\i0 pótbefizetést nem írhat elő.",
         .OncePerYearValue = u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó közgyűlésen",
         .OncePerYear = u"a) \\i0üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót jóváhagyó közgyűlésen",
         .Frequency = u"b) \\i0üzleti évenként <PótbefizetésGyakorisága> alkalommal írható elő (pótbefizetés gyakorisága)."});
    // The stored "nem" and "igen" answer whether the transfer is restricted, so "nem" goes with
    // a), no consent needed, and "igen" with b).
    MarkDeedChoice(rtf, cfa.RészvényÁtruházás->Korlátozás,
                   {{u"nem", u"a)\\~ \\i0 a részvénytársaság beleegyezésére nincs szükség."},
                    {u"igen", u"b)\\~ \\i0 a részvénytársaság beleegyezésére van szükség a Polgári Törvénykönyvről szóló "
                              u"2013. évi V. törvény (Ptk.) 3:220 §-ában meghatározott módon."}});
    FillDeedTag(rtf, u"<TársaságiBeleegyezésMegtagadásánakOkai>"_s,
                SzmNodeRtfOr(cfa.RészvényÁtruházás->MegtagadásOka, DeedDots(51)));
    const QString advance = u"jogosult / nem jogosult osztalékelőleg fizetéséről határozni."_s;
    const QString decision = SzmNodeText(Root.ÁltalánosAdatok->NyereségFelosztása->OsztalékelőlegHatározat);
    // The whole value is compared, not a part of it: "nem jogosult" contains "jogosult", so a
    // contains() test here would underline the wrong half for a refusal.
    if (decision == u"jogosult"_s)
        rtf = ReplaceRtfTag(rtf, DeedRtf(advance),
                            DeedRtf(u"\\ul jogosult\\ulnone  / nem jogosult osztalékelőleg fizetéséről határozni."_s));
    else if (decision == u"nem jogosult"_s)
        rtf = ReplaceRtfTag(rtf, DeedRtf(advance),
                            DeedRtf(u"jogosult / \\ul nem jogosult\\ulnone  osztalékelőleg fizetéséről határozni."_s));
    FillZrtMeeting(rtf, Root);
    FillZrtBoard(rtf, Root);
    FillDeedCompanyManagers(rtf, Root);
    FillDeedSupervisoryBoard(rtf, Root, u"10_ZRT_FELUGYELOBIZOTTSAG_SZM_RTFEXPORT"_s);
    // Countersignature handling stays at the struct's default because Base64Countersignature is
    // not named. The signature pattern has no leading tab here, unlike the Bt one, so the two are
    // not interchangeable.
    FillDeedClosing(rtf, Root,
                    {.Gazette = u"a)\\~ \\i0 a Cégközlönyben",
                     .Website = u"b)\\~ \\i0 társaság honlapján",
                     .SignaturePattern = u"<<RészvényesekAláírása>>\\par"_s},
                    DeedVotingSignatories(cfa.RészvényesekAdatai));
    return rtf;
}
