#pragma once

// The Hungarian postal code in four digit boxes, and the filler that watches a
// postal-code node: a known code offers its settlements as the city's list and,
// while the user types the code, fills a single city and its Budapest district
// and moves the focus on.

#include "Uvk4Edit.h"
#include "Uvk4EditWithList.h"
#include "Uvk4FramedBoxes.h"

#include "framework/model/Uvk4ZipNoLists.h"

#include <QObject>
#include <QPointer>

class TvkZipNoHandler : public TFramedBoxes
{
public:
    explicit TvkZipNoHandler(QWidget *Parent = nullptr);
};

class TvkZipNoFiller : public QObject, public vk::Component, public TZipNoLists
{
public:
    explicit TvkZipNoFiller(QObject *Parent = nullptr);
    ~TvkZipNoFiller() override;

    // The postal-code node watched and the country node of a mixed-form
    // address; neither is owned, both are forgotten when freed.
    IvkXMLHandlerComponent *GetZipNoNode() const { return FZipNoNode; }
    void SetZipNoNode(IvkXMLHandlerComponent *Value);
    IvkXMLHandlerComponent *GetCountryNode() const { return FCountryNode; }
    void SetCountryNode(IvkXMLHandlerComponent *Value);

    QWidget *GetZipNoControl() const { return FZipNoControl; }
    void SetZipNoControl(QWidget *Value) { FZipNoControl = Value; }
    TvkEditWithList *GetCity() const { return FCity; }
    void SetCity(TvkEditWithList *Value);
    TvkEdit *GetDistrict() const { return FDistrict; }
    void SetDistrict(TvkEdit *Value);
    QWidget *GetControlAfterAutofill() const { return FControlAfterAutofill; }
    void SetControlAfterAutofill(QWidget *Value) { FControlAfterAutofill = Value; }
    // False silences filling and focus moves (a picker copies an address in).
    bool GetChangesFocus() const { return FChangesFocus; }
    void SetChangesFocus(bool Value) { FChangesFocus = Value; }

    // The change notification the address stripe subscribes to the postal-code
    // node and, in the mixed form, to the country node.
    void ZipOrCountryChanged(vk::Object *Sender);
    TNotifyEvent ZipOrCountryChangedEvent() { return TNotifyEvent(this, &TvkZipNoFiller::ZipOrCountryChanged); }
    // The filling for a Hungarian postal code: the city's list, and while the
    // user types it into ZipNoControl the single city, the district and the
    // focus. A frame bound to no document hands its typed code here.
    void FillFromZipNo(const QString &ZipNo);

protected:
    void notification(vk::Component *AComponent, Operation AOperation) override;

private:
    void Watch(IvkXMLHandlerComponent *&Field, IvkXMLHandlerComponent *Value);

    IvkXMLHandlerComponent *FZipNoNode = nullptr;
    IvkXMLHandlerComponent *FCountryNode = nullptr;
    QPointer<QWidget> FZipNoControl;
    QPointer<TvkEditWithList> FCity;
    QPointer<TvkEdit> FDistrict;
    QPointer<QWidget> FControlAfterAutofill;
    bool FChangesFocus = true;
};
