// The deed of a limited company (Kft): its own chapters, and the chapters the
// other forms repeat with their own literals (supplementary payment, dividend
// advance, managing directors, supervisory board, closing provisions).

#include "rtf/UContractDeedKft.h"

#include "rtf/URTFUtils.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include <algorithm>

using namespace Uvk4SZM;

namespace {

// A whole sentence replaced by its variant for the stored value; any other
// value leaves the sentence.
void ReplaceDeedSentence(QString &Rtf, const TvkNodeHandler *Handler, const QString &Sentence,
                         std::initializer_list<std::pair<const char16_t *, QString>> Variants)
{
    // The comparison is exact on the trimmed text, so "nem jogosult" can't match a variant stored
    // as "jogosult". Sentence and variant both go through DeedRtf, because the template holds
    // accented letters as escapes and the plain wording would not be found there.
    const QString value = SzmNodeText(Handler);
    for (const auto &[stored, variant] : Variants) {
        if (value == QString::fromUtf16(stored)) {
            Rtf = ReplaceRtfTag(Rtf, DeedRtf(Sentence), DeedRtf(variant));
            return;
        }
    }
}

// Each member gets its own copy of the row fragment, filled before it joins the list. Tags such as
// <S> recur in other chapters' rows, so filling them on the whole deed would give every row the
// same value.
void FillKftMembers(QString &Rtf, const TSzerződésminta &Root)
{
    ReplaceDeedList(Rtf, u"<<TársaságTagjai>>\\par"_s,
                    DeedRows<TAlrovat_KftTagokAdatai>(Root.CégformátólFüggőAdatok->KftTagokAdatai, [](const auto &e) {
                        QString row = LoadRtfTemplate(u"09_KFT_TAG_SZM_RTFEXPORT"_s);
                        FillDeedTag(row, u"<S>"_s, SzmNodeRtf(e.Sorszám));
                        FillPersonBlock(row, e.TermészetesSzemély->Személymutató, e.Cégmutató->CégAzonosító);
                        return row;
                    }));
}

void FillKftCapital(QString &Rtf, const TSzerződésminta &Root)
{
    // The nodes between Root and a value are dereferenced unchecked here and in the other
    // chapters, so they must exist. Only the last handler may be nil or empty, and then the given
    // default prints: a tab, or a dotted run where a length is given.
    const TTársaságVagyona &c = *Root.ÁltalánosAdatok->TársaságVagyona;
    FillDeedTag(Rtf, u"<TörzsTőke>"_s, SzmNodeRtfOrTab(c.Összeg));
    FillDeedTag(Rtf, u"<TörzsTőkeSzövegesen>"_s, SzmNodeRtfOrTab(c.Szövegesen));
    FillDeedTag(Rtf, u"<TörzsTőkeKészpénz>"_s, SzmNodeRtfOr(c.Készpénz->Összeg, DeedDots(18)));
    FillDeedTag(Rtf, u"<TörzsTőkeKészpénzSzövegesen>"_s, SzmNodeRtfOrTab(c.Készpénz->Szövegesen));
    FillDeedTag(Rtf, u"<TörzsTőkeNempénzbeli>"_s, SzmNodeRtfOrTab(c.NemPénzbeliHozzájárulás->Összeg));
    FillDeedTag(Rtf, u"<TörzsTőkeNempénzbeliSzövegesen>"_s, SzmNodeRtfOrTab(c.NemPénzbeliHozzájárulás->Szövegesen));
    FillDeedTag(Rtf, u"<TörzsTőkeNempénzbeliSzázalék>"_s,
                SzmNodeRtfOr(c.NemPénzbeliHozzájárulás->TörzstőkeSzázalék, DeedDots(44)));
}

// The one value the member's non-cash contribution gives for its single
// sentence: what every holder of a value gives alike (the member's own element,
// kept by older files, and each item, where the window writes it), or none
// when they differ, so that the deed states nothing the template does not hold
// for the whole contribution and the lawyer fills the blank. An item without a
// value counts for neither. The handler returned is the first that holds it.
template <class Field>
const TvkNodeHandler *AgreedProvision(const TAlrovat_TagokTörzsbetétje &e, Field Of)
{
    // Stays nil until the first non-empty value turns up, so nil is returned both when nobody
    // holds a value and when two holders disagree.
    const TvkNodeHandler *agreed = nullptr;
    QString value;
    // Returns false only on a conflict. With the member's element empty and items "alapításkor",
    // "" and "alapításkor", the first item's handler is returned; if the last item held
    // "cégbejegyzést követően" instead, the result would be nil.
    const auto take = [&](const TvkNodeHandler *h) {
        const QString text = SzmNodeText(h);
        if (text.isEmpty())
            return true;
        if (!agreed) {
            agreed = h;
            value = text;
        }
        return text == value;
    };
    if (!take(Of(e)))
        return nullptr;
    // The item list may be nil, and then the member's own element decides alone. The cast relies
    // on this list holding only non-cash contribution rows.
    if (e.NemPénzbeliHozzájárulás)
        for (const TAlrovat *entry : e.NemPénzbeliHozzájárulás->Alrovatok())
            if (!take(Of(*static_cast<const TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás *>(entry))))
                return nullptr;
    return agreed;
}

QString KftDepositRow(const TAlrovat_TagokTörzsbetétje &e)
{
    // Builds one member's contribution from a fragment: plain amounts first, then the payment
    // places, the list of non-cash items, and last the sentence on how and when those items are
    // provided.
    QString row = LoadRtfTemplate(u"09_KFT_TAGOK_TORZSBETETJE_SZM_RTFEXPORT"_s);
    FillDeedTag(row, u"<S>"_s, SzmNodeRtf(e.Sorszám));
    FillDeedTag(row, u"<Név>"_s, SzmNodeRtfOrTab(e.Név));
    FillDeedTag(row, u"<Összeg>"_s, SzmNodeRtfOrTab(e.Összeg));
    FillDeedTag(row, u"<KészpénzÖsszeg>"_s, SzmNodeRtfOrTab(e.Készpénz->Összeg));
    FillDeedTag(row, u"<CégbejegyzésigSzolgáltatandóÖsszeg>"_s,
                SzmNodeRtfOr(e.Készpénz->CégbejegyzésigSzolgáltatandóÖsszeg, DeedEllipses(5)));
    // The two payment places are marked independently: both, one or neither.
    if (SzmNodeText(e.Készpénz->SzolgáltatásMódja1) == u"számla"_s)
        row = ReplaceRtfTag(row, DeedRtf(u"befizetés a társaság pénzforgalmi számlájára"_s),
                            DeedRtf(u"befizetés \\ul a társaság pénzforgalmi számlájára\\ulnone "_s));
    if (SzmNodeText(e.Készpénz->SzolgáltatásMódja2) == u"házipénztár"_s)
        row = ReplaceRtfTag(row, DeedRtf(u"a társaság házipénztárába."_s),
                            DeedRtf(u"\\ul a társaság házipénztárába\\ulnone ."_s));
    FillDeedTag(row, u"<PénzbetétRendelkezésreBocsátásIdeje>"_s,
                SzmNodeRtfOr(e.Készpénz->RendelkezésreBocsátásIdeje, DeedEllipses(14)));
    // The pattern takes in the leading \tab because each generated line starts with a \tab of its
    // own; leaving it out of the pattern would indent the first item twice.
    ReplaceDeedList(row, u"\\tab <<NemPénzbeliHozzájárulások>>\\par"_s,
                    DeedRows(e.NemPénzbeliHozzájárulás, [](const TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás &item) {
                        // Inline row text goes through DeedRtf so that it has the same escaped
                        // form as a fragment loaded from the resources, and the tags with accented
                        // letters are found in both alike.
                        QString line = DeedRtf(
                            u"\\tab     megnevezése: <NemPénzbeliNév> értéke: <NemPénzbeliÉrték> Ft,\\par"_s);
                        FillDeedTag(line, u"<NemPénzbeliNév>"_s, SzmNodeRtfOr(item.Megnevezés, DeedDots(74)));
                        FillDeedTag(line, u"<NemPénzbeliÉrték>"_s, SzmNodeRtfOrTab(item.Érték));
                        return line;
                    }));
    // The Kft window keeps how and by when a non-cash contribution is provided
    // with each item; the deed has one sentence for the whole contribution.
    const TvkNodeHandler *mode = AgreedProvision(e, [](const auto &x) { return x.RendelkezésreBocsátásMódja; });
    // Mode and date are agreed separately. If two items are both "cégbejegyzést követően" but have
    // different dates, that alternative is still underlined while the date prints as a dotted run.
    const TvkNodeHandler *date = AgreedProvision(e, [](const auto &x) { return x.RendelkezésreBocsátásIdeje; });
    // This must run before the date tag is filled, because the searched sentence contains the tag
    // itself. Once a date stood in its place the sentence would no longer match and neither
    // alternative would be underlined. Both variants keep the tag for the next step.
    ReplaceDeedSentence(row, mode,
                        u"alapításkor/cégbejegyzést követően <NemPénzbeliRendelkezésreBocsátásIdeje>-ig"_s,
                        {{u"alapításkor",
                          u"\\ul alapításkor\\ulnone /cégbejegyzést követően <NemPénzbeliRendelkezésreBocsátásIdeje>-ig"_s},
                         {u"cégbejegyzést követően",
                          u"alapításkor/\\ul cégbejegyzést követően <NemPénzbeliRendelkezésreBocsátásIdeje>-ig\\ulnone "_s}});
    FillDeedTag(row, u"<NemPénzbeliRendelkezésreBocsátásIdeje>"_s, SzmNodeRtfOr(date, DeedEllipses(9) + u"."_s));
    return row;
}

// A share held by one holder: its number, percentage and holder.
QString SoleShareRow(const QString &Number, const TvkNodeHandler *Percentage, const TvkNodeHandler *Holder)
{
    // Number must already be RTF, since it is inserted as given: callers pass either the stored
    // number through SzmNodeRtf or a counted one through TextToRtf.
    QString row = DeedRtf(u"\\tab <S>. üzletrész <Százalék> %\\par\r\n"
                          u"\\tab Név (Cégnév): <Név>\\par\r\n\\par\r\n"_s);
    FillDeedTag(row, u"<S>"_s, Number);
    FillDeedTag(row, u"<Százalék>"_s, SzmNodeRtfOr(Percentage, DeedDots(45)));
    FillDeedTag(row, u"<Név>"_s, SzmNodeRtfOrTab(Holder));
    return row;
}

// A share held in common (either group's kind): its number, percentage,
// owners and common representative with address.
template <class Share>
QString CommonShareRow(const QString &Number, const Share &S)
{
    // Works for any share type that has Százalék, Tulajdonosok and KözösKépviselő, which lets the
    // older group and the Kft window share one layout. KözösKépviselő must not be nil, though its
    // name and address may be empty.
    QString row = LoadRtfTemplate(u"09_KFT_UZLETRESZ_SZM_RTFEXPORT"_s);
    FillDeedTag(row, u"<S>"_s, Number);
    FillDeedTag(row, u"<Százalék>"_s, SzmNodeRtfOr(S.Százalék, DeedDots(45)));
    // Each owner's <Név> is filled in that owner's own line before the lines are joined, so
    // several owners keep their separate names.
    ReplaceDeedList(row, u"<<ÜzletrészTulajdonosok>>\\par"_s,
                    DeedRows(S.Tulajdonosok, [](const TAlrovat_Név &owner) {
                        QString line = DeedRtf(u"\\tab Név (Cégnév): <Név>\\par"_s) + DeedCrLf;
                        FillDeedTag(line, u"<Név>"_s, SzmNodeRtfOrTab(owner.Név));
                        return line;
                    }));
    FillDeedTag(row, u"<KözösKépviselő>"_s, SzmNodeRtfOrTab(S.KözösKépviselő->Név));
    FillDeedTag(row, u"<KözösKépviselőLakcím>"_s, SzmAddressRtfOrTab(S.KözösKépviselő->TagoltCím));
    return row;
}

// One of the two values is enough, so a half-filled share still prints: a percentage of 30 without
// a holder gives a row with 30 and a tab for the name. The row's sequence number is not consulted,
// as a number alone is not a share.
bool HoldsSoleShare(const TvkNodeHandler *Percentage, const TvkNodeHandler *Holder)
{
    return !SzmNodeText(Percentage).isEmpty() || !SzmNodeText(Holder).isEmpty();
}

template <class Share>
bool HoldsCommonShare(const Share &S)
{
    // An owner row without a name does not count, so a share whose owner list has only blank rows
    // is still taken as empty unless another of its values is filled.
    const auto named = [](const TAlrovat *owner) {
        return !SzmNodeText(static_cast<const TAlrovat_Név *>(owner)->Név).isEmpty();
    };
    const bool owners =
        S.Tulajdonosok && std::any_of(S.Tulajdonosok->Alrovatok().begin(), S.Tulajdonosok->Alrovatok().end(), named);
    return owners || !SzmNodeText(S.Százalék).isEmpty() || !SzmNodeText(S.KözösKépviselő->Név).isEmpty()
           || !SzmAddressText(S.KözösKépviselő->TagoltCím).isEmpty();
}

// Whether the older share group holds a share: such a file keeps reading it.
bool HoldsShares(const TÜzletrész &Shares)
{
    // Looks at the content of the rows, not at how many there are. An older group with three blank
    // rows holds no share, which leaves the way open for the shares of the Kft window.
    const auto &sole = Shares.FixÜzletrészek->Alrovatok();
    const auto &common = Shares.Üzletrészek->Alrovatok();
    return std::any_of(sole.begin(), sole.end(), [](const TAlrovat *e) {
               const auto &share = *static_cast<const TAlrovat_FixÜzletrész *>(e);
               return HoldsSoleShare(share.Százalék, share.Név);
           }) || std::any_of(common.begin(), common.end(), [](const TAlrovat *e) {
               return HoldsCommonShare(*static_cast<const TAlrovat_Üzletrészek *>(e));
           });
}

// The shares the Kft window keeps under "KftÜzletrész": an entry may hold a
// share held alone, a share held in common, or both.
struct TKftWindowShares
{
    // Both lists point into the contract template and own nothing, so they may be used only while
    // it is alive and unchanged.
    QList<const TAlrovat_KftÜzletrészek *> Sole;
    QList<const TKftKözösÜzletrész *> Common;
};

TKftWindowShares KftWindowShares(const TKftÜzletrész &Shares)
{
    // An entry with both kinds filled lands in both lists, and a blank entry in neither. The order
    // of the entries is kept within each list, and the numbering of the printed shares depends on
    // it.
    TKftWindowShares held;
    for (const TAlrovat *e : Shares.Üzletrészek->Alrovatok()) {
        const auto &share = *static_cast<const TAlrovat_KftÜzletrészek *>(e);
        if (HoldsSoleShare(share.Százalék, share.Név))
            held.Sole << &share;
        if (HoldsCommonShare(*share.KözösÜzletrész))
            held.Common << share.KözösÜzletrész;
    }
    return held;
}

void FillKftBusinessShares(QString &Rtf, const TSzerződésminta &Root)
{
    const TCégformátólFüggőAdatok &cfa = *Root.CégformátólFüggőAdatok;
    const TÜzletrész &shares = *cfa.Üzletrész;
    // The alternative is searched for with its RTF controls, so the letter, the spacing and the
    // \i0 must equal the template's text exactly. Changing the wording in only one of the two
    // places leaves the choice without its underline.
    MarkDeedChoice(Rtf, shares.Érték,
                   {{u"a tagok törzsbetétjéhez igazodik.", u"a) \\i0 a tagok törzsbetétjéhez igazodik."},
                    {u"a tagok törzsbetétjétől eltér.", u"b) \\i0 a tagok törzsbetétjétől eltér."}});
    QString soleRows, commonRows;
    const TKftWindowShares window = KftWindowShares(*cfa.KftÜzletrész);
    // The two sources are never merged: a single filled share in the older group makes the deed
    // ignore the window's shares altogether. Mixing them could print a share twice or give two
    // shares the same number.
    if (!HoldsShares(shares) && (!window.Sole.isEmpty() || !window.Common.isEmpty())) {
        // The shares held alone first, then those held in common, numbered on
        // as the older group numbers its two lists.
        int number = 0;
        // One counter runs through both loops, so two shares held alone and one held in common
        // print as 1, 2 and 3. An entry that holds both kinds therefore gets two different
        // numbers.
        for (const TAlrovat_KftÜzletrészek *share : window.Sole)
            soleRows += SoleShareRow(TextToRtf(QString::number(++number)), share->Százalék, share->Név);
        for (const TKftKözösÜzletrész *share : window.Common)
            commonRows += CommonShareRow(TextToRtf(QString::number(++number)), *share);
    } else {
        // A file whose older group holds shares reads it as before; so does a
        // template without any share, whose chapter keeps its blank rows.
        soleRows = DeedRows(shares.FixÜzletrészek, [](const TAlrovat_FixÜzletrész &e) {
            return SoleShareRow(SzmNodeRtf(e.Sorszám), e.Százalék, e.Név);
        });
        commonRows = DeedRows(shares.Üzletrészek, [](const TAlrovat_Üzletrészek &e) {
            return CommonShareRow(SzmNodeRtf(e.Sorszám), e);
        });
    }
    // Both placeholders are handled whichever source was used, and either string can be empty, as
    // commonRows is when the window holds only shares with a single holder.
    ReplaceDeedList(Rtf, u"\\tab <<FixÜzletrészek>>\\par"_s, soleRows);
    ReplaceDeedList(Rtf, u"\\tab <<Üzletrészek>>\\par"_s, commonRows);
}

void FillKftShareTransfer(QString &Rtf, const TSzerződésminta &Root)
{
    // Three independent choices, each marked from its own stored value; an unknown or empty value
    // leaves both of its alternatives plain.
    const TÜzletrészÁtruházás &t = *Root.CégformátólFüggőAdatok->ÜzletrészÁtruházás;
    MarkDeedChoice(Rtf, t.ElővásárlásiJog->Érték,
                   {{u"jogosultság a fenti sorrendben illeti meg.", u"a)\\~ \\i0 jogosultság a fenti sorrendben illeti meg."},
                    {u"jogosultság nem illeti meg.", u"b)\\~ \\i0 jogosultság nem illeti meg."}});
    MarkDeedChoice(Rtf, t.SzemélyreÁtruházás->Érték,
                   {{u"a taggyűlés (a társaság) beleegyezése szükséges.",
                     u"a)\\~ \\i0 a taggyűlés (a társaság) beleegyezése szükséges."},
                    {u"a taggyűlés (a társaság) beleegyezése nem szükséges.",
                     u"b)\\~ \\i0 a taggyűlés (a társaság) beleegyezése nem szükséges."}});
    // The stored value and the printed text differ here: the first value has no full stop while
    // its alternative has one. The value must stay as stored, or existing files would no longer
    // match.
    MarkDeedChoice(Rtf, t.AdásvételKívüliJogcím->Érték,
                   {{u"az üzletrész átruházható", u"a)\\~ \\i0 az üzletrész átruházható."},
                    {u"az üzletrész nem ruházható át.", u"b)\\~ \\i0 az üzletrész nem ruházható át."}});
}

void FillKftProfit(QString &Rtf, const TSzerződésminta &Root)
{
    const TNyereségFelosztása &p = *Root.ÁltalánosAdatok->NyereségFelosztása;
    MarkDeedChoice(Rtf, p.Érték,
                   {{u"a törzsbetétek arányában oszlik meg.", u"a) \\i0 a törzsbetétek arányában oszlik meg."},
                    {u"az alábbi arányban oszlik meg:", u"b) \\i0 az alábbi arányban oszlik meg:"}});
    // Each entry prints as two paragraphs, name and ratio, and its tags are filled within the
    // entry's own text.
    ReplaceDeedList(Rtf, u"\\tab <<NyereségFelosztása>>\\par"_s,
                    DeedRows(p.Felsorolás, [](const TAlrovat_NyereségFelosztása &e) {
                        QString row = DeedRtf(u"\\tab Név (Cégnév): <Név>\\par\r\n"
                                              u"\\tab Arány: <NyereségFelosztásánakAránya> %\\par\r\n"_s);
                        FillDeedTag(row, u"<Név>"_s, SzmNodeRtfOrTab(e.Név));
                        FillDeedTag(row, u"<NyereségFelosztásánakAránya>"_s, SzmNodeRtfOr(e.Arány, DeedDots(43)));
                        return row;
                    }));
    // Alternative b) contains the month and day tags, so it has to be underlined before they are
    // filled. The stored value "a tárgyév" is only a short key for that whole sentence.
    MarkDeedChoice(Rtf, p.OsztalékraJogosultTag->Érték,
                   {{u"az osztalékfizetésről szóló döntés meghozatalának időpontjában",
                     u"a) \\i0 az osztalékfizetésről szóló döntés meghozatalának időpontjában a társasággal szemben "
                     u"a tagsági jogai gyakorlására jogosult."},
                    {u"a tárgyév", u"b) \\i0 a tárgyév <NyereségFelosztásaHónap> hónap <NyereségFelosztásaNap> napjáig a "
                                   u"társasággal szemben a tagsági jogai gyakorlására jogosult volt."}});
    const QString monthDayDefault = DeedEllipses(1) + u".."_s;
    FillDeedTag(Rtf, u"<NyereségFelosztásaHónap>"_s, SzmNodeRtfOr(p.OsztalékraJogosultTag->Hónap, monthDayDefault));
    FillDeedTag(Rtf, u"<NyereségFelosztásaNap>"_s, SzmNodeRtfOr(p.OsztalékraJogosultTag->Nap, monthDayDefault));
    FillDeedDividendAdvance(Rtf, p.OsztalékelőlegHatározat);
}

void FillKftMembersMeeting(QString &Rtf, const TSzerződésminta &Root)
{
    const TTársaságTaggyűlése &m = *Root.CégformátólFüggőAdatok->TársaságTaggyűlése;
    MarkDeedChoice(Rtf, m.HatározatMódja->Érték,
                   {{u"taggyűlés tartásával", u"a) \\i0 taggyűlés tartásával"},
                    {u"írásbeli döntéshozatallal is", u"b) \\i0írásbeli döntéshozatallal is"}});
    // Marked before the tag is filled, since alternative b) includes <TaggyűlésGyakoriságHónap>.
    // With 3 filled in first, the searched text would no longer occur. The two spaces before
    // "hónapi" are part of the match too.
    MarkDeedChoice(Rtf, m.Gyakoriság,
                   {{u"legalább egyszer", u"a) \\i0 legalább egyszer"},
                    {u"hónapi gyakorisággal", u"b) \\i0 <TaggyűlésGyakoriságHónap>  hónapi gyakorisággal"}});
    FillDeedTag(Rtf, u"<TaggyűlésGyakoriságHónap>"_s, SzmNodeRtfOr(m.Hónap, DeedEllipses(4) + u"."_s));
    // The same order holds for the place of the meeting: alternative b) is found through its
    // <TaggyűlésCím> tag, which the next step replaces with the address or a dotted run.
    MarkDeedChoice(Rtf, m.Helyszín,
                   {{u"székhelyére vagy telephelyére.", u"a) \\i0 székhelyére vagy telephelyére."},
                    {u"címre.", u"b) \\i0 <TaggyűlésCím> címre."}});
    FillDeedTag(Rtf, u"<TaggyűlésCím>"_s, SzmAddressRtfOr(m.TagoltCím, DeedEllipses(38)));
    ReplaceDeedList(Rtf, u"\\tab <<TársaságTaggyűlése>>\\par"_s,
                    DeedRows(m.SzavazatMegosztása, [](const TAlrovat_SzavazatMegosztása2 &e) {
                        QString row = DeedRtf(u"\\tab Név (Cégnév): <Név>\\par\r\n"
                                              u"\\tab szavazatszám: <SzavazatSzám> arány: <Arány>%\\par"_s);
                        FillDeedTag(row, u"<Név>"_s, SzmNodeRtfOrTab(e.Név));
                        FillDeedTag(row, u"<SzavazatSzám>"_s, SzmNodeRtfOr(e.SzavazatSzám, DeedEllipses(13) + u"."_s));
                        FillDeedTag(row, u"<Arány>"_s, SzmNodeRtfOrTab(e.Arány));
                        return row;
                    }));
    // The last two values share most of their words, but a choice is picked by equality of the
    // whole text, so neither can be taken for the other.
    MarkDeedChoice(
        Rtf, m.Megismételt,
        {{u"a taggyűlés napjára is összehívható.", u"a) \\i0 a taggyűlés napjára is összehívható."},
         {u"az eredeti időpontot legfeljebb tizenöt nappal követő időpontra hívható össze.",
          u"b) \\i0 az eredeti időpontot legfeljebb tizenöt nappal követő időpontra hívható össze."},
         {u"az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő időpontra hívható össze.",
          u"c) \\i0 az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő időpontra hívható össze."}});
}

} // namespace

