#pragma once

// The element types the court registry's request schema reuses everywhere: the
// country code, the structured address and the residence, identifiers and
// dates (company registration number, court decision number, date, date of a
// change, court index number, tax identifier, tax number), a natural person's
// own data and an office held; the change-date mode of a document and the
// normalisation of tax identifiers for converted register extracts.

#include "courtform/model/Uvk4CourtFormDocState.h"
#include "courtform/model/Uvk4XMLGeneratorCommon.h"
#include "framework/model/Uvk4CimCollector.h"
#include "framework/model/Uvk4SzemelyCollector.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace Uvk4XMLGenerator {

// --- messages ----------------------------------------------------------------

inline constexpr char16_t SOrszágkódHibás[] =
    u"Az országkód nem megfelelő. Kérem használjon egy érvényes kétbetűs országkódot, mint pl \"GB\".";
inline constexpr char16_t SHUNemIndokolt[] = u"Ezen a helyen nem indokolt a \"HU\" országkód használata.";
inline constexpr char16_t SOrszágkódIsmeretlen[] = u"A megadott országkód ismeretlen, kérjük, ellenőrizze!";
inline constexpr char16_t SHU[] = u"HU";

inline constexpr char16_t SHelységnévKötelező[] = u"A helységnév kitöltése kötelező.";
inline constexpr char16_t SHelységnévSzóköz[] = u"A helységnév előtt vagy mögött szóköz található.";
inline constexpr char16_t SJellegHiányzik[] =
    u"Nem töltötte ki a jelleg mezőt. Amennyiben a cím helyrajzi számmal adható meg,\r\n"
    u"akkor a hrsz. jelölést javasolt a jelleg mezőbe írni, ennek hiányában \r\n"
    u"a kérelmet elutasíthatják.";
inline constexpr char16_t SIrszHelyNemEgyezik[] =
    u"A megadott irányítószám és település együttesen nem szerepel\r\n"
    u"a postai címnyilvántartásban, ellenőrizze az adatokat!";
inline constexpr char16_t SHszKarakterek[] =
    u"Elfogadott karakterek: betűk, számok, kötőjel, perjel, pont (csak a legvégén), szóköz.\r\n"
    u"Nem kezdődhet kötőjellel, perjellel, ponttal, szóközzel.\r\n"
    u"Nem végződhet kötőjelre, perjelre, szóközre.";
inline constexpr char16_t SBetűkSzámok[] = u"Elfogadott karakterek: betűk, számok.";
inline constexpr char16_t SBetűkSzámokPont[] = u"Elfogadott karakterek: betűk, számok, pont. Nem kezdődhet ponttal.";
inline constexpr char16_t SAjtóTúlHosszú[] = u"A NAV nem fogadja el a 6 karakternél hosszabb ajtószámot.";
inline constexpr char16_t SIrszKötelező[] = u"Az irányítószám kitöltése kötelező.";
inline constexpr char16_t SIrszHibás[] = u"Az irányítószám kitöltése nem megfelelő.";
inline constexpr char16_t SCímKötelező[] = u"A cím kitöltése kötelező.";

inline constexpr char16_t SCégjegyzékszámHibás[] = u"A cégjegyzékszám kitöltése nem megfelelő.";
inline constexpr char16_t SHatározatSzámaHibás[] = u"A cégbírósági határozat számának kitöltése nem megfelelő.";
inline constexpr char16_t SDátumHibás[] = u"A dátum kitöltése nem megfelelő.";
inline constexpr char16_t SJelzőszámHibás[] = u"A bírósági jelzőszám kitöltése nem megfelelő.";
inline constexpr char16_t SAdóazonosítóJelHibás[] =
    u"Hiányosan vagy hibásan van kitöltve az adóazonosító jel mező.\r\n"
    u"A megadott azonosító jel nem felel meg a képzési szabályoknak.\r\n"
    u"Kérem ellenőrizze a bevitt adatok helyességét!";
inline constexpr char16_t SAdószámHibás[] =
    u"Hiányosan vagy hibásan van kitöltve az adószám mező.\r\n"
    u"A megadott szám nem felel meg a képzési szabályoknak.\r\n"
    u"Kérem ellenőrizze a bevitt adatok helyességét!";
// The date format of the court form's dates.
inline constexpr char16_t SDateFormat[] = u"yyyy-MM-dd";

inline constexpr char16_t SVáltozásIdőpontjaEllentmondhat[] =
    u"Az időpont megadása ellentmondhat az átalakulás, egyesülés és szétválás bejegyzése során alkalmazott "
    u"gyakorlatnak.";
