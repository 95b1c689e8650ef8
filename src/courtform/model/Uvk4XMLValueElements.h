/*
 * Declares handlers that sit on XML nodes and either check one text value or hold typed pointers
 * to their children. The constructors take a parent handler, a node name and a position by
 * reference, and pass all three to TvkParentedNodeHandler. The messages are inline constants with
 * static storage, so tables and checks can keep plain pointers to them. Where a child has a
 * checking type such as TPénznem, the check runs through that child's own overrides, and the
 * parent class needs no code for it. Child pointers are null until the constructor that builds
 * them has run.
 */
#pragma once

// The smaller types of the court registry's request schema: value elements
// with one check each (currency, EUID, e-mail, extent of a voting right,
// sole-trader number), share and bond data, and the authority of a foreign
// enterprise, the service place of a bailiff and a member of a notary office.

#include "courtform/model/Uvk4XMLElementTypes.h"
#include "courtform/model/Uvk4XMLGeneratorCommon.h"

#include <QString>

namespace Uvk4XMLGenerator {

// --- messages ----------------------------------------------------------------

inline constexpr char16_t SPénznemFormátum[] =
    u"A megadott pénznem formátuma nem megfelelő.\r\n"
    u"Kérjük használja az ISO 4217 szabványnak megfelelő hárombetűs rövidítést, pl. HUF";
// Used for a warning and not for an error, so the text speaks of a risk of rejection and not of a
// wrong entry.
inline constexpr char16_t SPénznemIsmeretlen[] =
    u"A megadott pénznem nem szerepel az ISO 4217 szabványban, ami a kérelem elutasításához vezethet.";
inline constexpr char16_t SEUIDFormátum[] =
    u"A megadott EUID formátuma nem megfelelő.\r\n"
    u"Helyesen pl.: HUOCCSZ.01-23-456789";
inline constexpr char16_t SHibásEmail[] = u"Hibás e-mail cím.";
// Set through SetOwnError and also shown on the input control, unlike the other format messages.
inline constexpr char16_t SSzavazatiJogFormátum[] = u"A szavazati jog terjedelmének formátuma hibás.";
inline constexpr char16_t SEgyéniVállalkozóiSzámHibás[] =
    u"Az egyéni vállalkozói nyilvántartási szám kitöltése nem megfelelő.";

// This and the mandatory messages below stand in the child tables, each tied to one child. A child
// whose row has no message is not demanded by its table.
inline constexpr char16_t SRészvényDarabKötelező[] = u"A részvények darabszámát kötelező megadni.";
inline constexpr char16_t SRészvényNévértékKötelező[] = u"A részvények névértékét kötelező megadni.";
inline constexpr char16_t SRészvényPénznemKötelező[] = u"A részvények pénznemét kötelező megadni.";
inline constexpr char16_t SRészvénySzövegesenKötelező[] = u"A részvények összértékét kötelező szövegesen megadni.";
// Used by TRészvényX alone, as the plain share has no such child.
inline constexpr char16_t SRészvényfajtaKötelező[] = u"A részvényfajta megadása kötelező.";
inline constexpr char16_t SKötvényDarabKötelező[] = u"A kötvények darabszámát kötelező megadni.";
inline constexpr char16_t SKötvényNévértékKötelező[] = u"A kötvények névértékét kötelező megadni.";
inline constexpr char16_t SKötvényPénznemKötelező[] = u"A kötvények pénznemét kötelező megadni.";
inline constexpr char16_t SKötvénySzövegesenKötelező[] = u"A kötvények összértékét kötelező szövegesen megadni.";
inline constexpr char16_t SBíróságJelzőszámKötelező[] = u"A bíróság jelzőszámának megadása kötelező.";
inline constexpr char16_t SBíróságNeveKötelező[] = u"A bíróság nevének megadása kötelező.";
inline constexpr char16_t SBíróságCímeKötelező[] = u"A bíróság címének megadása kötelező.";
// Reports a missing extent; one that is filled but malformed gets SSzavazatiJogFormátum instead.
inline constexpr char16_t SSzavazatiJogKötelező[] = u"A szavazati jog terjedelmének megadása kötelező.";

// --- value elements ------------------------------------------------------------

class TPénznem : public TvkParentedNodeHandler
{
public:
    using TvkParentedNodeHandler::TvkParentedNodeHandler;

protected:
    // Turns a malformed code into an error and marks the element as the source of it.
    void DoQueryState() override;
    // Runs the second, milder test against the known codes. It overrides a different hook, so a
    // code that is well formed but unknown does not become an error through it.
    void DoCheckWarning() override;
};

// Needs no setting at construction, so it inherits the base constructors and adds only the format
// check.
class TEUID : public TvkParentedNodeHandler
{
public:
    using TvkParentedNodeHandler::TvkParentedNodeHandler;

protected:
    void DoQueryState() override;
};

// Has a constructor of its own because XML input must be switched on for it.
class TEmailCím : public TvkParentedNodeHandler
{
public:
    TEmailCím(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

protected:
    void DoQueryState() override;
};

// Drives its input control as well as its state, so the display has to be updated on success too,
// not just on failure.
class TSzavazatiJogTerjedelme : public TvkParentedNodeHandler
{
public:
    TSzavazatiJogTerjedelme(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

protected:
    void DoQueryState() override;
};

// Follows the pattern of TEmailCím: XML input is switched on at construction, and the test skips
// an unfilled number.
class TEgyéniVállalkozóiNyilvántartásiSzám : public TvkParentedNodeHandler
{
public:
    TEgyéniVállalkozóiNyilvántartásiSzám(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                         int &Position);

protected:
    void DoQueryState() override;
};

// --- shares and bonds ----------------------------------------------------------

// The four data of a share; its two forms check for unexpected content.
class TRészvényBase : public TvkParentedNodeHandler
{
public:
    // Sets the four pointers before the body of a derived constructor starts. It does not look for
    // surplus nodes, because only the derived class knows what may follow.
    TRészvényBase(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // These are raw pointers to the child handlers; the class has no destructor of its own and
    // does not delete them.
    TvkParentedNodeHandler *Darab = nullptr;
    TvkParentedNodeHandler *Névérték = nullptr;
    // Typed as TPénznem so that the currency format check and the warning for unknown codes apply
    // to it.
    TPénznem *Pénznem = nullptr;
    // Stands last in the table. Both derived constructors take its node index as the end of the
    // common part, so a child added behind it here would require a change in them as well.
    TvkParentedNodeHandler *Szövegesen = nullptr;

private:
    static const TChildDef<TRészvényBase> Children[];
};

// Adds no children; it only rules out nodes after the four common ones.
class TRészvény : public TRészvényBase
{
public:
    TRészvény(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
};

// A share with its kind, class and series before the four data and its name after them.
class TRészvényX : public TRészvényBase
{
public:
    TRészvényX(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // These null initialisers run after the base constructor and before this class's own
    // constructor body. The children must therefore be built in that body, since a pointer stored
    // any earlier would be reset to null.
    TvkParentedNodeHandler *Részvényfajta = nullptr;
    TvkParentedNodeHandler *Részvényosztály = nullptr;
    TvkParentedNodeHandler *Sorozatszám = nullptr;
    TvkParentedNodeHandler *Név = nullptr;

private:
    // There are two tables because the four base children lie between the two groups in the XML.
    static const TChildDef<TRészvényX> ChildrenBefore[];
    static const TChildDef<TRészvényX> ChildrenAfter[];
};

// Repeats the four fields of TRészvényBase without deriving from it, so a change to one does not
// reach the other.
class TKötvény : public TvkParentedNodeHandler
{
public:
    TKötvény(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *Darab = nullptr;
    TvkParentedNodeHandler *Névérték = nullptr;
    TPénznem *Pénznem = nullptr;
    TvkParentedNodeHandler *Szövegesen = nullptr;

private:
    static const TChildDef<TKötvény> Children[];
};

// --- authorities -----------------------------------------------------------------

class TNyilvántartóHatóság : public TvkParentedNodeHandler
{
public:
    TNyilvántartóHatóság(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // Both may stay empty as far as the child table is concerned.
    TvkParentedNodeHandler *Név = nullptr;
    TvkParentedNodeHandler *NyilvántartásiSzám = nullptr;

private:
    static const TChildDef<TNyilvántartóHatóság> Children[];
};

class TSzolgálatiHely : public TvkParentedNodeHandler
{
public:
    TSzolgálatiHely(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TJelzőszám *JelzőSzám = nullptr;
    TvkParentedNodeHandler *BíróságNeve = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    // The only child of this class whose row has no mandatory message.
    TvkParentedNodeHandler *IlletékességKiterjesztése = nullptr;

private:
    static const TChildDef<TSzolgálatiHely> Children[];
};

class TKözjegyzőTagokAdatai : public TvkParentedNodeHandler
{
public:
    TKözjegyzőTagokAdatai(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // The specific type brings the percentage test and the display on the control with it.
    TSzavazatiJogTerjedelme *SzavazatiJogTerjedelme = nullptr;
    TTagoltCím *TagoltCím = nullptr;

private:
    static const TChildDef<TKözjegyzőTagokAdatai> Children[];
};

} // namespace Uvk4XMLGenerator
