/*
 * Declares the handlers that hold general company data as XML elements and check it. An entry
 * class keeps typed pointers to its child handlers and a private static table from which they are
 * built, so callers reach a value through a member and not by element name. The shared bases serve
 * entries that have the same children; the other entries bring a table of their own. Rules sit in
 * overrides of UpdateState, DoQueryState and DoCheckWarning and draw on the message texts at the
 * top. TAlrovat_13 also puts off building its organisation and has to remember the tax flags meant
 * for it.
 */
#pragma once

// The entries ("Alrovat") of the general-data rovats of registration and
// change requests, one class per entry type, with four shared bases, and the
// rovat of the company form (rovat 1). The entries of rovats 13, 14 and 15 also
// switch the tax-identifier and birth-date requirements of their persons.

#include "courtform/model/Uvk4XMLElementTypes.h"
#include "courtform/model/Uvk4XMLGeneratorCommon.h"
#include "courtform/model/Uvk4XMLPersons.h"
#include "courtform/model/Uvk4XMLValueElements.h"
#include "framework/model/Uvk4SzemelyCollector.h"

#include <QString>

namespace Uvk4XMLGenerator {

// --- messages ----------------------------------------------------------------

inline constexpr char16_t SMegnevezésKötelező[] = u"A megnevezés megadása kötelező.";
// The texts are arrays with static storage, and Str() depends on that: the string it makes points
// at the array instead of copying it. A message put together at run time must therefore not go
// through Str().
inline constexpr char16_t SNyelvKötelező[] = u"A nyelv megadása kötelező.";
inline constexpr char16_t SCégnévKötelező[] = u"A cégnév megadása kötelező.";
inline constexpr char16_t SSzékhelyKötelező[] = u"A cég székhelyének megadása kötelező.";
inline constexpr char16_t SAlapítóOkiratKelteKötelező[] = u"Az alapító okirat keltének megadása kötelező.";
inline constexpr char16_t STEÁORKötelező[] = u"A TEÁOR-szám megadása kötelező.";
inline constexpr char16_t STevékenységKötelező[] = u"A cég tevékenységének megadása kötelező.";
inline constexpr char16_t SBefejezésKötelező[] = u"A működés befejezésének időpontját kötelező megadni.";
inline constexpr char16_t SÖsszegKötelező[] = u"Az összeg megadása kötelező.";
inline constexpr char16_t SPénznemKötelező[] = u"A pénznem megadása kötelező.";
inline constexpr char16_t SKépviseletreJogosultakKötelező[] =
    u"A képviseletre jogosultak adatainak megadása kötelező.";
inline constexpr char16_t SKépviseletMódjaKötelező[] = u"A képviselet módjának megadása kötelező.";
inline constexpr char16_t SJogutódlásTípusKötelező[] = u"A jogutódlás típusának megadása kötelező.";
inline constexpr char16_t SCégjegyzékszámKötelező[] = u"A cégjegyzékszám kitöltése kötelező.";
inline constexpr char16_t SJogelődElnevezéseKötelező[] = u"A jogelőd elnevezésének kitöltése kötelező.";
inline constexpr char16_t SKamaraiSzámjelKötelező[] = u"A kamarai számjel megadása kötelező.";
inline constexpr char16_t SJogutódElnevezéseKötelező[] = u"A jogutód elnevezésének kitöltése kötelező.";
inline constexpr char16_t SMegszűnésKötelező[] = u"A megszűnés elhatározásának keltét kötelező kitölteni.";
inline constexpr char16_t SVégelszámolásKezdeteKötelező[] = u"A végelszámolás kezdetének megadása kötelező.";
// Without a full stop, as the court form has it.
inline constexpr char16_t SElektronikusCímKötelező[] = u"Az elektronikus értesítési cím megadása kötelező";
inline constexpr char16_t SMinőségKötelező[] = u"A vállalatcsoporti tagság minőségének megadása kötelező.";
inline constexpr char16_t SMérlegHónapKötelező[] = u"A mérlegforduló hónapjának megadása kötelező.";
inline constexpr char16_t SMérlegNapKötelező[] = u"A mérlegforduló napjának megadása kötelező.";
inline constexpr char16_t STőkeegyesítőJogutódlásKötelező[] =
    u"A tőkeegyesítő jogutódlás típusának megadása kötelező.";
inline constexpr char16_t STársaságElnevezéseKötelező[] = u"A társaság elnevezésének megadása kötelező.";
inline constexpr char16_t STársaságiFormaKötelező[] = u"A társaság formájának megadása kötelező.";
inline constexpr char16_t SKülföldiNyilvántartásiSzámKötelező[] =
    u"A külföldi nyilvántartási szám kitöltése kötelező.";
inline constexpr char16_t SKülföldiHatóságKötelező[] = u"A külföldi nyilvántartási hatóság megnevezése kötelező.";

// Without a full stop, as the court form has it.
inline constexpr char16_t SÁllamiNemzeti[] =
    u"Ha a cégnévben az \"állami\" vagy \"nemzeti\" kifejezés szerepeltetése a Kormány határozatán alapul, "
    u"a kormányhatározat száma kitöltendő";
// Written in lower case, and QString compares case-sensitively unless told otherwise: a plain
// search for this text does not match "Állami".
inline constexpr char16_t SÁllami[] = u"állami";
inline constexpr char16_t SNemzeti[] = u"nemzeti";
// A blank at either end is hard to see on screen, so it has a message apart from the one for an
// unknown activity name.
inline constexpr char16_t STevékenységSzóköz[] = u"A tevékenység megnevezése szóközzel kezdődik vagy végződik.";
inline constexpr char16_t STevékenységIsmeretlen[] = u"A tevékenység a megadott megnevezéssel nem ismert.";
inline constexpr char16_t SHibásTEÁOR[] = u"Hibás TEÁOR-szám.";
// The text covers both directions of the rule: the date of change is to be given with a capital
// increase and left empty with a decrease.
inline constexpr char16_t STőkeleszállításIdőpont[] =
    u"A változás időpontját tőkeemelés esetén szükséges megadni, leszállítás során üresen kell hagyni. "
    u"[Ctv. 30. § (4a) bek.]";
// The rovat numbers are part of the text. They belong to TAlrovat_16 and TAlrovat_63, so
// renumbering either means changing the message too.
inline constexpr char16_t SJogelődÜtközés[] =
    u"A kérelem egyszerre tartalmaz belföldi jogelőd (16. rovat) és külföldi jogelőd (63. rovat) adatokat.";
// The same for successors, with the numbers of TAlrovat_22 and TAlrovat_64.
inline constexpr char16_t SJogutódÜtközés[] =
    u"A kérelem egyszerre tartalmaz belföldi jogutód (22. rovat) és külföldi jogutód (64. rovat) adatokat.";
inline constexpr char16_t SEmailEgyszerűsített[] = u"E-mail cím egyszerűsített cégeljárás esetén nem adható meg.";
inline constexpr char16_t SHonlapFormátum[] = u"A megadott honlap formátuma nem megfelelő.";
// Milder than the format message above: the address is only unusual, but may lead to a refusal of
// the request. The \r\n splits the hint into two lines.
inline constexpr char16_t SHonlapSzokatlan[] =
    u"A megadott honlap nem szokványos, ami a kérelem elutasításához vezethet.\r\n"
    u"Kérem ellenőrizze a bevitt adatok helyességét!";
inline constexpr char16_t SHónapHibás[] = u"A hónap kitöltése hibás.";
inline constexpr char16_t SNapHibás[] = u"A hónap napjának kitöltése hibás.";
// Needed besides the two messages above because month and day can each be in range and still make
// no date: month 2 and day 30 are both possible alone, but not together.
inline constexpr char16_t SHónapNapHibás[] = u"A megadott hónap-nap páros nem megfelelő.";

// Default values of flag-like and choice children.
inline constexpr char16_t SNemUralkodóTag[] = u"nem uralkodó tag";
// Four blanks, not an empty text: isEmpty() is false for it, and only trimming makes it empty. A
// test for a missing number has to allow for that.
inline constexpr char16_t SÜresTEÁOR[] = u"    ";

// --- rovat 1 -------------------------------------------------------------------

// The company form of a registration: one child, no entries.
class TRovat_01 : public TRovat
{
public:
    // AlrovatClass has no default, unlike the parameters after it, so a caller must pass it even
    // though this rovat has no entries.
    TRovat_01(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
              TAlrovatClass AlrovatClass, const QString &Rovatszám = QString(), const QString &Leírás = QString(),
              bool AMandatory = false);

