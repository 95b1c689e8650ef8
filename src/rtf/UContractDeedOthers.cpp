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
    const auto *founder = DeedEntry<TAlrovat_KftTagokAdatai>(Root.CégformátólFüggőAdatok->KftTagokAdatai, 0);
    const TSzemélymutató *n = founder ? founder->TermészetesSzemély->Személymutató : nullptr;
    const TCégAzonosító *f = founder ? founder->Cégmutató->CégAzonosító : nullptr;
    const TKépviselőAdatai *representative =
        f && f->KépviseletreJogosultak->AlrovatCount() > 0 ? f->KépviseletreJogosultak->GetAlrovat(0) : nullptr;
    FillDeedTag(Rtf, u"<TársaságAlapítójánakNeve>"_s, SzmNodeRtfOrTab(n ? n->Név : nullptr));
    FillDeedTag(Rtf, u"<TársaságAlapítójánakLakcíme>"_s, SzmAddressRtfOrTab(n ? n->Lakóhely->TagoltCím : nullptr));
    FillDeedTag(Rtf, u"<AlapítóCégCégnév>"_s, SzmNodeRtfOrTab(f ? f->Név : nullptr));
    FillDeedTag(Rtf, u"<AlapítóCégCégjegyzékSzám>"_s, SzmNodeRtfOrTab(f ? f->Cégjegyzékszám : nullptr));
    FillDeedTag(Rtf, u"<AlapítóCégSzékhely>"_s, SzmAddressRtfOrTab(f ? f->TagoltCím : nullptr));
    FillDeedTag(Rtf, u"<KépviseletreJogosultNeve>"_s, SzmNodeRtfOrTab(representative ? representative->Név : nullptr));
    FillDeedTag(Rtf, u"<KépviseletreJogosultLakcím>"_s,
                SzmAddressRtfOrTab(representative ? representative->TagoltCím : nullptr));
}

void FillOneMemberCapital(QString &Rtf, const TSzerződésminta &Root)
{
    const TTársaságVagyona &c = *Root.ÁltalánosAdatok->TársaságVagyona;
    FillDeedTag(Rtf, u"<TörzsTőke>"_s, SzmNodeRtfOrTab(c.Összeg));
    FillDeedTag(Rtf, u"<TörzsTőkeSzövegesen>"_s, SzmNodeRtfOrTab(c.Szövegesen));
    FillDeedTag(Rtf, u"<TörzsTőkeKészpénz>"_s, SzmNodeRtfOr(c.Készpénz->Összeg, DeedDots(18)));
    FillDeedTag(Rtf, u"<TörzsTőkeKészpénzSzövegesen>"_s, SzmNodeRtfOrTab(c.Készpénz->Szövegesen));
    FillDeedTag(Rtf, u"<TörzsTőkeNempénzbeli>"_s, SzmNodeRtfOr(c.NemPénzbeliHozzájárulás->Összeg, DeedDots(18)));
    FillDeedTag(Rtf, u"<TörzsTőkeNempénzbeliSzövegesen>"_s, SzmNodeRtfOrTab(c.NemPénzbeliHozzájárulás->Szövegesen));
}

