#pragma once

// The TEÁOR activity code in four digit boxes followed by the fixed "'25"
// of the classification's year; the value is always four characters. The
// filler writes the code's description into a text field as the user types.

#include "Uvk4FramedBoxes.h"

#include "framework/model/Uvk4TEAORList.h"

#include <QObject>
#include <QPointer>

class TvkTEAOR : public TFramedBoxes
{
public:
    explicit TvkTEAOR(QWidget *Parent = nullptr);

    // The four code boxes, a blank for each empty one ("    " when all are).
    QString GetXMLValue() override;
    bool GetFixedYear() const { return FFixedYear; }

    // Fired after a key the field handles has changed its code: a key that
    // only moves the caret or the focus leaves the description alone.
    TNotifyEvent GetOnTextChanged() const { return FOnTextChanged; }
    void SetOnTextChanged(const TNotifyEvent &Value) { FOnTextChanged = Value; }

protected:
    void keyPressEvent(QKeyEvent *Event) override;

private:
    bool FFixedYear = true;
    TNotifyEvent FOnTextChanged;
};

class TTEAORFiller : public QObject, public vk::Component, public TTEAORList
{
public:
    explicit TTEAORFiller(QObject *Parent = nullptr);
    ~TTEAORFiller() override;

    TvkTEAOR *GetTEAOR() const { return FTEAOR; }
    // Moves the filler's text-change hook from the previous field to this one.
    void SetTEAOR(TvkTEAOR *Value);
    // The description field; forgotten when it is freed.
    IvkXMLInputControl *GetTextControl() const { return FTextControl.Get(); }
    void SetTextControl(IvkXMLInputControl *Value);

    void TextChanged(vk::Object *Sender);

protected:
    void notification(vk::Component *AComponent, Operation AOperation) override;

private:
    QPointer<TvkTEAOR> FTEAOR;
    TWatchedInterface<IvkXMLInputControl> FTextControl;
};