// ---------------------------------------------------------------------------
// Chapters the other forms repeat

void FillDeedMandate(QString &Row, const TMegbízásIdeje *Mandate)
{
    // Row is a single person's fragment, not the whole deed, so the start and end dates stay with
    // that person. Mandate must not be nil.
    FillDeedTag(Row, u"<JogviszonyKezdete>"_s, SzmNodeRtfOrTab(Mandate->Kezdete));
    FillDeedTag(Row, u"<JogviszonyVége>"_s, SzmNodeRtfOrTab(Mandate->Vége));
    // The stored value for a fixed term ends with a comma that the underlined text leaves out.
    // These alternatives contain no tags, so marking them after the dates are filled does no harm.
    MarkDeedChoice(Row, Mandate->Érték,
                   {{u"határozott időre,", u"a) \\i0 határozott időre"},
                    {u"határozatlan időre", u"b) \\i0 határozatlan időre"}});
}

void FillDeedEmployment(QString &Row, const TvkNodeHandler *Mode)
{
    ReplaceDeedSentence(
        Row, Mode, u"A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban  / munkaviszonyban  látja el."_s,
        {{u"megbízási jogviszonyban",
          u"A vezető tisztségviselő a társaság ügyvezetését \\ul megbízási jogviszonyban\\ulnone   / munkaviszonyban  látja el."_s},
         {u"munkaviszonyban",
          u"A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban  / \\ul munkaviszonyban\\ulnone   látja el."_s}});
}

