#pragma once

// Stripes: the horizontal bands a document page is made of. A stripe is a
// frame whose controls are bound to the children of one node handler; it
// prints its printable controls and offers the rows at which a page may end
// (its breakpoints). A stripe reference stands for a page whose frame may be
// taken away and given back (court-form paper): it keeps the page's class,
// handler, size, margins and logical position meanwhile.
//
// Declaring a stripe class: put VK_STRIPE_CLASS(TvkFoo) first in the class
// body and give the class a constructor callable with no argument (the pool
// makes frames without a parent):
//
//     class TvkFoo : public TvkStripe
//     {
//         VK_STRIPE_CLASS(TvkFoo)
//     public:
//         explicit TvkFoo(QWidget *Parent = nullptr);
//         bool Unassignable() const override { return true; }
//     };
//
// StripeClassOf<TvkFoo>() is then the class reference the pool and the paper
// take.

#include "Uvk4Common.h"

#include "framework/model/Uvk4Intf.h"

#include "platform/Component.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <type_traits>
#include <typeinfo>

class TPrintable;
class TvkStripe;
class TStripeReference;
class TStripeReferenceObjectList;

// --- class references

struct TvkStripeClassInfo
{
    QString Name;
    const std::type_info *Type;
    // A new frame of the class, without a parent.
    TvkStripe *(*Create)();
    // Whether a frame is of the class or a descendant.
    bool (*IsInstance)(const TvkStripe *);
};
using TvkStripeClass = const TvkStripeClassInfo *;

template <class T>
TvkStripeClass MakeStripeClass(const char *Name)
{
    static const TvkStripeClassInfo Info{
        QString::fromUtf8(Name), &typeid(T), []() -> TvkStripe * { return new T(); },
        [](const TvkStripe *Stripe) { return dynamic_cast<const T *>(Stripe) != nullptr; }};
    return &Info;
}