void FillOneMemberDeposit(QString &Rtf, const TSzerződésminta &Root)
{
    const auto *d = DeedEntry<TAlrovat_TagokTörzsbetétje>(Root.ÁltalánosAdatok->TagokTörzsbetétje, 0);
    if (!d)
        return;
    FillDeedTag(Rtf, u"<TörzsbetétesNeve>"_s, SzmNodeRtfOrTab(d->Név));
    FillDeedTag(Rtf, u"<TörzsbetétÖsszege>"_s, SzmNodeRtfOrTab(d->Összeg));
    FillDeedTag(Rtf, u"<TörzsbetétÖsszetételeKészpénz>"_s, SzmNodeRtfOrTab(d->Készpénz->Összeg));
    FillDeedTag(Rtf, u"<CégbejegyzésigSzolgáltatandóÖsszeg>"_s,
                SzmNodeRtfOr(d->Készpénz->CégbejegyzésigSzolgáltatandóÖsszeg, DeedEllipses(5)));
    if (SzmNodeText(d->Készpénz->SzolgáltatásMódja1) == u"számla"_s)
        Rtf = ReplaceRtfTag(Rtf, DeedRtf(u"befizetés a társaság pénzforgalmi számlájára"_s),
                            DeedRtf(u"befizetés \\ul a társaság pénzforgalmi számlájára\\ulnone"_s));
    if (SzmNodeText(d->Készpénz->SzolgáltatásMódja2) == u"házipénztár"_s)
        Rtf = ReplaceRtfTag(Rtf, DeedRtf(u"a társaság házipénztárába."_s),
                            DeedRtf(u"\\ul a társaság házipénztárába\\ulnone ."_s));
    FillDeedTag(Rtf, u"<PénzbetétRendelkezésreBocsátásIdeje>"_s,
                SzmNodeRtfOr(d->Készpénz->RendelkezésreBocsátásIdeje, DeedEllipses(14)));
    ReplaceDeedList(Rtf, u"\\tab <<TörzsbetétNemPénzbeliMegnevezéseÉsÉrtéke>>\\par"_s,
                    DeedRows(d->NemPénzbeliHozzájárulás, [](const TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás &item) {
                        QString line =
                            DeedRtf(u"\\tab     megnevezése: <NemPénzbeliNév> értéke: <NemPénzbeliÉrték> Ft\\par"_s);
                        FillDeedTag(line, u"<NemPénzbeliNév>"_s, SzmNodeRtfOr(item.Megnevezés, DeedDots(79)));
                        FillDeedTag(line, u"<NemPénzbeliÉrték>"_s, SzmNodeRtfOrTab(item.Érték));
                        return line;
                    }));
}

void FillOneMemberDirectors(QString &Rtf, const TSzerződésminta &Root)
{
    ReplaceDeedList(
        Rtf, u"\\tab <<Ügyvezetők>>\\par"_s,
        DeedRows<TAlrovat_TársaságÜgyvezetője>(Root.CégformátólFüggőAdatok->TársaságÜgyvezetője, [](const auto &e) {
            QString row = LoadRtfTemplate(u"09_EGYSZ_KFT_UGYVEZETO_SZM_RTFEXPORT"_s);
            FillPersonBlock(row, e.SzemélyMutató, e.CégAzonosító);
            FillDeedMandate(row, e.MegbízásIdeje);
            const QString value = SzmNodeText(e.MegbízásMódja);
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

void FillOneMemberClosing(QString &Rtf, const TSzerződésminta &Root)
{
    const TZáróRendelkezések &z = *Root.ÁltalánosAdatok->ZáróRendelkezések;
    MarkDeedChoice(Rtf, z.KözzétételMódja->Érték,
                   {{u"a Cégközlönyben", u"a)\\~ \\i0 a Cégközlönyben"},
                    {u"a társaság honlapján", u"b)\\~ \\i0 a társaság honlapján"}});
    FillDeedTag(Rtf, u"<Kelt>"_s, SzmNodeRtfOr(z.Kelt, DeedDots(73)));
    const TDeedSignatories names = DeedVotingSignatories(Root.CégformátólFüggőAdatok->KftTagokAdatai);
    QString name;
    if (!names.isEmpty()) {
        name = SzmNodeText(names.first().first);
        if (name.isEmpty())
            name = SzmNodeText(names.first().second);
    }
    FillDeedTag(Rtf, u"<AlapítóAláírása>"_s, TextToRtf(name));
    const QString countersignature = SzmNodeText(z.Ellenjegyezte);
    FillDeedTag(Rtf, u"<JogiKépviselőNeve>"_s,
                countersignature.isEmpty() ? DeedTab : CountersignatureRtf(countersignature));
    FillDeedTag(Rtf, u"<JogiKépviselőKASZ>"_s, SzmNodeRtfOrTab(z.KASZ));
}

} // namespace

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
    FillDeedSupervisoryBoard(rtf, Root, u"09_KFT_FELUGYELOBIZOTTSAG_SZM_RTFEXPORT"_s);
    FillOneMemberClosing(rtf, Root);
    return rtf;
}
