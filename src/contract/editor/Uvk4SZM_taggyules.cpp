/*
 * Lays out the supreme body's chapter for the Kft, Bt, Kkt and Zrt as item tables, and keeps the
 * options in step with the fields that belong to them. The Bt and Kkt share one table builder,
 * while the Kft and Zrt have tables of their own. TvkSZMGyulesChapterBase serves all four: filling
 * in a month count, percentage or address affects the matching options, and ticking the opposite
 * option empties the field. These two directions do not chase each other, because an emptied field
 * changes no option. The shared code finds its controls by the szmgyules ids, so the tables must
 * use the same id for the same role.
 */
#include "Uvk4SZM_taggyules.h"

#include "Uvk4CheckText.h"
#include "Uvk4SZM_Address.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UTextUtils.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/RectShape.h"

#include <vector>

using namespace szmtab;
using namespace szmgyules;
using namespace Uvk4SZM;

namespace {

constexpr char16_t IPont[] = u"Valamelyik pont jelölendő ";
constexpr char16_t IKötelező[] = u"Kötelezően kitöltendő. ";
// The hint of the month field in the Kft, Bt, Kkt and Zrt tables alike, so a change of wording
// shows in each.
constexpr char16_t ISzám[] = u"Számmal jelölendő";

// --- Kft

const TItem CSzavazatKft[] = {
    Heading(u"5.", u". A tag szavazata ", idFejléc),
    NameMemo(idNév, u"a) Név (Elnevezés) ", u"Név"),
    T(u"aa) szavazatszám "), Num(idSzavazatSzám, u"SzavazatSzám", 90, u"Számmal megadva"),
    Br(),
    T(u"ab) szavazati arány "), Dec(idArány, u"Arány", 70), T(u"% ", fPrintIfFilled, idArányJel, idArány),
};

// In an option the first string is the caption and the second the stored value. They often differ:
// "legalább egyszer össze kell hívni. " is stored as "legalább egyszer", so rewording a caption
// must leave the second string alone. Only the options that the chapter's code has to find carry
// an id; the others work through their group.
const TItem CKft[] = {
    P(u"1. "),
    Para(u"A taggyűlés a társaság legfőbb szerve. "),
    P(u"2. "),
    T(u"A társaság a taggyűlés kizárólagos hatáskörébe tartozó ügyekben "), Info(IPont),
    Group(idHatározatMódja, u"HatározatMódja/Érték"),
    Br(),
    Opt(u"taggyűlés tartásával határozhat. ", u"taggyűlés tartásával"),
    Br(),
    Opt(u"taggyűlés tartása nélküli (írásbeli) döntéshozatallal is határozhat. ", u"írásbeli döntéshozatallal is"),
    P(u"3. "),
    T(u"A taggyűlést évente "), Info(IPont),
    Group(idGyakoriság, u"Gyakoriság"),
    Br(),
    Opt(u"legalább egyszer össze kell hívni. ", u"legalább egyszer", idEgyszer),
    Br(),
    Opt(u"", u"hónapi gyakorisággal", idHavi), Num(idHónap, u"Hónap", 50, ISzám),
    T(u"hónapi gyakorisággal össze kell hívni. ", 0, idHaviSzöveg), Under(idHaviAláhúzás, idHaviSzöveg),
    P(u"4. "),
    T(u"A taggyűlést "), Info(IPont),
    Group(idHelyszín, u"Helyszín"),
    Br(),
    Opt(u"székhelyére vagy telephelyére kell összehívni. ", u"székhelyére vagy telephelyére.", idSzékhely),
    Br(),
    Opt(u"", u"címre.", idCímre), Addr(idCím, u"TagoltCím", 400), Info(u"Csak belföldi cím adható meg "),
    T(u"címre kell összehívni. ", 0, idCímreSzöveg), Under(idCímreAláhúzás, idCímreSzöveg, u"címre"),
    P(u"5. "),
    T(u"Az egyes tagokat megillető szavazatok megoszlás: "), Info(IKötelező),
    Rows(idSzavazatok, u"SzavazatMegosztása", &RowOf<TvkSZMRS_tarsasag_taggyulese_kft>, 2, fExtend),
    P(u"6. "),
    // ours
    Para(u"A taggyűlés határozatképes, ha azon a leadható szavazatok több mint felét képviselő tagok jelen vannak. "
         u"A határozatképtelenség miatt megismételt taggyűlés az eredeti napirenden szereplő ügyekben a megjelentek "
         u"által képviselt szavazatok számára tekintet nélkül határozatképes, ha az eredeti meghívó erre a "
         u"következményre figyelmeztetett. "),
    P(u"7. "),
    T(u"A megismételt taggyűlés "), Info(IKötelező),
    Group(idMegismételt, u"Megismételt"),
    Br(),
    Opt(u"a taggyűlés napjára is összehívható. ", u"a taggyűlés napjára is összehívható."),
    Br(),
    Opt(u"az eredeti időpontot legfeljebb tizenöt nappal követő időpontra hívható össze. ",
        u"az eredeti időpontot legfeljebb tizenöt nappal követő időpontra hívható össze."),
    Br(),
    Opt(u"az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő időpontra hívható össze. ",
        u"az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő időpontra hívható össze."),
    P(u"8. "),
    // ours
    Para(u"A taggyűlés határozatait – ha jogszabály vagy e társasági szerződés másként nem rendelkezik – a jelen "
         u"lévő, szavazásra jogosult tagok szavazatainak egyszerű többségével hozza. "),
    P(u"9. "),
    Para(u"A taggyűlést az ügyvezető hívja össze."),
};

// --- Bt and Kkt

const TItem CSzavazat[] = {
    NameMemo(idNév, u"Név (Cégnév): ", u"Név"),
    T(u"szavazat száma: "), Edit(idSzavazatSzám, u"SzavazatSzám", 90),
};

using TPoints = const char16_t *const[6];

// Builds the common table of the Bt and Kkt, which differ only in the point numbers and the class
// of the vote rows. TPoints is taken by reference to an array of six, so an array of another
// length does not compile.
std::vector<TItem> TagokGyűlése(const TPoints &No, TvkStripeClass (*Row)())
{
    // Where a field stands inside an option's sentence, the sentence is split: the option has an
    // empty caption, the field follows, and a separate text carries the rest. With 3 entered it
    // reads "3 hónapi gyakorisággal". The separate text has an id so that its underline can be
    // attached to it and shown with the option.
    return {
        P(No[0]),
        T(u"A társaság legfőbb szerve a tagok gyűlése. A tagok gyűlését évente"),
        Group(idGyakoriság, u"Gyakoriság"),
        Br(),
        Opt(u"legalább egyszer", u"legalább egyszer", idEgyszer),
        Br(),
        Opt(u"", u"hónapi gyakorisággal", idHavi), Num(idHónap, u"Hónap", 50, ISzám),
        T(u"hónapi gyakorisággal", 0, idHaviSzöveg), Under(idHaviAláhúzás, idHaviSzöveg),
        Br(),
        T(u"össze kell hívni a társaság"),
        Group(idHelyszín, u"Helyszín"),
        Br(),
        Opt(u"székhelyére vagy telephelyére.", u"székhelyére vagy telephelyére.", idSzékhely),
        Br(),
        Opt(u"", u"címre.", idCímre), Addr(idCím, u"TagoltCím", 440),
        T(u"címre.", 0, idCímreSzöveg), Under(idCímreAláhúzás, idCímreSzöveg, u"címre"),
        P(No[1]),
        T(u"A tagok gyűlése határozatképes, ha azon a leadható szavazatok "),
        Group(idHatározatképesség, u"Határozatképesség"),
        Br(),
        Opt(u"több mint felét képviselő szavazásra jogosult tag", u"több mint felét képviselő szavazásra jogosult tag",
            idTöbbMintFele),
        Br(),
        Opt(u"", u"%-át képviselő szavazásra jogosult tag", idSzázalékos),
        Dec(idHkSzázalék, u"HatározatképességSzázalék", 60),
        T(u"%-át képviselő szavazásra jogosult tag", 0, idHkSzöveg), Under(idHkAláhúzás, idHkSzöveg),
        Br(),
        T(u"részt vesz."),
        P(No[2]),
        // ours
        Para(u"A tagok gyűlése határozatait a tagok összes szavazatának többségével hozza: egyszerű szótöbbséggel, "
             u"kivéve, ha jogszabály ennél nagyobb többséget ír elő."),
        P(No[3]),
        Para(u"A tagok gyűlése legalább háromnegyedes szótöbbséggel meghozott határozattal bármely kérdés eldöntését a "
             u"saját hatáskörébe vonhatja."),
        P(No[4]),
        Para(u"A tagok gyűlése hatáskörébe tartozó kérdésekben a tagok ülés tartása nélkül is határozhatnak."),
        P(No[5]),
        T(u"A döntések meghozatalakor"),
        Group(idSzavazatMegosztása, u"SzavazatMegosztása/Érték"),
        Br(),
        Opt(u"minden tagnak azonos mértékű szavazata van.", u"minden tagnak azonos mértékű szavazata van."),
        Br(),
        Opt(u"a tagok az alábbi szavazati joggal rendelkeznek azzal, hogy minden tagnak legalább egy szavazata van:",
            u"a tagok az alábbi szavazati joggal rendelkeznek azzal, hogy minden tagnak legalább egy szavazata van:"),
        Rows(idSzavazatok, u"SzavazatMegosztása/Felsorolás", Row, 2),
    };
}

// The six numbers are used in order, one for each point of the table. The Bt's chapter counts
// under 11 and the Kkt's under 10.
constexpr TPoints CBtPoints = {u"11.1.", u"11.2.", u"11.3.", u"11.4.", u"11.5.", u"11.6."};
constexpr TPoints CKktPoints = {u"10.1.", u"10.2.", u"10.3.", u"10.4.", u"10.5.", u"10.6."};
// Filled at run time during static initialization, unlike the constexpr number arrays it reads. A
// chapter must not be created from another source file's static initializer, since this vector
// might still be empty then.
const std::vector<TItem> CBt = TagokGyűlése(CBtPoints, &RowOf<TvkSZMRS_tagok_gyulese_bt>);
const std::vector<TItem> CKkt = TagokGyűlése(CKktPoints, &RowOf<TvkSZMRS_tagok_gyulese_kkt>);

// --- Zrt

const TItem CZrt[] = {
    P(u"10.1."),
    Para(u"A közgyűlés a társaság legfőbb szerve."),
    P(u"10.2."),
    T(u"A közgyűlést évente"),
    Group(idGyakoriság, u"KözgyűlésPeriódus/Érték", u"megadott gyakorisággal"),
    Br(),
    // Shown first, lettered second.
    Opt(u"legalább egyszer", u"legalább egyszer", idEgyszer, 0, 2),
    Br(),
    Opt(u"", u"hónapi gyakorisággal", idHavi, 0, 1), Num(idHónap, u"KözgyűlésPeriódus/Hónapok", 40, ISzám),
    T(u"hónapi gyakorisággal", 0, idHaviSzöveg), Under(idHaviAláhúzás, idHaviSzöveg),
    Br(),
    T(u"össze kell hívni a részvénytársaság"),
    Group(idHelyszín, u"KözgyűlésHelyszíne/Érték", u"megadott címre"),
    Br(),
    // Stored without the full stop of its caption.
    Opt(u"székhelyére vagy telephelyére.", u"székhelyére vagy telephelyére", idSzékhely),
    Br(),
    Opt(u"", u"címre.", idCímre), Addr(idCím, u"KözgyűlésHelyszíne/TagoltCím", 440),
    T(u"címre.", 0, idCímreSzöveg), Under(idCímreAláhúzás, idCímreSzöveg),
    P(u"10.3."),
    T(u"A közgyűlést a közgyűlés kezdő napját legalább 15 nappal megelőzően a részvényeseknek küldött meghívó útján "
      u"kell összehívni. A közgyűlést a "),
    Group(idÖsszehívja, u"KözgyűléstÖsszehívja/Érték"),
    Opt(u"vezérigazgató/", u"a vezérigazgató", 0, fUnnumbered),
    Opt(u"igazgatóság", u"az igazgatóság", 0, fUnnumbered),
    T(u" hívja össze."),
    Br(),
    T(u"A meghívót"),
    Group(idMeghívás, u"MeghívásMódja/Érték"),
    Opt(u"postai úton", u"postai úton"),
    Opt(u"elektronikus úton", u"elektronikus úton"),
    T(u"kell megküldeni."),
    P(u"10.4."),
    T(u"A közgyűlés"),
    Group(idHatározatMódja, u"HatározatMódja/Érték"),
    Opt(u"ülés tartásával", u"ülés tartásával"),
    Opt(u"írásbeli döntéshozatallal", u"írásbeli döntéshozatallal"),
    T(u"is határozhat."),
    P(u"10.5."),
    // ours
    Para(u"A közgyűlésen az a részvényes vehet részt, akit a közgyűlés kezdő napját megelőzően a részvénykönyvbe "
         u"bejegyeztek. A részvényest részvényei névértékének arányában illeti meg szavazati jog."),
    P(u"10.6."),
    // ours
    Para(u"A közgyűlés határozatképes, ha azon a leadható szavazatok több mint felét képviselő részvényesek jelen "
         u"vannak. A határozatképtelenség miatt megismételt közgyűlés az eredeti napirendre felvett ügyekben a "
         u"megjelentek számára tekintet nélkül határozatképes. A megismételt közgyűlés"),
    Group(idMegismételt, u"Megismételt"),
    Br(),
    Opt(u"a közgyűlés napjára is összehívható.", u"a közgyűlés napjára is összehívható."),
    Br(),
    Opt(u"az eredeti időpontot legfeljebb huszonegy nappal követő időpontra hívható össze.",
        u"az eredeti időpontot legfeljebb huszonegy nappal követő időpontra hívható össze."),
    Br(),
    Opt(u"az eredeti időpontot legalább három és legfeljebb huszonegy nappal követő időpontra hívható össze.",
        u"az eredeti időpontot legalább három és legfeljebb huszonegy nappal követő időpontra hívható össze."),
    P(u"10.7."),
    Para(u"A közgyűlés határozatait egyszerű többségével hozza, amennyiben a Ptk. másként nem rendelkezik."),
};

} // namespace

