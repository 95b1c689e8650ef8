#pragma once

// Which pages a court-form request has, and in which order: the data sheet,
// the general data (one page per rovat) and the company-form data, by request
// kind and company form. The window builds its paper and page list from these
// tables.

#include "framework/model/UDocumentInformation.h"
#include "framework/widgets/Uvk4Stripe.h"

#include <QString>

#include <cstdint>
#include <span>

inline constexpr char16_t SGroupAdatlap[] = u"Adatlap";
inline constexpr char16_t SGroupÁltalánosAdatok[] = u"Általános adatok";
inline constexpr char16_t SGroupCégformátólFüggő[] = u"Cégformától függő adatok";
inline constexpr char16_t SGroupNévfoglalás[] = u"Névfoglalási kérelem";

// The kinds a page appears in.
enum TPageKinds : std::uint8_t { pkRegistration = 1, pkChange = 2, pkBoth = 3 };

// The handler a data-sheet page is bound to.
enum class TDataSheetHandler : std::uint8_t {
    Adatlap,
    RequestRegNo,           // the request's "cégjegyzékszám" attribute
    NévfoglalásiHatározat,  // Adatlap/EljárásAdatai/...
    IsmételtBenyújtás,
    ÁtalakulásNapja,
    RtTőzsdeiBevezetésCsakTőkeemelés,
    KftJegyzettTőke,
    EljárásAdatai,
};

struct TDataSheetPageDef
{
    TvkStripeClass (*Class)();
    const char16_t *Caption; // null: no item
    TDataSheetHandler Handler;
};

std::span<const TDataSheetPageDef> RegistrationDataSheetPages();
std::span<const TDataSheetPageDef> ChangeDataSheetPages();

struct TGeneralPageDef
{
    int Rovat;
    const char16_t *Caption;
    TvkStripeClass (*Class)();
    std::uint8_t Kinds;
    // Bit n: FirmTypeID n may have it (0: every form).
    std::uint32_t RegistrationForms = 0;
    std::uint32_t ChangeForms = 0;
};

std::span<const TGeneralPageDef> GeneralPages();
// Whether the rovat's page belongs to a request of that kind and form.
bool GeneralPageApplies(const TGeneralPageDef &Def, TDocumentType Kind, TFirmTypeID FirmTypeID);

struct TFirmFormDef
{
    TFirmTypeID FirmTypeID;
    const char16_t *Title;
    std::uint8_t HeaderKinds;
};

struct TFirmPageDef
{
    TFirmTypeID FirmTypeID;
    std::uint8_t Kinds;
    // Index into the company-form data's rovats in a request of that kind.
    int Index;
    TvkStripeClass (*Class)();
    const char16_t *Caption;
};

// The company form's header, or null when the form has no pages.
const TFirmFormDef *FirmFormOf(TFirmTypeID FirmTypeID);
std::span<const TFirmPageDef> FirmPages();

// The name-reservation pages after the header.
struct TNameResPageDef
{
    const char16_t *Caption;
    TvkStripeClass (*Class)();
};
std::span<const TNameResPageDef> NameReservationPages();
inline constexpr char16_t SNameResHeaderItem[] = u"Névfoglalási kérelem";

// The list caption of a page class's first appearance in the tables; empty
// when the class is in none.
QString PageCaptionOf(TvkStripeClass Class);