    TvkParentedNodeHandler *CégformaMegnevezés = nullptr;

private:
    // One table serves all instances. A row pairs an element name with the member that receives
    // its handler, so a new child needs both a member and a row.
    static const TChildDef<TRovat_01> Children[];
};

// --- shared bases ---------------------------------------------------------------

class TAlrovat_NévVáltozásidőpontja : public TAlrovat
{
public:
    // The entry classes here all take these three parameters, and the classes that inherit a
    // constructor rely on it. Position comes by reference, so building an element can move the
    // caller's counter on for the next sibling.
    TAlrovat_NévVáltozásidőpontja(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *Név = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

private:
    static const TChildDef<TAlrovat_NévVáltozásidőpontja> Children[];
};

// Derives from TAlrovat and not from the base above, although it shares two children with it. The
// language stands between the name and the date of change, and a derived class could add its own
// child only after the base had built both.
class TAlrovat_NévNyelvVáltozásidőpontja : public TAlrovat
{
public:
    TAlrovat_NévNyelvVáltozásidőpontja(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                       int &Position);

    TvkParentedNodeHandler *Név = nullptr;
    TvkParentedNodeHandler *Nyelv = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

private:
    static const TChildDef<TAlrovat_NévNyelvVáltozásidőpontja> Children[];
};

// Base of entries 5, 6, 7 and 50, so a change to its children or rules reaches all four.
class TAlrovat_CímVáltozásIdőpontja : public TAlrovat
{
public:
    TAlrovat_CímVáltozásIdőpontja(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TTagoltCím *Cím = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

private:
    static const TChildDef<TAlrovat_CímVáltozásIdőpontja> Children[];
};

// Another company (of a group, of the consolidated accounts), mandatory.
class TAlrovat_CégmutatóVáltozásIdőpontja : public TAlrovat
{
public:
    // Entries 47 and 52 inherit this constructor unchanged, so anything it sets on the company
    // handler applies to both.
    TAlrovat_CégmutatóVáltozásIdőpontja(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                        int &Position);

