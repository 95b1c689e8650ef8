/*
 * Keeps one character per box in FValues, while a bitset and a second vector mark the fixed boxes
 * and hold what those add to the value. Text from the XML node or the clipboard is fitted to the
 * box count, blanked where a box refuses a character, then spread over the free boxes. FSelStart
 * is the selection's anchor, FSelEnd its active end and FCol the caret; input handlers move them
 * and ApplySelection brings them back onto free boxes. ArrangeColumns turns the widget's width
 * into the column widths that hit testing, painting and printing share.
 */
#include "Uvk4FramedBoxes.h"

#include "EventGuard.h"
#include "Uvk4ComponentPrinter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TFramedBoxes::TFramedBoxes(QWidget *Parent) : QWidget(Parent), TvkAppearanceBase(this, afFramedBoxes)
{
    setFocusPolicy(Qt::StrongFocus);
    setFont(DefaultControlFont());
    setMouseTracking(false);
    FFaceColor = FAppearance.FColor;
    FPrintSettings = new TPrintable(this, TPrintMethod(this, &TFramedBoxes::DoPrintTo));
    FValidValues.append(QString::fromUtf16(CDigits));
    // Four boxes of the default 13 pixels plus the closing line make the widget 4 * 13 + 1 = 53
    // pixels wide.
    SetColCount(4);
    resize(width(), FDefaultRowHeight);
    FitWidthToBoxes();
}

TFramedBoxes::~TFramedBoxes()
{
    destroying();
}

// --- boxes and values

void TFramedBoxes::SetColCount(int Value)
{
    // At least one box must exist: ArrangeColumns divides by the count and widens the last column.
    Value = std::clamp(Value, 1, CMaxBoxes);
    if (Value == GetColCount())
        return;
    FValues.assign(static_cast<size_t>(Value), 0);
    FFixedCellValues.assign(static_cast<size_t>(Value), 0);
    // Entry 0 is shared and entry Box + 1 belongs to a box, so the list is one longer than the
    // row. Entries that still fit are kept, unlike the characters.
    while (FValidValues.size() < Value + 1)
        FValidValues.append(QString());
    while (FValidValues.size() > Value + 1)
        FValidValues.removeLast();
    // The selection indexes FValues without further checks, so it must shrink with the row before
    // anything paints or handles a key.
    FSelStart = std::min(FSelStart, Value - 1);
    FSelEnd = std::min(FSelEnd, Value - 1);
    FCol = std::min(FCol, Value - 1);
    FitWidthToBoxes();
}

void TFramedBoxes::SetDefaultColWidth(int Value)
{
    FDefaultColWidth = std::max(1, Value);
    FitWidthToBoxes();
}

void TFramedBoxes::SetDefaultRowHeight(int Value)
{
    FDefaultRowHeight = std::max(1, Value);
    update();
}

void TFramedBoxes::FitWidthToBoxes()
{
    // The height is left alone. ArrangeColumns is called directly as well, because a hidden widget
    // gets its resize event only when it is shown.
    resize(GetColCount() * FDefaultColWidth + FBorderLineWidth, height());
    ArrangeColumns();
    // A fixed box is never the anchor: it moves to the next free box.
    if (IsFixed(FSelStart)) {
        // With boxes 2 and 5 of six fixed, an anchor on 2 moves to 3, while one on 5 has no free
        // box after it and goes back to box 0. If every box is fixed, box 0 is taken.
        const int Next = NextFreeBox(FSelStart);
        FSelStart = Next >= 0 ? Next : std::max(0, FirstFreeBox());
        FSelEnd = FSelStart;
        FCol = FSelStart;
    }
}

void TFramedBoxes::SetValidValues(int Entry, const QString &Value)
{
    if (Entry >= 0 && Entry < FValidValues.size())
        FValidValues[Entry] = Value;
}

QChar TFramedBoxes::GetBoxChar(int Box) const
{
    if (Box < 0 || Box >= GetColCount())
        return QChar();
    return QChar(FValues[static_cast<size_t>(Box)]);
}

