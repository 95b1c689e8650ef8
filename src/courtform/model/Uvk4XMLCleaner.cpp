/*
 * Builds a reduced copy of a document in fixed steps: the root with its top-level comments, the
 * namespace declarations, the stylesheet instruction, then the relevant nodes, and last the
 * removal of prefixes nobody used. The copy is serialised and parsed again before the nodes go in
 * and once more at the end. The root prefix, the unprefixed namespace and the two prefix tables
 * are members refilled during a run, so the steps depend on their order and one cleaner can serve
 * one copy at a time.
 */
#include "courtform/model/Uvk4XMLCleaner.h"

#include "framework/model/Uvk4Document.h"

using vk::xml::Node;

namespace {

inline const QString SUTF8 = QStringLiteral("UTF-8");
inline const QString SXsi = QStringLiteral("xsi");
inline const QString SXsiSchemaLocation = QStringLiteral("xsi:schemaLocation");

} // namespace

TXMLCleaner::TXMLCleaner(const TXMLCleanerConfig &Config)
    : FConfig(Config), FXSDPathPrefixes(Config.PathPrefixesResource)
{
    if (FConfig.DocumentEncoding.isEmpty())
        FConfig.DocumentEncoding = SUTF8;
    FXSDNamespacesList.LoadFromZResource(Config.NamespacesListResource);
}

QString TXMLCleaner::GetNodePath(const Node &Element)
{
    // Climbs from the element to the root and prepends, so b inside a gives "/a/b"; a null node
    // gives an empty path.
    QString path;
    for (Node node = Element; !node.isNull() && node.isElement(); node = node.parent())
        path.prepend(QLatin1Char('/') + node.localName());
    return path;
}

bool TXMLCleaner::IsRelevant(TvkDocument &Document, const Node &Node)
{
    // A node without a handler counts as irrelevant, and for an element that drops its whole
    // subtree.
    TvkNodeHandler *handler = Document.GetHandler(Node);
    return handler && (handler->GetMandatory() || handler->Changed() || handler->GetMustKeep());
}

