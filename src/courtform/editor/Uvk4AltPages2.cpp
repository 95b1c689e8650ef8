/*
 * Builds the pages for a run of numbered rovats, one constructor per page, by stacking captioned
 * rows and embedded blocks from top to bottom. A row call takes an element path and a caption: the
 * order of the calls gives the order on the page, and the path tells where the value belongs in
 * the document. FY, inherited from TvkRovatPage, is the running vertical position, and a few pages
 * set it by hand. Finish comes after the last row and takes the shape, which describes how the
 * page behaves in registrations and continued pages. IncludeInBlock, where used, follows Finish.
 */
#include "Uvk4AltPages2.h"

#include "courtform/editor/Uvk4Address.h"
#include "courtform/editor/Uvk4KulfoldiVallalkozasMegbizott.h"
#include "courtform/editor/Uvk4NemTermSzemely.h"
#include "courtform/editor/Uvk4NemTermSzemelyMegbizott.h"
#include "courtform/editor/Uvk4NemTermSzemelyX.h"
#include "courtform/editor/Uvk4NemTermSzemelyXAdo.h"
#include "courtform/editor/Uvk4NemTermSzemelyXAdoNincsKulfoldiAzonosito.h"
#include "courtform/editor/Uvk4TermSzemelyAdoCsakMagyarAzonosito.h"
#include "courtform/editor/Uvk4TermSzemelyAdoSzulidoNincsKulfoldiAzonosito.h"
#include "courtform/editor/Uvk4TermSzemelyMegbizott.h"
#include "courtform/editor/Uvk4TermSzemelyXAdoNincsKulfoldiAzonosito.h"
#include "courtform/editor/Uvk4TermSzemelyXSzuletesiIdoAdo.h"
#include "courtform/editor/Uvk4TermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito.h"
#include "courtform/editor/Uvk4DigitalSigningCertificate.h"
#include "courtform/editor/Uvk4Tisztseg.h"
#include "courtform/model/UChoiceTexts.h"

#include "framework/widgets/Uvk4CRBase.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4TwoBoxes.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

using R = TRegistrationForm;
using H = TContinueHanding;

// Used by pages 13, 14 and 15, whose dates go to the same pair of paths, Jogviszony/Kezdete and
// Jogviszony/Vége.
const QString SKezdete = u"Jogviszony kezdete:"_s;
const QString SVége = u"Jogviszony vége:"_s;
// Caption of the NincsEUID box on pages 16, 22, 63 and 64. Page 14 words its embedded block's own
// box differently and passes that text to Recaption.
const QString SEUIDNincs = u"A szervezet EUID-val nem rendelkezik:"_s;

// A block's own caption as this page words it.
template <class T>
void Recaption(T *Control, const QString &Caption)
{
    // A block may lack the control, in which case nothing is changed. The template serves labels
    // and check boxes alike, since it needs no more than a SetCaption. The block pointer itself is
    // not tested: callers read the member from it before this check runs.
    if (Control)
        Control->SetCaption(Caption);
}

// Shared by pages 16 and 22, so predecessor and successor offer the same nine kinds in the same
// order. Pages 63 and 64 don't use this list; they have their own radio choices, with other
// wording and another selection.
const QStringList CSuccessionKinds{u"Átalakulás"_s,
                                   u"Beolvadás"_s,
                                   u"Cég egyedüli tagjába történő beolvadás"_s,
                                   u"Összeolvadás"_s,
                                   u"Kiválás"_s,
                                   u"Leválás"_s,
                                   u"Különválás"_s,
                                   u"Beolvadásos kiválás"_s,
                                   u"Beolvadásos különválás"_s};

// The 24 official languages of the European Union under their Hungarian names, in Hungarian
// alphabetical order. Page 56 hands the list over as it stands, so a new entry has to be put in
// its alphabetical place here.
const QStringList CTranslationLanguages{
    u"angol"_s,   u"bolgár"_s, u"cseh"_s,   u"dán"_s,    u"észt"_s,     u"finn"_s,   u"francia"_s, u"görög"_s,
    u"holland"_s, u"horvát"_s, u"ír"_s,     u"lengyel"_s, u"lett"_s,    u"litván"_s, u"magyar"_s,  u"máltai"_s,
    u"német"_s,   u"olasz"_s,  u"portugál"_s, u"román"_s, u"spanyol"_s, u"svéd"_s,   u"szlovák"_s, u"szlovén"_s};

} // namespace

