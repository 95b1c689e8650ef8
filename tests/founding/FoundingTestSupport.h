#pragma once

// Helpers of the founding-document model tests: documents made new or bound
// from text, handlers found by path, and states as comparable values.

#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"

#include "platform/xml/Dom.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace foundingtest {

using namespace Uvk4LOXML;

inline QString Q(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

struct TStateHint
{
    TvkState State;
    QString Hint;
    bool operator==(const TStateHint &Other) const { return State == Other.State && Hint == Other.Hint; }
};

inline std::ostream &operator<<(std::ostream &Out, const TStateHint &Value)
{
    return Out << int(Value.State) << " \"" << Value.Hint.toStdString() << "\"";
}

inline TStateHint StateOf(TvkNodeHandler *Handler)
{
    const TvkState state = Handler->GetState();
    return {state, Handler->GetStateString()};
}

// The document bound from XML text; raises as loading does.
inline std::unique_ptr<TvkDocument> Bind(const QString &Text)
{
    vk::xml::ParseResult parsed = vk::xml::Document::parseString(Text);
    if (!parsed)
        throw ELOLoad(parsed.error);
    return BindLODocument(parsed.document);
}

// A whole file around the content of a company-form element.
inline QString FormFile(const QString &Form, const QString &Content)
{
    return QStringLiteral("<lo:LétesítőOkirat xmlns:lo=\"urn:lo\"><%1>%2</%1></lo:LétesítőOkirat>").arg(Form, Content);
}

// The element at Path ("A/B/C" of local names, "B[2]" the second B) under Node.
inline vk::xml::Node At(const vk::xml::Node &Node, const QString &Path)
{
    vk::xml::Node node = Node;
    for (const QString &step : Path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QString name = step;
        int index = 1;
        if (const qsizetype open = step.indexOf(QLatin1Char('[')); open >= 0) {
            name = step.left(open);
            index = step.mid(open + 1, step.size() - open - 2).toInt();
        }
        vk::xml::Node found;
        for (vk::xml::Node child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            if (child.isElement() && child.localName() == name && --index == 0) {
                found = child;
                break;
            }
        node = found;
        if (node.isNull())
            return {};
    }
    return node;
}

// The handler of the element at Path under the company-form element.
inline TvkNodeHandler *HandlerAt(TvkDocument &Document, const QString &Path)
{
    TLétesítőOkirat *root = LODocumentRoot(Document);
    const vk::xml::Node node = At(root->CompanyForm()->GetXMLNode(), Path);
    return node.isNull() ? nullptr : Document.GetHandler(node);
}

inline void SetText(TvkDocument &Document, const QString &Path, const QString &Value)
{
    TvkNodeHandler *handler = HandlerAt(Document, Path);
    ASSERT_NE(handler, nullptr) << Path.toStdString();
    handler->SetXMLNodeText(Value);
}

// The local names of the element children of Node.
inline QStringList ChildNames(const vk::xml::Node &Node)
{
    QStringList names;
    for (vk::xml::Node child = Node.firstChild(); !child.isNull(); child = child.nextSibling())
        if (child.isElement())
            names << child.localName();
    return names;
}

inline QString LoadError(const QString &Text)
{
    try {
        Bind(Text);
    } catch (const std::exception &e) {
        return vk::exceptionText(e);
    }
    return QStringLiteral("(loaded)");
}

} // namespace foundingtest
