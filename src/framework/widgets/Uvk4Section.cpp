/*
 * Connects a page's frame with the reference that stands for the page while it has none. A tick in
 * the box runs through the section's click event to the reference, which may extend the model and
 * then fires its own event for the window. Backup copies the entry and handler from the frame to
 * the reference, and restoring writes the entry into the next frame. Since frames change owners,
 * the click hooks are set on attaching and taken off on parting.
 */
#include "Uvk4Section.h"

#include "framework/model/UsrMessages.h"

#include <QApplication>
#include <QWidget>

// --- TvkSection

TvkSection::TvkSection(QWidget *Parent) : TvkStripe(Parent) {}

TvkSection::~TvkSection()
{
    destroying();
}

void TvkSection::SetContinueCheckbox(TvkCheckBox *Value)
{
    if (FContinueCheckbox && FContinueCheckbox != Value) {
        FContinueCheckbox->SetOnCheckedTrue({});
        FContinueCheckbox->SetOnCheckedFalse({});
    }
    FContinueCheckbox = Value;
    if (Value) {
        Value->SetOnCheckedTrue(FOnContinueClicked);
        Value->SetOnCheckedFalse(FOnDiscontinueClicked);
    }
}

void TvkSection::SetOnContinueClicked(const TCheckEvent &Value)
{
    // Stored even without a box, so that a box set later still gets it.
    FOnContinueClicked = Value;
    if (FContinueCheckbox)
        FContinueCheckbox->SetOnCheckedTrue(Value);
}

void TvkSection::SetOnDiscontinueClicked(const TCheckEvent &Value)
{
    FOnDiscontinueClicked = Value;
    if (FContinueCheckbox)
        FContinueCheckbox->SetOnCheckedFalse(Value);
}

TStripeReferenceClass TvkSection::ReferenceClassType() const
{
    return &NewStripeReference<TSectionReference>;
}

void TvkSection::AssignControls()
{
    TvkStripe::AssignControls();
    IvkXMLHandlerComponent *Handler = GetNodeHandler();
    // A handler whose component is no TAlrovat gives nil, which also clears the entry of an
    // earlier binding.
    SetAlrovat(Handler ? dynamic_cast<TAlrovat *>(Handler->GetComponent()) : nullptr);
}

void TvkSection::UnassignControls()
{
    if (FContinueCheckbox)
        FContinueCheckbox->SetCheckedNQ(false);
    TvkStripe::UnassignControls();
    SetSorszám(nullptr);
    SetTörölve(nullptr);
    SetAlrovat(nullptr);
    SetSectionNodeHandler(nullptr);
    // Going through the setter clears the box's event too, so an unbound frame no longer calls the
    // reference it served.
    SetOnContinueClicked({});
    SetOnDiscontinueClicked({});
}

void TvkSection::AlignPage()
{
    // A nested section passes the request up: with C directly in B and B directly in A, only A
    // aligns. The climb stops at the first parent that is no section.
    if (auto *ParentSection = qobject_cast<TvkSection *>(parentWidget()))
        ParentSection->AlignPage();
    else
        DoStripeAlignment();
}

// --- TSectionReference

TSectionReference::TSectionReference(TStripeReferenceObjectList *StripeReferenceObjectList)
    : TStripeReference(StripeReferenceObjectList)
{
    HookSection();
}

TSectionReference::~TSectionReference()
{
    // A frame that outlives its reference must not call back into it.
    UnhookSection(GetSection());
    destroying();
}

TvkSection *TSectionReference::GetSection() const
{
    return dynamic_cast<TvkSection *>(GetStripe());
}

void TSectionReference::SetStripe(TvkStripe *Value)
{
    // Read before the base call replaces the frame; afterwards the old one could not be found to
    // unhook it.
    TvkSection *Old = GetSection();
    TStripeReference::SetStripe(Value);
    if (Old && Old != GetSection())
        UnhookSection(Old);
    HookSection();
}

void TSectionReference::BackupStripe()
{
    TStripeReference::BackupStripe();
    // Without a section attached, the values kept earlier stay as they are.
    if (TvkSection *Section = GetSection()) {
        FAlrovat.Set(Section->GetAlrovat());
        FSectionNodeHandler.Set(Section->GetSectionNodeHandler());
    }
}

