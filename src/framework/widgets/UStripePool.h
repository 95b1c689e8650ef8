#pragma once

// The pool of stripe frames, keyed by stripe class. A frame lent out is
// active; one given back waits on standby and is reused before any new frame
// is made (the last one returned first). The pool owns every frame it holds,
// even while a frame is parented to a paper.

#include "Uvk4Stripe.h"

#include <QPointer>

#include <memory>
#include <unordered_map>
#include <vector>

inline constexpr char16_t SStripeClassMissing[] = u"StripeClass missing";
inline constexpr char16_t SStripeUnassigned[] = u"Stripe unassigned";
inline constexpr char16_t SStripeClassMismatch[] = u"Stripe class mismatch: '%s' and '%s'";

// An owning list of frames. A frame deleted behind the list's back (by a
// parent widget) is skipped, never deleted twice.
class TStripeInstances
{
public:
    TStripeInstances() = default;
    TStripeInstances(const TStripeInstances &) = delete;
    TStripeInstances &operator=(const TStripeInstances &) = delete;
    ~TStripeInstances();

    int Count() const;
    void Add(TvkStripe *Stripe);
    bool Contains(const TvkStripe *Stripe) const;
    // Takes the frame out without freeing it; false when it is not listed.
    bool Extract(const TvkStripe *Stripe);
    // Takes the last frame out; nil when empty.
    TvkStripe *TakeLast();
    void Clear();

private:
    void Prune();
    std::vector<QPointer<TvkStripe>> FItems;
};

class TStripeTypePool
{
public:
    // Raises SStripeClassMissing for no class.
    explicit TStripeTypePool(TvkStripeClass StripeClass);

    TvkStripeClass GetStripeClass() const { return FStripeClass; }
    TvkStripe *GetStripe();
    // Raises SStripeUnassigned for nil and SStripeClassMismatch for a frame of another class.
    void ReturnStripe(TvkStripe *Stripe);
    void FreeStripe(TvkStripe *Value);
    void CountStripes(int &Active, int &Standby) const;
    bool IsActive(const TvkStripe *Stripe) const { return FActiveStripes.Contains(Stripe); }
    bool IsStandby(const TvkStripe *Stripe) const { return FStandbyStripes.Contains(Stripe); }

private:
    TStripeInstances FActiveStripes;
    TStripeInstances FStandbyStripes;
    TvkStripeClass FStripeClass;
};

class TStripePool
{
public:
    TStripePool() = default;
    TStripePool(const TStripePool &) = delete;
    TStripePool &operator=(const TStripePool &) = delete;
    ~TStripePool();

    TvkStripe *GetStripe(TvkStripeClass SC);
    void ReturnStripe(TvkStripe *Stripe);
    // Frees the frame, through its class's type pool when there is one.
    void FreeStripe(TvkStripe *Stripe);
    void RemoveStripeType(TvkStripeClass StripeClass);
    void Clear();
    void CountStripes(int &Active, int &Standby) const;
    void CountStripes(int &Active, int &Standby, TvkStripeClass StripeClass) const;
    TStripeTypePool *TypePool(TvkStripeClass StripeClass) const;

private:
    TStripeTypePool &TypePoolFor(TvkStripeClass StripeClass);

    std::unordered_map<TvkStripeClass, std::unique_ptr<TStripeTypePool>> FStripeTypePoolCollection;
};
