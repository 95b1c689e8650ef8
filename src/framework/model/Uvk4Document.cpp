#include "framework/model/Uvk4Document.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UShowingNodeText.h"
#include "framework/model/UValueNotShown.h"

#include <QSet>

#include <algorithm>
#include <utility>

using vk::xml::Node;

namespace {

// Quiet marks (see TvkNodeHandler::SetDisplaysStatus) hold in the epoch they
// were made in. A new epoch begins whenever handlers come or go or move to
// other nodes, and whenever children change in any DOM: what a handler reaches
// below itself may then be different.
struct TQuietEpochs
{
    quint64 Epoch = 1;
    quint64 SeenStructure = 0;
    // Counts marks lost: a walk that saw one cannot vouch for what it walked.
    quint64 Losses = 0;
};

TQuietEpochs &QuietEpochs()
{
    static TQuietEpochs epochs;
    return epochs;
}

quint64 CurrentQuietEpoch()
{
    TQuietEpochs &epochs = QuietEpochs();
    const quint64 structure = vk::xml::structureStamp();
    if (structure != epochs.SeenStructure) {
        epochs.SeenStructure = structure;
        ++epochs.Epoch;
    }
    return epochs.Epoch;
}

void NewQuietEpoch()
{
    ++QuietEpochs().Epoch;
}

// The documents alive, by serial: a node's tag names the document it belongs to.
QHash<quint32, TvkDocument *> &LiveDocuments()
{
    static QHash<quint32, TvkDocument *> documents;
    return documents;
}

quint32 NextDocumentSerial()
{
    static quint32 serial = 0;
    // 0 is no document; a serial is not reused while its document lives.
    do
        ++serial;
    while (serial == 0 || LiveDocuments().contains(serial));
    return serial;
}

} // namespace

// ---------------------------------------------------------------------------
// TvkDocument

TvkDocument::TvkDocument()
{
    JoinLiveDocuments();
}

TvkDocument::TvkDocument(vk::xml::DocumentPtr XMLDocument)
    : FXMLDocument(std::move(XMLDocument))
{
    JoinLiveDocuments();
    vkDocumentList().Add(this);
}

void TvkDocument::JoinLiveDocuments()
{
    FSerial = NextDocumentSerial();
    LiveDocuments().insert(FSerial, this);
}

TvkDocument::~TvkDocument()
{
    // Nobody hears about the handlers that go with the document.
    FDestroying = true;
    FNodeHandlerUnregisteredEventsList.clear();
    FLifeToken.reset();
    vkDocumentList().Extract(this);
    LiveDocuments().remove(FSerial);
    FLookup.clear();
    // Later handlers were mostly built under earlier ones: free them first.
    // The nodes keep their tags: no live document has this serial any more.
    auto handlers = std::move(FRegisteredNodes);
    FRegisteredNodes.clear();
    FFreeSlots.clear();
    FHandlerCount = 0;
    while (!handlers.empty()) {
        std::unique_ptr<TvkNodeHandler> handler = std::move(handlers.back().Handler);
        handlers.pop_back();
        handler.reset();
    }
    FXMLDocument.reset();
}

void TvkDocument::SetFilename(const QString &Value)
{
    if (FFilename != Value)
        FFilename = Value;
}

TvkNodeHandler *TvkDocument::GetDocumentElementHandler()
{
    if (!FXMLDocument)
        return nullptr;
    const Node root = FXMLDocument->documentElement();
    if (root.isNull())
        return nullptr;
    if (TvkNodeHandler *handler = GetHandler(root))
        return handler;
    return RegisterNode(root);
}

void TvkDocument::SetDocumentType(TDocumentType Value)
{
    if (Value == FDocumentType)
        return;
    if (FDocumentType != dtNone)
        throw vk::Exception(SDocumentTypeSetOnce);
    FDocumentType = Value;
}

void TvkDocument::SetInPrintingMode(bool Value)
{
    if (Value == FInPrintingMode)
        return;
    FInPrintingMode = Value;
    for (size_t i = 0; i < FRegisteredNodes.size(); ++i)
        if (TvkNodeHandler *handler = FRegisteredNodes[i].Handler.get())
            handler->SetInPrintingMode(Value);
}

TvkNodeHandler *TvkDocument::RegisterNode(const Node &XMLNode, TvkNodeHandler *NodeHandler)
{
    if (!NodeHandler)
        return nullptr;
    // Checked first: a rejected handler stays with its caller, untouched.
    if (GetHandler(XMLNode))
        throw vk::Exception(SNodeAlreadyHasHandler);
    if (TvkDocument *known = NodeHandler->GetOwnerDocument()) {
        if (known != this)
            throw vk::Exception(SOwnerDocumentDoubleSet);
        // Already ours, bound to another node.
        if (!NodeHandler->GetXMLNode().isNull() && GetHandler(NodeHandler->GetXMLNode()) == NodeHandler)
            throw vk::Exception(SNodeAlreadyHasHandler);
    }

    // The node's tag leads to the handler unless another document's handler of
    // the node holds it; a node that carries no tag is looked up instead.
    const quintptr tag = XMLNode.modelTag();
    const bool tagTaken = tag != 0 && TagIsLive(tag, XMLNode);
    qsizetype slot;
    if (FFreeSlots.empty()) {
        slot = static_cast<qsizetype>(FRegisteredNodes.size());
        FRegisteredNodes.push_back({std::unique_ptr<TvkNodeHandler>(NodeHandler), XMLNode});
    } else {
        slot = FFreeSlots.back();
        FFreeSlots.pop_back();
        FRegisteredNodes[static_cast<size_t>(slot)] = {std::unique_ptr<TvkNodeHandler>(NodeHandler), XMLNode};
    }
    NodeHandler->FDocumentSlot = slot;
    ++FHandlerCount;
    // The document is now the handler's only owner.
    if (vk::Component *owner = NodeHandler->owner())
        owner->removeComponent(NodeHandler);
    if (tagTaken || !vk::xml::Node(XMLNode).setModelTag(TagOf(slot)))
        FLookup.insert(XMLNode, NodeHandler);
    NewQuietEpoch();
    if (!NodeHandler->GetOwnerDocument())
        NodeHandler->SetOwnerDocument(this);
    NodeHandler->SetXMLNode(XMLNode);
    return NodeHandler;
}

