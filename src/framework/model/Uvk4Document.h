#pragma once

// Documents, the list of open documents and the node handler.
//
// A TvkDocument wraps one XML document and owns the node handlers bound to its
// nodes (one handler per node). A TvkNodeHandler finds or creates child elements
// and attributes in schema order, decides whether its node was changed, computes
// a validation state that rolls up the tree, keeps at most one input control in
// step with its node's text and tells state displays and change subscribers.
//
// Ownership: a handler belongs to the document it is registered with; the
// document frees it when its node is unregistered or when the document goes.
// A handler's destructor takes it out of its document, so `delete handler` is
// also safe. Documents made from an XML document belong to the global list
// (vkDocumentList); deleting one takes it out of the list.

#include "framework/model/Uvk4Intf.h"

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Exception.h"
#include "platform/xml/Dom.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class TvkNodeHandler;

inline const QString SDocumentTypeSetOnce = QStringLiteral("A dokumentum típusa csak egyszer állítható!");
inline const QString SBadNodeTypeOnAdd = QStringLiteral("Hibás XML node típus hozzáadáskor!");
inline const QString SChildRemoveError = QStringLiteral("Child remove error");
inline const QString SOwnerDocumentDoubleSet = QStringLiteral("Owner document double set.");
// A node may have one handler only.
inline const QString SNodeAlreadyHasHandler = QStringLiteral("Duplicates not allowed");
inline const QString SNoOwnerDocument = QStringLiteral("A node handler has no document.");

class TvkDocument : public vk::Object
{
public:
    // A document outside the global list, without an XML document.
    TvkDocument();
    // Wraps XMLDocument and joins the global list, which then owns it.
    explicit TvkDocument(vk::xml::DocumentPtr XMLDocument);
    ~TvkDocument() override;

    const vk::xml::DocumentPtr &GetXMLDocument() const { return FXMLDocument; }

    QString GetTitle() const { return FTitle; }
    void SetTitle(const QString &Value) { FTitle = Value; }
    QString GetFilename() const { return FFilename; }
    void SetFilename(const QString &Value);

    // The handler of the root element: nil without a root; a plain handler is
    // registered for a root that has none.
    virtual TvkNodeHandler *GetDocumentElementHandler();

    TDocumentState GetDocumentState() const { return FDocumentState; }
    void SetDocumentState(TDocumentState Value) { FDocumentState = Value; }

    // Settable once: from dtNone to a request kind; any other change raises.
    TDocumentType GetDocumentType() const { return FDocumentType; }
    void SetDocumentType(TDocumentType Value);

    TNotifyEvent GetOnNodeTextChanged() const { return FOnNodeTextChanged; }
    void SetOnNodeTextChanged(const TNotifyEvent &Value) { FOnNodeTextChanged = Value; }

    // While true every handler's bound control is parked.
    bool GetInPrintingMode() const { return FInPrintingMode; }
    void SetInPrintingMode(bool Value);

    // Made by the program in this session, not read from a file: binding gives
    // an empty node the value its control starts with (a new template's wording
    // for "nothing chosen"). A document read from a file is only shown.
    bool GetNewDocument() const { return FNewDocument; }
    void SetNewDocument(bool Value) { FNewDocument = Value; }

    // Bound controls show validation errors only once this is set (the windows
    // set it when the loaded document is shown).
    bool GetXMLInputErrorsDisplayed() const { return FXMLInputErrorsDisplayed; }
    void SetXMLInputErrorsDisplayed(bool Value) { FXMLInputErrorsDisplayed = Value; }

