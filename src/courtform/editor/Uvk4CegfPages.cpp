/*
 * Builds the pages that differ by company form: members, shareholders, pledges, shares, management
 * and foreign enterprises. Constructors stack rows and blocks through the TvkRovatPage helpers,
 * each bound to an element path, and then call Finish with the page's shape. Groups of rows or
 * whole constructors that recur between forms are macros, so one edit there reaches several pages.
 * A few pages go on working after construction: the joining pages close a gap for registrations,
 * the pledge pages reword captions after a choice, and one management page changes a choice by
 * document kind.
 */
#include "Uvk4CegfPages.h"

#include "courtform/editor/Uvk4Address.h"
#include "courtform/model/UChoiceTexts.h"
#include "courtform/editor/Uvk4PotlapCommon.h"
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
#include "courtform/editor/Uvk4Reszveny.h"

#include "framework/widgets/Uvk4CRBase.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4RadioButton.h"

using namespace Qt::StringLiterals;

namespace {

using R = TRegistrationForm;
using H = TContinueHanding;

// Caption of the BizalmiVagyonkezelő question on the member pages of many forms. They share it so
// that the wording stays equal.
const QString STrustee = u"A cég tagja e jogállását bizalmi vagyonkezelőként szerezte meg:"_s;
const QString SPersons = u"Természetes személy(ek) adatai:"_s;
const QString SFirm = u"A nem természetes személy adatai:"_s;
const QString SKezdete = u"Jogviszony kezdete:"_s;
const QString SVége = u"Jogviszony vége:"_s;
const QString SPersonX = u"TvkTermSzemelyXAdoNincsKulfoldiAzonosito"_s;
const QString SPersonXBirth = u"TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito"_s;
const QString SFirmX = u"TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito"_s;
const QString SEUIDNincs = u"A szervezet EUID-val nem rendelkezik:"_s;
const QString SPrevSeat = u"Székhelyáthelyezés folytán bejegyzett cég esetén az előző székhely szerinti adatok:"_s;
const QString SForeignRegistry =
    u"A külföldi vállalkozás cégjegyzékét (nyilvántartását) vezető bíróság, illetve hatóság adatai:"_s;
const QString SForeignRepresentative =
    u"A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai:"_s;
const QString SBonds = u"A kibocsátott átváltoztatható és átváltozó kötvények száma és névértéke:"_s;
const QString SSubscriptionBonds = u"A kibocsátott jegyzési jogot biztosító kötvények száma és névértéke:"_s;
const QString SShares = u"A részvények száma és névértéke:"_s;
const QString SNotices = u"A részvénytársasági hirdetmények közzétételének módja és helye:"_s;
const QString SManagement = u"Az ügyvezetés típusa:"_s;
const QString STransfer = u"A részvényátruházást az alapszabály korlátozza:"_s;
const QString SShareholder = u"A részvényes adatai:"_s;
const QString SShareholderVote = u"A részvényes szavazati jogának mértéke:"_s;
// The voting-right texts are converted once at program start from the shared model constants. They
// serve as radio choices, so the pages offer exactly the model's wording. fromUtf16 without a
// length relies on a terminating zero.
const QString SVote50 = QString::fromUtf16(CVotingRightOver50);
const QString SVoteQualified = QString::fromUtf16(CVotingRightQualified);
const QString SVoteSole = QString::fromUtf16(CVotingRightSole);

} // namespace

// Leaves PersonBlock, FirmLabel and FirmBlock behind as local variables, so a page can adjust the
// blocks after the call. They are marked maybe_unused because many pages don't. For the same
// reason the macro fits once into a scope, and being several statements it can't be the body of an
// if. The caller supplies the last semicolon.
#define VK_PERSON_AND_FIRM(Person, Firm)                                                                              \
    Label(SPersons);                                                                                                  \
    [[maybe_unused]] auto *PersonBlock = Embed<Person>(u"TermészetesSzemély"_s);                                      \
    [[maybe_unused]] TvkLabel *FirmLabel = Label(SFirm);                                                              \
    [[maybe_unused]] auto *FirmBlock = Embed<Firm>(u"Cégmutató"_s)

// Two statements without a final semicolon. Pages that caption the dates differently, or restrict
// the end date to change requests, write the calls out instead.
#define VK_DATES()                                                                                                    \
    Date(u"Jogviszony/Kezdete"_s, SKezdete);                                                                          \
    Date(u"Jogviszony/Vége"_s, SVége)

// --- 01: state enterprise

TvkCegf01_1::TvkCegf01_1(QWidget *Parent) : TvkRovatPage(u"1/"_s, u"A vállalat típusa:"_s, Parent)
{
    // No caption, because the page title names the single field.
    Edit(u"VállalatTípus"_s, QString(), 0, 640);
    Finish({.Registration = R::Cut, .Handing = H::ChangeOnly});
}

TvkCegf01_2::TvkCegf01_2(QWidget *Parent) : TvkRovatPage(u"2/"_s, u"A vállalat irányítási formája:"_s, Parent)
{
    Edit(u"Forma"_s, QString(), 0, 640);
    Finish({.Registration = R::Cut, .Handing = H::ChangeOnly});
}

// --- 03, 06: partners

