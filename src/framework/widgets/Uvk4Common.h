#pragma once

// What every bound input control shares: colours and fonts, the list of bound
// node handlers, the appearance state with its error display, and small
// routines on controls and nodes.

#include "framework/model/Uvk4Intf.h"

#include "platform/Component.h"
#include "platform/xml/Dom.h"

#include <QColor>
#include <QFont>
#include <QString>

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

// Letter numeral in base 26 with the digits a to z: 0 is "a", 26 is "ba"; a
// negative number gets a leading "-".
QString IntToLetters(int N);
// Whether a node handler may exchange the node's text with a control.
bool IsTextValuedNode(const vk::xml::Node &Node);

// --- the bound node handlers of a control

// In order of subscription; a handler subscribed twice is listed twice. The
// component of each handler is kept from the moment it subscribes, so that a
// handler being freed is recognised by pointer alone.
class TTextChangeNotificationList
{
public:
    void Add(IvkXMLHandlerComponent *Handler);
    // Removes the first occurrence; true when there was one.
    bool Remove(IvkXMLHandlerComponent *Handler);
    // Removes every entry whose handler's component is Component.
    int RemoveComponent(const vk::Component *Component);
    bool Contains(const IvkXMLHandlerComponent *Handler) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    IvkXMLHandlerComponent *Items(int Index) const { return FItems.at(static_cast<size_t>(Index)).Handler; }
    // Tells every listed handler, in order, that the user changed the value.
    void TextChanged();

private:
    struct Entry
    {
        IvkXMLHandlerComponent *Handler;
        vk::Component *Component;
    };
    std::vector<Entry> FItems;
};

// The state displays of a node, each told the node's new state and hint.
class TStateChangeNotificationList
{
public:
    void Add(IStateHandler *Handler);
    bool Remove(IStateHandler *Handler);
    int RemoveComponent(const vk::Component *Component);
    int Count() const { return static_cast<int>(FItems.size()); }
    void SetVKStateAndHint(TvkState State, const QString &Hint);

private:
    struct Entry
    {
        IStateHandler *Handler;
        vk::Component *Component;
    };
    std::vector<Entry> FItems;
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

// The error border of edits and memos: two nested one-pixel frames over the
// outer edge of a Width x Height control.
void DrawControlBorder(QPainter &Painter, int Width, int Height, TColor Color);
