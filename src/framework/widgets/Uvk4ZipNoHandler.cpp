/*
 * Keeps an address's town and district in step with its postal code. A change reaches the filler
 * through ZipOrCountryChanged, FillFromZipNo or, when the last digit left the code as it was,
 * CodeTyped; FillNow then decides from the focus and the boxes how far Fill may go. The town and
 * district saved when the user enters the code field are what an unknown code brings back, so
 * TakeAddressAsStart has to run before the first change.
 */
#include "Uvk4ZipNoHandler.h"

#include <QFocusEvent>
#include <QScopedValueRollback>

#include <algorithm>

TvkZipNoHandler::TvkZipNoHandler(QWidget *Parent) : TFramedBoxes(Parent)
{
    SetColCount(4);
    FitWidthToBoxes();
}

bool TvkZipNoHandler::KeyPress(QChar Key)
{
    // The box and the code are read before the base class takes the key, since that may change
    // both.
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

QString TownForChangedZipNo(const QStringList &Cities, const QString &Held, const QString &HeldBefore)
{
    if (Cities.isEmpty())
        return HeldBefore;
    if (Cities.size() == 1)
        return Cities.first();
    // The comparison ignores case and outer blanks, but the town is returned as it was typed:
    // "budapest" matches "Budapest" and stays "budapest".
    return Cities.contains(Held.trimmed(), Qt::CaseInsensitive) ? Held : QString();
}

TvkZipNoFiller::TvkZipNoFiller(QObject *Parent) : QObject(Parent) {}

TvkZipNoFiller::~TvkZipNoFiller()
{
    destroying();
}

// Field is one of the two node members, passed by reference. It is overwritten before the members
// are compared with the old component, so the test sees the new state: if both nodes were handler
// A and one moves to B, the other still holds A and its notification stays.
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
    // The free notification is what lets notification() clear the pointer when the handler goes.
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
    if (FZipNoControl)
        FZipNoControl->removeEventFilter(this);
    // The old boxes are released only if they still name this filler; another one may have taken
    // them over since.
    if (auto *Boxes = dynamic_cast<TvkZipNoHandler *>(FZipNoControl.data()); Boxes && Boxes->GetFiller() == this)
        Boxes->SetFiller(nullptr);
    FZipNoControl = Value;
    if (auto *Boxes = dynamic_cast<TvkZipNoHandler *>(Value))
        Boxes->SetFiller(this);
    if (Value) {
        Value->installEventFilter(this);
        // A control that already has the focus will send no FocusIn now, so its starting address
        // is taken here.
        if (Value->hasFocus())
            TakeAddressAsStart();
    }
}

bool TvkZipNoFiller::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == FZipNoControl && Event->type() == QEvent::FocusIn
        && !TFramedBoxes::WindowCameBetween(static_cast<QFocusEvent *>(Event)))
        TakeAddressAsStart();
    // The event is only observed; the base class's false lets the control receive it as usual.
    return QObject::eventFilter(Watched, Event);
}

void TvkZipNoFiller::TakeAddressAsStart()
{
    FTownAtStart = FCity ? FCity->GetText() : QString();
    FDistrictAtStart = FDistrict ? FDistrict->GetText() : QString();
}

void TvkZipNoFiller::AddressCopiedIn()
{
    TakeAddressAsStart();
    if (auto *Boxes = dynamic_cast<TFramedBoxes *>(FZipNoControl.data()))
        Boxes->TakeValueAsEntered();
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
    // Both nodes are tested, as one component may serve as both.
    if (FZipNoNode && FZipNoNode->GetComponent() == AComponent)
        FZipNoNode = nullptr;
    if (FCountryNode && FCountryNode->GetComponent() == AComponent)
        FCountryNode = nullptr;
}

bool TvkZipNoFiller::ForeignNow() const
{
    if (!FCountryNode)
        return false;
    const vk::xml::Node Country = FCountryNode->GetXMLNode();
    const QString Code = Country.isNull() ? QString() : Country.peekText().toUpper();
    // A missing node or an empty country counts as Hungarian, and so does "hu", because the text
    // was put in upper case.
    return !Code.isEmpty() && Code != QStringLiteral("HU");
}

QString TvkZipNoFiller::ZipNoNow() const
{
    if (ForeignNow())
        return QString();
    // Once a node is set it alone decides: if its XML node is null the code is empty, whatever the
    // control shows.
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
    // Without the focus in the code field the change did not come from typing there, so the
    // address is left as it is.
    if (!FZipNoControl || !FZipNoControl->hasFocus() || !FChangesFocus)
        return TFill::Suggestions;
    // Typed over a filled code box by box, each digit makes another code: its
    // town follows it, but only the last box ends the code.
    if (auto *Boxes = dynamic_cast<TvkZipNoHandler *>(FZipNoControl.data()); Boxes && !Boxes->CodeTypedToItsEnd())
        return TFill::Changed;
    // A control of another kind has no boxes to ask, so each change made in it while focused
    // counts as typed.
    return TFill::Typed;
}

void TvkZipNoFiller::ZipOrCountryChanged(vk::Object *)
{
    // For a foreign address only the list of suggestions goes; the town and district keep their
    // text.
    if (ForeignNow()) {
        if (FCity)
            FCity->ClearLines();
        return;
    }
    Fill(ZipNoNow(), FillNow());
}

void TvkZipNoFiller::FillFromZipNo(const QString &ZipNo)
{
    Fill(ZipNo, FillNow());
}

void TvkZipNoFiller::CodeTyped()
{
    // Does nothing while a fill is running, or when the focus has already left the code field.
    if (!FFilling && FillNow() == TFill::Typed)
        Fill(ZipNoNow(), TFill::Typed);
}

void TvkZipNoFiller::Fill(const QString &ZipNo, TFill How)
{
    if (!FCity)
        return;
    const QScopedValueRollback<bool> Filling(FFilling, true);
    FCity->ClearLines();
    // A code that is not four characters long is not looked up and is treated like an unknown one.
    const QStringList Cities = ZipNo.size() == 4 ? CitiesOfZipNo(ZipNo) : QStringList();
    for (const QString &City : Cities)
        FCity->AddLine(City);
    if (How == TFill::Suggestions)
        return;
    // The town and district follow the code shown at once: whatever reads the
    // address next (a save, a print, a dialog's OK) finds them together.
    auto Show = [](TvkEdit *Edit, const QString &Text) {
        if (Edit && Edit->GetText() != Text)
            Edit->SetText(Text);
    };
    Show(FCity, TownForChangedZipNo(Cities, FCity->GetText(), FTownAtStart));
    if (Cities.isEmpty()) {
        Show(FDistrict, FDistrictAtStart);
        return;
    }
    // Several towns leave the district empty, since the code alone does not tell which town is
    // meant.
    const QString District = Cities.size() == 1 ? DistrictOfZipNo(ZipNo) : QString();
    Show(FDistrict, District);
    if (How != TFill::Typed)
        return;
    if (Cities.size() == 1) {
        if (!FDistrict)
            return;
        // With the district filled in, the keyboard skips past it; with none known, it stops there
        // for the user to type one.
        if (!District.isEmpty()) {
            if (FControlAfterAutofill && FControlAfterAutofill->isEnabled())
                FControlAfterAutofill->setFocus(Qt::OtherFocusReason);
        } else if (FDistrict->isEnabled())
            FDistrict->setFocus(Qt::OtherFocusReason);
    } else {
        if (FCity->isEnabled())
            FCity->setFocus(Qt::OtherFocusReason);
        FCity->DropListDown();
    }
}
