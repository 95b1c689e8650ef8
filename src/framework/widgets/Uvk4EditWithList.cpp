#include "Uvk4EditWithList.h"

#include "EventGuard.h"

#include "framework/model/Uvk4CountryCodesUtils.h"

#include <QApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// Rows the open list shows before it scrolls.
constexpr int CDropDownCount = 8;

// Makes the open list behave as a popup: Esc and a press anywhere outside it
// close it without a choice, and the edit hears of every close, however it
// came about. An item view does neither of the first two on its own: it lets
// Esc go and swallows a press outside itself.
class TDropListFilter : public QObject
{
public:
    TDropListFilter(QListWidget *List, TvkEditWithList *Edit) : QObject(List), FList(List), FEdit(Edit) {}

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        bool Handled = false;
        vk::guarded([&] { Handled = Filter(Watched, Event); });
        return Handled || QObject::eventFilter(Watched, Event);
    }

private:
    bool Filter(QObject *Watched, QEvent *Event)
    {
        if (!FEdit || Watched != FList)
            return false;
        switch (Event->type()) {
        case QEvent::Hide:
            if (FEdit->IsListOpen())
                FEdit->CloseList(-1);
            return false;
        case QEvent::KeyPress:
            switch (static_cast<QKeyEvent *>(Event)->key()) {
            case Qt::Key_Escape:
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Enter takes the row the user moved to; with none it only
                // closes the list (the view would let the key go and stay open).
                if (FList->currentIndex().isValid())
                    return false;
                break;
            default:
                return false;
            }
            FEdit->CloseList(-1);
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // While the list is open the window system hands it every press;
            // one outside its own area is meant for something else.
            const auto *Mouse = static_cast<QMouseEvent *>(Event);
            if (FList->rect().contains(Mouse->position().toPoint()))
                return false;
            // The press that would open the list again (its button, a read-only
            // field) only closes it; any other press goes on to whatever lies
            // under it where the platform passes it on, as a combo box's does.
            const QPoint OnEdit = FEdit->mapFromGlobal(Mouse->globalPosition().toPoint());
            if (FEdit->rect().contains(OnEdit)
                && (FEdit->isReadOnly() || (FEdit->GetButtonVisible() && FEdit->ButtonRect().contains(OnEdit))))
                FList->setAttribute(Qt::WA_NoMouseReplay);
            FEdit->CloseList(-1);
            return true;
        }
        default:
            return false;
        }
    }

    QListWidget *FList;
    QPointer<TvkEditWithList> FEdit;
};

// The open list: it opens with no row chosen, so that Enter takes only a row
// the user moved to (an arrow key, typed letters, the mouse). An item view
// makes its first row current whenever it gets the keyboard without one, and
// an arrow key would then start from the top; here the first arrow key lands
// on the field's own value when the list offers it, where the list opened.
class TDropList : public QListWidget
{
public:
    TDropList(QWidget *Parent, int ValueRow) : QListWidget(Parent), FValueRow(ValueRow) {}

protected:
    void focusInEvent(QFocusEvent *Event) override
    {
        const bool NoneChosen = !currentIndex().isValid();
        QListWidget::focusInEvent(Event);
        if (NoneChosen && currentIndex().isValid())
            selectionModel()->clearCurrentIndex();
    }

    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) override
    {
        if (!currentIndex().isValid() && (Action == MoveDown || Action == MoveUp) && FValueRow >= 0
            && FValueRow < count())
            return model()->index(FValueRow, 0);
        return QListWidget::moveCursor(Action, Modifiers);
    }

private:
    int FValueRow;
};

} // namespace

TvkEditWithList::TvkEditWithList(QWidget *Parent) : TvkEdit(Parent)
{
    FButtonWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent) * 4 / 5;
    FDropDownWidth = width();
    setMouseTracking(true);
    UpdateMargins();
}

TvkEditWithList::~TvkEditWithList()
{
    // The list's hiding must not reach back into this half-destroyed edit.
    FCBButtonDown = false;
    delete FComboBox.data();
}

void TvkEditWithList::SetLines(const QStringList &Value)
{
    FLines = Value;
    LinesChanged();
}

void TvkEditWithList::AddLine(const QString &Line)
{
    FLines.append(Line);
    LinesChanged();
}

void TvkEditWithList::ClearLines()
{
    FLines.clear();
    LinesChanged();
}

void TvkEditWithList::LinesChanged()
{
    SetButtonVisible(FLines.size() > 1);
}

void TvkEditWithList::SetButtonVisible(bool Value)
{
    if (Value == FButtonVisible)
        return;
    FButtonVisible = Value;
    UpdateMargins();
    update();
}

void TvkEditWithList::UpdateMargins()
{
    if (FButtonVisible)
        setTextMargins(0, 0, 2 + FButtonWidth, 0);
    else
        setTextMargins(GetDefaultLook() ? QMargins() : QMargins(2, 0, 2, 0));
}