// --- 13: representatives

TvkAlt13::TvkAlt13(QWidget *Parent) : TvkRovatPage(u"13/"_s, u"A képviseletre jogosult(ak) adatai:"_s, Parent)
{
    // A choice is a pair of the visible caption and the text for the document. The second half is
    // empty for all three choices here; pages 63 and 64 show a choice that has both.
    Radio(u"KépviseletMódja"_s, u"A képviselet módja:"_s,
          {{u"önálló"_s, {}}, {u"együttes"_s, {}}, {u"a vezető tisztségviselő képviseleti jogot nem gyakorol"_s, {}}});
    YesNo(u"MeghatározóAláíró"_s, u"Együttes képviselet esetén ez a személy mindig az egyik aláíró"_s);
    Label(u"Együttes képviselet esetén a másik (többi) aláíró neve (elnevezése), ha az meghatározott személy:"_s);
    // The question is a Label of its own above the field, so Edit gets an empty caption. The
    // Tisztség block below is captioned in the same way.
    Edit(u"MásikAláíróNeve"_s, QString(), 512, 640);
    Label(u"Tisztség:"_s);
    vkTisztseg = Embed<TvkTisztseg>(u"Tisztség"_s);
    auto *Person = Embed<TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito>(u"TermészetesSzemély"_s);
    // The embedded person block brings a general caption for this box. It is reworded after Embed,
    // because the control doesn't exist before the block has been built.
    Recaption(Person->vkNincsAdóazonosítóJel,
              u"A képviseletre jogosult külföldi közteherviselési azonosítóval nem rendelkezik:"_s);
    // The path lies below TermészetesSzemély although the certificate is a separate block on the
    // page. Its data therefore belongs to the person's element, and the path has to change
    // together with the person's path above.
    vkCertificate = Embed<TvkDigitalSigningCertificate>(u"TermészetesSzemély/AláíróTanúsítvány"_s);
    BreakLabel(u"A cég képviseletére feljogosított szervezet adatai:"_s);
    auto *Firm = Embed<TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito>(u"Cégmutató"_s);
    Recaption(Firm->vkNincsAdószám,
              u"A képviseletre jogosult szervezet külföldi közteherviselési azonosítóval nem rendelkezik:"_s);
    YesNo(u"CímpéldányCsatolva"_s, u"A képviseletre jogosult hiteles cégaláírási nyilatkozata vagy az ügyvéd által "
                                   u"ellenjegyzett aláírás-mintája csatolva"_s);
    Date(u"Jogviszony/Kezdete"_s, SKezdete);
    Date(u"Jogviszony/Vége"_s, SVége);
    // The shape uses designated initializers. C++ wants them in the order in which the struct
    // declares its fields, so a new one can't simply be appended; fields left out keep their
    // defaults.
    Finish({.Registration = R::MoveContinue, .AdjustTaxId = true, .AdjustBirthdate = true, .Pooled = true});
    // Attaches the certificate to the person's block, in line with its path below
    // TermészetesSzemély. Embed made the two as neighbours on the page, and this call is what ties
    // them together.
    IncludeInBlock(Person, {vkCertificate});
}

// --- 14, 15: auditors, supervisory board

