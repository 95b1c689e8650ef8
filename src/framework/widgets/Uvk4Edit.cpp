#include "Uvk4Edit.h"

#include "EventGuard.h"
#include "Uvk4ComponentPrinter.h"
#include "Uvk4Highlighter.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UShowingNodeText.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"
#include "platform/HungarianLocale.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>

#include <algorithm>

// --- TvkTextControlBase

TvkTextControlBase::~TvkTextControlBase()
{
    delete FHighlighter;
}

void TvkTextControlBase::TextChangeNotification(IvkXMLHandlerComponent *XMLHandlerComponent)
{
    vk::Component *Owner = XMLHandlerComponent ? XMLHandlerComponent->GetComponent() : nullptr;
    if (Owner && Owner != FUndoOwner) {
        // The first entry into a block not made yet makes the element the
        // entry was typed for: its steps go on with it.
        if (!TKeepingInput::Keeps(this))
            ForgetUndoSteps();
        if (FUndoOwner && !FTextChangeNotificationList.ContainsComponent(FUndoOwner))
            removeFreeNotification(FUndoOwner);
        FUndoOwner = Owner;
        freeNotification(FUndoOwner);
    }
    TvkXMLInputControlBase::TextChangeNotification(XMLHandlerComponent);
}

void TvkTextControlBase::RemoveTextChangeNotification(IvkXMLHandlerComponent *XMLHandlerComponent)
{
    TvkXMLInputControlBase::RemoveTextChangeNotification(XMLHandlerComponent);
    // Unlisting ends the watch; the handler of the steps stays watched, unless
    // it is going already (it unbinds while it is freed, and tells no more).
    if (FUndoOwner && XMLHandlerComponent && XMLHandlerComponent->GetComponent() == FUndoOwner) {
        if (FUndoOwner->isDestroying())
            FUndoOwner = nullptr;
        else
            freeNotification(FUndoOwner);
    }
}

void TvkTextControlBase::notification(vk::Component *AComponent, Operation AOperation)
{
    if (AOperation == Operation::Remove && AComponent == FUndoOwner)
        FUndoOwner = nullptr;
    TvkXMLInputControlBase::notification(AComponent, AOperation);
}

void TvkTextControlBase::Change()
{
    if (!isLoading())
        TextChanged();
    if (FOnChange)
        FOnChange(this);
}

QString TvkTextControlBase::GetXMLValue()
{
    const QString Text = FTrimXMLText ? TrimSpacesAndControls(GetText()) : GetText();
    if (!BoundToDate())
        return Text;
    // The date as it came is written back in its stored form, character for character.
    if (!FShownDate.isNull() && Text == FShownDate)
        return FTrimXMLText ? TrimSpacesAndControls(FStoredDate) : FStoredDate;
    QDate Date;
    if (TryParseHungarianDate(Text, Date))
        return Date.toString(QStringLiteral("yyyy-MM-dd"));
    return Text; // not a date: the date check tells the user
}

void TvkTextControlBase::SetXMLValue(const QString &Value)
{
    FStoredDate.clear();
    FShownDate.clear();
    QDate Date;
    if (BoundToDate() && TryParseDateYMD(TrimSpacesAndControls(Value), Date)) {
        // The program is Hungarian: a date reads "2027. 01. 01.", stored "2027-01-01".
        FStoredDate = Value;
        FShownDate = vk::hungarianDateText(Date);
        SetText(FShownDate);
        return;
    }
    SetText(Value);
}

bool TvkTextControlBase::BoundToDate() const
{
    const TTextChangeNotificationList &Handlers = GetTextChangeNotificationList();
    for (int I = 0; I < Handlers.Count(); ++I)
        if (dynamic_cast<TDátum *>(Handlers.Items(I)))
            return true;
    return false;
}

void TvkTextControlBase::ShowXMLError(bool Value, const QString &ErrorString)
{
    if (FAppearance.ShowXMLError(FControl, this, Value, ErrorString))
        FControl->update();
}