#define VK_STRIPE_CLASS(Cls)                                                                                          \
public:                                                                                                               \
    using TStripeSelf = Cls;                                                                                          \
    static TvkStripeClass StaticStripeClass() { return MakeStripeClass<Cls>(#Cls); }                                  \
    TvkStripeClass ClassType() const override { return StaticStripeClass(); }                                         \
                                                                                                                      \
private:

// The class reference of T; fails to compile when T lacks its VK_STRIPE_CLASS line.
template <class T>
TvkStripeClass StripeClassOf()
{
    static_assert(std::is_same_v<typename T::TStripeSelf, T>, "stripe class without VK_STRIPE_CLASS");
    return T::StaticStripeClass();
}

// Makes the reference object of a stripe's pages (a section has its own kind).
using TStripeReferenceClass = TStripeReference *(*)(TStripeReferenceObjectList *List);

template <class R>
TStripeReference *NewStripeReference(TStripeReferenceObjectList *List)
{
    return new R(List);
}

// Space kept around a frame when it aligns with margins.
struct TMargins
{
    int Left = 3;
    int Top = 3;
    int Right = 3;
    int Bottom = 3;
    bool operator==(const TMargins &) const = default;
};

// --- the stripe

class TvkStripe : public QWidget, public vk::Component
{
    Q_OBJECT
public:
    using TStripeSelf = TvkStripe;
    static TvkStripeClass StaticStripeClass();
    // The frame's own class: the pool's key.
    virtual TvkStripeClass ClassType() const;

    explicit TvkStripe(QWidget *Parent = nullptr);
    ~TvkStripe() override;

    IvkXMLHandlerComponent *GetNodeHandler() const { return FNodeHandler.Get(); }
    // Keeps a free notification on the handler, so a freed handler is forgotten.
    virtual void SetNodeHandler(IvkXMLHandlerComponent *Value);
    // Fires OnStripeAlignment: the stripe changed its size.
    virtual void DoStripeAlignment();
    virtual TStripeReferenceClass ReferenceClassType() const;
    // Binds the controls to the node handler's children; nothing here.
    virtual void AssignControls();
    // Forgets the node handler and the focus and alignment events.
    virtual void UnassignControls();
    // Grows by IncreaseBy, pushing down what lies below it, up to the outermost stripe.
    virtual void IncreaseHeightBy(int IncreaseBy);
    // True when the paper may unbind a hidden frame of this class and pool it.
    virtual bool Unassignable() const { return false; }

    // Focus entering the stripe or a control inside it, and leaving it.
    virtual void DoEnter();
    virtual void DoExit();
    // Asked in DoEnter: whether the user moved the keyboard into the stripe
    // (a Tab, a click, a shortcut, or a move within the stripe's paper), not
    // the keyboard merely arriving there from elsewhere, as when a document
    // comes to the front or a window is activated again with a focus the
    // program moved meanwhile. True when DoEnter is called directly.
    static bool EnteredByTheUser();

    TPrintable *GetPrintSettings() const { return FPrintSettings; }
    const QList<int> &GetBreakpointsList() const { return FBreakpointsList; }

    TNotifyEvent GetOnReceiveFocus() const { return FOnReceiveFocus; }
    void SetOnReceiveFocus(const TNotifyEvent &Value) { FOnReceiveFocus = Value; }
    TNotifyEvent GetOnLoseFocus() const { return FOnLoseFocus; }
    void SetOnLoseFocus(const TNotifyEvent &Value) { FOnLoseFocus = Value; }
    TNotifyEvent GetOnStripeAlignment() const { return FOnStripeAlignment; }
    void SetOnStripeAlignment(const TNotifyEvent &Value) { FOnStripeAlignment = Value; }

    const TMargins &GetMargins() const { return FMargins; }
    void SetMargins(const TMargins &Value) { FMargins = Value; }
    bool GetAlignWithMargins() const { return FAlignWithMargins; }
    void SetAlignWithMargins(bool Value) { FAlignWithMargins = Value; }
    // A free number for the paper: the contract paper keeps the logical top here.
    int GetTag() const { return FTag; }
    void SetTag(int Value) { FTag = Value; }

    void MoveControlsVerticallyFromPos(int Position, int Offset);
    // Takes a control lying on the stripe's parent into the stripe without moving it on screen.
    void IncludeParentsControl(QWidget *Control);

    // The largest breakpoint b with From < b <= From + MaxHeight; 0 when none.
    int NextBreakpoint(int From, int MaxHeight) const;
    // Height plus the vertical margins when aligning with them.
    int GetPrintHeight() const;
    // Draws the band [From, Till) with its top-left corner at (X, Y).
    void DrawFromTo(QPainter &Canvas, int X, int Y, int From, int Till);
    // The print method: every printable child at its own place, offset by (X, Y).
    void DoPrintTo(QPainter &Painter, int X, int Y);
    void FillBreakpointsList();
    // Keeps the list ascending and free of duplicates.
    void AddBreakpoint(int Value);
    void AddBreakpoints(const QList<int> &List, int Offset);

protected:
    void notification(vk::Component *AComponent, Operation AOperation) override;
    // Drawn over a printed band Height rows high: a framed page closes its
    // frame round the band, whatever part of the page a sheet gets.
    virtual void PrintBandFrame(QPainter &Painter, int Height) {}

private:
    TWatchedInterface<IvkXMLHandlerComponent> FNodeHandler;
    TPrintable *FPrintSettings = nullptr;
    QList<int> FBreakpointsList;
    TNotifyEvent FOnReceiveFocus;
    TNotifyEvent FOnLoseFocus;
    TNotifyEvent FOnStripeAlignment;
    TMargins FMargins;
    bool FAlignWithMargins = false;
    int FTag = 0;
};

// Starts following the application's focus, so that stripes hear focus
// entering and leaving them and papers bring the focused control into view.
void WatchFocusForStripes();

// Makes room for Control about to grow by Delta pixels (to shrink, when it is
// negative): what stands below its bottom edge in its parent moves with it, and
// the parent grows with it; a stripe passes the change on up to its paper.
void GrowInParent(QWidget *Control, int Delta);

// --- references

class TStripeReference : public vk::Component
{
public:
    explicit TStripeReference(TStripeReferenceObjectList *StripeReferenceObjectList);
    ~TStripeReference() override;

    TStripeReferenceObjectList *GetStripeReferenceObjectList() const { return FStripeReferenceObjectList; }

    // Kept while no frame is attached; a freed handler is forgotten.
    IvkXMLHandlerComponent *GetNodeHandler() const { return FNodeHandler.Get(); }
    void SetNodeHandler(IvkXMLHandlerComponent *Value);

    virtual void GetFrameSize(const TvkStripe *Stripe, QSize &Size) const;
    virtual TvkStripe *GetStripe() const { return FStripe; }
    virtual void SetStripe(TvkStripe *Value);
    // Frame to kept values, before the frame is taken away.
    virtual void BackupStripe();
    virtual void RestoreStripe();
    // Kept values to a frame that is given to the reference.
    virtual void RestoreStripeTo(TvkStripe *ToStripe);

    // The attached frame's size, else the kept one (width, height).
    QSize GetSize() const;
    const TMargins &GetMargins() const { return FMargins; }
    bool GetAlignWithMargins() const { return FAlignWithMargins; }

    TvkStripeClass GetStripeClass() const { return FStripeClass; }
    // Settable once; a second assignment raises.
    void SetStripeClass(TvkStripeClass Value);

    // Logical place on the paper: without scrolling, padding and clearance.
    QPoint GetPosition() const { return FPosition; }
    void SetPosition(const QPoint &Value) { FPosition = Value; }

    TNotifyEvent GetOnStripeAlignment() const { return FOnStripeAlignment; }
    void SetOnStripeAlignment(const TNotifyEvent &Value);
    void HookStripeAlignment();

    // Places the attached frame at DisplayPosition (below its top margin) and shows it.
    void DisplayStripe(const QPoint &DisplayPosition);

protected:
    void notification(vk::Component *AComponent, Operation AOperation) override;

private:
    TStripeReferenceObjectList *FStripeReferenceObjectList;
    TWatchedInterface<IvkXMLHandlerComponent> FNodeHandler;
    QPointer<TvkStripe> FStripe;
    QSize FSize;
    TMargins FMargins;
    bool FAlignWithMargins = false;
    TvkStripeClass FStripeClass = nullptr;
    QPoint FPosition;
    TNotifyEvent FOnStripeAlignment;
};

inline constexpr char16_t SStripeClassChangeNotAllowed[] = u"Stripe class change not allowed.";

// An ordered list of references, sorted by Position.Y (any reference before
// nil). It does not own its items; the stripe reference list does.
class TStripeReferenceObjectList
{
public:
    using TComparer = int (*)(const TStripeReference *, const TStripeReference *);

    TStripeReferenceObjectList();
    explicit TStripeReferenceObjectList(bool OwnsObjects);
    TStripeReferenceObjectList(const TStripeReferenceObjectList &) = delete;
    TStripeReferenceObjectList &operator=(const TStripeReferenceObjectList &) = delete;
    virtual ~TStripeReferenceObjectList();

    int Count() const { return static_cast<int>(FItems.size()); }
    TStripeReference *Items(int Index) const { return FItems.at(Index); }
    TStripeReference *First() const { return FItems.isEmpty() ? nullptr : FItems.first(); }
    TStripeReference *Last() const { return FItems.isEmpty() ? nullptr : FItems.last(); }
    bool Contains(const TStripeReference *Item) const { return FItems.contains(const_cast<TStripeReference *>(Item)); }
    int IndexOf(const TStripeReference *Item) const { return FItems.indexOf(const_cast<TStripeReference *>(Item)); }

    int Add(TStripeReference *Item);
    void Insert(int Index, TStripeReference *Item);
    // Removes the item at Index; an owning list frees it.
    void Delete(int Index);
    // Removes the item; returns its former index or -1.
    int Remove(TStripeReference *Item);
    // Removes the item without freeing it.
    TStripeReference *Extract(TStripeReference *Item);
    void Clear();

    virtual void Sort();
    virtual void Sort(TComparer AComparer);
    // The index of Item found by binary search on Position.Y; -1 when it is not listed.
    int BinarySearchIndexOf(const TStripeReference *Item) const;

    static int CompareReferencePositions(const TStripeReference *Left, const TStripeReference *Right);

protected:
    enum TListNotification { lnAdded, lnExtracted, lnDeleted };
    // Told of every item that enters or leaves the list.
    virtual void Notify(TStripeReference *Item, TListNotification Action);
    void SortItems(TComparer AComparer);

private:
    QList<TStripeReference *> FItems;
    bool FOwnsObjects = false;
};