void FillDeedDividendAdvance(QString &Rtf, const TvkNodeHandler *Decision)
{
    // The whole sentence is replaced because "jogosult" also stands inside "nem jogosult".
    // Underlining every occurrence of the shorter word would mark both alternatives.
    ReplaceDeedSentence(Rtf, Decision, u"jogosult / nem jogosult osztalékelőleg fizetéséről határozni."_s,
                        {{u"jogosult", u"\\ul jogosult \\ulnone  / nem jogosult osztalékelőleg fizetéséről határozni."_s},
                         {u"nem jogosult",
                          u"jogosult / \\ul nem jogosult\\ulnone  osztalékelőleg fizetéséről határozni."_s}});
}

void FillDeedManagingDirectors(QString &Rtf, const TSzerződésminta &Root, const QString &Fragment,
                               const QString &Pattern)
{
    // The caller supplies the fragment and the list pattern, as these vary by company form. A
    // fragment has to contain the employment sentence word for word, or the stored mode is not
    // shown.
    ReplaceDeedList(Rtf, Pattern,
                    DeedRows<TAlrovat_TársaságÜgyvezetője>(
                        Root.CégformátólFüggőAdatok->TársaságÜgyvezetője, [&Fragment](const auto &e) {
                            QString row = LoadRtfTemplate(Fragment);
                            FillPersonBlock(row, e.SzemélyMutató, e.CégAzonosító);
                            FillDeedMandate(row, e.MegbízásIdeje);
                            FillDeedEmployment(row, e.MegbízásMódja);
                            return row;
                        }));
}

