/*
 * Edits plain text on a ruled sheet, keeps input within a length limit and can fit the height to
 * the text. Text changes arrive through Change, which measures again when automatic height is on;
 * font and width changes lead to the same AdjustHeight. Keys, pasted text and input-method commits
 * each ask Room how much may still enter, while SetText bypasses that limit. Screen and print
 * share LineHeight and RulingRows, so the lines keep the same step in both.
 */
#include "Uvk4Memo.h"

#include "EventGuard.h"
#include "Uvk4ComponentPrinter.h"
#include "Uvk4Edit.h"
#include "Uvk4Highlighter.h"
#include "Uvk4Stripe.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString NormalizeLineBreaks(QString Text)
{
    // The pairs must go first: replacing single CRs before them would turn each CR LF into two
    // breaks.
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text.replace(u'\r', u'\n');
    return Text;
}

} // namespace

TvkMemo::TvkMemo(QWidget *Parent) : QTextEdit(Parent), TvkTextControlBase(this)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setFrameShape(QFrame::NoFrame);
    // Leaves a strip around the viewport, in which event() draws the border.
    setViewportMargins(CBorder, CBorder, CBorder, CBorder);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(CDocumentMargin);
    setFont(DefaultControlFont());
    QPalette Palette = palette();
    Palette.setColor(QPalette::Text, Qt::black);
    setPalette(Palette);
    resize(width(), CDefaultHeight);
    FPrintSettings = new TPrintable(this, TPrintMethod(this, &TvkMemo::DoPrintTo));
    QObject::connect(this, &QTextEdit::textChanged, this, [this] { vk::guarded([this] { Change(); }); });
    ApplyFaceColor();
}

TvkMemo::~TvkMemo()
{
    destroying();
}

QString TvkMemo::GetText() const
{
    return toPlainText();
}

void TvkMemo::SetText(const QString &Value)
{
    QString Text = NormalizeLineBreaks(Value);
    // As a list of lines: a final line break ends the last line, it opens no new one.
    if (Text.endsWith(u'\n'))
        Text.chop(1);
    // Setting the text again would reset the caret and the undo history, so an equal text is left
    // alone. "a\r\nb\r\n" compares as "a\nb"; of several final breaks only one is dropped.
    if (Text != toPlainText())
        setPlainText(Text);
}

void TvkMemo::ForgetUndoSteps()
{
    document()->clearUndoRedoStacks();
}

void TvkMemo::Change()
{
    TvkTextControlBase::Change();
    if (!isDestroying() && FAutoHeight)
        AdjustHeight();
}

void TvkMemo::ApplyFaceColor()
{
    TvkTextControlBase::ApplyFaceColor();
    // The text is painted on the viewport, a widget of its own, which does
    // not always hear of its memo's new palette: told the face itself, so
    // that the focused face shows (a read-only line has no caret to show it).
    QPalette Palette = viewport()->palette();
    const QColor Face = palette().color(QPalette::Base);
    Palette.setColor(QPalette::Base, Face);
    Palette.setColor(QPalette::Window, Face);
    viewport()->setPalette(Palette);
    viewport()->update();
}

void TvkMemo::DoAfterVáltozott()
{
    if (FAfterVáltozott)
        FAfterVáltozott(this);
}

void TvkMemo::SetShortHighlighterMenu(bool Value)
{
    SetShortMenuOfHighlighter(Value);
}

void TvkMemo::SetAutoHeight(bool Value)
{
    if (Value == FAutoHeight)
        return;
    FAutoHeight = Value;
    // Switching off leaves the height as it last was.
    if (Value)
        AdjustHeight();
}

int TvkMemo::LineHeight() const
{
    // The step of the laid-out lines, so that the ruling runs under the text.
    const QTextBlock First = document()->firstBlock();
    // Before the first layout there are no lines to measure, so the font's spacing stands in. The
    // result is at least 1 because RulingRows steps by it and would never end with 0.
    if (const QTextLayout *Layout = First.layout(); Layout && Layout->lineCount() > 0)
        return std::max(1, static_cast<int>(std::lround(Layout->lineAt(0).height())));
    return std::max(1, QFontMetrics(font()).lineSpacing());
}

int TvkMemo::RequiredHeight()
{
    // The document lays out at the width it will have, also while hidden.
    document()->setTextWidth(std::max(1, width() - 2 * CBorder));
    // The document's size includes its margin at top and bottom. A document 24 high holds 20 of
    // text, and the border and margins bring the memo to 28.
    const int TextHeight =
        static_cast<int>(std::lround(document()->size().height())) - 2 * CDocumentMargin;
    return TextHeight + 2 * (CBorder + CDocumentMargin);
}

