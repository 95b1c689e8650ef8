/*
 * Keeps a paper's stripe references stacked by Y and maps attached frames back to them. Inserting
 * shifts the lower references and their frames to open a gap, while aligning recomputes positions
 * from heights and leaves frames alone. List changes arrive in Notify, which updates the
 * dictionary and then sorts unless a pause is open. The overloads taking an element find its index
 * by binary search, so positions must be in order when they are called.
 */
#include "UStripeReferenceList.h"

TStripeReferenceList::TStripeReferenceList() : TStripeReferenceObjectList(true) {}

TStripeReferenceList::~TStripeReferenceList()
{
    // No point keeping the order of a list that is going away.
    DisableSorting();
    // Cleared here because, once the base destructor runs, virtual calls no longer reach this
    // class's Notify.
    Clear();
    FStripeReferenceDictionary.clear();
}

int TStripeReferenceList::Height(int Index) const
{
    return Items(Index)->GetSize().height();
}

int TStripeReferenceList::Append(TStripeReference *Element)
{
    if (!Element)
        return -1;
    if (Count() == 0)
        Element->SetPosition(QPoint(0, 0));
    else {
        const TStripeReference *LastElement = Last();
        // Set before Add, whose notification may sort by it: below a last reference at Y 120 with
        // height 30 this gives 150.
        Element->SetPosition(LastElement->GetPosition() + QPoint(0, LastElement->GetSize().height()));
    }
    const int Index = Add(Element);
    return SortingEnabled() ? BinarySearchIndexOf(Element) : Index;
}

int TStripeReferenceList::InsertAfter(int AfterIndex, TStripeReference *NewElement)
{
    if (!NewElement)
        return -1;
    TSortingPause Pause(*this);
    if (AfterIndex > Count() - 2)
        return Append(NewElement);
    if (AfterIndex < 0)
        return InsertBefore(0, NewElement);
    const TStripeReference *After = Items(AfterIndex);
    // Opens the gap first: with heights 20 and 30 at Y 0 and 20, a new height of 10 after index 0
    // moves the second to 30, and the new one goes to 20.
    MoveElementsBelow(NewElement->GetSize().height(), AfterIndex);
    NewElement->SetPosition(After->GetPosition() + QPoint(0, After->GetSize().height()));
    Insert(AfterIndex + 1, NewElement);
    return AfterIndex + 1;
}

int TStripeReferenceList::InsertAfter(TStripeReference *AfterElement, TStripeReference *NewElement)
{
    const int Index = BinarySearchIndexOf(AfterElement);
    // An unlisted element must stop here, as -1 passed on would mean the top of the list.
    return Index < 0 ? -1 : InsertAfter(Index, NewElement);
}

int TStripeReferenceList::InsertBefore(int BeforeIndex, TStripeReference *NewElement)
{
    if (!NewElement)
        return -1;
    TSortingPause Pause(*this);
    if (BeforeIndex >= Count())
        return Append(NewElement);
    BeforeIndex = std::max(BeforeIndex, 0);
    // Read before the move below shifts this reference out of the place the new one takes.
    NewElement->SetPosition(Items(BeforeIndex)->GetPosition());
    MoveElementsBelow(NewElement->GetSize().height(), BeforeIndex - 1);
    Insert(BeforeIndex, NewElement);
    return BeforeIndex;
}

int TStripeReferenceList::InsertBefore(TStripeReference *BeforeElement, TStripeReference *NewElement)
{
    const int Index = BinarySearchIndexOf(BeforeElement);
    return Index < 0 ? -1 : InsertBefore(Index, NewElement);
}

