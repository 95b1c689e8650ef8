/*
 * Lends out stripe frames by class and takes them back for reuse. The outer pool finds or makes
 * one type pool for a class, and that type pool moves the frame between its active and standby
 * lists. The lists hold guarded pointers, so a frame destroyed elsewhere turns null and drops out
 * of counts and reuse. Destroying a pool deletes the frames still lent out as well, so borrowers
 * must let go of them first.
 */
#include "UStripePool.h"

#include "platform/Exception.h"

#include <algorithm>

namespace {

QString FormatMismatch(const QString &StripeClassName, const QString &PoolClassName)
{
    QString Text = QString::fromUtf16(SStripeClassMismatch);
    const QString Names[] = {StripeClassName, PoolClassName};
    qsizetype From = 0;
    for (const QString &Name : Names) {
        const qsizetype At = Text.indexOf(QLatin1String("%s"), From);
        if (At < 0)
            break;
        Text.replace(At, 2, Name);
        // Searching on behind the inserted name keeps a %s inside it from being filled: with "TA"
        // put in at 24, the next search starts at 26.
        From = At + Name.size();
    }
    return Text;
}

} // namespace

// --- TStripeInstances

TStripeInstances::~TStripeInstances()
{
    Clear();
}

void TStripeInstances::Prune()
{
    std::erase_if(FItems, [](const QPointer<TvkStripe> &P) { return P.isNull(); });
}

int TStripeInstances::Count() const
{
    return static_cast<int>(std::count_if(FItems.begin(), FItems.end(), [](const QPointer<TvkStripe> &P) { return !P.isNull(); }));
}

void TStripeInstances::Add(TvkStripe *Stripe)
{
    // Duplicates are not checked here; a frame listed twice could be lent out twice, so the caller
    // must rule that out.
    Prune();
    if (Stripe)
        FItems.emplace_back(Stripe);
}

bool TStripeInstances::Contains(const TvkStripe *Stripe) const
{
    // Without the null test, a null argument would match the entry of a destroyed frame.
    return Stripe && std::any_of(FItems.begin(), FItems.end(), [Stripe](const QPointer<TvkStripe> &P) { return P == Stripe; });
}

bool TStripeInstances::Extract(const TvkStripe *Stripe)
{
    const auto It = std::find_if(FItems.begin(), FItems.end(), [Stripe](const QPointer<TvkStripe> &P) { return P == Stripe; });
    if (!Stripe || It == FItems.end())
        return false;
    FItems.erase(It);
    return true;
}

TvkStripe *TStripeInstances::TakeLast()
{
    // Pruning first means the last entry is a live frame, so null can only mean an empty list; the
    // loop in Clear relies on that.
    Prune();
    if (FItems.empty())
        return nullptr;
    TvkStripe *Stripe = FItems.back();
    FItems.pop_back();
    return Stripe;
}

void TStripeInstances::Clear()
{
    // Taken out before it is freed: a frame's destructor may reach the pool.
    while (TvkStripe *Stripe = TakeLast())
        delete Stripe;
}

// --- TStripeTypePool

TStripeTypePool::TStripeTypePool(TvkStripeClass StripeClass) : FStripeClass(StripeClass)
{
    if (!StripeClass)
        throw vk::Exception(QString::fromUtf16(SStripeClassMissing));
}

TvkStripe *TStripeTypePool::GetStripe()
{
    TvkStripe *Stripe = FStandbyStripes.TakeLast();
    if (!Stripe) {
        Stripe = FStripeClass->Create();
        // Many frames of one class live side by side.
        Stripe->setObjectName(QString());
    }
    FActiveStripes.Add(Stripe);
    return Stripe;
}