TvkAlt14::TvkAlt14(QWidget *Parent) : TvkRovatPage(u"14/"_s, u"A könyvvizsgáló(k) adatai:"_s, Parent)
{
    // Here the firm comes before the person, the reverse of page 13. Moving the calls would change
    // the layout but not the paths.
    auto *Firm = Embed<TvkNemTermSzemelyX>(u"Cégmutató"_s);
    Recaption(Firm->lblCégjegyzékszám, u"A könyvvizsgáló gazdálkodó szervezet cégjegyzékszáma:"_s);
    // This block has an EUID box to reword, whereas the firm block of page 13 is reworded at its
    // tax number box. The two embedded types offer different controls.
    Recaption(Firm->vkNincsEUID, u"A gazdálkodó szervezet EUID-val nem rendelkezik:"_s);
    auto *Person = Embed<TvkTermSzemelyXAdoNincsKulfoldiAzonosito>(u"TermészetesSzemély"_s);
    Recaption(Person->vkNincsAdóazonosítóJel, u"Közteherviselési azonosítóval nem rendelkezik:"_s);
    Date(u"Jogviszony/Kezdete"_s, SKezdete);
    Date(u"Jogviszony/Vége"_s, SVége);
    Finish({.Registration = R::MoveContinue, .AdjustTaxId = true});
}

TvkAlt15::TvkAlt15(QWidget *Parent) : TvkRovatPage(u"15/"_s, u"A felügyelőbizottsági tagok adatai:"_s, Parent)
{
    Embed<TvkNemTermSzemelyX>(u"Cégmutató"_s);
    // The returned box is kept because it has to be attached to the person's block, which doesn't
    // exist yet at this point.
    TvkCheckBox *Delegate = YesNo(u"MunkavállalóKüldött"_s, u"A felügyelő bizottsági tag munkavállalói küldött"_s);
    auto *Person = Embed<TvkTermSzemelyXAdoNincsKulfoldiAzonosito>(u"TermészetesSzemély"_s);
    Date(u"Jogviszony/Kezdete"_s, SKezdete);
    Date(u"Jogviszony/Vége"_s, SVége);
    Finish({.Registration = R::MoveContinue, .AdjustTaxId = true});
    // The box stands in a row of its own between the firm and the person, and its element is not
    // below TermészetesSzemély. This call is the one thing that links it to the person.
    IncludeInBlock(Person, {Delegate});
}

// --- 16, 22: predecessor, successor

TvkAlt16::TvkAlt16(QWidget *Parent)
    : TvkRovatPage(u"16/"_s,
                   u"Átalakulás, egyesülés, szétválás folytán létrejött (módosult) cég esetében a jogelőd cég(ek) "
                   u"adatai:"_s,
                   Parent)
{
    // The value is picked from CSuccessionKinds, so a change to those texts reaches this page and
    // page 22 together.
    ReadOnlyList(u"JogutódlásTípus"_s, u"A jogutódlás típusa:"_s, CSuccessionKinds);
    FirmRegNo(u"Cégjegyzékszám"_s, u"Cégjegyzékszám:"_s);
    UpperEdit(u"EUID"_s, u"EUID:"_s, 0, 300);
    // Stands for the case where the EUID field above stays empty. Nothing on this page couples the
    // two, so ticking the box doesn't clear the field here.
    Box(u"NincsEUID"_s, SEUIDNincs, u"true"_s);
    Memo(u"JogelődElnevezése"_s, u"Elnevezése:"_s);
    Address(u"TagoltCím"_s, u"Székhelye:"_s, false);
    Date(u"ÁtalakulásDátuma"_s, u"Az átalakulás, az egyesülés, a szétválás cég által meghatározott időpontja:"_s);
    // An Info text is given line by line. The break between the strings is the break on the page,
    // and a longer text has to be split by hand.
    Info({u"Csak abban az esetben kell kitölteni, ha az átalakulás során az"_s,
          u"átalakulás időpontját a cég kifejezetten meghatározza."_s});
    // Both the change date and the deleted mark are switched off for predecessors. Page 22 has
    // nearly the same rows but switches off the change date alone.
    Finish({.ChangeDate = false, .Deleted = false, .Registration = R::None});
}

