#pragma once

// The clean copy of a document that is saved and handed in: a new XML document
// whose root is in the schema's namespace with the schema location, whose
// elements carry the prefixes of the schema modules that declare them, and
// which holds only the nodes that matter (mandatory, changed or kept) and the
// comments. Two embedded maps configure it: the namespace list (prefix to URI)
// and the path-prefix map (element path to prefix).

#include "framework/model/XSD.Namespace.Collections.h"

#include "platform/xml/Dom.h"

#include <QHash>
#include <QString>

class TvkDocument;

inline const QString SXMLStylesheetTarget = QStringLiteral("xml-stylesheet");
inline const QString SXMLStylesheetData = QStringLiteral("type=\"text/xsl\" href=\"%1\"");
inline const QString SXMLSchemaInstance = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

struct TXMLCleanerConfig
{
    // Encoding of the clean document; empty means "UTF-8".
    QString DocumentEncoding;
    // Namespace URI of the clean root.
    QString DocumentNamespace;
    // Schema location; "xsi:schemaLocation" is written only with a DocumentNamespace too.
    QString XSDLocation;
    // Target of the stylesheet instruction before the root; empty means none.
    QString StylesheetURL;
    // Resource names of the namespace list and of the path-prefix map.
    QString NamespacesListResource;
    QString PathPrefixesResource;
};

class TXMLCleaner
{
public:
    // Loads both maps; a missing or broken resource raises EXSDMapError.
    explicit TXMLCleaner(const TXMLCleanerConfig &Config);
    TXMLCleaner(const TXMLCleaner &) = delete;
    TXMLCleaner &operator=(const TXMLCleaner &) = delete;

    // Makes the clean copy of Document. False when anything failed on the way
    // (nothing is reported; CleanXMLDocument then holds what was built).
    bool CloneToCleanXMLDocument(TvkDocument &Document, vk::xml::DocumentPtr &CleanXMLDocument);

    // The local names from the root down to Element, each after "/".
    static QString GetNodePath(const vk::xml::Node &Element);

private:
    void CopyDocumentRoot(const vk::xml::Document &Source, vk::xml::Document &Clean);
    void DeclareNamespaces(vk::xml::Node CleanRoot);
    void AddStylesheetInstruction(vk::xml::Document &Clean);
    static vk::xml::DocumentPtr Reload(const vk::xml::Document &Clean);
    void CopyNodes(TvkDocument &Document, const vk::xml::Node &SourceParent, vk::xml::Node TargetParent,
                   QString &Path);
    void CopyElement(TvkDocument &Document, const vk::xml::Node &Source, vk::xml::Node TargetParent,
                     QString &Path);
    static void CopyAttribute(TvkDocument &Document, const vk::xml::Node &Source, vk::xml::Node TargetElement);
    void RemoveUnusedNamespaces(vk::xml::Node CleanRoot);
    static bool IsRelevant(TvkDocument &Document, const vk::xml::Node &Node);

    TXMLCleanerConfig FConfig;
    // During one copy: the declared prefixes that no copied element has used yet.
    QHash<QString, bool> FPrefixToXMLNodeDictionary;
    // The namespace URI of each declared prefix, so an element finds it without a lookup.
    QHash<QString, QString> FPrefixURIs;
    // During one copy: the prefix of the clean root, and the namespace of the
    // elements without a prefix (the root's for no prefix: none under a prefixed root).
    QString FRootPrefix;
    QString FUnprefixedNamespace;
    TXSDPathPrefixes FXSDPathPrefixes;
    TXSDNamespacesList FXSDNamespacesList;
};