QRect TvkEditWithList::ButtonRect() const
{
    return QRect(width() - 2 - FButtonWidth, 2, FButtonWidth, height() - 4);
}

int TvkEditWithList::GetDropDownWidth() const
{
    return FDropDownFollowsWidth ? width() : FDropDownWidth;
}

void TvkEditWithList::SetDropDownWidth(int Value)
{
    FDropDownWidth = Value;
    FDropDownFollowsWidth = Value == width();
}

void TvkEditWithList::resizeEvent(QResizeEvent *Event)
{
    TvkEdit::resizeEvent(Event);
    // A drop-down width that the old width reached follows the width again.
    if (!FDropDownFollowsWidth && Event->oldSize().width() == FDropDownWidth)
        FDropDownFollowsWidth = true;
    if (FDropDownFollowsWidth)
        FDropDownWidth = width();
}

void TvkEditWithList::SetReadOnly(bool Value)
{
    setReadOnly(Value);
    setCursor(Value ? Qt::ArrowCursor : Qt::IBeamCursor);
}

void TvkEditWithList::DropListDown()
{
    if (FCBButtonDown)
        return;
    SetFreezeSelType(true);
    if (FBeforeDropDown)
        FBeforeDropDown(this);
    // The row of the field's value, where the list opens; it is not chosen.
    int ValueRow = FValueLines.indexOf(GetText());
    if (ValueRow < 0 || ValueRow >= FLines.size())
        ValueRow = FLines.indexOf(GetText());
    // The list is a window of its own but belongs to this edit: a window that
    // watches where the focus goes finds its way back here (vk::belongsTo),
    // and the list goes with the edit.
    auto *List = new TDropList(this, ValueRow);
    List->setWindowFlags(Qt::Popup);
    List->setObjectName(QStringLiteral("DropList"));
    List->setFont(font());
    QPalette Palette = List->palette();
    Palette.setColor(QPalette::Base, ColorToQColor(GetColorFocused()));
    List->setPalette(Palette);
    List->addItems(FLines);
    PlaceDropList(List);
    FComboBox = List;
    FCBButtonDown = true;
    QObject::connect(List, &QListWidget::itemActivated, this,
                     [this, List](QListWidgetItem *Item) { vk::guarded([&] { CloseList(List->row(Item)); }); });
    QObject::connect(List, &QListWidget::itemClicked, this,
                     [this, List](QListWidgetItem *Item) { vk::guarded([&] { CloseList(List->row(Item)); }); });
    List->installEventFilter(new TDropListFilter(List, this));
    update();
    List->show();
    // The field's value shows in the opened list, however far down it lies.
    if (QListWidgetItem *Item = List->item(ValueRow))
        List->scrollToItem(Item);
    List->setFocus();
}

void TvkEditWithList::PlaceDropList(QListWidget *List) const
{
    const QPoint Below = mapToGlobal(QPoint(0, height()));
    const QScreen *Screen = QGuiApplication::screenAt(Below);
    if (!Screen)
        Screen = screen();
    const QRect Available = Screen->availableGeometry();
    const int Frame = 2 * List->frameWidth();
    const int RowHeight = std::max(1, List->sizeHintForRow(0));
    const int Rows = std::clamp(static_cast<int>(FLines.size()), 1, CDropDownCount);
    const int ScrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, List);
    // A line longer than the field widens the list, as far as the screen goes,
    // so that the reader sees it whole without scrolling sideways.
    int Needed = List->sizeHintForColumn(0) + Frame;
    if (static_cast<int>(FLines.size()) > Rows)
        Needed += ScrollBar;
    const int Width = std::min(std::max(GetDropDownWidth(), Needed), std::max(GetDropDownWidth(), Available.width()));
    int Height = Rows * RowHeight + Frame;
    // Lines wider than the screen scroll sideways: the scroll bar gets room of
    // its own instead of covering the rows.
    if (Needed > Width)
        Height += ScrollBar;
    // The list stays on the screen: it opens to the left of a field near the
    // right edge and above a field near the bottom.
    QPoint At = Below;
    if (At.x() + Width > Available.right() + 1)
        At.setX(std::max(Available.left(), Available.right() + 1 - Width));
    if (At.y() + Height > Available.bottom() + 1 && mapToGlobal(QPoint(0, 0)).y() - Height >= Available.top())
        At.setY(mapToGlobal(QPoint(0, 0)).y() - Height);
    // A popup has no frame: its own area goes exactly there.
    List->setGeometry(QRect(At, QSize(Width, Height)));
}

