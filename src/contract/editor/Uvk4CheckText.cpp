/*
 * Turns a click or a space on a passage into one XML value, and keeps the numbers, fonts and
 * heights of the passages in step with it. A user's toggle runs from Click through SetChecked and
 * the group's UncheckSiblings to Notify, which ends in TextChanged of the group, or of the passage
 * itself when it stands alone. The other way, SetXMLValue sets the checks from a value without
 * calling OnCheckChanged. The bold highlight is held by both the group and its members, and
 * FSettingVáltozott stops them from calling each other in a circle. Changes of geometry go through
 * PlaceRects before FitHeight, because the caption's width decides how it wraps.
 */
#include "Uvk4CheckText.h"

#include "framework/model/UTextUtils.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Stripe.h"

#include "platform/Exception.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

// --- the passage

TvkCheckText::TvkCheckText(QWidget *Parent) : QWidget(Parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt paints no background here, so Draw has to fill the whole rectangle on every screen paint.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(16);
    setFont(Font);
    QPalette Palette = palette();
    Palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(Palette);
    FNumberingFont = Font;
    FNumberingFont.setItalic(true);
    FPrintSettings = new TPrintable(this, TPrintMethod(this, &TvkCheckText::DoPrintTo));
    FPrintSettings->SetPrintable(true);
    UpdateRects();
}

// The group's list must not keep a passage that is going away. The group's own destructor clears
// the members' back pointers, so either side may be destroyed first.
TvkCheckText::~TvkCheckText()
{
    if (FvkCheckTextGroup)
        FvkCheckTextGroup->Unsubscribe(this);
}

void TvkCheckText::SetCaption(const QString &Value)
{
    FCaption = Value;
    FitHeight();
    update();
}

// Within a group the group is the input control, so its value is reported and not the passage's
// own.
void TvkCheckText::Notify()
{
    if (FvkCheckTextGroup)
        FvkCheckTextGroup->CheckTextChanged();
    else
        TextChanged();
}

// The underline marks the choice. A newly checked passage takes over a highlight the group already
// has, and an unchecked one never keeps its own. The font change comes back through changeEvent,
// which measures the caption again.
void TvkCheckText::ApplyCheckedLook()
{
    QFont Font = font();
    Font.setUnderline(FChecked);
    setFont(Font);
    if (FChecked) {
        if (FvkCheckTextGroup && FvkCheckTextGroup->GetVáltozott())
            SetVáltozott(true);
    } else {
        SetVáltozott(false);
    }
}

void TvkCheckText::SetChecked(bool Value)
{
    if (Value == FChecked)
        return;
    // The siblings are cleared before FChecked is set: the group's GetXMLValue returns the first
    // checked member in list order, so with two checked it could report the old choice.
    if (FvkCheckTextGroup)
        FvkCheckTextGroup->UncheckSiblings(this);
    FChecked = Value;
    ApplyCheckedLook();
    if (OnCheckChanged)
        OnCheckChanged(this);
    // The bound element hears the new choice once, after the siblings are cleared.
    Notify();
    update();
}

// Only this passage skips the look: siblings cleared on its behalf still go through
// ApplyCheckedLook.
void TvkCheckText::SetCheckedNQ(bool Value)
{
    if (Value == FChecked)
        return;
    if (FvkCheckTextGroup)
        FvkCheckTextGroup->UncheckSiblings(this);
    FChecked = Value;
    if (OnCheckChanged)
        OnCheckChanged(this);
    Notify();
    update();
}

void TvkCheckText::SetTxtChecked(const QString &Value)
{
    if (Value == FTxtChecked)
        return;
    // Raises before the new value is stored, so a refused value leaves the old one in place. The
    // passage itself is left out of the comparison.
    if (FvkCheckTextGroup)
        FvkCheckTextGroup->ValidateCheckvalue(Value, FForcedEmpty, this);
    FTxtChecked = Value;
}

void TvkCheckText::SetCheckTextGroup(TvkCheckTextGroup *Group)
{
    if (Group == FvkCheckTextGroup)
        return;
    // The former group is left before the new one validates: if Subscribe raises, the passage
    // belongs to no group.
    if (FvkCheckTextGroup)
        FvkCheckTextGroup->Unsubscribe(this);
    if (Group)
        Group->Subscribe(this);
}

