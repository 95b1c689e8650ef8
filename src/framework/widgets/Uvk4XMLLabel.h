#pragma once

// A label that shows a node's text. It never changes its node: binding
// subscribes nothing and errors are not shown.

#include "Uvk4Label.h"

class TvkXMLLabel : public TvkLabel, public vk::Component, public IvkXMLInputControl
{
public:
    explicit TvkXMLLabel(QWidget *Parent = nullptr);
    ~TvkXMLLabel() override;

    vk::Component *GetComponent() override { return this; }
    void TextChangeNotification(IvkXMLHandlerComponent *) override {}
    void RemoveTextChangeNotification(IvkXMLHandlerComponent *) override {}
    virtual void ShowXMLError(bool, const QString &) override {}
    QString GetXMLValue() override { return GetCaption(); }
    void SetXMLValue(const QString &Value) override { SetCaption(Value); }
};
