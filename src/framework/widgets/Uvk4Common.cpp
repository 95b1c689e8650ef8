/*
 * Supplies what bound input controls have in common: colour and font helpers, text fitting,
 * anchor-based moving of child widgets, the lists of bound handlers, and the appearance state. A
 * focus, mouse or enabling event is turned into a state by SelTypeAfter, stored by
 * TvkAppearanceState::SetSelType and shown through the control's ApplyFaceColor. Errors take a
 * separate path: ShowXMLError swaps the hint and border colour and subscribes to the flasher,
 * whose ticks recolour the border in FlashStep. Handler lists remember each handler's component,
 * so a handler being freed can be dropped without calling it.
 */
#include "Uvk4Common.h"

#include "Uvk4Flasher.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace {

// Anchors live on the widget as a dynamic property under this name, so any QWidget can carry them
// without a special base class.
constexpr char AnchorsProperty[] = "vkAnchors";

// Empty means that IsApplicationActive asks the platform.
std::optional<bool> g_applicationActiveOverride;

// Rows in TAppearanceFamily order.
constexpr TAppearanceColors CDefaultAppearance[] = {
    // Color    Disabled  Focused   HotTrack  BorderNormal BorderWarning BorderError
    {0xEEEEEE, 0xFFFFFF, 0x9FDBFF, 0xD5EFFF, 0xFFFFFF, 0xEEEEEE, 0x0000FF}, // afEdit
    {0xEEEEEE, 0xFFFFFF, 0x9FDBFF, 0xD5EFFF, 0x808080, 0x808080, 0x0000FF}, // afFramedBoxes
    {0xFFFFFF, 0xFFFFFF, 0x9FDBFF, 0xD5EFFF, 0xFFFFFF, 0xEEEEEE, 0x0000FF}, // afCRBase
};

} // namespace

