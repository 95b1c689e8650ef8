#pragma once

// A small DOM over libxml2 with the semantics the document model relies on.
//
// Node identity is the libxml2 node: two Node values are equal exactly when they
// stand for the same node, and a node keeps its identity while it is moved.
// A Node is a non-owning handle; it stays valid while its node is in (or was
// created for) a live Document and has not been removed.

#include "platform/Exception.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <utility>

struct _xmlNode;
struct _xmlDoc;

namespace vk::xml {

class Document;

// Raised by DOM operations used against their rules (text of an element with
// element children, an operation on a null node, inserting across documents...).
class XmlError : public Exception
{
public:
    using Exception::Exception;
};

enum class NodeType { Null, Element, Attribute, Text, CData, Comment, ProcessingInstruction, Other };

class Node
{
public:
    Node() = default;
    explicit Node(_xmlNode *node) : m_node(node) {}

    bool isNull() const { return m_node == nullptr; }
    explicit operator bool() const { return m_node != nullptr; }
    bool operator==(const Node &other) const { return m_node == other.m_node; }
    bool operator!=(const Node &other) const { return m_node != other.m_node; }
    _xmlNode *raw() const { return m_node; }

    NodeType type() const;
    bool isElement() const;
    bool isAttribute() const;
    bool isComment() const;
    bool isTextNode() const; // text or CDATA

    QString localName() const;    // without prefix
    QString prefix() const;       // empty when none
    QString nodeName() const;     // qualified: "prefix:local" or "local"
    QString namespaceURI() const; // empty when none

    Document *ownerDocument() const;
    Node parent() const;          // null for top-level nodes and for attributes' ... see parentElement
    Node parentElement() const;   // the element an attribute belongs to, or a node's parent element

    // --- children (every kind: elements, text, comments, processing instructions)
    // Positions are found by walking the sibling list; in a long list the
    // document remembers the count and the last place asked (kept right through
    // every change), so asking along the list costs no walk from the start.
    int childCount() const;
    Node child(int index) const;  // null when out of range
    int indexOf(const Node &child) const; // -1 when not a child
    int indexInParent() const;            // -1 for top-level or detached nodes
    bool hasChildren() const { return firstChild() != Node(); }
    // Sibling links: the cheapest way over all children.
    Node firstChild() const;      // null for attributes and childless nodes
    Node lastChild() const;
    Node nextSibling() const;     // null after the last one and for attributes
    Node previousSibling() const;
    // A number that changes whenever a child is inserted into this element or
    // removed from it (moves included): a count over the children made at one
    // stamp holds while the stamp stays. 0 for anything but an element.
    quint64 childListStamp() const;
    // isElement() && localName() == name, without building the name.
    bool isElementNamed(QStringView name) const;
    // Inserts `node` at `index` (index == childCount() appends). The node may be
    // detached or already a child of any element of the same document: it is moved
    // and keeps its identity. Returns the node.
    Node insertChild(int index, const Node &node);
    Node appendChild(const Node &node);
    // Unlinks the child and frees it: every handle to it or below it is dead.
    void removeChild(const Node &child);
    void removeChildAt(int index);
    void removeAllChildren();

    // --- named access to child elements (by local name, exact comparison)
    Node findChild(const QString &localName) const;  // first such element, or null; never creates
    // The first such element, created empty as the last child when missing.
    Node childOrCreate(const QString &name);
    // A new element named `name` that is not yet inserted: an unprefixed name takes
    // this element's prefix and namespace, a prefixed one the namespace its prefix
    // has here. Insert it with insertChild/appendChild.
    Node createChildElement(const QString &name) const;

    // --- text rules
    // An element whose only child is one text node.
    bool isTextElement() const;
    // A text node, an attribute, or an element that is a text element or has no
    // children: the nodes whose text an input control may show.
    bool holdsTextValue() const;
    // The text. On an element without children this first gives it an empty text
    // child (so it becomes a text element); on an element with element children it
    // raises XmlError. Attributes: the value; text, comment, PI: the content.
    QString text();
    // The same value without side effects: an element without children reads as
    // empty, an element with element children as the concatenated text of its
    // descendants.
    QString peekText() const;
    // Replaces an element's children with one text node holding `value` (also when
    // empty); sets an attribute's value or another node's content.
    void setText(const QString &value);