TvkNodeHandler *TvkDocument::RegisterNode(const Node &XMLNode)
{
    auto handler = std::make_unique<TvkNodeHandler>(nullptr, XMLNode);
    RegisterNode(XMLNode, handler.get());
    return handler.release();
}

std::unique_ptr<TvkNodeHandler> TvkDocument::TakeFromList(TvkNodeHandler *NodeHandler)
{
    const qsizetype slot = NodeHandler->FDocumentSlot;
    if (slot < 0 || size_t(slot) >= FRegisteredNodes.size()
        || FRegisteredNodes[size_t(slot)].Handler.get() != NodeHandler)
        return nullptr;
    TRegistration &registration = FRegisteredNodes[size_t(slot)];
    // The node keeps its tag (it may be gone already): the empty slot no longer matches it.
    std::unique_ptr<TvkNodeHandler> taken = std::move(registration.Handler);
    registration.Node = Node();
    NodeHandler->FDocumentSlot = -1;
    --FHandlerCount;
    if (!FMadeOnDemand.empty())
        std::erase(FMadeOnDemand, NodeHandler);
    if (size_t(slot) + 1 == FRegisteredNodes.size())
        FRegisteredNodes.pop_back();
    else
        FFreeSlots.push_back(slot);
    return taken;
}

qsizetype TvkDocument::TaggedSlot(const Node &XMLNode) const
{
    const quintptr tag = XMLNode.modelTag();
    if (quint32(tag >> 32) != FSerial)
        return -1;
    const qsizetype slot = qsizetype(tag & 0xffffffffu) - 1;
    if (slot < 0 || size_t(slot) >= FRegisteredNodes.size())
        return -1;
    const TRegistration &registration = FRegisteredNodes[size_t(slot)];
    return registration.Handler && registration.Node == XMLNode ? slot : -1;
}

bool TvkDocument::TagIsLive(quintptr Tag, const Node &XMLNode)
{
    const TvkDocument *document = LiveDocuments().value(quint32(Tag >> 32), nullptr);
    return document && document->TaggedSlot(XMLNode) >= 0;
}

void TvkDocument::UnregisterNode(const Node &XMLNode)
{
    TvkNodeHandler *handler = GetHandler(XMLNode);
    if (!handler)
        return;
    if (!FLookup.isEmpty())
        FLookup.remove(XMLNode);
    NewQuietEpoch();
    std::unique_ptr<TvkNodeHandler> owned = TakeFromList(handler);
    if (!owned)
        return;
    // Subscribers see the handler while it still stands.
    HandlerLeft(handler);
    owned.reset();
}

void TvkDocument::UnregisterSubtree(const Node &XMLNode)
{
    if (XMLNode.isNull())
        return;
    TChildNodeList children;
    CollectChildNodes(XMLNode, children);
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        const Node &child = *it;
        if (child.isElement())
            UnregisterSubtree(child);
        else
            UnregisterNode(child);
    }
    if (XMLNode.isElement()) {
        for (int i = XMLNode.attributeCount() - 1; i >= 0; --i)
            UnregisterNode(XMLNode.attributeAt(i));
    }
    UnregisterNode(XMLNode);
}

void TvkDocument::ExtractNodeHandler(TvkNodeHandler *NodeHandler)
{
    if (FDestroying || !NodeHandler)
        return;
    // Only this handler's own entry: a handler whose registration was refused
    // must not take its node away from the registered one.
    const qsizetype slot = NodeHandler->FDocumentSlot;
    if (slot >= 0 && size_t(slot) < FRegisteredNodes.size()
        && FRegisteredNodes[size_t(slot)].Handler.get() == NodeHandler) {
        if (!FLookup.isEmpty()) {
            auto found = FLookup.find(FRegisteredNodes[size_t(slot)].Node);
            if (found != FLookup.end() && found.value() == NodeHandler)
                FLookup.erase(found);
        }
        NewQuietEpoch();
    }
    std::unique_ptr<TvkNodeHandler> owned = TakeFromList(NodeHandler);
    if (owned) {
        HandlerLeft(NodeHandler);
        (void)owned.release(); // the handler is already being destroyed by its caller
    }
}

TvkNodeHandler *TvkDocument::GetHandler(const Node &XMLNode) const
{
    const qsizetype slot = TaggedSlot(XMLNode);
    if (slot >= 0)
        return FRegisteredNodes[size_t(slot)].Handler.get();
    return FLookup.isEmpty() ? nullptr : FLookup.value(XMLNode, nullptr);
}

void TvkDocument::HandlerLeft(TvkNodeHandler *NodeHandler)
{
    if (FDestroying)
        return;
    FNodeHandlerUnregisteredEventsList.callDroppingFailures(NodeHandler);
}

void TvkDocument::NodeTextChanged()
{
    if (FOnNodeTextChanged)
        FOnNodeTextChanged(this);
}

