#include "Uvk4RepeatStripe.h"

#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"
#include "framework/widgets/RectShape.h"
#include "framework/widgets/ScreenTabOrder.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The buttons stand this far left of the row's right edge.
constexpr int CButtonsInset = 17;

QToolButton *RowButton(QWidget *Parent, const QString &Glyph, const QString &Hint, int Top)
{
    auto *Button = new QToolButton(Parent);
    Button->setAutoRaise(true);
    Button->setText(Glyph);
    Button->setToolTip(Hint);
    Button->setFocusPolicy(Qt::NoFocus);
    Button->setGeometry(583, Top, 16, 16);
    return Button;
}

bool TakesTyping(const QWidget *W)
{
    if (const auto *Edit = qobject_cast<const QLineEdit *>(W))
        return !Edit->isReadOnly();
    if (const auto *Memo = qobject_cast<const QTextEdit *>(W))
        return !Memo->isReadOnly();
    if (const auto *Plain = qobject_cast<const QPlainTextEdit *>(W))
        return !Plain->isReadOnly();
    return false;
}

// Whether B stands on A's line, as the field beside a button does.
bool OnOneLine(const QWidget *A, const QWidget *B, const QWidget *Row)
{
    const QRect First(A->mapTo(Row, QPoint()), A->size());
    const QRect Second(B->mapTo(Row, QPoint()), B->size());
    return First.top() < Second.bottom() && Second.top() < First.bottom();
}

} // namespace

TvkRepeatStripe::TvkRepeatStripe(QWidget *Parent) : TvkStripe(Parent)
{
    resize(600, 34);
    shpFrame = new TShape(this);
    shpFrame->SetBrushClear(true);
    shpFrame->SetPenColor(0xC0C0C0);
    shpFrame->setGeometry(0, 0, 600, 34);
    shpFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpFrame->hide();
    btnAdd = RowButton(this, u"+"_s, u"Hozzáadás"_s, 17);
    btnDelete = RowButton(this, u"×"_s, u"Törlés"_s, 1);
    for (QToolButton *Button : {btnAdd, btnDelete}) {
        Button->setMouseTracking(true);
        Button->installEventFilter(this);
    }
}

void TvkRepeatStripe::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    if (Value)
        if (auto *Entry = dynamic_cast<TAlrovat *>(Value->GetComponent()))
            FAlrovatNode = Entry;
}

void TvkRepeatStripe::DoEnter()
{
    TvkStripe::DoEnter();
    // The row itself given the keyboard (one just added, or the one that took
    // a deleted row's place) hands it on to its own first field. Moving on
    // along the paper's Tab would pass the row over: Tab goes from where the
    // row stands to the control after it.
    if (hasFocus())
        FocusFirstControl();
}

QWidget *TvkRepeatStripe::FirstControl()
{
    QWidget *First = vk::FirstTabStop(this, true);
    // A picker button before the field the name is typed into: the field
    // takes the keyboard, so that what the user types at once is the name.
    if (qobject_cast<QPushButton *>(First))
        if (QWidget *Next = vk::NextTabStop(this, First, true); Next && TakesTyping(Next) && OnOneLine(First, Next, this))
            return Next;
    return First;
}

bool TvkRepeatStripe::FocusFirstControl()
{
    QWidget *First = FirstControl();
    if (!First)
        return false;
    First->setFocus(Qt::TabFocusReason);
    return true;
}

int TvkRepeatStripe::ButtonsLeft() const
{
    return width() - CButtonsInset;
}

void TvkRepeatStripe::resizeEvent(QResizeEvent *Event)
{
    TvkStripe::resizeEvent(Event);
    // The buttons keep to the right edge; the frame covers the whole row.
    btnAdd->move(ButtonsLeft(), btnAdd->y());
    btnDelete->move(ButtonsLeft(), btnDelete->y());
    shpFrame->setGeometry(rect());
}

bool TvkRepeatStripe::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == btnAdd || Watched == btnDelete) {
        switch (Event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            btnMouseEnter();
            break;
        case QEvent::Leave:
            btnMouseLeave();
            break;
        default:
            break;
        }
    }
    return TvkStripe::eventFilter(Watched, Event);
}

void TvkRepeatStripe::btnMouseEnter()
{
    if (shpFrame->isVisible())
        return;
    shpFrame->show();
    shpFrame->raise();
    InvalidateChildren();
}

void TvkRepeatStripe::btnMouseLeave()
{
    shpFrame->hide();
    InvalidateChildren();
}

void TvkRepeatStripe::InvalidateChildren()
{
    for (QObject *Child : children())
        if (auto *Control = qobject_cast<QWidget *>(Child))
            Control->update();
}
