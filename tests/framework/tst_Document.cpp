/*
 * Tests how a document binds handlers to XML nodes, owns and frees them, and tells others about
 * changes. Most tests load a small sample, register handlers for its nodes, then unregister or
 * delete them and check lookups and counts. Small helpers make the effects visible: a handler that
 * counts live instances, a list that counts notifications, and listeners that write to a shared
 * log. Other tests cover the document type, comparison with a stored baseline, and the global list
 * that finds a document by its XML document. That list and the instance counter are shared state,
 * so tests using them rely on a known starting point.
 */
#include "ModelTestSupport.h"

#include "framework/model/Uvk4Document.h"
#include "framework/model/Uvk4NodeHandlerList.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace modeltest;
using vk::xml::Node;

namespace {

// There is no whitespace between the elements, so child(0) of the root is A and child(1) is B; the
// tests index by these positions.
const QString kSample = QStringLiteral("<Root><A>1</A><B><C>x</C></B></Root>");

// Counts the handlers alive, so a test sees every one freed.
class TCountedHandler : public TvkParentedNodeHandler
{
public:
    TCountedHandler(IvkXMLHandlerComponent *Parent, const QString &Name, int &Position)
        : TvkParentedNodeHandler(Parent, Name, Position)
    {
        ++Alive;
    }
    ~TCountedHandler() override { --Alive; }
    // Static, so it carries over between tests; a test that reads it sets it to 0 before creating
    // handlers.
    static inline int Alive = 0;
};

class TRecordingList : public TNodeHandlerList
{
public:
    using TNodeHandlerList::TNodeHandlerList;
    // Counts the call and then passes it to the base class, which is what takes the handler out of
    // the list. Without that call the list would keep a pointer to a freed handler.
    void NodeHandlerUnregistered(TvkNodeHandler *Sender) override
    {
        ++Told;
        TNodeHandlerList::NodeHandlerUnregistered(Sender);
    }
    int Told = 0;
};

struct UnregisterListener
{
    // Borrowed, so the log must outlive the listener. Several listeners can share one log, which
    // then shows the order of their calls.
    QStringList *log;
    QString name;
    bool fail = false;
    // Writes its entry before it may throw, so even a failing listener leaves proof that it was
    // called. It reads the sender's node, which therefore must still be bound when the event is
    // raised.
    void Told(TvkNodeHandler *Sender)
    {
        log->append(name + QLatin1Char(':') + Sender->GetXMLNode().localName());
        if (fail)
            throw std::runtime_error("listener fails");
    }
};

} // namespace