void TvkDocument::NoteMadeOnDemand(TvkNodeHandler *NodeHandler)
{
    if (!NodeHandler || NodeHandler->FDocumentSlot < 0)
        return;
    FMadeOnDemand.push_back(NodeHandler);
    // Made while printing: parked like the handlers that were there when it began.
    if (FInPrintingMode) {
        std::vector<Node> pending{NodeHandler->GetXMLNode()};
        while (!pending.empty()) {
            const Node node = pending.back();
            pending.pop_back();
            if (TvkNodeHandler *handler = GetHandler(node))
                handler->SetInPrintingMode(true);
            if (!node.isElement())
                continue;
            for (int i = 0; i < node.attributeCount(); ++i)
                pending.push_back(node.attributeAt(i));
            for (Node child = node.firstChild(); !child.isNull(); child = child.nextSibling())
                pending.push_back(child);
        }
    }
}

void MakeAllDeferredChildren(TvkDocument &Document, const Node &Element)
{
    if (TvkNodeHandler *handler = Document.GetHandler(Element))
        handler->MakeDeferredChildren();
    for (Node child = Element.firstChild(); !child.isNull(); child = child.nextSibling())
        if (child.isElement())
            MakeAllDeferredChildren(Document, child);
}

QByteArray TvkDocument::GetNormalizedXML() const
{
    // Without a root there is no content: nothing to tell apart.
    if (!FXMLDocument || FXMLDocument->documentElement().isNull())
        return {};
    // Elements made on first use and still unchanged count as absent, so the
    // text is the one the document would have had without them.
    QSet<Node> leftOut;
    for (TvkNodeHandler *handler : FMadeOnDemand) {
        const Node element = handler->GetXMLNode();
        if (element.isElement() && !handler->Changed())
            leftOut.insert(element);
    }
    return FXMLDocument->normalizedDigest(leftOut);
}

void TvkDocument::StoreCurrentXML()
{
    // What was made on first use so far is part of the new baseline.
    FMadeOnDemand.clear();
    FStoredXML = GetNormalizedXML();
}

bool TvkDocument::IsDocumentModified()
{
    return GetNormalizedXML() != FStoredXML;
}

void TvkDocument::RegisterNodeHandlerUnregisteredEvent(const TNodeHandlerListEvent &Event)
{
    if (!FDestroying)
        FNodeHandlerUnregisteredEventsList.addUnique(Event);
}

void TvkDocument::UnregisterNodeHandlerUnregisteredEvent(const TNodeHandlerListEvent &Event)
{
    FNodeHandlerUnregisteredEventsList.remove(Event);
}

// ---------------------------------------------------------------------------
// TvkDocumentList

TvkDocumentList::~TvkDocumentList()
{
    CloseAllDocuments();
}

void TvkDocumentList::Add(TvkDocument *Document)
{
    if (!Document)
        return;
    FItems.emplace_back(Document);
    if (Document->GetXMLDocument())
        FLookup.insert(Document->GetXMLDocument().get(), Document);
}

TvkDocument *TvkDocumentList::Extract(TvkDocument *Document)
{
    for (auto it = FItems.begin(); it != FItems.end(); ++it) {
        if (it->get() == Document) {
            TvkDocument *released = it->release();
            FItems.erase(it);
            if (released->GetXMLDocument()) {
                auto found = FLookup.find(released->GetXMLDocument().get());
                if (found != FLookup.end() && found.value() == released)
                    FLookup.erase(found);
            }
            return released;
        }
    }
    return nullptr;
}

void TvkDocumentList::Remove(TvkDocument *Document)
{
    delete Extract(Document);
}

void TvkDocumentList::CloseAllDocuments()
{
    FLookup.clear();
    auto items = std::move(FItems);
    FItems.clear();
    while (!items.empty()) {
        std::unique_ptr<TvkDocument> document = std::move(items.back());
        items.pop_back();
        document.reset();
    }
}

TvkDocument *TvkDocumentList::vkDocumentFromXMLDocument(const vk::xml::Document *XMLDocument) const
{
    if (!XMLDocument)
        return nullptr;
    return FLookup.value(XMLDocument, nullptr);
}

TvkDocumentList &vkDocumentList()
{
    static TvkDocumentList list;
    return list;
}

// ---------------------------------------------------------------------------
// TvkNodeHandler

TvkNodeHandler::TvkNodeHandler(vk::Component *AOwner, const Node &XMLNode)
    : vk::Component(AOwner)
{
    SetXMLNode(XMLNode);
}

TvkNodeHandler::~TvkNodeHandler()
{
    // Observers hear of us while our state still stands.
    destroying();
    if (FOwnerDocument)
        FOwnerDocument->ExtractNodeHandler(this);
    if (FRare) {
        FRare->ChangeNotificationList.clear();
        FRare->StateChangeNotificationList.clear();
    }
}

TvkNodeHandler::TRareParts &TvkNodeHandler::Rare()
{
    if (!FRare)
        FRare = std::make_unique<TRareParts>();
    return *FRare;
}

void TvkNodeHandler::DropRareWhenUnused()
{
    // A handler bound to a page once and unbound again (every continuation
    // page is, at opening) then costs no more than one never bound.
    if (!FRare || FWalkingRare)
        return;
    const TRareParts &rare = *FRare;
    if (rare.DefaultValue.isNull() && !rare.XMLInputControl && !rare.XMLInputControlComponent
        && !rare.OnCheckWarning && !rare.OnCheckWarning.object() && rare.StateChangeNotificationList.empty()
        && rare.ChangeNotificationList.isEmpty() && !rare.PrintingXMLInputControl
        && !rare.PrintingXMLInputControlComponent && !rare.ReportToNode && !rare.ReportToNodeComponent
        && rare.ValueNotOffered.isNull())
        FRare.reset();
}

const QString &TvkNodeHandler::EmptyText()
{
    static const QString empty;
    return empty;
}