void FillDeedSupervisoryBoard(QString &Rtf, const TSzerződésminta &Root, const QString &Fragment)
{
    const TFelügyelőBizottság &board = *Root.CégformátólFüggőAdatok->FelügyelőBizottság;
    MarkDeedChoice(Rtf, board.Választás->Érték,
                   {{u"sor kerül.", u"a) \\i0 sor kerül."}, {u"nem kerül sor.", u"b) \\i0 nem kerül sor."}});
    // The member rows do not depend on the choice marked above; they come from the stored list
    // alone. Unlike managing directors, these members have no employment sentence to fill.
    ReplaceDeedList(Rtf, u"\\tab <<FelügyelőBizottságTagjai>>\\par"_s,
                    DeedRows(board.Tagok, [&Fragment](const TAlrovat_FelügyelőBizottságiTag &e) {
                        QString row = LoadRtfTemplate(Fragment);
                        FillPersonBlock(row, e.Személymutató, e.CégAzonosító);
                        FillDeedMandate(row, e.MegbízásIdeje);
                        return row;
                    }));
}

void FillDeedSupplementaryPayment(QString &Rtf, const TSzerződésminta &Root, const TSupplementaryLiterals &L)
{
    // The wording comes from L because each form's template has its own. The stored keys are fixed
    // here, except OncePerYearValue, which the form supplies as well.
    const TPótbefizetés &p = *Root.CégformátólFüggőAdatok->Pótbefizetés;
    MarkDeedChoice(Rtf, p.VeszteségFedezet->Érték,
                   {{u"pótbefizetést előírhat.", L.MayOrder}, {u"pótbefizetést nem írhat elő.", L.MayNotOrder}});
    FillDeedTag(Rtf, u"<PótbefizetésLegmagasabbÖsszege>"_s, SzmNodeRtfOrTab(p.Összeg));
    MarkDeedChoice(Rtf, p.Gyakoriság->Érték,
                   {{L.OncePerYearValue, L.OncePerYear},
                    {u"üzleti évenként", L.Frequency}});
    // Must follow the marking above: the Frequency literal can contain this tag, as the Kft one
    // does, and would not be found once the number is in place.
    FillDeedTag(Rtf, u"<PótbefizetésGyakorisága>"_s, SzmNodeRtfOrTab(p.Gyakoriság->Alkalom));
}