TvkCegf03_1::TvkCegf03_1(QWidget *Parent) : TvkRovatPage(u"1/"_s, u"A tag(ok) adatai:"_s, Parent)
{
    VK_PERSON_AND_FIRM(TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito, TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito);
    Date(u"Jogviszony/Kezdete"_s, u"Tagsági jogviszony kezdete:"_s);
    // The end of membership is wanted in change requests alone: a newly registered member has no
    // end date yet. EndChangeOnly must follow before BizalmiVagyonkezelő, which belongs to both
    // kinds of request.
    BeginChangeOnly();
    Date(u"Jogviszony/Vége"_s, u"Tagsági jogviszony vége:"_s);
    EndChangeOnly();
    YesNo(u"BizalmiVagyonkezelő"_s, STrustee);
    // Registration and Handing keep their defaults. The two Adjust flags go with the embedded
    // person type, which has both a tax number and a birth date.
    Finish({.AdjustTaxId = true, .AdjustBirthdate = true});
}

TvkCegf06_1::TvkCegf06_1(QWidget *Parent) : TvkRovatPage(u"1/"_s, u"A beltag(ok) adatai:"_s, Parent)
{
    VK_PERSON_AND_FIRM(TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito, TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito);
    // Lets the printout start a new page before the firm's caption. The label comes from the macro
    // as a plain Label, so the setting has to be added afterwards; pages that lay out their rows
    // by hand use BreakLabel.
    FirmLabel->GetPrintSettings()->SetMightBreakBefore(true);
    Date(u"Jogviszony/Kezdete"_s, u"Tagsági jogviszony kezdete:"_s);
    BeginChangeOnly();
    Date(u"Jogviszony/Vége"_s, u"Tagsági jogviszony vége:"_s);
    EndChangeOnly();
    YesNo(u"BizalmiVagyonkezelő"_s, STrustee);
    Finish({.AdjustTaxId = true, .AdjustBirthdate = true});
}

TvkCegf06_2::TvkCegf06_2(QWidget *Parent) : TvkRovatPage(u"2/"_s, u"A kültag(ok) adatai:"_s, Parent)
{
    VK_PERSON_AND_FIRM(TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito, TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito);
    FirmLabel->GetPrintSettings()->SetMightBreakBefore(true);
    // Selects which representative blocks the person gets: one for delivery and one for minors.
    // The combined flags are converted back to TMegbízottak, while a single flag can be passed as
    // it is.
    PersonBlock->SetMegbízottak(TMegbízottak(cmtKézbesítési | cmtKiskorú));
    Date(u"Jogviszony/Kezdete"_s, u"Tagsági jogviszony kezdete:"_s);
    // Not wrapped in BeginChangeOnly, unlike the end date of the beltag page above, so the row
    // isn't restricted to change requests here.
    Date(u"Jogviszony/Vége"_s, u"Tagsági jogviszony vége:"_s);
    YesNo(u"BizalmiVagyonkezelő"_s, STrustee);
    Finish({.AdjustTaxId = true, .AdjustBirthdate = true});
}

// --- 07, 08: members of an association or joint enterprise