void TvkNodeHandler::SetDefaultValue(const QString &Value)
{
    // A null value is what a handler without rare parts reads.
    if (FRare || !Value.isNull())
        Rare().DefaultValue = Value;
}

void TvkNodeHandler::SetOnQueryState(const TQueryState &Value)
{
    // An empty delegate with no object reads as the default one.
    if (!Value && !Value.object())
        FOnQueryState.reset();
    else if (FOnQueryState)
        *FOnQueryState = Value;
    else
        FOnQueryState = std::make_unique<TQueryState>(Value);
}

void TvkNodeHandler::SetOnCheckWarning(const TQueryState &Value)
{
    if (FRare || Value || Value.object())
        Rare().OnCheckWarning = Value;
}

TvkNodeHandler *TvkNodeHandler::AsNodeHandler(IvkXMLHandlerComponent *Handler)
{
    return Handler ? Handler->NodeHandlerBehind() : nullptr;
}

TvkDocument *TvkNodeHandler::GetOwnerDocument()
{
    if (!FOwnerDocument && !FXMLNode.isNull())
        FOwnerDocument = vkDocumentList().vkDocumentFromXMLDocument(FXMLNode.ownerDocument());
    return FOwnerDocument;
}

void TvkNodeHandler::SetOwnerDocument(TvkDocument *Value)
{
    if (FOwnerDocument)
        throw vk::Exception(SOwnerDocumentDoubleSet);
    FOwnerDocument = Value;
}

TvkDocument *TvkNodeHandler::RequireOwnerDocument()
{
    TvkDocument *document = GetOwnerDocument();
    if (!document)
        throw vk::Exception(SNoOwnerDocument);
    return document;
}

void TvkNodeHandler::SetReportToNode(TvkNodeHandler *Value)
{
    if (!Value && !FRare)
        return;
    Rare().ReportToNode = Value;
    Rare().ReportToNodeComponent = Value;
    // The target may go first; its free notification clears the pointer.
    if (Value)
        freeNotification(Value);
}

template <typename F>
void TvkNodeHandler::ForEachSubHandler(F &&Action)
{
    TvkDocument *document = GetOwnerDocument();
    if (!document || FXMLNode.isNull())
        return;
    // The children as they stand now, even when an action changes them. The
    // copy starts at the first child with a handler: no action runs before it,
    // and most elements (text leaves) have none.
    Node child = FirstChildOf(FXMLNode);
    TvkNodeHandler *first = nullptr;
    while (!child.isNull() && !(first = document->GetHandler(child)))
        child = NextSiblingOf(child);
    if (first) {
        TChildNodeList rest;
        CollectSiblingsFrom(NextSiblingOf(child), rest);
        Action(first);
        for (const Node &next : rest)
            if (TvkNodeHandler *handler = document->GetHandler(next))
                Action(handler);
    }
    if (FXMLNode.isElement())
        for (int i = 0; i < FXMLNode.attributeCount(); ++i)
            if (TvkNodeHandler *handler = document->GetHandler(FXMLNode.attributeAt(i)))
                Action(handler);
}

// --- tree building

TCreationMethod TvkNodeHandler::AddOrMoveXMLChildNode(Node &NewXMLNode, const QString &Name, int Position)
{
    if (!FXMLNode.isElement())
        throw vk::Exception(SBadNodeTypeOnAdd);
    if (Position < 0) {
        NewXMLNode = FXMLNode.appendChild(FXMLNode.createChildElement(Name));
        return xcmCreated;
    }
    // To Position (or the end, when it lies beyond), then the scan.
    Node start;
    int reached = 0;
    if (Position >= CLongChildWalk) {
        // By position: the DOM keeps its place in a long list.
        reached = std::min(Position, FXMLNode.childCount());
        start = FXMLNode.child(reached);
    } else {
        start = FirstChildOf(FXMLNode);
        while (!start.isNull() && reached < Position) {
            start = NextSiblingOf(start);
            ++reached;
        }
    }
    int index = reached;
    for (Node child = start; !child.isNull(); child = NextSiblingOf(child), ++index) {
        if (child.isElementNamed(Name)) {
            // Moves up into schema order; everything between moves down by one.
            if (index != Position)
                FXMLNode.insertChild(Position, child);
            NewXMLNode = child;
            return xcmLoaded;
        }
    }
    NewXMLNode = FXMLNode.insertChild(reached, FXMLNode.createChildElement(Name));
    return xcmCreated;
}

IvkXMLHandlerComponent *TvkNodeHandler::AddOrMoveChild(const QString &Name, int Position, bool Mandatory,
                                                       const QString &DefaultValue, const QString &Value,
                                                       bool XMLInput)
{
    Node node;
    AddOrMoveXMLChildNode(node, Name, Position);
    TvkNodeHandler *handler = RequireOwnerDocument()->RegisterNode(node);
    handler->SetMandatory(Mandatory);
    handler->SetDefaultValue(DefaultValue);
    handler->SetXMLInput(XMLInput);
    handler->SetReportToNode(this);
    if (!Value.isEmpty() && Value != DefaultValue)
        node.setText(Value);
    return handler;
}

IvkXMLHandlerComponent *TvkNodeHandler::AutoChild(const QString &Name, int &Position, bool Mandatory,
                                                  const QString &DefaultValue, const QString &Value, bool XMLInput,
                                                  const QString &MandatoryMessage, const TQueryState &QueryState,
                                                  const TQueryState &CheckWarning)
{
    Position = SkipCommentsAt(FXMLNode, Position);
    IvkXMLHandlerComponent *handler = AddOrMoveChild(Name, Position, Mandatory, DefaultValue, Value, XMLInput);
    handler->SetMandatoryMessage(MandatoryMessage);
    handler->SetOnQueryState(QueryState);
    handler->SetOnCheckWarning(CheckWarning);
    if (Position == -1)
        Position = FXMLNode.childCount();
    else
        ++Position;
    return handler;
}