inline constexpr char16_t SVáltozásIdőpontjaHiányzik[] = u"A változás időpontjának hiánya elutasításhoz vezethet.";

// "magadása" is how the court form has always spelled it.
inline constexpr char16_t SSzemélyNeveKötelező[] = u"A személy nevének magadása kötelező.";
inline constexpr char16_t SSzemélyAnyjaNeveKötelező[] = u"A személy anyja nevének magadása kötelező.";
inline constexpr char16_t SLakóhelyKötelező[] = u"A lakóhely vagy a külföldi lakóhely egyikének megadása kötelező.";
inline constexpr char16_t SSzületésiIdőKötelező[] = u"A születési idő megadása kötelező.";
inline constexpr char16_t SAdóazonosítóEgyféle[] =
    u"Adóazonosító jelből egyidejűleg csak egyféle tölthető vagy annak hiánya jelezhető.";
inline constexpr char16_t SKülföldiKözteherviselés[] = u"A külföldi közteherviselés adatok együttes megadása kötelező.";
inline constexpr char16_t SAdóazonosítóJelKötelező[] = u"Az adóazonosító jel kitöltése kötelező.";
inline constexpr char16_t SAdóazonosítóSzületésiIdő[] =
    u"A megadott azonosító jel ezzel a születési idővel nem felel meg a képzési szabályoknak.";
inline constexpr char16_t SAdóazonosítóHiányábanElutasíthatják[] =
    u"Adóazonosító jel hiányában a kérelmet elutasíthatják.";
inline constexpr char16_t SSzületésiIdőHiányábanElutasíthatják[] =
    u"Születési idő hiányában a kérelmet elutasíthatják.";

inline constexpr char16_t STisztségKötelező[] = u"A tisztség megjelölése kötelező.";
inline constexpr char16_t SEgyébTisztségKötelező[] = u"Az egyéb tisztség megnevezése kötelező.";
inline constexpr char16_t SEgyébVezetőTisztségKötelező[] = u"Az egyéb vezető tisztség megnevezése kötelező.";
inline constexpr char16_t SEgyéb[] = u"egyéb";

// --- country code --------------------------------------------------------------

