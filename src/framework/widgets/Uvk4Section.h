#pragma once

// Court-form sections. Every court-form page is a section: a stripe bound to
// one entry of a numbered register section (a TAlrovat of a TRovat), with an
// optional "Folytatás" box that continues the rovat with a page for the next
// entry or, when unticked, drops the entries that follow. The section's
// reference keeps the entry while the page has no frame, and chains each page
// to the continuation page right after it (NextSection).
//
// The window connects the references: OnContinueSection inserts the page of
// the next entry and sets NextSection; OnDiscontinueSection drops the pages
// and entries that follow.

#include "Uvk4CheckBox.h"
#include "Uvk4Stripe.h"

#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"

#include "platform/Component.h"

#include <QPointer>

#include <type_traits>

class TSectionReference;

// A pointer to a component (or to one of its interfaces) that turns nil when
// the component is freed. Each link watches on its own, so several links, and
// their holder's own free notifications, may concern the same component
// without cancelling one another.
template <class T>
class TComponentLink : public vk::Component
{
public:
    TComponentLink() = default;
    ~TComponentLink() override { destroying(); }

    T *Get() const { return FValue; }
    explicit operator bool() const { return FValue != nullptr; }
    void Set(T *Value)
    {
        if (Value == FValue)
            return;
        if (FComponent)
            removeFreeNotification(FComponent);
        FValue = Value;
        FComponent = ComponentOf(Value);
        if (FComponent)
            freeNotification(FComponent);
    }

protected:
    void notification(vk::Component *AComponent, Operation AOperation) override
    {
        vk::Component::notification(AComponent, AOperation);
        if (AOperation == Operation::Remove && AComponent && AComponent == FComponent) {
            FValue = nullptr;
            FComponent = nullptr;
        }
    }

private:
    static vk::Component *ComponentOf(T *Value)
    {
        if (!Value)
            return nullptr;
        if constexpr (std::is_base_of_v<vk::Component, T>)
            return Value;
        else
            return Value->GetComponent();
    }

    T *FValue = nullptr;
    vk::Component *FComponent = nullptr;
};

class TvkSection : public TvkStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSection)
public:
    explicit TvkSection(QWidget *Parent = nullptr);
    ~TvkSection() override;

    // The page's "Folytatás" box, or nil. The box's OnCheckedTrue and
    // OnCheckedFalse follow OnContinueClicked and OnDiscontinueClicked; a box
    // that is replaced loses both.
    TvkCheckBox *GetContinueCheckbox() const { return FContinueCheckbox; }
    void SetContinueCheckbox(TvkCheckBox *Value);

    // The handler whose state the page list shows for this page (the rovat, or
    // for a data sheet its handler).
    IvkXMLHandlerComponent *GetSectionNodeHandler() const { return FSectionNodeHandler.Get(); }
    void SetSectionNodeHandler(IvkXMLHandlerComponent *Value) { FSectionNodeHandler.Set(Value); }

    // The entry the page shows, when its node handler is one.
    TAlrovat *GetAlrovat() const { return FAlrovat.Get(); }
    void SetAlrovat(TAlrovat *Value) { FAlrovat.Set(Value); }

    TCheckEvent GetOnContinueClicked() const { return FOnContinueClicked; }
    void SetOnContinueClicked(const TCheckEvent &Value);
    TCheckEvent GetOnDiscontinueClicked() const { return FOnDiscontinueClicked; }
    void SetOnDiscontinueClicked(const TCheckEvent &Value);

    // The entry's "sorszám" and "Törölve" handlers, held for the page.
    IvkXMLHandlerComponent *GetSorszám() const { return FSorszám.Get(); }
    void SetSorszám(IvkXMLHandlerComponent *Value) { FSorszám.Set(Value); }
    IvkXMLHandlerComponent *GetTörölve() const { return FTörölve.Get(); }
    void SetTörölve(IvkXMLHandlerComponent *Value) { FTörölve.Set(Value); }

    TStripeReferenceClass ReferenceClassType() const override;
    // Remembers the node handler's object as the entry when it is a TAlrovat.
    void AssignControls() override;
    // Unticks "Folytatás" without asking and forgets the entry, its handlers
    // and the click events besides what every stripe forgets.
    void UnassignControls() override;
    // The outermost page tells its reference that it changed its size.
    void AlignPage();

private:
    QPointer<TvkCheckBox> FContinueCheckbox;
    TComponentLink<IvkXMLHandlerComponent> FSectionNodeHandler;
    TComponentLink<TAlrovat> FAlrovat;
    TCheckEvent FOnContinueClicked;
    TCheckEvent FOnDiscontinueClicked;
    TComponentLink<IvkXMLHandlerComponent> FSorszám;
    TComponentLink<IvkXMLHandlerComponent> FTörölve;
};

class TSectionReference : public TStripeReference
{
public:
    explicit TSectionReference(TStripeReferenceObjectList *StripeReferenceObjectList);
    ~TSectionReference() override;

    void SetStripe(TvkStripe *Value) override;
    // Also keeps the frame's entry and section node handler.
    void BackupStripe() override;
    void RestoreStripe() override;
    // Also gives a section the kept entry, ticks its "Folytatás" box (without
    // events) when a continuation page follows, and has the entry's state
    // computed again.
    void RestoreStripeTo(TvkStripe *ToStripe) override;
    virtual void SetSection(TvkSection *Value) { SetStripe(Value); }
    // The attached frame as a section; nil when none is attached or it is no section.
    virtual TvkSection *GetSection() const;

    // The attached section's values, the kept ones while no frame is attached.
    TAlrovat *GetAlrovat() const;
    IvkXMLHandlerComponent *GetSectionNodeHandler() const;
    // The kept values (the window clears them when it drops the page).
    void SetAlrovat(TAlrovat *Value) { FAlrovat.Set(Value); }
    void SetSectionNodeHandler(IvkXMLHandlerComponent *Value) { FSectionNodeHandler.Set(Value); }

    // The continuation page right after this one, or nil.
    TSectionReference *GetNextSection() const { return FNextSection.Get(); }
    void SetNextSection(TSectionReference *Value) { FNextSection.Set(Value); }

    TNotifyEvent GetOnContinueSection() const { return FOnContinueSection; }
    void SetOnContinueSection(const TNotifyEvent &Value);
    TNotifyEvent GetOnDiscontinueSection() const { return FOnDiscontinueSection; }
    void SetOnDiscontinueSection(const TNotifyEvent &Value);

    // Fires OnContinueSection.
    void ContinueSection();
    // For a loaded file: when further entries follow this page's entry, ticks
    // the box without asking and continues.
    void ContinueIfNeeded();
    // Fires OnDiscontinueSection.
    void Discontinue();

    // The attached section's click events, with this reference as receiver.
    void ContinueClicked(vk::Object *Sender, bool &AllowChange);
    void DiscontinueClicked(vk::Object *Sender, bool &AllowChange);
    void HookSection();

private:
    // Takes this reference's hooks off a frame that it no longer serves.
    void UnhookSection(TvkSection *Section);

    TComponentLink<TAlrovat> FAlrovat;
    TComponentLink<TSectionReference> FNextSection;
    TNotifyEvent FOnContinueSection;
    TNotifyEvent FOnDiscontinueSection;
    TComponentLink<IvkXMLHandlerComponent> FSectionNodeHandler;
};