void TFramedBoxes::SetCellToFixedValue(int CellNumber, QChar ToShow, QChar ToSave)
{
    if (CellNumber < 0 || CellNumber > CMaxBoxes || CellNumber >= GetColCount())
        return;
    // The shown and the saved character are kept apart: FValues feeds the painting,
    // FFixedCellValues the XML value and the clipboard. A date separator can so be visible yet
    // absent from the value.
    FFixedCells.set(static_cast<size_t>(CellNumber));
    FValues[static_cast<size_t>(CellNumber)] = ToShow.unicode();
    FFixedCellValues[static_cast<size_t>(CellNumber)] = ToSave.unicode();
    update();
}

void TFramedBoxes::SetCellToNonFixedValue(int CellNumber)
{
    if (CellNumber < 0 || CellNumber > CMaxBoxes || CellNumber >= GetColCount())
        return;
    // The character shown so far stays in FValues and from now on counts as the content of a free
    // box.
    FFixedCells.reset(static_cast<size_t>(CellNumber));
    FFixedCellValues[static_cast<size_t>(CellNumber)] = 0;
    update();
}

int TFramedBoxes::FirstFreeBox() const
{
    return NextFreeBox(-1);
}

int TFramedBoxes::LastFreeBox() const
{
    return PrevFreeBox(GetColCount());
}

int TFramedBoxes::NextFreeBox(int Box) const
{
    for (int I = Box + 1; I < GetColCount(); ++I)
        if (!IsFixed(I))
            return I;
    return -1;
}

int TFramedBoxes::PrevFreeBox(int Box) const
{
    // The start is capped at the box count, so passing the count itself searches from the last
    // box; LastFreeBox relies on this.
    for (int I = std::min(Box, GetColCount()) - 1; I >= 0; --I)
        if (!IsFixed(I))
            return I;
    return -1;
}

// A box's own entry replaces the shared entry 0 instead of adding to it: with "0123456789" in
// entry 0 and "01" for the box, a 5 is refused. A blank is valid in a free box only if the entry
// that applies lists it, which is why IsValidOrBlank exists.
bool TFramedBoxes::IsValidChar(int Box, QChar Ch) const
{
    if (IsFixed(Box))
        return Ch.unicode() == FFixedCellValues[static_cast<size_t>(Box)] || Ch == u' ';
    const QString Own = FValidValues.value(Box + 1);
    if (!Own.isEmpty())
        return Own.contains(Ch);
    return FValidValues.value(0).contains(Ch);
}

bool TFramedBoxes::IsValidOrBlank(int Box, QChar Ch) const
{
    return IsValidChar(Box, Ch) || Ch == u' ';
}

void TFramedBoxes::NormalizeValue(QString &S) const
{
    const int Count = GetColCount();
    // Cutting and padding first makes sure S reaches every index used below. Five boxes with box 2
    // fixed turn "1234" into "1234 ", then "12 34 " by the insertion, then "12 34" by the cut.
    S = S.left(Count).leftJustified(Count, u' ');
    // Going upwards matters: each insertion shifts the rest to the right, so a later fixed box is
    // met at its final position. The validity check needs those positions too and therefore has
    // its own loop.
    for (int I = 0; I < Count; ++I)
        if (IsFixed(I)) {
            S.insert(I, u' ');
            S.truncate(Count);
        }
    for (int I = 0; I < Count; ++I)
        if (!IsFixed(I) && !IsValidChar(I, S.at(I)))
            S[I] = u' ';
}

void TFramedBoxes::BlankInvalidChars(QString &S) const
{
    for (int I = 0; I < S.size() && I < GetColCount(); ++I)
        if (!IsValidOrBlank(I, S.at(I)))
            S[I] = u' ';
}