TvkAlt22::TvkAlt22(QWidget *Parent)
    : TvkRovatPage(u"22/"_s,
                   u"Átalakulás, egyesülés, szétválás folytán létrejött cég esetében a jogutód cég(ek) adatai:"_s, Parent)
{
    // The rows mirror page 16 one by one, apart from the element JogutódElnevezése in place of
    // JogelődElnevezése. A change to the common rows has to be made in both constructors.
    ReadOnlyList(u"JogutódlásTípus"_s, u"A jogutódlás típusa:"_s, CSuccessionKinds);
    FirmRegNo(u"Cégjegyzékszám"_s, u"Cégjegyzékszám:"_s);
    UpperEdit(u"EUID"_s, u"EUID:"_s, 0, 300);
    Box(u"NincsEUID"_s, SEUIDNincs, u"true"_s);
    Memo(u"JogutódElnevezése"_s, u"Elnevezése:"_s);
    Address(u"TagoltCím"_s, u"Székhelye:"_s, false);
    Date(u"ÁtalakulásDátuma"_s, u"Az átalakulás, az egyesülés, a szétválás cég által meghatározott időpontja:"_s);
    Info({u"Csak abban az esetben kell kitölteni, ha az átalakulás során az"_s,
          u"átalakulásidőpontját a cég kifejezetten meghatározza."_s});
    // Deleted is not mentioned, so it keeps its default here. This is the difference in shape from
    // page 16 and is easily lost when the two are edited together.
    Finish({.ChangeDate = false, .Registration = R::None});
}

// --- 18: chamber

TvkAlt18::TvkAlt18(QWidget *Parent)
    : TvkRovatPage(u"18/"_s, u"Annak a kamarának (karnak) a megnevezése, amelynek a cég tagja:"_s, Parent)
{
    // No caption is passed, since the page title already asks for the name of the chamber.
    Memo(u"Név"_s);
    Edit(u"Számjel"_s, u"A cég kamarai (kari) azonosítószáma:"_s, 0, 300);
    Finish({.ChangeDate = false, .Registration = R::BelowLast, .Handing = H::ChangeOnly});
}

// --- 25, 26: dissolution, liquidation (change requests)

TvkAlt25::TvkAlt25(QWidget *Parent)
    : TvkRovatPage(u"25/"_s, u"A jogutód nélküli megszűnés elhatározásának időpontja:"_s, Parent)
{
    Date(u"ElhatározásDátuma"_s, u"A megszűnés elhatározásának dátuma:"_s);
    // The page holds a single date. Continue is off and Handing is H::Never, a pair also found
    // together on page 46.
    Finish({.ChangeDate = false, .Continue = false, .Registration = R::None, .Handing = H::Never});
}

TvkAlt26::TvkAlt26(QWidget *Parent) : TvkRovatPage(u"26/"_s, u"A végelszámolás kezdete és befejezése:"_s, Parent)
{
    Date(u"VégelszámolásKezdete"_s, u"A végelszámolás kezdetének időpontja:"_s);
    Date(u"VégelszámolásVége"_s, u"A végelszámolás befejezésének időpontja:"_s);
    YesNo(u"TovábbiakbanNemEgyszerűsített"_s,
          u"A végelszámolás a továbbiakban nem az egyszerűsített végelszámolás szabályai szerint folytatódik:"_s);
    // A separate question from the one above: that one is about the rules the winding-up goes on
    // under, this one about the company surviving its end. Each has its own element, so both can
    // be answered.
    YesNo(u"Fennmarad"_s, u"A végelszámolás befejezésére a cég fennmaradásával kerül sor:"_s);
    Finish({.ChangeDate = false, .Registration = R::None});
}

// --- 45, 46, 47: electronic contacts, group membership, group companies

