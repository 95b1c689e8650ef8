/*
 * Checks, reads and fills the address, identifier, date and person elements of the court-form XML
 * tree. Composite elements build their children from a static table whose rows may name a check
 * for one child; rules that span several children sit in the composite's own DoQueryState for
 * errors and DoCheckWarning for warnings, before the inherited call. Setters of switches return
 * early when the value is unchanged, and otherwise drop the computed state or notify the owner.
 * The change-date elements also share a per-document state: they register there on construction,
 * and SetChangeDateMode walks that list to refresh them.
 */
#include "courtform/model/Uvk4XMLElementTypes.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UValueChecks.h"
#include "framework/model/Uvk4CountryCodesUtils.h"
#include "framework/model/Uvk4IrszDB.h"

#include <algorithm>
#include <array>

namespace Uvk4XMLGenerator {

namespace {

// Limited to A–Z on purpose: QChar::isUpper would also accept accented capitals such as Á, which
// cannot be part of a country code.
bool IsUpperAsciiLetter(QChar c)
{
    return c.unicode() >= u'A' && c.unicode() <= u'Z';
}

// Narrower than QChar::isDigit, which also accepts the digits of other scripts. The checksum code
// relies on this test before it calls digitValue.
bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Keeps the digits in their order and drops the rest, so "12-3 4" gives "1234" and a text without
// digits gives an empty string.
QString DigitsOf(const QString &Text)
{
    QString digits;
    for (QChar c : Text)
        if (IsAsciiDigit(c))
            digits += c;
    return digits;
}

// The structured address's parts in the order of the address record.
constexpr std::array<QString TCím::*, 11> CCímFields = {
    &TCím::Ország, &TCím::Irsz,   &TCím::Hely,      &TCím::Kerület, &TCím::Terület, &TCím::Jelleg,
    &TCím::Hsz,    &TCím::Épület, &TCím::Lépcsőház, &TCím::Szint,   &TCím::Ajtó,
};

} // namespace

// ---------------------------------------------------------------------------
// TOrszág

TOrszág::TOrszág(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
}

// The switch decides how IsKnownCountry treats an empty code and "HU", so a state computed under
// the old value no longer holds.
void TOrszág::SetHUAllowed(bool Value)
{
    if (Value == FHUAllowed)
        return;
    FHUAllowed = Value;
    InvalidateState();
}

// An empty country counts as Hungary, whatever FHUAllowed says. The Hungarian address checks
// therefore also run on addresses without a country code.
bool TOrszág::IsHungary()
{
    return !Changed() || TextOf(this) == Str(SHU);
}

bool TOrszág::IsKnownCountry()
{
    QString code = TextOf(this);
    // Where Hungary is not allowed, "HU" is looked up as an empty code; where it is allowed, an
    // empty code is looked up as "HU".
    if (!FHUAllowed && code == Str(SHU))
        code.clear();
    else if (FHUAllowed && code.isEmpty())
        code = Str(SHU);
    return CountryCodeExists(code);
}

// Judges the form of the code only: "H" and "hu" are errors. Whether a well-formed code exists is
// left to DoCheckWarning, where it is merely a warning.
void TOrszág::DoQueryState()
{
    if (Changed()) {
        const QString code = TextOf(this);
        // The length test has to come first, because at(1) needs two characters.
        if (code.size() < 2 || !IsUpperAsciiLetter(code.at(0)) || !IsUpperAsciiLetter(code.at(1)))
            SetError(this, Str(SOrszágkódHibás));
    }
    TvkParentedNodeHandler::DoQueryState();
}

void TOrszág::DoCheckWarning()
{
    // "HU" gets its own message where Hungary is not allowed, since the code exists but does not
    // belong here; other codes that fail the lookup are reported as unknown.
    if (Changed() && !IsKnownCountry())
        SetWarning(this, Str(!FHUAllowed && TextOf(this) == Str(SHU) ? SHUNemIndokolt : SOrszágkódIsmeretlen));
    TvkParentedNodeHandler::DoCheckWarning();
}

// ---------------------------------------------------------------------------
// TTagoltCím

const TChildDef<TTagoltCím> TTagoltCím::Children[] = {
    {.Name = u"Ország", .Make = Into<&TTagoltCím::Ország>},
    {.Name = u"Irsz", .Make = Into<&TTagoltCím::Irsz>, .QueryState = &TTagoltCím::CheckIrsz},
    {.Name = u"Hely",
     .Make = Into<&TTagoltCím::Hely>,
     .MandatoryMessage = SHelységnévKötelező,
     .QueryState = &TTagoltCím::CheckIrsz},
    {.Name = u"Ker", .Make = Into<&TTagoltCím::Kerület>},
    {.Name = u"Terület", .Make = Into<&TTagoltCím::Terület>},
    {.Name = u"Jelleg", .Make = Into<&TTagoltCím::Jelleg>, .QueryState = &TTagoltCím::CheckJelleg},
    {.Name = u"Hsz", .Make = Into<&TTagoltCím::Hsz>, .QueryState = &TTagoltCím::CheckHsz},
    {.Name = u"Épület", .Make = Into<&TTagoltCím::Épület>, .QueryState = &TTagoltCím::CheckÉpület},
    {.Name = u"Lépcsőház", .Make = Into<&TTagoltCím::Lépcsőház>, .QueryState = &TTagoltCím::CheckLépcsőház},
    {.Name = u"Szint", .Make = Into<&TTagoltCím::Szint>, .QueryState = &TTagoltCím::CheckSzint},
    {.Name = u"Ajtó", .Make = Into<&TTagoltCím::Ajtó>, .QueryState = &TTagoltCím::CheckAjtó},
};

// The table fills the part pointers, and the other methods use them without a null check. A row
// removed from Children would leave its pointer unset and break them.
TTagoltCím::TTagoltCím(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

bool TTagoltCím::GetHUAllowed() const
{
    return Ország->GetHUAllowed();
}

// The country part holds the flag, so there is no second copy to keep in step. Its setter drops
// only its own state; Revalidate covers the other parts and the address itself.
void TTagoltCím::SetHUAllowed(bool Value)
{
    if (Value == Ország->GetHUAllowed())
        return;
    Ország->SetHUAllowed(Value);
    Revalidate();
}

void TTagoltCím::SetNoCountryCodeAllowed(bool Value)
{
    if (Value == FNoCountryCodeAllowed)
        return;
    // A country code the file holds ("HU") stays: showing an address never changes it.
    FNoCountryCodeAllowed = Value;
    Revalidate();
}

// Turning this off silences the postal code, public space type, house number, building, staircase,
// floor and door checks, even for an address in Hungary.
void TTagoltCím::SetHungarianAddressChecksAllowed(bool Value)
{
    if (Value == FHungarianAddressChecksAllowed)
        return;
    FHungarianAddressChecksAllowed = Value;
    Revalidate();
}

// Affects a warning only: DoCheckWarning reports a missing Jelleg when this is set, the Hungarian
// checks apply and the postal code matches the city.
void TTagoltCím::SetJellegNeeded(bool Value)
{
    if (Value == FJellegNeeded)
        return;
    FJellegNeeded = Value;
    Revalidate();
}

void TTagoltCím::Revalidate()
{
    // The parts' checks read the switches kept in this object, so their states go stale with a
    // switch. The cast gives the braced list one element type, as Ország has a class of its own.
    for (TvkParentedNodeHandler *part : {static_cast<TvkParentedNodeHandler *>(Ország), Irsz, Hely, Kerület,
                                         Terület, Jelleg, Hsz, Épület, Lépcsőház, Szint, Ajtó})
        part->InvalidateState();
    // A state nobody has read yet (the owners setting the switches while the
    // tree is being built) needs no report up the tree.
    if (StateValid())
        ChildNodeChanged();
    else
        InvalidateState();
}

bool TTagoltCím::Clear()
{
    bool any = false;
    // Clear is called on the left of ||, so the remaining parts are still cleared after one has
    // returned true. Swapping the operands would stop the clearing at that part.
    for (TvkParentedNodeHandler *part : {static_cast<TvkParentedNodeHandler *>(Ország), Irsz, Hely, Kerület,
                                         Terület, Jelleg, Hsz, Épület, Lépcsőház, Szint, Ajtó})
        any = part->Clear() || any;
    return any;
}

void TTagoltCím::GetCím(TCím &Record)
{
    // Paired by index with CCímFields, so both lists must keep the same order; a part moved in one
    // of them alone would land in the wrong field of the record.
    const std::array<TvkParentedNodeHandler *, 11> parts = {Ország, Irsz,   Hely,      Kerület, Terület, Jelleg,
                                                            Hsz,    Épület, Lépcsőház, Szint,   Ajtó};
    for (size_t i = 0; i < parts.size(); ++i)
        Record.*CCímFields[i] = TextOf(parts[i]);
}

// Writes all eleven parts, the empty ones too, so nothing of the previous address survives in a
// part that the record leaves empty.
void TTagoltCím::SetCím(const TCím &Record)
{
    const std::array<TvkParentedNodeHandler *, 11> parts = {Ország, Irsz,   Hely,      Kerület, Terület, Jelleg,
                                                            Hsz,    Épület, Lépcsőház, Szint,   Ajtó};
    for (size_t i = 0; i < parts.size(); ++i)
        parts[i]->SetXMLNodeText(Record.*CCímFields[i]);
}

// The checks of these three read the country besides their own text, and the city's check reads
// the postal code. A change in one part can thus outdate the state of another. The remaining
// parts' checks depend on their own text and on switches, which Revalidate handles.
void TTagoltCím::InvalidateLookups()
{
    Irsz->InvalidateState();
    Hely->InvalidateState();
    Jelleg->InvalidateState();
}

void TTagoltCím::UpdateState()
{
    // Must precede the inherited call, which would otherwise work with outdated states of these
    // parts.
    InvalidateLookups();
    TvkParentedNodeHandler::UpdateState();
}

void TTagoltCím::DoQueryState()
{
    InvalidateLookups();
    TvkParentedNodeHandler::DoQueryState();
}

bool TTagoltCím::ZipMatchesCity()
{
    return ZipNoExists(TextOf(Irsz), TextOf(Hely));
}

// Needs both the switch and a Hungarian address; an address without a country code passes as
// Hungarian.
bool TTagoltCím::HungarianChecks()
{
    return FHungarianAddressChecksAllowed && Ország->IsHungary();
}

void TTagoltCím::DoCheckWarning()
{
    if (Changed()) {
        const QString hely = TextOf(Hely);
        // The text is only compared with its trimmed copy, not changed: "Pécs " gets the warning
        // and stays as typed.
        if (hely != TrimSpacesAndControls(hely))
            SetWarning(this, Str(SHelységnévSzóköz));
        if (HungarianChecks()) {
            // A missing Jelleg is mentioned only once postal code and city fit together; until
            // then the mismatch is the warning given.
            if (ZipMatchesCity()) {
                if (!Jelleg->Changed() && FJellegNeeded)
                    SetWarning(this, Str(SJellegHiányzik));
            } else {
                SetWarning(this, Str(SIrszHelyNemEgyezik));
            }
        }
    }
    TvkParentedNodeHandler::DoCheckWarning();
}

// Set on the part whose hook runs: an empty or incomplete postal code shows on
// the postal-code box and on the city box alike.
void TTagoltCím::CheckIrsz(IvkXMLHandlerComponent *Sender)
{
    if (!HungarianChecks())
        return;
    const bool hasBlank = TextOf(Irsz).contains(QLatin1Char(' '));
    // An empty code is reported as missing, one with a blank such as "11 1" as faulty. Other codes
    // pass here, and whether they fit the city is looked up in DoCheckWarning.
    if (!hasBlank && !Irsz->Changed())
        SetOwnError(Sender, Str(SIrszKötelező));
    else if (hasBlank)
        SetOwnError(Sender, Str(SIrszHibás));
}

void TTagoltCím::CheckJelleg(IvkXMLHandlerComponent *Sender)
{
    // An empty Jelleg is no error; DoCheckWarning may warn about it. For a filled one,
    // CheckPublicSpaceType supplies both the verdict and the message.
    if (!Jelleg->Changed() || !HungarianChecks())
        return;
    bool accepted = true;
    QString message;
    CheckPublicSpaceType(TextOf(Jelleg), accepted, message);
    if (!accepted)
        SetOwnError(Sender, message);
}

// Depends on the switch alone, not on the country, as do the building, staircase, floor and door
// checks below. An owner of foreign addresses has to turn the switch off.
void TTagoltCím::CheckHsz(IvkXMLHandlerComponent *Sender)
{
    if (Hsz->Changed() && FHungarianAddressChecksAllowed && !IsValidHouseNumber(TextOf(Hsz)))
        SetOwnError(Sender, Str(SHszKarakterek));
}

void TTagoltCím::CheckÉpület(IvkXMLHandlerComponent *Sender)
{
    if (Épület->Changed() && FHungarianAddressChecksAllowed && !IsValidBuilding(TextOf(Épület)))
        SetOwnError(Sender, Str(SBetűkSzámok));
}

void TTagoltCím::CheckLépcsőház(IvkXMLHandlerComponent *Sender)
{
    if (Lépcsőház->Changed() && FHungarianAddressChecksAllowed && !IsValidStaircase(TextOf(Lépcsőház)))
        SetOwnError(Sender, Str(SBetűkSzámok));
}

void TTagoltCím::CheckSzint(IvkXMLHandlerComponent *Sender)
{
    if (Szint->Changed() && FHungarianAddressChecksAllowed && !IsValidFloor(TextOf(Szint)))
        SetOwnError(Sender, Str(SBetűkSzámokPont));
}

void TTagoltCím::CheckAjtó(IvkXMLHandlerComponent *Sender)
{
    if (!Ajtó->Changed() || !FHungarianAddressChecksAllowed)
        return;
    const QString door = TextOf(Ajtó);
    // Six characters is the longest door accepted. The length is tested first, so a door that is
    // too long gets that message and not the one about its characters.
    if (door.size() >= 7)
        SetOwnError(Sender, Str(SAjtóTúlHosszú));
    else if (!IsValidDoor(door))
        SetOwnError(Sender, Str(SBetűkSzámokPont));
}

// ---------------------------------------------------------------------------
// TLakóhelyType

const TChildDef<TLakóhelyType> TLakóhelyType::Children[] = {
    {.Name = u"TagoltCím", .Make = Into<&TLakóhelyType::TagoltCím>, .MandatoryMessage = SCímKötelező},
};

TLakóhelyType::TLakóhelyType(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// Clears the record first, then appends the residences that are not empty, the domestic one before
// the foreign one. The record ends up with no, one or two addresses.
void GetTSzemélyOf(TvkParentedNodeHandler *Név, TLakóhelyType *Lakóhely, TLakóhelyType *KülföldiLakóhely,
                   TTSzemély &Record)
{
    Record.Clear();
    Record.Név = TextOf(Név);
    for (TLakóhelyType *residence : {Lakóhely, KülföldiLakóhely}) {
        TCím cím;
        residence->TagoltCím->GetCím(cím);
        if (!cím.IsEmpty())
            Record.AddCím(cím);
    }
}

// Both residences are emptied first, because the record may hold no address for one of them. Each
// address then goes to the side IsHungarian picks; of two for the same side, the later one
// replaces the earlier.
void SetTSzemélyOf(TvkParentedNodeHandler *Név, TLakóhelyType *Lakóhely, TLakóhelyType *KülföldiLakóhely,
                   const TTSzemély &Record)
{
    Név->SetXMLNodeText(Record.Név);
    Lakóhely->TagoltCím->Clear();
    KülföldiLakóhely->TagoltCím->Clear();
    for (const TCím &cím : Record.Címek)
        (cím.IsHungarian() ? Lakóhely : KülföldiLakóhely)->TagoltCím->SetCím(cím);
}

// ---------------------------------------------------------------------------
// Identifiers and dates

TCheckedTextNH::TCheckedTextNH(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

TCheckedTextNH::TCheckedTextNH(IvkXMLHandlerComponent *OwnerHandler, const QString &NodeName)
    : TvkParentedNodeHandler(OwnerHandler, NodeName)
{
    SetXMLInput(true);
}

// Returns true also when nothing was checked, that is for an empty value or a disabled rule. False
// means that the error has been set on this element.
bool TCheckedTextNH::CheckRule()
{
    if (Changed() && RuleEnabled() && !IsValidValue(TextOf(this))) {
        // The value's own fault: its control shows it, not only the page's thumbnail.
        SetOwnError(this, RuleMessage());
        return false;
    }
    return true;
}

void TCheckedTextNH::DoQueryState()
{
    CheckRule();
    TvkParentedNodeHandler::DoQueryState();
}

bool TCégjegyzékszám2::IsValidValue(const QString &Text)
{
    return IsValidCompanyRegNumber(Text);
}

bool TCégbíróságiHatározatSzáma::IsValidValue(const QString &Text)
{
    return IsValidCourtDecisionNumber(Text);
}

// A blank anywhere makes the date unreadable, before parsing is tried; Date is then left
// untouched.
bool TDátum::TryGetDate(QDate &Date)
{
    const QString text = TextOf(this);
    if (text.contains(QLatin1Char(' ')))
        return false;
    return TryParseDateYMD(text, Date);
}

// Ignores its argument and parses the element's own text, which is what CheckRule passes in.
bool TDátum::IsValidValue(const QString &)
{
    QDate date;
    return TryGetDate(date);
}

TVáltozásIdőpontja::TVáltozásIdőpontja(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                       int &Position)
    : TDátum(ParentHandler, NodeName, Position)
{
    // Kept because the destructor needs the document again to take this element off the list.
    FDocument = GetOwnerDocument();
    if (TCourtFormDocState *state = CourtFormDocState(FDocument))
        state->VáltozásIdőpontjaList.push_back(this);
}

// Without this, SetChangeDateMode would later call a destroyed element through the list.
TVáltozásIdőpontja::~TVáltozásIdőpontja()
{
    if (TCourtFormDocState *state = FindCourtFormDocState(FDocument))
        std::erase(state->VáltozásIdőpontjaList, this);
}

// A filled date warns in mode cdmGivenWarns, an empty one in cdmMissingWarns. The format rule runs
// first, and the warning on a filled date is set only while the state is still vksOK, so it cannot
// cover a format error.
void TVáltozásIdőpontja::DoQueryState()
{
    CheckRule();
    const std::uint8_t mode = GetChangeDateMode(FDocument);
    if (Changed()) {
        if (GetState() == vksOK && mode == cdmGivenWarns)
            SetWarning(this, Str(SVáltozásIdőpontjaEllentmondhat));
    } else if (mode == cdmMissingWarns) {
        SetWarning(this, Str(SVáltozásIdőpontjaHiányzik));
    }
    // Bypasses the checked-text version, whose rule has already run above.
    TvkParentedNodeHandler::DoQueryState();
}

void SetChangeDateMode(TvkDocument *Document, std::uint8_t Mode)
{
    TCourtFormDocState *state = CourtFormDocState(Document);
    if (!state || Mode == state->ChangeDateMode)
        return;
    // Stored before the elements are told, so that a state recomputed during the walk sees the new
    // mode.
    state->ChangeDateMode = Mode;
    // A change report may add or remove handlers: walk a copy.
    const std::vector<TVáltozásIdőpontja *> handlers = state->VáltozásIdőpontjaList;
    for (TVáltozásIdőpontja *handler : handlers) {
        const auto &list = state->VáltozásIdőpontjaList;
        // A pointer in the copy may belong to an element destroyed earlier in this walk. It is
        // only compared with the live list, which destructors keep current, and is not used unless
        // found there.
        if (std::find(list.begin(), list.end(), handler) == list.end())
            continue;
        handler->InvalidateState();
        // Invalidating drops the element's own state; the parent must be told as well for the
        // change to be reported up the tree.
        if (IvkXMLHandlerComponent *parent = handler->ParentNode())
            parent->ChildNodeChanged();
    }
}

std::uint8_t GetChangeDateMode(const TvkDocument *Document)
{
    const TCourtFormDocState *state = FindCourtFormDocState(Document);
    return state ? state->ChangeDateMode : cdmNone;
}

bool TJelzőszám::IsValidValue(const QString &Text)
{
    return !Text.contains(QLatin1Char(' '));
}

void TAdóazonosítóJel::SetCheckEnabled(bool Value)
{
    if (Value == FCheckEnabled)
        return;
    FCheckEnabled = Value;
    InvalidateState();
}

void TAdóazonosítóJel::SetChecksumCheck(bool Value)
{
    if (Value == FChecksumCheck)
        return;
    FChecksumCheck = Value;
    InvalidateState();
}

// Without FChecksumCheck the format test alone decides. With it, the trimmed text must also have
// ten characters, start with 8 and end in the right check digit.
bool TAdóazonosítóJel::IsValidValue(const QString &Text)
{
    if (!IsValidTaxIdentifier(Text))
        return false;
    if (!FChecksumCheck)
        return true;
    const QString trimmed = TrimSpacesAndControls(Text);
    if (trimmed.size() != 10 || trimmed.at(0) != QLatin1Char('8'))
        return false;
    int sum = 0;
    // i is both the weight and the one-based place of the digit. For 812345678 the sum is
    // 8+2+6+12+20+30+42+56+72 = 248, and 248 % 11 = 6, so 8123456786 passes.
    for (int i = 1; i <= 9; ++i) {
        if (!IsAsciiDigit(trimmed.at(i - 1)))
            return false;
        sum += i * trimmed.at(i - 1).digitValue();
    }
    if (!IsAsciiDigit(trimmed.at(9)))
        return false;
    // A remainder of 10 matches no check digit.
    return sum % 11 == trimmed.at(9).digitValue() && IsValidTaxIdentifier(trimmed);
}

// Judges the text directly, without the conditions of CheckRule, so an empty value is tested too.
bool TAdóazonosítóJel::IsValidTaxID()
{
    return IsValidValue(TextOf(this));
}

QDate TAdóazonosítóJel::BirthDateOf()
{
    bool ok = false;
    // Characters 2 to 6 hold the day count: 8123456786 gives 12345, and 12345 - 12051 = 294 days
    // after the base is 1900-10-20. An unreadable count is taken as 0 and yields 1867-01-01, so
    // the result says nothing about whether the identifier is valid.
    const int days = TrimSpacesAndControls(TextOf(this)).mid(1, 5).toInt(&ok);
    // Day 0 is 1899-12-30; 12051 days earlier is 1867-01-01, where the identifier counts from.
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(ok ? days : 0) - 12051);
}

// Also false when there is no date element or its date cannot be read, so false does not prove
// that two dates differ.
bool TAdóazonosítóJel::CheckAgainstDátum(TDátum *Dátum)
{
    QDate date;
    return Dátum && Dátum->TryGetDate(date) && BirthDateOf() == date;
}

// Expects eleven characters, the eighth being the check digit of the first seven.
bool TAdószám::IsValidTaxNumber(const QString &Text)
{
    const QString trimmed = TrimSpacesAndControls(Text);
    if (trimmed.size() != 11)
        return false;
    static constexpr int CWeights[] = {9, 7, 3, 1, 9, 7, 3};
    int sum = 0;
    // Runs before the sum and includes the check digit, since digitValue gives -1 for a character
    // that is not a digit.
    for (int i = 0; i < 8; ++i)
        if (!IsAsciiDigit(trimmed.at(i)))
            return false;
    for (int i = 0; i < 7; ++i)
        sum += CWeights[i] * trimmed.at(i).digitValue();
    // For 1234567 the sum is 9+14+9+4+45+42+21 = 144, so the check digit is 10 - 4 = 6. The outer
    // % 10 turns 10 into 0 when the sum ends in 0.
    return (10 - sum % 10) % 10 == trimmed.at(7).digitValue();
}

TKülföldiAdóazonosítóJel::TKülföldiAdóazonosítóJel(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                                   int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

TKülföldiAdószám::TKülföldiAdószám(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

// ---------------------------------------------------------------------------
// TSzemélymutató

const TChildDef<TSzemélymutató> TSzemélymutató::Children[] = {
    {.Name = u"Név", .Make = Into<&TSzemélymutató::Név>, .MandatoryMessage = SSzemélyNeveKötelező},
    {.Name = u"SzületésiIdő", .Make = Into<&TSzemélymutató::SzületésiIdő>},
    {.Name = u"AnyjaNeve", .Make = Into<&TSzemélymutató::AnyjaNeve>, .MandatoryMessage = SSzemélyAnyjaNeveKötelező},
    {.Name = u"AdóazonosítóJel", .Make = Into<&TSzemélymutató::AdóazonosítóJel>},
    {.Name = u"KülföldiAdóazonosítóJel", .Make = Into<&TSzemélymutató::KülföldiAdóazonosítóJel>},
    {.Name = u"Ország", .Make = Into<&TSzemélymutató::Ország>},
    {.Name = u"NincsAdóazonosítóJel", .Make = Into<&TSzemélymutató::NincsAdóazonosítóJel>, .Flags = cfOneToTrue},
    {.Name = u"Lakóhely", .Make = Into<&TSzemélymutató::Lakóhely>},
    {.Name = u"KülföldiLakóhely", .Make = Into<&TSzemélymutató::KülföldiLakóhely>},
};

TSzemélymutató::TSzemélymutató(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // P carries the position reached among the child nodes from BuildChildren to the check for
    // unexpected nodes.
    int P = 0;
    BuildChildren(this, Children, P);
    // The country of the foreign tax identifier, and the foreign residence.
    Ország->SetHUAllowed(false);
    KülföldiLakóhely->TagoltCím->SetHUAllowed(false);
    // Needed because an empty country counts as Hungary: with the checks on, a foreign residence
    // without a country code would be asked for a Hungarian postal code.
    KülföldiLakóhely->TagoltCím->SetHungarianAddressChecksAllowed(false);
    CheckNoUnexpectedNode(GetXMLNode(), P);
    RegisterNaturalPerson(this);
}

// Notifies only on a real change and after the flag is stored, so the callback can read the new
// value. The setter does not invalidate the state; re-validation is up to the owner.
void TSzemélymutató::SetTaxIDNeeded(bool Value)
{
    if (Value == FTaxIDNeeded)
        return;
    FTaxIDNeeded = Value;
    if (FAfterTaxIDNeededChanged)
        FAfterTaxIDNeededChanged(this);
}

void TSzemélymutató::SetVerifyTaxID(bool Value)
{
    if (Value == FVerifyTaxID)
        return;
    FVerifyTaxID = Value;
    if (FAfterVerifyTaxIDChanged)
        FAfterVerifyTaxIDChanged(this);
}

void TSzemélymutató::DoQueryState()
{
    // One residence is enough, domestic or foreign.
    if (IsUsable(this) && !AnyFilled({Lakóhely, KülföldiLakóhely}))
        SetError(this, Str(SLakóhelyKötelező));
    if (IsUsable(this) && FVerifyBirthDate && FBirthDateNeeded && !SzületésiIdő->Changed())
        SetError(this, Str(SSzületésiIdőKötelező));
    // The foreign identifier and its country count as one choice here, and the second test then
    // demands that both or neither be filled. A person with no choice made is judged separately
    // below, under the tax switches.
    if (IsUsable(this)) {
        // A Hungarian identifier, a foreign one (with its country) or the mark of having none.
        if (!IsExclusiveChoice(false, {AdóazonosítóJel->Changed(), AnyFilled({KülföldiAdóazonosítóJel, Ország}),
                                       NincsAdóazonosítóJel->Changed()}))
            SetError(this, Str(SAdóazonosítóEgyféle));
        else if (KülföldiAdóazonosítóJel->Changed() != Ország->Changed())
            SetError(this, Str(SKülföldiKözteherviselés));
    }
    // The country is not in this list, as it does not identify anyone by itself.
    if (IsUsable(this) && FVerifyTaxID && FTaxIDNeeded
        && !AnyFilled({AdóazonosítóJel, KülföldiAdóazonosítóJel, NincsAdóazonosítóJel}))
        SetError(this, Str(SAdóazonosítóJelKötelező));
    // Compared only when both are filled. A birth date that cannot be read fails the comparison as
    // well.
    if (IsUsable(this) && FVerifyTaxID && SzületésiIdő->Changed() && AdóazonosítóJel->Changed()
        && !AdóazonosítóJel->CheckAgainstDátum(SzületésiIdő))
        SetError(this, Str(SAdóazonosítóSzületésiIdő));
    TvkParentedNodeHandler::DoQueryState();
}

// Counterpart of the errors above for change requests: with verification on, data that is missing
// but not mandatory brings a warning.
void TSzemélymutató::DoCheckWarning()
{
    if (Changed() && DocumentType() == dtChange) {
        if (FVerifyTaxID && !FTaxIDNeeded
            && !AnyFilled({AdóazonosítóJel, KülföldiAdóazonosítóJel, NincsAdóazonosítóJel}))
            SetWarning(this, Str(SAdóazonosítóHiányábanElutasíthatják));
        // The state test keeps this from replacing an error or the tax identifier warning set just
        // before.
        if (GetState() < vksWarning && FVerifyBirthDate && !FBirthDateNeeded && !SzületésiIdő->Changed())
            SetWarning(this, Str(SSzületésiIdőHiányábanElutasíthatják));
    }
    TvkParentedNodeHandler::DoCheckWarning();
}

void TSzemélymutató::GetTSzemély(TTSzemély &Record)
{
    GetTSzemélyOf(Név, Lakóhely, KülföldiLakóhely, Record);
}

void TSzemélymutató::SetTSzemély(const TTSzemély &Record)
{
    SetTSzemélyOf(Név, Lakóhely, KülföldiLakóhely, Record);
}

// ---------------------------------------------------------------------------
// TTisztség

const TChildDef<TTisztség> TTisztség::Children[] = {
    {.Name = u"VezetőTisztségviselő", .Make = Into<&TTisztség::VezetőTisztségviselő>},
    {.Name = u"Tisztségviselő", .Make = Into<&TTisztség::Tisztségviselő>},
    {.Name = u"Tisztség", .Make = Into<&TTisztség::Tisztség>},
};

TTisztség::TTisztség(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// A text beginning with SEgyéb needs at least eight characters in all, that prefix included; with
// seven it counts as lacking its explanation.
bool TTisztség::TisztségOtherError()
{
    const QString text = TextOf(Tisztségviselő);
    return text.startsWith(Str(SEgyéb)) && text.size() < 8;
}

bool TTisztség::VezetőTisztségOtherError()
{
    const QString text = TextOf(VezetőTisztségviselő);
    return text.startsWith(Str(SEgyéb)) && text.size() < 8;
}

void TTisztség::DoQueryState()
{
    if (IsUsable(this)) {
        if (!IsExclusiveFill(true, {VezetőTisztségviselő, Tisztségviselő, Tisztség}))
            SetError(this, Str(STisztségKötelező));
        // Each further rule runs only while no error is set, so the first one found is the one
        // shown.
        if (GetState() != vksError && TisztségOtherError())
            SetError(this, Str(SEgyébTisztségKötelező));
        if (GetState() != vksError && VezetőTisztségOtherError())
            SetError(this, Str(SEgyébVezetőTisztségKötelező));
    }
    TvkParentedNodeHandler::DoQueryState();
}

// ---------------------------------------------------------------------------
// Tax identifiers of converted register extracts

bool NormalizeTaxIdentifier(QString &Text)
{
    // Separators are dropped before counting, so "8123 456 786" becomes "8123456786". On failure
    // Text keeps its original form. The check digit is not tested here.
    const QString digits = DigitsOf(Text);
    if (digits.size() != 10 || digits.at(0) != QLatin1Char('8'))
        return false;
    Text = digits;
    return true;
}

bool NormalizeTaxNumber(QString &Text)
{
    // "12345676-2-41" becomes "12345676241". With more or fewer than eleven digits Text stays as
    // it was; the check digit is left to IsValidTaxNumber.
    const QString digits = DigitsOf(Text);
    if (digits.size() != 11)
        return false;
    Text = digits;
    return true;
}

} // namespace Uvk4XMLGenerator
