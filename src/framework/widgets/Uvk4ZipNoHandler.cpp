#include "Uvk4ZipNoHandler.h"

#include "EventGuard.h"

#include <QScopedValueRollback>

#include <algorithm>

TvkZipNoHandler::TvkZipNoHandler(QWidget *Parent) : TFramedBoxes(Parent)
{
    SetColCount(4);
    FitWidthToBoxes();
}

bool TvkZipNoHandler::KeyPress(QChar Key)
{
    const int Box = std::min(GetSelStart(), GetSelEnd());
    const QString Before = GetXMLValue();
    if (!TFramedBoxes::KeyPress(Key))
        return false;
    // A digit that changed the code told the filler through the change. One
    // that left the code as an earlier digit had made it told nobody, yet the
    // user has now typed the code to its end.
    if (FFiller && Box == LastFreeBox() && GetXMLValue() == Before && CodeChangedSinceEntered())
        FFiller->CodeTyped();
    return true;
}

void TvkZipNoHandler::focusOutEvent(QFocusEvent *Event)
{
    // Left half retyped, the code is still the one the user made: its town
    // follows it, and the keyboard goes where the user sent it.
    const bool Changed = !WindowCameBetween(Event) && CodeChangedSinceEntered();
    TFramedBoxes::focusOutEvent(Event);
    if (Changed && FFiller)
        vk::guarded([this] { FFiller->CodeLeft(); });
}

TvkZipNoFiller::TvkZipNoFiller(QObject *Parent) : QObject(Parent) {}

TvkZipNoFiller::~TvkZipNoFiller()
{
    destroying();
}

void TvkZipNoFiller::Watch(IvkXMLHandlerComponent *&Field, IvkXMLHandlerComponent *Value)
{
    if (Field == Value)
        return;
    vk::Component *Old = Field ? Field->GetComponent() : nullptr;
    Field = Value;
    // The other node may be the same handler; keep its notification then.
    const bool StillWatched = (FZipNoNode && FZipNoNode->GetComponent() == Old)
        || (FCountryNode && FCountryNode->GetComponent() == Old);
    if (Old && !StillWatched)
        removeFreeNotification(Old);
    if (Value)
        freeNotification(Value->GetComponent());
}

void TvkZipNoFiller::SetZipNoNode(IvkXMLHandlerComponent *Value)
{
    Watch(FZipNoNode, Value);
}

void TvkZipNoFiller::SetCountryNode(IvkXMLHandlerComponent *Value)
{
    Watch(FCountryNode, Value);
}

void TvkZipNoFiller::SetZipNoControl(QWidget *Value)
{
    if (FZipNoControl == Value)
        return;
    if (auto *Boxes = dynamic_cast<TvkZipNoHandler *>(FZipNoControl.data()); Boxes && Boxes->GetFiller() == this)
        Boxes->SetFiller(nullptr);
    FZipNoControl = Value;
    if (auto *Boxes = dynamic_cast<TvkZipNoHandler *>(Value))
        Boxes->SetFiller(this);
}

void TvkZipNoFiller::SetCity(TvkEditWithList *Value)
{
    FCity = Value;
}

void TvkZipNoFiller::SetDistrict(TvkEdit *Value)
{
    FDistrict = Value;
}

void TvkZipNoFiller::notification(vk::Component *AComponent, Operation AOperation)
{
    vk::Component::notification(AComponent, AOperation);
    if (AOperation != Operation::Remove)
        return;
    if (FZipNoNode && FZipNoNode->GetComponent() == AComponent)
        FZipNoNode = nullptr;
    if (FCountryNode && FCountryNode->GetComponent() == AComponent)
        FCountryNode = nullptr;
}

QString TvkZipNoFiller::ZipNoNow() const
{
    if (FCountryNode) {
        const vk::xml::Node Country = FCountryNode->GetXMLNode();
        const QString Code = Country.isNull() ? QString() : Country.peekText().toUpper();
        if (!Code.isEmpty() && Code != QStringLiteral("HU"))
            return QString();
    }
    if (FZipNoNode) {
        const vk::xml::Node ZipNode = FZipNoNode->GetXMLNode();
        return ZipNode.isNull() ? QString() : ZipNode.peekText();
    }
    if (auto *Control = dynamic_cast<IvkXMLInputControl *>(FZipNoControl.data()))
        return Control->GetXMLValue();
    return QString();
}

TvkZipNoFiller::TFill TvkZipNoFiller::FillNow() const
{
    if (!FZipNoControl || !FZipNoControl->hasFocus() || !FChangesFocus)
        return TFill::Suggestions;
    // Typed over a filled code box by box, each digit makes another code: a
    // listed one met on the way is not the one the user is typing.
    if (auto *Boxes = dynamic_cast<TvkZipNoHandler *>(FZipNoControl.data()); Boxes && !Boxes->CodeTypedToItsEnd())
        return TFill::Suggestions;
    return TFill::Typed;
}

void TvkZipNoFiller::ZipOrCountryChanged(vk::Object *)
{
    Fill(ZipNoNow(), FillNow());
}

void TvkZipNoFiller::FillFromZipNo(const QString &ZipNo)
{
    Fill(ZipNo, FillNow());
}

void TvkZipNoFiller::CodeTyped()
{
    if (!FFilling && FillNow() == TFill::Typed)
        Fill(ZipNoNow(), TFill::Typed);
}

void TvkZipNoFiller::CodeLeft()
{
    // The keyboard a fill moves on leaves the boxes too: that fill is done.
    if (!FFilling && FChangesFocus)
        Fill(ZipNoNow(), TFill::Left);
}

void TvkZipNoFiller::Fill(const QString &ZipNo, TFill How)
{
    if (!FCity)
        return;
    const QScopedValueRollback<bool> Filling(FFilling, true);
    FCity->ClearLines();
    if (ZipNo.size() != 4)
        return;
    const QStringList Cities = CitiesOfZipNo(ZipNo);
    if (Cities.isEmpty())
        return;
    if (How != TFill::Suggestions && FDistrict)
        FDistrict->SetText(QString());
    for (const QString &City : Cities)
        FCity->AddLine(City);
    if (How == TFill::Suggestions)
        return;
    // Leaving, the keyboard goes where the user sends it.
    const bool MoveOn = How == TFill::Typed;
    if (Cities.size() == 1) {
        FCity->SetText(Cities.first());
        if (!FDistrict)
            return;
        const QString District = DistrictOfZipNo(ZipNo);
        if (!District.isEmpty()) {
            FDistrict->SetText(District);
            if (MoveOn && FControlAfterAutofill && FControlAfterAutofill->isEnabled())
                FControlAfterAutofill->setFocus(Qt::OtherFocusReason);
        } else if (MoveOn && FDistrict->isEnabled())
            FDistrict->setFocus(Qt::OtherFocusReason);
    } else if (MoveOn) {
        if (FCity->isEnabled())
            FCity->setFocus(Qt::OtherFocusReason);
        FCity->DropListDown();
    }
}