// --- rows

TvkSZMRS_tarsasag_taggyulese_kft::TvkSZMRS_tarsasag_taggyulese_kft(QWidget *Parent)
    : TvkSZMTableRow(CSzavazatKft, &SZMHandlerIs<TAlrovat_SzavazatMegosztása2>, Parent, 640)
{
}

// The member's name is the only control with a button to handle. The control is fetched as a
// TvkMemo because NameMemo, not an ordinary edit, creates it in the table.
void TvkSZMRS_tarsasag_taggyulese_kft::ButtonClick(int Id)
{
    if (Id == idNév)
        PickMemberName(window(), Table.Root(), Table.As<TvkMemo>(idNév));
}

TvkSZMRS_tagok_gyulese_bt::TvkSZMRS_tagok_gyulese_bt(QWidget *Parent)
    : TvkSZMTableRow(CSzavazat, &SZMHandlerIs<TAlrovat_SzavazatMegosztása>, Parent, 600)
{
}

// The Kkt's row inherits this handler, so a change here affects both company forms.
void TvkSZMRS_tagok_gyulese_bt::ButtonClick(int Id)
{
    if (Id == idNév)
        PickMemberName(window(), Table.Root(), Table.As<TvkMemo>(idNév));
}

// Reuses the Bt row whole, with its table, accepted handler and name button. A class of its own is
// still needed, because RowOf in the Kkt's table names the row by its type.
TvkSZMRS_tagok_gyulese_kkt::TvkSZMRS_tagok_gyulese_kkt(QWidget *Parent) : TvkSZMRS_tagok_gyulese_bt(Parent) {}

