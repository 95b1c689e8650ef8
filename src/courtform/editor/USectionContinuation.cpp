#include "USectionContinuation.h"

#include "Uvk4RovatPage.h"

#include <memory>

namespace {

// A continuation page of a document being built. Until a frame of its own is
// laid out it keeps the size of the page it continues (same class), which
// the paper corrects when the page is first seen.
class TUnseenSectionReference final : public TSectionReference
{
public:
    using TSectionReference::TSectionReference;

    void GetFrameSize(const TvkStripe *Stripe, QSize &Size) const override
    {
        if (FStandIn.isValid())
            Size = FStandIn;
        else
            TSectionReference::GetFrameSize(Stripe, Size);
    }

    // Takes the class's margins from Frame (an unbound frame of the class)
    // and Size as its own size.
    void StandIn(TvkStripe *Frame, const QSize &Size)
    {
        FStandIn = Size;
        SetStripe(Frame);
        BackupStripe();
        SetStripe(nullptr);
        FStandIn = QSize();
    }

private:
    QSize FStandIn;
};

// A page for Entry right after Reference that gets its frame when it is first
// seen; nil when Reference is not on the paper.
TSectionReference *InsertUnseenSectionAfter(TvkPaper *Paper, TSectionReference *Reference, TAlrovat *Entry)
{
    TStripeReferenceList &List = Paper->GetStripeReferenceList();
    if (List.BinarySearchIndexOf(Reference) < 0)
        return nullptr;
    const TvkStripeClass StripeClass = Reference->GetStripeClass();
    // An unbound frame of the class gives the margins, and settles in the
    // model what binding the page would settle there; it goes back unbound.
    TStripePool &Pool = Paper->GetStripePool();
    TvkStripe *Prototype = Pool.GetStripe(StripeClass);
    auto NewReference = std::make_unique<TUnseenSectionReference>(&List);
    try {
        if (auto *Page = dynamic_cast<TvkRovatPage *>(Prototype))
            Page->AdjustPersonsOf(Entry, false);
        NewReference->StandIn(Prototype, Reference->GetSize());
    } catch (...) {
        Pool.ReturnStripe(Prototype);
        throw;
    }
    Pool.ReturnStripe(Prototype);
    NewReference->SetStripeClass(StripeClass);
    NewReference->SetNodeHandler(Entry);
    NewReference->SetAlrovat(Entry);
    NewReference->SetSectionNodeHandler(Reference->GetSectionNodeHandler());
    NewReference->SetOnStripeAlignment(TNotifyEvent(Paper, &TvkPaper::StripeAligned));
    if (List.InsertAfter(Reference, NewReference.get()) < 0)
        return nullptr;
    return NewReference.release();
}

} // namespace

void TSectionContinuation::Hook(TSectionReference *Reference)
{
    Reference->SetOnContinueSection(TNotifyEvent(this, &TSectionContinuation::ContinueSection));
    Reference->SetOnDiscontinueSection(TNotifyEvent(this, &TSectionContinuation::DiscontinueSection));
}

TSectionReference *TSectionContinuation::AppendRovatPages(TvkStripeClass StripeClass, TRovat *Rovat)
{
    if (!Rovat || Rovat->GetAlrovatok().isEmpty())
        return nullptr;
    auto *Reference = dynamic_cast<TSectionReference *>(
        FPaper->AppendStripeReferenceOfClass(StripeClass, Rovat->GetAlrovatok().value(0), true));
    if (!Reference)
        return nullptr;
    Hook(Reference);
    Reference->ContinueIfNeeded();
    return Reference;
}

void TSectionContinuation::ContinueSection(vk::Object *Sender)
{
    auto *Reference = dynamic_cast<TSectionReference *>(Sender);
    if (!Reference || Reference->GetNextSection())
        return;
    TAlrovat *Alrovat = Reference->GetAlrovat();
    TAlrovat *Next = Alrovat ? Alrovat->NextSibling() : nullptr;
    if (!Next)
        return;
    TSectionReference *NewReference = nullptr;
    if (FPaper->UpdateEnabled()) {
        NewReference = dynamic_cast<TSectionReference *>(
            FPaper->InsertStripeReferenceOfClassAfter(Reference->GetStripeClass(), Reference, Next, true));
    } else {
        // A document being built: the page gets a frame when it is first seen.
        NewReference = InsertUnseenSectionAfter(FPaper, Reference, Next);
    }
    if (!NewReference)
        return;
    Hook(NewReference);
    Reference->SetNextSection(NewReference);
    FPaper->GetStripeReferenceList().AlignElementsBelow(Reference);
    Next->ChildNodeChanged();
    NewReference->ContinueIfNeeded();
    FPaper->AutoAdjustPaperSize();
}

void TSectionContinuation::DiscontinueSection(vk::Object *Sender)
{
    auto *Reference = dynamic_cast<TSectionReference *>(Sender);
    if (!Reference || !Reference->GetNextSection() || !Reference->GetAlrovat())
        return;
    TSectionReference *Next = Reference->GetNextSection();
    Next->Discontinue();
    Reference->SetNextSection(nullptr);
    Next->SetNodeHandler(nullptr);
    Next->SetAlrovat(nullptr);
    Next->SetSectionNodeHandler(nullptr);
    if (TvkStripe *Frame = Next->GetStripe()) {
        FPaper->GetStripeReferenceList().DereferenceStripe(Frame);
        FPaper->GetStripePool().FreeStripe(Frame);
    }
    Next->SetStripe(nullptr);
    Reference->GetAlrovat()->Discontinue();
    FPaper->RemoveStripeReference(Next);
    Reference->GetAlrovat()->ChildNodeChanged();
    FPaper->AutoAdjustPaperSize();
}