// Red sits in the lowest byte, the reverse of the usual RRGGBB notation: 0x9FDBFF gives red 0xFF,
// green 0xDB, blue 0x9F.
QColor ColorToQColor(TColor Color)
{
    return QColor(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
}

// Alpha is dropped, so a translucent colour comes back opaque from a round trip.
TColor QColorToColor(const QColor &Color)
{
    return TColor(Color.red()) | (TColor(Color.green()) << 8) | (TColor(Color.blue()) << 16);
}

QFont DefaultControlFont()
{
    QFont Font(QString::fromUtf16(SDefaultFontName));
    Font.setPixelSize(CDefaultFontPixelSize);
    return Font;
}

bool FontDiffersFromDefault(const QFont &Font, TColor FontColor)
{
    // A font sized in points reports a pixel size of -1 and therefore always counts as different.
    const bool Default = Font.family() == QString::fromUtf16(SDefaultFontName)
        && Font.pixelSize() == CDefaultFontPixelSize && FontColor == clBlack && !Font.bold() && !Font.italic()
        && !Font.underline() && !Font.strikeOut();
    return !Default;
}

void CopyFont(const QWidget *Source, QWidget *Dest)
{
    if (!Source || !Dest)
        return;
    Dest->setFont(Source->font());
    QPalette Palette = Dest->palette();
    // Setting a role without a colour group sets it for all groups, so Dest shows the source's
    // current text colour also when disabled. The other palette roles of Dest stay as they were.
    Palette.setColor(QPalette::WindowText, Source->palette().color(QPalette::WindowText));
    Palette.setColor(QPalette::Text, Source->palette().color(QPalette::Text));
    Dest->setPalette(Palette);
}

int FontTextHeight(const QFont &Font)
{
    const QFontMetrics Metrics(Font);
    // Leading is left out, so this can be less than the distance between two lines of text.
    return Metrics.ascent() + Metrics.descent();
}

namespace {

// Text laid out at Width in Font; false when a line is wider than Width (a
// word that the wrap mode may not break) or the lines are taller than Height.
bool LayOutWithin(QTextLayout &Layout, const QFont &Font, QTextOption::WrapMode Wrap, qreal Width, qreal Height)
{
    Layout.setFont(Font);
    QTextOption Option;
    Option.setWrapMode(Wrap);
    Layout.setTextOption(Option);
    const qreal Spacing = QFontMetricsF(Font).lineSpacing();
    qreal Y = 0;
    bool Fits = true;
    // Discards the lines of an earlier attempt, which lets the caller retry the same Layout at
    // another size. The lines of the last attempt stay in Layout and are the ones drawn.
    Layout.beginLayout();
    for (QTextLine Line = Layout.createLine(); Line.isValid(); Line = Layout.createLine()) {
        Line.setLineWidth(Width);
        Line.setPosition(QPointF(0, Y));
        // With WordWrap a word longer than Width is not broken but sticks out, and only its
        // natural width reveals that.
        Fits = Fits && Line.naturalTextWidth() <= Width;
        Y += Spacing;
    }
    Layout.endLayout();
    // The gap below the last line does not count. With a spacing of 20 and a height of 18, three
    // lines need 60 - 2 = 58.
    return Fits && Y - (Spacing - QFontMetricsF(Font).height()) <= Height;
}

} // namespace

void DrawFittedText(QPainter &Painter, const QRectF &Room, const QFont &Font, Qt::Alignment Horizontal,
                    const QString &Text)
{
    QTextLayout Layout(Text);
    QFont Sized = Font;
    // Qt returns -1 for the pixel size of a font set in points; such a font is scaled in points
    // instead.
    const bool Pixels = Font.pixelSize() > 0;
    const qreal Full = Pixels ? Font.pixelSize() : Font.pointSizeF();
    // Qt rejects sizes of zero or less, hence the lower bounds. For a 16-pixel font the first step
    // down is 16 * 0.95 = 15.2, rounded to 15.
    const auto Size = [&](qreal Scale) {
        if (Pixels)
            Sized.setPixelSize(std::max(1, qRound(Full * Scale)));
        else
            Sized.setPointSizeF(std::max(0.5, Full * Scale));
    };
    // A smaller font on one line first, then words on more lines; a word
    // (a number) is broken only when nothing else fits.
    bool Fits = false;
    // Each size may use as many lines as the room is high, so a room two lines tall takes wrapped
    // text at full size before anything shrinks. Sized keeps the size that fitted, since the
    // loop's last decrement changes only Scale. If nothing fits, the smallest attempt with broken
    // words is drawn anyway.
    for (QTextOption::WrapMode Wrap : {QTextOption::WordWrap, QTextOption::WrapAtWordBoundaryOrAnywhere}) {
        for (qreal Scale = 1.0; !Fits && Scale > 0.2; Scale -= 0.05) {
            Size(Scale);
            Fits = LayOutWithin(Layout, Sized, Wrap, Room.width(), Room.height());
        }
        if (Fits)
            break;
    }
    // The lines stand on the bottom of the room, where a single line would.
    const qreal Spacing = QFontMetricsF(Sized).lineSpacing();
    // The same measure as in LayOutWithin: full spacing between lines, but only the font height
    // for the last one.
    const qreal Height = (Layout.lineCount() - 1) * Spacing + QFontMetricsF(Sized).height();
    const qreal Top = Room.bottom() - Height;
    for (int I = 0; I < Layout.lineCount(); ++I) {
        const QTextLine Line = Layout.lineAt(I);
        qreal Left = Room.left();
        if (Horizontal & Qt::AlignRight)
            Left = Room.right() - Line.naturalTextWidth();
        else if (Horizontal & Qt::AlignHCenter)
            Left = Room.left() + (Room.width() - Line.naturalTextWidth()) / 2;
        // Draw adds the line's own position, so the Y offsets set in LayOutWithin stack the lines
        // below Top.
        Line.draw(&Painter, QPointF(Left - Line.x(), Top));
    }
}

TAnchors GetAnchors(const QWidget *Control)
{
    if (!Control)
        return akLeft | akTop;
    // An unset property yields an invalid QVariant, which keeps "never set" apart from a stored 0,
    // meaning no anchors at all.
    const QVariant Value = Control->property(AnchorsProperty);
    return Value.isValid() ? Value.toInt() : (akLeft | akTop);
}

void SetAnchors(QWidget *Control, TAnchors Anchors)
{
    if (Control)
        Control->setProperty(AnchorsProperty, Anchors);
}

void MoveControlsBelow(QWidget *Parent, int FromY, int Delta, const QWidget *Except)
{
    if (!Parent)
        return;
    std::vector<QWidget *> ToMove;
    for (QObject *Child : Parent->children()) {
        auto *Control = qobject_cast<QWidget *>(Child);
        // Child windows are skipped because their position is in screen coordinates. With FromY
        // 100 and Delta 20, a control at 100 goes to 120 and one at 99 stays. Controls without the
        // top anchor are left to FollowBottomEdge.
        if (Control && Control != Except && !Control->isWindow() && Control->y() >= FromY && (GetAnchors(Control) & akTop))
            ToMove.push_back(Control);
    }
    for (QWidget *Control : ToMove)
        Control->move(Control->x(), Control->y() + Delta);
}

void FollowBottomEdge(QWidget *Parent, int Delta)
{
    if (!Parent || Delta == 0)
        return;
    for (QObject *Child : Parent->children()) {
        auto *Control = qobject_cast<QWidget *>(Child);
        if (!Control || Control->isWindow())
            continue;
        const TAnchors Anchors = GetAnchors(Control);
        if (!(Anchors & akBottom))
            continue;
        // Held at both edges, the control keeps its top and takes up the change in height, never
        // going below 0: a height of 30 with Delta -40 becomes 0. Held at the bottom only, it
        // keeps its height and moves.
        if (Anchors & akTop)
            Control->resize(Control->width(), std::max(0, Control->height() + Delta));
        else
            Control->move(Control->x(), Control->y() + Delta);
    }
}

bool IsWindowPagingKey(int Key)
{
    return Key == Qt::Key_PageUp || Key == Qt::Key_PageDown;
}

// Qt sets the explicit attribute for show() as well as hide(), so neither test is enough alone:
// isHidden() is also true for a child that was merely never shown.
bool IsControlVisible(const QWidget *Control)
{
    if (!Control)
        return false;
    // Children start out hidden in Qt until their parent is shown; only an
    // explicit hide() turns the control's own flag off.
    return !(Control->isHidden() && Control->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

TPainterStateSaver::TPainterStateSaver(QPainter &Painter) : FPainter(Painter)
{
    FPainter.save();
}

TPainterStateSaver::~TPainterStateSaver()
{
    FPainter.restore();
}

bool IsApplicationActive()
{
    // The override comes first so that it can also make the offscreen platform count as inactive.
    if (g_applicationActiveOverride)
        return *g_applicationActiveOverride;
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return true;
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

// Passing std::nullopt hands the decision back to the platform.
void SetApplicationActiveOverride(std::optional<bool> Active)
{
    g_applicationActiveOverride = Active;
}

bool IsTextValuedNode(const vk::xml::Node &Node)
{
    // The null test comes first, so a null node is never asked about its value.
    return !Node.isNull() && Node.holdsTextValue();
}

// --- TTextChangeNotificationList

bool TTextChangeNotificationList::Contains(const IvkXMLHandlerComponent *Handler) const
{
    return std::any_of(FItems.begin(), FItems.end(), [Handler](const Entry &E) { return E.Handler == Handler; });
}

void TTextChangeNotificationList::Subscribe(vk::Component &Holder, IvkXMLHandlerComponent *Handler)
{
    if (!Handler)
        return;
    Add(Handler);
    // The request is repeated when a handler subscribes again; Unsubscribe withdraws it only after
    // the last entry has gone.
    Holder.freeNotification(Handler->GetComponent());
}

void TTextChangeNotificationList::Unsubscribe(vk::Component &Holder, IvkXMLHandlerComponent *Handler)
{
    // A handler that is not listed leaves Holder's notifications untouched, since Holder may watch
    // that component for another reason.
    if (!Handler || !Remove(Handler))
        return;
    // A handler listed twice still needs to hear when the holder goes.
    if (!Contains(Handler))
        Holder.removeFreeNotification(Handler->GetComponent());
}

// Walks by index and rereads the size on each pass, because XMLInputChanged may shrink or grow the
// list and iterators into the vector would then be invalid.
void TTextChangeNotificationList::TextChanged()
{
    // A handler may unbind itself while it reads the value.
    for (size_t I = 0; I < FItems.size(); ++I)
        FItems[I].Handler->XMLInputChanged();
}

// --- TStateChangeNotificationList

void TStateChangeNotificationList::SetVKStateAndHint(TvkState State, const QString &Hint)
{
    // Indexed for the same reason as in TextChanged: a handler may alter the list while it is
    // being told.
    for (size_t I = 0; I < FItems.size(); ++I)
        FItems[I].Handler->SetVKStateAndHint(State, Hint);
}

// --- TvkXMLInputControlBase

void TvkXMLInputControlBase::TextChangeNotification(IvkXMLHandlerComponent *XMLHandlerComponent)
{
    FTextChangeNotificationList.Subscribe(*this, XMLHandlerComponent);
}

void TvkXMLInputControlBase::RemoveTextChangeNotification(IvkXMLHandlerComponent *XMLHandlerComponent)
{
    FTextChangeNotificationList.Unsubscribe(*this, XMLHandlerComponent);
}

void TvkXMLInputControlBase::notification(vk::Component *AComponent, Operation AOperation)
{
    vk::Component::notification(AComponent, AOperation);
    // Compares stored component pointers only; the handler may be partly destroyed and must not be
    // called. Every entry of that component goes, also when it was listed twice.
    if (AOperation == Operation::Remove && !isDestroying())
        FTextChangeNotificationList.RemoveComponent(AComponent);
}

// --- appearance

const TAppearanceColors &DefaultAppearance(TAppearanceFamily Family)
{
    // The index is not checked, so a new family needs its own row in the table. The reference
    // stays valid for the whole run.
    return CDefaultAppearance[Family];
}

// Focus outranks the mouse. Entering an unfocused control gives stHotTrack and focusing it
// stFocused; leaving it then changes nothing, and losing the focus with the mouse outside gives
// stNormal. Enabling and disabling ignore both flags.
std::optional<TSelType> SelTypeAfter(TSelEvent Event, bool Focused, bool MouseInside)
{
    switch (Event) {
    case seFocusIn:
        return stFocused;
    case seFocusOut:
        return MouseInside ? stHotTrack : stNormal;
    case seMouseEnter:
        return Focused ? std::nullopt : std::optional<TSelType>(stHotTrack);
    case seMouseLeave:
        return Focused ? std::nullopt : std::optional<TSelType>(stNormal);
    case seEnabled:
        return stNormal;
    case seDisabled:
        return stDisabled;
    }
    return std::nullopt;
}

TvkAppearanceState::TvkAppearanceState(TAppearanceFamily Family)
{
    const TAppearanceColors &D = DefaultAppearance(Family);
    FColor = D.Color;
    FColorDisabled = D.ColorDisabled;
    FColorFocused = D.ColorFocused;
    FColorHotTrack = D.ColorHotTrack;
    FColorBorderNormal = D.ColorBorderNormal;
    FColorBorderWarning = D.ColorBorderWarning;
    FColorBorderError = D.ColorBorderError;
    // The border is drawn from this colour, which starts as normal and changes only with the error
    // display.
    FCurrentColorBorder = D.ColorBorderNormal;
}

TColor TvkAppearanceState::FaceColor() const
{
    switch (FSelType) {
    case stNormal:
        return FColor;
    case stDisabled:
        return FColorDisabled;
    case stHotTrack:
        return FColorHotTrack;
    case stFocused:
        return FColorFocused;
    }
    return FColor;
}

bool TvkAppearanceState::SetSelType(TSelType Value)
{
    // A refused change is dropped, not queued: after the application becomes active or the freeze
    // ends, the old state stays until the next call.
    if (!IsApplicationActive() || Value == FSelType || FFreezeSelType)
        return false;
    FSelType = Value;
    return true;
}

bool TvkAppearanceState::ShowXMLError(QWidget *Control, vk::Component *FlashSubscriber, bool Error,
                                      const QString &ErrorString)
{
    // Only a change of the error flag saves or restores the hint. With designed hint A, error x
    // followed by error y takes the lower path for y, so A is not overwritten and returns when the
    // error clears.
    if (Error != FXMLError) {
        if (Error) {
            FHintNoXMLError = Control ? Control->toolTip() : QString();
            if (Control)
                Control->setToolTip(ErrorString);
            FCurrentColorBorder = FColorBorderError;
            FlasherSubscribe(FlashSubscriber);
        } else {
            FlasherUnsubscribe(FlashSubscriber);
            if (Control)
                Control->setToolTip(FHintNoXMLError);
            FCurrentColorBorder = FColorBorderNormal;
        }
        FXMLError = Error;
        return true;
    }
    // The error persists but its text may be new; the border is unaffected, hence false.
    if (Error && Control)
        Control->setToolTip(ErrorString);
    return false;
}

bool TvkAppearanceState::FlashStep()
{
    // A tick arriving without an error must not recolour the border, which is back to normal by
    // then.
    if (!FXMLError)
        return false;
    FCurrentColorBorder = FlashColor(FColorBorderNormal, FColorBorderError);
    return true;
}

void TvkAppearanceState::KeepDesignedHint(const QWidget *Control)
{
    // Needed when the designed hint is assigned while an error is already showing, since
    // ShowXMLError saves the hint only as the error begins. The tooltip must be the designed one
    // at the time of the call.
    if (Control)
        FHintNoXMLError = Control->toolTip();
}

// --- TvkAppearanceBase

void TvkAppearanceBase::FlashStep()
{
    if (FAppearance.FlashStep())
        FControl->update();
}

void TvkAppearanceBase::SetSelType(TSelType Value)
{
    // An ignored or repeated state causes no repaint.
    if (FAppearance.SetSelType(Value))
        ApplyFaceColor();
}

void TvkAppearanceBase::ApplySelEvent(TSelEvent Event)
{
    // Focus and mouse position are read from the widget at the time of the call. The result goes
    // through the virtual SetSelType, so a control that overrides it sees these changes too.
    if (const auto Next = SelTypeAfter(Event, FControl->hasFocus(), FControl->underMouse()))
        SetSelType(*Next);
}

void DrawControlBorder(QPainter &Painter, int Width, int Height, TColor Color)
{
    Painter.save();
    Painter.setPen(QPen(ColorToQColor(Color), 1));
    Painter.setBrush(Qt::NoBrush);
    // A rectangle (L, T, R, B) covers the pixels L..R-1 and T..B-1.
    Painter.drawRect(0, 0, Width - 1, Height - 1);
    // With a 1-pixel pen, drawRect covers one pixel more than the given width and height. For a
    // 100 x 20 control the outer frame covers columns 0 to 99 and rows 0 to 19, the inner one
    // columns 1 to 98 and rows 1 to 18.
    Painter.drawRect(1, 1, Width - 3, Height - 3);
    Painter.restore();
}
