/*
 * Builds the standard boxes and the change-only rows of a court-form page and ties them to the XML
 * handlers. The controls are created on the page first; in a change request BindChangeOnly then
 * hands the date and the "Törölve:" box to a TPageBindings, while a registration page has them
 * destroyed and its height cut. TPageBindings keeps the handler and control pairs and watches both
 * sides for destruction, so the pointers it holds can be used when UnbindAll walks back through
 * them. A change of the "Törölve:" box travels to the page as a posted message.
 */
#include "Uvk4PagePattern.h"

#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Date.h"
#include "framework/widgets/Uvk4Label.h"

#include "platform/WindowMessage.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace {

// Geometry of the change-only rows.
constexpr int CRowLeft = 8;
constexpr int CDateLeft = 200;
constexpr int CBoxWidth = 160;
constexpr int CRowGap = 6;

TvkCheckBox *NewBox(QWidget *Parent, const QString &Caption, const QRect &Geometry)
{
    auto *Box = new TvkCheckBox(Parent);
    Box->SetCaption(Caption);
    Box->setGeometry(Geometry);
    return Box;
}

} // namespace

TvkCheckBox *NewYesNoBox(QWidget *Parent, const QString &Caption, const QRect &Geometry)
{
    TvkCheckBox *Box = NewBox(Parent, Caption, Geometry);
    Box->SetTxtChecked(QString::fromUtf16(STxtIgen));
    Box->SetTxtUnchecked(QString::fromUtf16(STxtNem));
    return Box;
}

TvkCheckBox *NewDeletedBox(QWidget *Parent, const QRect &Geometry)
{
    TvkCheckBox *Box = NewBox(Parent, QString::fromUtf16(STörölveCaption), Geometry);
    Box->setObjectName(QStringLiteral("cbTörölve"));
    Box->SetTxtChecked(QString::fromUtf16(STxtTrue));
    Box->SetTxtUnchecked(QString::fromUtf16(STxtFalse));
    return Box;
}

// Sets no ticked and unticked texts, unlike the two boxes above, because this box has no XML value
// to supply.
TvkCheckBox *NewContinueBox(QWidget *Parent, const QRect &Geometry)
{
    TvkCheckBox *Box = NewBox(Parent, QString::fromUtf16(SFolytatásCaption), Geometry);
    Box->setObjectName(QStringLiteral("cbFolytatás"));
    return Box;
}

// --- TChangeOnlyControls

void TChangeOnlyControls::Create(QWidget *Page, int Top)
{
    ChangeDate = new TvkDate(Page);
    ChangeDate->setObjectName(QStringLiteral("vkDateVáltozás"));
    ChangeDate->move(CDateLeft, Top);
    ChangeDateLabel = new TvkLabel(QString::fromUtf16(SVáltozásIdőpontjaCaption), Page);
    ChangeDateLabel->setObjectName(QStringLiteral("lblVáltozás"));
    // The label is 200 - 8 - 4 = 188 wide, so it ends 4 pixels before the date field.
    ChangeDateLabel->setGeometry(CRowLeft, Top + 3, CDateLeft - CRowLeft - 4, 20);
    // QRect::bottom() is the last row inside the field, hence the + 1: a date field at 100 and 22
    // high has its bottom at 121, and the box starts at 121 + 1 + 6 = 128.
    Törölve = NewDeletedBox(Page, QRect(CRowLeft, ChangeDate->geometry().bottom() + 1 + CRowGap, CBoxWidth,
                                        TCRBase::CDefaultHeight));
}

int TChangeOnlyControls::RowTop() const
{
    // Here -1 means that no control was found yet, so the first one found is taken as it is;
    // std::min against -1 would never leave -1. While both controls live the date field decides,
    // as its label stands 3 lower.
    int Top = -1;
    for (QWidget *Control : {static_cast<QWidget *>(ChangeDateLabel.data()), static_cast<QWidget *>(ChangeDate.data())})
        if (Control)
            Top = Top < 0 ? Control->y() : std::min(Top, Control->y());
    return Top;
}

int TChangeOnlyControls::Bottom() const
{
    // Starting from -1 works with std::max directly. The result is y plus height, the first row
    // below the lowest control.
    int Result = -1;
    QList<QWidget *> All{ChangeDateLabel.data(), ChangeDate.data(), Törölve.data()};
    for (const QPointer<QWidget> &Control : Further)
        All.append(Control.data());
    for (QWidget *Control : All)
        if (Control)
            Result = std::max(Result, Control->y() + Control->height());
    return Result;
}

