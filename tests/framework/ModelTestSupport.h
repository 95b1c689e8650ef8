#pragma once

// Test doubles and helpers of the document model tests: documents parsed from
// text, an input control and a state display that record what they are told.

#include "framework/model/Uvk4Document.h"

#include "platform/Component.h"
#include "platform/xml/Dom.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace modeltest {

// A document wrapping the parsed text (a member of the global list until freed).
inline std::unique_ptr<TvkDocument> LoadDocument(const QString &Text)
{
    vk::xml::ParseResult parsed = vk::xml::Document::parseString(Text);
    if (!parsed) {
        ADD_FAILURE() << "cannot parse: " << parsed.error.toStdString();
        return nullptr;
    }
    return std::make_unique<TvkDocument>(parsed.document);
}

// Local names of the children, comments as "#comment", text as "#text".
inline QStringList ChildNames(const vk::xml::Node &Node)
{
    QStringList names;
    for (int i = 0; i < Node.childCount(); ++i) {
        const vk::xml::Node child = Node.child(i);
        if (child.isComment())
            names << QStringLiteral("#comment");
        else if (child.isTextNode())
            names << QStringLiteral("#text");
        else
            names << child.localName();
    }
    return names;
}

// The message of the exception `action` raises, or "<no exception>".
inline QString RaisedMessage(const std::function<void()> &action)
{
    try {
        action();
    } catch (const vk::Exception &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QStringLiteral("<std::exception> ") + QString::fromUtf8(e.what());
    }
    return QStringLiteral("<no exception>");
}

// An input control as a handler sees it. A normaliser may rewrite what the XML
// shows (as a date or number field does).
class MockControl : public vk::Component, public IvkXMLInputControl
{
public:
    ~MockControl() override { destroying(); }

    vk::Component *GetComponent() override { return this; }

    void TextChangeNotification(IvkXMLHandlerComponent *Handler) override
    {
        for (const auto &h : Handlers)
            if (h.first == Handler)
                return;
        Handlers.emplace_back(Handler, Handler->GetComponent());
        freeNotification(Handler->GetComponent());
    }
    void RemoveTextChangeNotification(IvkXMLHandlerComponent *Handler) override
    {
        std::erase_if(Handlers, [Handler](const auto &h) { return h.first == Handler; });
    }
    void ShowXMLError(bool Value, const QString &ErrorString) override
    {
        ErrorShown = Value;
        ErrorText = ErrorString;
        ++ErrorCalls;
    }
    QString GetXMLValue() override { return Value; }
    void SetXMLValue(const QString &AValue) override { Value = Normalise ? Normalise(AValue) : AValue; }

    // The user types a new value.
    void Type(const QString &AValue)
    {
        Value = AValue;
        const auto handlers = Handlers;
        for (const auto &h : handlers)
            h.first->XMLInputChanged();
    }

    QString Value;
    bool ErrorShown = false;
    QString ErrorText;
    int ErrorCalls = 0;
    std::function<QString(const QString &)> Normalise;
    std::vector<std::pair<IvkXMLHandlerComponent *, vk::Component *>> Handlers;

protected:
    void notification(vk::Component *AComponent, Operation AOperation) override
    {
        vk::Component::notification(AComponent, AOperation);
        if (AOperation == Operation::Remove)
            std::erase_if(Handlers, [AComponent](const auto &h) { return h.second == AComponent; });
    }
};

// A state display that records every state it is told.
class MockStateDisplay : public vk::Component, public IStateHandler
{
public:
    ~MockStateDisplay() override { destroying(); }
    vk::Component *GetComponent() override { return this; }
    void SetVKStateAndHint(TvkState Value, const QString &Hint) override { Told.emplace_back(Value, Hint); }

    std::vector<std::pair<TvkState, QString>> Told;
};

} // namespace modeltest
