#pragma once

// What every bound input control shares: colours and fonts, the list of bound
// node handlers, the appearance state with its error display, and small
// routines on controls and nodes.

#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4Intf.h"

#include "platform/Component.h"
#include "platform/xml/Dom.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

class QPainter;
class QWidget;

// --- colours (TColor is 0x00BBGGRR)

QColor ColorToQColor(TColor Color);
TColor QColorToColor(const QColor &Color);

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGray = 0x808080;

// --- fonts

// The default font of input controls and labels: "Arial", 16 pixels, black, no style.
inline constexpr char16_t SDefaultFontName[] = u"Arial";
inline constexpr int CDefaultFontPixelSize = 16;
QFont DefaultControlFont();
// False only for the default font in black: such a font is not stored with the layout.
bool FontDiffersFromDefault(const QFont &Font, TColor FontColor);
// Font and text colour.
void CopyFont(const QWidget *Source, QWidget *Dest);
// Ascent plus descent of the font on the screen.
int FontTextHeight(const QFont &Font);
// Draws Text whole inside Room on paper: on one line in Font when it fits,
// else in a smaller size and on as many lines as Room holds, words kept whole
// while they can be; the last line stands on Room's bottom.
void DrawFittedText(QPainter &Painter, const QRectF &Room, const QFont &Font, Qt::Alignment Horizontal,
                    const QString &Text);

// --- controls

// Which edges of its parent a control keeps its distance to; a control that
// never had them set is anchored left and top.
enum TAnchorKind { akLeft = 0x1, akTop = 0x2, akRight = 0x4, akBottom = 0x8 };
using TAnchors = int;
TAnchors GetAnchors(const QWidget *Control);
void SetAnchors(QWidget *Control, TAnchors Anchors);

// Every direct child of Parent at or below FromY and anchored at the top moves
// down by Delta, Except itself. The children are collected before any moves.
void MoveControlsBelow(QWidget *Parent, int FromY, int Delta, const QWidget *Except = nullptr);
// After Parent's bottom edge moved by Delta: its children anchored at the
// bottom move with it, those anchored at the top as well stretch.
void FollowBottomEdge(QWidget *Parent, int Delta);

// Page Up and Page Down: the document windows page their paper when the key
// is released, so a paper lets the press go by instead of scrolling a screen
// of its own.
bool IsWindowPagingKey(int Key);

// How often a paper's step to the end follows an end that moved on while the
// step showed stripes for the first time (each round shows fewer new ones).
inline constexpr int CMaxEndRounds = 16;

// The control's own visibility flag: true unless it was hidden explicitly, also
// while its parent is not shown (Qt's isVisible() follows the parents).
bool IsControlVisible(const QWidget *Control);

// Appearance changes only while the application is the active one. Tests (and
// the offscreen platform, which has no activation) may fix the answer.
bool IsApplicationActive();
void SetApplicationActiveOverride(std::optional<bool> Active);

// Saves the painter's state and restores it however the scope is left.
class TPainterStateSaver
{
public:
    explicit TPainterStateSaver(QPainter &Painter);
    ~TPainterStateSaver();
    TPainterStateSaver(const TPainterStateSaver &) = delete;
    TPainterStateSaver &operator=(const TPainterStateSaver &) = delete;

private:
    QPainter &FPainter;
};

// A scrolling paper that brings a control into view when it gets the focus;
// told after the stripes around the control heard of the focus.
class IAutoScrollHost
{
public:
    virtual void AutoScrollInView(QWidget *AControl) = 0;

protected:
    virtual ~IAutoScrollHost() = default;
};

// --- values

// Whether a node handler may exchange the node's text with a control.
bool IsTextValuedNode(const vk::xml::Node &Node);

// --- the bound node handlers of a control

