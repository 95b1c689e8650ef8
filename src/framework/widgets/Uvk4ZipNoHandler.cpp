#include "Uvk4ZipNoHandler.h"

TvkZipNoHandler::TvkZipNoHandler(QWidget *Parent) : TFramedBoxes(Parent)
{
    SetColCount(4);
    FitWidthToBoxes();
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

void TvkZipNoFiller::ZipOrCountryChanged(vk::Object *)
{
    QString ZipNo;
    bool Foreign = false;
    if (FCountryNode) {
        const vk::xml::Node Country = FCountryNode->GetXMLNode();
        const QString Code = Country.isNull() ? QString() : Country.peekText().toUpper();
        Foreign = !Code.isEmpty() && Code != QStringLiteral("HU");
    }
    if (!Foreign && FZipNoNode) {
        const vk::xml::Node ZipNode = FZipNoNode->GetXMLNode();
        ZipNo = ZipNode.isNull() ? QString() : ZipNode.peekText();
    }
    FillFromZipNo(ZipNo);
}

void TvkZipNoFiller::FillFromZipNo(const QString &ZipNo)
{
    if (!FCity)
        return;
    FCity->ClearLines();
    if (ZipNo.size() != 4)
        return;
    const QStringList Cities = CitiesOfZipNo(ZipNo);
    if (Cities.isEmpty())
        return;
    const bool Typing = FZipNoControl && FZipNoControl->hasFocus() && FChangesFocus;
    if (Typing && FDistrict)
        FDistrict->SetText(QString());
    for (const QString &City : Cities)
        FCity->AddLine(City);
    if (!Typing)
        return;
    if (Cities.size() == 1) {
        FCity->SetText(Cities.first());
        if (!FDistrict)
            return;
        const QString District = DistrictOfZipNo(ZipNo);
        if (!District.isEmpty()) {
            FDistrict->SetText(District);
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
