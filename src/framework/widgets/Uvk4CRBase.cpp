/*
 * Draws and operates what check boxes and radio buttons share, and joins buttons into a group that
 * acts as one XML input. A change passes SetChecked, where a handler may veto it, then
 * SetCheckedNQ, which unchecks the siblings, stores the state and reports to the group. In the
 * other direction SetXMLValue checks the member whose text matches. Button and group hold plain
 * pointers to each other, kept in step by SetRadioButtonGroup and the Remove notifications. The
 * box is a cached image, so whatever changes its look must call RenderBox before update.
 */
#include "Uvk4CRBase.h"

#include "EventGuard.h"
#include "Uvk4ComponentPrinter.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QShortcutEvent>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cstdlib>

// The size is held at 1 or more because QImage::scaled returns a null image for an empty size, and
// paintEvent takes a null box image as not rendered yet.
QImage ScaleBoxImage(const QImage &Work, int Size)
{
    return Work.scaled(std::max(1, Size), std::max(1, Size), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// --- TCRBase

TCRBase::TCRBase(QWidget *Parent) : QWidget(Parent), TvkAppearanceBase(this, afCRBase)
{
    setFocusPolicy(Qt::StrongFocus);
    setFont(DefaultControlFont());
    resize(width(), CDefaultHeight);
    FPrintSettings = new TPrintable(this, TPrintMethod(this, &TCRBase::DoPrintTo));
}

TCRBase::~TCRBase()
{
    // The group and anyone else holding this control forget it while it is whole.
    destroying();
}

void TCRBase::SetCaption(const QString &Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    UpdateShortcut();
    update();
}

void TCRBase::UpdateShortcut()
{
    // Zero means that no key is grabbed. The old grab is released first; once its id is
    // overwritten, nothing could release it any more.
    if (FShortcutId != 0) {
        releaseShortcut(FShortcutId);
        FShortcutId = 0;
    }
    const QKeySequence Mnemonic = QKeySequence::mnemonic(FCaption);
    if (!Mnemonic.isEmpty())
        FShortcutId = grabShortcut(Mnemonic);
}

void TCRBase::SetChecked(bool Value)
{
    if (Value == GetChecked())
        return;
    // The handler gets Allow by reference and vetoes by clearing it; with no handler set the
    // change goes through.
    bool Allow = true;
    if (!isLoading()) {
        if (Value && FOnCheckedTrue)
            FOnCheckedTrue(this, Allow);
        else if (!Value && FOnCheckedFalse)
            FOnCheckedFalse(this, Allow);
    }
    if (Allow)
        SetCheckedNQ(Value);
}

void TCRBase::SetCheckedNQ(bool Value)
{
    if (Value == FChecked)
        return;
    // The siblings go first, while FChecked still has its old value. Unchecking a sibling comes
    // back through UncheckSiblings to this button, which would be switched off again if it already
    // read as checked.
    if (FRadioButtonGroup)
        FRadioButtonGroup->UncheckSiblings(this);
    FChecked = Value;
    if (FOnCheckChanged)
        FOnCheckChanged(this);
    // Moving the choice from A to B reports twice: first for A, when no member is checked and the
    // group reads as its unchecked text, then for B with B's text.
    if (FRadioButtonGroup)
        FRadioButtonGroup->RadioButtonChanged();
}

void TCRBase::SetTxtChecked(const QString &Value)
{
    FTxtChecked = Value;
}

void TCRBase::SetAlignment(TLeftRight Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    update();
}

void TCRBase::SetWordWrap(bool Value)
{
    if (Value == FWordWrap)
        return;
    FWordWrap = Value;
    update();
}

void TCRBase::SetMaxLabelWidth(int Value)
{
    if (Value == FMaxLabelWidth)
        return;
    FMaxLabelWidth = Value;
    update();
}

void TCRBase::SetTransparent(bool Value)
{
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    update();
}

void TCRBase::SetRadioButtonGroup(TvkRadioButtonGroup *Value)
{
    if (Value == FRadioButtonGroup)
        return;
    if (TvkRadioButtonGroup *Old = FRadioButtonGroup) {
        FRadioButtonGroup = nullptr;
        Old->Unsubscribe(this);
    }
    if (Value)
        Value->Subscribe(this);
    // Stored only after Subscribe has returned. When the new group refuses by throwing, the button
    // has already left the old group and belongs to none.
    FRadioButtonGroup = Value;
}

void TCRBase::notification(vk::Component *AComponent, Operation AOperation)
{
    vk::Component::notification(AComponent, AOperation);
    if (AOperation == Operation::Remove && AComponent == FRadioButtonGroup)
        FRadioButtonGroup = nullptr;
}

void TCRBase::ApplyFaceColor()
{
    RenderBox();
    update();
}

QRect TCRBase::BoxColumnRect() const
{
    // A box of 16 gives a column of 16 * 7 / 4 = 28 pixels.
    const int ColumnWidth = FBoxSize * 7 / 4;
    if (FAlignment == taRightJustify)
        return QRect(0, 0, ColumnWidth, height());
    return QRect(width() - ColumnWidth, 0, ColumnWidth, height());
}

QRect TCRBase::CaptionRect() const
{
    const QRect Box = BoxColumnRect();
    // One pixel stays free between box and caption. At width 200 with a 28 pixel column at the
    // left, Box.right() is 27, so the caption runs from 29 to 199, which is 171 wide. A label
    // limit of 100 then cuts it to 100 to 199.
    QRect Caption = FAlignment == taRightJustify ? QRect(Box.right() + 2, 0, width() - Box.width() - 1, height())
                                                 : QRect(0, 0, width() - Box.width() - 1, height());
    if (FMaxLabelWidth > 0 && FMaxLabelWidth < Caption.width()) {
        // Only the end away from the box is kept.
        if (FAlignment == taRightJustify)
            Caption.setLeft(Caption.right() + 1 - FMaxLabelWidth);
        else
            Caption.setWidth(FMaxLabelWidth);
    }
    return Caption;
}

void TCRBase::DrawCaption(QPainter &Painter, bool Printing)
{
    const QRect Rect = CaptionRect().adjusted(1, 1, -1, -1);
    Painter.setFont(font());
    Painter.setPen(palette().color(QPalette::WindowText));
    const int Flags = Qt::AlignLeft | Qt::AlignTop | (FWordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    // The text is measured at the top and then moved down to the middle, so that wrapped captions
    // are centred by their real height. The focus rectangle uses the same measure and hugs the
    // text, not the whole caption area.
    QRect Measured = Painter.fontMetrics().boundingRect(Rect, Flags, FCaption);
    Measured.moveTop(Rect.top() + (Rect.height() - Measured.height()) / 2);
    Painter.drawText(Measured, Flags, FCaption);
    if (!Printing && hasFocus() && !FCaption.isEmpty()) {
        QStyleOptionFocusRect Focus;
        Focus.initFrom(this);
        Focus.rect = Measured.adjusted(-1, -1, 1, 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Focus, &Painter, this);
    }
}

void TCRBase::DrawBox(QPainter &Painter)
{
    const QRect Column = BoxColumnRect();
    const int Left = Column.left() + (Column.width() - FBoxImage.width()) / 2;
    const int Top = Column.top() + (Column.height() - FBoxImage.height()) / 2;
    Painter.drawImage(Left, Top, FBoxImage);
}

void TCRBase::PaintAll(QPainter &Painter, bool Printing)
{
    DrawBackground(Painter);
    DrawCaption(Painter, Printing);
    DrawBox(Painter);
}

void TCRBase::DoPrintTo(QPainter &Painter, int X, int Y)
{
    if (!IsControlVisible(this))
        return;
    TPainterStateSaver Saver(Painter);
    Painter.translate(X, Y);
    PaintAll(Painter, true);
}

void TCRBase::paintEvent(QPaintEvent *)
{
    // The first image is made here because RenderBox is pure virtual: the constructor of this
    // class cannot reach the derived version.
    vk::guarded([this] {
        if (FBoxImage.isNull())
            RenderBox();
        QPainter Painter(this);
        PaintAll(Painter, false);
    });
}

void TCRBase::Click()
{
    if (FClicksDisabled)
        return;
    if (FOnClick)
        FOnClick(this);
}

bool TCRBase::event(QEvent *Event)
{
    if (Event->type() == QEvent::Shortcut) {
        auto *Shortcut = static_cast<QShortcutEvent *>(Event);
        if (Shortcut->shortcutId() == FShortcutId && FShortcutId != 0) {
            vk::guarded([this] { AcceleratorPressed(); });
            return true;
        }
    }
    return QWidget::event(Event);
}

void TCRBase::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(Event);
        return;
    }
    vk::guarded([this] {
        FPressed = false;
        // Clicks are disabled while the focus moves, so a Click call set off by the focus change
        // does nothing. If the focus does not arrive, FPressed stays false and the coming release
        // is ignored.
        if (!hasFocus()) {
            FClicksDisabled = true;
            setFocus(Qt::MouseFocusReason);
            FClicksDisabled = false;
            // The focus may have been refused (a disabled or unfocusable control).
            if (window()->focusWidget() != this)
                return;
        }
        FPressed = true;
    });
}

void TCRBase::mouseReleaseEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(Event);
        return;
    }
    const bool Inside = rect().contains(Event->position().toPoint());
    vk::guarded([&] {
        // The flag is cleared before Click, so the handler already finds the press finished. A
        // release outside the control ends the press without a click.
        const bool WasPressed = FPressed;
        FPressed = false;
        if (WasPressed && Inside)
            Click();
    });
}