    // Takes ownership of NodeHandler and binds it to XMLNode. A node that already
    // has a handler raises before anything changes; the caller then still owns
    // NodeHandler.
    TvkNodeHandler *RegisterNode(const vk::xml::Node &XMLNode, TvkNodeHandler *NodeHandler);
    // Registers a new plain handler for XMLNode.
    TvkNodeHandler *RegisterNode(const vk::xml::Node &XMLNode);
    // Frees the handler of XMLNode, if any.
    void UnregisterNode(const vk::xml::Node &XMLNode);
    // Frees the handlers of XMLNode, its attributes and everything below it: done
    // before an element leaves the DOM, so no handler is left on a freed node.
    void UnregisterSubtree(const vk::xml::Node &XMLNode);
    // Takes the handler out of the list and lookup without freeing it (its destructor calls this).
    void ExtractNodeHandler(TvkNodeHandler *NodeHandler);
    TvkNodeHandler *GetHandler(const vk::xml::Node &XMLNode) const;
    int HandlerCount() const { return FHandlerCount; }

    // Fires OnNodeTextChanged: a change has reached the top of the handler tree.
    void NodeTextChanged();

    // NodeHandler made its element on first use instead of with its parent (an
    // optional block absent from the file). Until it is changed, the baseline
    // comparison does not see it: without the deferral it would have been there,
    // empty, when the baseline was stored.
    void NoteMadeOnDemand(TvkNodeHandler *NodeHandler);

    // The baseline of IsDocumentModified.
    void StoreCurrentXML();
    // True when the content differs from the baseline, ignoring formatting; also
    // when either side cannot be normalised, so unsaved changes are never lost.
    bool IsDocumentModified();

    // Subscribers told (in order) about every handler that leaves the list, except
    // when the document itself is freed. Adding twice the same object and method adds once.
    void RegisterNodeHandlerUnregisteredEvent(const TNodeHandlerListEvent &Event);
    void UnregisterNodeHandlerUnregisteredEvent(const TNodeHandlerListEvent &Event);

    // Expires when the document is freed: lets non-owning holders tell.
    std::weak_ptr<void> GetLifeToken() const { return FLifeToken; }

protected:
    // A digest of the formatting-blind text of the current XML.
    QByteArray GetNormalizedXML() const;

private:
    // A registered handler and the node it was registered for; a slot whose
    // handler left is empty until a new registration takes it.
    struct TRegistration
    {
        std::unique_ptr<TvkNodeHandler> Handler;
        vk::xml::Node Node;
    };

    void HandlerLeft(TvkNodeHandler *NodeHandler);
    std::unique_ptr<TvkNodeHandler> TakeFromList(TvkNodeHandler *NodeHandler);
    // The slot registered for XMLNode through the node's tag, or -1.
    qsizetype TaggedSlot(const vk::xml::Node &XMLNode) const;
    quintptr TagOf(qsizetype Slot) const { return (quintptr(FSerial) << 32) | quintptr(Slot + 1); }
    // True when Tag on XMLNode belongs to a live registration of any document.
    static bool TagIsLive(quintptr Tag, const vk::xml::Node &XMLNode);
    void JoinLiveDocuments();

    vk::xml::DocumentPtr FXMLDocument;
    QString FTitle;
    QString FFilename;
    TDocumentState FDocumentState = dlsNotLoaded;
    TDocumentType FDocumentType = dtNone;
    TNotifyEvent FOnNodeTextChanged;
    bool FInPrintingMode = false;
    bool FXMLInputErrorsDisplayed = false;
    bool FDestroying = false;
    bool FNewDocument = false;

    // A node reaches its handler through its tag (see vk::xml::Node::modelTag):
    // this document's serial and the handler's slot here. The lookup holds the
    // few nodes whose tag another document's handler already has.
    std::vector<TRegistration> FRegisteredNodes;
    std::vector<qsizetype> FFreeSlots;
    int FHandlerCount = 0;
    quint32 FSerial = 0;
    QHash<vk::xml::Node, TvkNodeHandler *> FLookup;
    // The digest of the last StoreCurrentXML. Empty at construction: a never
    // stored document is modified as soon as it has content.
    QByteArray FStoredXML;
    // NoteMadeOnDemand's handlers since the baseline was stored.
    std::vector<TvkNodeHandler *> FMadeOnDemand;
    vk::EventList<TvkNodeHandler *> FNodeHandlerUnregisteredEventsList;
    std::shared_ptr<int> FLifeToken = std::make_shared<int>(0);
};