void TvkTextControlBase::ApplyFaceColor()
{
    QPalette Palette = FControl->palette();
    const QColor Face = ColorToQColor(FAppearance.FaceColor());
    Palette.setColor(QPalette::Base, Face);
    Palette.setColor(QPalette::Window, Face);
    FControl->setPalette(Palette);
    FControl->update();
}

void TvkTextControlBase::ApplySelEvent(TSelEvent Event)
{
    TvkAppearanceBase::ApplySelEvent(Event);
    FControl->update();
}

void TvkTextControlBase::SetVáltozott(bool Value)
{
    if (Value == FVáltozott)
        return;
    FVáltozott = Value;
    TextChanged();
    QFont Font = FControl->font();
    Font.setBold(Value);
    FControl->setFont(Font);
    if (FHighlighter)
        FHighlighter->SetHighlighted(Value);
    DoAfterVáltozott();
    FControl->update();
}

void TvkTextControlBase::SetExtendedPopup(bool Value)
{
    if (Value == FExtendedPopup)
        return;
    FExtendedPopup = Value;
    if (!Value) {
        delete FHighlighter;
        FHighlighter = nullptr;
        FShortMenuAsked.reset();
    }
}

void TvkTextControlBase::SetShortMenuOfHighlighter(bool Value)
{
    if (!FExtendedPopup)
        return;
    if (FHighlighter)
        FHighlighter->SetShortMenu(Value);
    else
        FShortMenuAsked = Value;
}

TdmHighlighter *TvkTextControlBase::GetHighlighter()
{
    if (FExtendedPopup && !FHighlighter) {
        FHighlighter = new TdmHighlighter();
        QObject::connect(FHighlighter->Item(TdmHighlighter::miHighlight), &QAction::triggered, FControl,
                         [this] { vk::guarded([this] { MarkChanged(); }); });
        QObject::connect(FHighlighter->Item(TdmHighlighter::miNoHighlight), &QAction::triggered, FControl,
                         [this] { vk::guarded([this] { UnmarkChanged(); }); });
        FHighlighter->SetHighlighted(FVáltozott);
        HighlighterCreated(FHighlighter);
        FHighlighter->SetCustomEdit(FControl);
        if (FShortMenuAsked)
            FHighlighter->SetShortMenu(*FShortMenuAsked);
        FShortMenuAsked.reset();
    }
    return FHighlighter;
}

void TvkTextControlBase::HighlighterCreated(TdmHighlighter *) {}

bool TvkTextControlBase::ExecHighlighterMenu(QContextMenuEvent *Event)
{
    TdmHighlighter *Highlighter = GetHighlighter();
    if (!Highlighter)
        return false;
    vk::guarded([&] { Highlighter->GetpmHighlighter()->exec(Event->globalPos()); });
    return true;
}

// --- input filter and limit of line edits

QString FilteredInput(const QString &Text, TInputFilter Filter)
{
    switch (Filter) {
    case ifUpperCase:
        return Text.toUpper();
    case ifLowerCase:
        return Text.toLower();
    case ifNumbersOnly: {
        QString Digits;
        for (const QChar Ch : Text)
            if (Ch >= u'0' && Ch <= u'9')
                Digits += Ch;
        return Digits;
    }
    case ifNone:
        break;
    }
    return Text;
}

QString LimitedInput(const QString &Text, qsizetype Length, qsizetype Replaced, int Limit)
{
    const qsizetype Kept = Length - Replaced;
    qsizetype Room = std::max<qsizetype>(0, Limit - Kept);
    if (Text.size() <= Room)
        return Text;
    // A character made of two code units goes whole or not at all.
    if (Room > 0 && Text.at(Room - 1).isHighSurrogate())
        --Room;
    return Text.left(Room);
}