void TvkEditWithList::CloseList(int Index)
{
    if (!FCBButtonDown)
        return;
    FCBButtonDown = false;
    if (FComboBox && FComboBox->isVisible())
        FComboBox->hide();
    const bool Chosen = Index >= 0 && Index < FLines.size();
    if (Chosen) {
        {
            const QScopedValueRollback<bool> Choosing(FChoosing, true);
            SetText(Index < FValueLines.size() ? FValueLines.at(Index) : FLines.at(Index));
        }
        // The chosen text shows from its start, however long it is; an editable
        // field has it selected whole for retyping.
        const int Length = static_cast<int>(text().size());
        if (isReadOnly())
            setCursorPosition(0);
        else
            setSelection(Length, -Length);
    }
    if (isVisible() && isEnabled() && focusPolicy() != Qt::NoFocus)
        setFocus();
    update();
    // The list is freed once the event that closed it is over.
    QMetaObject::invokeMethod(this, [this] { vk::guarded([this] { ListClosed(); }); }, Qt::QueuedConnection);
    if (Chosen && FOnChoose)
        FOnChoose(this);
}

void TvkEditWithList::ListClosed()
{
    SetFreezeSelType(false);
    if (FComboBox && !FCBButtonDown)
        FComboBox->deleteLater();
}

void TvkEditWithList::paintEvent(QPaintEvent *Event)
{
    TvkEdit::paintEvent(Event);
    if (!FButtonVisible && !(isReadOnly() && hasFocus()))
        return;
    vk::guarded([this] {
        QPainter Painter(this);
        if (FButtonVisible) {
            const QRect Button = ButtonRect();
            QColor Face = palette().color(QPalette::Button);
            if (FCBButtonDown)
                Face = Face.darker(115);
            else if (FInCBButton)
                Face = Face.lighter(110);
            Painter.fillRect(Button, Face);
            QStyleOption Option;
            Option.initFrom(this);
            Option.rect = Button.adjusted(1, 1, -1, -1);
            if (!isEnabled())
                Option.state &= ~QStyle::State_Enabled;
            if (FCBButtonDown)
                Option.state |= QStyle::State_Sunken;
            style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &Option, &Painter, this);
        }
        if (isReadOnly() && hasFocus()) {
            QStyleOptionFocusRect Focus;
            Focus.initFrom(this);
            QRect TextArea(2, 2, width() - 4, height() - 4);
            if (FButtonVisible)
                TextArea.setRight(ButtonRect().left() - 1);
            Focus.rect = TextArea.adjusted(1, 1, -1, -1);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Focus, &Painter, this);
        }
    });
}

void TvkEditWithList::mouseMoveEvent(QMouseEvent *Event)
{
    if (FButtonVisible && ButtonRect().contains(Event->position().toPoint())) {
        if (!FInCBButton) {
            FInCBButton = true;
            setCursor(Qt::ArrowCursor);
            update();
        }
        return;
    }
    if (FInCBButton) {
        FInCBButton = false;
        setCursor(isReadOnly() ? Qt::ArrowCursor : Qt::IBeamCursor);
        update();
    }
    TvkEdit::mouseMoveEvent(Event);
}

void TvkEditWithList::hideEvent(QHideEvent *Event)
{
    TvkEdit::hideEvent(Event);
    // A list left open under a window that went away would float alone.
    if (FCBButtonDown)
        vk::guarded([this] { CloseList(-1); });
}

void TvkEditWithList::leaveEvent(QEvent *Event)
{
    if (FInCBButton) {
        FInCBButton = false;
        setCursor(isReadOnly() ? Qt::ArrowCursor : Qt::IBeamCursor);
        update();
    }
    TvkEdit::leaveEvent(Event);
}

void TvkEditWithList::mousePressEvent(QMouseEvent *Event)
{
    const bool OnButton = FButtonVisible && ButtonRect().contains(Event->position().toPoint());
    if (Event->button() == Qt::LeftButton && (isReadOnly() || OnButton)) {
        vk::guarded([this] {
            if (isEnabled() && focusPolicy() != Qt::NoFocus)
                setFocus(Qt::MouseFocusReason);
            update();
            DropListDown();
        });
        Event->accept();
        return;
    }
    TvkEdit::mousePressEvent(Event);
}

void TvkEditWithList::keyReleaseEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Down && (isReadOnly() || FButtonVisible)) {
        vk::guarded([this] { DropListDown(); });
        Event->accept();
        return;
    }
    TvkEdit::keyReleaseEvent(Event);
}

void FillCountryCodeList(TvkEditWithList *Edit)
{
    if (!Edit)
        return;
    static const std::pair<QStringList, QStringList> List = [] {
        QStringList Lines;
        QStringList Values;
        for (const auto &[Code, Name] : CountryCodeList()) {
            Lines.append(Code + QStringLiteral(" - ") + Name);
            Values.append(Code);
        }
        return std::pair{Lines, Values};
    }();
    Edit->SetValueLines(List.second);
    Edit->SetLines(List.first);
}
