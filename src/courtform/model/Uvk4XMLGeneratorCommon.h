#pragma once

// Plumbing shared by the court-form node handlers: the child tables from which
// typed constructors build their children, and the lookup of the enclosing
// registration request. Delphi's Trim (DelphiTrim) comes from UTextUtils.
//
// Every court-form handler lives in the namespace Uvk4XMLGenerator: the
// framework, the contract template and the founding document have classes of
// the same names (TDátum, TTermészetesSzemély, TCégmutató ...) that share
// nothing with these.
//
// A child table lists a class's children in schema order, one row each:
//
//     const TChildDef<TPélda> TPélda::Children[] = {
//         {.Name = u"Név", .Make = Into<&TPélda::Név>, .MandatoryMessage = SNévKötelező},
//         {.Name = u"Kelt", .Make = Into<&TPélda::Kelt>},
//     };
//     TPélda::TPélda(IvkXMLHandlerComponent *Parent, const QString &NodeName, int &Position)
//         : TvkParentedNodeHandler(Parent, NodeName, Position)
//     {
//         BuildAllChildren(this, Children);
//     }
//
// A constructor that adjusts its children before the check for unexpected
// content calls BuildChildren and CheckNoUnexpectedNode itself.
//
// Into<&Class::Field> makes the field's own type (through the framework's
// factories) and stores the handler in the field.

#include "framework/model/UDocUtils.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4NodeHandlerList.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Uvk4XMLGenerator {

inline QString Str(const char16_t *Text)
{
    return Text ? QString::fromUtf16(Text) : QString();
}

// The text of a handler's node, read without side effects.
QString TextOf(IvkXMLHandlerComponent *Handler);

// Texts of the "true"/"false" and "igen"/"nem" flag vocabularies.
inline constexpr char16_t STrue[] = u"true";
inline constexpr char16_t SIgen[] = u"igen";
inline constexpr char16_t SNem[] = u"nem";
inline constexpr char16_t SOne[] = u"1";

// --- child tables ------------------------------------------------------------

template <class>
struct TMemberOf;
template <class C, class T>
struct TMemberOf<T *C::*>
{
    using Class = C;
    using Type = T;
};

// Makes the handler type of Field under Self at Position (mandatory with the
// message when one is given) and stores it in Field.
template <auto Field>
TvkParentedNodeHandler *Into(typename TMemberOf<decltype(Field)>::Class *Self, const QString &Name, int &Position,
                             const QString &MandatoryMessage)
{
    using T = typename TMemberOf<decltype(Field)>::Type;
    T *handler = MandatoryMessage.isNull()
                     ? TvkParentedNodeHandler::Create<T>(Self, Name, Position)
                     : TvkParentedNodeHandler::CreateAsMandatory<T>(Self, Name, Position, MandatoryMessage);
    Self->*Field = handler;
    return handler;
}

enum TChildFlag : std::uint8_t {
    cfNone = 0,
    // An adopted text of exactly "1" (an older file's flag) becomes "true".
    cfOneToTrue = 1,
    // Kept in the clean copy even when unchanged.
    cfMustKeep = 2,
};

template <class Owner>
struct TChildDef
{
    const char16_t *Name;
    TvkParentedNodeHandler *(*Make)(Owner *Self, const QString &Name, int &Position, const QString &MandatoryMessage);
    const char16_t *MandatoryMessage = nullptr; // optional without one
    const char16_t *DefaultValue = nullptr;
    void (Owner::*QueryState)(IvkXMLHandlerComponent *Sender) = nullptr; // the child's OnQueryState
    std::uint8_t Flags = cfNone;
};

// Builds the rows in order at the running Position.
template <class Owner, std::size_t N>
void BuildChildren(Owner *Self, const TChildDef<Owner> (&Defs)[N], int &Position)
{
    for (const TChildDef<Owner> &def : Defs) {
        TvkParentedNodeHandler *handler = def.Make(Self, Str(def.Name), Position, Str(def.MandatoryMessage));
        if (def.DefaultValue)
            handler->SetDefaultValue(Str(def.DefaultValue));
        if (def.QueryState)
            handler->SetOnQueryState(TQueryState(Self, def.QueryState));
        if (def.Flags & cfMustKeep)
            handler->SetMustKeep(true);
        if ((def.Flags & cfOneToTrue) && handler->GetCreationMethod() == xcmLoaded
            && handler->GetXMLNode().isTextElement() && handler->GetXMLNode().peekText() == Str(SOne))
            handler->GetXMLNode().setText(Str(STrue));
    }
}

// The whole build of an element whose children are exactly the rows of Defs:
// builds them from the first child on and rejects anything after them.
template <class Owner, std::size_t N>
void BuildAllChildren(Owner *Self, const TChildDef<Owner> (&Defs)[N])
{
    int P = 0;
    BuildChildren(Self, Defs, P);
    CheckNoUnexpectedNode(Self->GetXMLNode(), P);
}

// An integer from Low to High (optionally signed) written without blanks.
bool IsIntInRange(const QString &Text, int Low, int High);

// The state so far is vksOK or vksWarning: the later rules of a handler run
// only while it is.
bool IsUsable(IvkXMLHandlerComponent *Handler);
// State and hint of a failed rule.
void SetError(IvkXMLHandlerComponent *Handler, const QString &Message);
void SetWarning(IvkXMLHandlerComponent *Handler, const QString &Message);
// A rule's error that belongs on the handler's own control.
void SetOwnError(IvkXMLHandlerComponent *Handler, const QString &Message);

// The entry's "Törölve" flag is "true": a change request deletes it.
bool IsMarkedDeleted(TAlrovat *Entry);

// Exactly one (RequireOne) or at most one of the handlers is filled.
bool IsExclusiveFill(bool RequireOne, std::initializer_list<IvkXMLHandlerComponent *> Handlers);
// Whether any of the handlers is filled.
bool AnyFilled(std::initializer_list<IvkXMLHandlerComponent *> Handlers);

// --- the enclosing registration request --------------------------------------

// Implemented by the registration request: the lists of the natural and the
// non-natural persons built anywhere under it. The request must create both
// lists before it builds its children.
class IRegistrationRequestPersons
{
public:
    virtual TNodeHandlerList *GetTermészetesSzemélyekNHList() = 0;
    virtual TNodeHandlerList *GetNemTermészetesSzemélyekNHList() = 0;

protected:
    virtual ~IRegistrationRequestPersons() = default;
};

// The first ancestor of Handler that is a registration request, or nil.
IRegistrationRequestPersons *FindRegistrationRequestHandler(IvkXMLHandlerComponent *Handler);
// Appends Handler to the natural or the non-natural persons of its registration
// request; nothing outside a registration request.
void RegisterNaturalPerson(TvkNodeHandler *Handler);
void RegisterNonNaturalPerson(TvkNodeHandler *Handler);

} // namespace Uvk4XMLGenerator