bool IsTypedText(const QKeyEvent &Event)
{
    const QString Text = Event.text();
    if (Text.isEmpty())
        return false;
    const QChar First = Text.at(0);
    if (First.category() == QChar::Other_Format)
        return true;
    // Ctrl and Ctrl+Shift make shortcuts; AltGr (Ctrl+Alt) types.
    const Qt::KeyboardModifiers Modifiers = Event.modifiers();
    if (Modifiers == Qt::ControlModifier || Modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return First.isPrint() || First.category() == QChar::Other_PrivateUse
        || (First.isHighSurrogate() && Text.size() > 1 && Text.at(1).isLowSurrogate());
}

// How many characters of Edit's text a commit of Event replaces, as the line
// edit applies it: the selection goes first, then the replacement range around
// the caret, when it lies within the text.
qsizetype ReplacedByCommit(const QLineEdit &Edit, const QInputMethodEvent &Event)
{
    const qsizetype Selected = Edit.selectedText().size();
    const qsizetype Rest = Edit.text().size() - Selected;
    const int Caret = Edit.hasSelectedText() ? Edit.selectionStart() : Edit.cursorPosition();
    const qsizetype Start = std::max(0, Caret + Event.replacementStart());
    const qsizetype Length = Event.replacementLength();
    return Selected + (Length > 0 && Start + Length <= Rest ? Length : 0);
}

namespace {

// The clipboard a paste key takes: Ctrl+Shift+Insert pastes the desktop's
// selection where there is one.
QClipboard::Mode PasteModeOf(const QKeyEvent &Event)
{
    if (QGuiApplication::clipboard()->supportsSelection() && Event.key() == Qt::Key_Insert
        && Event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
        return QClipboard::Selection;
    return QClipboard::Clipboard;
}

} // namespace

// --- TvkEdit

TvkEdit::TvkEdit(QWidget *Parent) : QLineEdit(Parent), TvkTextControlBase(this)
{
    setFont(DefaultControlFont());
    QPalette Palette = palette();
    Palette.setColor(QPalette::Text, Qt::black);
    setPalette(Palette);
    resize(width(), CDefaultHeight);
    FPrintSettings = new TPrintable(this, TPrintMethod(this, &TvkEdit::DoPrintTo));
    QObject::connect(this, &QLineEdit::textChanged, this, [this] { vk::guarded([this] { Change(); }); });
    UpdateLook();
    ApplyFaceColor();
}

TvkEdit::~TvkEdit()
{
    // Handlers and the flasher forget this control while it is still whole.
    destroying();
}

void TvkEdit::setText(const QString &Value)
{
    if (Value == text())
        return;
    // The line edit cuts what it is given at its own limit; a stored value
    // longer than the field's limit is shown whole all the same.
    if (Value.size() > QLineEdit::maxLength())
        QLineEdit::setMaxLength(static_cast<int>(Value.size()));
    QLineEdit::setText(Value);
    FitInputLimit();
}

void TvkEdit::InsertInput(const QString &Text)
{
    if (isReadOnly())
        return;
    const QString Filtered = FilteredInput(Text, FInputFilter);
    // A letter typed into a digits field is refused, not taken as a deletion.
    if (Filtered.isEmpty() && !Text.isEmpty())
        return;
    const QString Limited = LimitedInput(Filtered, text().size(), selectedText().size(), FMaxLength);
    if (Limited.isEmpty() && !hasSelectedText())
        return;
    insert(Limited);
}

void TvkEdit::PasteFrom(QClipboard::Mode Mode)
{
    if (isReadOnly())
        return;
    const QString Pasted = QGuiApplication::clipboard()->text(Mode);
    if (Pasted.isEmpty() ? !hasSelectedText() : FilteredInput(Pasted, FInputFilter).isEmpty())
        return;
    // Replacing a selection starts a step anyway.
    if (!hasSelectedText())
        StartUndoStep();
    InsertInput(Pasted);
    StartUndoStep();
}

void TvkEdit::StartUndoStep()
{
    // The line edit ends an undo step when its caret moves: there and back.
    const int Length = static_cast<int>(text().size());
    if (Length == 0 || hasSelectedText())
        return;
    const int Caret = cursorPosition();
    setCursorPosition(Caret > 0 ? Caret - 1 : Caret + 1);
    setCursorPosition(Caret);
}

void TvkEdit::ReplaceAsInput(const QString &NewText, bool OwnStep)
{
    const QString Old = text();
    const qsizetype Shorter = std::min(Old.size(), NewText.size());
    qsizetype Head = 0;
    while (Head < Shorter && Old.at(Head) == NewText.at(Head))
        ++Head;
    qsizetype Tail = 0;
    while (Tail < Shorter - Head && Old.at(Old.size() - 1 - Tail) == NewText.at(NewText.size() - 1 - Tail))
        ++Tail;
    const qsizetype Removed = Old.size() - Head - Tail;
    if (Removed > 0)
        setSelection(static_cast<int>(Head), static_cast<int>(Removed));
    else {
        setCursorPosition(static_cast<int>(Head));
        if (OwnStep)
            StartUndoStep();
    }
    insert(NewText.mid(Head, NewText.size() - Head - Tail));
    if (OwnStep)
        StartUndoStep();
}

void TvkEdit::SetText(const QString &Value)
{
    if (Value != text()) {
        setText(Value);
        // The line edit puts the caret after the new text and scrolls a long
        // one to its end; a value the program sets into a field nobody types
        // in shows from its start. A field with the focus keeps the caret
        // where setting left it.
        if (!hasFocus())
            setCursorPosition(0);
    }
    TextChanged();
}

void TvkEdit::SetMaxLength(int Value)
{
    // 0 (or less) is no limit, as the field's published default has it.
    FMaxLength = Value > 0 ? Value : CNoMaxLength;
    FitInputLimit();
}

void TvkEdit::FitInputLimit()
{
    const int Wanted = std::max(FMaxLength, static_cast<int>(text().size()));
    if (QLineEdit::maxLength() != Wanted)
        SetLineEditLimit(Wanted);
}

void TvkEdit::ForgetUndoSteps()
{
    // The line edit drops its steps only when it sets its text: the same
    // text, through its own limit, changes nothing else.
    if (isUndoAvailable() || isRedoAvailable())
        SetLineEditLimit(QLineEdit::maxLength());
}

void TvkEdit::SetLineEditLimit(int Value)
{
    // The limit is never below the text's length: the same text is set.
    const int Caret = cursorPosition();
    const int SelectionStart = selectionStart();
    const int SelectionLength = static_cast<int>(selectedText().size());
    const bool Modified = isModified();
    QLineEdit::setMaxLength(Value);
    if (SelectionLength > 0 && Caret == SelectionStart)
        setSelection(SelectionStart + SelectionLength, -SelectionLength);
    else if (SelectionLength > 0)
        setSelection(SelectionStart, SelectionLength);
    else
        setCursorPosition(Caret);
    setModified(Modified);
}

void TvkEdit::SetDefaultLook(bool Value)
{
    if (Value == FDefaultLook)
        return;
    FDefaultLook = Value;
    UpdateLook();
    update();
}

void TvkEdit::UpdateLook()
{
    setFrame(FDefaultLook);
    // The own two-pixel border takes the frame's place.
    setTextMargins(FDefaultLook ? QMargins() : QMargins(2, 0, 2, 0));
}

int TvkEdit::TextTop() const
{
    // As the line edit places its text: centred in the area inside the margins.
    const QRect Area = contentsRect().marginsRemoved(textMargins());
    return Area.y() + (Area.height() - QFontMetrics(font()).height() + 1) / 2;
}

int TvkEdit::UnderlineY() const
{
    return TextTop() + FontTextHeight(font());
}

QRect TvkEdit::TextRect() const
{
    // The line edit keeps two more pixels free at each side of the text.
    const QRect Area = contentsRect().marginsRemoved(textMargins());
    return Area.adjusted(2, 0, -2, 0);
}

void TvkEdit::paintEvent(QPaintEvent *Event)
{
    QLineEdit::paintEvent(Event);
    if (FDefaultLook)
        return;
    vk::guarded([this] {
        QPainter Painter(this);
        const int PenWidth = std::max(1, height() / CDefaultHeight);
        // Screen AND pen: the grey line darkens what lies below without hiding text.
        Painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        Painter.setPen(QPen(ColorToQColor(clGray), PenWidth));
        const QRect Area = contentsRect().marginsRemoved(textMargins());
        const int Y = UnderlineY();
        Painter.drawLine(Area.left(), Y, Area.right(), Y);
        Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        DrawControlBorder(Painter, width(), height(), FAppearance.FCurrentColorBorder);
    });
}

void TvkEdit::DoPrintTo(QPainter &Painter, int X, int Y)
{
    if (!IsControlVisible(this))
        return;
    TPainterStateSaver Saver(Painter);
    Painter.translate(X, Y);
    QFont Font = font();
    Painter.setFont(Font);
    if (!FDefaultLook) {
        const int PenWidth = std::max(1, height() / CDefaultHeight);
        Painter.setPen(QPen(Qt::black, PenWidth));
        const QRect Area = contentsRect().marginsRemoved(textMargins());
        const int LineY = UnderlineY();
        Painter.drawLine(Area.left(), LineY, Area.right(), LineY);
    }
    Painter.setPen(Qt::black);
    const QRect Rect = TextRect();
    const QFontMetrics Metrics(Font);
    const QString Text = displayText();
    const Qt::Alignment Horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    if (Metrics.horizontalAdvance(Text) > Rect.width()) {
        // The screen scrolls a value longer than its field; paper cannot, and
        // the value must neither lose its end nor run over the text after it.
        const int Bottom = TextTop() + Metrics.height();
        const int Top = std::min(contentsRect().marginsRemoved(textMargins()).top(), TextTop());
        DrawFittedText(Painter, QRectF(Rect.left(), Top, Rect.width(), Bottom - Top), Font, Horizontal, Text);
        return;
    }
    const int Width = Metrics.horizontalAdvance(Text);
    int Left = Rect.left();
    if (Horizontal & Qt::AlignRight)
        Left = Rect.right() + 1 - Width;
    else if (Horizontal & Qt::AlignHCenter)
        Left = Rect.left() + (Rect.width() - Width) / 2;
    Painter.drawText(Left, TextTop() + Metrics.ascent(), Text);
}

void TvkEdit::focusInEvent(QFocusEvent *Event)
{
    QLineEdit::focusInEvent(Event);
    vk::guarded([this] { ApplySelEvent(seFocusIn); });
}

void TvkEdit::focusOutEvent(QFocusEvent *Event)
{
    QLineEdit::focusOutEvent(Event);
    vk::guarded([this] { ApplySelEvent(seFocusOut); });
}

void TvkEdit::enterEvent(QEnterEvent *Event)
{
    QLineEdit::enterEvent(Event);
    vk::guarded([this] { ApplySelEvent(seMouseEnter); });
}

void TvkEdit::leaveEvent(QEvent *Event)
{
    QLineEdit::leaveEvent(Event);
    vk::guarded([this] { ApplySelEvent(seMouseLeave); });
}

void TvkEdit::changeEvent(QEvent *Event)
{
    QLineEdit::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange)
        vk::guarded([this] { ApplySelEvent(isEnabled() ? seEnabled : seDisabled); });
}

void TvkEdit::contextMenuEvent(QContextMenuEvent *Event)
{
    if (ExecHighlighterMenu(Event))
        return;
    vk::guarded([&] {
        QMenu *Menu = createStandardContextMenu();
        const QString PasteCaption = QLineEdit::tr("&Paste");
        for (QAction *Action : Menu->actions()) {
            if (Action->objectName() != u"edit-paste" && !Action->text().startsWith(PasteCaption))
                continue;
            QObject::disconnect(Action, nullptr, this, nullptr);
            QObject::connect(Action, &QAction::triggered, this,
                             [this] { vk::guarded([this] { PasteFrom(QClipboard::Clipboard); }); });
        }
        // As the line edit shows it: the menu stays open after this returns.
        Menu->setAttribute(Qt::WA_DeleteOnClose);
        Menu->popup(Event->globalPos());
    });
}

void TvkEdit::HighlighterCreated(TdmHighlighter *Highlighter)
{
    QAction *Paste = Highlighter->Item(TdmHighlighter::miPaste);
    QObject::disconnect(Paste, &QAction::triggered, Highlighter, nullptr);
    QObject::connect(Paste, &QAction::triggered, this, [this] { vk::guarded([this] { PasteFrom(QClipboard::Clipboard); }); });
}

void TvkEdit::keyPressEvent(QKeyEvent *Event)
{
    if (Event->matches(QKeySequence::Paste)) {
        const QClipboard::Mode Mode = PasteModeOf(*Event);
        vk::guarded([&] { PasteFrom(Mode); });
        Event->accept();
        return;
    }
    if (!isReadOnly() && IsTypedText(*Event)) {
        const QString Filtered = FilteredInput(Event->text(), FInputFilter);
        if (Filtered != Event->text()
            || LimitedInput(Filtered, text().size(), selectedText().size(), FMaxLength).size() < Filtered.size()) {
            vk::guarded([&] { InsertInput(Event->text()); });
            Event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(Event);
}

void TvkEdit::inputMethodEvent(QInputMethodEvent *Event)
{
    const QString Commit = Event->commitString();
    if (Commit.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(Event);
        return;
    }
    const QString Filtered = FilteredInput(Commit, FInputFilter);
    const QString Limited = LimitedInput(Filtered, text().size(), ReplacedByCommit(*this, *Event), FMaxLength);
    if (Limited == Commit) {
        QLineEdit::inputMethodEvent(Event);
        return;
    }
    QInputMethodEvent Cut(Event->preeditString(), Event->attributes());
    if (Filtered.isEmpty()) {
        // The filter takes none of it: nothing is replaced either.
        QLineEdit::inputMethodEvent(&Cut);
        Event->setAccepted(Cut.isAccepted());
        return;
    }
    // Nothing comes in: the selection goes all the same, as the commit replaces it.
    if (Limited.isEmpty() && hasSelectedText())
        del();
    Cut.setCommitString(Limited, Event->replacementStart(), Event->replacementLength());
    QLineEdit::inputMethodEvent(&Cut);
    Event->setAccepted(Cut.isAccepted());
}

void TvkEdit::dropEvent(QDropEvent *Event)
{
    const QString Text = Event->mimeData() ? Event->mimeData()->text() : QString();
    // A drop goes in where it lands, in place of nothing.
    const QString Limited = LimitedInput(FilteredInput(Text, FInputFilter), text().size(), 0, FMaxLength);
    if (Text.isNull() || isReadOnly() || Limited == Text) {
        QLineEdit::dropEvent(Event);
        return;
    }
    if (Limited.isEmpty()) {
        Event->ignore();
        return;
    }
    QMimeData Cut;
    Cut.setText(Limited);
    QDropEvent CutDrop(Event->position(), Event->possibleActions(), &Cut, Event->buttons(), Event->modifiers());
    QLineEdit::dropEvent(&CutDrop);
    Event->setDropAction(CutDrop.dropAction());
    Event->setAccepted(CutDrop.isAccepted());
}

void TvkEdit::mouseReleaseEvent(QMouseEvent *Event)
{
    // A middle click pastes the desktop's selection where the system has one.
    if (Event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        vk::guarded([this] { PasteFrom(QClipboard::Selection); });
        Event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(Event);
}