void TChangeOnlyControls::Destroy()
{
    // The QPointers become nil by themselves when their widgets die, so a second call deletes
    // nothing. Further has to be emptied by hand, or its nil entries would stay in the list.
    delete ChangeDateLabel.data();
    delete ChangeDate.data();
    delete Törölve.data();
    for (const QPointer<QWidget> &Control : Further)
        delete Control.data();
    Further.clear();
}

// --- TPageBindings

TPageBindings::~TPageBindings()
{
    destroying();
}

void TPageBindings::Bind(IvkXMLHandlerComponent *Handler, IvkXMLInputControl *Control)
{
    if (!Handler || !Control)
        return;
    // Either component may be nil; that side is then not watched, and the pair stays recorded
    // until UnbindAll or the end of the other side.
    TBinding Binding{Handler, Handler->GetComponent(), Control, Control->GetComponent()};
    if (Binding.HandlerComponent)
        freeNotification(Binding.HandlerComponent);
    if (Binding.ControlComponent)
        freeNotification(Binding.ControlComponent);
    // Recorded before the handler is given the control, so that a component freed during that call
    // is already found by notification.
    FItems.push_back(Binding);
    Handler->SetXMLInputControl(Control);
}

void TPageBindings::UnbindAll()
{
    while (!FItems.empty()) {
        const TBinding Binding = FItems.back();
        // The binding is copied and taken off the list before anything is called. Unwatch searches
        // the remaining items, so it must run after the removal: a handler that stands in two
        // bindings stays watched until the second one is gone.
        FItems.pop_back();
        if (Binding.Handler->GetXMLInputControl() == Binding.Control)
            Binding.Handler->SetXMLInputControl(nullptr);
        Unwatch(Binding.HandlerComponent);
        Unwatch(Binding.ControlComponent);
    }
}

void TPageBindings::Unwatch(vk::Component *Component)
{
    if (!Component)
        return;
    for (const TBinding &Binding : FItems)
        if (Binding.HandlerComponent == Component || Binding.ControlComponent == Component)
            return;
    removeFreeNotification(Component);
}

void TPageBindings::notification(vk::Component *AComponent, Operation AOperation)
{
    vk::Component::notification(AComponent, AOperation);
    if (AOperation != Operation::Remove || !AComponent)
        return;
    // One component can stand in several bindings, and all of them go. Only the list changes;
    // neither side is called, since one of them is just being freed.
    std::erase_if(FItems, [AComponent](const TBinding &Binding) {
        return Binding.HandlerComponent == AComponent || Binding.ControlComponent == AComponent;
    });
}

// --- adapting and binding

TDocumentType PageDocumentType(const TvkStripe *Page)
{
    IvkXMLHandlerComponent *Handler = Page ? Page->GetNodeHandler() : nullptr;
    return Handler ? Handler->DocumentType() : dtNone;
}

IvkXMLHandlerComponent *ChildOf(IvkXMLHandlerComponent *Parent, const QString &Name)
{
    int Position = 0;
    return Parent ? Parent->GetChild(Name, Position) : nullptr;
}

void AdaptRegistrationMovingContinue(QWidget *Page, TChangeOnlyControls &ChangeOnly, TvkCheckBox *Folytatás)
{
    // Must be read before Destroy, after which it is -1. For the same reason a second call moves
    // nothing. With the row at 300 and a box 20 high the page ends at 320.
    const int RowTop = ChangeOnly.RowTop();
    if (Folytatás && RowTop >= 0) {
        Folytatás->move(Folytatás->x(), RowTop);
        Page->resize(Page->width(), Folytatás->y() + Folytatás->height());
    }
    ChangeOnly.Destroy();
}

// Binds the date and the box alone; controls kept in Further get no binding here.
void BindChangeOnly(TPageBindings &Bindings, IvkXMLHandlerComponent *VáltozásIdőpontja,
                    IvkXMLHandlerComponent *Törölve, TChangeOnlyControls &ChangeOnly)
{
    if (ChangeOnly.ChangeDate)
        Bindings.Bind(VáltozásIdőpontja, ChangeOnly.ChangeDate);
    if (ChangeOnly.Törölve)
        Bindings.Bind(Törölve, ChangeOnly.Törölve);
}

void PostDeletedChangesTo(TvkCheckBox *Box, QWidget *Page)
{
    if (!Box)
        return;
    // Held weakly: if the page is destroyed, the callback sees nil instead of a stale address.
    const QPointer<QWidget> Target = Page;
    Box->SetOnCheckChanged(TNotifyEvent(Page, [Target](vk::Object *) {
        // Posted, not sent: the box passes its new value to the entry first.
        vk::postWindowMessage(Target, WM_VK_DELETED_CHANGED);
    }));
}

bool IsDeletedChangedMessage(const QEvent *Event)
{
    return Event && Event->type() == static_cast<QEvent::Type>(WM_VK_DELETED_CHANGED);
}