void FillDeedClosing(QString &Rtf, const TSzerződésminta &Root, const TClosingLiterals &L,
                     const QList<std::pair<const TvkNodeHandler *, const TvkNodeHandler *>> &Signatories)
{
    const TZáróRendelkezések &z = *Root.ÁltalánosAdatok->ZáróRendelkezések;
    MarkDeedChoice(Rtf, z.KözzétételMódja->Érték, {{u"a Cégközlönyben", L.Gazette}, {u"a társaság honlapján", L.Website}});
    FillDeedTag(Rtf, u"<Kelt>"_s, SzmNodeRtfOr(z.Kelt, DeedEllipses(29) + u"."_s));
    ReplaceDeedList(Rtf, L.SignaturePattern, SignatoryRows(Signatories));
    // Taken as plain text and not through SzmNodeRtf, because CountersignatureRtf has to see the
    // stored characters to decode them. An empty value is caught here and prints as a tab.
    const QString countersignature = SzmNodeText(z.Ellenjegyezte);
    FillDeedTag(Rtf, u"<JogiKépviselőNeve>"_s,
                countersignature.isEmpty() ? DeedTab : CountersignatureRtf(countersignature, L.Base64Countersignature));
    FillDeedTag(Rtf, u"<JogiKépviselőKASZ>"_s, SzmNodeRtfOrTab(z.KASZ));
}