// In a group a longer number can widen the column of every member, so the group recalculates them
// all. The next Renumber overwrites a value set here.
void TvkCheckText::SetNumberingValue(const QString &Value)
{
    FNumberingValue = Value;
    if (FvkCheckTextGroup)
        FvkCheckTextGroup->RecalculateMaxNumberingWidth();
    else
        UpdateRects();
}

void TvkCheckText::SetNumbered(bool Value)
{
    FNumbered = Value;
    UpdateRects();
}

void TvkCheckText::SetLeftBorder(int Value)
{
    FLeftBorder = Value;
    UpdateRects();
}

void TvkCheckText::SetNumberingBorder(int Value)
{
    FNumberingBorder = Value;
    UpdateRects();
}

void TvkCheckText::SetAlignment(Qt::Alignment Value)
{
    FAlignment = Value;
    update();
}

void TvkCheckText::SetAutoHeight(bool Value)
{
    FAutoHeight = Value;
    // Setting it either way fits the height once.
    FitHeight();
}

// With the default borders of 3 and a number 12 pixels wide, the caption starts at 3 + 12 + 3 + 1
// = 19, and a control 200 wide leaves it 181. Members of a group use the widest number of the
// group in place of their own, so their captions line up.
void TvkCheckText::PlaceRects()
{
    if (!FNumbered) {
        FNumberingRect = QRect();
        FCaptionRect = rect();
        return;
    }
    const int NumberWidth = FvkCheckTextGroup ? FvkCheckTextGroup->GetMaxNumberingWidth()
                                              : QFontMetrics(FNumberingFont).horizontalAdvance(FNumberingValue);
    FNumberingRect = QRect(FLeftBorder, 0, NumberWidth, height());
    const int CaptionLeft = FNumberingRect.left() + NumberWidth + FNumberingBorder + 1;
    FCaptionRect = QRect(CaptionLeft, 0, std::max(0, width() - CaptionLeft), height());
}

// Reads the width from FCaptionRect, so PlaceRects must have run at the present size. The very
// tall rectangle leaves the wrapping limited by width alone.
int TvkCheckText::NeededHeight() const
{
    const int Width = std::max(1, FCaptionRect.width());
    int Needed = QFontMetrics(font()).boundingRect(QRect(0, 0, Width, 100000), Qt::TextWordWrap, FCaption).height();
    // A passage whose words stand beside it still shows its number.
    if (FNumbered && !FNumberingValue.isEmpty())
        Needed = std::max(Needed, QFontMetrics(FNumberingFont).height());
    return Needed;
}

void TvkCheckText::FitHeight()
{
    // Before the layout places the passage it has no width to wrap at, and
    // nothing below it is to be moved.
    if (FFittingHeight || !testAttribute(Qt::WA_Resized))
        return;
    // A control not shown yet hears of its resizes only when it is shown: the
    // caption is measured at the width the control has now, not at the one
    // it had when the rectangles were last placed.
    PlaceRects();
    // A height other than the one last fitted came from outside and becomes the new minimum. Say
    // the layout gives 40 and the caption needs 57: the passage grows by 17 and FFittedHeight
    // becomes 57. When the caption later needs 38, the height is still 57, so the stored 40 stands
    // and the passage shrinks back to it.
    if (height() != FFittedHeight)
        FLaidOutHeight = height();
    const int Needed = NeededHeight();
    // When nothing is needed, AutoHeight also falls back to the laid-out height, so the passage
    // does not collapse to zero.
    const int Wanted = FAutoHeight && Needed > 0 ? Needed : std::max(FLaidOutHeight, Needed);
    if (Wanted != height()) {
        // The resize below can re-enter through resizeEvent and UpdateRects; the flag makes that
        // inner call return before it moves the neighbours a second time.
        FFittingHeight = true;
        // What stands below the passage moves with its bottom edge, and the
        // stripe around it grows or shrinks with it, as a growing memo does.
        GrowInParent(this, Wanted - height());
        resize(width(), Wanted);
        PlaceRects();
        FFittingHeight = false;
        update();
    }
    FFittedHeight = height();
}

void TvkCheckText::UpdateRects()
{
    PlaceRects();
    FitHeight();
    update();
}