IvkXMLHandlerComponent *TvkNodeHandler::AddAttribute(const QString &Name, bool Mandatory,
                                                     const QString &DefaultValue, const QString &Value,
                                                     bool XMLInput)
{
    if (!FXMLNode.isElement())
        throw vk::Exception(SBadNodeTypeOnAdd);
    TvkDocument *document = RequireOwnerDocument();
    Node attribute = FXMLNode.attributeOrCreate(Name);
    TvkNodeHandler *handler = document->RegisterNode(attribute);
    handler->SetMandatory(Mandatory);
    handler->SetDefaultValue(DefaultValue);
    handler->SetXMLInput(XMLInput);
    handler->SetReportToNode(this);
    // Unlike a child element, an attribute is written even with its default value.
    if (!Value.isEmpty())
        attribute.setText(Value);
    return handler;
}

IvkXMLHandlerComponent *TvkNodeHandler::GetAttribute(const QString &Name)
{
    if (!FXMLNode.isElement())
        return nullptr;
    const Node attribute = FXMLNode.attributeNode(Name);
    return attribute.isNull() ? nullptr : GetHandler(attribute);
}

IvkXMLHandlerComponent *TvkNodeHandler::GetChild(const QString &Name, int &Position)
{
    int index = std::max(Position, 0);
    for (Node child = FXMLNode.child(index); !child.isNull(); child = NextSiblingOf(child), ++index) {
        if (child.isElementNamed(Name)) {
            Position = index + 1;
            return GetHandler(child);
        }
    }
    return nullptr;
}

void TvkNodeHandler::RemoveChild(IvkXMLHandlerComponent *NodeHandler)
{
    TvkNodeHandler *handler = AsNodeHandler(NodeHandler);
    if (!handler || handler->ParentNode() != static_cast<IvkXMLHandlerComponent *>(this))
        throw vk::Exception(SChildRemoveError);
    handler->RemoveAllChildren();
    const Node node = handler->GetXMLNode();
    // The attributes' handlers go too: they must not outlive their nodes.
    RequireOwnerDocument()->UnregisterSubtree(node); // frees handler
    if (node.isAttribute())
        FXMLNode.removeAttribute(node.nodeName());
    else
        FXMLNode.removeChild(node);
}

void TvkNodeHandler::RemoveAllChildren()
{
    TvkDocument *document = RequireOwnerDocument();
    int i = FXMLNode.childCount() - 1;
    while (i >= 0) {
        const Node child = FXMLNode.child(i);
        if (TvkNodeHandler *handler = document->GetHandler(child)) {
            RemoveChild(handler);
        } else {
            document->UnregisterSubtree(child);
            FXMLNode.removeChildAt(i);
        }
        i = std::min(i - 1, FXMLNode.childCount() - 1);
    }
}

IvkXMLHandlerComponent *TvkNodeHandler::ParentNode()
{
    if (FXMLNode.isNull())
        return nullptr;
    const Node parent = FXMLNode.parentElement();
    return parent.isNull() ? nullptr : GetHandler(parent);
}

IvkXMLHandlerComponent *TvkNodeHandler::GetHandler(const Node &XMLNode)
{
    TvkDocument *document = GetOwnerDocument();
    return document ? document->GetHandler(XMLNode) : nullptr;
}

TDocumentType TvkNodeHandler::DocumentType()
{
    TvkDocument *document = GetOwnerDocument();
    return document ? document->GetDocumentType() : dtNone;
}

// --- change and state

bool TvkNodeHandler::Changed()
{
    if (isLoading() || FXMLNode.isNull())
        return false;
    if (FXMLNode.isTextElement() || FXMLNode.isAttribute()) {
        const QString text = FXMLNode.peekText();
        // An element the program made, not read from the file, and still empty
        // holds nothing anybody entered: its default is only what a control
        // would show. (Binding a page makes the elements it asks for.)
        if (text.isEmpty() && FCreationMethod == xcmCreated)
            return false;
        return text != DefaultValueRef();
    }
    TvkDocument *document = GetOwnerDocument();
    if (!document)
        return false;
    // Only nodes with handlers count: attributes first, then children.
    if (FXMLNode.isElement())
        for (int i = 0; i < FXMLNode.attributeCount(); ++i)
            if (TvkNodeHandler *handler = document->GetHandler(FXMLNode.attributeAt(i)))
                if (handler->Changed())
                    return true;
    for (Node child = FirstChildOf(FXMLNode); !child.isNull(); child = NextSiblingOf(child))
        if (TvkNodeHandler *handler = document->GetHandler(child))
            if (handler->Changed())
                return true;
    return false;
}

void TvkNodeHandler::ChildNodeChanged()
{
    InvalidateState();
    if (TvkNodeHandler *reportTo = GetReportToNode()) {
        reportTo->ChildNodeChanged();
    } else if (TvkNodeHandler *parent = AsNodeHandler(ParentNode())) {
        parent->ChildNodeChanged();
    } else if (TvkDocument *document = GetOwnerDocument()) {
        document->NodeTextChanged();
    }
    DoOnChange();
}

void TvkNodeHandler::DoOnChange()
{
    if (isDestroying())
        return;
    if (FRare) {
        // The list is walked in place: the rare parts stay while it is.
        const TRareWalk walk(this);
        FRare->ChangeNotificationList.callDroppingFailures(this);
    }
}

void TvkNodeHandler::InvalidateState()
{
    FStateValid = false;
}

TvkState TvkNodeHandler::GetState()
{
    if (!FStateValid && !FUpdatingState)
        UpdateState();
    return FState;
}