// The open documents. It owns them; freeing or clearing it frees them.
class TvkDocumentList
{
public:
    TvkDocumentList() = default;
    TvkDocumentList(const TvkDocumentList &) = delete;
    TvkDocumentList &operator=(const TvkDocumentList &) = delete;
    ~TvkDocumentList();

    void Add(TvkDocument *Document);
    // Releases the document without freeing it; nil when it is not in the list.
    TvkDocument *Extract(TvkDocument *Document);
    void Remove(TvkDocument *Document);
    void CloseAllDocuments();

    int Count() const { return static_cast<int>(FItems.size()); }
    TvkDocument *Items(int Index) const { return FItems.at(static_cast<size_t>(Index)).get(); }
    // The document that wraps XMLDocument, or nil.
    TvkDocument *vkDocumentFromXMLDocument(const vk::xml::Document *XMLDocument) const;
    TvkDocument *vkDocumentFromXMLDocument(const vk::xml::DocumentPtr &XMLDocument) const
    {
        return vkDocumentFromXMLDocument(XMLDocument.get());
    }

private:
    std::vector<std::unique_ptr<TvkDocument>> FItems;
    QHash<const vk::xml::Document *, TvkDocument *> FLookup;
};

// The one list of open documents.
TvkDocumentList &vkDocumentList();

// Makes every child that the handlers of Element and below leave until first
// asked for: the whole tree a document would have without the deferral (for
// tools that walk every place of a form).
void MakeAllDeferredChildren(TvkDocument &Document, const vk::xml::Node &Element);

class TvkNodeHandler : public vk::Component, public IvkXMLHandlerComponent
{
public:
    explicit TvkNodeHandler(vk::Component *AOwner = nullptr, const vk::xml::Node &XMLNode = vk::xml::Node());
    ~TvkNodeHandler() override;

    // The second construction step: runs once the most derived constructor has
    // finished (the factories of the typed handlers call it), so virtual calls
    // reach the subclass.
    virtual void AfterConstruction() {}

    vk::Component *GetComponent() override { return this; }
    TvkNodeHandler *NodeHandlerBehind() override { return this; }

    // Makes the children this handler leaves until first asked for (see
    // TMadeOnDemand); the handlers made do not make theirs.
    virtual void MakeDeferredChildren() {}
    // The child Name that this handler leaves until first asked for and has not
    // made yet: its handler, made now. Nil when Name is no such child. A block
    // bound to such a place makes it when the user first enters a value.
    virtual TvkNodeHandler *MakeChildLeftForLater(const QString &Name)
    {
        (void)Name;
        return nullptr;
    }
    // Whether Name is such a child, not made yet (nothing is made).
    virtual bool LeavesChildForLater(const QString &Name) const
    {
        (void)Name;
        return false;
    }

    // --- tree building
    TCreationMethod AddOrMoveXMLChildNode(vk::xml::Node &NewXMLNode, const QString &Name, int Position) override;
    IvkXMLHandlerComponent *AddOrMoveChild(const QString &Name, int Position, bool Mandatory,
                                           const QString &DefaultValue, const QString &Value, bool XMLInput) override;
    IvkXMLHandlerComponent *AddAttribute(const QString &Name, bool Mandatory, const QString &DefaultValue,
                                         const QString &Value, bool XMLInput) override;
    IvkXMLHandlerComponent *AutoChild(const QString &Name, int &Position, bool Mandatory,
                                      const QString &DefaultValue, const QString &Value, bool XMLInput,
                                      const QString &MandatoryMessage, const TQueryState &QueryState = {},
                                      const TQueryState &CheckWarning = {}) override;
    void RemoveChild(IvkXMLHandlerComponent *NodeHandler) override;
    void RemoveAllChildren() override;
    IvkXMLHandlerComponent *GetAttribute(const QString &Name) override;
    IvkXMLHandlerComponent *GetChild(const QString &Name, int &Position) override;
    IvkXMLHandlerComponent *ParentNode() override;
    IvkXMLHandlerComponent *GetHandler(const vk::xml::Node &XMLNode) override;
    TDocumentType DocumentType() override;

