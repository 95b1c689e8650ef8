/*
 * Gives a list row its two buttons, its hover frame and its focus handling. The buttons only
 * report clicks; adding and deleting is left to the container that connects to them. An event
 * filter on both shows the frame while the mouse is over either, and each resize places buttons
 * and frame again. SetNodeHandler keeps the typed item that derived rows cast further.
 */
#include "Uvk4LORepeatStripe.h"

#include "founding/model/Uvk4LOXMLBase.h"

#include "framework/widgets/RectShape.h"

#include <QEvent>
#include <QToolButton>

using namespace Uvk4LOXML;

#include <algorithm>

namespace {

// Without a focus policy a click on the button leaves the focus in the control being edited.
QToolButton *MakeButton(QWidget *Parent, const QString &Hint, const QString &Text)
{
    auto *Button = new QToolButton(Parent);
    Button->setAutoRaise(true);
    Button->setToolTip(Hint);
    Button->setText(Text);
    Button->setFocusPolicy(Qt::NoFocus);
    Button->resize(16, 16);
    return Button;
}

} // namespace

TvkLORepeatStripe::TvkLORepeatStripe(QWidget *Parent) : TvkStripe(Parent)
{
    resize(666, 34);
    shpFrame = new TShape(this);
    shpFrame->SetBrushClear(true);
    shpFrame->SetPenColor(0xC0C0C0);
    // The frame covers the whole row when shown, so it must let the mouse through to the controls
    // under it.
    shpFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpFrame->hide();
    btnDelete = MakeButton(this, QStringLiteral("Törlés"), QStringLiteral("\u2212"));
    btnAdd = MakeButton(this, QStringLiteral("Hozzáadás"), QStringLiteral("+"));
    for (QToolButton *Button : {btnDelete, btnAdd}) {
        // Without tracking, mouse moves would arrive only while a mouse button is held down.
        Button->setMouseTracking(true);
        Button->installEventFilter(this);
    }
    PlaceButtons();
}

void TvkLORepeatStripe::PlaceButtons()
{
    // One pixel from the top, unless the row is too low for the two buttons.
    const int Top = std::clamp(height() - 32, 0, 1);
    // A row 34 high gives Top 1 and buttons at 1 and 17; one 32 high or lower gives 0 and 16.
    btnDelete->move(width() - 16, Top);
    btnAdd->move(width() - 16, Top + 16);
    shpFrame->setGeometry(0, 0, width(), height());
}

void TvkLORepeatStripe::resizeEvent(QResizeEvent *Event)
{
    TvkStripe::resizeEvent(Event);
    PlaceButtons();
}

void TvkLORepeatStripe::ShowFrame(bool Visible)
{
    shpFrame->setVisible(Visible);
    if (Visible)
        shpFrame->raise();
    for (QObject *Child : children())
        if (auto *Widget = qobject_cast<QWidget *>(Child))
            Widget->update();
}

// The events are only watched: they go on to the base, so the buttons still work.
bool TvkLORepeatStripe::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == btnDelete || Watched == btnAdd) {
        switch (Event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            ShowFrame(true);
            break;
        case QEvent::Leave:
            ShowFrame(false);
            break;
        default:
            break;
        }
    }
    return TvkStripe::eventFilter(Watched, Event);
}

void TvkLORepeatStripe::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FParentedNodeHandler = Value ? dynamic_cast<TLOParentedNodeHandler *>(Value->GetComponent()) : nullptr;
}

void TvkLORepeatStripe::DoEnter()
{
    TvkStripe::DoEnter();
    // A control inside the row that already has the focus keeps it.
    if (focusWidget() == this || !focusWidget())
        FocusFirstControl();
}

bool TvkLORepeatStripe::FocusFirstControl()
{
    // The first control in tab order that takes the focus.
    for (QWidget *Next = nextInFocusChain(); Next && Next != this; Next = Next->nextInFocusChain()) {
        // The focus chain is a ring through the whole window, so widgets outside the row are
        // skipped and the walk ends back at the row.
        if (!isAncestorOf(Next))
            continue;
        if (Next == btnDelete || Next == btnAdd || !(Next->focusPolicy() & Qt::TabFocus) || !Next->isEnabled())
            continue;
        Next->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}