// --- chapters

TvkSZMGyulesChapterBase::TvkSZMGyulesChapterBase(std::span<const TItem> Items, int NumberWidth, TAccept Accept,
                                                 bool Zrt, QWidget *Parent)
    : TvkSZMTableStripe(Items, NumberWidth, Accept, Parent), FZrt(Zrt)
{
}

// Runs once the data is bound. The underlines depend on the options just loaded, so they are set
// here without waiting for an option to change.
void TvkSZMGyulesChapterBase::AfterAssign()
{
    ShowUnderlines();
}

// Recomputes every underline from the current state of its option instead of tracking changes, so
// it can be called at any time after the table is built.
void TvkSZMGyulesChapterBase::ShowUnderlines()
{
    // Pairs each underline with the option that it belongs to. A new underlined text that follows
    // an option needs a pair here.
    const std::pair<int, int> Lines[] = {
        {idHaviAláhúzás, idHavi}, {idCímreAláhúzás, idCímre}, {idHkAláhúzás, idSzázalékos}};
    // The underline is looked up first because not every table has all three. The percentage line
    // exists only in the Bt and Kkt; for the Kft and Zrt the test skips the pair, and the option
    // idSzázalékos, which their tables lack too, is never asked for.
    for (const auto &[Line, Option] : Lines)
        if (TShape *Shape = Table.UnderlineOf(Line))
            Shape->setVisible(Table.Option(Option)->Checked());
}

