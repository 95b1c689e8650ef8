#pragma once

// The items of a repeated element, in document order: built over the loaded
// XML (padded to the minimum), added and deleted together with their
// elements, made mandatory as the count asks, and reported to the enclosing
// handler. The items belong to the document like every handler; the sequence
// frees one only when it is deleted from it.

#include "founding/model/Uvk4LOXMLBase.h"

#include "platform/Event.h"

#include <QList>
#include <QString>

#include <climits>
#include <functional>
#include <memory>

namespace Uvk4LOXML {

inline constexpr int CUnbounded = INT_MAX;

// Makes one item handler of the item class at Position.
using TLOItemFactory = TLOParentedNodeHandler *(*)(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                                  int &Position);

template <class T>
TLOParentedNodeHandler *CreateLOItem(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
{
    return TLOParentedNodeHandler::Create<T>(ParentHandler, NodeName, Position);
}

template <class T>
inline constexpr TLOItemFactory LOItemClassOf = &CreateLOItem<T>;

template <class T = TLOParentedNodeHandler>
class TNamedSequence
{
public:
    using TListUpdated = std::function<void(TNamedSequence *Sender)>;

    TNamedSequence(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                   TLOItemFactory ItemsType, int MinOccurrences, int MaxOccurrences);
    TNamedSequence(const TNamedSequence &) = delete;
    TNamedSequence &operator=(const TNamedSequence &) = delete;
    // Forgets the items without touching them or their elements.
    virtual ~TNamedSequence();

    int Count() const { return static_cast<int>(FItems.size()); }
    T *Items(int Index) const { return FItems.at(Index); }
    T *operator[](int Index) const { return FItems.at(Index); }
    int IndexOf(T *Item) const { return static_cast<int>(FItems.indexOf(Item)); }
    const QList<T *> &List() const { return FItems; }

    bool CanAdd() const { return Count() < FMaxOccurrences; }
    // The last item can never be deleted.
    bool CanDelete() const { return Count() > std::max(FMinOccurrences, 1); }
    T *InsertNewItemBefore(T *Item);
    T *AddNewItemAfter(T *Item);
    // Drops the item's element (and everything below it) and frees the item.
    void Delete(int Index);
    void Remove(T *Item);
    // Takes the item out of the list only.
    T *Extract(T *Item);

    // Whether the sequence counts as filled.
    bool Changed() const;
    // Shows the items' states where they matter.
    void UpdateStatusDisplays();

    int GetMinOccurrences() const { return FMinOccurrences; }
    void SetMinOccurrences(int Value);
    int GetMaxOccurrences() const { return FMaxOccurrences; }
    TLOItemFactory GetItemsType() const { return FItemsType; }
    QString GetMandatoryMessage() const { return FMandatoryMessage; }
    void SetMandatoryMessage(const QString &Value);
    QString GetNodeName() const { return FNodeName; }
    void SetOnListUpdated(const TListUpdated &Value) { FOnListUpdated = Value; }

protected:
    virtual void ListUpdated();

private:
    void Added();
    void UpdateMandatory();
    // A lone optional item may stay empty; from the second on every item must be filled.
    bool MandatoryByCount() const { return FMinOccurrences > 0 || Count() >= 2; }
    void ReportToParent();
    T *MakeItem(int ElementIndex);

    TLOItemFactory FItemsType = nullptr;
    IvkXMLHandlerComponent *FParentHandler = nullptr;
    QString FNodeName;
    int FMaxOccurrences = CUnbounded;
    int FMinOccurrences = 0;
    bool Destroying = false;
    TListUpdated FOnListUpdated;
    QString FMandatoryMessage;
    QList<T *> FItems;
};

// --- implementation -------------------------------------------------------------

template <class T>
TNamedSequence<T>::TNamedSequence(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                                  TLOItemFactory ItemsType, int MinOccurrences, int MaxOccurrences)
    : FItemsType(ItemsType), FParentHandler(ParentHandler), FNodeName(NodeName), FMaxOccurrences(MaxOccurrences),
      FMinOccurrences(MinOccurrences)
{
    const vk::xml::Node parent = ParentHandler->GetXMLNode();
    auto skipNonElements = [&] {
        while (Position >= 0 && Position < parent.childCount() && !parent.child(Position).isElement())
            ++Position;
    };
    for (int i = 0; i < std::max(FMinOccurrences, 1); ++i) {
        skipNonElements();
        FItems.append(static_cast<T *>(FItemsType(ParentHandler, NodeName, Position)));
    }
    // The maximum is not applied while reading: a longer list loads whole.
    for (;;) {
        skipNonElements();
        if (Position < 0 || Position >= parent.childCount())
            break;
        if (parent.child(Position).localName() != NodeName)
            break;
        FItems.append(static_cast<T *>(FItemsType(ParentHandler, NodeName, Position)));
    }
    // A loaded list gets the flags adding would have given it: two empty
    // optional items must stay errors, or the next save drops them silently.
    for (T *item : FItems)
        item->SetMandatory(MandatoryByCount());
}

template <class T>
TNamedSequence<T>::~TNamedSequence()
{
    Destroying = true;
    FItems.clear();
}

template <class T>
T *TNamedSequence<T>::MakeItem(int ElementIndex)
{
    TvkNodeHandler *parent = dynamic_cast<TvkNodeHandler *>(FParentHandler);
    vk::xml::Node parentNode = parent->GetXMLNode();
    parentNode.insertChild(ElementIndex, parentNode.createChildElement(FNodeName));
    int position = ElementIndex;
    T *item = static_cast<T *>(FItemsType(FParentHandler, FNodeName, position));
    item->SetMandatoryMessage(FMandatoryMessage);
    return item;
}

template <class T>
T *TNamedSequence<T>::InsertNewItemBefore(T *Item)
{
    const int index = IndexOf(Item);
    T *item = MakeItem(Item->IndexOfXMLNode());
    FItems.insert(index, item);
    Added();
    return item;
}

template <class T>
T *TNamedSequence<T>::AddNewItemAfter(T *Item)
{
    const int index = IndexOf(Item) + 1;
    T *item = MakeItem(Item->IndexOfXMLNode() + 1);
    FItems.insert(index, item);
    Added();
    return item;
}

template <class T>
void TNamedSequence<T>::Delete(int Index)
{
    T *item = FItems.takeAt(Index);
    if (Destroying)
        return;
    vk::xml::Node element = item->GetXMLNode();
    TvkDocument *document = item->GetOwnerDocument();
    if (!element.isNull() && document) {
        // The item and every handler below it leave the document (and are
        // freed) before the element leaves the tree.
        document->UnregisterSubtree(element);
        element.parent().removeChild(element);
    } else {
        delete item;
    }
    UpdateMandatory();
    ListUpdated();
    ReportToParent();
}

template <class T>
void TNamedSequence<T>::Remove(T *Item)
{
    const int index = IndexOf(Item);
    if (index >= 0)
        Delete(index);
}

template <class T>
T *TNamedSequence<T>::Extract(T *Item)
{
    const int index = IndexOf(Item);
    if (index < 0)
        return nullptr;
    FItems.removeAt(index);
    if (!Destroying)
        ListUpdated();
    return Item;
}

template <class T>
void TNamedSequence<T>::Added()
{
    UpdateMandatory();
    ListUpdated();
    ReportToParent();
}

template <class T>
void TNamedSequence<T>::UpdateMandatory()
{
    const bool mandatory = MandatoryByCount();
    for (T *item : FItems) {
        item->SetMandatory(mandatory);
        item->InvalidateState();
    }
}

template <class T>
void TNamedSequence<T>::ReportToParent()
{
    if (FParentHandler)
        FParentHandler->ChildNodeChanged();
}

template <class T>
void TNamedSequence<T>::ListUpdated()
{
    if (FOnListUpdated)
        FOnListUpdated(this);
}

template <class T>
bool TNamedSequence<T>::Changed() const
{
    if (FMinOccurrences > 0) {
        if (Count() > FMinOccurrences)
            return true;
        for (T *item : FItems)
            if (item->Changed())
                return true;
        return false;
    }
    if (Count() == 0)
        return false;
    if (Count() == 1)
        return FItems.first()->Changed();
    return true;
}

template <class T>
void TNamedSequence<T>::UpdateStatusDisplays()
{
    const bool show = (FMinOccurrences > 0 ? Count() <= FMinOccurrences : Count() > 1) || Changed();
    for (T *item : FItems)
        if (item->GetStatusDisplayEnabled() != show)
            item->SetStatusDisplayEnabled(show);
}

template <class T>
void TNamedSequence<T>::SetMinOccurrences(int Value)
{
    if (Value == FMinOccurrences)
        return;
    FMinOccurrences = Value;
    UpdateMandatory();
}

template <class T>
void TNamedSequence<T>::SetMandatoryMessage(const QString &Value)
{
    if (Value == FMandatoryMessage)
        return;
    FMandatoryMessage = Value;
    for (T *item : FItems) {
        item->SetMandatoryMessage(Value);
        item->InvalidateState();
    }
}

using TLOSequence = TNamedSequence<TLOParentedNodeHandler>;

template <class>
struct TSequenceMemberOf;
template <class C, class T>
struct TSequenceMemberOf<T C::*>
{
    using Class = C;
};

// A child-table row of a repeated element: builds the sequence of Item at the
// running position into Field (the message, when given, goes to every item).
// No handler of its own comes back.
template <auto Field, class Item, int Min, int Max>
TLOParentedNodeHandler *SequenceInto(typename TSequenceMemberOf<decltype(Field)>::Class *Self, const QString &Name,
                                     int &Position, const QString &MandatoryMessage)
{
    auto sequence = std::make_unique<TLOSequence>(Self, Name, Position, LOItemClassOf<Item>, Min, Max);
    if (!MandatoryMessage.isNull())
        sequence->SetMandatoryMessage(MandatoryMessage);
    Self->*Field = std::move(sequence);
    return nullptr;
}

// A parent's Changed that also counts its repeated element: the sequence's
// state is refreshed on the way, so its status display follows the parent.
template <class SequencePtr>
bool ChangedWithSequence(bool OwnChanged, const SequencePtr &Sequence)
{
    if (!Sequence)
        return OwnChanged;
    const bool changed = Sequence->Changed() || OwnChanged;
    Sequence->UpdateStatusDisplays();
    return changed;
}

} // namespace Uvk4LOXML
