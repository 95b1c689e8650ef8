#pragma once

// What every court-form page shares: the standard controls of a numbered page
// (change date, "Törölve:", "Folytatás:"), the record of the bindings a page
// makes so that a pooled page undoes them in reverse order, the adaptation of
// a layout to the request kind, and the private message a page posts to itself
// when its "Törölve:" box changes.
//
// A numbered page derives from TvkBSection and, in this order:
//   SetNodeHandler   keeps its typed entry (a TComponentLink, so a freed entry
//                    reads nil);
//   AssignControls   calls the inherited one, binds every control through its
//                    TPageBindings, adapts to the request kind, binds the
//                    change-only controls in a change request, and sets the
//                    persons' requirements without re-validating;
//   UnassignControls (pooled pages only) unbinds everything, last first, then
//                    calls the inherited one;
//   event            answers WM_VK_DELETED_CHANGED by re-deciding the persons'
//                    requirements, re-validating them.
//
//     class TvkAltNN : public TvkBSection
//     {
//         VK_STRIPE_CLASS(TvkAltNN)
//     public:
//         explicit TvkAltNN(QWidget *Parent = nullptr);   // layout; ContinueCheckbox
//         bool Unassignable() const override { return true; }
//         void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
//         void AssignControls() override;
//         void UnassignControls() override;
//     protected:
//         bool event(QEvent *Event) override;
//     private:
//         TComponentLink<TAlrovat_NN> FAlrovatNN;
//         TPageBindings FBindings;
//         TChangeOnlyControls FChangeOnly;
//         QPointer<TvkCheckBox> FFolytatás;
//         bool FDocumentTypeAdjusted = false;
//     };

#include "framework/widgets/Uvk4Section.h"

#include "platform/Component.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>

#include <vector>

class QEvent;
class QWidget;
class TvkCheckBox;
class TvkDate;
class TvkLabel;

// The message a page posts to itself (WParam and LParam 0) when its "Törölve:"
// box changes; by the time it is handled the entry holds the new value.
inline constexpr int WM_VK_DELETED_CHANGED = 0x8360;

inline constexpr char16_t SVáltozásIdőpontjaCaption[] = u"A változás időpontja:";
inline constexpr char16_t STörölveCaption[] = u"Törölve:";
inline constexpr char16_t SFolytatásCaption[] = u"Folytatás:";
inline constexpr char16_t SVáltozásIdőpontjaElement[] = u"VáltozásIdőpontja";

// The texts written by boxes: the "Törölve" attribute, and yes/no elements.
inline constexpr char16_t STxtTrue[] = u"true";
inline constexpr char16_t STxtFalse[] = u"false";
inline constexpr char16_t STxtIgen[] = u"igen";
inline constexpr char16_t STxtNem[] = u"nem";

// A box of a yes/no element: "igen" ticked, "nem" not.
TvkCheckBox *NewYesNoBox(QWidget *Parent, const QString &Caption, const QRect &Geometry);
// The "Törölve:" box: "true" ticked, "false" not.
TvkCheckBox *NewDeletedBox(QWidget *Parent, const QRect &Geometry);
// The "Folytatás:" box; never bound to XML, handed to the section instead.
TvkCheckBox *NewContinueBox(QWidget *Parent, const QRect &Geometry);

// The change-only controls of a numbered page layout. A destroyed control
// reads nil from then on.
struct TChangeOnlyControls
{
    QPointer<TvkLabel> ChangeDateLabel;
    QPointer<TvkDate> ChangeDate;
    QPointer<TvkCheckBox> Törölve;
    // Further change-only controls of a page (with their labels).
    QList<QPointer<QWidget>> Further;

    // The label "A változás időpontja:" with its date field beside it and the
    // "Törölve:" box below them, from Top down.
    void Create(QWidget *Page, int Top);
    // The top of the change-date row; -1 when it is gone.
    int RowTop() const;
    // The bottom of the lowest change-only control; -1 when all are gone.
    int Bottom() const;
    // Destroys every change-only control.
    void Destroy();
};

// The bindings a page made, in order. Unbinding runs last first and leaves
// alone a handler that meanwhile serves another control; a handler or control
// that is freed is forgotten.
class TPageBindings : public vk::Component
{
public:
    TPageBindings() = default;
    ~TPageBindings() override;

    // Binds Handler to Control; nothing when either is nil.
    void Bind(IvkXMLHandlerComponent *Handler, IvkXMLInputControl *Control);
    // Every recorded handler that still has its control gets none, last first.
    void UnbindAll();
    int Count() const { return static_cast<int>(FItems.size()); }

protected:
    void notification(vk::Component *AComponent, Operation AOperation) override;

private:
    // Stops watching a component that no binding concerns any more.
    void Unwatch(vk::Component *Component);

    struct TBinding
    {
        IvkXMLHandlerComponent *Handler;
        vk::Component *HandlerComponent;
        IvkXMLInputControl *Control;
        vk::Component *ControlComponent;
    };
    std::vector<TBinding> FItems;
};

// The request kind of the page's handler; dtNone without one.
TDocumentType PageDocumentType(const TvkStripe *Page);

// The entry's child Name, looked up from position 0; nil when it has none.
IvkXMLHandlerComponent *ChildOf(IvkXMLHandlerComponent *Parent, const QString &Name);

// The registration form of pages adapted once per instance: the "Folytatás:"
// box moves up to the top of the change-date row, the page ends at the box's
// bottom, and the change-only controls are destroyed.
void AdaptRegistrationMovingContinue(QWidget *Page, TChangeOnlyControls &ChangeOnly, TvkCheckBox *Folytatás);

// In a change request: the change-date field to the entry's
// "VáltozásIdőpontja" and the "Törölve:" box to the entry's "Törölve" handler
// (the one the section holds).
void BindChangeOnly(TPageBindings &Bindings, IvkXMLHandlerComponent *VáltozásIdőpontja,
                    IvkXMLHandlerComponent *Törölve, TChangeOnlyControls &ChangeOnly);

// Makes Box post WM_VK_DELETED_CHANGED to Page whenever it changes between
// ticked and unticked.
void PostDeletedChangesTo(TvkCheckBox *Box, QWidget *Page);
bool IsDeletedChangedMessage(const QEvent *Event);