// Handlers in order of subscription; a handler subscribed twice is listed
// twice. The component of each handler is kept from the moment it subscribes,
// so that a handler being freed is recognised by pointer alone.
template <class THandler>
class THandlerList
{
public:
    void Add(THandler *Handler)
    {
        if (Handler)
            FItems.push_back({Handler, Handler->GetComponent()});
    }
    // Removes the first occurrence; true when there was one.
    bool Remove(THandler *Handler)
    {
        const auto It = std::find_if(FItems.begin(), FItems.end(), [Handler](const Entry &E) { return E.Handler == Handler; });
        if (It == FItems.end())
            return false;
        FItems.erase(It);
        return true;
    }
    // Removes every entry whose handler's component is Component.
    int RemoveComponent(const vk::Component *Component)
    {
        return static_cast<int>(std::erase_if(FItems, [Component](const Entry &E) { return E.Component == Component; }));
    }
    int Count() const { return static_cast<int>(FItems.size()); }
    bool ContainsComponent(const vk::Component *Component) const
    {
        return std::any_of(FItems.begin(), FItems.end(), [Component](const Entry &E) { return E.Component == Component; });
    }

protected:
    struct Entry
    {
        THandler *Handler;
        vk::Component *Component;
    };
    std::vector<Entry> FItems;
};

// The bound node handlers of a control.
class TTextChangeNotificationList : public THandlerList<IvkXMLHandlerComponent>
{
public:
    bool Contains(const IvkXMLHandlerComponent *Handler) const;
    IvkXMLHandlerComponent *Items(int Index) const { return FItems.at(static_cast<size_t>(Index)).Handler; }
    // Lists Handler and has Holder ask for free notification of its component.
    void Subscribe(vk::Component &Holder, IvkXMLHandlerComponent *Handler);
    // Unlists Handler's first entry; Holder stops watching once none is left.
    void Unsubscribe(vk::Component &Holder, IvkXMLHandlerComponent *Handler);
    // Tells every listed handler, in order, that the user changed the value.
    void TextChanged();
};

// The state displays of a node, each told the node's new state and hint.
class TStateChangeNotificationList : public THandlerList<IStateHandler>
{
public:
    void SetVKStateAndHint(TvkState State, const QString &Hint);
};

// The binding half of an XML-bound input control: keeps the bound handlers,
// asks for their free notification and forgets a handler that is freed. A
// control derives from its Qt widget and from this, implements ShowXMLError,
// GetXMLValue and SetXMLValue, and calls TextChanged on every edit by the user.
class TvkXMLInputControlBase : public vk::Component, public IvkXMLInputControl
{
public:
    vk::Component *GetComponent() override { return this; }
    void TextChangeNotification(IvkXMLHandlerComponent *XMLHandlerComponent) override;
    void RemoveTextChangeNotification(IvkXMLHandlerComponent *XMLHandlerComponent) override;
    const TTextChangeNotificationList &GetTextChangeNotificationList() const { return FTextChangeNotificationList; }

protected:
    TvkXMLInputControlBase() = default;
    // The user changed the value: every bound handler reads it.
    void TextChanged() { FTextChangeNotificationList.TextChanged(); }
    void notification(vk::Component *AComponent, Operation AOperation) override;

    TTextChangeNotificationList FTextChangeNotificationList;
};

// --- appearance

struct TAppearanceColors
{
    TColor Color;
    TColor ColorDisabled;
    TColor ColorFocused;
    TColor ColorHotTrack;
    TColor ColorBorderNormal;
    TColor ColorBorderWarning;
    TColor ColorBorderError;
};

// The families of controls with their own default colours: edits and memos,
// framed boxes, check boxes and radio buttons.
enum TAppearanceFamily { afEdit, afFramedBoxes, afCRBase };
const TAppearanceColors &DefaultAppearance(TAppearanceFamily Family);

// What changes a control's appearance state.
enum TSelEvent { seFocusIn, seFocusOut, seMouseEnter, seMouseLeave, seEnabled, seDisabled };
// The state an event leads to; nothing when the event leaves the state alone
// (the mouse crossing a focused control).
std::optional<TSelType> SelTypeAfter(TSelEvent Event, bool Focused, bool MouseInside);

// The colours, appearance state and error display of one control. The control
// forwards its IvkAppearance methods here and repaints when a call says so.
class TvkAppearanceState
{
public:
    explicit TvkAppearanceState(TAppearanceFamily Family);

