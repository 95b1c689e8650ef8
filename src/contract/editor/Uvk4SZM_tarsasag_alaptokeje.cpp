/*
 * Describes the share-capital chapter of the Zrt and the one-member Zrt as two static item tables,
 * in which texts and controls stand in page order and the controls carry an id and a data path.
 * The base constructor picks a table by a flag and hands it to the table stripe, which reports
 * changes back by control id. The handlers use those ids to keep the issue-value choice, its
 * amount and its underline in step. Both tables draw on one id set, but some ids occur in only one
 * of them, so lookups of such ids have to be guarded.
 */
#include "Uvk4SZM_tarsasag_alaptokeje.h"

#include "Uvk4CheckText.h"

#include "contract/model/Uvk4SZM_XMLComplexTypes.h"

#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/RectShape.h"

using namespace szmtab;
using namespace szmalaptoke;
using namespace Uvk4SZM;

namespace {

constexpr char16_t ISzázalék[] = u"Százalékos adattal megadva";
constexpr char16_t IFigures[] = u"Az összeg számmal";
constexpr char16_t IWords[] = u"Az összeg betűvel";

// The auditor's firm: one path for its three inputs.
#define SZM_KV_CEG u"Könyvvizsgáló/Cégmutató/CégAzonosító/"

// The order of the entries is the order on the page. A Num may end with the id of a words field,
// which pairs the two: idÖsszeg goes with idSzövegesen. In an Opt the first string is the caption
// and the second the stored value, and they can differ: "névértékének." is shown while
// "névértékének" is stored. Correcting a caption must therefore not touch the value beside it.
const TItem CZrt[] = {
    P(u"5.1."),
    T(u"A társaság alaptőkéje"), Num(idÖsszeg, u"Összeg", 120, IFigures, idSzövegesen), T(u"Ft,"), T(u"azaz"),
    Edit(idSzövegesen, u"Szövegesen", 300, IWords), T(u"forint, amely"),
    Br(),
    T(u"a)", fBreakBefore), Num(idKpÖsszeg, u"Készpénz/Összeg", 120, IFigures, idKpSzövegesen), T(u"Ft, azaz"),
    Edit(idKpSzövegesen, u"Készpénz/Szövegesen", 260, IWords), T(u"forint készpénzből áll, amely az alaptőke"),
    Dec(idKpSzázalék, u"Készpénz/TörzstőkeSzázalék", 60), T(u"százaléka."),
    Br(),
    T(u"Ebből az alapításkor befizetett összeg "), Num(idKpBefizetett, u"Készpénz/AlapításkorBefizetettÖsszeg", 120, IFigures),
    T(u"Ft, amely"), Dec(idKpBefizetettSzázalék, u"Készpénz/AlapításkorBefizetettSzázalék", 60),
    T(u"százaléka az átvenni vállalt részvények"),
    Group(idKpTípus, u"Készpénz/RészvényÉrtékTípus"),
    Br(),
    T(u"(i)", fToggle, 0, idKpI), Opt(u"névértékének.", u"névértékének", idKpI, fUnnumbered),
    T(u"(ii)", fToggle, 0, idKpII), Opt(u"kibocsátási értékének.", u"kibocsátási értékének.", idKpII, fUnnumbered),
    Br(),
    T(u"b)", fBreakBefore), Num(idNpÖsszeg, u"NemPénzbeliHozzájárulás/Összeg", 120, IFigures, idNpSzövegesen),
    T(u"Ft, azaz"), Edit(idNpSzövegesen, u"NemPénzbeliHozzájárulás/Szövegesen", 260, IWords),
    T(u"forint nem pénzbeli vagyoni hozzájárulásból áll, amely az alaptőke"),
    Dec(idNpSzázalék, u"NemPénzbeliHozzájárulás/TörzstőkeSzázalék", 60), T(u"százaléka."),
    Br(),
    T(u"Ebből az alapításkor rendelkezésre bocsátott érték"),
    Num(idNpBefizetett, u"NemPénzbeliHozzájárulás/AlapításkorBefizetettÖsszeg", 120, IFigures), T(u"Ft, amely"),
    Dec(idNpBefizetettSzázalék, u"NemPénzbeliHozzájárulás/AlapításkorBefizetettSzázalék", 60),
    T(u"százaléka az átvenni vállalt részvények"),
    Group(idNpTípus, u"NemPénzbeliHozzájárulás/RészvényÉrtékTípus"),
    Br(),
    T(u"(i)"), Opt(u"névértékének.", u"névértékének", idNpI, fUnnumbered),
    T(u"(ii)"), Opt(u"kibocsátási értékének.", u"kibocsátási értékének.", idNpII, fUnnumbered),
    P(u"5.2.", fBreakBefore),
    T(u"A nem pénzbeli vagyoni hozzájárulás értékelését tartalmazó könyvvizsgálói jelentés"),
    Group(idKönyvvizsgálóIgénybevétel, u"KönyvvizsgálóIgénybevétel"),
    Br(),
    Opt(u"jelen alapszabály melléklete,", u"jelen alapszabály melléklete,", idKvA),
    T(u"és a nem pénzbeli vagyoni hozzájárulás előzetes felülvizsgálatát"),
    NevCim(idKvSzemély, u"Könyvvizsgáló/Személymutató/Név", u"Könyvvizsgáló/Személymutató/Lakóhely/TagoltCím"),
    Firm(idKvCégnév, u"Cégnév:", SZM_KV_CEG u"Név", fMemo),
    T(u"Cégjegyzékszám:"), Edit(idKvCégjegyzékszám, SZM_KV_CEG u"Cégjegyzékszám", 200),
    Br(),
    T(u"Székhely:"), Addr(idKvSzékhely, SZM_KV_CEG u"TagoltCím", 480),
    Br(),
    T(u"könyvvizsgáló végezte."),
    Br(),
    Opt(u"készítésére nem kerül sor.", u"készítésére nem kerül sor.", idKvB),
    P(u"5.3.", fBreakBefore),
    T(u"A társaság alaptőkéje"), Num(idRészvényekSzáma, u"Részvények/TörzsrészvényekSzáma", 90), T(u"darab"),
    Num(idNévérték, u"Részvények/TörzsrészvényekNévértéke", 110), T(u"Ft névértékű névre szóló"),
    T(u"törzsrészvényből áll."),
    P(u"5.4."),
    T(u"A részvények előállításának módja:"),
    Group(idElőállítás, u"Részvények/ElőállításánakMódja"),
    Br(),
    Opt(u"nyomdai úton történik.", u"nyomdai úton történik.", idElőállításA),
    Br(),
    Opt(u"dematerializált módon történik.", u"dematerializált módon történik.", idElőállításB),
    P(u"5.5."),
    T(u"A részvények kibocsátási értéke"),
    Group(idKibocsátás, u"Részvények/KibocsátásiÉrtéke"),
    Br(),
    Opt(u"megegyezik a részvények névértékével.", u"megegyezik a részvények névértékével.", idKibocsátásA),
    Br(),
    Opt(u"", u"b", idKibocsátásB),
    Num(idKibocsátásÖsszeg, u"Részvények/KibocsátásiÉrtékeÖsszeg", 120, IFigures, idKibocsátásSzövegesen),
    T(u"Ft, azaz"), Edit(idKibocsátásSzövegesen, u"Részvények/KibocsátásiÉrtékeSzövegesen", 260, IWords),
    T(u"forint."),
    Under(idKibocsátásAláhúzás, idKibocsátásÖsszeg),
    P(u"5.6."),
    Para(u"Az alapítók jelen alapszabály elfogadásával kötelezettséget vállalnak valamennyi részvény átvételére."),
};

// This table reuses the ids of CZrt where the meaning is the same, under other paragraph numbers.
// The issue value differs: option A stands alone, and b) is a plain amount without a words field.
// So idKibocsátásB, idKibocsátásSzövegesen and idKibocsátásAláhúzás do not exist here, and the
// handlers must not count on them. In exchange it has the item rows, the share counts of the two
// parts and the deadline.
const TItem CEgyszZrt[] = {
    P(u"5.1."),
    Para(u"Az alapító kötelezettséget vállal a társaság valamennyi részvényének átvételére."),
    P(u"5.2."),
    T(u"A társaság alaptőkéje"), Num(idÖsszeg, u"Összeg", 120, IFigures, idSzövegesen), T(u"Ft,"), T(u"azaz"),
    Edit(idSzövegesen, u"Szövegesen", 300, IWords), T(u"forint, amely"),
    Br(),
    T(u"a)", fBreakBefore), Num(idKpÖsszeg, u"Készpénz/Összeg", 120, IFigures, idKpSzövegesen), T(u"Ft, azaz"),
    Edit(idKpSzövegesen, u"Készpénz/Szövegesen", 260, IWords), T(u"forint készpénzből áll, amely az alaptőke"),
    Dec(idKpSzázalék, u"Készpénz/TörzstőkeSzázalék", 60), T(u"százaléka."),
    Br(),
    T(u"Ebből az alapításkor befizetésre kerül "),
    Num(idKpBefizetett, u"Készpénz/AlapításkorBefizetettÖsszeg", 120, IFigures),
    T(u"Ft a társaság pénzforgalmi számlájára,"), T(u"amely "),
    Dec(idKpBefizetettSzázalék, u"Készpénz/AlapításkorBefizetettSzázalék", 60),
    T(u"százaléka az átvenni vállalt részvények"),
    Group(idKpTípus, u"Készpénz/RészvényÉrtékTípus"),
    Br(),
    T(u"(i)", fToggle, 0, idKpI), Opt(u"névértékének.", u"névértékének", idKpI, fUnnumbered),
    T(u"(ii)", fToggle, 0, idKpII), Opt(u"kibocsátási értékének.", u"kibocsátási értékének.", idKpII, fUnnumbered),
    Br(),
    T(u"Részvények száma: a  pénzbeli hozzájárulás után: "), Num(idKpRészvények, u"Készpénz/RészvényekSzáma", 90),
    T(u" db."),
    Br(),
    T(u"b)", fBreakBefore), Num(idNpÖsszeg, u"NemPénzbeliHozzájárulás/Összeg", 120, IFigures, idNpSzövegesen),
    T(u"Ft, azaz"), Edit(idNpSzövegesen, u"NemPénzbeliHozzájárulás/Szövegesen", 260, IWords),
    T(u"forint nem pénzbeli hozzájárulásból áll, amely a"),
    Dec(idNpSzázalék, u"NemPénzbeliHozzájárulás/TörzstőkeSzázalék", 60),
    T(u"százaléka az átvenni vállalt részvények"),
    Group(idNpTípus, u"NemPénzbeliHozzájárulás/RészvényÉrtékTípus"),
    Br(),
    T(u"(i)"), Opt(u"névértékének.", u"névértékének", idNpI, fUnnumbered),
    T(u"(ii)"), Opt(u"kibocsátási értékének.", u"kibocsátási értékének.", idNpII, fUnnumbered),
    Br(),
    T(u"A nem pénzbeli vagyoni hozzájárulás"),
    Rows(idNpTételek, u"NemPénzbeliHozzájárulás/Felsorolás", &RowOf<TvkSZMRS_tarsasag_alaptokeje_egysz_zrt>, 1),
    T(u"Részvények száma a nem pénzbeli vagyoni hozzájárulás után:"),
    Num(idNpRészvények, u"NemPénzbeliHozzájárulás/RészvényekSzáma", 90), T(u" db."),
    Para(u"A nem pénzbeli vagyoni hozzájárulást a cégbejegyzési kérelem benyújtásáig rendelkezésre kell bocsátani."),
    P(u"5.3.", fBreakBefore),
    T(u"A nem pénzbeli vagyoni hozzájárulás értékelését tartalmazó könyvvizsgálói jelentés"),
    Group(idKönyvvizsgálóIgénybevétel, u"KönyvvizsgálóIgénybevétel"),
    Br(),
    Opt(u"jelen alapszabály melléklete,", u"jelen alapszabály melléklete,", idKvA),
    T(u"és a nem pénzbeli vagyoni hozzájárulás előzetes felülvizsgálatát"),
    NevCim(idKvSzemély, u"Könyvvizsgáló/Személymutató/Név", u"Könyvvizsgáló/Személymutató/Lakóhely/TagoltCím"),
    Firm(idKvCégnév, u"Cégnév:", SZM_KV_CEG u"Név", fMemo | fNoButton),
    T(u"Cégjegyzékszám:"), Edit(idKvCégjegyzékszám, SZM_KV_CEG u"Cégjegyzékszám", 200),
    Br(),
    T(u"Székhely:"), Addr(idKvSzékhely, SZM_KV_CEG u"TagoltCím", 480),
    Br(),
    T(u"könyvvizsgáló végezte."),
    Br(),
    // Stored as the sample stores it.
    Opt(u"készítésére nem kerül sor.", u"igénybe vettek", idKvB),
    P(u"5.4.", fBreakBefore),
    T(u"A társaság alaptőkéje"), Num(idRészvényekSzáma, u"Részvények/TörzsrészvényekSzáma", 90), T(u"darab"),
    Num(idNévérték, u"Részvények/TörzsrészvényekNévértéke", 110), T(u"Ft névértékű névre szóló"),
    T(u"törzsrészvényből áll."),
    P(u"5.5.", fBreakBefore),
    T(u"A részvények előállításának módja:"),
    Group(idElőállítás, u"Részvények/ElőállításánakMódja"),
    Br(),
    Opt(u"nyomdai úton történik.", u"nyomdai úton történik.", idElőállításA),
    Br(),
    Opt(u"dematerializált módon történik.", u"dematerializált módon történik.", idElőállításB),
    P(u"5.6.", fBreakBefore),
    T(u"A részvények kibocsátási értéke"),
    Group(idKibocsátás, u"Részvények/KibocsátásiÉrtéke"),
    Br(),
    // Stored as the sample stores it.
    Opt(u"megegyezik a részvények névértékével.", u"nyomdai úton történik.", idKibocsátásA),
    Br(),
    T(u"b)"), Num(idKibocsátásÖsszeg, u"Részvények/KibocsátásiÉrtékeÖsszeg", 120, IFigures), T(u"Ft."),
    P(u"5.7.", fBreakBefore),
    T(u"Amennyiben az alapító (részvényes) az alaptőke készpénz részét teljes egészében az alapításkor nem"),
    T(u"fizeti be, köteles a fennmaradó összeget"), Edit(idHatáridő, u"FennmaradóBefizetésHatáridő", 120),
    T(u"-ig befizetni a társaság"), T(u"pénzforgalmi számlájára."),
};

#undef SZM_KV_CEG

// One row of the idNpTételek list. The paths are short because they start from the item's own
// handler, not from the chapter's.
const TItem CTétel[] = {
    T(u"megnevezése:"), Edit(idMegnevezés, u"Megnevezés", 230), T(u", értéke: "),
    Num(idÉrték, u"Érték", 110, u"Az érték számmal"), T(u"Ft,"),
};

} // namespace