void TvkNodeHandler::SetState(TvkState Value)
{
    if (Value == FState)
        return;
    FState = Value;
    if (Value == vksOK)
        FStateString.clear();
}

namespace {

// How many handlers are showing their node's text in a control right now. A
// control that reacts to being shown a value (a group unchecking its buttons,
// a box another box follows) reports it as a change; none of that is the
// user's doing, so no handler writes while this is above zero.
int g_ShowingNodeText = 0;

// The controls of the TKeepingInput objects alive, a control once per object.
QList<IvkXMLInputControl *> g_KeptInputControls;

QString ValueNotShownHint(IvkXMLInputControl *Control)
{
    const auto *word = dynamic_cast<const IValueNotShown *>(Control);
    return word ? word->GetValueNotShownHint() : QString();
}

// The handler's state and that of every handler above it, without reporting a
// change: what a control shows is not the document's content.
void InvalidateStatesAbove(IvkXMLHandlerComponent *Handler)
{
    for (; Handler; Handler = Handler->ParentNode())
        if (auto *handler = dynamic_cast<TvkNodeHandler *>(Handler->GetComponent()))
            handler->InvalidateState();
}

} // namespace

void TvkNodeHandler::UpdateState()
{
    struct Guard
    {
        bool &flag;
        bool old;
        explicit Guard(bool &f) : flag(f), old(f) { flag = true; }
        ~Guard() { flag = old; }
    } guard(FUpdatingState);

    // Own level. An unfilled mandatory node keeps its own message: that error is fixed.
    bool errorFixed = false;
    const bool changed = Changed();
    if (FMandatory) {
        if (changed) {
            FState = vksOK;
            FStateString.clear();
        } else {
            FState = vksError;
            FStateString = GetMandatoryMessage();
            if (FXMLInput)
                FErrorSource = true;
            errorFixed = true;
        }
        SetDisplaysStatus(true);
    } else if (changed) {
        FState = vksOK;
        FStateString.clear();
        SetDisplaysStatus(true);
    } else {
        FState = vksIrrelevant;
        FStateString.clear();
        SetDisplaysStatus(false);
    }

    // Roll-up: only a valid node takes over its children's findings. An optional
    // node left empty does not even compute them, so their controls stay quiet.
    ForEachSubHandler([&](TvkNodeHandler *handler) {
        if (FState != vksOK && FState != vksWarning)
            return;
        const TvkState childState = handler->GetState();
        if (childState == vksWarning) {
            FState = vksWarning;
            const QString hint = handler->GetStateString();
            if (!FStateString.contains(hint)) {
                if (FStateString.isEmpty())
                    FStateString = hint;
                else
                    FStateString += QStringLiteral("\r\n") + hint;
            }
        } else if (childState == vksError && !errorFixed) {
            FState = vksError;
            FStateString = handler->GetStateString();
            errorFixed = true;
        }
    });

    DoQueryState();
    if (FState == vksOK) {
        FErrorSource = false;
        DoCheckWarning();
    }
    // A value the node's control does not offer: the model has no rule against
    // it, but the user sees nothing chosen. The document's state from opening
    // until the value changes, whether the page is in view or not; while a
    // choice is bound, what it shows decides.
    if (FState == vksOK) {
        IvkXMLInputControl *control = Control();
        QString hint = control ? ValueNotShownHint(control) : QString();
        // A bound choice has the word while it is bound.
        const bool judged = control && dynamic_cast<const IValueNotShown *>(control);
        if (hint.isEmpty() && !judged && FRare && !FRare->ValueNotOffered.isNull() && !FXMLNode.isNull()
            && FXMLNode.peekText() == FRare->ValueNotOffered)
            hint = ValueNotOfferedHint(FRare->ValueNotOffered);
        if (!hint.isEmpty()) {
            FState = vksWarning;
            FStateString = hint;
        }
    }

    // Valid before the displays are told, so one that reads the state gets it.
    FStateValid = true;
    const std::vector<StateSubscriber> subscribers = FRare ? FRare->StateChangeNotificationList
                                                           : std::vector<StateSubscriber>();
    const TRareWalk walk(this);
    for (const StateSubscriber &subscriber : subscribers) {
        const std::vector<StateSubscriber> &current = FRare->StateChangeNotificationList;
        const bool stillSubscribed =
            std::any_of(current.begin(), current.end(),
                        [&](const StateSubscriber &s) { return s.Handler == subscriber.Handler; });
        if (stillSubscribed)
            subscriber.Handler->SetVKStateAndHint(FState, FStateString);
    }
    UpdateXMLErrorDisplay();
}

void TvkNodeHandler::DoQueryState()
{
    if (FOnQueryState && *FOnQueryState)
        (*FOnQueryState)(this);
}

void TvkNodeHandler::DoCheckWarning()
{
    if (FRare && FRare->OnCheckWarning)
        FRare->OnCheckWarning(this);
}

void TvkNodeHandler::UpdateXMLErrorDisplay()
{
    IvkXMLInputControl *control = Control();
    if (!control)
        return;
    TvkDocument *document = GetOwnerDocument();
    const bool show = document && document->GetXMLInputErrorsDisplayed() && FDisplaysStatus
                      && FStatusDisplayEnabled && FErrorSource && FState == vksError;
    if (show)
        control->ShowXMLError(true, FStateString);
    else
        control->ShowXMLError(false, QString());
}

void TvkNodeHandler::LoseQuiet()
{
    ++QuietEpochs().Losses;
    const quint64 epoch = CurrentQuietEpoch();
    // A marked handler's reachable handlers are all marked: the marks above
    // end at the first handler without one.
    TvkNodeHandler *handler = this;
    while (handler && handler->FQuietEpoch == epoch) {
        handler->FQuietEpoch = 0;
        TvkDocument *document = handler->GetOwnerDocument();
        const Node parent = handler->FXMLNode.parentElement();
        handler = document && !parent.isNull() ? document->GetHandler(parent) : nullptr;
    }
}