// Takes a filled field as a choice of the option it belongs to, so the user need not tick it as
// well. Emptying a field leaves the options as they are. That also lets OptionChanged empty a
// field without this method reversing the user's choice.
void TvkSZMGyulesChapterBase::ControlChanged(int Id)
{
    switch (Id) {
    case idHónap: {
        const QString Text = Table.EditOf(idHónap)->GetText();
        // The Zrt tests the text as typed, the other forms after trimming. A single blank in the
        // month field therefore ticks the monthly option in the Zrt but not in the Kft, Bt or Kkt.
        if (!(FZrt ? Text : TrimSpacesAndControls(Text)).isEmpty())
            Table.Option(idHavi)->SetChecked(true);
        break;
    }
    // Only the table shared by the Bt and Kkt has this field, so no distinction for the Zrt is
    // needed here.
    case idHkSzázalék:
        if (!TrimSpacesAndControls(Table.EditOf(idHkSzázalék)->GetText()).isEmpty())
            Table.Option(idSzázalékos)->SetChecked(true);
        break;
    case idCím: {
        TvkSZM_Address_field *Address = Table.AddressOf(idCím);
        // An address without visible text makes no choice. This matters when ticking the seat
        // clears the address: the emptied text must not tick the address option again.
        if (TrimSpacesAndControls(Address->vkMemo1->GetText()).isEmpty())
            break;
        // In the Kft, Bt and Kkt an address selects its option directly. In the Zrt it only takes
        // the tick off the seat, and only when the field has a TagoltCím object; otherwise both
        // options stay untouched.
        if (!FZrt)
            Table.Option(idCímre)->SetChecked(true);
        else if (Address->TagoltCím())
            // The general meeting's address option waits for the user's tick.
            Table.Option(idSzékhely)->SetChecked(false);
        break;
    }
    // The remaining controls, such as the names and the vote counts, have no option that depends
    // on them.
    default:
        break;
    }
}