void TvkMemo::AdjustHeight()
{
    const int Old = height();
    // A memo given a least height (the height it was laid out with) never
    // grows shorter than that, whatever its text.
    const int Need = std::max(RequiredHeight(), minimumHeight());
    if (Need == Old)
        return;
    const bool Focused = hasFocus();
    // Signed: from 48 to 66 it is 18, and back again -18. The same value goes to the parent's
    // layout and to the handler.
    const int Delta = Need - Old;
    GrowInParent(this, Delta);
    // A memo held at its parent's bottom edge grows with its parent.
    resize(width(), (GetAnchors(this) & akBottom) ? Old + Delta : Need);
    update();
    if (FOnHeightChanged)
        FOnHeightChanged(this, Delta);
    // The focus is given back only if the memo had it before the change and lost it on the way.
    if (Focused && isEnabled() && !hasFocus())
        setFocus();
}

QList<int> TvkMemo::RulingRows(int Height) const
{
    QList<int> Rows;
    const int H = LineHeight();
    // With a line height of 18 and a sheet 44 high the rows are 19 and 37; the next, 55, lies
    // beyond the limit of 42. Each row is the last pixel row of its text line.
    for (int Y = CDocumentMargin + H - 1; Y <= Height - CDocumentMargin; Y += H)
        Rows.append(Y);
    return Rows;
}

bool TvkMemo::event(QEvent *Event)
{
    const bool Result = QTextEdit::event(Event);
    // In a scroll area paintEvent serves the viewport, so the memo's own surface, where the border
    // lies, is painted from here.
    if (Event->type() == QEvent::Paint)
        vk::guarded([this] {
            QPainter Painter(this);
            DrawControlBorder(Painter, width(), height(), FAppearance.FCurrentColorBorder);
        });
    return Result;
}

void TvkMemo::changeEvent(QEvent *Event)
{
    QTextEdit::changeEvent(Event);
    // A highlight turns the text bold, which may need another line.
    if (Event->type() == QEvent::FontChange && FAutoHeight && !isDestroying())
        vk::guarded([this] { AdjustHeight(); });
}

void TvkMemo::resizeEvent(QResizeEvent *Event)
{
    QTextEdit::resizeEvent(Event);
    // Only the width changes how the text wraps. Reacting to the height too would answer the
    // resize that AdjustHeight itself makes.
    if (FAutoHeight && !isDestroying() && Event->oldSize().width() != Event->size().width())
        vk::guarded([this] { AdjustHeight(); });
}

void TvkMemo::paintEvent(QPaintEvent *Event)
{
    QTextEdit::paintEvent(Event);
    vk::guarded([this] {
        QPainter Painter(viewport());
        const int H = LineHeight();
        // The ruling is drawn after the text; combining the bits keeps black glyphs black where a
        // grey line crosses them.
        Painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        // The pen grows with the line in whole pixels: 1 up to a height of 35, 2 from 36, 3 from
        // 54.
        Painter.setPen(QPen(ColorToQColor(clGray), std::max(1, H * 3 / 54)));
        const int Scroll = verticalScrollBar()->value();
        const int Right = viewport()->width() - CDocumentMargin;
        // Rows count from the top of the document, so the range reaches down to the scrolled
        // bottom edge and each row is moved up by Scroll. Scrolled by 18, the row at 19 is drawn
        // at 1.
        for (int Y : RulingRows(viewport()->height() + Scroll))
            if (Y - Scroll >= 0)
                Painter.drawLine(CDocumentMargin, Y - Scroll, Right, Y - Scroll);
    });
}