TvkAlt45::TvkAlt45(QWidget *Parent) : TvkRovatPage(u"45/"_s, u"A cég elektronikus elérhetősége:"_s, Parent)
{
    // Kept because the delivery address field further down takes its x from this one.
    TvkEdit *Honlap = Edit(u"Honlap"_s, u"A cég honlapja:"_s, 0, 330);
    YesNo(u"KözvetlenKözleményAHonlapon"_s, u"A cég a közvetlen közleményeit a honlapján teszi közzé:"_s);
    Info({u"Akkor tölthető ki, amennyiben a cég a cégjegyzékben feltünteti honlapját is."_s});
    // Beside its field the caption would break inside "(e-mail)"; it takes a
    // row of its own and the field stays in the column of the others.
    Label(u"A cég elektronikus kézbesítési címe (e-mail):"_s);
    TvkEdit *Kézbesítési = Edit(u"ElektronikusKézbesítésiCím"_s, QString(), 0, 330);
    // Only x is changed. The y that Edit chose is read back and kept, and FY is untouched by a
    // move, so the Info below still follows the field at the normal distance. It needs Honlap to
    // have been placed already.
    Kézbesítési->move(Honlap->x(), Kézbesítési->y());
    Info({u"Kitöltése kötelező, ha a cégnek még nincs bejelentve ilyen címe!"_s,
          u"A cég elektronikus kézbesítési címe, amelyen a részére"_s,
          u"elektronikus úton megküldött hivatalos iratok átvételét biztosítja."_s});
    Edit(u"E-mail"_s, u"A cég e-mail címe:"_s, 0, 330);
    Info({u"A cég az elektronikus kézbesítési cím mellett egy további"_s,
          u"e-mail címet adhat meg (Ctv. 25. § (1) bek. e) pont)."_s});
    Finish({.Registration = R::Cut, .Handing = H::ChangeOnly});
}

TvkAlt46::TvkAlt46(QWidget *Parent)
    : TvkRovatPage(u"46/"_s, u"Az elismert vállalatcsoportban való tagság adatai:"_s, Parent)
{
    // Two texts are passed: one for the ticked box and one for the unticked box. The other boxes
    // in these pages pass a single text, so for them an unticked box has no wording of its own.
    Box(u"Minőség"_s, u"A cég elismert vállalatcsoport uralkodó tagja:"_s, u"uralkodó tag"_s, u"nem uralkodó tag"_s);
    Finish({.Continue = false, .Registration = R::Cut, .Handing = H::Never});
}

TvkAlt47::TvkAlt47(QWidget *Parent)
    : TvkRovatPage(u"47/"_s, u"Az elismert vállalatcsoporthoz tartozó többi cég adatai:"_s, Parent)
{
    // The block is needed just long enough to reword one label, so its pointer is not kept. Page
    // 52 embeds the same type at the same path and differs in this caption.
    Recaption(Embed<TvkNemTermSzemely>(u"Cégmutató/CégAzonosító"_s)->lblCégjegyzékszám,
              u"Az elismert vállalatcsoporthoz tartozó cég cégjegyzékszáma:"_s);
    Finish({.Registration = R::MoveContinue});
}

// --- 48: public benefit

TvkAlt48::TvkAlt48(QWidget *Parent) : TvkRovatPage(u"48/"_s, u"A közhasznúsági fokozat:"_s, Parent)
{
    Date(u"MegszerzésDátuma"_s, u"A közhasznú jogállás megszerzésének időpontja:"_s);
    // Rows created between this call and EndChangeOnly belong to change requests: a first
    // registration has no deletion date to give. The calls must stay paired, or the rows that
    // follow would fall under the restriction too.
    BeginChangeOnly();
    Date(u"TörlésDátuma"_s, u"A közhasznú jogállás törlésének időpontja:"_s);
    EndChangeOnly();
    Finish({.ChangeDate = false, .Registration = R::BelowLast, .Handing = H::ChangeOnly});
}

// --- 50: central administration

TvkAlt50::TvkAlt50(QWidget *Parent) : TvkRovatPage(u"50/"_s, QString(), Parent)
{
    FY = 8;
    auto *Button = new QPushButton(u"A cég központi ügyintézésének helye:"_s, this);
    Button->setToolTip(u"Cím bemásolása..."_s);
    // The button is placed by hand and ends at y 32, that is 6 + 26. FY is then set to 40, which
    // leaves 8 pixels before the address rows. A taller button needs a larger FY.
    Button->setGeometry(100, 6, 320, 26);
    // As an address's own title button: the mouse's, no Tab stop.
    Button->setFocusPolicy(Qt::NoFocus);
    FY = 40;
    // The address gets an empty title because the page's button carries the title text. The
    // pointer is kept in the member, as the click handler needs it later.
    vkAddress = Address(u"TagoltCím"_s, QString(), false);
    // The block's own picker button is hidden so that the page doesn't show two buttons for the
    // same action. LaunchAddressPicker is called from the page's button instead.
    vkAddress->SetPickerButtonVisible(false);
    // The button is the page's title: on paper its caption prints in its place.
    PrintButtonAsCaption(Button, vkAddress->lblTitle->font(), Qt::AlignLeft | Qt::AlignVCenter);
    // The page is passed as context object, so Qt drops the connection when the page is destroyed
    // and the captured this can't outlive it. The address is looked up through the member at each
    // click.
    QObject::connect(Button, &QPushButton::clicked, this, [this] {
        if (vkAddress)
            vkAddress->LaunchAddressPicker();
    });
    Finish({.Registration = R::Cut, .Handing = H::ChangeOnly});
}