    // --- change and state
    bool Changed() override;
    void ChildNodeChanged() override;
    virtual void InvalidateState();
    bool StateValid() const { return FStateValid; }
    TvkState GetState() override;
    void SetState(TvkState Value) override;
    QString GetStateString() const override { return FStateString; }
    void SetStateString(const QString &Value) override { FStateString = Value; }
    // Back to the default value (text nodes and attributes); true when something changed.
    virtual bool Clear();
    virtual void SetXMLNodeText(const QString &Value);
    void SubscribeToOnChange(const TNotifyEvent &NotifyEvent) override;
    void UnsubscribeFromOnChange(const TNotifyEvent &NotifyEvent) override;
    void StateChangeNotification(IStateHandler *StateHandler) override;
    void RemoveStateChangeNotification(IStateHandler *StateHandler) override;

    // --- binding to a control
    void XMLInputChanged() override;
    void SetControlValueFromXML() override;
    virtual void SetXMLValueFromControl();
    // Binding: shows the node's text (see TvkDocument::GetNewDocument).
    void ShowXMLValue();
    // Value is one that none of the options of the node's control offers (told
    // by the opening window, or by the control when it is shown the value): the
    // node warns while it holds that value, bound or not, until it is changed.
    void SetValueNotOffered(const QString &Value);

    // --- properties
    vk::xml::Node GetXMLNode() const override { return FXMLNode; }
    void SetXMLNode(const vk::xml::Node &Value) override;
    bool GetMandatory() const override { return FMandatory; }
    void SetMandatory(bool Value) override { FMandatory = Value; }
    QString GetDefaultValue() const override { return DefaultValueRef(); }
    void SetDefaultValue(const QString &Value) override;
    IvkXMLInputControl *GetXMLInputControl() const override { return Control(); }
    void SetXMLInputControl(IvkXMLInputControl *Value) override;
    bool GetXMLInput() const override { return FXMLInput; }
    void SetXMLInput(bool Value) override;
    QString GetMandatoryMessage() const override { return FMandatoryMessage; }
    void SetMandatoryMessage(const QString &Value) override { FMandatoryMessage = Value; }
    TQueryState GetOnQueryState() const override { return FOnQueryState ? *FOnQueryState : TQueryState(); }
    void SetOnQueryState(const TQueryState &Value) override;
    TQueryState GetOnCheckWarning() const override { return FRare ? FRare->OnCheckWarning : TQueryState(); }
    void SetOnCheckWarning(const TQueryState &Value) override;
    bool GetMustKeep() const override { return FMustKeep; }
    void SetMustKeep(bool Value) override { FMustKeep = Value; }
    bool GetErrorSource() const override { return FErrorSource; }
    void SetErrorSource(bool Value) override { FErrorSource = Value; }
    bool GetDisplaysStatus() const override { return FDisplaysStatus; }
    void SetDisplaysStatus(bool Value) override;
    bool GetStatusDisplayEnabled() const { return FStatusDisplayEnabled; }
    void SetStatusDisplayEnabled(bool Value);
    bool GetInPrintingMode() const { return FInPrintingMode; }
    void SetInPrintingMode(bool Value);
    // Found once through the global document list from the node's XML document.
    TvkDocument *GetOwnerDocument();
    void SetOwnerDocument(TvkDocument *Value);

protected:
    void notification(vk::Component *AComponent, Operation AOperation) override;

    virtual void UpdateState();
    virtual void DoQueryState();
    virtual void DoCheckWarning();