    TCégmutató *Cégmutató = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

private:
    static const TChildDef<TAlrovat_CégmutatóVáltozásIdőpontja> Children[];
};

// --- entries ------------------------------------------------------------------------

// Company name. Warns when a state-owned name lacks its government decision.
class TAlrovat_02 : public TAlrovat
{
public:
    TAlrovat_02(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *Név = nullptr;
    TvkParentedNodeHandler *KormányhatározatSzáma = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    // The class declares no other place for a rule, so the warning about the name is raised here
    // and not in a DoCheckWarning as in TAlrovat_11. IsUsable() accepts vksWarning as well as
    // vksOK, so rules guarded by it still run after a warning.
    void DoQueryState() override;

private:
    static const TChildDef<TAlrovat_02> Children[];
};

// Adds nothing to its base but remains a type of its own, so this rovat can name its entry class
// and dynamic_cast can tell its entries from others. A rule for this rovat alone belongs here, not
// in the base.
class TAlrovat_03 : public TAlrovat_NévVáltozásidőpontja
{
public:
    using TAlrovat_NévVáltozásidőpontja::TAlrovat_NévVáltozásidőpontja;
};

// Only the type is new here too; the children and their table are those of the base, whose
// Children member is private and cannot be extended from this class.
class TAlrovat_04 : public TAlrovat_NévNyelvVáltozásidőpontja
{
public:
    using TAlrovat_NévNyelvVáltozásidőpontja::TAlrovat_NévNyelvVáltozásidőpontja;
};

class TAlrovat_05 : public TAlrovat_CímVáltozásIdőpontja
{
public:
    // Declares a constructor of its own where entries 6, 7 and 50 inherit theirs. The base
    // constructor has finished before this body runs, so the address and date handlers can already
    // be adjusted in it.
    TAlrovat_05(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
};

class TAlrovat_06 : public TAlrovat_CímVáltozásIdőpontja
{
public:
    using TAlrovat_CímVáltozásIdőpontja::TAlrovat_CímVáltozásIdőpontja;
};

class TAlrovat_07 : public TAlrovat_CímVáltozásIdőpontja
{
public:
    using TAlrovat_CímVáltozásIdőpontja::TAlrovat_CímVáltozásIdőpontja;
};

class TAlrovat_08 : public TAlrovat
{
public:
    TAlrovat_08(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TDátum *OkiratDátuma = nullptr;

private:
    static const TChildDef<TAlrovat_08> Children[];
};

// An activity. Rovat 9 makes its fixed first entry "Alrovat1" with this class too.
class TAlrovat_09 : public TAlrovat
{
public:
    TAlrovat_09(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *TEÁOR25 = nullptr;
    TvkParentedNodeHandler *TevékenységiKörMegnevezés = nullptr;
    TvkParentedNodeHandler *Főtevékenység = nullptr;

protected:
    void DoQueryState() override;

private:
    static const TChildDef<TAlrovat_09> Children[];
};

class TAlrovat_10 : public TAlrovat
{
public:
    TAlrovat_10(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TDátum *BefejezésIdeje = nullptr;

private:
    static const TChildDef<TAlrovat_10> Children[];
};

// Subscribed capital. Warns about a change date while a capital decrease is filed.
class TAlrovat_11 : public TAlrovat
{
public:
    TAlrovat_11(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *Összeg = nullptr;
    TPénznem *Pénznem = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    // The capital decrease is not a child of this entry, so the rule has to look for it elsewhere
    // in the document. The outcome can thus change without an edit to this entry.
    void DoCheckWarning() override;

private:
    static const TChildDef<TAlrovat_11> Children[];
};

// A person entitled to represent the company.
class TAlrovat_13 : public TAlrovat
{
public:
    TAlrovat_13(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // A tax identifier (tax number) is needed unless the entry is marked
    // deleted; CallChildNodeChanged re-validates the persons.
    void AdjustTaxIdNeeded(bool CallChildNodeChanged);
    // The counterpart for the birth date, which concerns the natural person only:
    // SetBirthDateNeeded() takes a TSzemélymutató and has no parameter for an organisation. With
    // false the flags change, but the person is not told to check itself again.
    void AdjustBirthdateNeeded(bool CallChildNodeChanged);

    TvkParentedNodeHandler *KépviseletMódja = nullptr;
    TvkParentedNodeHandler *MeghatározóAláíró = nullptr;
    TvkParentedNodeHandler *MásikAláíróNeve = nullptr;
    TTisztség *Tisztség = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    // Made on first use when absent from the file: most representatives are
    // natural persons.
    TMadeOnDemand<TCégmutató, TAlrovat_13> Cégmutató;
    TvkParentedNodeHandler *CímpéldányCsatolva = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

    // Called for its effect: get() builds the organisation if it is still pending, and the cast
    // drops the pointer it returns.
    void MakeDeferredChildren() override { (void)Cégmutató.get(); }
    // Builds the organisation only when Name is its element and it is still pending; otherwise the
    // result is null and nothing is made.
    TvkNodeHandler *MakeChildLeftForLater(const QString &Name) override { return Cégmutató.MakeIfPendingAs(Name); }
    // Asks the same question without building anything. It must cover the same children as
    // MakeChildLeftForLater(), or a child would be reported as pending that the other method
    // cannot make.
    bool LeavesChildForLater(const QString &Name) const override { return Cégmutató.PendingAs(Name); }

private:
    // The organisation, made on first use, takes the tax flags set so far.
    void FirmMade(TCégmutató *Made);

    static const TChildDef<TAlrovat_13> Children[];
    // Tells "no tax rule set yet" from "identifier not needed", which FFirmTaxNeeded alone would
    // both show as false. The difference matters because SetTaxNeeded() also turns verification
    // on, and with that a missing number in a change request brings a warning even when it is not
    // needed.
    bool FFirmTaxSet = false;
    // Has a meaning only while FFirmTaxSet is true. If the entry is marked deleted before the
    // organisation exists, false is kept here, and the organisation made later starts with "not
    // needed".
    bool FFirmTaxNeeded = false;
};

// An auditor.
class TAlrovat_14 : public TAlrovat
{
public:
    TAlrovat_14(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // Person and organisation are both plain members here, so the flags can be set on them
    // directly and need not be stored as in TAlrovat_13. With CallChildNodeChanged false, the
    // flags change without the persons being validated again.
    void AdjustTaxIdNeeded(bool CallChildNodeChanged);

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    // Built together with the entry, unlike the on-demand organisation of TAlrovat_13, so there is
    // no pending state to handle before using it.
    TCégmutató *Cégmutató = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

private:
    static const TChildDef<TAlrovat_14> Children[];
};

// A member of the supervisory board.
class TAlrovat_15 : public TAlrovat
{
public:
    TAlrovat_15(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // Works on the same two kinds of holder as in TAlrovat_14. SetTaxNeeded() takes the person
    // first and the organisation second, whatever the order of the members below.
    void AdjustTaxIdNeeded(bool CallChildNodeChanged);

    // Declared before the natural person, the other way round than in TAlrovat_14. The order of
    // the XML elements comes from the child table and not from the order of these members.
    TCégmutató *Cégmutató = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TvkParentedNodeHandler *MunkavállalóiKüldött = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

private:
    static const TChildDef<TAlrovat_15> Children[];
};

// A predecessor.
class TAlrovat_16 : public TAlrovat
{
public:
    TAlrovat_16(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *JogutódlásTípus = nullptr;
    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TEUID *EUID = nullptr;
    // The mark that there is no EUID. It stands in for the EUID, so a test for "EUID given" has to
    // look at both handlers.
    TvkParentedNodeHandler *NincsEUID = nullptr;
    TvkParentedNodeHandler *JogelődElnevezése = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TDátum *ÁtalakulásDátuma = nullptr;

protected:
    void DoQueryState() override;
    // By SJogelődÜtközés, entries here and in rovat 63 exclude each other. A change to the
    // warnings of one class calls for a look at the other.
    void DoCheckWarning() override;

private:
    static const TChildDef<TAlrovat_16> Children[];
};

class TAlrovat_18 : public TAlrovat
{
public:
    TAlrovat_18(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *Név = nullptr;
    TvkParentedNodeHandler *Számjel = nullptr;

private:
    static const TChildDef<TAlrovat_18> Children[];
};

// A successor. Its registration number is needed exactly while an EUID (or
// the mark of having none) is given.
class TAlrovat_22 : public TAlrovat
{
public:
    TAlrovat_22(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *JogutódlásTípus = nullptr;
    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TEUID *EUID = nullptr;
    TvkParentedNodeHandler *NincsEUID = nullptr;
    TvkParentedNodeHandler *JogutódElnevezése = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TDátum *ÁtalakulásDátuma = nullptr;

protected:
    // The need for the registration number depends on two other children, so a fixed message in
    // the child table cannot express it. It has to be set anew as they change: filling NincsEUID
    // makes the number needed, and clearing both EUID and NincsEUID lifts the need again.
    void UpdateState() override;
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    static const TChildDef<TAlrovat_22> Children[];
};

class TAlrovat_25 : public TAlrovat
{
public:
    TAlrovat_25(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TDátum *ElhatározásDátuma = nullptr;

private:
    static const TChildDef<TAlrovat_25> Children[];
};

class TAlrovat_26 : public TAlrovat
{
public:
    TAlrovat_26(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // The messages above include one for a missing start but none for a missing end: a liquidation
    // still under way has no end date yet.
    TDátum *VégelszámolásKezdete = nullptr;
    TDátum *VégelszámolásVége = nullptr;
    TvkParentedNodeHandler *TovábbiakbanNemEgyszerűsített = nullptr;
    TvkParentedNodeHandler *Fennmarad = nullptr;

private:
    static const TChildDef<TAlrovat_26> Children[];
};

// Electronic contacts.
class TAlrovat_45 : public TAlrovat
{
public:
    TAlrovat_45(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // Told by the registration request whenever its contract-template choice
    // changes; Sender is that element's handler.
    void OnSimplifiedChange(vk::Object *Sender);
    // False as long as the entry has not been told otherwise, which also holds for an entry under
    // a request that never reports the choice.
    bool GetSimplifiedChange() const { return FSimplifiedChange; }

    TvkParentedNodeHandler *Honlap = nullptr;
    TvkParentedNodeHandler *KözvetlenKözleményAHonlapon = nullptr;
    TEmailCím *ElektronikusKézbesítésiCím = nullptr;
    TEmailCím *EMail = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    static const TChildDef<TAlrovat_45> Children[];
    // Kept in the entry so that its rules can ask for it at each check without searching for the
    // registration request. SEmailEgyszerűsített shows what hangs on it: in the simplified
    // procedure no e-mail address may be given.
    bool FSimplifiedChange = false;
};

class TAlrovat_46 : public TAlrovat
{
public:
    TAlrovat_46(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *Minőség = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

private:
    static const TChildDef<TAlrovat_46> Children[];
};

// Takes over the company and the date of change from the base; TAlrovat_52 has the same content,
// and the two differ only in type.
class TAlrovat_47 : public TAlrovat_CégmutatóVáltozásIdőpontja
{
public:
    using TAlrovat_CégmutatóVáltozásIdőpontja::TAlrovat_CégmutatóVáltozásIdőpontja;
};

class TAlrovat_48 : public TAlrovat
{
public:
    TAlrovat_48(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // This date and the one below are the entry's only children. There is no VáltozásIdőpontja, so
    // code that handles the date of change of entries in general must not expect one here.
    TDátum *MegszerzésDátuma = nullptr;
    TDátum *TörlésDátuma = nullptr;

private:
    static const TChildDef<TAlrovat_48> Children[];
};

// The fourth entry built on the address base. It inherits the constructor and therefore gets none
// of the adjustments that TAlrovat_05 can make in its own.
class TAlrovat_50 : public TAlrovat_CímVáltozásIdőpontja
{
public:
    using TAlrovat_CímVáltozásIdőpontja::TAlrovat_CímVáltozásIdőpontja;
};

class TAlrovat_51 : public TAlrovat
{
public:
    TAlrovat_51(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *Anyavállalat = nullptr;
    TvkParentedNodeHandler *Leányvállalat = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

private:
    static const TChildDef<TAlrovat_51> Children[];
};

class TAlrovat_52 : public TAlrovat_CégmutatóVáltozásIdőpontja
{
public:
    using TAlrovat_CégmutatóVáltozásIdőpontja::TAlrovat_CégmutatóVáltozásIdőpontja;
};

// The balance-sheet date: a month and a day that make a date.
class TAlrovat_53 : public TAlrovat
{
public:
    TAlrovat_53(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // Month and day are plain text handlers and not a TDátum, because the balance-sheet date
    // recurs every year and so has no year to store.
    TvkParentedNodeHandler *MérlegfordulónapHónap = nullptr;
    TvkParentedNodeHandler *MérlegfordulónapNap = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    // Month and day can be judged as a pair only at the level of the entry, since a rule on one
    // child sees just half of the date. Day 31 is in range by itself but wrong with month 4.
    void DoQueryState() override;

private:
    static const TChildDef<TAlrovat_53> Children[];
};

// Who exercises the State's ownership rights: a non-natural person.
class TAlrovat_54 : public TAlrovat, public INTSzemély
{
public:
    TAlrovat_54(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // The same pair of methods as in TCégazonosító, so data of an organisation can be exchanged
    // through one record type. The entry has children for the name and the seat only, and none
    // from which the two registration numbers of the record could come.
    void GetNTSzemély(TNTSzemély &Record) override;
    // The registration number and the company registration number in Record have no child to go
    // to. Copying an organisation into this entry and back out again therefore loses them.
    void SetNTSzemély(const TNTSzemély &Record) override;

    TvkParentedNodeHandler *Név = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

private:
    static const TChildDef<TAlrovat_54> Children[];
};

class TAlrovat_56 : public TAlrovat
{
public:
    TAlrovat_56(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *CégiratNyelve = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

private:
    static const TChildDef<TAlrovat_56> Children[];
};

// A cross-border predecessor capital company.
class TAlrovat_63 : public TAlrovat
{
public:
    TAlrovat_63(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *TőkeegyesítőJogutódlásTípus = nullptr;
    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TEUID *EUID = nullptr;
    TvkParentedNodeHandler *NincsEUID = nullptr;
    TvkParentedNodeHandler *KülföldiNyilvántartásiSzám = nullptr;
    TvkParentedNodeHandler *KülföldiNyilvántartóHatóságNeve = nullptr;
    TvkParentedNodeHandler *TársaságElnevezése = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TvkParentedNodeHandler *TársaságiForma = nullptr;
    TDátum *ÁtalakulásDátuma = nullptr;

protected:
    void DoQueryState() override;
    // The counterpart of the warnings in TAlrovat_16: SJogelődÜtközés speaks of domestic and
    // foreign predecessors in the same request.
    void DoCheckWarning() override;

private:
    static const TChildDef<TAlrovat_63> Children[];
};

// A cross-border successor capital company. Its registration data are needed
// exactly while any of them, or an EUID (or the mark of having none), is given.
class TAlrovat_64 : public TAlrovat
{
public:
    TAlrovat_64(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *TőkeegyesítőJogutódlásTípus = nullptr;
    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TvkParentedNodeHandler *KülföldiNyilvántartásiSzám = nullptr;
    TvkParentedNodeHandler *KülföldiNyilvántartóHatóságNeve = nullptr;
    TEUID *EUID = nullptr;
    TvkParentedNodeHandler *NincsEUID = nullptr;
    TvkParentedNodeHandler *TársaságElnevezése = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TvkParentedNodeHandler *TársaságiForma = nullptr;
    TDátum *ÁtalakulásDátuma = nullptr;

protected:
    // The registration data make one another needed, so the requirement is worked out from what is
    // filled at the moment. A foreign registration number typed in alone makes the rest of the
    // group needed; once the whole group is empty again, none of it is.
    void UpdateState() override;
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    static const TChildDef<TAlrovat_64> Children[];
};

} // namespace Uvk4XMLGenerator
