#pragma once

// Checks of single values shared by every document kind: e-mail, percentage,
// currency, EUID, web address and domain name, registration and decision
// numbers, tax identifiers, country codes, address parts and the tax
// authority's approved public-space types.
//
// The compiled patterns and the currency list are built once, on first use
// (InitValueChecks may be called early to pay that cost up front).

#include <QString>
#include <QStringList>

// The patterns as the program stores them. Each is matched anchored at the
// first character, and the text is valid only when the match covers all of it.
inline constexpr char16_t SEmailPattern[] = uR"re([-a-zA-Z0-9_.]+@([-a-zA-Z0-9]+\.)+[a-zA-Z0-9]+)re";
inline constexpr char16_t SPercentagePattern[] = uR"re((100|\d{1,2}([.]\d{1,})?))re";
inline constexpr char16_t SCurrencyCodePattern[] = uR"re([A-Z]{3})re";
inline constexpr char16_t SEUIDPattern[] = uR"re([A-Z]{2}[^ ]{2,15}\..{3,35})re";
inline constexpr char16_t SWebAddressPattern[] =
    uR"re(^(https?:\/\/(?:www\.|(?!www))[a-zA-Z0-9\-_\.]+\.(com|net|hu|eu|info|org)|https?:\/\/(?:www\.|(?!www))[a-zA-Z0-9\-_\.]\.(com|net|hu|eu|info|org)|www\.[a-zA-Z0-9\-_\.]+\.(com|net|hu|eu|info|org)|[a-zA-Z0-9\-_\.]+\.(com|net|hu|eu|info|org))(|(\/|\?).*)?$)re";
// The hyphenated parts of the second and later labels also allow the two
// invisible joiners U+200C and U+200B.
inline constexpr char16_t SDomainNamePattern[] =
    uR"re(^([a-zA-Z0-9]+(-[a-zA-Z0-9]+)*)+(\.([a-zA-Z0-9]+(-[a-zA-Z0-9)re"
    u"\u200C\u200B"
    uR"re(]+)*))*$)re";
// What is compiled for domain names: the same language as SDomainNamePattern
// without its nested "(...+)+" on the first label, which backtracks
// exponentially (until the engine's match limit) on a long label followed by
// a character that does not belong.
inline constexpr char16_t SDomainNameLinearPattern[] =
    uR"re(^[a-zA-Z0-9]+(-[a-zA-Z0-9]+)*(\.([a-zA-Z0-9]+(-[a-zA-Z0-9)re"
    u"\u200C\u200B"
    uR"re(]+)*))*$)re";
inline constexpr char16_t SCompanyRegNumberPattern[] = uR"re((0[1-9]|1\d|20)([0-1]\d|2[0-3])(\d{6}))re";
inline constexpr char16_t STaxIdentifierPattern[] = uR"re(8\d{9})re";
inline constexpr char16_t SCourtDecisionNumberPattern[] = uR"re((0[1-9]|1\d|20)(00)(\d{6}))re";
inline constexpr char16_t SSoleTraderNumberPattern[] = uR"re(\d{1,19})re";
inline constexpr char16_t SCountryCodePattern[] = uR"re([A-Z]{2})re";
inline constexpr char16_t SHouseNumberPattern[] =
    uR"re(([a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ])$|^([a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ])([a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ\-\/ ])*([a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ\.])$)re";
inline constexpr char16_t SBuildingPattern[] = uR"re(^([a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ])+$)re";
inline constexpr char16_t SFloorPattern[] =
    uR"re(^([a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ])([a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ\.])*$)re";

// Embedded resources.
inline constexpr char16_t SCurrencyListResource[] = u"ISO4217MoneyIDs";
inline constexpr char16_t SPublicSpaceTypesResource[] = u"kozterulet";

// Message of a public-space type not on the approved list; %s is empty or
// SPublicSpaceTypeSuggestions filled with the suggested names.
inline constexpr char16_t SPublicSpaceTypeNotApproved[] =
    u"A megadott közterület jelleg nem szerepel\r\na NAV által jóváhagyott listán. Emiatt előfordulhat,\r\n"
    u"hogy nem adják ki a cég adószámát.\r\n%sA NAV által elfogadott lista a súgó\r\n"
    u"\"A Vendrik használata\" fejezete alatt található.";
inline constexpr char16_t SPublicSpaceTypeSuggestions[] =
    u"Helyes megnevezés lehet a beírtak alapján pl:\r\n\r\n%s\r\n\r\n";

// Builds the compiled patterns and loads the currency list; repeated calls do nothing.
void InitValueChecks();

bool IsValidEmail(const QString &Text);
bool IsValidPercentage(const QString &Text);
bool IsValidCurrencyCode(const QString &Text);
bool IsValidEUID(const QString &Text);
bool IsValidWebAddressPattern(const QString &Text);
bool IsValidDomainName(const QString &Text);
bool IsValidCompanyRegNumber(const QString &Text);
bool IsValidTaxIdentifier(const QString &Text);
bool IsValidCourtDecisionNumber(const QString &Text);
bool IsValidSoleTraderNumber(const QString &Text);
bool IsValidCountryCode(const QString &Text);
bool IsValidHouseNumber(const QString &Text);
bool IsValidBuilding(const QString &Text);
bool IsValidStaircase(const QString &Text);
bool IsValidFloor(const QString &Text);
bool IsValidDoor(const QString &Text);

// The currency resource as sorted "CODE=Hungarian name" lines.
QStringList LoadCurrencyList();
// The module's currency list (loaded once).
const QStringList &CurrencyList();
// Code is a currency of the list (letter case matters).
bool IsKnownCurrencyCode(const QString &Code);
// The Hungarian name of Code; empty when Code is not in the list.
void CurrencyNameOf(const QString &Code, QString &Name);

// No blank, scheme HTTP or HTTPS (none given counts as HTTP), no user or
// password, and a valid domain name as host.
bool IsValidWebAddress(const QString &Text);

// The approved public-space types, read from the resource at every call.
QStringList LoadPublicSpaceTypes();
// Accepted when Text is empty or an approved type in any letter case;
// otherwise Message explains, with suggestions when there are any.
void CheckPublicSpaceType(const QString &Text, bool &Accepted, QString &Message);
// Up to five names of List resembling Typed, best first, joined by ", ",
// followed by "..." when more matched; empty when none did.
QString SuggestPublicSpaceTypes(const QString &Typed, const QStringList &List);
// How well Candidate fits Typed: 0 unless the letters of Typed occur in
// Candidate in the same order; earlier, denser occurrences score higher.
double SimilarityScore(const QString &Typed, const QString &Candidate);
// Order of suggestions for Typed: negative when A goes first. Higher score
// (to two decimals) first, then the shorter name; otherwise equal.
int CompareSuggestions(const QString &Typed, const QString &A, const QString &B);

// The number of U+0020 characters.
int CountSpaces(const QString &Text);
// The letters (any Unicode letter category) of Text, in order.
QString LettersOnly(const QString &Text);
// Long Hungarian vowels made short: á→a, é→e, í→i, ó→o, ő→ö, ú→u, ű→ü, both cases.
QString FoldLongVowels(const QString &Text);
