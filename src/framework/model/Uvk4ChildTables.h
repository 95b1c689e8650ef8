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
// asks for it. Reading the field through -> or as T* makes it, at the place it
// would have had (after its predecessor's element); IfMade() tells without
// making it. A block present in the file, or a mandatory one, is made at once.
class TOnDemandPlace
{
public:
    TOnDemandPlace() = default;
    TOnDemandPlace(const TOnDemandPlace &) = delete;
    TOnDemandPlace &operator=(const TOnDemandPlace &) = delete;

    TvkNodeHandler *MadeHandler() const { return FMade; }
    // Another place left before this one right after the same predecessor: if
    // it is made first, this one goes after it.
    void SetPrevious(const TOnDemandPlace *Previous) { FPrevious = Previous; }

protected:
    // The child index where the element goes.
    int InsertionIndex() const
    {
        for (const TOnDemandPlace *before = FPrevious; before && before->FAfter == FAfter; before = before->FPrevious)
            if (before->FMade)
                return before->FMade->GetXMLNode().indexInParent() + 1;
        return FAfter ? FAfter->GetXMLNode().indexInParent() + 1 : 0;
    }

    TvkNodeHandler *FMade = nullptr;
    // The handler of the element before it when it was left (nil: the first).
    TvkNodeHandler *FAfter = nullptr;
    const TOnDemandPlace *FPrevious = nullptr;
};

template <class T, class Owner>
class TMadeOnDemand : public TOnDemandPlace
{
public:
    // Settings the owner gives the handler once it is made.
    using TConfigure = void (Owner::*)(T *Made);

    void Made(T *Handler)
    {
        FHandler = Handler;
        FMade = Handler;
    }
    // Left until first asked for, at Position under Self (Position stays: the
    // next row starts where this one would have).
    void Deferred(Owner *Self, const QString &Name, int Position, TConfigure Configure = nullptr)
    {
        FOwner = Self;
        FName = Name;
        FConfigure = Configure;
        const vk::xml::Node parent = Self->GetXMLNode();
        const vk::xml::Node before = Position > 0 ? parent.child(Position - 1) : vk::xml::Node();
        FAfter = before.isNull() ? nullptr : Self->GetOwnerDocument()->GetHandler(before);
    }

    T *IfMade() const { return FHandler; }
    // Left for later and not made yet.
    bool Pending() const { return !FHandler && FOwner; }
    // Left for later under the element name Name and not made yet.
    bool PendingAs(const QString &Name) const { return Pending() && FName == Name; }
    // Makes it when it is the pending child Name; its handler, else nil.
    TvkNodeHandler *MakeIfPendingAs(const QString &Name) { return PendingAs(Name) ? get() : nullptr; }
    T *get() const
    {
        if (!FHandler && FOwner)
            const_cast<TMadeOnDemand *>(this)->Make();
        return FHandler;
    }
    operator T *() const { return get(); }
    T *operator->() const { return get(); }

private:
    void Make()
    {
        int position = InsertionIndex();
        T *made = TChildBase<Owner>::template Create<T>(FOwner, FName, position);
        Made(made);
        if (FConfigure)
            (FOwner->*FConfigure)(made);
        if (TvkDocument *document = FOwner->GetOwnerDocument())
            document->NoteMadeOnDemand(made);
    }

    T *FHandler = nullptr;
    Owner *FOwner = nullptr;
    QString FName;
    TConfigure FConfigure = nullptr;
};

template <class C, class T, class O>
struct TMemberOf<TMadeOnDemand<T, O> C::*>
{
    using Class = C;
    using Type = T;
};

// True when the element Name is among Parent's children from Position on,
// where a row built there would adopt it.
inline bool InFileFrom(const vk::xml::Node &Parent, const QString &Name, int Position)
{
    for (vk::xml::Node child = Parent.child(SkipCommentsAt(Parent, Position)); !child.isNull();
         child = child.nextSibling())
        if (child.isElementNamed(Name))
            return true;
    return false;
}

// A table row for a TMadeOnDemand field: made at once when the file has the
// element from Position on or when the row is mandatory, else left for later.
// The owner names the settings the made handler gets as Owner::Configure<Field>
// when it has any (see OnDemandConfigure).
template <auto Field, auto Configure = nullptr>
TChildBase<typename TMemberOf<decltype(Field)>::Class> *OnDemand(typename TMemberOf<decltype(Field)>::Class *Self,
                                                                const QString &Name, int &Position,
                                                                const QString &MandatoryMessage)
{
    using Owner = typename TMemberOf<decltype(Field)>::Class;
    using T = typename TMemberOf<decltype(Field)>::Type;
    using B = TChildBase<Owner>;
    auto &place = Self->*Field;
    if (!MandatoryMessage.isNull() || InFileFrom(Self->GetXMLNode(), Name, Position)) {
        T *handler = MandatoryMessage.isNull() ? B::template Create<T>(Self, Name, Position)
                                               : B::template CreateAsMandatory<T>(Self, Name, Position, MandatoryMessage);
        place.Made(handler);
        return handler;
    }
    place.Deferred(Self, Name, Position, Configure);
    return nullptr;
}
