#pragma once

// Child tables: the typed constructors of the three document models build their
// children from a table, one row per child in schema order, so the binding rule
// (adopt the loaded child at the running position or create it, then refuse what
// is left) is written once.
//
// A table:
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
#include "framework/model/Uvk4NodeHandlerList.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

// A table's texts are static: the strings refer to them instead of copying
// them, as a large document makes hundreds of thousands of handlers from them.
inline QString ChildTableText(const char16_t *Text)
{
    if (!Text)
        return QString();
    const size_t length = std::char_traits<char16_t>::length(Text);
    return length ? QString::fromRawData(reinterpret_cast<const QChar *>(Text), qsizetype(length))
                  : QString::fromUtf16(Text);
}

template <class>
struct TMemberOf;
template <class C, class T>
struct TMemberOf<T *C::*>
{
    using Class = C;
    using Type = T;
};

// The handler base whose factories build an owner's children: the court form's
// parented handler, unless the owner names another as TChildBase (the founding
// document's handlers do). Owner must be complete where a table is used.
template <class Owner>
struct TChildBaseOf
{
    using Type = TvkParentedNodeHandler;
};
template <class Owner>
    requires requires { typename Owner::TChildBase; }
struct TChildBaseOf<Owner>
{
    using Type = typename Owner::TChildBase;
};
template <class Owner>
using TChildBase = typename TChildBaseOf<Owner>::Type;

// Makes the handler type of Field under Self at Position (mandatory with the
// message when one is given) and stores it in Field.
template <auto Field>
TChildBase<typename TMemberOf<decltype(Field)>::Class> *Into(typename TMemberOf<decltype(Field)>::Class *Self,
                                                             const QString &Name, int &Position,
                                                             const QString &MandatoryMessage)
{
    using T = typename TMemberOf<decltype(Field)>::Type;
    using B = TChildBase<typename TMemberOf<decltype(Field)>::Class>;
    T *handler = MandatoryMessage.isNull() ? B::template Create<T>(Self, Name, Position)
                                           : B::template CreateAsMandatory<T>(Self, Name, Position, MandatoryMessage);
    Self->*Field = handler;
    return handler;
}

enum TChildFlag : std::uint8_t {
    cfNone = 0,
    // An adopted text of exactly "1" (an older file's flag) becomes "true".
    cfOneToTrue = 1,
    // Kept in the clean copy even when unchanged.
    cfMustKeep = 2,
    // Edited through a control whose errors show on the control itself.
    cfXMLInput = 4,
    // Optional; the message is kept for when the element is made mandatory later.
    cfMessageOnly = 8,
};

template <class Owner>
struct TChildDef
{
    const char16_t *Name;
    // Nil for a row that builds no handler of its own (a repeated element's list).
    TChildBase<Owner> *(*Make)(Owner *Self, const QString &Name, int &Position, const QString &MandatoryMessage);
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
        TChildBase<Owner> *handler = def.Make(Self, ChildTableText(def.Name), Position, ChildTableText(def.MandatoryMessage));
        if (!handler)
            continue;
        if (def.Flags & cfMessageOnly)
            handler->SetMandatory(false);
        if (def.DefaultValue)
            handler->SetDefaultValue(ChildTableText(def.DefaultValue));
        if (def.QueryState)
            handler->SetOnQueryState(TQueryState(Self, def.QueryState));
        if (def.Flags & cfMustKeep)
            handler->SetMustKeep(true);
        if (def.Flags & cfXMLInput)
            handler->SetXMLInput(true);
        if ((def.Flags & cfOneToTrue) && handler->GetCreationMethod() == xcmLoaded
            && handler->GetXMLNode().isTextElement() && handler->GetXMLNode().peekText() == QLatin1String("1"))
            handler->GetXMLNode().setText(QStringLiteral("true"));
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

// A child handler made on first use: an optional block that is absent from the
// file is neither built nor put into the DOM with its parent (a large request
// would carry hundreds of thousands of empty places), but only when something
// asks for it. Reading the field through -> or as T* makes it; IfMade() tells
// without making it. The owner sets Deferred (or Made) in its constructor.
template <class T, class Owner>
class TMadeOnDemand
{
public:
    using TMake = T *(Owner::*)();

    TMadeOnDemand() = default;
    TMadeOnDemand(const TMadeOnDemand &) = delete;
    TMadeOnDemand &operator=(const TMadeOnDemand &) = delete;

    void Made(T *Handler) { FHandler = Handler; }
    void Deferred(Owner *Self, TMake Make)
    {
        FOwner = Self;
        FMake = Make;
    }

    T *IfMade() const { return FHandler; }
    T *get() const
    {
        if (!FHandler && FOwner)
            FHandler = (FOwner->*FMake)();
        return FHandler;
    }
    operator T *() const { return get(); }
    T *operator->() const { return get(); }

private:
    mutable T *FHandler = nullptr;
    Owner *FOwner = nullptr;
    TMake FMake = nullptr;
};