TEST(Document, DocumentTypeIsSetOnlyOnce)
{
    struct Step
    {
        TDocumentType value;
        bool raises;
        TDocumentType after;
    };
    struct Case
    {
        const char *name;
        std::vector<Step> steps;
    };
    // The type is free while it is dtNone and fixed afterwards, except that setting the same value
    // again is accepted. After dtReservation, setting dtNone raises and leaves dtReservation;
    // setting dtNone on a fresh document leaves it open for dtRegistration.
    const Case cases[] = {
        {"from none to any", {{dtChange, false, dtChange}}},
        {"same value twice", {{dtChange, false, dtChange}, {dtChange, false, dtChange}}},
        {"second different kind", {{dtChange, false, dtChange}, {dtRegistration, true, dtChange}}},
        {"back to none", {{dtReservation, false, dtReservation}, {dtNone, true, dtReservation}}},
        {"none stays none", {{dtNone, false, dtNone}, {dtRegistration, false, dtRegistration}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvkDocument document;
        for (const Step &step : c.steps) {
            const QString raised = RaisedMessage([&] { document.SetDocumentType(step.value); });
            EXPECT_EQ(raised, step.raises ? QStringLiteral("A dokumentum típusa csak egyszer állítható!")
                                          : QStringLiteral("<no exception>"));
            // Checked after refused steps too, since a raise must leave the earlier type in place.
            EXPECT_EQ(document.GetDocumentType(), step.after);
        }
    }
}

TEST(Document, DocumentElementHandlerIsMadeOnceAndNilWithoutRoot)
{
    // Wraps an XML document with no root element, so there is nothing to make a handler for.
    TvkDocument bare(vk::xml::Document::create());
    EXPECT_EQ(bare.GetDocumentElementHandler(), nullptr);

    auto document = LoadDocument(kSample);
    TvkNodeHandler *root = document->GetDocumentElementHandler();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetXMLNode(), document->GetXMLDocument()->documentElement());
    EXPECT_EQ(document->GetDocumentElementHandler(), root);
    // Two requests for the root handler must leave a single registration.
    EXPECT_EQ(document->HandlerCount(), 1);
}

TEST(Document, ModifiedComparesContentNotLayout)
{
    auto document = LoadDocument(kSample);
    Node root = document->GetXMLDocument()->documentElement();
    // Taken before whitespace is inserted, as child(0) will then be a text node. The node keeps
    // pointing to A.
    Node a = root.child(0);

    EXPECT_TRUE(document->IsDocumentModified()) << "never stored, not empty";
    document->StoreCurrentXML();
    EXPECT_FALSE(document->IsDocumentModified());

    // Re-indenting: whitespace-only text between the elements.
    root.insertChild(0, document->GetXMLDocument()->createText(QStringLiteral("\n    ")));
    root.appendChild(document->GetXMLDocument()->createText(QStringLiteral("\n")));
    EXPECT_FALSE(document->IsDocumentModified()) << "layout only";

    a.setText(QStringLiteral("2"));
    EXPECT_TRUE(document->IsDocumentModified());
    // Modification is judged against the stored content, not by a flag set on each change, so
    // restoring "1" makes the document unmodified again.
    a.setText(QStringLiteral("1"));
    EXPECT_FALSE(document->IsDocumentModified()) << "changed back";
    a.setText(QStringLiteral("one"));
    // Storing moves the baseline from "1" to "one"; going back to "1" would now count as a change.
    document->StoreCurrentXML();
    EXPECT_FALSE(document->IsDocumentModified()) << "new baseline";
}

TEST(Document, SecondHandlerForANodeFailsWithNothingChanged)
{
    auto document = LoadDocument(kSample);
    QStringList log;
    UnregisterListener listener{&log, QStringLiteral("L")};
    document->RegisterNodeHandlerUnregisteredEvent(TNodeHandlerListEvent(&listener, &UnregisterListener::Told));

    const Node a = document->GetXMLDocument()->documentElement().child(0);
    TvkNodeHandler *first = document->RegisterNode(a);
    ASSERT_EQ(document->HandlerCount(), 1);

    vk::Component owner;
    // Given an owner so that the test can tell whether a refused registration has already taken
    // the handler away from it.
    auto *second = new TvkNodeHandler(&owner);
    EXPECT_EQ(RaisedMessage([&] { document->RegisterNode(a, second); }), SNodeAlreadyHasHandler);

    EXPECT_EQ(document->HandlerCount(), 1);
    EXPECT_EQ(document->GetHandler(a), first);
    EXPECT_EQ(first->GetXMLNode(), a);
    // A refusal must not leave the second handler bound to the node, or deleting it later could
    // disturb the first handler's registration.
    EXPECT_TRUE(second->GetXMLNode().isNull());
    EXPECT_EQ(second->owner(), &owner) << "the refused handler stays with its owner";
    // A refused registration is not an unregistration, so the event stays silent.
    EXPECT_TRUE(log.isEmpty());
    // The owner frees the refused handler; the registered one is untouched.
    delete second;
    EXPECT_EQ(document->GetHandler(a), first);
    EXPECT_EQ(document->HandlerCount(), 1);
}

TEST(Document, EveryDocumentFindsItsOwnHandlerOfANode)
{
    auto document = LoadDocument(QStringLiteral("<Root a=\"1\"><A>1</A><B><C>x</C></B>text<!--c--></Root>"));
    const Node root = document->GetXMLDocument()->documentElement();
    // One node of each sort: two parents' worth of elements, an attribute, a text and a comment.
    // The array order matters below, where index 2 is A and index 3 is C.
    const Node nodes[] = {root, root.attributeNode(QStringLiteral("a")), root.child(0), root.child(1).child(0),
                          root.child(2), root.child(3)};
    // A second and a third document bind handlers to the same nodes.
    auto other = std::make_unique<TvkDocument>();
    TvkDocument third;
    // The handlers are made without an owner; a successful registration hands them to the
    // document.
    const auto bind = [](TvkDocument &Document, const Node &XMLNode) {
        return Document.RegisterNode(XMLNode, new TvkNodeHandler());
    };
    for (const Node &node : nodes) {
        SCOPED_TRACE(node.nodeName().toStdString());
        TvkNodeHandler *mine = bind(*document, node);
        TvkNodeHandler *theirs = bind(*other, node);
        EXPECT_EQ(document->GetHandler(node), mine);
        EXPECT_EQ(other->GetHandler(node), theirs);
        // The third document has bound nothing to this node yet, so it must not see the handlers
        // of the other two.
        EXPECT_EQ(third.GetHandler(node), nullptr);

        // The handler that came first leaves: the other stays, and the node takes a new one.
        document->UnregisterNode(node);
        EXPECT_EQ(document->GetHandler(node), nullptr);
        EXPECT_EQ(other->GetHandler(node), theirs);
        // The third document joins while the second still holds the node, then the first binds
        // again after both. Lookups must therefore depend on the document and not on the order of
        // registration.
        TvkNodeHandler *again = bind(third, node);
        EXPECT_EQ(third.GetHandler(node), again);
        mine = bind(*document, node);
        EXPECT_EQ(document->GetHandler(node), mine);
        EXPECT_EQ(other->GetHandler(node), theirs);
        // Refused handlers are not taken over, and this one has no owner, so the test has to
        // delete it itself.
        auto *refused = new TvkNodeHandler();
        EXPECT_EQ(RaisedMessage([&] { other->RegisterNode(node, refused); }), SNodeAlreadyHasHandler);
        delete refused;
    }
    const int count = static_cast<int>(std::size(nodes));
    // Each pass binds, unbinds and binds again in the first document, which nets one handler per
    // node, 6 in all.
    EXPECT_EQ(document->HandlerCount(), count);
    EXPECT_EQ(other->HandlerCount(), count);
    // A freed document's handlers are gone for good; the others are untouched.
    other.reset();
    for (const Node &node : nodes) {
        EXPECT_NE(document->GetHandler(node), nullptr);
        EXPECT_NE(third.GetHandler(node), nullptr);
    }

    // A handler that leaves frees its place for the next one, and its old node
    // does not lead to the newcomer.
    const Node a = nodes[2], c = nodes[3];
    // Deleting a handler directly has to unbind it as UnregisterNode would: the lookup gives null
    // and the count drops from 6 to 5.
    delete document->GetHandler(a);
    EXPECT_EQ(document->GetHandler(a), nullptr);
    EXPECT_EQ(document->HandlerCount(), count - 1);
    document->UnregisterNode(c);
    // The copy of root is needed because root is const; it refers to the same node, so D lands in
    // the document.
    const Node fresh = Node(root).appendChild(document->GetXMLDocument()->createElement(QStringLiteral("D")));
    TvkNodeHandler *newcomer = bind(*document, fresh);
    EXPECT_EQ(document->GetHandler(fresh), newcomer);
    EXPECT_EQ(document->GetHandler(a), nullptr);
    EXPECT_EQ(document->GetHandler(c), nullptr);
    // From 6, two handlers left and one came, which gives 5.
    EXPECT_EQ(document->HandlerCount(), count - 1);
}

TEST(Document, RegisteringTakesTheHandlerFromItsOwner)
{
    auto document = LoadDocument(kSample);
    vk::Component owner;
    auto *handler = new TvkNodeHandler(&owner);
    document->RegisterNode(document->GetXMLDocument()->documentElement(), handler);
    // The document is now in charge of the handler. If the old owner still listed it, the handler
    // would be freed by both at the end of the test.
    EXPECT_EQ(handler->owner(), nullptr);
    EXPECT_TRUE(owner.components().empty());
    EXPECT_EQ(handler->GetOwnerDocument(), document.get());
}

TEST(Document, FreeingFreesEveryHandlerAndTellsNoList)
{
    TCountedHandler::Alive = 0;
    auto document = LoadDocument(kSample);
    // The root handler is of the plain type and is not counted, so the three counted ones are A, B
    // and C.
    TvkNodeHandler *root = document->GetDocumentElementHandler();
    int position = 0;
    auto *a = TvkParentedNodeHandler::Create<TCountedHandler>(root, QStringLiteral("A"), position);
    auto *b = TvkParentedNodeHandler::Create<TCountedHandler>(root, QStringLiteral("B"), position);
    int inner = 0;
    auto *c = TvkParentedNodeHandler::Create<TCountedHandler>(b, QStringLiteral("C"), inner);
    ASSERT_EQ(TCountedHandler::Alive, 3);

    // Held by pointer so that the test can choose when they die: after the document, the harder
    // order.
    auto first = std::make_unique<TRecordingList>(document.get());
    auto second = std::make_unique<TRecordingList>(document.get());
    for (TvkNodeHandler *h : {static_cast<TvkNodeHandler *>(a), static_cast<TvkNodeHandler *>(b),
                              static_cast<TvkNodeHandler *>(c)}) {
        first->append(h);
        second->append(h);
    }

    // Unregistering one handler removes it from every list of the document.
    document->UnregisterNode(a->GetXMLNode());
    // Unregistering also frees the handler, so 3 becomes 2.
    EXPECT_EQ(TCountedHandler::Alive, 2);
    EXPECT_EQ(first->Told, 1);
    EXPECT_EQ(second->Told, 1);
    EXPECT_FALSE(first->contains(a));
    EXPECT_FALSE(second->contains(a));

    document.reset();
    EXPECT_EQ(TCountedHandler::Alive, 0);
    // The document freed B and C while both lists still held them, yet the counts stay at 1, from
    // the single unregistration of A.
    EXPECT_EQ(first->Told, 1) << "mass destruction is not reported";
    EXPECT_EQ(second->Told, 1);
    // The lists outlive the document without touching it.
    first.reset();
    second.reset();
}

TEST(Document, UnregisteredEventSubscribersThatFailAreDropped)
{
    auto document = LoadDocument(kSample);
    QStringList log;
    UnregisterListener failing{&log, QStringLiteral("F"), true};
    UnregisterListener steady{&log, QStringLiteral("S")};
    document->RegisterNodeHandlerUnregisteredEvent(TNodeHandlerListEvent(&failing, &UnregisterListener::Told));
    document->RegisterNodeHandlerUnregisteredEvent(TNodeHandlerListEvent(&steady, &UnregisterListener::Told));
    // The same subscriber is added twice on purpose; the log shows one "S" entry per event, so the
    // duplicate has no effect.
    document->RegisterNodeHandlerUnregisteredEvent(TNodeHandlerListEvent(&steady, &UnregisterListener::Told));

    const Node root = document->GetXMLDocument()->documentElement();
    document->RegisterNode(root.child(0));
    document->RegisterNode(root.child(1));
    document->UnregisterNode(root.child(0));
    document->UnregisterNode(root.child(1));
    // The failing listener comes first, and its exception stops neither the steady one nor the
    // caller. It is dropped after that, so B is reported to the steady listener alone.
    EXPECT_EQ(log, QStringList({"F:A", "S:A", "S:B"}));
}

TEST(Document, ListFindsDocumentsByTheirXMLDocument)
{
    // Never wrapped in a document, and its content equals that of the others, so a lookup that
    // compared content instead of identity would wrongly find a match.
    vk::xml::DocumentPtr stray = vk::xml::Document::parseString(kSample).document;
    auto *first = new TvkDocument(vk::xml::Document::parseString(kSample).document);
    auto *second = new TvkDocument(vk::xml::Document::parseString(kSample).document);
    // These pointers keep the XML documents alive after their wrappers are freed, so they can
    // still serve as lookup keys.
    const vk::xml::DocumentPtr firstXML = first->GetXMLDocument();
    const vk::xml::DocumentPtr secondXML = second->GetXMLDocument();

    EXPECT_EQ(vkDocumentList().vkDocumentFromXMLDocument(firstXML), first);
    EXPECT_EQ(vkDocumentList().vkDocumentFromXMLDocument(secondXML), second);
    EXPECT_EQ(vkDocumentList().vkDocumentFromXMLDocument(stray), nullptr);

    delete second; // leaves the list by itself
    EXPECT_EQ(vkDocumentList().vkDocumentFromXMLDocument(secondXML), nullptr);
    EXPECT_EQ(vkDocumentList().vkDocumentFromXMLDocument(firstXML), first);

    // The list frees the remaining document, so the test must not delete it as well.
    vkDocumentList().CloseAllDocuments(); // frees first
    EXPECT_EQ(vkDocumentList().vkDocumentFromXMLDocument(firstXML), nullptr);
    EXPECT_EQ(vkDocumentList().Count(), 0);
}

TEST(Document, NodeTextChangedReachesTheDocumentBeforeSubscribers)
{
    auto document = LoadDocument(kSample);
    QStringList log;
    struct Recorder
    {
        QStringList *log;
        QString name;
        void Changed(vk::Object *Sender)
        {
            // Entries carry a node name when the sender is a node handler, and the bare recorder
            // name otherwise. This shows that the document's own notification comes from a
            // different kind of sender.
            auto *handler = dynamic_cast<TvkNodeHandler *>(Sender);
            log->append(name + (handler ? QLatin1Char(':') + handler->GetXMLNode().localName() : QString()));
        }
    };
    Recorder onDocument{&log, QStringLiteral("document")};
    Recorder onHandler{&log, QStringLiteral("subscriber")};
    document->SetOnNodeTextChanged(TNotifyEvent(&onDocument, &Recorder::Changed));

    TvkNodeHandler *root = document->GetDocumentElementHandler();
    int position = 0;
    TvkParentedNodeHandler::Create(root, QStringLiteral("A"), position);
    auto *b = TvkParentedNodeHandler::Create(root, QStringLiteral("B"), position);
    int inner = 0;
    auto *c = TvkParentedNodeHandler::Create(b, QStringLiteral("C"), inner);
    root->SubscribeToOnChange(TNotifyEvent(&onHandler, &Recorder::Changed));
    b->SubscribeToOnChange(TNotifyEvent(&onHandler, &Recorder::Changed));
    c->SubscribeToOnChange(TNotifyEvent(&onHandler, &Recorder::Changed));

    c->SetXMLNodeText(QStringLiteral("y"));
    // One change of C's text reaches its ancestors too. Each subscriber gets the handler it
    // subscribed to as sender, not C, and the document hears of the change before any of them.
    EXPECT_EQ(log, QStringList({"document", "subscriber:Root", "subscriber:B", "subscriber:C"}));
}
