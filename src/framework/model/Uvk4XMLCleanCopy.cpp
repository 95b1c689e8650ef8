/*
 * Builds a filtered copy by walking the source tree in order and asking the document for the
 * handler of each element and attribute. BuildCleanXML creates the root and the top-level
 * comments, CopyCleanNodes then descends from the root's children, and the stylesheet instruction
 * is put in front at the end. The last functions compose strings that a caller can pass in as
 * namespace, schema location and stylesheet.
 */
#include "framework/model/Uvk4XMLCleanCopy.h"

#include "framework/model/Uvk4Document.h"
#include "framework/model/VerString.h"

using vk::xml::Node;

namespace {

QList<Node> ChildrenOf(const Node &Parent)
{
    QList<Node> children;
    for (Node child = Parent.firstChild(); !child.isNull(); child = child.nextSibling())
        children.append(child);
    return children;
}

QList<Node> AttributesOf(const Node &Element)
{
    QList<Node> attributes;
    const int count = Element.attributeCount();
    for (int i = 0; i < count; ++i)
        attributes.append(Element.attributeAt(i));
    return attributes;
}

// Mandatory, changed or marked to keep; a node without handler never is.
bool IsRelevant(TvkDocument &Document, const Node &Node)
{
    TvkNodeHandler *handler = Document.GetHandler(Node);
    return handler && (handler->GetMandatory() || handler->Changed() || handler->GetMustKeep());
}

} // namespace

// The target's root has to be in place before the first call, because each copied element takes
// its namespace from it.
void CopyCleanNodes(TvkDocument &Document, const QList<Node> &Source, Node TargetParent)
{
    vk::xml::Document &target = *TargetParent.ownerDocument();
    for (const Node &source : Source) {
        if (source.isAttribute()) {
            if (IsRelevant(Document, source))
                TargetParent.setAttribute(source.nodeName(), source.peekText());
        } else if (source.isElement()) {
            // Skipping an element drops its whole subtree, so a relevant node survives only if the
            // elements between it and the root are relevant too.
            if (!IsRelevant(Document, source))
                continue;
            // The loaded file's prefixes do not matter: every element is
            // written unprefixed in the root's namespace.
            const QString rootNamespace = target.documentElement().namespaceURI();
            Node copy = TargetParent.appendChild(target.createElement(source.localName(), rootNamespace));
            // An emptied element is written as <a/>, the form it has when read back.
            if (source.isTextElement() && !source.peekText().isEmpty())
                copy.setText(source.peekText());
            CopyCleanNodes(Document, ChildrenOf(source), copy);
            // Attributes go through the same relevance test, in the isAttribute() branch of this
            // recursive call.
            CopyCleanNodes(Document, AttributesOf(source), copy);
        } else if (source.isComment()) {
            // Comments have no relevance test of their own; they are kept wherever their parent
            // element is.
            TargetParent.appendChild(target.createComment(source.peekText()));
        }
    }
}

bool BuildCleanXML(TvkDocument &Document, vk::xml::Document &Target, const QString &NamespaceURI,
                   const QString &Stylesheet, const QString &SchemaLocation, const QString &XsiNamespace)
{
    // Only exceptions derived from std::exception turn into a false result.
    try {
        const vk::xml::Document &source = *Document.GetXMLDocument();
        Target.setEncoding(source.encoding());
        const Node sourceRoot = source.documentElement();
        // Each node is added at the current end, so comments before and after the root stay on
        // their side of it. Other top-level nodes, such as processing instructions, are left out.
        for (int i = 0; i < source.topLevelCount(); ++i) {
            const Node node = source.topLevelNode(i);
            if (node == sourceRoot) {
                Node root = Target.createElement(node.localName(), NamespaceURI);
                Target.insertTopLevel(Target.topLevelCount(), root);
                // The prefix of "xsi:schemaLocation" must be bound even when the
                // caller gives no instance namespace of its own.
                if (!XsiNamespace.isEmpty())
                    root.declareNamespace(QStringLiteral("xsi"), XsiNamespace);
                else if (!SchemaLocation.isEmpty())
                    root.declareNamespace(QStringLiteral("xsi"), SXsiNamespace);
                if (!SchemaLocation.isEmpty())
                    root.setAttribute(QStringLiteral("xsi:schemaLocation"), SchemaLocation);
            } else if (node.isComment()) {
                Target.insertTopLevel(Target.topLevelCount(), Target.createComment(node.peekText()));
            }
        }
        // The root is recreated without a relevance test, and only its children are handed on, so
        // its own attributes are not copied.
        if (!sourceRoot.isNull())
            CopyCleanNodes(Document, ChildrenOf(sourceRoot), Target.documentElement());
        // First among the top-level nodes: right after the XML declaration.
        if (!Stylesheet.isEmpty())
            Target.insertTopLevel(0, Target.createProcessingInstruction(QStringLiteral("xml-stylesheet"),
                                                                        SStylesheetInstruction.arg(Stylesheet)));
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

QString GetSchemaPrefix()
{
    return SSchemaPrefix + GetFileVersion3();
}

QString GetSZMSchemaLocation()
{
    // For a version text of "1.2.3" the second half is "Szerzodesminta_1.2.3.xsd"; the space
    // separates it from the namespace, as xsi:schemaLocation requires.
    return GetSchemaPrefix() + QLatin1Char(' ') + SSZMSchemaFile.arg(GetFileVersion3());
}

QString GetSZMStylesheet()
{
    return {};
}