// --- 51, 52, 53: consolidated accounts, balance-sheet date

TvkAlt51::TvkAlt51(QWidget *Parent)
    : TvkRovatPage(u"51/"_s, u"Az összevont (konszolidált) éves beszámoló készítésére vonatkozó adatok:"_s, Parent)
{
    // The texts come from the shared choice constants. fromUtf16 without a length reads up to the
    // terminating zero, so the constants have to be zero-terminated.
    const QString Anya = QString::fromUtf16(CConsolidatingParent);
    const QString Leány = QString::fromUtf16(CConsolidatedSubsidiary);
    // The same text serves twice: with a colon it is the caption, without one the value for the
    // ticked box. Rewording the constant therefore changes the document's content as well as the
    // label.
    Box(u"Anyavállalat"_s, Anya + u':', Anya);
    Box(u"Leányvállalat"_s, Leány + u':', Leány);
    Finish({.Registration = R::Cut, .Handing = H::ChangeOnly});
}

TvkAlt52::TvkAlt52(QWidget *Parent)
    : TvkRovatPage(u"52/"_s, u"Az összevont (konszolidált) éves beszámoló készítésébe bevont többi cég adatai:"_s,
                   Parent)
{
    // The path is the same as on page 47. Each page has its own document part, so the shared path
    // doesn't mix the data of the two.
    Recaption(Embed<TvkNemTermSzemely>(u"Cégmutató/CégAzonosító"_s)->lblCégjegyzékszám,
              u"Az összevont éves beszámoló készítésébe bevont cég cégjegyzékszáma:"_s);
    Finish({.Registration = R::MoveContinue});
}

TvkAlt53::TvkAlt53(QWidget *Parent) : TvkRovatPage(u"53/"_s, u"A cég üzleti évének mérlegfordulónapja:"_s, Parent)
{
    // Month and day share one row, the first at 8 and the second at 120. The returned box is kept
    // for its height, which the advance below needs.
    TvkTwoBoxes *Month = TwoBoxes(u"MérlegfordulónapHónap"_s, u"hó"_s, 8);
    TwoBoxes(u"MérlegfordulónapNap"_s, u"nap"_s, 120);
    // Moves on by one row for both boxes: if the box is 24 high, FY grows by 30. Without this
    // step, Finish would start from the top of the row the boxes stand in.
    FY += Month->height() + 6;
    Finish({.Registration = R::Cut, .Handing = H::ChangeOnly});
}

// --- 54: the state's owner representative

TvkAlt54::TvkAlt54(QWidget *Parent)
    : TvkRovatPage(u"54/"_s, u"Magyar Állam tulajdonos (tag) esetén a tulajdonosi joggyakorló:"_s, Parent)
{
    Memo(u"Név"_s, u"Elnevezése:"_s);
    Address(u"TagoltCím"_s, u"Székhelye:"_s, false);
    Finish({.Registration = R::Cut, .Handing = H::ChangeOnly});
}

// --- 56: language of translated documents

TvkAlt56::TvkAlt56(QWidget *Parent)
    : TvkRovatPage(u"56/"_s,
                   u"A cégiratok fordítása az Európai Unió mely hivatalos nyelvén szerepel a cégnyilvántartásban:"_s,
                   Parent)
{
    // An empty caption, because the page title is the question. The value is one of the names in
    // CTranslationLanguages.
    ReadOnlyList(u"CégiratNyelve"_s, QString(), CTranslationLanguages, 200);
    Finish({.Registration = R::MoveContinue});
}