void TvkCheckText::changeEvent(QEvent *Event)
{
    QWidget::changeEvent(Event);
    // Bold (the changed highlight) makes the caption wider: it may need another line.
    if (Event->type() == QEvent::FontChange)
        UpdateRects();
}

void TvkCheckText::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    UpdateRects();
}

QString TvkCheckText::GetXMLValue()
{
    return FChecked ? FTxtChecked : FTxtUnchecked;
}

// Any value other than TxtChecked unchecks the passage. Siblings and group are not touched here; a
// whole group is set through its own SetXMLValue.
void TvkCheckText::SetXMLValue(const QString &Value)
{
    const bool Wanted = Value == FTxtChecked;
    if (Wanted == FChecked)
        return;
    FChecked = Wanted;
    ApplyCheckedLook();
    TextChanged();
    update();
}

void TvkCheckText::SetVáltozott(bool Value)
{
    if (Value == FVáltozott)
        return;
    FVáltozott = Value;
    if (!FvkCheckTextGroup)
        TextChanged();
    else if (!FSettingVáltozott) {
        // The group sets the highlight on its checked members only. If this passage is unchecked,
        // the group turns FVáltozott back to false during the call, which is why the fonts below
        // follow the field and not Value.
        FSettingVáltozott = true;
        FvkCheckTextGroup->SetVáltozott(Value);
        FSettingVáltozott = false;
    }
    ApplyVáltozottFonts();
    if (AfterVáltozott)
        AfterVáltozott(this);
    update();
}

void TvkCheckText::ApplyVáltozottFonts()
{
    // The number first: the caption's new font refits the height with both.
    FNumberingFont.setBold(FVáltozott);
    QFont Font = font();
    Font.setBold(FVáltozott);
    setFont(Font);
}

// A second click on the chosen passage unchecks it, so a group can return to no choice and report
// TxtUnchecked.
void TvkCheckText::Click()
{
    SetChecked(!FChecked);
}

void TvkCheckText::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(Event);
        return;
    }
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    vk::guarded([this] { Click(); });
}

// Qt sends a double click in place of the second press; passing it on makes two quick clicks
// toggle twice.
void TvkCheckText::mouseDoubleClickEvent(QMouseEvent *Event)
{
    mousePressEvent(Event);
}

// Space counts only without modifiers; other keys go to QWidget, which lets them travel on to the
// parent.
void TvkCheckText::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Space && Event->modifiers() == Qt::NoModifier) {
        vk::guarded([this] { Click(); });
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TvkCheckText::SetSelType(TSelType Value)
{
    if (Value == FSelType)
        return;
    FSelType = Value;
    FBackgroundColor = Value == stFocused ? FColorFocused : Value == stHotTrack ? FColorHotTrack : FColor;
    update();
}

void TvkCheckText::focusInEvent(QFocusEvent *Event)
{
    QWidget::focusInEvent(Event);
    SetSelType(stFocused);
}

// Focus colour outranks hover colour, so the hover state is worked out again once focus is gone.
void TvkCheckText::focusOutEvent(QFocusEvent *Event)
{
    QWidget::focusOutEvent(Event);
    SetSelType(underMouse() ? stHotTrack : stNormal);
}

void TvkCheckText::enterEvent(QEnterEvent *Event)
{
    QWidget::enterEvent(Event);
    if (!hasFocus())
        SetSelType(stHotTrack);
}

void TvkCheckText::leaveEvent(QEvent *Event)
{
    QWidget::leaveEvent(Event);
    if (!hasFocus())
        SetSelType(stNormal);
}

// Only a checked passage offers the highlight menu, and just the entry that would change the state
// is enabled. Closing the menu without a choice gives null and changes nothing.
void TvkCheckText::contextMenuEvent(QContextMenuEvent *Event)
{
    if (!FExtendedPopup || !FChecked) {
        QWidget::contextMenuEvent(Event);
        return;
    }
    QMenu Menu(this);
    QAction *Highlight = Menu.addAction(u"Kiemelés"_s);
    QAction *NoHighlight = Menu.addAction(u"Kiemelés megszüntetése"_s);
    Highlight->setEnabled(!FVáltozott);
    NoHighlight->setEnabled(FVáltozott);
    QAction *Chosen = Menu.exec(Event->globalPos());
    if (Chosen)
        vk::guarded([&] { SetVáltozott(Chosen == Highlight); });
}

void TvkCheckText::Draw(QPainter &Painter, bool Printing)
{
    if (!Printing)
        Painter.fillRect(rect(), FBackgroundColor);
    Painter.setPen(Qt::black);
    if (FNumbered && !FNumberingValue.isEmpty()) {
        Painter.setFont(FNumberingFont);
        Painter.drawText(FNumberingRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FNumberingValue);
    }
    Painter.setFont(font());
    Painter.drawText(FCaptionRect, int(FAlignment) | Qt::AlignTop | Qt::TextWordWrap, FCaption);
}

void TvkCheckText::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    Draw(Painter, false);
}