class TOrszág : public TvkParentedNodeHandler
{
public:
    TOrszág(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    bool GetHUAllowed() const { return FHUAllowed; }
    void SetHUAllowed(bool Value);
    // Not filled, or "HU".
    bool IsHungary();
    // The code is in the country list; an empty code counts as HU where HU is
    // allowed, and HU counts as unknown where it is not.
    bool IsKnownCountry();

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    bool FHUAllowed = true;
};

// --- structured address --------------------------------------------------------

class TTagoltCím : public TvkParentedNodeHandler, public ICím
{
public:
    TTagoltCím(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    bool GetHUAllowed() const;
    void SetHUAllowed(bool Value);
    // Set for a Hungarian-only address: a stored country code is dropped, so a
    // hidden, stale country cannot switch the Hungarian checks off.
    bool GetNoCountryCodeAllowed() const { return FNoCountryCodeAllowed; }
    void SetNoCountryCodeAllowed(bool Value);
    bool GetHungarianAddressChecksAllowed() const { return FHungarianAddressChecksAllowed; }
    void SetHungarianAddressChecksAllowed(bool Value);
    bool GetJellegNeeded() const { return FJellegNeeded; }
    void SetJellegNeeded(bool Value);

    // The eleven children back to their defaults; true when any changed.
    bool Clear() override;

    void GetCím(TCím &Record) override;
    void SetCím(const TCím &Record) override;

    TOrszág *Ország = nullptr;
    TvkParentedNodeHandler *Irsz = nullptr;
    TvkParentedNodeHandler *Hely = nullptr;
    TvkParentedNodeHandler *Kerület = nullptr;
    TvkParentedNodeHandler *Terület = nullptr;
    TvkParentedNodeHandler *Jelleg = nullptr;
    TvkParentedNodeHandler *Hsz = nullptr;
    TvkParentedNodeHandler *Épület = nullptr;
    TvkParentedNodeHandler *Lépcsőház = nullptr;
    TvkParentedNodeHandler *Szint = nullptr;
    TvkParentedNodeHandler *Ajtó = nullptr;

protected:
    void UpdateState() override;
    void DoQueryState() override;
    void DoCheckWarning() override;

    // The postal-code, city and public-space checks depend on other parts:
    // they are recomputed whenever the address is.
    void InvalidateLookups();
    // The postal code and the city stand together in the postal-code list.
    bool ZipMatchesCity();
    // The postal-code and public-space checks apply to Hungarian addresses only.
    bool HungarianChecks();

    void CheckIrsz(IvkXMLHandlerComponent *Sender);
    void CheckJelleg(IvkXMLHandlerComponent *Sender);
    void CheckHsz(IvkXMLHandlerComponent *Sender);
    void CheckÉpület(IvkXMLHandlerComponent *Sender);
    void CheckLépcsőház(IvkXMLHandlerComponent *Sender);
    void CheckSzint(IvkXMLHandlerComponent *Sender);
    void CheckAjtó(IvkXMLHandlerComponent *Sender);

private:
    // Re-validates the children and the address after a switch changed.
    void Revalidate();

    static const TChildDef<TTagoltCím> Children[];
    bool FNoCountryCodeAllowed = false;
    bool FHungarianAddressChecksAllowed = true;
    bool FJellegNeeded = true;
};

class TLakóhelyType : public TvkParentedNodeHandler
{
public:
    TLakóhelyType(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TTagoltCím *TagoltCím = nullptr;

private:
    static const TChildDef<TLakóhelyType> Children[];
};

// The person record of a name with a Hungarian and a foreign residence, and
// back (a Hungarian address goes to Lakóhely, any other to KülföldiLakóhely).
// A person's own data and a minor's representative are both such a person.
void GetTSzemélyOf(TvkParentedNodeHandler *Név, TLakóhelyType *Lakóhely, TLakóhelyType *KülföldiLakóhely,
                   TTSzemély &Record);
void SetTSzemélyOf(TvkParentedNodeHandler *Név, TLakóhelyType *Lakóhely, TLakóhelyType *KülföldiLakóhely,
                   const TTSzemély &Record);

// --- identifiers and dates -------------------------------------------------------

// A text element (or attribute) edited through a control whose filled value
// must pass one rule.
class TCheckedTextNH : public TvkParentedNodeHandler
{
public:
    TCheckedTextNH(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
    TCheckedTextNH(IvkXMLHandlerComponent *OwnerHandler, const QString &NodeName);

protected:
    void DoQueryState() override;
    // Runs the rule on a filled value; true when the rule passed.
    bool CheckRule();
    // Whether the rule applies to a filled value, and whether it holds.
    virtual bool RuleEnabled() { return true; }
    virtual bool IsValidValue(const QString &Text) = 0;
    virtual QString RuleMessage() const = 0;
};

class TCégjegyzékszám2 : public TCheckedTextNH
{
public:
    using TCheckedTextNH::TCheckedTextNH;

protected:
    bool IsValidValue(const QString &Text) override;
    QString RuleMessage() const override { return Str(SCégjegyzékszámHibás); }
};

class TCégbíróságiHatározatSzáma : public TCheckedTextNH
{
public:
    using TCheckedTextNH::TCheckedTextNH;

protected:
    bool IsValidValue(const QString &Text) override;
    QString RuleMessage() const override { return Str(SHatározatSzámaHibás); }
};

// The court form's date (not the framework's date handler): no "Változott" mark.
class TDátum : public TCheckedTextNH
{
public:
    using TCheckedTextNH::TCheckedTextNH;

    // False when the text has a blank (the date boxes are not all filled) or is
    // not a date "yyyy-MM-dd" (month and day may have one digit).
    bool TryGetDate(QDate &Date);

protected:
    bool IsValidValue(const QString &Text) override;
    QString RuleMessage() const override { return Str(SDátumHibás); }
};

// The date of a change. Warns as its document's change-date mode says.
class TVáltozásIdőpontja : public TDátum
{
public:
    TVáltozásIdőpontja(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
    ~TVáltozásIdőpontja() override;

protected:
    void DoQueryState() override;

private:
    TvkDocument *FDocument = nullptr;
};

// Sets the change-date mode of Document (cdmNone, cdmMissingWarns,
// cdmGivenWarns) and re-validates its change dates when it changed.
void SetChangeDateMode(TvkDocument *Document, std::uint8_t Mode);
// The change-date mode of Document (cdmNone when it has none).
std::uint8_t GetChangeDateMode(const TvkDocument *Document);

class TJelzőszám : public TCheckedTextNH
{
public:
    using TCheckedTextNH::TCheckedTextNH;

protected:
    bool IsValidValue(const QString &Text) override;
    QString RuleMessage() const override { return Str(SJelzőszámHibás); }
};

class TAdóazonosítóJel : public TCheckedTextNH
{
public:
    using TCheckedTextNH::TCheckedTextNH;

    bool GetCheckEnabled() const { return FCheckEnabled; }
    void SetCheckEnabled(bool Value);
    bool GetChecksumCheck() const { return FChecksumCheck; }
    void SetChecksumCheck(bool Value);

