#pragma once

// The ordered, owning list of every stripe reference of one paper, with the
// lookup from an attached frame to its reference, and the record of the
// focused reference with its two neighbours.
//
// Invariants: the list is sorted by Position.Y (while sorting is not
// suspended); a reference's position is the one before it plus that one's
// height; every attached frame of a listed reference is in the dictionary.

#include "Uvk4Stripe.h"

#include <QHash>

using TStripeReferenceDictionary = QHash<const TvkStripe *, TStripeReference *>;

class TStripeReferenceList : public TStripeReferenceObjectList
{
public:
    TStripeReferenceList();
    ~TStripeReferenceList() override;

    // At the end, below the last reference; returns its index.
    int Append(TStripeReference *Element);
    // After the reference at AfterIndex, moving the ones below down; at or past
    // the last one it appends.
    int InsertAfter(int AfterIndex, TStripeReference *NewElement);
    // -1 (nothing inserted) when AfterElement is not listed.
    int InsertAfter(TStripeReference *AfterElement, TStripeReference *NewElement);
    // In the place of the reference at BeforeIndex, moving it and the ones below down.
    int InsertBefore(int BeforeIndex, TStripeReference *NewElement);
    int InsertBefore(TStripeReference *BeforeElement, TStripeReference *NewElement);

    // Restacks the references after Index one below the other (frames stay put);
    // Index < 0 first puts the first reference at Y 0.
    void AlignElementsBelow(int Index);
    void AlignElementsBelow(TStripeReference *Element);
    void AlignAllElements();
    // Moves every reference after Index, and its attached frame, by MoveBy.
    void MoveElementsBelow(int MoveBy, int Index);
    void MoveElementsBelow(int MoveBy, TStripeReference *BelowElement);

    void Sort() override;
    void Sort(TComparer AComparer) override;
    // Nested suspension: sorting resumes (and sorts) when every DisableSorting
    // has had its EnableSorting.
    void DisableSorting();
    void EnableSorting();
    bool SortingEnabled() const { return FSortingEnabledCount <= 0; }

    TStripeReference *StripeReferenceOf(const TvkStripe *Stripe) const;
    // Also the reference's index (binary search); -1 when the frame has none.
    TStripeReference *StripeReferenceOf(const TvkStripe *Stripe, int &Index) const;
    // Maps the reference's current frame to it.
    void ReferenceStripe(TStripeReference *StripeReference);
    void DereferenceStripe(const TvkStripe *Stripe);

protected:
    void Notify(TStripeReference *Item, TListNotification Action) override;

private:
    // Suspends sorting for a scope, resuming it however the scope is left.
    class TSortingPause
    {
    public:
        explicit TSortingPause(TStripeReferenceList &List) : FList(List) { FList.DisableSorting(); }
        ~TSortingPause() { FList.EnableSorting(); }
        TSortingPause(const TSortingPause &) = delete;
        TSortingPause &operator=(const TSortingPause &) = delete;

    private:
        TStripeReferenceList &FList;
    };

    int Height(int Index) const;

    int FSortingEnabledCount = 0;
    TStripeReferenceDictionary FStripeReferenceDictionary;
};

// The reference whose frame holds the focus and its neighbours in the list;
// their frames are never released while the user types in them.
struct TFocusedStripeReferences
{
    TStripeReference *Focused = nullptr;
    TStripeReference *Previous = nullptr;
    TStripeReference *Next = nullptr;

    void Clear()
    {
        Focused = nullptr;
        Previous = nullptr;
        Next = nullptr;
    }
    bool Contains(const TStripeReference *Reference) const
    {
        return Reference == Focused || Reference == Previous || Reference == Next;
    }
};