// Draw works in the passage's own coordinates, so the painter is shifted to the target position
// and restored afterwards. A passage that is hidden, itself or through a parent, prints nothing.
void TvkCheckText::DoPrintTo(QPainter &Painter, int X, int Y)
{
    if (!isVisible())
        return;
    Painter.save();
    Painter.translate(X, Y);
    Draw(Painter, true);
    Painter.restore();
}

// --- the group

TvkCheckTextGroup::TvkCheckTextGroup(QObject *Parent) : QObject(Parent) {}

TvkCheckTextGroup::~TvkCheckTextGroup()
{
    for (const QPointer<TvkCheckText> &Member : FvkCheckTextList)
        if (Member)
            Member->FvkCheckTextGroup = nullptr;
}

// Gives a fresh list of the living members, so a handler that changes the membership does not
// disturb a loop running over it.
QList<TvkCheckText *> TvkCheckTextGroup::Members() const
{
    QList<TvkCheckText *> Result;
    for (const QPointer<TvkCheckText> &Member : FvkCheckTextList)
        if (Member)
            Result.append(Member.data());
    return Result;
}

QString TvkCheckTextGroup::CheckTextNames() const
{
    QStringList Names;
    for (TvkCheckText *Member : Members())
        Names.append(Member->objectName());
    return Names.join(u", "_s);
}

// With TxtUnchecked "0", a member valued "0" would make its choice look the same as no choice, so
// it is refused unless ForcedEmpty permits it. Two members may not share a value in either case.
void TvkCheckTextGroup::ValidateCheckvalue(const QString &Value, bool ForcedEmpty, const TvkCheckText *Except) const
{
    bool Duplicate = !ForcedEmpty && Value == FTxtUnchecked;
    for (TvkCheckText *Member : Members())
        if (Member != Except && Member->TxtChecked() == Value)
            Duplicate = true;
    if (Duplicate)
        throw vk::Exception(QString::fromUtf16(SCheckValueDuplicate).arg(Value));
}

// A null or repeated member is ignored. The member's TxtChecked must be set beforehand, since it
// is validated before the list changes. Leaving a former group is done by SetCheckTextGroup, not
// here.
void TvkCheckTextGroup::Subscribe(TvkCheckText *Member)
{
    if (!Member || Members().contains(Member))
        return;
    ValidateCheckvalue(Member->TxtChecked(), Member->ForcedEmpty());
    FvkCheckTextList.append(Member);
    Member->FvkCheckTextGroup = this;
    Member->SetExtendedPopup(FExtendedPopup);
    Renumber();
}

// Runs from the end because removing an entry shifts those after it, and drops entries of
// destroyed members along the way. The leaving member also loses its OnCheckChanged handler, which
// must be set again if it is still wanted.
void TvkCheckTextGroup::Unsubscribe(TvkCheckText *Member)
{
    for (qsizetype I = FvkCheckTextList.size() - 1; I >= 0; --I)
        if (!FvkCheckTextList[I] || FvkCheckTextList[I] == Member)
            FvkCheckTextList.removeAt(I);
    if (Member && Member->FvkCheckTextGroup == this) {
        Member->OnCheckChanged = TNotifyEvent();
        Member->FvkCheckTextGroup = nullptr;
    }
}

// Numbers follow the order of joining: with the default prefix and postfix the first member gets
// "a)", the second "b)". The field is written directly because SetNumberingValue would recalculate
// the whole group for each member.
void TvkCheckTextGroup::Renumber()
{
    const QList<TvkCheckText *> List = Members();
    for (qsizetype I = 0; I < List.size(); ++I)
        List[I]->FNumberingValue = FNumberingPreFix + IntToLetters(static_cast<int>(I)) + FNumberingPostFix;
    RecalculateMaxNumberingWidth();
}