// --- 63, 64: cross-border conversions

#define VK_CROSS_BORDER_ROWS                                                                                          \
    Radio(u"TőkeegyesítőJogutódlásTípus"_s, u"A jogutódlás típusa:"_s,                                                \
          {{u"Átalakulás"_s, {}},                                                                                     \
           {u"Beolvadás"_s, {}},                                                                                      \
           {u"Az előző pontba nem tartozó olyan beolvadás, ahol a tőkeegyesítő társaság egyedüli tagjával egyesül, "  \
            u"vagy az egyesülő tőkeegyesítő társaság tagjai valamennyi egyesülő társaságban azonos arányban "         \
            u"rendelkeznek részesedéssel"_s,                                                                          \
            u"Társaság egyedüli tagjába történő beolvadás, vagy azonos részesedési aránnyal tulajdonolt társaságok "  \
            u"egyesülése"_s},                                                                                         \
           {u"Összeolvadás"_s, {}},                                                                                   \
           {u"Kiválás"_s, {}},                                                                                        \
           {u"Különválás"_s, {}},                                                                                     \
           {u"Beolvadásos kiválás"_s, {}},                                                                            \
           {u"Beolvadásos különválás"_s, {}},                                                                         \
           {u"Felosztás általi szétválás"_s, {}}});                                                                   \
    FirmRegNo(u"Cégjegyzékszám"_s, u"A társaság cégjegyzékszáma:"_s);                                                 \
    UpperEdit(u"EUID"_s, u"EUID:"_s, 0, 300);                                                                         \
    Box(u"NincsEUID"_s, SEUIDNincs, u"true"_s);                                                                       \
    Edit(u"KülföldiNyilvántartásiSzám"_s, u"Külföldi társaság esetén a nyilvántartási szám:"_s, 50, 300);           \
    Memo(u"KülföldiNyilvántartóHatóságNeve"_s, u"Külföldi társaság esetén a nyilvántartási hatóság:"_s, 255);       \
    Memo(u"TársaságElnevezése"_s, u"Elnevezése:"_s);                                                                 \
    Address(u"TagoltCím"_s, u"Székhelye:"_s, false);                                                                  \
    Memo(u"TársaságiForma"_s, u"Társasági formája:"_s);                                                              \
    Date(u"ÁtalakulásDátuma"_s,                                                                                       \
         u"Az átalakulás, az egyesülés, a szétválás társaság által meghatározott időpontja:"_s);                     \
    Info({u"Csak abban az esetben kell kitölteni, ha az átalakulás során az"_s,                                      \
          u"átalakulás időpontját a társaság kifejezetten meghatározza."_s});                                         \
    Finish({.ChangeDate = false, .Deleted = false, .Registration = R::None});

TvkAlt63::TvkAlt63(QWidget *Parent)
    : TvkRovatPage(u"63/"_s,
                   u"Tőkeegyesítő társaságok határokon átnyúló átalakulása, egyesülése, szétválása esetében a "
                   u"jogelőd tőkeegyesítő társaság(ok) adatai:"_s,
                   Parent)
{
    // The macro holds the whole body, Finish and the last semicolon included, so no row can be
    // added after it. In its third choice the caption is the long legal wording, while the second
    // text is the shorter "Társaság egyedüli tagjába történő beolvadás..." for the document.
    VK_CROSS_BORDER_ROWS
}

TvkAlt64::TvkAlt64(QWidget *Parent)
    : TvkRovatPage(u"64/"_s,
                   u"Tőkeegyesítő társaságok határokon átnyúló átalakulása, egyesülése, szétválása esetében a "
                   u"jogutód tőkeegyesítő társaság(ok) adatai:"_s,
                   Parent)
{
    // Same rows as page 63, so the paths are equal too, and the two pages differ in number and
    // title. A row meant for one side alone can't go into the macro.
    VK_CROSS_BORDER_ROWS
}
