/*
 * Brings an older court-form request up to the current structure in two separate passes. The first
 * swaps a document of mixed namespaces for a rebuilt copy, so it has to run before anyone holds
 * nodes of the tree. The second walks a version table whose rows point to the edit functions and
 * changes the tree in place. Those functions come back here for the lookup of the request element,
 * which decides whether they work on a registration or on a change request.
 */
#include "UpgradeVKDoc.h"

#include "UpgradeVKDocSteps.h"

using XNode = vk::xml::Node;

namespace {

// A row without an edit still has to be listed, because it is where a document of that version
// enters the chain: one of 4.10.7 starts at its own empty row and meets its first edit at 4.10.8.
constexpr TUpgradeStepEdit NoEdits = nullptr;

// In chain order: a document runs the row of its version and every row after it.
const TUpgradeStep CVKUpgradeSteps[] = {
    {u"3.0.0", NoEdits},
    {u"3.0.1", NoEdits},
    {u"3.1.0", UpgradeVKStep_3_1_0},
    {u"3.2.0", NoEdits},
    {u"4.0.0", UpgradeVKStep_4_0_0},
    {u"4.0.1", NoEdits},
    {u"4.0.2", NoEdits},
    {u"4.1.0", NoEdits},
    {u"4.1.1", UpgradeVKStep_4_1_1},
    {u"4.1.2", NoEdits},
    {u"4.1.3", UpgradeVKStep_4_1_3},
    {u"4.2.0", NoEdits},
    {u"4.2.1", UpgradeVKStep_4_2_1},
    {u"4.3.0", NoEdits},
    {u"4.4.0", UpgradeVKStep_4_4_0},
    {u"4.5.0", UpgradeVKStep_4_5_0},
    {u"4.5.1", UpgradeVKStep_4_5_1},
    {u"4.6.0", NoEdits},
    {u"4.7.0", UpgradeVKStep_4_7_0},
    {u"4.7.1", NoEdits},
    {u"4.7.2", NoEdits},
    {u"4.8.0", NoEdits},
    {u"4.9.0", NoEdits},
    {u"4.10.0", UpgradeVKStep_4_10_0},
    {u"4.10.1", NoEdits},
    {u"4.10.2", NoEdits},
    {u"4.10.3", NoEdits},
    {u"4.10.4", NoEdits},
    {u"4.10.5", UpgradeVKStep_4_10_5},
    {u"4.10.6", UpgradeVKStep_4_10_6},
    {u"4.10.7", NoEdits},
    {u"4.10.8", UpgradeVKStep_4_10_8},
    {u"4.10.9", UpgradeVKStep_4_10_9},
    {u"4.10.10", NoEdits},
    {u"4.10.11", NoEdits},
    {u"4.10.12", UpgradeVKStep_4_10_12},
    {u"4.10.13", UpgradeVKStep_4_10_13},
    {u"4.10.14", UpgradeVKStep_4_10_14},
    {u"4.10.15", UpgradeVKStep_4_10_15},
    {u"4.10.16", UpgradeVKStep_4_10_16},
    {u"4.10.17", NoEdits},
    {u"4.10.18", UpgradeVKStep_4_10_18},
    {u"4.10.19", UpgradeVKStep_4_10_19},
    {u"4.10.20", NoEdits},
    {u"4.10.21", UpgradeVKStep_4_10_21},
    {u"4.23.1", UpgradeVKStep_4_23_1},
    {u"4.23.2", UpgradeVKStep_4_23_2},
    {u"4.23.3", UpgradeVKStep_4_23_3},
    {u"4.23.4", NoEdits},
    {u"4.23.5", UpgradeVKStep_4_23_5},
    {u"4.24.1", UpgradeVKStep_4_24_1},
    {u"4.24.2", NoEdits},
    {u"4.24.3", NoEdits},
    {u"4.24.4", NoEdits},
    {u"4.24.5", UpgradeVKStep_4_24_5},
    {u"4.25.1", NoEdits},
    // Already the current structure: straight to the end of the chain.
    {u"4.25.2", NoEdits},
};

// Whether every child of the root lies in the root's namespace. Comments and
// text have none, so under a root in a namespace they count as different.
bool ChildrenShareRootNamespace(const XNode &Root)
{
    // One differing child settles the answer, and deeper levels are not looked at. A root without
    // children passes, so it causes no rebuild.
    const QString rootNamespace = Root.namespaceURI();
    for (XNode c = Root.firstChild(); c; c = c.nextSibling())
        if (c.namespaceURI() != rootNamespace)
            return false;
    return true;
}

// Walks the top-level nodes in order and inserts each at the current count, which is the end, so
// their order is kept. The old document is only read.
vk::xml::DocumentPtr RebuildInRootNamespace(const vk::xml::Document &Old)
{
    vk::xml::DocumentPtr rebuilt = vk::xml::Document::create(Old.encoding());
    for (int i = 0; i < Old.topLevelCount(); ++i) {
        const XNode node = Old.topLevelNode(i);
        switch (node.type()) {
        case vk::xml::NodeType::Element: {
            XNode root = rebuilt->createElement(node.nodeName(), node.namespaceURI());
            rebuilt->insertTopLevel(rebuilt->topLevelCount(), root);
            CopyAttributes(node, root, true);
            CopyChildNodes(node, root, true);
            break;
        }
        case vk::xml::NodeType::ProcessingInstruction:
            // The XML declaration is not copied: the new document writes its own.
            if (node.nodeName().toLower() != QLatin1String("xml"))
                rebuilt->insertTopLevel(rebuilt->topLevelCount(),
                                        rebuilt->createProcessingInstruction(node.nodeName(), node.peekText()));
            break;
        case vk::xml::NodeType::Comment:
            rebuilt->insertTopLevel(rebuilt->topLevelCount(), rebuilt->createComment(node.peekText()));
            break;
        // Top-level nodes of any other kind are left behind.
        default:
            break;
        }
    }
    return rebuilt;
}

} // namespace

// Exchanges the caller's pointer, so nodes fetched from the old document beforehand do not belong
// to the new one and must be looked up again. A null pointer is left as it is.
void WrapLegacyDocument(vk::xml::DocumentPtr &Document)
{
    if (!Document)
        return;
    const XNode root = Document->documentElement();
    if (root.isNull() || root.nodeName() != SNyomtatvány || ChildrenShareRootNamespace(root))
        return;
    Document = RebuildInRootNamespace(*Document);
}

bool UpgradeVKDocument(vk::xml::Document &Document)
{
    return UpgradeByVersionTable(Document, CVKUpgradeSteps);
}

// With both kinds present the registration wins, and steps that go through this lookup then leave
// the change request alone.
XNode VKRequestElement(const vk::xml::Document &Document)
{
    const XNode root = Document.documentElement();
    if (const XNode registration = FindChildByName(root, SCégbejegyzésiKérelem))
        return registration;
    return FindChildByName(root, SVáltozásbejegyzésiKérelem);
}
