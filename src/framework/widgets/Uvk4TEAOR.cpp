#include "Uvk4TEAOR.h"

#include "EventGuard.h"
#include "Uvk4ComponentPrinter.h"

#include <QKeyEvent>

TvkTEAOR::TvkTEAOR(QWidget *Parent) : TFramedBoxes(Parent)
{
    SetColCount(7);
    SetCellToFixedValue(4, u'\'', QChar());
    if (FFixedYear) {
        SetCellToFixedValue(5, u'2', QChar());
        SetCellToFixedValue(6, u'5', QChar());
    }
    FitWidthToBoxes();
    // An activity code is printed only where its page asks for it.
    GetPrintSettings()->SetPrintable(false);
}

QString TvkTEAOR::GetXMLValue()
{
    return TFramedBoxes::GetXMLValue().left(4).leftJustified(4, u' ');
}

void TvkTEAOR::keyPressEvent(QKeyEvent *Event)
{
    // The filler sets the description from the code: told of an arrow key in
    // empty boxes, it would empty a name typed without a code.
    const QString Before = TvkTEAOR::GetXMLValue();
    TFramedBoxes::keyPressEvent(Event);
    vk::guarded([this, &Before] {
        if (FOnTextChanged && TvkTEAOR::GetXMLValue() != Before)
            FOnTextChanged(this);
    });
}

TTEAORFiller::TTEAORFiller(QObject *Parent) : QObject(Parent) {}

TTEAORFiller::~TTEAORFiller()
{
    destroying();
    if (FTEAOR)
        FTEAOR->SetOnTextChanged({});
}

void TTEAORFiller::SetTEAOR(TvkTEAOR *Value)
{
    if (Value == FTEAOR)
        return;
    if (FTEAOR)
        FTEAOR->SetOnTextChanged({});
    FTEAOR = Value;
    if (FTEAOR)
        FTEAOR->SetOnTextChanged(TNotifyEvent(this, &TTEAORFiller::TextChanged));
}

void TTEAORFiller::SetTextControl(IvkXMLInputControl *Value)
{
    FTextControl.Set(*this, Value);
}

void TTEAORFiller::notification(vk::Component *AComponent, Operation AOperation)
{
    vk::Component::notification(AComponent, AOperation);
    if (AOperation == Operation::Remove)
        FTextControl.Forget(AComponent);
}

void TTEAORFiller::TextChanged(vk::Object *)
{
    IvkXMLInputControl *TextControl = FTextControl.Get();
    if (!FTEAOR || !TextControl || !FTEAOR->hasFocus())
        return;
    // An incomplete or unknown code empties the description.
    TextControl->SetXMLValue(TextFromTEAOR(FTEAOR->GetXMLValue()));
}
