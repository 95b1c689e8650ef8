/*
 * Holds constant tables that say which page classes make up each kind of request, with their
 * captions, and answers lookups on them. The accessors hand out spans over static arrays, so a
 * span stays valid while the program runs and nothing is copied. A row names its class by a
 * function pointer that a reader calls when it needs the class. General pages are filtered further
 * by GeneralPageApplies, whereas a company-form row carries its own form, kinds and index.
 */
#include "UPageSequence.h"

#include "courtform/editor/Uvk4Adatlap.h"
#include "courtform/editor/Uvk4Nevfogl1.h"
#include "courtform/editor/Uvk4Adatlap6.h"
#include "courtform/editor/Uvk4AltPages1.h"
#include "courtform/editor/Uvk4CegfPages.h"

namespace {

// Returns the address of the class's StaticStripeClass function and does not call it. The tables
// can thus be filled with constant addresses, without depending on the stripe classes being set up
// first; Def.Class() makes the call later, when the class is wanted.
template <class T>
constexpr TvkStripeClass (*C())()
{
    return &T::StaticStripeClass;
}

// Builds a mask with bit n set for form n: Forms({2, 7}) gives 4 + 128 = 132. Ids must lie between
// 0 and 31. The masks below are constexpr, so an id out of that range is refused at compile time
// as an invalid shift.
constexpr std::uint32_t Forms(std::initializer_list<int> Ids)
{
    std::uint32_t Mask = 0;
    for (int Id : Ids)
        Mask |= 1u << Id;
    return Mask;
}

using H = TDataSheetHandler;

// A null caption makes a page without its own list item, as in the two rows after the VAT
// declaration. PageCaptionOf passes over such rows too, so asking it for TvkAdatlap8C ends in an
// empty string.
const TDataSheetPageDef CRegistrationDataSheet[] = {
    {C<TvkAdatlap1B>(), u"Eljárás adatai", H::Adatlap},
    {C<TvkAdatlap2>(), u"A cég elnevezése", H::Adatlap},
    {C<TvkAdatlap3>(), u"A cég székhelye", H::Adatlap},
    {C<TvkAdatlap5B>(), u"Költségtérítés, illeték", H::Adatlap},
    {C<TvkAdatlap6>(), u"Mellékletek", H::Adatlap},
    {C<TvkAdatlap8>(), u"ÁFA nyilatkozat", H::Adatlap},
    {C<TvkAdatlap8C>(), nullptr, H::Adatlap},
    {C<TvkAdatlap8T>(), nullptr, H::Adatlap},
    {C<TvkAdatlap9>(), u"Jogi képviselő adatai", H::Adatlap},
};

// The first seven rows bind to handlers of their own instead of Adatlap. The rows do not follow
// the numbers in the class names: TvkAdatlap1V3 comes after TvkAdatlap1V5.
const TDataSheetPageDef CChangeDataSheet[] = {
    {C<TvkAdatlap1V1>(), u"Cégjegyzékszám", H::RequestRegNo},
    {C<TvkAdatlap1V2>(), u"Eljárás adatai", H::NévfoglalásiHatározat},
    {C<TvkAdatlap1V4>(), nullptr, H::IsmételtBenyújtás},
    {C<TvkAdatlap1V5>(), nullptr, H::ÁtalakulásNapja},
    {C<TvkAdatlap1V3>(), nullptr, H::RtTőzsdeiBevezetésCsakTőkeemelés},
    {C<TvkAdatlap1V6>(), nullptr, H::KftJegyzettTőke},
    {C<TvkAdatlap1V7>(), nullptr, H::EljárásAdatai},
    {C<TvkAdatlap2>(), u"A cég elnevezése", H::Adatlap},
    {C<TvkAdatlap3>(), u"A cég székhelye", H::Adatlap},
    {C<TvkAdatlap5V>(), u"Költségtérítés, illeték", H::Adatlap},
    {C<TvkAdatlap6>(), u"Mellékletek", H::Adatlap},
    {C<TvkAdatlap9>(), u"Jogi képviselő adatai", H::Adatlap},
};

// Form masks for the two capital-merger pages. They differ in form 9 alone (bit value 512): page
// 63 applies to a form 9 change request but not to a form 9 registration.
constexpr std::uint32_t CCapitalMergers = Forms({2, 7, 8, 19, 22});
constexpr std::uint32_t CCapitalMergersChange = Forms({2, 7, 8, 9, 19, 22});

// Rovat is the number of the rovat and not a row index, so gaps such as 12 and 17 are normal. Rows
// without the last two values leave both masks at 0, which means each company form. Row 64 also
// has 0 for registrations, but its Kinds value already keeps the page out there.
const TGeneralPageDef CGeneralPages[] = {
    {1, u"1 - Cégforma", C<TvkAlt1>(), pkRegistration},
    {2, u"2 - Cégnév", C<TvkAlt2>(), pkBoth},
    {3, u"3 - Rövid név", C<TvkAlt3>(), pkBoth},
    {4, u"4 - Idegen név", C<TvkAlt4>(), pkBoth},
    {5, u"5 - Székhely", C<TvkAlt5>(), pkBoth},
    {6, u"6 - Telephely", C<TvkAlt6>(), pkBoth},
    {7, u"7 - Fióktelep", C<TvkAlt7>(), pkBoth},
    {8, u"8 - Létesítő okirat kelte", C<TvkAlt8>(), pkBoth},
    {9, u"9 - Tevékenység", C<TvkAlt9Fixed>(), pkRegistration},
    {10, u"10 - Működés befejezése", C<TvkAlt10>(), pkBoth},
    {11, u"11 - Jegyzett tőke", C<TvkAlt11>(), pkBoth},
    {13, u"13 - Képviseletre jogosultak", C<TvkAlt13>(), pkBoth},
    {14, u"14 - Könyvvizsgálók", C<TvkAlt14>(), pkBoth},
    {15, u"15 - Felügyelőbizottsági tagok", C<TvkAlt15>(), pkBoth},
    {16, u"16 - Jogelőd", C<TvkAlt16>(), pkBoth},
    {18, u"18 - Kamarai tagság", C<TvkAlt18>(), pkBoth},
    {22, u"22 - Jogutód", C<TvkAlt22>(), pkChange},
    {25, u"25 - Jogutód nélküli megszűnés", C<TvkAlt25>(), pkChange},
    {26, u"26 - Végelszámolás", C<TvkAlt26>(), pkChange},
    {45, u"45 - Elektronikus elérhetőség", C<TvkAlt45>(), pkBoth},
    {46, u"46 - Vállalatcsoporti tagság", C<TvkAlt46>(), pkBoth},
    {47, u"47 - Vállalatcsoport cégei", C<TvkAlt47>(), pkBoth},
    {48, u"48 - Közhasznúsági fokozat", C<TvkAlt48>(), pkBoth},
    {50, u"50 - Központi ügyintézés", C<TvkAlt50>(), pkBoth},
    {51, u"51 - Összevont beszámoló adatai", C<TvkAlt51>(), pkBoth},
    {52, u"52 - Összevont beszámoló cégei", C<TvkAlt52>(), pkBoth},
    {53, u"53 - Mérleg fordulónap", C<TvkAlt53>(), pkBoth},
    {54, u"54 - Tulajdonosi joggyakorló", C<TvkAlt54>(), pkBoth},
    {56, u"56 - Cégiratok fordítása", C<TvkAlt56>(), pkBoth},
    {63, u"63 - Tőkeegyesítő jogelőd", C<TvkAlt63>(), pkBoth, CCapitalMergers, CCapitalMergersChange},
    {64, u"64 - Tőkeegyesítő jogutód", C<TvkAlt64>(), pkChange, 0, CCapitalMergersChange},
};

// The forms that have pages at all; an id without a row, such as 2, makes FirmFormOf return null.
// Form 6 is headed in change requests only, matching its single page row, which is marked V.
const TFirmFormDef CFirmForms[] = {
    {1, u"A vállalat adatai", pkBoth},
    {3, u"A közkereseti társaság adatai", pkBoth},
    {4, u"A betéti társaság adatai", pkBoth},
    {5, u"Az egyesülés adatai", pkBoth},
    {6, u"A közös vállalat adatai", pkChange},
    {7, u"A korlátolt felelősségű társaság adatai", pkBoth},
    {8, u"A zártkörűen működő részvénytársaság adatai", pkBoth},
    {9, u"A nyilvánosan működő részvénytársaság adatai", pkBoth},
    {10, u"Az egyéni cég adatai", pkBoth},
    {11, u"A külföldiek magyarországi közvetlen kereskedelmi képviselete adatai", pkBoth},
    {15, u"Vízgazdálkodási társulat adatai", pkBoth},
    {16, u"A külföldi vállalkozás magyarországi fióktelepe adatai", pkBoth},
    {17, u"A végrehajtói iroda adatai", pkBoth},
    {18, u"Az európai gazdasági egyesülés adatai", pkBoth},
    {19, u"Az európai részvénytársaság adatai", pkBoth},
    {20, u"A közjegyzői iroda adatai", pkBoth},
    {21, u"A külföldi székhelyű európai gazdasági egyesülés magyarországi telephelyének adatai", pkBoth},
    {22, u"Az európai szövetkezet adatai", pkBoth},
};

// Captions used by more than one row of the page table are kept once here, so that a rovat reads
// the same in registration and change requests or in both forms that share it.
constexpr const char16_t *S10_5 = u"5 - A névre szóló részvények száma és névértéke részvényfajták (részvényosztályok) szerint";
constexpr const char16_t *S10_6 = u"6 - A kibocsátott átváltoztatható kötvények száma és névértéke";
constexpr const char16_t *S10_7 = u"7 - A kibocsátott jegyzési jogot biztosító kötvények száma és névértéke";
constexpr const char16_t *S10_9 = u"9 - Az ügyvezetés típusa";
constexpr const char16_t *S10_10 = u"10 - A részvények száma és névértéke";
constexpr const char16_t *S12_1 = u"1 - A külföldi vállalkozás adatai";
constexpr const char16_t *S12_2 =
    u"2 - A külföldi vállalkozás cégjegyzékét (nyilvántartását) vezető bíróság, illetve hatóság adatai";
constexpr const char16_t *S12_3 = u"3 - A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai";
constexpr const char16_t *S22_2 = u"2 - A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai";
constexpr const char16_t *S18_2 = u"2 - A végrehajtói iroda önálló bírósági végrehajtó tagjának/tagjainak adatai";
constexpr std::uint8_t R = pkRegistration, V = pkChange, B = pkBoth;

// Index counts the rovats the request holds for that kind, so it is neither the rovat number nor
// the row's place here. For form 8 a change request has rovat 5 at index 2, which moves rovat 6 to
// index 3, while a registration has rovat 6 at index 2. That is why one class can need an R row
// and a V row. A wrong index would bind a page to another rovat's data.
const TFirmPageDef CFirmPages[] = {
    {1, B, 0, C<TvkCegf01_1>(), u"1 - A vállalat típusa"},
    {1, B, 1, C<TvkCegf01_2>(), u"2 - A vállalat irányítási formája"},
    {3, B, 0, C<TvkCegf03_1>(), u"1 - A tag(ok) adatai"},
    {4, B, 0, C<TvkCegf06_1>(), u"1 - A beltag(ok) adatai"},
    {4, B, 1, C<TvkCegf06_2>(), u"2 - A kültag(ok) adatai"},
    {5, B, 0, C<TvkCegf07_1>(), u"1 - A tag(ok) adatai"},
    {6, V, 0, C<TvkCegf08_1>(), u"1 - A tag(ok) adatai"},
    {7, B, 0, C<TvkCegf09_1>(), u"1 - A tag(ok) adatai"},
    {7, B, 1, C<TvkCegf09_2>(), u"2 - Az üzletrészen alapított jelzálog adatai"},
    {7, B, 2, C<TvkCegf09_3>(), u"3 - Közös tulajdonú üzletrész esetén a tulajdonosok adatai"},
    {7, B, 3, C<TvkCegf09_4>(), u"4 - Az üzletrészen alapított zálogjog alzálogjogának adatai"},
    {8, B, 0, C<TvkCegf10z_1>(), u"1 - A részvényes adatai"},
    {8, B, 1, C<TvkCegf10z_3>(), u"3 - A részvény átruházását az alapszabály korlátozza"},
    {8, R, 2, C<TvkCegf10z_6>(), S10_6},
    {8, R, 3, C<TvkCegf10z_7>(), S10_7},
    {8, R, 4, C<TvkCegf10z_9>(), S10_9},
    {8, R, 5, C<TvkCegf10z_10>(), S10_10},
    {8, V, 2, C<TvkCegf10z_5>(), S10_5},
    {8, V, 3, C<TvkCegf10z_6>(), S10_6},
    {8, V, 4, C<TvkCegf10z_7>(), S10_7},
    {8, V, 5, C<TvkCegf10z_9>(), S10_9},
    {8, V, 6, C<TvkCegf10z_10>(), S10_10},
    {9, V, 0, C<TvkCegf10ny_4>(),
     u"4 - A bemutatóra szóló részvények száma és névértéke részvényfajták (részvényosztályok) szerint"},
    {9, V, 1, C<TvkCegf10ny_5>(), S10_5},
    {9, V, 2, C<TvkCegf10ny_6>(), S10_6},
    {9, V, 3, C<TvkCegf10ny_7>(), S10_7},
    {9, V, 4, C<TvkCegf10ny_8>(), u"8 - A részvénytársasági hirdetmények közzétételének módja és helye"},
    {9, V, 5, C<TvkCegf10ny_9>(), S10_9},
    {9, V, 6, C<TvkCegf10ny_10>(), S10_10},
    // A registration holds rovats 4, 5, 6, 7, 9 and 10 of this form (no 8), in this order.
    {9, R, 2, C<TvkCegf10ny_6>(), S10_6},
    {9, R, 3, C<TvkCegf10ny_7>(), S10_7},
    {9, R, 4, C<TvkCegf10ny_9>(), S10_9},
    {9, R, 5, C<TvkCegf10ny_10>(), S10_10},
    {10, B, 0, C<TvkCegf11_1>(), u"1 - Az egyéni cég tagjának adatai"},
    {11, B, 0, C<TvkCegf12_1>(), S12_1},
    {11, B, 1, C<TvkCegf12_2>(), S12_2},
    {11, B, 2, C<TvkCegf12_3>(), S12_3},
    {15, B, 0, C<TvkCegf16_1>(), u"1 - A társulat típusa"},
    {15, B, 1, C<TvkCegf16_2>(), u"2 - Az ellenőrző bizottsági tag(ok) adatai"},
    {16, B, 0, C<TvkCegf17_1>(), S12_1},
    {16, B, 1, C<TvkCegf17_2>(), S12_2},
    {16, B, 2, C<TvkCegf17_3>(), S12_3},
    {17, R, 0, C<TvkCegf18_2>(), S18_2},
    {17, V, 0, C<TvkCegf18_1>(), u"1 - A végrehajtói iroda tagjának/tagjainak adatai"},
    {17, V, 1, C<TvkCegf18_2>(), S18_2},
    {18, B, 0, C<TvkCegf19_1>(), u"1 - A tag(ok) adatai"},
    {18, R, 1, C<TvkCegf19_2>(), u"2 - Székhelyáthelyezés folytán bejegyzett cég esetén az előző székhely szerinti adatok"},
    {19, B, 0, C<TvkCegf20_1>(), u"1 - A részvényes adatai"},
    {19, B, 1, C<TvkCegf20_3>(), u"3 - A részvények száma és névértéke"},
    {19, B, 2, C<TvkCegf20_4>(), u"4 - A kibocsátott átváltoztatható kötvények száma és névértéke"},
    {19, B, 3, C<TvkCegf20_5>(), u"5 - A kibocsátott jegyzési jogot biztosító kötvények száma és névértéke"},
    {19, B, 4, C<TvkCegf20_6>(), u"6 - A részvénytársasági hirdetmények közzétételének módja és helye"},
    {19, R, 5, C<TvkCegf20_7>(), u"7 - Székhelyáthelyezés folytán bejegyzett cég esetén az előző székhely szerinti adatok"},
    {19, R, 6, C<TvkCegf20_8>(), u"8 - Az ügyvezetés típusa"},
    {19, R, 7, C<TvkCegf20_10>(), u"10 - A részvény átruházását az alapszabály korlátozza"},
    {19, V, 5, C<TvkCegf20_8>(), u"8 - Az ügyvezetés típusa"},
    {19, V, 6, C<TvkCegf20_10>(), u"10 - A részvény átruházását az alapszabály korlátozza"},
    {20, B, 0, C<TvkCegf21_1>(), u"1 - A közjegyzői iroda tagjainak adatai"},
    {21, B, 0, C<TvkCegf22_1>(), u"1 - A külföldi székhelyű európai gazdasági egyesülés adatai"},
    {21, R, 1, C<TvkCegf22_2b>(), S22_2},
    {21, V, 1, C<TvkCegf22_2v>(), S22_2},
    {22, R, 0, C<TvkCegf23_1>(), u"1 - Székhelyáthelyezés folytán bejegyzett cég esetén az előző székhely szerinti adatok"},
    // Rovat 2 of this form is the management type.
    {22, R, 1, C<TvkCegf23_2>(), u"2 - Az ügyvezetés típusa"},
    {22, V, 0, C<TvkCegf23_2>(), u"2 - Az ügyvezetés típusa"},
};

const TNameResPageDef CNameResPages[] = {
    {u"Cégjegyzékszám", C<TvkAdatlap1V1>()},
    {u"Elnevezés", C<TvkAdatlap2>()},
    {u"A cég (leendő) székhelye", C<TvkAdatlap3>()},
    {u"Illeték", C<TvkAdatlap4N>()},
    {u"A (leendő) cég lefoglalni kívánt elnevezése", C<TvkNevfogl1>()},
    {u"Jogi képviselő adatai", C<TvkAdatlap9>()},
};

} // namespace