void TFramedBoxes::SpreadValue(const QString &S)
{
    for (int I = 0; I < GetColCount(); ++I) {
        if (IsFixed(I))
            continue;
        const QChar Ch = I < S.size() ? S.at(I) : QChar(u' ');
        // An empty box holds 0, a typed or accepted blank holds a real blank. GetXMLValue counts
        // only the latter as filled. Just the box's own entry is asked here, not the shared one.
        const bool BlankAllowed = FValidValues.value(I + 1).contains(u' ');
        FValues[static_cast<size_t>(I)] = (Ch == u' ' && !BlankAllowed) ? 0 : Ch.unicode();
    }
    Change();
    update();
}

QString TFramedBoxes::GetXMLValue()
{
    QString Result;
    bool AnyFilled = false;
    for (int I = 0; I < GetColCount(); ++I) {
        const char16_t Ch = FValues[static_cast<size_t>(I)];
        if (IsFixed(I)) {
            // A fixed box without a saved character adds nothing, so the value can be shorter than
            // the row; NormalizeValue reopens the gap when such a value is read back.
            if (const char16_t Saved = FFixedCellValues[static_cast<size_t>(I)])
                Result.append(QChar(Saved));
        } else if (Ch) {
            Result.append(QChar(Ch));
            AnyFilled = true;
        } else
            Result.append(u' ');
    }
    // Separators alone are no value. With a saved "." in box 2 of four, "1" in box 0 and "4" in
    // box 3 the result is "1 .4"; with the free boxes empty it is "".
    return AnyFilled ? Result : QString();
}

void TFramedBoxes::SetXMLValue(const QString &Value)
{
    QString S = Value;
    // A value as long as the row is taken position by position, separators included. Only another
    // length is treated as text without them.
    if (S.size() != GetColCount())
        NormalizeValue(S);
    BlankInvalidChars(S);
    SpreadValue(S);
    Change();
}

QString TFramedBoxes::ClipboardText() const
{
    QString Result;
    for (int I = 0; I < GetColCount(); ++I) {
        const char16_t Ch = IsFixed(I) ? FFixedCellValues[static_cast<size_t>(I)] : FValues[static_cast<size_t>(I)];
        // Every box gives exactly one character here, unlike in GetXMLValue, so copied text pasted
        // into a row of the same layout keeps its positions and needs no normalizing.
        Result.append(Ch ? QChar(Ch) : QChar(u' '));
    }
    return Result;
}

void TFramedBoxes::CopyToClipboard()
{
    if (QClipboard *Clipboard = QGuiApplication::clipboard())
        Clipboard->setText(ClipboardText());
}

void TFramedBoxes::PasteFromClipboard()
{
    const QClipboard *Clipboard = QGuiApplication::clipboard();
    PasteText(Clipboard ? Clipboard->text() : QString());
}

void TFramedBoxes::PasteText(QString Text)
{
    // Text is a copy, which the delegate and then PreparePastedText may rewrite. The length is
    // tested only after both, since either may change it. An empty text ends up as all blanks and
    // empties the free boxes.
    if (FBeforePaste)
        FBeforePaste(Text);
    PreparePastedText(Text);
    if (Text.size() != GetColCount())
        NormalizeValue(Text);
    BlankInvalidChars(Text);
    // A paste gives the whole value at once, as if typed to its last box.
    FLastTypedBox = LastFreeBox();
    SpreadValue(Text);
    const int First = FirstFreeBox();
    if (First >= 0)
        SelectBox(First, false);
    Change();
}

void TFramedBoxes::PreparePastedText(QString &) const {}

void TFramedBoxes::TakeValueAsEntered()
{
    FLastTypedBox = -1;
    FValueWhenEntered = GetXMLValue();
}

void TFramedBoxes::Change()
{
    TextChanged();
    if (FOnChange)
        FOnChange(this);
}

// --- appearance

void TFramedBoxes::ShowXMLError(bool Value, const QString &ErrorString)
{
    if (FAppearance.ShowXMLError(this, this, Value, ErrorString))
        update();
}

void TFramedBoxes::PostFaceColorUpdate()
{
    // Queued, so focus, mouse and enabled state are read once the current event has been dealt
    // with. The widget is the context object, so Qt drops the call if the widget is gone by then.
    QMetaObject::invokeMethod(this, [this] { vk::guarded([this] { UpdateFaceColor(); }); }, Qt::QueuedConnection);
}

