/*
 * Reads a deed template fixture, parses it and binds it to the template handlers, throwing when
 * the file is missing or not well-formed.
 */
#include "ContractDeedSupport.h"

#include "framework/model/UTextUtils.h"
#include "platform/xml/Dom.h"

#include <QFile>

#include <stdexcept>

TOpenedTemplate OpenDeedFixture(const QString &Name, const QString &Replace, const QString &With)
{
    QFile file(QStringLiteral(VK_FIXTURES_DIR "/contract-deed/") + Name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + Name.toStdString());
    QString text = QString::fromUtf8(file.readAll());
    // Replaces each occurrence; a Replace text that does not occur leaves the fixture unchanged
    // without an error.
    if (!Replace.isEmpty())
        text.replace(Replace, With);
    vk::xml::ParseResult parsed = vk::xml::Document::parse(text.toUtf8());
    if (!parsed)
        throw std::runtime_error(parsed.error.toStdString());
    SetUTF8Encoding(*parsed.document);
    TOpenedTemplate opened;
    opened.Document = std::make_unique<TvkDocument>(parsed.document);
    // Root is a plain pointer obtained from Document, so keep the returned struct while using it.
    opened.Root = Uvk4SZM::GetContractTemplateRootHandler(opened.Document.get());
    opened.Form = GetSZMType(*opened.Document->GetXMLDocument());
    return opened;
}