void TvkNodeHandler::SetDisplaysStatus(bool Value)
{
    if (Value) {
        LoseQuiet();
        FDisplaysStatus = true;
        UpdateXMLErrorDisplay();
        ForEachSubHandler([](TvkNodeHandler *handler) { handler->SetDisplaysStatus(handler->GetState() == vksError); });
        return;
    }
    // Every ancestor's state update walks this subtree again: a subtree that is
    // already all off, with no control to tell, is left alone. The mark is made
    // only after a walk that nothing disturbed.
    const quint64 epoch = CurrentQuietEpoch();
    if (FQuietEpoch == epoch)
        return;
    const quint64 losses = QuietEpochs().Losses;
    FDisplaysStatus = false;
    UpdateXMLErrorDisplay();
    bool quiet = true;
    ForEachSubHandler([&quiet, epoch](TvkNodeHandler *handler) {
        handler->SetDisplaysStatus(false);
        quiet = quiet && handler->FQuietEpoch == epoch;
    });
    if (quiet && !Control() && !FDisplaysStatus && CurrentQuietEpoch() == epoch && QuietEpochs().Losses == losses)
        FQuietEpoch = epoch;
}

void TvkNodeHandler::SetStatusDisplayEnabled(bool Value)
{
    const bool switched = FStatusDisplayEnabled != Value;
    FStatusDisplayEnabled = Value;
    InvalidateState();
    UpdateXMLErrorDisplay();
    ForEachSubHandler([Value](TvkNodeHandler *handler) { handler->SetStatusDisplayEnabled(Value); });
    // A display that shows this node's state (an address line) hears of the
    // switch now: the node may not be asked again until it changes, and an
    // irrelevant parent never asks.
    if (switched && FRare && !FRare->StateChangeNotificationList.empty())
        GetState();
}

bool TvkNodeHandler::Clear()
{
    // A childless element reads as empty text, and an attribute is text: both
    // are cleared like a text element, so no write is silently dropped.
    if (FXMLNode.isNull() || !(FXMLNode.isTextElement() || FXMLNode.isAttribute()
                               || (FXMLNode.isElement() && !FXMLNode.hasChildren())))
        return false;
    if (FXMLNode.peekText() == DefaultValueRef())
        return false;
    FXMLNode.setText(DefaultValueRef());
    if (FXMLInput)
        SetControlValueFromXML();
    InvalidateState();
    ChildNodeChanged();
    return true;
}

void TvkNodeHandler::SetXMLNodeText(const QString &Value)
{
    if (FXMLNode.isNull() || !(FXMLNode.isTextElement() || FXMLNode.isAttribute()
                               || (FXMLNode.isElement() && !FXMLNode.hasChildren())))
        return;
    if (FXMLNode.peekText() == Value)
        return;
    FXMLNode.setText(Value);
    if (FXMLInput)
        SetControlValueFromXML();
    ChildNodeChanged();
}

void TvkNodeHandler::SubscribeToOnChange(const TNotifyEvent &NotifyEvent)
{
    // Only a subscription that counts makes the rare parts.
    if (NotifyEvent)
        Rare().ChangeNotificationList.add(NotifyEvent);
}

void TvkNodeHandler::UnsubscribeFromOnChange(const TNotifyEvent &NotifyEvent)
{
    if (FRare)
        FRare->ChangeNotificationList.remove(NotifyEvent);
    DropRareWhenUnused();
}

void TvkNodeHandler::StateChangeNotification(IStateHandler *StateHandler)
{
    if (!StateHandler)
        return;
    vk::Component *component = StateHandler->GetComponent();
    if (component)
        freeNotification(component);
    std::vector<StateSubscriber> &list = Rare().StateChangeNotificationList;
    for (const StateSubscriber &s : list)
        if (s.Handler == StateHandler)
            return;
    list.push_back({StateHandler, component});
}

void TvkNodeHandler::RemoveStateChangeNotification(IStateHandler *StateHandler)
{
    // The free notification is kept: it is mutual, and withdrawing it would also
    // cancel the display's own request to hear when this handler goes.
    if (FRare)
        std::erase_if(FRare->StateChangeNotificationList,
                      [StateHandler](const StateSubscriber &s) { return s.Handler == StateHandler; });
    DropRareWhenUnused();
}

// --- binding to a control

void TvkNodeHandler::XMLInputChanged()
{
    if (g_ShowingNodeText > 0)
        return;
    SetXMLValueFromControl();
}

TShowingNodeText::TShowingNodeText()
{
    ++g_ShowingNodeText;
}

TShowingNodeText::~TShowingNodeText()
{
    --g_ShowingNodeText;
}

TKeepingInput::TKeepingInput(const QList<IvkXMLInputControl *> &Controls) : FControls(Controls)
{
    g_KeptInputControls.append(FControls);
}

TKeepingInput::~TKeepingInput()
{
    for (IvkXMLInputControl *Control : std::as_const(FControls))
        g_KeptInputControls.removeOne(Control);
}

bool TKeepingInput::Keeps(IvkXMLInputControl *Control)
{
    return g_KeptInputControls.contains(Control);
}