void TFramedBoxes::UpdateFaceColor()
{
    // The order is the priority: a disabled control never looks focused, and a focused one keeps
    // its colour under the mouse.
    if (!isEnabled())
        FFaceColor = FAppearance.FColorDisabled;
    else if (hasFocus())
        FFaceColor = FAppearance.FColorFocused;
    else if (underMouse())
        FFaceColor = FAppearance.FColorHotTrack;
    else
        FFaceColor = FAppearance.FColor;
    update();
}

// --- geometry

void TFramedBoxes::ArrangeColumns()
{
    const int Count = GetColCount();
    int Remaining = std::max(0, width() - FBorderLineWidth);
    // The default width follows the real one, so a later SetColCount keeps the box size the layout
    // produced.
    FDefaultColWidth = std::max(1, Remaining / Count);
    FColWidths.assign(static_cast<size_t>(Count), 0);
    for (int I = 0; I < Count; ++I) {
        // Dividing what is left by the boxes left spreads the rounding. At a width of 60 with four
        // boxes, 59 pixels give 14, 15, 15 and 15; the last then grows by the line to 16, and the
        // sum is 60 again.
        const int W = Remaining / (Count - I);
        FColWidths[static_cast<size_t>(I)] = W;
        Remaining -= W;
    }
    // Neighbouring frames share their line; the last box carries the closing one.
    FColWidths.back() += Remaining + FBorderLineWidth;
    update();
}

QRect TFramedBoxes::CellRect(int Box) const
{
    if (Box < 0 || Box >= static_cast<int>(FColWidths.size()))
        return {};
    int Left = 0;
    for (int I = 0; I < Box; ++I)
        Left += FColWidths[static_cast<size_t>(I)];
    return QRect(Left, 0, FColWidths[static_cast<size_t>(Box)], FDefaultRowHeight);
}

QRect TFramedBoxes::BoxRect(int Box) const
{
    QRect Rect = CellRect(Box);
    // The frame reaches one line into the next column. With 13 pixel columns box 0 is framed from
    // x = 0 to 13, and box 1 starts at 13, so both draw the same line.
    if (Box < GetColCount() - 1)
        Rect.setWidth(Rect.width() + FBorderLineWidth);
    return Rect;
}

int TFramedBoxes::BoxAt(const QPoint &Point) const
{
    if (Point.y() < 0 || Point.y() >= FDefaultRowHeight)
        return -1;
    for (int I = 0; I < GetColCount(); ++I)
        if (Point.x() >= CellRect(I).left() && Point.x() <= CellRect(I).right())
            return I;
    return -1;
}

void TFramedBoxes::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    vk::guarded([this] { ArrangeColumns(); });
}

// --- selection

void TFramedBoxes::ApplySelection()
{
    const int Count = GetColCount();
    int End = std::clamp(FSelEnd, 0, Count - 1);
    // A fixed active end slides towards the anchor, so the selection shrinks rather than grows.
    // With box 2 fixed, a drag from 1 to 2 ends at 1 and one from 3 to 2 ends at 3. An end level
    // with the anchor slides left.
    const int Step = FSelStart > End ? 1 : -1;
    while (End >= 0 && End < Count && IsFixed(End))
        End += Step;
    // Sliding off the row means no free box lay that way; the first free one is used, or box 0
    // when all are fixed.
    if (End < 0 || End >= Count)
        End = std::max(0, FirstFreeBox());
    FSelEnd = End;
    if (IsFixed(FSelStart))
        FSelStart = End;
    FCol = End;
}

void TFramedBoxes::ResetSelection()
{
    const int First = FirstFreeBox();
    if (First < 0)
        return;
    int Last = First;
    for (int I = First; I < GetColCount(); ++I)
        if (!IsFixed(I) && FValues[static_cast<size_t>(I)])
            Last = I;
    FCol = First;
    // The anchor sits on the last filled box and the active end on the first, so the caret stands
    // in front. With "12" in boxes 0 and 1 the next digit clears both and starts the code again.
    // An empty row selects just its first free box.
    FSelStart = Last;
    FSelEnd = First;
}