QList<std::pair<const TvkNodeHandler *, const TvkNodeHandler *>> DeedSignatories(const TRovat *Members)
{
    // Each pair holds a member's personal name and company name, and either may be empty. The
    // handlers are borrowed from the member list. A nil list gives no signatories.
    QList<std::pair<const TvkNodeHandler *, const TvkNodeHandler *>> names;
    if (Members)
        for (const TAlrovat *entry : Members->GetAlrovatok()) {
            const auto &member = *static_cast<const TAlrovat_TagBase *>(entry);
            names.append(std::pair<const TvkNodeHandler *, const TvkNodeHandler *>(
                member.TermészetesSzemély->Személymutató->Név, member.Cégmutató->CégAzonosító->Név));
        }
    return names;
}

QList<std::pair<const TvkNodeHandler *, const TvkNodeHandler *>> DeedVotingSignatories(const TRovat *Members)
{
    QList<std::pair<const TvkNodeHandler *, const TvkNodeHandler *>> names;
    if (Members)
        for (const TAlrovat *entry : Members->GetAlrovatok()) {
            // The cast is unchecked and differs from DeedSignatories only in the row's base class.
            // The caller must pick the function that fits its member list; the compiler can't
            // notice a wrong one.
            const auto &member = *static_cast<const TAlrovat_SzavazóTagBase *>(entry);
            names.append(std::pair<const TvkNodeHandler *, const TvkNodeHandler *>(
                member.TermészetesSzemély->Személymutató->Név, member.Cégmutató->CégAzonosító->Név));
        }
    return names;
}

