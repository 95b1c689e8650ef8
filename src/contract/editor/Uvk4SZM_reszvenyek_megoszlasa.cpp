/*
 * Describes, as tables of items, the chapter that divides the share capital among shareholders and
 * the chapter on share transfers, and gives the stripes the little behaviour the tables cannot
 * express. Each item ties a control to a path under the bound element, so most of the data flows
 * through the base classes. The shareholder chapter nests rows two deep: CMegoszlás repeats
 * CRészvényes, which in turn repeats CTétel for contributions in kind. Code reaches controls by
 * the ids given in the tables, so an id used in a method must stay in its table. The point after
 * the shareholder rows is renumbered when data is assigned and when the rows report new numbering.
 */
#include "Uvk4SZM_reszvenyek_megoszlasa.h"

#include "Uvk4RepeatStripeContainer.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/widgets/Uvk4Label.h"

using namespace szmtab;
using namespace szmmegoszlas;
using namespace Uvk4SZM;
using namespace Qt::StringLiterals;

namespace {

// A macro and not a constant, because the tables rely on the joining of adjacent literals: SZM_CEG
// u"Név" becomes u"Cégmutató/CégAzonosító/Név". Both macros end in a slash for this reason and are
// undefined after the table.
#define SZM_CEG u"Cégmutató/CégAzonosító/"
// The row shows the firm's first representative: the first entry of its list.
#define SZM_KEPVISELO u"Cégmutató/CégAzonosító/KépviseletreJogosultak/KépviselőAdatai/"

// One shareholder. The paths are relative to the row's own element, not to the root. The person's
// and the firm's fields stand in the same row under separate branches, TermészetesSzemély and
// Cégmutató. The total at idÖsszesen is a bound field with its own path, RészvényekSzáma/Összesen,
// not a sum made by the row's class.
const TItem CRészvényes[] = {
    Heading(u"6.", u".", idFejléc),
    NevCim(idSzemély, u"TermészetesSzemély/Személymutató/Név", u"TermészetesSzemély/Személymutató/Lakóhely/TagoltCím"),
    Firm(idCégnév, u"Cégnév (név):", SZM_CEG u"Név"),
    T(u"Cégjegyzékszám (nyilvántartási szám):"), Edit(idCégjegyzékszám, SZM_CEG u"Cégjegyzékszám", 200),
    Br(),
    T(u"Székhely:"), Addr(idSzékhely, SZM_CEG u"TagoltCím", 460),
    NevCim(idKépviselő, SZM_KEPVISELO u"Név", SZM_KEPVISELO u"TagoltCím",
           u"Képviseletre jogosult neve:|Képviseletre jogosult neve:|Lakcím:"),
    T(u"Vagyoni hozzájárulás:"), Num(idÖsszeg, u"Összeg", 120, u"Az összeg számmal"), T(u"Ft, amelyből"),
    Br(),
    T(u"a)"), T(u" készpénz:"), Num(idKészpénz, u"Készpénz/Összeg", 120, u"Az összeg számmal"), T(u"Ft,"),
    Br(),
    T(u"ebből az alapításkor befizetésre kerül "),
    Num(idBefizetendő, u"Készpénz/CégbejegyzésigSzolgáltatandóÖsszeg", 120, u"Az összeg számmal"),
    T(u"Ft a társaság pénzforgalmi számlájára;"),
    Br(),
    T(u"b)"), T(u" nem pénzbeli hozzájárulás"),
    Rows(idTételek, u"NemPénzbeliHozzájárulás", &RowOf<TvkSZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli>, 1),
    T(u"amelyet "), Group(idMód, u"RendelkezésreBocsátásMódja"),
    Opt(u"alapításkor/", u"alapításkor", idAlapításkor, fUnnumbered),
    Opt(u"cégbejegyzést követően", u"cégbejegyzést követően", idBejegyzésután, fUnnumbered),
    Edit(idIdő, u"RendelkezésreBocsátásIdeje", 110, u"Dátum"), T(u"-ig  a társaság rendelkezésére"), T(u"bocsát."),
    Br(),
    T(u"Részvények száma: a pénzbeli hozzájárulás után:"),
    Num(idPénzbeliUtán, u"RészvényekSzáma/PénzbeliHozzájárulásUtán", 80), T(u"db,"),
    Br(),
    T(u"a nem pénzbeli hozzájárulás után:"), Num(idNemPénzbeliUtán, u"RészvényekSzáma/NemPénzbeliHozzájárulásUtán", 80),
    T(u"db,"),
    Br(),
    T(u"összesen:"), Num(idÖsszesen, u"RészvényekSzáma/Összesen", 80), T(u"db."),
};

#undef SZM_CEG
#undef SZM_KEPVISELO

// Paths here start from a single item of NemPénzbeliHozzájárulás, one level below the shareholder.
const TItem CTétel[] = {
    T(u"megnevezése: "), Memo(idMegnevezés, u"Megnevezés", 230), T(u" értéke: "),
    Num(idÉrték, u"Érték", 100, u"Az érték számmal"), T(u"Ft,"),
};

// The paths begin in two different branches, ÁltalánosAdatok for the rows and
// CégformátólFüggőAdatok for the deadline, which is why the chapter binds to their common root.
// The "6.3." is only a starting caption; RenumberDeadline replaces it.
const TItem CMegoszlás[] = {
    Para(u"Az 5. 3. pontban meghatározott részvények a részvényesek között az alábbiak szerint oszlanak meg:"),
    Rows(idRészvényesek, u"ÁltalánosAdatok/TagokTörzsbetétje", &RowOf<TvkSZMRS_reszvenyek_megoszlasa_zrt>, 2, fExtend),
    P(u"6.3.", 0, idHatáridőPont),
    T(u"Amennyiben a részvényesek az alaptőke készpénz részét teljes egészében alapításkor nem fizették"),
    T(u"be, kötelesek a fennmaradó összeget "),
    Edit(idHatáridő, u"CégformátólFüggőAdatok/TörzsbetétekHatárideje/PénzbeliHozzájárulás", 110, u"Dátum"),
    T(u"-ig befizetni a társaság pénzforgalmi "), T(u"számlájára."),
};

// The plain ids 1 to 4 belong to this table alone and have nothing to do with the szmmegoszlas ids
// of the same values. The second string of an option is the stored value, so "nem" and "igen" must
// stay even if the captions change. The reasons of refusal are not tied to the choice: the class
// reacts to no option.
const TItem CKorlátozás[] = {
    T(u"A részvények átruházásához"),
    Group(1, u"Korlátozás"),
    Br(),
    Opt(u"a részvénytársaság beleegyezésére nincs szükség.", u"nem", 2),
    Br(),
    Opt(u"a részvénytársaság beleegyezésére van szükség a Polgári Törvénykönyvről szóló 2013. évi V. törvény (Ptk.) "
        u"3:220 §-ában meghatározott módon.",
        u"igen", 3),
    Br(),
    T(u"A társasági beleegyezés megtagadásának oka(i):"),
    Br(),
    Memo(4, u"MegtagadásOka", 0),
};

} // namespace

TvkSZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli::TvkSZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli(QWidget *Parent)
    : TvkSZMTableRow(CTétel, &SZMHandlerIs<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás>, Parent, 540)
{
}

TvkSZMRS_reszvenyek_megoszlasa_zrt::TvkSZMRS_reszvenyek_megoszlasa_zrt(QWidget *Parent)
    : TvkSZMTableRow(CRészvényes, &SZMHandlerIs<TAlrovat_TagokTörzsbetétje>, Parent, 620)
{
}

// The firm's name is the only control whose button is handled here. PickFirm gets the name, the
// register number and the seat as its targets; the representative's fields are not passed to it.
void TvkSZMRS_reszvenyek_megoszlasa_zrt::ButtonClick(int Id)
{
    if (Id == idCégnév)
        PickFirm(window(), Table.Root(), Table.Control(idCégnév), Table.EditOf(idCégjegyzékszám),
                 Table.AddressOf(idSzékhely));
}

TvkSZM_reszvenyek_megoszlasa_zrt::TvkSZM_reszvenyek_megoszlasa_zrt(QWidget *Parent)
    : TvkSZMTableStripe(CMegoszlás, 45, &SZMHandlerIs<TSzerződésminta>, Parent)
{
    // Adding or removing a shareholder shifts the number of the deadline point, so the row
    // container's numbering event is used to follow it. The lambda holds this stripe's pointer and
    // may run only while the stripe lives.
    Table.RowsOf(idRészvényesek)->OnSorszámUpdate =
        TNotifyEvent(nullptr, std::function<void(vk::Object *)>([this](vk::Object *) { RenumberDeadline(); }));
}

void TvkSZM_reszvenyek_megoszlasa_zrt::AfterAssign()
{
    // Sets the number for the rows just bound, without relying on the numbering event having fired
    // during the assignment.
    RenumberDeadline();
}

// The shareholders take the first numbers under 6, so the deadline takes the next one: two rows
// give "6.3.", three give "6.4.", and no rows give "6.1.". The number is counted afresh on each
// call, so repeated calls do no harm.
void TvkSZM_reszvenyek_megoszlasa_zrt::RenumberDeadline()
{
    TvkLabel *Point = Table.LabelOf(idHatáridőPont);
    Point->SetCaption(u"6."_s + QString::number(Table.RowsOf(idRészvényesek)->RepeatStripes().size() + 1) + u"."_s);
}

TvkSZM_reszveny_atruhazasanak_korlatozasa::TvkSZM_reszveny_atruhazasanak_korlatozasa(QWidget *Parent)
    : TvkSZMTableStripe(CKorlátozás, 0, &SZMHandlerIs<TRészvényÁtruházás>, Parent)
{
}