    TColor FColor;
    TColor FColorDisabled;
    TColor FColorFocused;
    TColor FColorHotTrack;
    TColor FColorBorderNormal;
    TColor FColorBorderWarning;
    TColor FColorBorderError;
    TColor FCurrentColorBorder;
    TSelType FSelType = stNormal;
    // Set by edits while they must keep their look (a drop-down is open).
    bool FFreezeSelType = false;
    bool FXMLError = false;
    QString FHintNoXMLError;

    // The face colour of the current state.
    TColor FaceColor() const;
    // True when the state changed (the control repaints).
    bool SetSelType(TSelType Value);
    // The error display: hint, border colour and flasher subscription. True when
    // the border must be redrawn.
    bool ShowXMLError(QWidget *Control, vk::Component *FlashSubscriber, bool Error, const QString &ErrorString);
    // A flasher tick: true when the border colour was recomputed and must be redrawn.
    bool FlashStep();
    // After the control got its designed hint: that is the hint to restore.
    void KeepDesignedHint(const QWidget *Control);
};

// The IvkAppearance half of a control widget: the appearance state behind the
// colour properties. A new face colour or state is shown by the control's
// ApplyFaceColor; border colours are only stored, for the next error display.
class TvkAppearanceBase : public IvkAppearance
{
public:
    // Repaints the control while its error border blinks.
    void FlashStep() override;
    TColor GetColorFocused() const override { return FAppearance.FColorFocused; }
    void SetColorFocused(TColor Value) override { FAppearance.FColorFocused = Value; ApplyFaceColor(); }
    TColor GetColorHotTrack() const override { return FAppearance.FColorHotTrack; }
    void SetColorHotTrack(TColor Value) override { FAppearance.FColorHotTrack = Value; ApplyFaceColor(); }
    TColor GetColorDisabled() const override { return FAppearance.FColorDisabled; }
    void SetColorDisabled(TColor Value) override { FAppearance.FColorDisabled = Value; ApplyFaceColor(); }
    TColor GetColor() const override { return FAppearance.FColor; }
    void SetColor(TColor Value) override { FAppearance.FColor = Value; ApplyFaceColor(); }
    TColor GetColorBorderNormal() const override { return FAppearance.FColorBorderNormal; }
    void SetColorBorderNormal(TColor Value) override { FAppearance.FColorBorderNormal = Value; }
    TColor GetColorBorderWarning() const override { return FAppearance.FColorBorderWarning; }
    void SetColorBorderWarning(TColor Value) override { FAppearance.FColorBorderWarning = Value; }
    TColor GetColorBorderError() const override { return FAppearance.FColorBorderError; }
    void SetColorBorderError(TColor Value) override { FAppearance.FColorBorderError = Value; }

protected:
    // Control is the widget deriving from this class.
    TvkAppearanceBase(QWidget *Control, TAppearanceFamily Family) : FAppearance(Family), FControl(Control) {}

    // Shows the face colour of the current state.
    virtual void ApplyFaceColor() = 0;
    virtual void SetSelType(TSelType Value);
    // The state after focus, mouse or enabling changed.
    void ApplySelEvent(TSelEvent Event);

    TvkAppearanceState FAppearance;
    QWidget *const FControl;
};

// The error border of edits and memos: two nested one-pixel frames over the
// outer edge of a Width x Height control.
void DrawControlBorder(QPainter &Painter, int Width, int Height, TColor Color);

// --- watched interfaces

// An interface of another component (a node handler, an input control) that a
// holder component keeps without owning it. Unlike TComponentLink the holder
// itself asks for the free notification, and its notification calls Forget.
template <class TIntf>
class TWatchedInterface
{
public:
    TIntf *Get() const { return FValue; }
    // Moves Holder's free notification from the old value's component to Value's.
    void Set(vk::Component &Holder, TIntf *Value)
    {
        if (FComponent)
            Holder.removeFreeNotification(FComponent);
        FValue = Value;
        FComponent = Value ? Value->GetComponent() : nullptr;
        if (FComponent)
            Holder.freeNotification(FComponent);
    }
    // For the holder's notification of a removal: drops the value when Removed is its component.
    void Forget(const vk::Component *Removed)
    {
        if (Removed && Removed == FComponent) {
            FValue = nullptr;
            FComponent = nullptr;
        }
    }

private:
    TIntf *FValue = nullptr;
    vk::Component *FComponent = nullptr;
};