// ---------------------------------------------------------------------------

QString BuildKftContractDeed(const TSzerződésminta &Root)
{
    // Every step edits this one string in place and finds its spot by tag or pattern, so a chapter
    // is filled only if its literals agree with this template.
    QString rtf = LoadStampedDeed(u"09_KFT_SZM_RTFEXPORT"_s);
    FillCommonDeedChapters(rtf, Root);
    FillKftMembers(rtf, Root);
    FillKftCapital(rtf, Root);
    // The contributions are a list of their own under ÁltalánosAdatok, apart from the members'
    // list, so number and name in these rows come from the contribution entry and not from the
    // member.
    ReplaceDeedList(rtf, u"<<TagokTörzsbetétje>>\\par"_s,
                    DeedRows<TAlrovat_TagokTörzsbetétje>(Root.ÁltalánosAdatok->TagokTörzsbetétje, KftDepositRow));
    FillDeedSupplementaryPayment(rtf, Root, KftSupplementaryLiterals());
    FillKftBusinessShares(rtf, Root);
    FillKftShareTransfer(rtf, Root);
    FillKftProfit(rtf, Root);
    FillKftMembersMeeting(rtf, Root);
    FillDeedManagingDirectors(rtf, Root, u"09_KFT_UGYVEZETO_SZM_RTFEXPORT"_s,
                              u"\\super\\tab\\nosupersub <<Ügyvezetők>>\\~\\par"_s);
    FillDeedCompanyManagers(rtf, Root);
    FillDeedSupervisoryBoard(rtf, Root, u"09_KFT_FELUGYELOBIZOTTSAG_SZM_RTFEXPORT"_s);
    // The signature rows are built from the same list as the members' chapter, so whoever is
    // listed as a member also gets a place to sign.
    FillDeedClosing(rtf, Root, KftClosingLiterals(),
                    DeedVotingSignatories(Root.CégformátólFüggőAdatok->KftTagokAdatai));
    return rtf;
}

