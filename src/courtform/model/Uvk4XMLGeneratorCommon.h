#pragma once

// Plumbing shared by the court-form node handlers: the child tables from which
// typed constructors build their children, and the lookup of the enclosing
// registration request. TrimSpacesAndControls comes from UTextUtils.
//
// Every court-form handler lives in the namespace Uvk4XMLGenerator: the
// framework, the contract template and the founding document have classes of
// the same names (TDátum, TTermészetesSzemély, TCégmutató ...) that share
// nothing with these.
//
// The child tables (TChildDef, Into, BuildAllChildren) come from the framework.

#include "framework/model/UDocUtils.h"
#include "framework/model/Uvk4ChildTables.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4NodeHandlerList.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Uvk4XMLGenerator {

// Text is one of the static texts of this model: the string refers to it
// instead of copying it (handlers keep their messages and names for life).
inline QString Str(const char16_t *Text)
{
    return ChildTableText(Text);
}

// The text of a handler's node, read without side effects.
QString TextOf(IvkXMLHandlerComponent *Handler);

// Texts of the "true"/"false" and "igen"/"nem" flag vocabularies.
inline constexpr char16_t STrue[] = u"true";
inline constexpr char16_t SIgen[] = u"igen";
inline constexpr char16_t SNem[] = u"nem";
inline constexpr char16_t SOne[] = u"1";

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