// The row accepts a TAlrovat_Hozzájárulás handler, while the chapter around it works on
// TTársaságVagyona.
TvkSZMRS_tarsasag_alaptokeje_egysz_zrt::TvkSZMRS_tarsasag_alaptokeje_egysz_zrt(QWidget *Parent)
    : TvkSZMTableRow(CTétel, &SZMHandlerIs<TAlrovat_Hozzájárulás>, Parent)
{
}

// The two tables are arrays of different length and so of different type; both branches are turned
// into a span to give the conditional one type. A span does not own its items, which is fine here
// because the tables are static. The base is constructed before FOneMember, so the choice has to
// read the parameter and not the member.
TvkSZMAlaptokeChapterBase::TvkSZMAlaptokeChapterBase(bool OneMember, QWidget *Parent)
    : TvkSZMTableStripe(OneMember ? std::span<const TItem>(CEgyszZrt) : std::span<const TItem>(CZrt), 45,
                        &SZMHandlerIs<TTársaságVagyona>, Parent),
      FOneMember(OneMember)
{
}

void TvkSZMAlaptokeChapterBase::AfterAssign()
{
    // The underline is not stored; it follows from option B, so it is worked out again once the
    // controls have been assigned.
    ShowIssueValueUnderline();
}

void TvkSZMAlaptokeChapterBase::ShowIssueValueUnderline()
{
    // Only CZrt has the underline, and it also has option B. In the one-member form this test
    // fails, which keeps the next line from looking up an option that its table lacks.
    if (TShape *Line = Table.UnderlineOf(idKibocsátásAláhúzás))
        Line->setVisible(Table.Option(idKibocsátásB)->Checked());
}