bool TXMLCleaner::CloneToCleanXMLDocument(TvkDocument &Document, vk::xml::DocumentPtr &CleanXMLDocument)
{
    try {
        const vk::xml::Document &source = *Document.GetXMLDocument();
        CleanXMLDocument = vk::xml::Document::create(FConfig.DocumentEncoding);
        CopyDocumentRoot(source, *CleanXMLDocument);
        DeclareNamespaces(CleanXMLDocument->documentElement());
        if (!FConfig.StylesheetURL.isEmpty())
            AddStylesheetInstruction(*CleanXMLDocument);
        // Reload returns a different document, so nodes of the former one must not be used
        // afterwards; the root is fetched anew below.
        CleanXMLDocument = Reload(*CleanXMLDocument);

        const Node sourceRoot = source.documentElement();
        if (!sourceRoot.isNull()) {
            // CopyNodes starts at the children, so the root is kept without a relevance test. The
            // path starts with the root because the prefix map is keyed by full paths.
            QString path = QLatin1Char('/') + sourceRoot.localName();
            CopyNodes(Document, sourceRoot, CleanXMLDocument->documentElement(), path);
        }
        RemoveUnusedNamespaces(CleanXMLDocument->documentElement());
        CleanXMLDocument = Reload(*CleanXMLDocument);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void TXMLCleaner::CopyDocumentRoot(const vk::xml::Document &Source, vk::xml::Document &Clean)
{
    const Node sourceRoot = Source.documentElement();
    // Walking in source order keeps comments on their side of the root. Other top-level nodes,
    // such as processing instructions, are not copied.
    for (int i = 0; i < Source.topLevelCount(); ++i) {
        const Node node = Source.topLevelNode(i);
        if (node == sourceRoot) {
            // The root keeps its name; one without a prefix takes the map's, if any.
            QString name = node.nodeName();
            if (node.prefix().isEmpty()) {
                const QString mapped = FXSDPathPrefixes.PrefixOf(QLatin1Char('/') + node.localName());
                if (!mapped.isEmpty())
                    name = mapped + QLatin1Char(':') + node.localName();
            }
            // For "a:b" the colon is at 1 and the prefix is "a"; without a colon the index is -1
            // and the prefix stays empty.
            const qsizetype colon = name.indexOf(QLatin1Char(':'));
            FRootPrefix = colon < 0 ? QString() : name.left(colon);
            // Unprefixed elements are in the namespace the root gives to no prefix.
            FUnprefixedNamespace = FRootPrefix.isEmpty() ? FConfig.DocumentNamespace : QString();
            Node root = Clean.createElement(name, FConfig.DocumentNamespace);
            Clean.insertTopLevel(Clean.topLevelCount(), root);
            root.declareNamespace(SXsi, SXMLSchemaInstance);
            if (!FConfig.DocumentNamespace.isEmpty() && !FConfig.XSDLocation.isEmpty())
                root.setAttribute(SXsiSchemaLocation,
                                  FConfig.DocumentNamespace + QLatin1Char(' ') + FConfig.XSDLocation);
        } else if (node.isComment()) {
            Clean.insertTopLevel(Clean.topLevelCount(), Clean.createComment(node.peekText()));
        }
    }
}

void TXMLCleaner::DeclareNamespaces(Node CleanRoot)
{
    FPrefixToXMLNodeDictionary.clear();
    FPrefixURIs.clear();
    for (const auto &[prefix, uri] : FXSDNamespacesList) {
        CleanRoot.declareNamespace(prefix, uri);
        FPrefixToXMLNodeDictionary.insert(prefix, true);
        FPrefixURIs.insert(prefix, uri);
    }
    // The root itself uses this prefix, so it must not remain among the candidates that
    // RemoveUnusedNamespaces deletes. FRootPrefix has to be set by CopyDocumentRoot before this.
    FPrefixToXMLNodeDictionary.remove(FRootPrefix);
}

void TXMLCleaner::AddStylesheetInstruction(vk::xml::Document &Clean)
{
    const Node instruction =
        Clean.createProcessingInstruction(SXMLStylesheetTarget, SXMLStylesheetData.arg(FConfig.StylesheetURL));
    // Directly before the root, after any comments that precede it.
    Clean.insertTopLevel(Clean.topLevelIndexOf(Clean.documentElement()), instruction);
}

vk::xml::DocumentPtr TXMLCleaner::Reload(const vk::xml::Document &Clean)
{
    // A parse failure is thrown and ends up as false from CloneToCleanXMLDocument.
    vk::xml::ParseResult parsed = vk::xml::Document::parse(Clean.serialize());
    if (!parsed)
        throw vk::xml::XmlError(parsed.error);
    return parsed.document;
}

void TXMLCleaner::CopyNodes(TvkDocument &Document, const Node &SourceParent, Node TargetParent, QString &Path)
{
    vk::xml::Document &clean = *TargetParent.ownerDocument();
    // Text is not handled here but in CopyElement, which takes it for text elements. Comments are
    // kept without a relevance test.
    for (Node child = SourceParent.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            CopyElement(Document, child, TargetParent, Path);
        else if (child.isComment())
            TargetParent.appendChild(clean.createComment(child.peekText()));
    }
}

void TXMLCleaner::CopyElement(TvkDocument &Document, const Node &Source, Node TargetParent, QString &Path)
{
    if (!IsRelevant(Document, Source))
        return;
    // One path string is shared by the whole recursion. With "/a" the length is 2, the child b
    // makes it "/a/b", and truncating to 2 at the end restores it for the next sibling. The early
    // return above comes before the path is extended.
    const qsizetype parentLength = Path.size();
    Path += QLatin1Char('/') + Source.localName();

    // The prefix follows from the position in the tree, not from the prefix the source element
    // carries.
    const QString prefix = FXSDPathPrefixes.PrefixOf(Path);
    // A prefix the map names but the namespace list lacks is written without one.
    const QString uri = prefix.isEmpty() ? FUnprefixedNamespace : FPrefixURIs.value(prefix);
    const bool prefixed = !prefix.isEmpty() && !uri.isEmpty();
    vk::xml::Document &clean = *TargetParent.ownerDocument();
    Node copy = TargetParent.appendChild(clean.createElement(
        prefixed ? prefix + QLatin1Char(':') + Source.localName() : Source.localName(),
        prefixed ? uri : FUnprefixedNamespace));
    // Marks the prefix as used, which saves its declaration on the root from the final clean-up.
    if (prefixed)
        FPrefixToXMLNodeDictionary.remove(prefix);
    if (Source.isTextElement())
        copy.setText(Source.peekText());

    CopyNodes(Document, Source, copy, Path);
    for (int i = 0; i < Source.attributeCount(); ++i)
        CopyAttribute(Document, Source.attributeAt(i), copy);
    Path.truncate(parentLength);
}

void TXMLCleaner::CopyAttribute(TvkDocument &Document, const Node &Source, Node TargetElement)
{
    if (IsRelevant(Document, Source))
        TargetElement.setAttribute(Source.localName(), Source.peekText());
}

void TXMLCleaner::RemoveUnusedNamespaces(Node CleanRoot)
{
    // What is left here was declared but never used by an element, so this may run only after the
    // copying is complete.
    for (auto it = FPrefixToXMLNodeDictionary.cbegin(); it != FPrefixToXMLNodeDictionary.cend(); ++it)
        CleanRoot.removeNamespaceDeclaration(it.key());
    FPrefixToXMLNodeDictionary.clear();
}
