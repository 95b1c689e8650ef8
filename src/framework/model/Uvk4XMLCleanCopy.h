#pragma once

// The clean copy of a handler-bound document: a new XML document whose root is
// recreated in the document's namespace with the XML Schema instance
// declarations, holding only the nodes whose handler is mandatory, changed or
// marked to keep, plus the comments. The contract template saves it.

#include "platform/xml/Dom.h"

#include <QList>
#include <QString>

class TvkDocument;

inline const QString SXsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
inline const QString SSchemaPrefix = QStringLiteral("Vendrik_");
inline const QString SSZMSchemaFile = QStringLiteral("Szerzodesminta_%1.xsd");
inline const QString SStylesheetInstruction = QStringLiteral("type=\"text/xsl\" href=\"%1\"");

// Fills the empty Target from Document. The root gets "xmlns:xsi" when
// XsiNamespace is given and "xsi:schemaLocation" when SchemaLocation is; a
// Stylesheet becomes an "xml-stylesheet" instruction at the top. False when
// anything failed (Target may then be partly filled). Never changes Document.
bool BuildCleanXML(TvkDocument &Document, vk::xml::Document &Target, const QString &NamespaceURI,
                   const QString &Stylesheet, const QString &SchemaLocation, const QString &XsiNamespace);
// Copies the relevant ones of Source (child nodes or attributes of one node of
// Document) under TargetParent, recursively.
void CopyCleanNodes(TvkDocument &Document, const QList<vk::xml::Node> &Source, vk::xml::Node TargetParent);

// "Vendrik_" and the three-part program version: the contract template's namespace.
QString GetSchemaPrefix();
// The namespace and the schema file as a pair for "xsi:schemaLocation".
QString GetSZMSchemaLocation();
// A contract template gets no stylesheet instruction.
QString GetSZMStylesheet();