void TStripeTypePool::ReturnStripe(TvkStripe *Stripe)
{
    // Both checks come before the lists change, so a refused frame stays where it was. A second
    // return leaves one standby entry, since Contains keeps out another.
    if (!Stripe)
        throw vk::Exception(QString::fromUtf16(SStripeUnassigned));
    if (!FStripeClass->IsInstance(Stripe))
        throw vk::Exception(FormatMismatch(Stripe->ClassType()->Name, FStripeClass->Name));
    FActiveStripes.Extract(Stripe);
    if (!FStandbyStripes.Contains(Stripe))
        FStandbyStripes.Add(Stripe);
}

void TStripeTypePool::FreeStripe(TvkStripe *Value)
{
    if (!Value)
        return;
    if (!FActiveStripes.Extract(Value))
        FStandbyStripes.Extract(Value);
    // Deleted even when neither list held it.
    delete Value;
}

void TStripeTypePool::CountStripes(int &Active, int &Standby) const
{
    Active = FActiveStripes.Count();
    Standby = FStandbyStripes.Count();
}

// --- TStripePool

TStripePool::~TStripePool()
{
    Clear();
}

TStripeTypePool *TStripePool::TypePool(TvkStripeClass StripeClass) const
{
    const auto It = FStripeTypePoolCollection.find(StripeClass);
    return It == FStripeTypePoolCollection.end() ? nullptr : It->second.get();
}

TStripeTypePool &TStripePool::TypePoolFor(TvkStripeClass StripeClass)
{
    if (TStripeTypePool *Pool = TypePool(StripeClass))
        return *Pool;
    // The constructor throws for a null class before the map is touched, so no entry for it is
    // left behind.
    auto Pool = std::make_unique<TStripeTypePool>(StripeClass);
    TStripeTypePool &Result = *Pool;
    FStripeTypePoolCollection.emplace(StripeClass, std::move(Pool));
    return Result;
}

TvkStripe *TStripePool::GetStripe(TvkStripeClass SC)
{
    return TypePoolFor(SC).GetStripe();
}

void TStripePool::ReturnStripe(TvkStripe *Stripe)
{
    if (!Stripe)
        throw vk::Exception(QString::fromUtf16(SStripeUnassigned));
    // Makes the type pool when there is none, so a frame created elsewhere is adopted on standby.
    TypePoolFor(Stripe->ClassType()).ReturnStripe(Stripe);
}

void TStripePool::FreeStripe(TvkStripe *Stripe)
{
    if (!Stripe)
        return;
    if (TStripeTypePool *Pool = TypePool(Stripe->ClassType()))
        Pool->FreeStripe(Stripe);
    else
        delete Stripe;
}

void TStripePool::RemoveStripeType(TvkStripeClass StripeClass)
{
    const auto It = FStripeTypePoolCollection.find(StripeClass);
    if (It == FStripeTypePoolCollection.end())
        return;
    // Out of the collection before its frames go.
    std::unique_ptr<TStripeTypePool> Pool = std::move(It->second);
    // The local Pool now owns the frames and deletes them when it leaves scope, lent-out ones
    // included.
    FStripeTypePoolCollection.erase(It);
}

void TStripePool::Clear()
{
    // Frames are deleted from the local map, so a destructor that calls back finds an empty
    // collection instead of one half destroyed.
    auto Pools = std::move(FStripeTypePoolCollection);
    FStripeTypePoolCollection.clear();
    Pools.clear();
}

void TStripePool::CountStripes(int &Active, int &Standby) const
{
    Active = 0;
    Standby = 0;
    for (const auto &[StripeClass, Pool] : FStripeTypePoolCollection) {
        int A = 0;
        int S = 0;
        Pool->CountStripes(A, S);
        Active += A;
        Standby += S;
    }
}

void TStripePool::CountStripes(int &Active, int &Standby, TvkStripeClass StripeClass) const
{
    Active = 0;
    Standby = 0;
    // This lookup makes no pool, so asking about an unused class gives 0 and 0.
    if (const TStripeTypePool *Pool = TypePool(StripeClass))
        Pool->CountStripes(Active, Standby);
}