void TvkMemo::DoPrintTo(QPainter &Painter, int X, int Y)
{
    if (!IsControlVisible(this))
        return;
    TPainterStateSaver Saver(Painter);
    // Past the border the coordinates are those of the sheet, so rows and document need no further
    // offset.
    Painter.translate(X + CBorder, Y + CBorder);
    const int SheetWidth = width() - 2 * CBorder;
    const int SheetHeight = height() - 2 * CBorder;
    Painter.setPen(QPen(Qt::black, std::max(1, LineHeight() * 3 / 54)));
    // Drawn before the text, so the glyphs lie over the lines without a special composition mode.
    for (int Row : RulingRows(SheetHeight))
        Painter.drawLine(CDocumentMargin, Row, SheetWidth - CDocumentMargin, Row);
    // The same width as RequiredHeight uses, so the printed lines break where the measured ones
    // did.
    document()->setTextWidth(std::max(1, SheetWidth));
    QAbstractTextDocumentLayout::PaintContext Context;
    Context.palette = palette();
    Context.palette.setColor(QPalette::Text, Qt::black);
    Context.clip = QRectF(0, 0, SheetWidth, SheetHeight);
    // Within the band the page prints: replacing its clip would let the
    // memo's lines run past the page's end into the page number.
    Painter.setClipRect(Context.clip, Qt::IntersectClip);
    document()->documentLayout()->draw(&Painter, Context);
}

int TvkMemo::Room() const
{
    if (FMaxLength <= 0)
        return std::numeric_limits<int>::max();
    // The document counts one closing paragraph separator that is not part of the text.
    const int Length = document()->characterCount() - 1;
    // The selection counts as free because input replaces it: limit 10, length 8 and 3 selected
    // leave 5. A loaded text already over the limit gives 0, not a negative number.
    return std::max(0, FMaxLength - Length + int(textCursor().selectedText().size()));
}

void TvkMemo::keyPressEvent(QKeyEvent *Event)
{
    const bool Return = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    if (Return && !FWantReturns) {
        if (Event->modifiers() & Qt::ControlModifier) {
            if (Room() > 0)
                vk::guarded([this] { insertPlainText(QStringLiteral("\n")); });
            // Accepted even when no room is left, so the key does not travel on to the window.
            Event->accept();
        } else
            Event->ignore(); // the window's default button may take it
        return;
    }
    const QString Typed = Event->text();
    const bool Inserts = Return || (!Typed.isEmpty() && Typed.at(0).isPrint());
    // The key is refused whole if its text does not fit. The least size of 1 covers a Return
    // without text; keys without printable text, such as Backspace, pass on so that a full memo
    // can still be edited.
    if (Inserts && Room() < std::max<int>(1, Typed.size())) {
        Event->accept();
        return;
    }
    QTextEdit::keyPressEvent(Event);
}

void TvkMemo::insertFromMimeData(const QMimeData *Source)
{
    if (FMaxLength <= 0 || !Source || !Source->hasText()) {
        QTextEdit::insertFromMimeData(Source);
        return;
    }
    QMimeData Trimmed;
    // Breaks are unified before cutting so that each counts as one: with room for 3, "ab\r\ncd"
    // becomes "ab\n".
    Trimmed.setText(NormalizeLineBreaks(Source->text()).left(Room()));
    QTextEdit::insertFromMimeData(&Trimmed);
}

void TvkMemo::inputMethodEvent(QInputMethodEvent *Event)
{
    // Text still being composed passes uncut; the limit applies once it is committed.
    if (FMaxLength <= 0 || Event->commitString().isEmpty()) {
        QTextEdit::inputMethodEvent(Event);
        return;
    }
    QInputMethodEvent Trimmed(Event->preeditString(), Event->attributes());
    // Only the commit string is shortened; the replacement range goes on as it came.
    Trimmed.setCommitString(Event->commitString().left(Room()), Event->replacementStart(), Event->replacementLength());
    QTextEdit::inputMethodEvent(&Trimmed);
}

void TvkMemo::focusInEvent(QFocusEvent *Event)
{
    QTextEdit::focusInEvent(Event);
    vk::guarded([this] { ApplySelEvent(seFocusIn); });
}

void TvkMemo::focusOutEvent(QFocusEvent *Event)
{
    QTextEdit::focusOutEvent(Event);
    vk::guarded([this] { ApplySelEvent(seFocusOut); });
}

void TvkMemo::enterEvent(QEnterEvent *Event)
{
    QTextEdit::enterEvent(Event);
    vk::guarded([this] { ApplySelEvent(seMouseEnter); });
}

void TvkMemo::leaveEvent(QEvent *Event)
{
    QTextEdit::leaveEvent(Event);
    vk::guarded([this] { ApplySelEvent(seMouseLeave); });
}

void TvkMemo::contextMenuEvent(QContextMenuEvent *Event)
{
    // The text edit's standard menu appears only when the highlighter's menu did not take the
    // event.
    if (!ExecHighlighterMenu(Event))
        QTextEdit::contextMenuEvent(Event);
}
