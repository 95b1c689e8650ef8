#pragma once

// The parties of a filing: the company identifier, the service agent, a
// minor's legal representatives, the natural person, the organisation, the
// legal relationship and the two parties of a pledge on a business share.

#include "courtform/model/Uvk4XMLElementTypes.h"
#include "courtform/model/Uvk4XMLGeneratorCommon.h"
#include "courtform/model/Uvk4XMLValueElements.h"
#include "framework/model/Uvk4SzemelyCollector.h"

#include <QString>

namespace Uvk4XMLGenerator {

// --- messages ----------------------------------------------------------------

inline constexpr char16_t SCégNeveKötelező[] = u"A cég nevének megadása kötelező.";
inline constexpr char16_t SCégCímeKötelező[] = u"A cég címének megadása kötelező.";
inline constexpr char16_t SNyilvántartásiKitöltésiMódok[] =
    u"Csak az alábbi kitöltési módok helyesek:\r\n"
    u"- vagy csak a cégjegyzékszám\r\n"
    u"- vagy csak a nyilvántartási szám\r\n"
    u"- vagy a külföldi nyilvántartási szám és\r\n"
    u"  a külföldi hatóság megnevezése együttesen";
inline constexpr char16_t SKülföldiNyilvántartásEgyütt[] =
    u"A külföldi nyilvántartási számot és a külföldi hatóság\r\n"
    u"megnevezését együttesen kell megadni.";
inline constexpr char16_t SEUIDKötelező[] = u"Az EUID megadása kötelező vagy annak hiánya jelölendő.";
inline constexpr char16_t SAdószámEgyféle[] =
    u"Adószámból egyidejűleg csak egyféle tölthető vagy annak hiánya jelezhető.";
inline constexpr char16_t SAdószámKötelező[] = u"Az adószám kitöltése kötelező.";
inline constexpr char16_t SAdószámHiányábanElutasíthatják[] = u"Adószám hiányában a kérelmet elutasíthatják.";
inline constexpr char16_t SMegbízottNincsKitöltve[] = u"A megbízott adatai nincsenek kitöltve.";
inline constexpr char16_t STermészetesVagyNemTermészetes[] =
    u"Vagy a természetes vagy a nem természetes személy egyikének megadása kötelező.";
inline constexpr char16_t SKépviselőNeveKötelező[] = u"A törvényes képviselő nevének megadása kötelező.";
inline constexpr char16_t SKépviselőAnyjaNeveKötelező[] = u"A törvényes képviselő anyja nevének megadása kötelező.";
inline constexpr char16_t SKépviselőLakóhely[] =
    u"A lakóhely vagy a külföldi lakóhely megadása kötelező; csak az egyik adható meg.";
inline constexpr char16_t SKépviselőAdataiKötelező[] = u"A törvényes képviselő adatainak megadása kötelező.";
inline constexpr char16_t STermészetesSzemélyAdataiKötelező[] =
    u"A természetes személy adatainak megadása kötelező.";
inline constexpr char16_t SNemTermészetesSzemélyAdataiKötelező[] =
    u"A nem természetes személy adatainak megadása kötelező.";
inline constexpr char16_t SZálogjogosultKiválasztásaKötelező[] =
    u"A zálogjogosult vagy bizományos kiválasztása kötelező.";

// --- company identifier --------------------------------------------------------

class TCégazonosító : public TvkParentedNodeHandler, public INTSzemély
{
public:
    TCégazonosító(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    bool GetTaxIDNeeded() const { return FTaxIDNeeded; }
    void SetTaxIDNeeded(bool Value) { FTaxIDNeeded = Value; }
    bool GetVerifyTaxID() const { return FVerifyTaxID; }
    void SetVerifyTaxID(bool Value) { FVerifyTaxID = Value; }

    void GetNTSzemély(TNTSzemély &Record) override;
    void SetNTSzemély(const TNTSzemély &Record) override;

    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TvkParentedNodeHandler *NyilvántartásiSzám = nullptr;
    TvkParentedNodeHandler *KülföldiNyilvántartásiSzám = nullptr;
    TvkParentedNodeHandler *KülföldiNyilvántartóHatóságNeve = nullptr;
    TEUID *EUID = nullptr;
    TvkParentedNodeHandler *NincsEUID = nullptr;
    TvkParentedNodeHandler *Név = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TAdószám *Adószám = nullptr;
    TKülföldiAdószám *KülföldiAdószám = nullptr;
    TOrszág *Ország = nullptr;
    TvkParentedNodeHandler *NincsAdószám = nullptr;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    static const TChildDef<TCégazonosító> Children[];
    bool FTaxIDNeeded = false;
    bool FVerifyTaxID = false;
};

// --- agents and representatives ------------------------------------------------

// A service agent: optional in a new request, mandatory when a loaded file has one.
class TKézbesítésiMegbízott : public TvkParentedNodeHandler
{
public:
    TKézbesítésiMegbízott(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TSzemélymutató *Személymutató = nullptr;
    TCégazonosító *CégAzonosító = nullptr;

protected:
    void DoQueryState() override;

private:
    TKézbesítésiMegbízott(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                          bool WasInFile);
    static const TChildDef<TKézbesítésiMegbízott> Children[];
};

class TKépviselőAdatai : public TvkParentedNodeHandler, public ITSzemély
{
public:
    TKépviselőAdatai(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    void GetTSzemély(TTSzemély &Record) override;
    void SetTSzemély(const TTSzemély &Record) override;

    TvkParentedNodeHandler *Név = nullptr;
    TvkParentedNodeHandler *AnyjaNeve = nullptr;
    TAdóazonosítóJel *AdóAzonosítóJel = nullptr;
    TvkParentedNodeHandler *NincsAdóazonosítóJel = nullptr;
    TLakóhelyType *Lakóhely = nullptr;
    TLakóhelyType *KülföldiLakóhely = nullptr;
    TKézbesítésiMegbízott *KézbesítésiMegbízott = nullptr;

protected:
    void DoQueryState() override;

private:
    static const TChildDef<TKépviselőAdatai> Children[];
};

// A minor's two legal representatives: optional in a new request, mandatory
// when a loaded file has them.
class TKiskorúKépviselője : public TvkParentedNodeHandler
{
public:
    TKiskorúKépviselője(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TKépviselőAdatai *KépviselőAdatai1 = nullptr;
    TKépviselőAdatai *KépviselőAdatai2 = nullptr;

private:
    TKiskorúKépviselője(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                        bool WasInFile);
    static const TChildDef<TKiskorúKépviselője> Children[];
};

// --- persons and organisations -------------------------------------------------

class TTermészetesSzemély : public TvkParentedNodeHandler
{
public:
    TTermészetesSzemély(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // Re-validates the person's data and that of its agents after their tax
    // flags changed.
    void TaxIdCheckBehaviourChanged();
    void MakeDeferredChildren() override;
    TvkNodeHandler *MakeChildLeftForLater(const QString &Name) override;
    bool LeavesChildForLater(const QString &Name) const override;

    TSzemélymutató *Személymutató = nullptr;
    TvkParentedNodeHandler *AláíróTanúsítvány = nullptr;
    // Both made on first use when the file has none: few persons have a
    // service agent, fewer still are minors.
    TMadeOnDemand<TKézbesítésiMegbízott, TTermészetesSzemély> KézbesítésiMegbízott;
    TMadeOnDemand<TKiskorúKépviselője, TTermészetesSzemély> KiskorúKépviselője;

private:
    // The agents' person data that exist, which follow the person's tax flags.
    QList<TSzemélymutató *> AgentPersons() const;
    void AgentMade(TKézbesítésiMegbízott *Made);
    void RepresentativesMade(TKiskorúKépviselője *Made);
    void FollowTaxFlags(TSzemélymutató *Agent) const;
    void SzemélymutatóTaxIDNeededChanged(vk::Object *Sender);
    void SzemélymutatóVerifyTaxIDChanged(vk::Object *Sender);
    static const TChildDef<TTermészetesSzemély> Children[];
    // The person's tax flags have changed since it was built: the agents follow them.
    bool FAgentsFollowTaxIDNeeded = false;
    bool FAgentsFollowVerifyTaxID = false;
};

class TCégmutató : public TvkParentedNodeHandler
{
public:
    TCégmutató(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TCégazonosító *CégAzonosító = nullptr;
    TKézbesítésiMegbízott *KézbesítésiMegbízott = nullptr;

private:
    static const TChildDef<TCégmutató> Children[];
};

class TJogviszony : public TvkParentedNodeHandler
{
public:
    TJogviszony(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TDátum *Kezdete = nullptr;
    TDátum *Vége = nullptr;

private:
    static const TChildDef<TJogviszony> Children[];
};

// --- pledge parties ------------------------------------------------------------

class TZálogkötelezett : public TvkParentedNodeHandler
{
public:
    TZálogkötelezett(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *CégjegyzékAlrovatszám = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;

protected:
    void DoQueryState() override;

private:
    static const TChildDef<TZálogkötelezett> Children[];
};

class TZálogjogosult : public TvkParentedNodeHandler
{
public:
    TZálogjogosult(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // The OnQueryState hook of "ZálogjogosultVagyBizományos".
    void CheckZálogjogosult(IvkXMLHandlerComponent *Sender);

    TvkParentedNodeHandler *ZálogjogosultVagyBizományos = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;

protected:
    void DoQueryState() override;

private:
    static const TChildDef<TZálogjogosult> Children[];
};

// --- rules and switches of the holders of persons --------------------------------

// Exactly one of Person and Firm is given; the error goes on Handler.
void CheckPersonOrFirm(IvkXMLHandlerComponent *Handler, IvkXMLHandlerComponent *Person,
                       IvkXMLHandlerComponent *Firm);
// The tax flags of a person and an organisation (either may be nil): their
// identifiers are verified, and needed when Needed.
void SetTaxNeeded(TTermészetesSzemély *Person, TCégmutató *Firm, bool Needed);
// Re-validates what SetTaxNeeded switched.
void TaxNeededChanged(TTermészetesSzemély *Person, TCégmutató *Firm);
// The birth-date flags of a person; CallChildNodeChanged re-validates it.
void SetBirthDateNeeded(TSzemélymutató *Person, bool Needed, bool CallChildNodeChanged);

} // namespace Uvk4XMLGenerator