    // "8" and nine digits, and (with ChecksumCheck) the check digit.
    bool IsValidTaxID();
    // The birth date coded in the identifier (days since 1867-01-01).
    QDate BirthDateOf();
    // The identifier codes the date of Dátum.
    bool CheckAgainstDátum(TDátum *Dátum);

protected:
    bool RuleEnabled() override { return FCheckEnabled; }
    bool IsValidValue(const QString &Text) override;
    QString RuleMessage() const override { return Str(SAdóazonosítóJelHibás); }

private:
    bool FCheckEnabled = true;
    bool FChecksumCheck = true;
};

class TAdószám : public TCheckedTextNH
{
public:
    using TCheckedTextNH::TCheckedTextNH;

    // Eleven characters whose first eight digits carry their check digit.
    static bool IsValidTaxNumber(const QString &Text);

protected:
    bool IsValidValue(const QString &Text) override { return IsValidTaxNumber(Text); }
    QString RuleMessage() const override { return Str(SAdószámHibás); }
};

class TKülföldiAdóazonosítóJel : public TvkParentedNodeHandler
{
public:
    TKülföldiAdóazonosítóJel(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
};

class TKülföldiAdószám : public TvkParentedNodeHandler
{
public:
    TKülföldiAdószám(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
};

// --- a natural person's own data ------------------------------------------------

class TSzemélymutató : public TvkParentedNodeHandler, public ITSzemély
{
public:
    TSzemélymutató(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    bool GetTaxIDNeeded() const { return FTaxIDNeeded; }
    void SetTaxIDNeeded(bool Value);
    bool GetVerifyTaxID() const { return FVerifyTaxID; }
    void SetVerifyTaxID(bool Value);
    bool GetBirthDateNeeded() const { return FBirthDateNeeded; }
    void SetBirthDateNeeded(bool Value) { FBirthDateNeeded = Value; }
    bool GetVerifyBirthDate() const { return FVerifyBirthDate; }
    void SetVerifyBirthDate(bool Value) { FVerifyBirthDate = Value; }
    TNotifyEvent GetAfterTaxIDNeededChanged() const { return FAfterTaxIDNeededChanged; }
    void SetAfterTaxIDNeededChanged(const TNotifyEvent &Value) { FAfterTaxIDNeededChanged = Value; }
    TNotifyEvent GetAfterVerifyTaxIDChanged() const { return FAfterVerifyTaxIDChanged; }
    void SetAfterVerifyTaxIDChanged(const TNotifyEvent &Value) { FAfterVerifyTaxIDChanged = Value; }

    void GetTSzemély(TTSzemély &Record) override;
    void SetTSzemély(const TTSzemély &Record) override;

    TvkParentedNodeHandler *Név = nullptr;
    TDátum *SzületésiIdő = nullptr;
    TvkParentedNodeHandler *AnyjaNeve = nullptr;
    TAdóazonosítóJel *AdóazonosítóJel = nullptr;
    TKülföldiAdóazonosítóJel *KülföldiAdóazonosítóJel = nullptr;
    TOrszág *Ország = nullptr;
    TvkParentedNodeHandler *NincsAdóazonosítóJel = nullptr;
    TLakóhelyType *Lakóhely = nullptr;
    TLakóhelyType *KülföldiLakóhely = nullptr;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    static const TChildDef<TSzemélymutató> Children[];
    bool FTaxIDNeeded = false;
    bool FVerifyTaxID = false;
    bool FBirthDateNeeded = false;
    bool FVerifyBirthDate = false;
    TNotifyEvent FAfterTaxIDNeededChanged;
    TNotifyEvent FAfterVerifyTaxIDChanged;
};

// --- an office held ----------------------------------------------------------------

class TTisztség : public TvkParentedNodeHandler
{
public:
    TTisztség(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // "egyéb" chosen without the name of the office.
    bool TisztségOtherError();
    bool VezetőTisztségOtherError();

    TvkParentedNodeHandler *VezetőTisztségviselő = nullptr;
    TvkParentedNodeHandler *Tisztségviselő = nullptr;
    TvkParentedNodeHandler *Tisztség = nullptr;

protected:
    void DoQueryState() override;

private:
    static const TChildDef<TTisztség> Children[];
};

// --- tax identifiers of converted register extracts ---------------------------------

// The digits of Text when they are ten and the first is 8; Text is left as it
// was otherwise (false).
bool NormalizeTaxIdentifier(QString &Text);
// The digits of Text when they are eleven.
bool NormalizeTaxNumber(QString &Text);

} // namespace Uvk4XMLGenerator
