/*
 * Keeps the pages of a repeatable rovat in step with its entries. AppendRovatPages makes the first
 * page, hooks its two section events and asks it to continue; ContinueSection then adds a page for
 * the next entry, hooks it and asks the same of that, until an entry has no next sibling.
 * DiscontinueSection takes the following page out again, after telling it to drop its own
 * continuation.
 */
#include "USectionContinuation.h"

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
    // A page that already has a follower is left alone, so a repeated event adds no second page.
    if (!Reference || Reference->GetNextSection())
        return;
    TAlrovat *Alrovat = Reference->GetAlrovat();
    TAlrovat *Next = Alrovat ? Alrovat->NextSibling() : nullptr;
    if (!Next)
        return;
    // A document being built binds each further page once and keeps no frame
    // for it: it gets one when it is first seen.
    auto *NewReference = dynamic_cast<TSectionReference *>(
        FPaper->UpdateEnabled()
            ? FPaper->InsertStripeReferenceOfClassAfter(Reference->GetStripeClass(), Reference, Next, true)
            : FPaper->InsertUnseenStripeReferenceAfter(Reference->GetStripeClass(), Reference, Next));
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
    // The follower drops its own continuation first. It is then cut from its handlers and frame
    // while its entry still exists, before the entries are discontinued and the reference is
    // removed from the paper.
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