void TStripeReferenceList::AlignElementsBelow(int Index)
{
    if (Count() == 0)
        return;
    TSortingPause Pause(*this);
    if (Index < 0) {
        TStripeReference *FirstElement = First();
        FirstElement->SetPosition(QPoint(FirstElement->GetPosition().x(), 0));
        Index = 0;
    }
    // Runs top down, since each Y builds on the one just set: heights 20, 30 and 10 from Y 0 give
    // 0, 20 and 50.
    for (int I = Index + 1; I < Count(); ++I) {
        const TStripeReference *Previous = Items(I - 1);
        TStripeReference *Element = Items(I);
        Element->SetPosition(QPoint(Element->GetPosition().x(), Previous->GetPosition().y() + Height(I - 1)));
    }
}

void TStripeReferenceList::AlignElementsBelow(TStripeReference *Element)
{
    const int Index = BinarySearchIndexOf(Element);
    // Passing on -1 would restack the whole list from Y 0.
    if (Index >= 0)
        AlignElementsBelow(Index);
}

void TStripeReferenceList::AlignAllElements()
{
    AlignElementsBelow(-1);
}

void TStripeReferenceList::MoveElementsBelow(int MoveBy, int Index)
{
    TSortingPause Pause(*this);
    for (int I = std::max(Index + 1, 0); I < Count(); ++I) {
        TStripeReference *Element = Items(I);
        Element->SetPosition(Element->GetPosition() + QPoint(0, MoveBy));
        if (TvkStripe *Stripe = Element->GetStripe())
            Stripe->move(Stripe->x(), Stripe->y() + MoveBy);
    }
}

void TStripeReferenceList::MoveElementsBelow(int MoveBy, TStripeReference *BelowElement)
{
    const int Index = BinarySearchIndexOf(BelowElement);
    // Here -1 would shift the whole list.
    if (Index >= 0)
        MoveElementsBelow(MoveBy, Index);
}

void TStripeReferenceList::Sort()
{
    if (SortingEnabled())
        TStripeReferenceObjectList::Sort();
}

void TStripeReferenceList::Sort(TComparer AComparer)
{
    if (SortingEnabled())
        TStripeReferenceObjectList::Sort(AComparer);
}

void TStripeReferenceList::DisableSorting()
{
    ++FSortingEnabledCount;
}

void TStripeReferenceList::EnableSorting()
{
    // Calls must pair: an extra one takes the count to -1, and the next DisableSorting only brings
    // it back to 0, where sorting still runs.
    --FSortingEnabledCount;
    if (FSortingEnabledCount <= 0)
        Sort();
}

TStripeReference *TStripeReferenceList::StripeReferenceOf(const TvkStripe *Stripe) const
{
    return FStripeReferenceDictionary.value(Stripe, nullptr);
}

TStripeReference *TStripeReferenceList::StripeReferenceOf(const TvkStripe *Stripe, int &Index) const
{
    TStripeReference *Reference = StripeReferenceOf(Stripe);
    Index = Reference ? BinarySearchIndexOf(Reference) : -1;
    return Reference;
}

void TStripeReferenceList::ReferenceStripe(TStripeReference *StripeReference)
{
    // Adds only: when a listed reference changes frames, the old frame's entry stays until
    // DereferenceStripe removes it.
    if (StripeReference && StripeReference->GetStripe())
        FStripeReferenceDictionary.insert(StripeReference->GetStripe(), StripeReference);
}

void TStripeReferenceList::DereferenceStripe(const TvkStripe *Stripe)
{
    if (Stripe)
        FStripeReferenceDictionary.remove(Stripe);
}

void TStripeReferenceList::Notify(TStripeReference *Item, TListNotification Action)
{
    if (Action == lnAdded)
        ReferenceStripe(Item);
    else if (Item) {
        // By value too: the frame may already be gone, and its address reused.
        DereferenceStripe(Item->GetStripe());
        FStripeReferenceDictionary.removeIf([Item](const auto &Entry) { return Entry.value() == Item; });
    }
    // Called once the dictionary has dropped Item, because the owning base may free it here.
    TStripeReferenceObjectList::Notify(Item, Action);
    Sort();
}