void TFramedBoxes::SelectBox(int Box, bool Extend)
{
    FSelEnd = Box;
    if (!Extend)
        FSelStart = Box;
    FCol = Box;
}

// Does not call Change; the callers do that once they have put the selection and any new character
// in place.
void TFramedBoxes::ClearSelectedBoxes()
{
    const int Low = std::min(FSelStart, FSelEnd);
    const int High = std::max(FSelStart, FSelEnd);
    for (int I = std::max(0, Low); I <= High && I < GetColCount(); ++I)
        if (!IsFixed(I))
            FValues[static_cast<size_t>(I)] = 0;
}

// --- keyboard and mouse

bool TFramedBoxes::KeyPress(QChar Key)
{
    if (!IsValidChar(FCol, Key))
        return false;
    // A refused key has returned by now, so it leaves the selection untouched. An accepted one
    // replaces all of it: typing 7 over boxes 1 to 3 leaves 7 in box 1, empties 2 and 3 and puts
    // the caret on 2. In the last free box the caret stays.
    ClearSelectedBoxes();
    const int Low = std::min(FSelStart, FSelEnd);
    FValues[static_cast<size_t>(Low)] = Key.unicode();
    FLastTypedBox = Low;
    int Next = Low;
    if (Low != GetColCount() - 1) {
        const int Free = NextFreeBox(Low);
        if (Free >= 0)
            Next = Free;
    }
    SelectBox(Next, false);
    Change();
    update();
    return true;
}

void TFramedBoxes::keyPressEvent(QKeyEvent *Event)
{
    bool Consumed = false;
    vk::guarded([&] {
        // Keys of the numeric pad carry this extra modifier; without removing it the exact
        // comparisons below would fail for them.
        const Qt::KeyboardModifiers Mods = Event->modifiers() & ~Qt::KeypadModifier;
        const int Key = Event->key();
        // Fixed boxes may have changed since the last event, so the selection is put right before
        // its ends are used as indexes.
        ApplySelection();
        const int Low = std::min(FSelStart, FSelEnd);
        const bool Selection = FSelStart != FSelEnd;
        if (Key == Qt::Key_Backspace) {
            ClearSelectedBoxes();
            int Current = FCol;
            if (Selection)
                Current = Low;
            else if (const int Previous = PrevFreeBox(FCol); Previous >= 0)
                Current = Previous;
            SelectBox(Current, false);
            Change();
            Consumed = true;
        } else if (Key == Qt::Key_Delete && Mods == Qt::NoModifier) {
            ClearSelectedBoxes();
            SelectBox(Low, false);
            Change();
            Consumed = true;
        } else if (Key == Qt::Key_Left || Key == Qt::Key_Right || Key == Qt::Key_Home || Key == Qt::Key_End) {
            int Target = -1;
            if (Key == Qt::Key_Left)
                Target = PrevFreeBox(FSelEnd);
            else if (Key == Qt::Key_Right)
                Target = NextFreeBox(FSelEnd);
            else if (Key == Qt::Key_Home)
                Target = FirstFreeBox();
            else
                Target = LastFreeBox();
            // Arrows start from the active end. At the edge of the row the caret stays, but
            // without Shift the selection still collapses onto it.
            SelectBox(Target >= 0 ? Target : FSelEnd, Mods == Qt::ShiftModifier);
            Consumed = true;
        } else if (Mods == Qt::ControlModifier && (Key == Qt::Key_C || Key == Qt::Key_Insert)) {
            CopyToClipboard();
            Consumed = true;
        } else if ((Key == Qt::Key_V && Mods == Qt::ControlModifier)
                   || (Key == Qt::Key_Insert && Mods == Qt::ShiftModifier)) {
            PasteFromClipboard();
            Consumed = true;
        } else if (!Event->text().isEmpty() && !(Mods & (Qt::ControlModifier | Qt::MetaModifier))) {
            Consumed = KeyPress(Event->text().at(0));
        }
        ApplySelection();
        update();
    });
    // A key not used here, such as a refused character, goes to the base class so that the parent
    // can have it.
    if (Consumed)
        Event->accept();
    else
        QWidget::keyPressEvent(Event);
}

