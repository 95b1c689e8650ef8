#pragma once

// Helpers of the contract-template tests: new and loaded templates, nodes and
// handlers reached by element paths, and the saved copy as text.

#include "../framework/ModelTestSupport.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/Uvk4Document.h"

#include "platform/xml/Dom.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace contracttest {

using namespace Uvk4SZM;

struct TTemplate
{
    std::unique_ptr<TvkDocument> Document;
    TSzerződésminta *Root = nullptr;
    QString Error; // the binding's message when the file was refused
};

inline TTemplate NewTemplate(TvkSZMType Form = vkSZMKft)
{
    TTemplate t;
    t.Document = std::make_unique<TvkDocument>(vk::xml::Document::create());
    t.Root = InitContractTemplateDocument(t.Document.get(), SZMFirmFormWord(Form));
    return t;
}

inline TTemplate BindText(const QString &Text)
{
    TTemplate t;
    vk::xml::ParseResult parsed = vk::xml::Document::parseString(Text);
    if (!parsed) {
        t.Error = QStringLiteral("<not XML> ") + parsed.error;
        return t;
    }
    auto document = std::make_unique<TvkDocument>(parsed.document);
    try {
        t.Root = GetContractTemplateRootHandler(document.get());
        t.Document = std::move(document);
    } catch (const vk::Exception &e) {
        t.Error = e.message();
    }
    return t;
}

inline QString Fixture(const QString &Name)
{
    QFile file(QStringLiteral(VK_FIXTURES_DIR "/contract/") + Name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << Name.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The element at a path of local names below the root; "Alrovat#2" is the
// second such child. Null when any step is missing.
inline vk::xml::Node At(TvkDocument &Document, const QString &Path)
{
    vk::xml::Node node = Document.GetXMLDocument()->documentElement();
    for (const QString &step : Path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QStringList parts = step.split(QLatin1Char('#'));
        int wanted = parts.size() > 1 ? parts.at(1).toInt() : 1;
        vk::xml::Node found;
        for (vk::xml::Node child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            if (child.isElement() && child.localName() == parts.at(0) && --wanted == 0) {
                found = child;
                break;
            }
        if (found.isNull())
            return {};
        node = found;
    }
    return node;
}

inline TvkNodeHandler *HandlerAt(TTemplate &T, const QString &Path)
{
    const vk::xml::Node node = At(*T.Document, Path);
    return node.isNull() ? nullptr : T.Document->GetHandler(node);
}

// Types Text into the element at Path, as a control would.
inline void Fill(TTemplate &T, const QString &Path, const QString &Text)
{
    TvkNodeHandler *handler = HandlerAt(T, Path);
    ASSERT_NE(handler, nullptr) << Path.toStdString();
    handler->SetXMLNodeText(Text);
}

// The saved copy without the version comment.
inline QString CleanText(TvkDocument &Document)
{
    vk::xml::DocumentPtr clean = vk::xml::Document::create();
    EXPECT_TRUE(ExportCleanContractTemplate(Document, *clean));
    QString text = clean->toString();
    const int root = text.indexOf(QStringLiteral("<SzerződésMinta"));
    return root < 0 ? text : text.mid(root).trimmed();
}

// The "sorszám" texts of a list's entries.
inline QStringList Numbers(const TFelsorolásBase *List)
{
    QStringList numbers;
    for (TAlrovat *entry : List->Alrovatok())
        numbers << entry->Sorszám->GetXMLNode().peekText();
    return numbers;
}

inline const char *Name(TvkState State)
{
    static const char *const names[] = {"vksIrrelevant", "vksOK", "vksWarning", "vksError"};
    return names[State];
}

} // namespace contracttest