std::span<const TDataSheetPageDef> RegistrationDataSheetPages()
{
    return CRegistrationDataSheet;
}

std::span<const TDataSheetPageDef> ChangeDataSheetPages()
{
    return CChangeDataSheet;
}

std::span<const TGeneralPageDef> GeneralPages()
{
    return CGeneralPages;
}

bool GeneralPageApplies(const TGeneralPageDef &Def, TDocumentType Kind, TFirmTypeID FirmTypeID)
{
    // A kind other than registration or change yields bit 0, which no Kinds value matches, so a
    // name reservation has no general pages.
    const std::uint8_t KindBit = Kind == dtRegistration ? pkRegistration : Kind == dtChange ? pkChange : 0;
    if (!(Def.Kinds & KindBit))
        return false;
    const std::uint32_t Mask = Kind == dtRegistration ? Def.RegistrationForms : Def.ChangeForms;
    // An empty mask means no limit by form. Otherwise the form's bit must be set; testing for less
    // than 32 first keeps the shift within the 32-bit mask. For page 63 and form 7 in a
    // registration, 1u << 7 is 128, which is in the mask, so the page applies.
    return Mask == 0 || (FirmTypeID < 32 && (Mask & (1u << FirmTypeID)));
}

const TFirmFormDef *FirmFormOf(TFirmTypeID FirmTypeID)
{
    for (const TFirmFormDef &Def : CFirmForms)
        if (Def.FirmTypeID == FirmTypeID)
            return &Def;
    return nullptr;
}

std::span<const TFirmPageDef> FirmPages()
{
    return CFirmPages;
}

std::span<const TNameResPageDef> NameReservationPages()
{
    return CNameResPages;
}

// Searches the tables in a fixed order and takes the first match, so a class with several rows,
// such as TvkCegf10z_6, gets the caption of its earliest one. A new row that gives a class another
// caption further down has no effect here.
QString PageCaptionOf(TvkStripeClass Class)
{
    for (const TDataSheetPageDef &Def : CRegistrationDataSheet)
        if (Def.Class() == Class && Def.Caption)
            return QString::fromUtf16(Def.Caption);
    for (const TGeneralPageDef &Def : CGeneralPages)
        if (Def.Class() == Class)
            return QString::fromUtf16(Def.Caption);
    // TvkAlt9 has no table row, since row 9 names TvkAlt9Fixed, so its caption is supplied here
    // and must be kept equal to that row's.
    if (Class == TvkAlt9::StaticStripeClass())
        return QStringLiteral("9 - Tevékenység");
    for (const TFirmPageDef &Def : CFirmPages)
        if (Def.Class() == Class)
            return QString::fromUtf16(Def.Caption);
    return QString();
}