void TFramedBoxes::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(Event);
        return;
    }
    vk::guarded([&] {
        FMousePressed = true;
        const int Box = BoxAt(Event->position().toPoint());
        if (Box < 0)
            return;
        // The focus first: coming back after a window left may reset the selection.
        setFocus(Qt::MouseFocusReason);
        if (!IsFixed(Box))
            SelectBox(Box, false);
        ApplySelection();
        update();
    });
}

void TFramedBoxes::mouseMoveEvent(QMouseEvent *Event)
{
    // The anchor stays where the button went down; only the active end follows the mouse, and a
    // fixed box on the way leaves it unchanged.
    if (!FMousePressed || !rect().contains(Event->position().toPoint()))
        return;
    vk::guarded([&] {
        const int Box = BoxAt(Event->position().toPoint());
        if (Box >= 0 && !IsFixed(Box)) {
            FSelEnd = Box;
            ApplySelection();
            update();
        }
    });
}

void TFramedBoxes::mouseReleaseEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(Event);
        return;
    }
    vk::guarded([&] {
        // Cleared before the position is tested, so a release outside the boxes ends the drag too.
        FMousePressed = false;
        if (!rect().contains(Event->position().toPoint()))
            return;
        const int Box = BoxAt(Event->position().toPoint());
        if (Box < 0)
            return;
        if (!IsFixed(Box))
            FSelEnd = Box;
        ApplySelection();
        update();
    });
}

// A menu opened with the keys takes the keyboard to the menu bar, which
// counts as such a window.
bool TFramedBoxes::WindowCameBetween(const QFocusEvent *Event)
{
    switch (Event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return true;
    default:
        return false;
    }
}

void TFramedBoxes::focusInEvent(QFocusEvent *Event)
{
    QWidget::focusInEvent(Event);
    vk::guarded([this, Event] {
        // The window lost the keyboard while the boxes had it and the focus
        // moved on before it came back: that was a leaving, unseen. Entered by
        // the keyboard, a filled code is taken whole, as on leaving: a digit
        // typed into one box of it would make another code on the way.
        const bool ByKeyboard = Event->reason() == Qt::TabFocusReason || Event->reason() == Qt::BacktabFocusReason;
        // Coming back from a window or menu changes nothing: the selection, last typed box and
        // entry value go on as before. A plain mouse entry needs no reset, since focusOutEvent has
        // already done it.
        if (!WindowCameBetween(Event)) {
            if (FLeftWithWindow || ByKeyboard)
                ResetSelection();
            TakeValueAsEntered();
        }
        FLeftWithWindow = false;
        PostFaceColorUpdate();
        update();
    });
}

void TFramedBoxes::focusOutEvent(QFocusEvent *Event)
{
    QWidget::focusOutEvent(Event);
    vk::guarded([this, Event] {
        // Only a move to another control of the window leaves the field; the
        // digits typed, the box and the selection stay while a window comes and goes.
        FLeftWithWindow = WindowCameBetween(Event);
        if (!FLeftWithWindow)
            ResetSelection();
        PostFaceColorUpdate();
        // With a button held no repaint is asked for here; the queued colour update brings one
        // anyway.
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            update();
    });
}

void TFramedBoxes::enterEvent(QEnterEvent *Event)
{
    QWidget::enterEvent(Event);
    vk::guarded([this] { PostFaceColorUpdate(); });
}

void TFramedBoxes::leaveEvent(QEvent *Event)
{
    QWidget::leaveEvent(Event);
    vk::guarded([this] { PostFaceColorUpdate(); });
}

void TFramedBoxes::changeEvent(QEvent *Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange)
        vk::guarded([this] { PostFaceColorUpdate(); });
}