void TvkJoiningMembersPage::AdaptRegistration()
{
    // The joining rows are gone: everything below them moves up.
    for (QWidget *Child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (Child->y() >= CJoiningTop)
            Child->move(Child->x(), Child->y() - CJoiningShift);
    // The page loses the height its rows were moved by. Direct children alone are moved, since the
    // contents of a block travel with it; going deeper would shift them twice. A child at
    // CJoiningTop + CJoiningShift ends at CJoiningTop. The function has to run once per page,
    // because a second call would shift everything again.
    resize(width(), height() - CJoiningShift);
}

// The last statement reserves the space that AdaptRegistration takes away later. If the joining
// rows end higher, FY is pushed down to CJoiningTop + CJoiningShift, so the first row after them
// can move up by CJoiningShift and still land no higher than CJoiningTop. The two constants and
// these rows have to be changed together.
#define VK_JOINING_ROWS()                                                                                             \
    BeginChangeOnly();                                                                                                \
    Date(u"CsatlakozásIdőpontja"_s, u"A csatlakozó tag csatlakozásának időpontja:"_s);                             \
    Edit(u"FelelősségKorlátozása"_s, u"A csatlakozó tag felelősségének esetleges korlátozása:"_s, 0, 330);         \
    EndChangeOnly();                                                                                                  \
    FY = std::max(FY, CJoiningTop + CJoiningShift)

// The joining rows must come first, as their place at the top is what CJoiningTop describes. All
// later rows then lie below the threshold and move up together in a registration.
TvkCegf07_1::TvkCegf07_1(QWidget *Parent) : TvkJoiningMembersPage(u"1/"_s, u"A tag(ok) adatai:"_s, Parent)
{
    VK_JOINING_ROWS();
    VK_PERSON_AND_FIRM(TvkTermSzemelyXAdoNincsKulfoldiAzonosito, TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito);
    Date(u"Jogviszony/Kezdete"_s, SKezdete);
    BeginChangeOnly();
    Date(u"Jogviszony/Vége"_s, SVége);
    EndChangeOnly();
    YesNo(u"BizalmiVagyonkezelő"_s, STrustee);
    Finish({.AdjustTaxId = true});
}

// Uses the same joining rows as the page above, but has neither dates nor the trustee question.
TvkCegf08_1::TvkCegf08_1(QWidget *Parent) : TvkJoiningMembersPage(u"1/"_s, u"A tag(ok) adatai:"_s, Parent)
{
    VK_JOINING_ROWS();
    VK_PERSON_AND_FIRM(TvkTermSzemelyXAdoNincsKulfoldiAzonosito, TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito);
    Finish({.AdjustTaxId = true, .AdjustBirthdate = true});
}

// --- 09: limited liability company

TvkCegf09_1::TvkCegf09_1(QWidget *Parent) : TvkRovatPage(u"1/"_s, u"A tag(ok) adatai:"_s, Parent)
{
    // Two degrees of voting right are offered. The third one, SVoteSole, appears on the
    // shareholder pages 10z and 20.
    Radio(u"SzavazatiJogMértéke"_s, u"A tag szavazati jogának mértéke:"_s, {{SVote50, {}}, {SVoteQualified, {}}});
    Label(SPersons);
    auto *Person = Embed<TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito>(u"TermészetesSzemély"_s);
    Person->SetMegbízottak(TMegbízottak(cmtKézbesítési | cmtKiskorú));
    // The sub-block is shared by the delivery agent and the legal representative selected just
    // above, so its caption names both. It is tested because the pointer may be null, and the
    // default caption then stays.
    if (Person->vkKézbesítésiMegbízott)
        Person->vkKézbesítésiMegbízott->SetCaption(u"A kézbesítési megbízott, illetve a törvényes képviselő adatai:"_s);
    // The rows are written out rather than taken from VK_PERSON_AND_FIRM because the firm's
    // caption is a BreakLabel here.
    BreakLabel(SFirm);
    Embed<TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito>(u"Cégmutató"_s);
    YesNo(u"KözösKépviselő"_s, u"A tagként bejegyzett személy közös képviselő:"_s);
    VK_DATES();
    YesNo(u"BizalmiVagyonkezelő"_s, STrustee);
    DigitsEdit(u"EgyéniVállalkozóiNyilvántartásiSzám"_s, u"Az egyéni vállalkozó nyilvántartási száma:"_s, 19);
    Finish({.AdjustTaxId = true, .AdjustBirthdate = true, .Pooled = true});
}

// One class serves both pledge pages, and the flag decides the number: false gives "2/", true
// gives "4/". It is also kept in FSubPledge, since the captions are chosen again after
// construction.
TvkPledgePage::TvkPledgePage(const QString &Title, bool SubPledge, QWidget *Parent)
    : TvkRovatPage(SubPledge ? u"4/"_s : u"2/"_s, Title, Parent), FSubPledge(SubPledge)
{
    AddPledgeRows(SubPledge);
    Finish({.AdjustTaxId = true, .AdjustBirthdate = true, .Pooled = true});
    // FPledgor and FAlrovatszám are filled by AddPledgeRows, so this can't come earlier. It ties
    // the sub-number row to the pledgor's block, which the page placed above it.
    IncludeInBlock(FPledgor, FAlrovatszám);
}

// Lays out the pledgor, the pledgee, the claim for an ordinary pledge, and the prohibition type.
// It also stores the controls that the constructor and UpdatePledgeeLabels need.
void TvkPledgePage::AddPledgeRows(bool SubPledge)
{
    auto *Pledgor = Embed<TvkTermSzemelyXSzuletesiIdoAdo>(u"Zálogkötelezett/TermészetesSzemély"_s);
    // The pledgor may have a delivery agent and a representative for a minor. The pledgee below
    // gets the delivery agent alone.
    Pledgor->SetMegbízottak(TMegbízottak(cmtKézbesítési | cmtKiskorú));
    Pledgor->SetDeleteLowerAddress(true);
    Pledgor->SetUpperAddressForeign(true);
    FPledgor = Pledgor;
    // Held in a variable because the text is used twice: to create the row and to find its label
    // again. Both uses must match exactly.
    const QString SAlrovatszám = u"Alrovatszám:"_s;
    TvkEdit *Alrovatszám = Edit(u"Zálogkötelezett/CégjegyzékAlrovatszám"_s, SAlrovatszám, 0, 120);
    // Edit returns the field but not the label it made, so the label is found by its text. The
    // search stays with direct children, which keeps labels inside the embedded blocks out of the
    // result. Label and field then go into FAlrovatszám together, so that neither is separated
    // from the pledgor's block.
    for (TvkLabel *Caption : findChildren<TvkLabel *>(Qt::FindDirectChildrenOnly))
        if (Caption->text() == SAlrovatszám)
            FAlrovatszám.append(Caption);
    FAlrovatszám.append(Alrovatszám);
    BreakLabel(u"A nem természetes személy zálogkötelezett adatai:"_s);
    Embed<TvkNemTermSzemelyXAdo>(u"Zálogkötelezett/Cégmutató"_s);
    // Caption and document value differ in their first letter: "Zálogjogosult" is shown,
    // "zálogjogosult" is written. UpdatePledgeeLabels compares with the lower-case values, so
    // these must be changed in both places.
    rgZálogjogosult = Radio(u"Zálogjogosult/ZálogjogosultVagyBizományos"_s, QString(),
                            {{u"Zálogjogosult"_s, u"zálogjogosult"_s},
                             {u"Zálogjogosulti bizományos"_s, u"zálogjogosulti bizományos"_s}});
    // The starting caption is the one for a pledgee. It also stands for the state in which neither
    // choice has been made.
    lblZálogjogosult = BreakLabel(SubPledge ? u"Az alzálogjogosult adatai:"_s : u"A zálogjogosult adatai:"_s);
    auto *Pledgee = Embed<TvkTermSzemelyXSzuletesiIdoAdo>(u"Zálogjogosult/TermészetesSzemély"_s);
    Pledgee->SetMegbízottak(cmtKézbesítési);
    Pledgee->SetDeleteLowerAddress(true);
    Pledgee->SetUpperAddressForeign(true);
    lblNemTermZálogjogosult = BreakLabel(SubPledge ? u"A nem természetes személy alzálogjogosult adatai:"_s
                                              : u"A nem természetes személy zálogjogosult adatai:"_s);
    Embed<TvkNemTermSzemelyXAdo>(u"Zálogjogosult/Cégmutató"_s);
    // The amount and its currency belong to the pledge itself. A sub-pledge page leaves them out,
    // and the prohibition list moves up in their place.
    if (!SubPledge) {
        NumEdit(u"Összeg"_s,
                u"A zálogjoggal biztosított követelés összege vagy az az összeg, amelynek erejéig a zálogjogosult "
                u"kielégítést kereshet:"_s,
                true);
        UpperEdit(u"Pénznem"_s, u"Pénznem:"_s, 3, 60);
    }
    ReadOnlyList(u"ÜzletrésztTerhelőTilalomTípus"_s, u"Az üzletrészt terhelő tilalom típusa:"_s,
                 {u"Elidegenítési és terhelési tilalom"_s, u"Elidegenítési tilalom"_s});
    // Both radio buttons get the same handler. It doesn't look at the sender but reads the group's
    // value again, so it gives the right captions whichever button was clicked.
    for (TCRBase *Button : rgZálogjogosult->Members()) {
        const TNotifyEvent Previous = Button->GetOnClick();
        Button->SetOnClick(TNotifyEvent(this, [this](vk::Object *) { UpdatePledgeeLabels(); }));
        Q_UNUSED(Previous);
    }
}

// Rewords the two pledgee captions for the chosen role. With FSubPledge set and "zálogjogosulti
// bizományos" chosen, the first reads "Az alzálogjogosulti bizományos adatai:"; without FSubPledge
// it reads "A zálogjogosulti bizományos adatai:". Any other value, an empty one included, leaves
// the captions as they are.
void TvkPledgePage::UpdatePledgeeLabels()
{
    const QString Value = rgZálogjogosult->GetXMLValue();
    if (Value == u"zálogjogosult"_s) {
        lblZálogjogosult->SetCaption(FSubPledge ? u"Az alzálogjogosult adatai:"_s : u"A zálogjogosult adatai:"_s);
        lblNemTermZálogjogosult->SetCaption(FSubPledge ? u"A nem természetes személy alzálogjogosult adatai:"_s
                                                       : u"A nem természetes személy zálogjogosult adatai:"_s);
    } else if (Value == u"zálogjogosulti bizományos"_s) {
        lblZálogjogosult->SetCaption(FSubPledge ? u"Az alzálogjogosulti bizományos adatai:"_s
                                                : u"A zálogjogosulti bizományos adatai:"_s);
        lblNemTermZálogjogosult->SetCaption(FSubPledge
                                                ? u"A nem természetes személy alzálogjogosulti bizományos adatai:"_s
                                                : u"A nem természetes személy zálogjogosulti bizományos adatai:"_s);
    }
}

// A value taken from the document is in place only after binding, so the captions are brought in
// line with it here. Clicks are handled separately. Neither argument matters to the result.
void TvkPledgePage::AfterBinding(IvkXMLHandlerComponent *, TDocumentType)
{
    UpdatePledgeeLabels();
}

// The flag false selects number 2 and the rows with amount and currency. All the work is done in
// the base class.
TvkCegf09_2::TvkCegf09_2(QWidget *Parent)
    : TvkPledgePage(u"Az üzletrészen alapított jelzálog adatai:"_s, false, Parent)
{
}

// The flag true selects number 4, the sub-pledge captions, and a page without amount and currency.
TvkCegf09_4::TvkCegf09_4(QWidget *Parent)
    : TvkPledgePage(u"Az üzletrészen alapított zálogjog alzálogjogának adatai:"_s, true, Parent)
{
}

TvkCegf09_3::TvkCegf09_3(QWidget *Parent)
    : TvkRovatPage(u"3/"_s, u"Közös tulajdonú üzletrész esetén a tulajdonosok adatai:"_s, Parent)
{
    VK_PERSON_AND_FIRM(TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito, TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito);
    PersonBlock->SetMegbízottak(TMegbízottak(cmtKézbesítési | cmtKiskorú));
    // A firm gets the delivery agent alone, as the representative for minors makes sense for a
    // person only.
    FirmBlock->SetMegbízottak(cmtKézbesítési);
    Date(u"Jogviszony/Kezdete"_s, u"Tulajdonosi jogviszony kezdete:"_s);
    // There is a start date above but no end date, so VK_DATES doesn't fit this page.
    YesNo(u"BizalmiVagyonkezelő"_s, STrustee);
    Finish({.AdjustTaxId = true, .AdjustBirthdate = true, .Pooled = true});
}

// --- 10: share companies

TvkCegf10z_1::TvkCegf10z_1(QWidget *Parent) : TvkRovatPage(u"1/"_s, SShareholder, Parent)
{
    // All three degrees are offered, including the sole shareholder. The limited company's page
    // 09_1 has the first two.
    Radio(u"SzavazatiJogMértéke"_s, SShareholderVote, {{SVote50, {}}, {SVoteQualified, {}}, {SVoteSole, {}}});
    Label(SPersons);
    auto *Person = Embed<TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito>(u"TermészetesSzemély"_s);
    Person->SetMegbízottak(TMegbízottak(cmtKézbesítési | cmtKiskorú));
    // One text for both blocks, because it speaks of the shareholder and so fits a person as well
    // as a firm. Each block has its own control for it, and both are tested before use.
    const QString NoTaxId = u"A részvényes külföldi közteherviselési azonosítóval nem rendelkezik:"_s;
    if (Person->vkNincsAdóazonosítóJel)
        Person->vkNincsAdóazonosítóJel->SetCaption(NoTaxId);
    Label(SFirm);
    auto *Firm = Embed<TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito>(u"Cégmutató"_s);
    if (Firm->vkNincsAdószám)
        Firm->vkNincsAdószám->SetCaption(NoTaxId);
    YesNo(u"BizalmiVagyonkezelő"_s, STrustee);
    VK_DATES();
    Finish({.AdjustTaxId = true, .AdjustBirthdate = true, .Pooled = true});
}

// Generates a whole constructor with one yes or no choice. It is a Radio with the texts "igen" and
// "nem", where most other yes or no questions in these pages use YesNo. The page title carries the
// question.
#define VK_TRANSFER_PAGE(Cls, Rovat)                                                                                  \
    Cls::Cls(QWidget *Parent) : TvkRovatPage(Rovat, STransfer, Parent)                                               \
    {                                                                                                                 \
        Radio(u"Korlátozás"_s, QString(), {{u"igen"_s, {}}, {u"nem"_s, {}}});                                         \
        Finish({.Registration = R::Cut, .Handing = H::ChangeOnly});                                                   \
    }

// The same page has number 3 in one form and number 10 in the other; the content is equal.
VK_TRANSFER_PAGE(TvkCegf10z_3, u"3/"_s)
VK_TRANSFER_PAGE(TvkCegf20_10, u"10/"_s)

#define VK_SHARE_PAGE(Cls, Rovat, Title, Element, Stripe, Shape)                                                       \
    Cls::Cls(QWidget *Parent) : TvkRovatPage(Rovat, Title, Parent)                                                   \
    {                                                                                                                 \
        Embed<Stripe>(Element);                                                                                       \
        Finish(Shape);                                                                                                \
    }

namespace {
// Named constants let a complete shape travel through VK_SHARE_PAGE as one argument. A braced list
// with several fields would be split at its commas by the preprocessor.
const TRovatPageShape CAlwaysBound{.Registration = R::None};
// All fields at their defaults, which equals Finish({}) on the pages below.
const TRovatPageShape CStandard{};
} // namespace

// Each line gives the class, number, title, element, embedded block and shape. The same content
// can have different numbers: SBonds is 6 in 10ny and 10z but 4 in 20. The element must match the
// block's use: TvkReszvenyX goes with RészvényAdatok, TvkReszveny with Részvény and Kötvény.
VK_SHARE_PAGE(TvkCegf10ny_4, u"4/"_s, u"Bemutatóra szóló részvények:"_s, u"Részvény"_s, TvkReszveny, CAlwaysBound)
VK_SHARE_PAGE(TvkCegf10ny_5, u"5/"_s, u"Névre szóló részvények:"_s, u"Részvény"_s, TvkReszveny, CAlwaysBound)
VK_SHARE_PAGE(TvkCegf10z_5, u"5/"_s, u"Névre szóló részvények:"_s, u"Részvény"_s, TvkReszveny, CAlwaysBound)
VK_SHARE_PAGE(TvkCegf10ny_6, u"6/"_s, SBonds, u"Kötvény"_s, TvkReszveny, CStandard)
VK_SHARE_PAGE(TvkCegf10z_6, u"6/"_s, SBonds, u"Kötvény"_s, TvkReszveny, CStandard)
VK_SHARE_PAGE(TvkCegf20_4, u"4/"_s, SBonds, u"Kötvény"_s, TvkReszveny, CStandard)
VK_SHARE_PAGE(TvkCegf10ny_7, u"7/"_s, SSubscriptionBonds, u"Kötvény"_s, TvkReszveny, CStandard)
VK_SHARE_PAGE(TvkCegf10z_7, u"7/"_s, SSubscriptionBonds, u"Kötvény"_s, TvkReszveny, CStandard)
VK_SHARE_PAGE(TvkCegf20_5, u"5/"_s, SSubscriptionBonds, u"Kötvény"_s, TvkReszveny, CStandard)
VK_SHARE_PAGE(TvkCegf10ny_10, u"10/"_s, SShares, u"RészvényAdatok"_s, TvkReszvenyX, CStandard)
VK_SHARE_PAGE(TvkCegf10z_10, u"10/"_s, SShares, u"RészvényAdatok"_s, TvkReszvenyX, CStandard)
VK_SHARE_PAGE(TvkCegf20_3, u"3/"_s, SShares, u"RészvényAdatok"_s, TvkReszvenyX, CStandard)

TvkCegf10ny_8::TvkCegf10ny_8(QWidget *Parent) : TvkRovatPage(u"8/"_s, SNotices, Parent)
{
    // The same single field as on page 20_6 below. Just the number differs, 8 here and 6 there.
    Edit(u"KözzétételMódja"_s, QString(), 0, 640);
    Finish({});
}

TvkCegf20_6::TvkCegf20_6(QWidget *Parent) : TvkRovatPage(u"6/"_s, SNotices, Parent)
{
    Edit(u"KözzétételMódja"_s, QString(), 0, 640);
    Finish({});
}

// The choices come in as variable arguments because braces don't protect commas from the
// preprocessor. {u"igazgatóság"_s, {}} arrives as two arguments, and __VA_ARGS__ joins them again
// with the commas in place.
#define VK_MANAGEMENT_PAGE(Cls, Rovat, ...)                                                                           \
    Cls::Cls(QWidget *Parent) : TvkRovatPage(Rovat, SManagement, Parent)                                             \
    {                                                                                                                 \
        Radio(u"RtÜgyvezetésTípusa"_s, QString(), {__VA_ARGS__});                                                     \
        Finish({.Registration = R::Cut, .Handing = H::ChangeOnly});                                                   \
    }

// The lists differ by form: 10ny has two bodies, 10z replaces the second by a one-person board,
// and 20 offers all three. The chosen text goes to RtÜgyvezetésTípusa in each case.
VK_MANAGEMENT_PAGE(TvkCegf10ny_9, u"9/"_s, {u"igazgatóság"_s, {}}, {u"igazgatótanács"_s, {}})
VK_MANAGEMENT_PAGE(TvkCegf10z_9, u"9/"_s, {u"igazgatóság"_s, {}}, {u"egyszemélyes igazgatóság"_s, {}})
VK_MANAGEMENT_PAGE(TvkCegf20_8, u"8/"_s, {u"igazgatóság"_s, {}}, {u"egyszemélyes igazgatóság"_s, {}},
                   {u"igazgatótanács"_s, {}})

// --- 11: sole proprietorship

TvkCegf11_1::TvkCegf11_1(QWidget *Parent) : TvkRovatPage(u"1/"_s, QString(), Parent)
{
    // The page has no title, so the first row starts at the height meant for the row below the
    // number, set by hand before the block is embedded.
    FY = CRowBelowNumber;
    Embed<TvkTermSzemelyAdoSzulidoNincsKulfoldiAzonosito>(u"Személymutató"_s);
    // Two separate statements about the owner are collected under one element, EgyéniCégTagja.
    CheckGroup(u"EgyéniCégTagja"_s, {u"Az egyéni cég tagja a cégtulajdonos"_s,
                                      u"Az egyéni cég tagja törvényes képviselője a cégtulajdonosnak"_s});
    DigitsEdit(u"EgyéniVállalkozóiNyilvántartásiSzám"_s, u"Az egyéni vállalkozó nyilvántartási száma:"_s, 19);
    Finish({.Registration = R::Cut, .Handing = H::ChangeOnly, .AdjustTaxId = true, .AdjustBirthdate = true});
}

// --- 12, 17: foreign enterprise, its registry and representatives

#define VK_FOREIGN_ENTERPRISE_ROWS()                                                                                  \
    Edit(u"KülföldiCégforma"_s, u"Cégforma:"_s, 0, 330);                                                             \
    Memo(u"NyilvántartóHatóság/Név"_s, u"Nyilvántartó hatóság:"_s);                                                  \
    Edit(u"NyilvántartóHatóság/NyilvántartásiSzám"_s, u"Nyilvántartási szám:"_s, 50, 330);                          \
    UpperEdit(u"Cégmutató/CégAzonosító/EUID"_s, u"EUID:"_s, 0, 330);                                                 \
    Box(u"Cégmutató/CégAzonosító/NincsEUID"_s, SEUIDNincs, u"true"_s);                                               \
    Edit(u"Cégmutató/CégAzonosító/KülföldiAdószám"_s, u"Külföldi közteherviselési azonosító:"_s, 40, 330);          \
    CountryList(u"Cégmutató/CégAzonosító/Ország"_s, u"Ország:"_s);                                                   \
    Box(u"Cégmutató/CégAzonosító/NincsAdószám"_s,                                                                    \
        u"A külföldi vállalkozás külföldi közteherviselési azonosítóval nem rendelkezik:"_s, u"true"_s)

TvkCegf12_1::TvkCegf12_1(QWidget *Parent) : TvkRovatPage(u"1/"_s, u"A külföldi vállalkozás adatai:"_s, Parent)
{
    Embed<TvkKulfoldiVallalkozasMegbizott>(u"Cégmutató"_s);
    // Continues below the Cégmutató block with paths that again begin with Cégmutató. The block
    // and these rows fill the same element together, so no path may be used by both.
    VK_FOREIGN_ENTERPRISE_ROWS();
    Finish({.Registration = R::Cut, .Handing = H::ChangeOnly});
}

TvkCegf17_1::TvkCegf17_1(QWidget *Parent) : TvkRovatPage(u"1/"_s, u"A külföldi vállalkozás adatai:"_s, Parent)
{
    // Name and address are written out as rows here, where page 12_1 embeds a block under
    // Cégmutató. The remaining rows come from the same macro, so both pages keep equal paths for
    // them.
    Memo(u"Cégmutató/CégAzonosító/Név"_s, u"Elnevezése:"_s);
    Address(u"Cégmutató/CégAzonosító/TagoltCím"_s, u"Székhely:"_s, false);
    VK_FOREIGN_ENTERPRISE_ROWS();
    Finish({.Registration = R::Cut, .Handing = H::ChangeOnly});
}

// Whole constructor for the registry page, number 2 in both forms. The number is fixed in the
// macro, so a form with another number would need a parameter.
#define VK_REGISTRY_PAGE(Cls)                                                                                         \
    Cls::Cls(QWidget *Parent) : TvkRovatPage(u"2/"_s, SForeignRegistry, Parent)                                      \
    {                                                                                                                 \
        Memo(u"Név"_s, u"A bíróság (hatóság) megnevezése:"_s);                                                       \
        Address(u"TagoltCím"_s, u"Székhely:"_s, false);                                                               \
        Finish({.Registration = R::Cut, .Handing = H::ChangeOnly});                                                   \
    }

VK_REGISTRY_PAGE(TvkCegf12_2)
VK_REGISTRY_PAGE(TvkCegf17_2)

#define VK_REPRESENTATIVE_PAGE(Cls)                                                                                   \
    Cls::Cls(QWidget *Parent) : TvkRovatPage(u"3/"_s, SForeignRepresentative, Parent)                                \
    {                                                                                                                 \
        VK_PERSON_AND_FIRM(TvkTermSzemelyXAdoNincsKulfoldiAzonosito, TvkNemTermSzemelyX);                                                         \
        VK_DATES();                                                                                                   \
        Finish({.AdjustTaxId = true});                                                                                \
    }

VK_REPRESENTATIVE_PAGE(TvkCegf12_3)
VK_REPRESENTATIVE_PAGE(TvkCegf17_3)

// --- 16: water management

TvkCegf16_1::TvkCegf16_1(QWidget *Parent) : TvkRovatPage(u"1/"_s, u"A társulat típusa:"_s, Parent)
{
    // Both choices leave the second text empty. The title already asks for the type, so the group
    // has no caption.
    Radio(u"VízgazdálkodásiTársulatTípus"_s, QString(), {{u"Vízitársulat"_s, {}}, {u"Víziközmű-társulat"_s, {}}});
    Finish({.Registration = R::Cut, .Handing = H::ChangeOnly});
}

TvkCegf16_2::TvkCegf16_2(QWidget *Parent)
    : TvkRovatPage(u"2/"_s, u"Az ellenőrző bizottsági/felügyelő bizottsági tagok adatai:"_s, Parent)
{
    // The body's members are natural persons, so no firm block follows and the pair macro isn't
    // used.
    Label(SPersons);
    Embed<TvkTermSzemelyXAdoNincsKulfoldiAzonosito>(u"TermészetesSzemély"_s);
    VK_DATES();
    Finish({.AdjustTaxId = true});
}

// --- 18: bailiff's office

TvkCegf18_1::TvkCegf18_1(QWidget *Parent)
    : TvkRovatPage(u"1/"_s, u"A végrehajtói iroda tagjának/tagjainak adatai:"_s, Parent)
{
    VK_PERSON_AND_FIRM(TvkTermSzemelyXAdoNincsKulfoldiAzonosito, TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito);
    // PersonBlock comes from the macro above. The firm's block is left as embedded.
    PersonBlock->SetMegbízottak(TMegbízottak(cmtKézbesítési | cmtKiskorú));
    YesNo(u"BizalmiVagyonkezelő"_s, STrustee);
    Finish({.AdjustTaxId = true});
}

TvkCegf18_2::TvkCegf18_2(QWidget *Parent)
    : TvkRovatPage(u"2/"_s, u"A végrehajtói iroda önálló bírósági végrehajtó tagjának/tagjainak adatai:"_s, Parent)
{
    Embed<TvkTermSzemelyAdoCsakMagyarAzonosito>(u"Személymutató"_s);
    // Three characters are enough for the largest percentage, 100. The limit is set on the field
    // that NumEdit returns; the notary's page below sets none.
    NumEdit(u"SzavazatiJogTerjedelme"_s, u"Szavazati jog terjedelme:"_s, false, 60, u"%"_s)->SetMaxLength(3);
    Label(u"Önálló bírósági végrehajtó szolgálati helyének adatai:"_s);
    // The rows from here to IlletékességKiterjesztése have paths below SzolgálatiHely, so they
    // describe the place of service rather than the member.
    Memo(u"SzolgálatiHely/BíróságNeve"_s, u"Bíróság neve:"_s);
    ZipNo(u"SzolgálatiHely/JelzőSzám"_s, u"A bíróság jelzőszáma:"_s);
    Address(u"SzolgálatiHely/TagoltCím"_s, u"Hivatali cím:"_s, true);
    Edit(u"SzolgálatiHely/IlletékességKiterjesztése"_s, u"Illetékességi terület kiterjesztése:"_s, 254, 330);
    VK_DATES();
    Finish({.AdjustTaxId = true});
}

// --- 19, 20, 23: European grouping, company and cooperative

TvkCegf19_1::TvkCegf19_1(QWidget *Parent) : TvkRovatPage(u"1/"_s, u"A tag(ok) adatai:"_s, Parent)
{
    // Only the date of joining is restricted to change requests. The liability row below stands
    // outside the bracket and so isn't restricted, unlike in VK_JOINING_ROWS. As this page doesn't
    // use that macro, it reserves no space with the joining constants.
    BeginChangeOnly();
    Date(u"CsatlakozásIdőpontja"_s, u"A csatlakozó tag csatlakozásának időpontja:"_s);
    EndChangeOnly();
    Edit(u"FelelősségKorlátozása"_s, u"A csatlakozó tag felelősségének esetleges korlátozása:"_s, 0, 330);
    VK_PERSON_AND_FIRM(TvkTermSzemelyXAdoNincsKulfoldiAzonosito, TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito);
    YesNo(u"BizalmiVagyonkezelő"_s, STrustee);
    Finish({.AdjustTaxId = true});
}

// The previous seat is a fact given once, and the shape follows from that: no change date, no
// deleted mark, no continued page, and H::Never. The number is the one thing that varies.
#define VK_PREVIOUS_SEAT_PAGE(Cls, Rovat)                                                                             \
    Cls::Cls(QWidget *Parent) : TvkRovatPage(Rovat, SPrevSeat, Parent)                                               \
    {                                                                                                                 \
        Address(u"TagoltCím"_s, u"Székhely:"_s, false);                                                               \
        Memo(u"NyilvántartóHatóság/Név"_s, u"Nyilvántartó hatóság:"_s);                                              \
        Edit(u"NyilvántartóHatóság/NyilvántartásiSzám"_s, u"Nyilvántartási szám:"_s, 50, 330);                      \
        Finish({.ChangeDate = false, .Deleted = false, .Continue = false, .Registration = R::None,                   \
                .Handing = H::Never});                                                                                \
    }

// Three forms share the page under the numbers 2, 7 and 1.
VK_PREVIOUS_SEAT_PAGE(TvkCegf19_2, u"2/"_s)
VK_PREVIOUS_SEAT_PAGE(TvkCegf20_7, u"7/"_s)
VK_PREVIOUS_SEAT_PAGE(TvkCegf23_1, u"1/"_s)

TvkCegf20_1::TvkCegf20_1(QWidget *Parent) : TvkRovatPage(u"1/"_s, SShareholder, Parent)
{
    Radio(u"SzavazatiJogMértéke"_s, SShareholderVote, {{SVote50, {}}, {SVoteQualified, {}}, {SVoteSole, {}}});
    VK_PERSON_AND_FIRM(TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito, TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito);
    // Done after the macro, which creates PersonBlock. The page otherwise has the shareholder rows
    // of 10z_1 without the dates and the reworded tax boxes.
    PersonBlock->SetMegbízottak(TMegbízottak(cmtKézbesítési | cmtKiskorú));
    YesNo(u"BizalmiVagyonkezelő"_s, STrustee);
    Finish({.AdjustTaxId = true, .AdjustBirthdate = true});
}

TvkCegf23_2::TvkCegf23_2(QWidget *Parent) : TvkRovatPage(u"2/"_s, SManagement, Parent)
{
    // The third caption covers both names of the office, while its value is one of them.
    // AdaptRegistration and BeforeBinding narrow this down later.
    TvkRadioButtonGroup *Group = Radio(u"Típus"_s, QString(),
                                       {{u"igazgatóság"_s, {}},
                                        {u"igazgatótanács"_s, {}},
                                        {u"ügyvezető elnök/igazgató elnök"_s, u"ügyvezető elnök"_s}});
    // The president's choice is found by being the last in the group, so a new choice must not be
    // added after it. The cast gives null if that member is of another class, and the two methods
    // below then do nothing.
    rbElnök = dynamic_cast<TvkRadioButton *>(Group->Members().back());
    Finish({.Registration = R::Cut, .Handing = H::ChangeOnly});
}

// Changes the visible caption alone. In a registration just one of the two names applies, and
// BeforeBinding sets the matching value.
void TvkCegf23_2::AdaptRegistration()
{
    if (rbElnök)
        rbElnök->SetCaption(u"igazgató elnök"_s);
}

// Runs before binding so that the button already has the right text when the data is connected.
// Both cases are assigned, so the result doesn't depend on an earlier call: dtRegistration gives
// "igazgató elnök", any other kind gives "ügyvezető elnök".
void TvkCegf23_2::BeforeBinding(TDocumentType Kind)
{
    // The third choice is written by its name in the request's kind.
    if (rbElnök)
        rbElnök->SetTxtChecked(Kind == dtRegistration ? u"igazgató elnök"_s : u"ügyvezető elnök"_s);
}

// --- 21: notary's office

TvkCegf21_1::TvkCegf21_1(QWidget *Parent)
    : TvkRovatPage(u"1/"_s, u"A közjegyzői iroda tagjainak adatai:"_s, Parent)
{
    Embed<TvkTermSzemelyXSzuletesiIdoAdo>(u"TermészetesSzemély"_s);
    // The voting share and the office address lie below KözjegyzőTagokAdatai, beside the person's
    // element rather than inside it.
    NumEdit(u"KözjegyzőTagokAdatai/SzavazatiJogTerjedelme"_s, u"Szavazati jog terjedelme:"_s, true, 100, u"%"_s);
    Address(u"KözjegyzőTagokAdatai/TagoltCím"_s, u"Hivatali cím:"_s, true);
    YesNo(u"BizalmiVagyonkezelő"_s, STrustee);
    Finish({.AdjustTaxId = true});
}

// --- 22: foreign-seated grouping

TvkCegf22_1::TvkCegf22_1(QWidget *Parent)
    : TvkRovatPage(u"1/"_s, u"A külföldi székhelyű európai gazdasági egyesülés adatai:"_s, Parent)
{
    // The name, seat, registry and EUID rows use the same paths as page 17_1, but the legal form,
    // tax number and country are not asked here. They are written out because
    // VK_FOREIGN_ENTERPRISE_ROWS would bring those in.
    Memo(u"Cégmutató/CégAzonosító/Név"_s, u"Elnevezése:"_s);
    Address(u"Cégmutató/CégAzonosító/TagoltCím"_s, u"Székhely:"_s, false);
    Memo(u"NyilvántartóHatóság/Név"_s, u"Nyilvántartó hatóság:"_s);
    Edit(u"NyilvántartóHatóság/NyilvántartásiSzám"_s, u"Nyilvántartási szám:"_s, 50, 330);
    UpperEdit(u"Cégmutató/CégAzonosító/EUID"_s, u"EUID:"_s, 0, 330);
    Box(u"Cégmutató/CégAzonosító/NincsEUID"_s, SEUIDNincs, u"true"_s);
    Finish({.Registration = R::Cut, .Handing = H::ChangeOnly});
}

// One of two pages with the number 2 and the same title. This one embeds the Megbizott block types
// and switches off the change date and the deleted mark.
TvkCegf22_2b::TvkCegf22_2b(QWidget *Parent) : TvkRovatPage(u"2/"_s, SForeignRepresentative, Parent)
{
    Embed<TvkTermSzemelyMegbizott>(u"TermészetesSzemély"_s);
    Embed<TvkNemTermSzemelyMegbizott>(u"Cégmutató"_s);
    VK_DATES();
    Finish({.ChangeDate = false, .Deleted = false, .Registration = R::None, .AdjustTaxId = true});
}

// Same paths and dates as 22_2b, but with the X block types, and with the change date and deleted
// mark at their defaults. A path changed in one has to be changed in the other.
TvkCegf22_2v::TvkCegf22_2v(QWidget *Parent) : TvkRovatPage(u"2/"_s, SForeignRepresentative, Parent)
{
    Embed<TvkTermSzemelyXAdoNincsKulfoldiAzonosito>(u"TermészetesSzemély"_s);
    Embed<TvkNemTermSzemelyX>(u"Cégmutató"_s);
    VK_DATES();
    Finish({.Registration = R::None, .AdjustTaxId = true});
}