// The maximum is stored before any member is updated, because PlaceRects reads it back. Numbers 9,
// 12 and 11 pixels wide give every member a column of 12.
void TvkCheckTextGroup::RecalculateMaxNumberingWidth()
{
    int Widest = 0;
    for (TvkCheckText *Member : Members())
        Widest = std::max(Widest, QFontMetrics(Member->NumberingFont()).horizontalAdvance(Member->NumberingValue()));
    FStoredNumberingWidth = Widest;
    for (TvkCheckText *Member : Members())
        Member->UpdateRects();
}

void TvkCheckTextGroup::SetNumberingPreFix(const QString &Value)
{
    FNumberingPreFix = Value;
    Renumber();
}

void TvkCheckTextGroup::SetNumberingPostFix(const QString &Value)
{
    FNumberingPostFix = Value;
    Renumber();
}

void TvkCheckTextGroup::SetTxtUnchecked(const QString &Value)
{
    if (Value == FTxtUnchecked)
        return;
    // Value already differs from the present TxtUnchecked, so only a clash with a member can raise
    // here, and it does so before the field changes.
    ValidateCheckvalue(Value, true);
    FTxtUnchecked = Value;
    for (TvkCheckText *Member : Members())
        Member->SetForcedEmpty(Member->TxtChecked() == Value);
}

// Clears the state directly: SetChecked would make each cleared sibling notify the group
// separately, before the new choice is in place.
void TvkCheckTextGroup::UncheckSiblings(TvkCheckText *Member)
{
    for (TvkCheckText *Sibling : Members())
        if (Sibling != Member && Sibling->FChecked) {
            Sibling->FChecked = false;
            Sibling->ApplyCheckedLook();
            if (Sibling->OnCheckChanged)
                Sibling->OnCheckChanged(Sibling);
            Sibling->update();
        }
}

void TvkCheckTextGroup::CheckTextChanged()
{
    // The user's choice replaces the value the group could not show.
    FValueNotShown.clear();
    TextChanged();
}

QString TvkCheckTextGroup::GetXMLValue()
{
    for (TvkCheckText *Member : Members())
        if (Member->Checked())
            return Member->TxtChecked();
    return FTxtUnchecked;
}

// With TxtUnchecked "0" and members "1" and "2", the value "2" checks the second member and clears
// FValueNotShown. The value "7" checks neither and is remembered as not shown. An empty value
// counts as no choice, not as an unknown one.
void TvkCheckTextGroup::SetXMLValue(const QString &Value)
{
    bool Offered = Value.isEmpty() || Value == FTxtUnchecked;
    for (TvkCheckText *Member : Members()) {
        bool Wanted = Member->TxtChecked() == Value;
        Offered = Offered || Wanted;
        // Unless UseForcedEmpty is on, a ForcedEmpty member keeps its present state whatever the
        // value says.
        if (Member->ForcedEmpty() && !FUseForcedEmpty)
            Wanted = Member->FChecked;
        if (Wanted != Member->FChecked) {
            Member->FChecked = Wanted;
            Member->ApplyCheckedLook();
            Member->update();
        }
    }
    FValueNotShown = Offered ? QString() : Value;
}

QString TvkCheckTextGroup::GetValueNotShownHint() const
{
    return FValueNotShown.isEmpty() ? QString() : ValueNotOfferedHint(FValueNotShown);
}

// FVáltozott is set before the members are visited, and each is flagged meanwhile so that its
// SetVáltozott does not call back here. Unchecked members get false even when the group is
// highlighted.
void TvkCheckTextGroup::SetVáltozott(bool Value)
{
    if (Value == FVáltozott)
        return;
    FVáltozott = Value;
    TextChanged();
    for (TvkCheckText *Member : Members()) {
        Member->FSettingVáltozott = true;
        Member->SetVáltozott(Value && Member->Checked());
        Member->FSettingVáltozott = false;
    }
}

void TvkCheckTextGroup::SetExtendedPopup(bool Value)
{
    if (Value == FExtendedPopup)
        return;
    FExtendedPopup = Value;
    for (TvkCheckText *Member : Members())
        Member->SetExtendedPopup(Value);
}