    // Changes are reported to Value instead of the handler of the parent node.
    void SetReportToNode(TvkNodeHandler *Value);
    TvkNodeHandler *GetReportToNode() const { return FRare ? FRare->ReportToNode : nullptr; }
    // True while the control is being filled from the XML.
    bool IsSettingControlValue() const { return FSettingControlValue; }

    static TvkNodeHandler *AsNodeHandler(IvkXMLHandlerComponent *Handler);
    // The owner document, raising when there is none.
    TvkDocument *RequireOwnerDocument();

private:
    struct StateSubscriber
    {
        IStateHandler *Handler;
        vk::Component *Component;
    };

    void UpdateXMLErrorDisplay();
    void DoOnChange();
    // Drops the quiet mark of this handler and of the marked ones above it.
    void LoseQuiet();
    // Calls Action on the handler of every child node, then of every attribute.
    template <typename F>
    void ForEachSubHandler(F &&Action);

    // What few handlers use, made on first need: a large document has hundreds
    // of thousands of handlers, most of them plain.
    struct TRareParts
    {
        QString DefaultValue;
        IvkXMLInputControl *XMLInputControl = nullptr;
        vk::Component *XMLInputControlComponent = nullptr;
        TQueryState OnCheckWarning;
        std::vector<StateSubscriber> StateChangeNotificationList;
        vk::EventList<vk::Object *> ChangeNotificationList;
        IvkXMLInputControl *PrintingXMLInputControl = nullptr;
        vk::Component *PrintingXMLInputControlComponent = nullptr;
        TvkNodeHandler *ReportToNode = nullptr;
        vk::Component *ReportToNodeComponent = nullptr;
        QString ValueNotOffered;
    };
    TRareParts &Rare();
    // Frees the rare parts when nothing in them is set any more.
    void DropRareWhenUnused();
    // Keeps the rare parts while a list in them is walked in place.
    struct TRareWalk
    {
        explicit TRareWalk(TvkNodeHandler *Handler) : FHandler(Handler), FWas(Handler->FWalkingRare)
        {
            Handler->FWalkingRare = true;
        }
        ~TRareWalk() { FHandler->FWalkingRare = FWas; }
        TRareWalk(const TRareWalk &) = delete;
        TRareWalk &operator=(const TRareWalk &) = delete;
        TvkNodeHandler *FHandler;
        bool FWas;
    };
    static const QString &EmptyText();
    const QString &DefaultValueRef() const { return FRare ? FRare->DefaultValue : EmptyText(); }
    IvkXMLInputControl *Control() const { return FRare ? FRare->XMLInputControl : nullptr; }

    vk::xml::Node FXMLNode;
    QString FMandatoryMessage;
    QString FStateString;
    TvkDocument *FOwnerDocument = nullptr;
    // Set on many handlers, but far from all: kept apart from the rare parts.
    std::unique_ptr<TQueryState> FOnQueryState;
    std::unique_ptr<TRareParts> FRare;
    // The epoch in which this handler and every handler it reaches below were
    // last found off with no control bound (see SetDisplaysStatus); 0: none.
    quint64 FQuietEpoch = 0;
    TvkState FState = vksIrrelevant;
    bool FMandatory : 1 = false;
    bool FXMLInput : 1 = false;
    bool FMustKeep : 1 = false;
    bool FErrorSource : 1 = false;
    bool FDisplaysStatus : 1 = true;
    bool FStatusDisplayEnabled : 1 = true;
    bool FInPrintingMode : 1 = false;
    bool FStateValid : 1 = false;
    bool FWalkingRare : 1 = false;
    // While the state is being computed, reading State gives the state so far
    // (hooks may read it) instead of starting the computation again.
    bool FUpdatingState = false;
    bool FSettingControlValue = false;

protected:
    // Declared last, beside the flags, where it needs no padding.
    TCreationMethod FCreationMethod = xcmUnknown;

private:
    friend class TvkDocument;
    // The handler's slot in its document's registrations.
    qsizetype FDocumentSlot = -1;
};
