#include "Uvk4RepeatStripe.h"

#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"
#include "framework/widgets/RectShape.h"

#include <QEvent>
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
    if (hasFocus())
        focusNextChild();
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