    // --- attributes (namespace declarations are not attributes)
    int attributeCount() const;
    Node attributeAt(int index) const;
    Node attributeNode(const QString &name) const;     // by qualified name; null when missing
    Node attributeOrCreate(const QString &name);       // created empty after the last one when missing
    bool hasAttribute(const QString &name) const { return !attributeNode(name).isNull(); }
    QString attribute(const QString &name) const;      // empty when missing
    void setAttribute(const QString &name, const QString &value); // creates when missing
    void removeAttribute(const QString &name);

    // --- namespace declarations on this element
    void declareNamespace(const QString &prefix, const QString &uri); // empty prefix: default namespace
    bool removeNamespaceDeclaration(const QString &prefix);
    QList<std::pair<QString, QString>> namespaceDeclarations() const; // (prefix, uri) in order
    // The URI bound to `prefix` at this element (declarations here or above); empty when unbound.
    QString lookupNamespaceURI(const QString &prefix) const;

    // One word a model may keep on the node (the document model keeps the key
    // of the node's handler there); 0 until set, kept while the node moves.
    // Elements, attributes, text, comments and processing instructions carry
    // one: setModelTag returns false for anything else.
    quintptr modelTag() const;
    bool setModelTag(quintptr tag);

    // The node's markup (for messages and tests).
    QString toXml() const;

private:
    _xmlNode *m_node = nullptr;
};

inline size_t qHash(const Node &node, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<const void *>(node.raw()), seed);
}

// The largest file Document::load reads. Real documents are a few megabytes;
// a file past 256 MB is refused by its size alone, before it is read.
inline constexpr qint64 MaxDocumentFileSize = qint64(256) * 1024 * 1024;

struct ParseOptions
{
    // Whitespace-only text nodes are dropped unless this is set.
    bool keepWhitespace = false;
};

// The outcome of a parse: the document, or the parser's message.
struct ParseResult
{
    std::shared_ptr<Document> document;
    QString error;
    explicit operator bool() const { return static_cast<bool>(document); }
};

// One XML document. Parsing never touches the network, never loads a DTD and
// never substitutes entities, so untrusted files are safe to open.
class Document : public std::enable_shared_from_this<Document>
{
public:
    ~Document();
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    // An empty document (no root) with version "1.0" and the given encoding.
    static std::shared_ptr<Document> create(const QString &encoding = QStringLiteral("UTF-8"));
    static ParseResult parse(const QByteArray &bytes, const ParseOptions &options = {});
    static ParseResult parseString(const QString &text, const ParseOptions &options = {});
    static ParseResult load(const QString &fileName, const ParseOptions &options = {});

    // The Document of a libxml2 document, or null when it is not wrapped.
    static Document *fromRaw(_xmlDoc *doc);
    _xmlDoc *raw() const { return m_doc; }

    QString encoding() const; // as declared; empty when the declaration names none
    void setEncoding(const QString &encoding);
    QString version() const;

    Node documentElement() const;
    // Makes `element` (created by this document) the root, replacing an old root.
    void setDocumentElement(const Node &element);

    // Top-level nodes in order: comments and processing instructions before and
    // after the root, and the root itself. The XML declaration is not a node.
    int topLevelCount() const;
    Node topLevelNode(int index) const;
    int topLevelIndexOf(const Node &node) const;
    Node insertTopLevel(int index, const Node &node);  // comment, PI or root
    void removeTopLevel(const Node &node);

    // New, not yet inserted nodes of this document.
    Node createElement(const QString &qualifiedName, const QString &namespaceURI = QString());
    Node createComment(const QString &text);
    Node createProcessingInstruction(const QString &target, const QString &data);
    Node createText(const QString &text);

    // The document's markup in its declared encoding (UTF-8 when none), with the
    // XML declaration; `indent` formats it.
    QByteArray serialize(bool indent = false) const;
    // The markup as text (the declaration names the document's encoding).
    QString toString(bool indent = false) const;
    // Written atomically: a failed save leaves an existing file whole. Returns an
    // error message, empty on success.
    QString saveToFile(const QString &fileName, bool indent = false) const;

    // A formatting-blind text of the content (UTF-8): the same for two
    // documents that differ only in indentation and whitespace-only text
    // between nodes. The elements in `leftOut` count as absent, with all
    // they hold.
    QByteArray normalizedText(const QSet<Node> &leftOut = {}) const;
    // A digest of that text, made without holding the whole text.
    QByteArray normalizedDigest(const QSet<Node> &leftOut = {}) const;

private:
    explicit Document(_xmlDoc *doc);
    _xmlDoc *m_doc = nullptr;
};

using DocumentPtr = std::shared_ptr<Document>;

// A number that changes whenever children are inserted into or removed from
// any element, or top-level nodes into or from any document.
quint64 structureStamp();

} // namespace vk::xml