// Typing an issue value settles the choice above it. OptionChanged covers the opposite direction,
// and the two are built so that they do not undo each other.
void TvkSZMAlaptokeChapterBase::ControlChanged(int Id)
{
    // The other controls have no influence on the issue-value choice.
    if (Id != idKibocsátásÖsszeg && Id != idKibocsátásSzövegesen)
        return;
    // Only a filled field changes the choice. Emptying it leaves the options as they are: after
    // 1500 is typed into the Zrt form B is checked, and deleting the 1500 keeps B checked.
    const bool HasText = !Table.EditOf(Id)->GetText().isEmpty();
    // The one-member form has no B to check, so an amount can only take back A.
    if (FOneMember) {
        // Figures mean the issue value is not the nominal value.
        if (HasText)
            Table.Option(idKibocsátásA)->SetChecked(false);
    } else if (HasText) {
        // Either field is enough here: figures or words alone select B.
        Table.Option(idKibocsátásB)->SetChecked(true);
    }
}

// Choosing "equal to the nominal value" makes a separate amount meaningless, so its fields are
// emptied.
void TvkSZMAlaptokeChapterBase::OptionChanged(int Id, bool Checked)
{
    // Only checking A clears the amount. When ControlChanged unchecks A because figures were
    // typed, Checked is false and the new figures survive.
    if (Id == idKibocsátásA && Checked) {
        // Should this set off ControlChanged, the field is already empty, so HasText is false and
        // A stays checked.
        Table.EditOf(idKibocsátásÖsszeg)->SetText(QString());
        // The one-member table has no words field for the issue value, hence the test; the figures
        // field is in both tables and needs none.
        if (TvkEdit *Words = Table.EditOf(idKibocsátásSzövegesen))
            Words->SetText(QString());
    }
    // Runs for every option, checked or unchecked, because B can change without A being the one
    // reported.
    ShowIssueValueUnderline();
}

void TvkSZMAlaptokeChapterBase::ButtonClick(int Id)
{
    // The auditor's firm is the one button handled here. PickFirm receives the name, register
    // number and seat controls together, so they can be treated as one firm. The one-member table
    // gives this item fNoButton, the Zrt table does not.
    if (Id == idKvCégnév)
        PickFirm(window(), Table.Root(), Table.Control(idKvCégnév), Table.EditOf(idKvCégjegyzékszám),
                 Table.AddressOf(idKvSzékhely), TPickedNumber::CjszOnly);
}

// False selects CZrt, the form with option B, the words field and the underline.
TvkSZM_tarsasag_alaptokeje_zrt::TvkSZM_tarsasag_alaptokeje_zrt(QWidget *Parent) : TvkSZMAlaptokeChapterBase(false, Parent) {}
// True selects CEgyszZrt and, in ControlChanged, the branch that clears A instead of checking B.
TvkSZM_tarsasag_alaptokeje_egysz_zrt::TvkSZM_tarsasag_alaptokeje_egysz_zrt(QWidget *Parent)
    : TvkSZMAlaptokeChapterBase(true, Parent)
{
}