TSupplementaryLiterals KftSupplementaryLiterals()
{
    // Designated initialisers must keep the order in which the struct declares its fields.
    // OncePerYearValue is compared with the stored text, while OncePerYear is the template's text
    // with its letter and \i0; they are not interchangeable.
    return {
        .MayOrder = u"a) \\i0 pótbefizetést előírhat.",
        .MayNotOrder = u"b) \\i0 pótbefizetést nem írhat elő.",
        .OncePerYearValue = u"üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót jóváhagyó "
                            u"taggyűlésen",
        .OncePerYear = u"a) \\i0üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót "
                       u"jóváhagyó taggyűlésen",
        .Frequency = u"b) \\i0üzleti évenként <PótbefizetésGyakorisága> alkalommal írható elő (pótbefizetés "
                     u"gyakorisága).",
    };
}

TClosingLiterals KftClosingLiterals()
{
    // The \super at the end of Website is part of the text to be found, not decoration. The last
    // field sends the countersignature through Base64 decoding, as the Kft form stores it that
    // way.
    return {
        .Gazette = u"a)\\~ \\i0 a Cégközlönyben",
        .Website = u"b)\\~ \\i0 a társaság honlapján\\super",
        .SignaturePattern = u"\\tab <<TagokAláírása>>\\par"_s,
        .Base64Countersignature = true,
    };
}