void TSectionReference::RestoreStripe()
{
    TStripeReference::RestoreStripe();
    if (GetStripe())
        HookSection();
}

void TSectionReference::RestoreStripeTo(TvkStripe *ToStripe)
{
    TStripeReference::RestoreStripeTo(ToStripe);
    auto *Section = dynamic_cast<TvkSection *>(ToStripe);
    if (!Section)
        return;
    TAlrovat *Kept = FAlrovat.Get();
    Section->SetAlrovat(Kept);
    if (GetNextSection())
        if (TvkCheckBox *Box = Section->GetContinueCheckbox())
            Box->SetCheckedNQ(true);
    if (Kept)
        Kept->ChildNodeChanged();
}

TAlrovat *TSectionReference::GetAlrovat() const
{
    // An attached section decides even when its entry is nil; the kept entry is not a fallback
    // then.
    if (TvkSection *Section = GetSection())
        return Section->GetAlrovat();
    return FAlrovat.Get();
}

IvkXMLHandlerComponent *TSectionReference::GetSectionNodeHandler() const
{
    if (TvkSection *Section = GetSection())
        return Section->GetSectionNodeHandler();
    return FSectionNodeHandler.Get();
}

void TSectionReference::SetOnContinueSection(const TNotifyEvent &Value)
{
    FOnContinueSection = Value;
    HookSection();
}

void TSectionReference::SetOnDiscontinueSection(const TNotifyEvent &Value)
{
    FOnDiscontinueSection = Value;
    HookSection();
}

void TSectionReference::ContinueSection()
{
    if (FOnContinueSection)
        FOnContinueSection(this);
}

void TSectionReference::ContinueIfNeeded()
{
    TAlrovat *Alrovat = GetAlrovat();
    // Zero or less ends here. With two entries following, the event still fires just once, for the
    // next page.
    if (!Alrovat || Alrovat->TovábbiAlrovatok() <= 0)
        return;
    if (TvkSection *Section = GetSection())
        if (TvkCheckBox *Box = Section->GetContinueCheckbox())
            Box->SetCheckedNQ(true);
    ContinueSection();
}

void TSectionReference::Discontinue()
{
    if (FOnDiscontinueSection)
        FOnDiscontinueSection(this);
}

void TSectionReference::ContinueClicked(vk::Object *, bool &)
{
    // The window inserts a page meanwhile; the user goes on where they were.
    const QPointer<QWidget> Active = QApplication::focusWidget();
    // The model grows only from the last entry: on 3 of 3 a new one is made first, so that the
    // window finds it, while on 2 of 3 the existing third is used.
    if (TAlrovat *Alrovat = GetAlrovat())
        if (Alrovat->GetRovat() && Alrovat->IsLast())
            Alrovat->ContinueAlrovat();
    ContinueSection();
    // The guarded pointer is null if the widget was destroyed while the page was inserted.
    if (Active && Active->isVisible() && Active->isEnabled() && Active->focusPolicy() != Qt::NoFocus)
        Active->setFocus();
}

void TSectionReference::DiscontinueClicked(vk::Object *, bool &AllowChange)
{
    // The answer goes back through AllowChange, and after a refusal the following pages and
    // entries are left alone.
    AllowChange = AskDiscontinueRovat();
    if (AllowChange)
        Discontinue();
}

void TSectionReference::HookSection()
{
    TvkSection *Section = GetSection();
    if (!Section)
        return;
    // The hooks name this reference, not the window's handlers, so calling this again merely
    // replaces them with the same ones.
    Section->SetOnContinueClicked(TCheckEvent(this, &TSectionReference::ContinueClicked));
    Section->SetOnDiscontinueClicked(TCheckEvent(this, &TSectionReference::DiscontinueClicked));
    Section->SetOnStripeAlignment(GetOnStripeAlignment());
}

void TSectionReference::UnhookSection(TvkSection *Section)
{
    if (!Section)
        return;
    // Another reference may have hooked the frame already; its events must survive, so only those
    // aimed at this one are cleared.
    if (Section->GetOnContinueClicked().object() == this)
        Section->SetOnContinueClicked({});
    if (Section->GetOnDiscontinueClicked().object() == this)
        Section->SetOnDiscontinueClicked({});
}