void TvkNodeHandler::SetControlValueFromXML()
{
    struct Guard
    {
        bool &flag;
        explicit Guard(bool &f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(FSettingControlValue);
    const TShowingNodeText Showing;
    IvkXMLInputControl *control = Control();
    if (FXMLNode.isNull() || !FXMLNode.holdsTextValue() || !control)
        return;
    const bool shownBefore = ValueNotShownHint(control).isEmpty();
    const QString text = FXMLNode.text();
    control->SetXMLValue(text);
    const bool shownNow = ValueNotShownHint(control).isEmpty();
    bool markEnded = false;
    // Kept in the node, so the warning stays when the control goes.
    if (!shownNow && !text.isEmpty()) {
        Rare().ValueNotOffered = text;
    } else if (shownNow && FRare && !FRare->ValueNotOffered.isNull()
               && dynamic_cast<const IValueNotShown *>(control)) {
        // A choice that shows the value offers it: an earlier word against it ends.
        FRare->ValueNotOffered = QString();
        markEnded = true;
    }
    if (!shownBefore || !shownNow || markEnded)
        InvalidateStatesAbove(this);
}

void TvkNodeHandler::SetValueNotOffered(const QString &Value)
{
    if (Value.isEmpty() || (FRare && FRare->ValueNotOffered == Value))
        return;
    Rare().ValueNotOffered = Value;
    InvalidateStatesAbove(this);
}

void TvkNodeHandler::ShowXMLValue()
{
    SetControlValueFromXML();
    // Nothing is lost where nothing was: a new document's empty node takes the
    // value its control starts with.
    if (Control() && !FXMLNode.isNull() && FXMLNode.peekText().isEmpty())
        if (TvkDocument *document = GetOwnerDocument(); document && document->GetNewDocument())
            SetXMLValueFromControl();
}

void TvkNodeHandler::SetXMLValueFromControl()
{
    if (FXMLNode.isNull() || FSettingControlValue || !FXMLNode.holdsTextValue() || !Control())
        return;
    const QString value = Control()->GetXMLValue();
    if (FXMLNode.text() != value) {
        // The user's choice: a word against the value it replaces ends.
        if (FRare)
            FRare->ValueNotOffered = QString();
        FXMLNode.setText(value);
        ChildNodeChanged();
    }
}

void TvkNodeHandler::SetXMLNode(const Node &Value)
{
    if (Value != FXMLNode) {
        FXMLNode = Value;
        NewQuietEpoch();
    }
    // Only shown: a value the control cannot show stays in the node.
    ShowXMLValue();
}

void TvkNodeHandler::SetXMLInput(bool Value)
{
    if (Value != FXMLInput)
        FXMLInput = Value || Control() != nullptr;
}

void TvkNodeHandler::SetXMLInputControl(IvkXMLInputControl *Value)
{
    if (Value == Control())
        return;
    if (IvkXMLInputControl *old = Control()) {
        // Forgotten first, so nothing the old control does now reaches back to it.
        FRare->XMLInputControl = nullptr;
        FRare->XMLInputControlComponent = nullptr;
        old->ShowXMLError(false, QString());
        old->RemoveTextChangeNotification(this);
        // Its word on a value it could not show goes with it.
        if (!ValueNotShownHint(old).isEmpty())
            InvalidateStatesAbove(this);
        // The free notification is kept: see RemoveStateChangeNotification.
    }
    if (!Value) {
        DropRareWhenUnused();
        return;
    }
    LoseQuiet();
    TRareParts &rare = Rare();
    rare.XMLInputControl = Value;
    rare.XMLInputControlComponent = Value->GetComponent();
    if (rare.XMLInputControlComponent)
        freeNotification(rare.XMLInputControlComponent);
    Value->TextChangeNotification(this);
    SetXMLInput(true);
    // Binding only shows the node's text: a value the control cannot show, or
    // would write in another form, stays as it is until the user changes it.
    // A control that keeps the user's input shows that input still.
    if (!TKeepingInput::Keeps(Value))
        ShowXMLValue();
    UpdateXMLErrorDisplay();
}

void TvkNodeHandler::SetInPrintingMode(bool Value)
{
    if (Value == FInPrintingMode)
        return;
    if (Value) {
        IvkXMLInputControl *parked = Control();
        vk::Component *parkedComponent = FRare ? FRare->XMLInputControlComponent : nullptr;
        SetXMLInputControl(nullptr);
        if (parked || FRare) {
            Rare().PrintingXMLInputControl = parked;
            Rare().PrintingXMLInputControlComponent = parkedComponent;
        }
        // A parked control that is freed meanwhile must not be bound again.
        if (parkedComponent)
            freeNotification(parkedComponent);
    } else {
        IvkXMLInputControl *parked = FRare ? FRare->PrintingXMLInputControl : nullptr;
        if (FRare) {
            FRare->PrintingXMLInputControl = nullptr;
            FRare->PrintingXMLInputControlComponent = nullptr;
        }
        SetXMLInputControl(parked);
    }
    FInPrintingMode = Value;
}

void TvkNodeHandler::notification(vk::Component *AComponent, Operation AOperation)
{
    vk::Component::notification(AComponent, AOperation);
    if (AOperation != Operation::Remove || isDestroying() || !AComponent || !FRare)
        return;
    // Compare pointers only: the component's derived parts may be gone already.
    TRareParts &rare = *FRare;
    if (AComponent == rare.XMLInputControlComponent) {
        rare.XMLInputControl = nullptr;
        rare.XMLInputControlComponent = nullptr;
    }
    if (AComponent == rare.PrintingXMLInputControlComponent) {
        rare.PrintingXMLInputControl = nullptr;
        rare.PrintingXMLInputControlComponent = nullptr;
    }
    if (AComponent == rare.ReportToNodeComponent) {
        rare.ReportToNode = nullptr;
        rare.ReportToNodeComponent = nullptr;
    }
    std::erase_if(rare.StateChangeNotificationList,
                  [AComponent](const StateSubscriber &s) { return s.Component == AComponent; });
    DropRareWhenUnused();
}