// --- painting

void TFramedBoxes::DrawCell(QPainter &Painter, int Box, bool Printing)
{
    // For paper, background, selection and caret are left out, and frame and text are black.
    const QRect Rect = BoxRect(Box);
    const bool Fixed = IsFixed(Box);
    const bool Focused = !Printing && hasFocus();
    const int Low = std::min(FSelStart, FSelEnd);
    const int High = std::max(FSelStart, FSelEnd);
    const bool Selected = !Fixed && Focused && Box >= Low && Box <= High;
    const int Line = FBorderLineWidth;
    if (!Printing) {
        QRect Background = Rect;
        // The line on this box's left edge was drawn by the free box before it. A fixed box draws
        // no frame that would restore it, so the fill starts one line further right: at 14 instead
        // of 13 in the default layout.
        if (Box > 0 && !IsFixed(Box - 1))
            Background.setLeft(Background.left() + Line);
        QColor Color;
        if (Fixed)
            Color = parentWidget() ? parentWidget()->palette().color(parentWidget()->backgroundRole())
                                   : palette().color(QPalette::Window);
        else if (Selected)
            Color = palette().color(QPalette::Highlight);
        else
            Color = ColorToQColor(FFaceColor);
        Painter.fillRect(Background, Color);
    }
    if (!Fixed) {
        Painter.setPen(QPen(Printing ? QColor(Qt::black) : ColorToQColor(FAppearance.FCurrentColorBorder), 1));
        Painter.setBrush(Qt::NoBrush);
        for (int I = 0; I < Line; ++I) {
            const QRect Frame = Rect.adjusted(I, I, -I, -I);
            // A one pixel pen makes drawRect cover one pixel more than the given size, hence the
            // minus one. Thicker lines are nested frames.
            Painter.drawRect(Frame.left(), Frame.top(), Frame.width() - 1, Frame.height() - 1);
        }
    }
    // The two extra pixels at the bottom lift the centred character by one.
    const QRect Inner = Rect.adjusted(Line, Line, -Line, -Line - 2);
    if (const char16_t Ch = FValues[static_cast<size_t>(Box)]) {
        QColor TextColor = palette().color(QPalette::WindowText);
        if (Printing)
            TextColor = Qt::black;
        else if (Selected)
            TextColor = palette().color(QPalette::HighlightedText);
        Painter.setPen(TextColor);
        Painter.setFont(font());
        Painter.drawText(Inner, Qt::AlignCenter | Qt::TextSingleLine, QString(QChar(Ch)));
    }
    if (Focused && !Fixed && Box == FCol) {
        // The caret stands behind a character or at the end of a selection made to the right, else
        // in front. For box 0 of the default layout the inner area runs from x = 1 to 12, which
        // gives 10 behind and 4 in front.
        const bool AfterChar = FSelStart < FSelEnd || FValues[static_cast<size_t>(Box)] != 0;
        const int X = AfterChar ? Inner.right() - Line - 1 : Inner.left() + Line + 2;
        const int Y = 2 * Line;
        Painter.fillRect(QRect(X, Y, 1, std::max(1, FDefaultRowHeight - 4 * Line)), Qt::black);
    }
}

void TFramedBoxes::paintEvent(QPaintEvent *)
{
    vk::guarded([this] {
        // Setters such as SetCellToFixedValue only ask for a repaint; a caret left on a box that
        // became fixed is moved here, before it would be drawn.
        ApplySelection();
        QPainter Painter(this);
        for (int I = 0; I < GetColCount(); ++I)
            DrawCell(Painter, I, false);
    });
}

void TFramedBoxes::DoPrintTo(QPainter &Painter, int X, int Y)
{
    if (!IsControlVisible(this))
        return;
    TPainterStateSaver Saver(Painter);
    // DrawCell works in the widget's own coordinates, so the origin is moved instead of each
    // rectangle.
    Painter.translate(X, Y);
    for (int I = 0; I < GetColCount(); ++I)
        DrawCell(Painter, I, true);
}
