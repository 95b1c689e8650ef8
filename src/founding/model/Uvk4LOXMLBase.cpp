/*
 * Ties a handler to its XML element, builds the subtree below it and supplies the helpers that
 * derived types use for their rules. The constructor attaches the element and advances the
 * caller's position; BuildHandlerTree then creates the children, refuses left-over content and
 * calls AfterBuild. Derived state queries test RuleApplies and report through SetRuleError or
 * SetRuleWarning.
 */
#include "founding/model/Uvk4LOXMLBase.h"

using vk::xml::Node;

namespace Uvk4LOXML {

TLOParentedNodeHandler::TLOParentedNodeHandler(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                               int &Position)
    : TvkNodeHandler(nullptr, Node())
{
    TvkNodeHandler *parent = AsNodeHandler(ParentHandler);
    if (!parent)
        throw vk::Exception(SBadNodeTypeOnAdd);
    const Node parentNode = parent->GetXMLNode();
    // Comments are passed over first, so the element is looked for, or inserted, behind them.
    Position = SkipCommentsAt(parentNode, Position);
    Node node;
    FCreationMethod = parent->AddOrMoveXMLChildNode(node, NodeName, Position);
    TvkDocument *document = parent->GetOwnerDocument();
    if (!document)
        throw vk::Exception(SNoOwnerDocument);
    SetXMLNode(node);
    document->RegisterNode(node, this);
    SetReportToNode(parent);
    // A position of -1 becomes the parent's child count, one past its last child. Any other moves
    // on by one, so 2 becomes 3 for the next sibling.
    if (Position == -1)
        Position = parentNode.childCount();
    else
        ++Position;
}

void TLOParentedNodeHandler::CreateChildNodes()
{
    FChildIndex = 0;
}

// Kept out of the constructor because CreateChildNodes is virtual: called from there, it would not
// reach the override of the derived type.
void TLOParentedNodeHandler::BuildHandlerTree()
{
    const Node node = GetXMLNode();
    // Asked before the children are built, because they are inserted into the same node and could
    // change the answer.
    const bool pureText = node.isTextElement();
    CreateChildNodes();
    if (!pureText)
        CheckNoUnexpectedNode(node, FChildIndex);
    else if (FChildIndex > 0) // children were built in front of the text: a composite holding only text
        RaiseBadXMLElement(node.localName());
    AfterBuild();
}

int TLOParentedNodeHandler::IndexOfXMLNode()
{
    return GetXMLNode().indexInParent();
}

bool TLOParentedNodeHandler::TextIsOneOf(std::initializer_list<const char16_t *> Values) const
{
    // The comparison is exact, including case. A missing node or one that is not a pure text
    // element matches nothing.
    const Node node = GetXMLNode();
    if (node.isNull() || !node.isTextElement())
        return false;
    const QString text = node.peekText();
    for (const char16_t *value : Values)
        if (text == QString::fromUtf16(value))
            return true;
    return false;
}

bool TLOParentedNodeHandler::TextIsOneOf(std::span<const char16_t *const> Values) const
{
    const Node node = GetXMLNode();
    if (node.isNull() || !node.isTextElement())
        return false;
    const QString text = node.peekText();
    for (const char16_t *value : Values)
        if (text == QString::fromUtf16(value))
            return true;
    return false;
}

bool TLOParentedNodeHandler::Clear()
{
    const Node node = GetXMLNode();
    // Without child elements to walk through, the inherited Clear deals with the node itself.
    if (node.isNull() || node.isTextElement() || !node.hasChildren())
        return TvkNodeHandler::Clear();
    bool changed = false;
    // Collected first: clearing never adds or removes elements, but stay safe.
    QList<TvkNodeHandler *> children;
    for (Node child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        if (child.isElement())
            if (IvkXMLHandlerComponent *handler = GetHandler(child))
                if (TvkNodeHandler *nh = AsNodeHandler(handler))
                    children << nh;
    // The call stands left of the || on purpose: the other way round, the first change would stop
    // the remaining children from being cleared.
    for (TvkNodeHandler *child : children)
        changed = child->Clear() || changed;
    return changed;
}

bool TLOParentedNodeHandler::RuleApplies()
{
    const TvkState state = GetState();
    // An error found earlier thus keeps its message, while a warning may still be replaced by an
    // error.
    return state == vksOK || state == vksWarning;
}

void TLOParentedNodeHandler::SetRuleError(const QString &Message)
{
    SetState(vksError);
    SetStateString(Message);
    SetErrorSource(true);
}

// Unlike SetRuleError, leaves the error-source mark as it is.
void TLOParentedNodeHandler::SetRuleWarning(const QString &Message)
{
    SetState(vksWarning);
    SetStateString(Message);
}

} // namespace Uvk4LOXML