void TCRBase::keyPressEvent(QKeyEvent *Event)
{
    // Space with Ctrl or Alt is left to QWidget; Shift makes no difference.
    if (Event->key() == Qt::Key_Space && !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        vk::guarded([this] { SpacePressed(); });
        Event->accept();
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TCRBase::focusInEvent(QFocusEvent *Event)
{
    QWidget::focusInEvent(Event);
    vk::guarded([this] { ApplySelEvent(seFocusIn); });
    update();
}

void TCRBase::focusOutEvent(QFocusEvent *Event)
{
    QWidget::focusOutEvent(Event);
    vk::guarded([this] { ApplySelEvent(seFocusOut); });
    update();
}

void TCRBase::enterEvent(QEnterEvent *Event)
{
    QWidget::enterEvent(Event);
    vk::guarded([this] { ApplySelEvent(seMouseEnter); });
}

void TCRBase::leaveEvent(QEvent *Event)
{
    QWidget::leaveEvent(Event);
    vk::guarded([this] { ApplySelEvent(seMouseLeave); });
}

void TCRBase::changeEvent(QEvent *Event)
{
    QWidget::changeEvent(Event);
    vk::guarded([&] {
        if (Event->type() == QEvent::EnabledChange)
            ApplySelEvent(isEnabled() ? seEnabled : seDisabled);
        else if (Event->type() == QEvent::FontChange) {
            // The box follows the font: at 20 pixels the box becomes 20 and its column 35 wide.
            FBoxSize = std::abs(QFontInfo(font()).pixelSize());
            // Before the derived class made its first image there is nothing to redo.
            if (!FBoxImage.isNull())
                RenderBox();
            update();
        }
    });
}

// --- TvkRadioButtonGroup

TvkRadioButtonGroup::TvkRadioButtonGroup(QObject *Parent) : QObject(Parent) {}

TvkRadioButtonGroup::~TvkRadioButtonGroup()
{
    destroying();
    // Buttons may outlive the group, so the registration made in Subscribe is taken back from each
    // one still listed.
    for (TCRBase *Button : FTCRBases)
        removeFreeNotification(Button);
}

void TvkRadioButtonGroup::SetTxtUnchecked(const QString &Value)
{
    if (Value == FTxtUnchecked)
        return;
    // Checked before anything is changed, so a refused value leaves the old text and the buttons'
    // flags as they were.
    ValidateCheckvalue(Value, true);
    for (TCRBase *Button : FTCRBases)
        Button->SetForcedEmpty(Button->GetTxtChecked() == Value);
    FTxtUnchecked = Value;
}

QString TvkRadioButtonGroup::GetButtonNames() const
{
    QStringList Names;
    for (const TCRBase *Button : FTCRBases)
        Names.append(Button->objectName());
    return Names.join(QStringLiteral(", "));
}

void TvkRadioButtonGroup::Subscribe(TCRBase *Button)
{
    if (!Button)
        return;
    // A button needs its TxtChecked before it joins, since the text is compared here and a clash
    // throws before the button is listed. This fills only the group's side; the button's own
    // pointer is set by SetRadioButtonGroup, which is therefore the way to join.
    ValidateCheckvalue(Button->GetTxtChecked(), Button->GetForcedEmpty());
    freeNotification(Button);
    FTCRBases.push_back(Button);
}

void TvkRadioButtonGroup::Unsubscribe(TCRBase *Button)
{
    const auto It = std::find(FTCRBases.begin(), FTCRBases.end(), Button);
    if (It == FTCRBases.end())
        return;
    // Leaving a group also drops the button's OnCheckChanged handler, so a caller that still wants
    // it must set it again.
    Button->SetOnCheckChanged({});
    FTCRBases.erase(It);
    removeFreeNotification(Button);
}

void TvkRadioButtonGroup::ValidateCheckvalue(const QString &Value, bool ForcedEmpty) const
{
    // With members "1" and "2" and unchecked text "0", the value "2" is refused, "0" is refused
    // unless ForcedEmpty is set, and "3" passes.
    const bool Duplicate =
        std::any_of(FTCRBases.begin(), FTCRBases.end(), [&](const TCRBase *B) { return B->GetTxtChecked() == Value; })
        || (!ForcedEmpty && Value == FTxtUnchecked);
    if (Duplicate)
        throw EDuplicateCheckValue(u'"' + Value + QStringLiteral("\" ") + QString::fromUtf16(SDuplicateCheckValue));
}

void TvkRadioButtonGroup::UncheckSiblings(TCRBase *Button)
{
    // A member may leave the group while it is unchecked.
    const std::vector<TCRBase *> Members = FTCRBases;
    // This goes through SetChecked, so a sibling's OnCheckedFalse is asked and can keep that
    // sibling checked.
    for (TCRBase *Member : Members)
        if (Member != Button && std::find(FTCRBases.begin(), FTCRBases.end(), Member) != FTCRBases.end())
            Member->SetChecked(false);
}

void TvkRadioButtonGroup::RadioButtonChanged()
{
    // The user's choice replaces the value the group could not show.
    if (!FSettingXMLValue)
        SetValueNotShown(QString());
    TextChanged();
}

QString TvkRadioButtonGroup::GetXMLValue()
{
    // Should several members be checked, the one that joined first gives the value.
    for (const TCRBase *Button : FTCRBases)
        if (Button->GetChecked())
            return Button->GetTxtChecked();
    return FTxtUnchecked;
}

void TvkRadioButtonGroup::SetXMLValue(const QString &Value)
{
    // While the flag is set, RadioButtonChanged leaves the value not shown alone; it is settled
    // once, after the loop. The rollback restores the flag even if a handler throws.
    const QScopedValueRollback<bool> Setting(FSettingXMLValue, true);
    const std::vector<TCRBase *> Members = FTCRBases;
    // With members "1" and "2" and unchecked text "0", the value "2" checks the second, "0"
    // unchecks both without a warning, and "7" unchecks both and is remembered as not shown.
    bool Offered = Value.isEmpty() || Value == FTxtUnchecked;
    for (TCRBase *Button : Members) {
        if (Button->GetTxtChecked() != Value)
            Button->SetChecked(false);
        else {
            Offered = true;
            // A matching member marked ForcedEmpty is left as it is unless the group uses forced
            // empties; its value still counts as offered.
            if (!(Button->GetForcedEmpty() && !FUseForcedEmpty))
                Button->SetChecked(true);
        }
    }
    SetValueNotShown(Offered ? QString() : Value);
}

QString TvkRadioButtonGroup::GetValueNotShownHint() const
{
    return FValueNotShown.isEmpty() ? QString() : ValueNotOfferedHint(FValueNotShown);
}

void TvkRadioButtonGroup::SetValueNotShown(const QString &Value)
{
    if (Value == FValueNotShown)
        return;
    // The members' own hints are put back before new ones are saved. Going straight from "7" to
    // "8" would otherwise save the warning about "7" as a button's own hint. Buttons that have
    // left the group are passed over.
    for (const auto &[Button, Hint] : FHintsBeforeWarning)
        if (std::find(FTCRBases.begin(), FTCRBases.end(), Button) != FTCRBases.end())
            Button->setToolTip(Hint);
    FHintsBeforeWarning.clear();
    FValueNotShown = Value;
    if (Value.isEmpty())
        return;
    const QString Hint = ValueNotOfferedHint(Value);
    for (TCRBase *Button : FTCRBases) {
        FHintsBeforeWarning.emplace_back(Button, Button->toolTip());
        Button->setToolTip(Hint);
    }
}

void TvkRadioButtonGroup::notification(vk::Component *AComponent, Operation AOperation)
{
    TvkXMLInputControlBase::notification(AComponent, AOperation);
    // While the group itself is being destroyed the lists stay untouched, as its destructor walks
    // over them. Otherwise both drop the button together, so that no later loop meets a pointer to
    // a destroyed one.
    if (AOperation == Operation::Remove && !isDestroying()) {
        const auto Gone = [AComponent](TCRBase *B) { return static_cast<vk::Component *>(B) == AComponent; };
        std::erase_if(FTCRBases, Gone);
        std::erase_if(FHintsBeforeWarning, [&](const auto &Entry) { return Gone(Entry.first); });
    }
}