// The counterpart of ControlChanged: ticking an option that needs no further data empties the
// field of its alternative. For example, with 3 months entered, ticking "legalább egyszer" empties
// the month field, so the 3 does not remain beside a choice that it contradicts.
void TvkSZMGyulesChapterBase::OptionChanged(int Id, bool Checked)
{
    // Only a tick empties anything. An option that loses its tick keeps its field's content, and
    // only the underlines are brought up to date.
    if (Checked) {
        switch (Id) {
        case idEgyszer:
            Table.EditOf(idHónap)->SetText(QString());
            break;
        // Choosing more than half as the quorum drops the percentage entered for the other option.
        case idTöbbMintFele:
            Table.EditOf(idHkSzázalék)->SetText(QString());
            break;
        case idSzékhely: {
            // In the Zrt the address is cleared only if there is a TagoltCím object behind the
            // field, the same condition that ControlChanged uses before it unticks the seat. The
            // other forms clear it without asking.
            TvkSZM_Address_field *Address = Table.AddressOf(idCím);
            // The shown text is emptied with the address: it must not print an address no longer stored.
            if (!FZrt || Address->TagoltCím())
                Address->Clear();
            break;
        }
        default:
            break;
        }
    }
    // Stands outside the test for a tick, because an option losing its tick must hide its
    // underline just as gaining one shows it.
    ShowUnderlines();
}

// Passing false selects the common rules: trimmed month text, and an address that ticks its own
// option.
TvkSZM_tarsasag_taggyulese_kft::TvkSZM_tarsasag_taggyulese_kft(QWidget *Parent)
    : TvkSZMGyulesChapterBase(CKft, 16, &SZMHandlerIs<TTársaságTaggyűlése>, false, Parent)
{
}

// The table is a vector here, not an array, and reaches the base as a span, which does not own the
// items. The vector is a constant of this file, so it lives until the program ends.
TvkSZM_tagok_gyulese_bt::TvkSZM_tagok_gyulese_bt(QWidget *Parent)
    : TvkSZMGyulesChapterBase(CBt, 45, &SZMHandlerIs<TTagokGyűlése>, false, Parent)
{
}

// Binds to the same handler type as the Bt's chapter; only the table differs.
TvkSZM_tagok_gyulese_kkt::TvkSZM_tagok_gyulese_kkt(QWidget *Parent)
    : TvkSZMGyulesChapterBase(CKkt, 45, &SZMHandlerIs<TTagokGyűlése>, false, Parent)
{
}

// Passing true selects the Zrt's rules for the month and the address in ControlChanged and
// OptionChanged.
TvkSZM_kozgyules_zrt::TvkSZM_kozgyules_zrt(QWidget *Parent)
    : TvkSZMGyulesChapterBase(CZrt, 45, &SZMHandlerIs<TKözgyűlés>, true, Parent)
{
    // Limits the month count to two characters, so 12 can be entered but 120 cannot. The limit is
    // set only for the Zrt and must come after the base constructor, which is given the table that
    // holds the field.
    Table.EditOf(idHónap)->SetMaxLength(2);
}
