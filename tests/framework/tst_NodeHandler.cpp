/*
 * Exercises the handler tree that a TvkDocument keeps over its XML: how children are adopted or
 * created, how states roll up to a parent, and how a node's text and an input control follow each
 * other. Most tests load a small text through the fixture, attach handlers below the root with a
 * running position that each creating call advances, then drive them through mock controls or new
 * texts and compare the XML, the state or the calls recorded. A computed state is cached, so some
 * tests call InvalidateState before they read it again. Handlers live as long as their document,
 * while controls and displays belong to the test and may go earlier or later.
 */
#include "ModelTestSupport.h"

#include "framework/model/Uvk4Document.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace modeltest;
using vk::xml::Node;

namespace {

// A hook that forces a state and hint, as the typed checks do.
TQueryState ForceState(TvkState State, const QString &Hint)
{
    // Each call hands out a fresh key, starting at 1, so two hooks made here differ even when they
    // force the same state and hint.
    static std::uintptr_t key = 0;
    // State and Hint are captured by value because the hook can run after this function has
    // returned, when a state is computed.
    return TQueryState(
        nullptr,
        [State, Hint](IvkXMLHandlerComponent *Sender) {
            Sender->SetState(State);
            Sender->SetStateString(Hint);
        },
        ++key);
}

class NodeHandlerTest : public ::testing::Test
{
protected:
    // Replacing Document destroys the previous one with its handlers, so a test that loads once
    // per case must fetch its handlers again after each call. The function returns void because
    // ASSERT_TRUE can be used only in such functions.
    void Load(const QString &Text)
    {
        Document = LoadDocument(Text);
        ASSERT_TRUE(Document);
        Root = Document->GetDocumentElementHandler();
    }
    Node RootNode() const { return Document->GetXMLDocument()->documentElement(); }

    std::unique_ptr<TvkDocument> Document;
    // Borrowed from Document and replaced together with it by Load.
    TvkNodeHandler *Root = nullptr;
};

} // namespace

// AutoChild searches from the position onwards, adopts the element if it is there and otherwise
// creates it at the position. Either way the position ends up just behind the child, ready for the
// next name in sequence.
TEST_F(NodeHandlerTest, AutoChildAdoptsCreatesAndSkipsComments)
{
    Load(QStringLiteral("<R><!--c--><X>1</X><Z>3</Z></R>"));
    struct Step
    {
        const char *name;
        int index;
        int positionAfter;
    };
    // From 0 the comment is passed over and X is found at index 1, leaving the position at 2.
    // Index 2 holds Z, so Y is created there and pushes Z to 3, where the last step adopts it and
    // leaves 4.
    const Step steps[] = {{"X", 1, 2}, {"Y", 2, 3}, {"Z", 3, 4}};
    int position = 0;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        IvkXMLHandlerComponent *child =
            Root->AutoChild(QString::fromLatin1(step.name), position, false, QString(), QString(), false, QString());
        EXPECT_EQ(child->GetXMLNode(), RootNode().child(step.index));
        EXPECT_EQ(position, step.positionAfter);
    }
    EXPECT_EQ(ChildNames(RootNode()), QStringList({"#comment", "X", "Y", "Z"}));
    // Adopting X with empty strings for the other arguments keeps the text it was loaded with.
    EXPECT_EQ(RootNode().child(1).peekText(), QStringLiteral("1"));
}

// An element of the wanted name at or behind the position is moved up to it and reported as
// xcmLoaded. When the search finds none, a new one is inserted and reported as xcmCreated.
TEST_F(NodeHandlerTest, AddOrMoveXMLChildNodeMovesUpOrInserts)
{
    struct Case
    {
        const char *name;
        int position;
        TCreationMethod method;
        QStringList after;
    };
    // Elements in front of the position are not searched: asking for A at 1 does not see the A at
    // 0 and inserts a second one. Position -1 appends a new element without reusing the existing
    // B, and 7, past the end of three children, appends too.
    const Case cases[] = {
        {"B", 0, xcmLoaded, {"B", "A", "C"}},
        {"C", 1, xcmLoaded, {"A", "C", "B"}},
        {"A", 0, xcmLoaded, {"A", "B", "C"}},
        {"D", 1, xcmCreated, {"A", "D", "B", "C"}},
        {"A", 1, xcmCreated, {"A", "A", "B", "C"}},
        {"D", 3, xcmCreated, {"A", "B", "C", "D"}},
        {"B", -1, xcmCreated, {"A", "B", "C", "B"}},
        {"D", 7, xcmCreated, {"A", "B", "C", "D"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.position));
        // Reloaded for each case because the call under test rearranges the children.
        Load(QStringLiteral("<R><A/><B/><C/></R>"));
        Node node;
        EXPECT_EQ(Root->AddOrMoveXMLChildNode(node, QString::fromLatin1(c.name), c.position), c.method);
        EXPECT_EQ(ChildNames(RootNode()), c.after);
        EXPECT_EQ(node.localName(), QString::fromLatin1(c.name));
    }
    Load(QStringLiteral("<R a='1'/>"));
    Node attribute = RootNode().attributeNode(QStringLiteral("a"));
    // An attribute can have a handler but no child elements, so adding one through that handler
    // has to raise an error.
    TvkNodeHandler *onAttribute = Document->RegisterNode(attribute);
    Node unused;
    EXPECT_EQ(RaisedMessage([&] { onAttribute->AddOrMoveXMLChildNode(unused, QStringLiteral("X"), 0); }),
              QStringLiteral("Hibás XML node típus hozzáadáskor!"));
}

// A parent's state is built from its children in order. Warnings collect their hints until an
// error appears, and from then on that first error stands alone.
TEST_F(NodeHandlerTest, WarningsAndErrorsRollUp)
{
    struct Child
    {
        TvkState state;
        const char *hint;
    };
    struct Case
    {
        const char *name;
        std::vector<Child> children;
        TvkState state;
        QString hint;
    };
    // A hint is left out when the collected text already contains it, even as part of a longer
    // one: after "AB", the hint "B" adds nothing. An error discards the warnings gathered before
    // it, so A, E1, E2 gives just "E1".
    const Case cases[] = {
        {"two warnings joined by CR LF", {{vksWarning, "A"}, {vksWarning, "B"}}, vksWarning, "A\r\nB"},
        {"a repeated warning adds nothing", {{vksWarning, "A"}, {vksWarning, "B"}, {vksWarning, "A"}}, vksWarning,
         "A\r\nB"},
        {"a warning already inside the hint", {{vksWarning, "AB"}, {vksWarning, "B"}}, vksWarning, "AB"},
        {"first error wins, warnings dropped", {{vksWarning, "A"}, {vksError, "E1"}, {vksError, "E2"}}, vksError,
         "E1"},
        {"warnings after an error change nothing", {{vksError, "E1"}, {vksWarning, "W"}}, vksError, "E1"},
        {"a warning without hint changes only the state", {{vksOK, ""}, {vksWarning, ""}}, vksWarning, ""},
        {"valid and irrelevant children", {{vksOK, ""}, {vksIrrelevant, ""}}, vksOK, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Load(QStringLiteral("<R/>"));
        int position = 0;
        for (const Child &child : c.children) {
            // The position moves behind each new C, so the next call finds nothing there and
            // creates another one instead of adopting the last. The children therefore stand in
            // the order of the case.
            IvkXMLHandlerComponent *h = Root->AutoChild(QStringLiteral("C"), position, false, QString(),
                                                        QStringLiteral("filled"), false, QString(),
                                                        ForceState(child.state, QString::fromUtf8(child.hint)));
            ASSERT_TRUE(h->Changed());
        }
        EXPECT_EQ(Root->GetState(), c.state);
        EXPECT_EQ(Root->GetStateString(), c.hint);
    }
}

// Whether the parent is filled is settled first, and its children's states count only if it is. P
// has no text of its own here, so a text in its child C is what makes it filled.
TEST_F(NodeHandlerTest, OwnLevelDecidesBeforeChildren)
{
    struct Case
    {
        const char *name;
        bool mandatory;
        bool childFilled;
        TvkState state;
        QString hint;
    };
    const Case cases[] = {
        {"unfilled mandatory keeps its own message", true, false, vksError, "Kötelező"},
        {"filled mandatory takes the child's warning", true, true, vksWarning, "W"},
        {"unfilled optional stays irrelevant", false, false, vksIrrelevant, ""},
        {"filled optional takes the child's warning", false, true, vksWarning, "W"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Load(QStringLiteral("<R><P/></R>"));
        int position = 0;
        auto *parent = TvkParentedNodeHandler::Create(Root, QStringLiteral("P"), position);
        parent->SetMandatory(c.mandatory);
        parent->SetMandatoryMessage(QStringLiteral("Kötelező"));
        int inner = 0;
        // The hook forces the warning W in all four cases. Where W is missing from the expected
        // result, the parent's own level has decided.
        parent->AutoChild(QStringLiteral("C"), inner, false, QString(),
                          c.childFilled ? QStringLiteral("x") : QString(), false, QString(),
                          ForceState(vksWarning, QStringLiteral("W")));
        EXPECT_EQ(parent->GetState(), c.state);
        EXPECT_EQ(parent->GetStateString(), c.hint);
    }
}

// Follows one mandatory error through its life: computed, held back, shown, switched off, repaired
// by an edit and finally cleared by unbinding. The parent takes over the state and message, but
// its own control stays unmarked throughout.
TEST_F(NodeHandlerTest, ErrorsShowOnlyOnTheirOwnControlOnceDisplayed)
{
    Load(QStringLiteral("<R><P><Filled>x</Filled><Empty/></P></R>"));
    int position = 0;
    auto *parent = TvkParentedNodeHandler::Create(Root, QStringLiteral("P"), position);
    int inner = 0;
    TvkParentedNodeHandler::Create(parent, QStringLiteral("Filled"), inner);
    auto *empty = TvkParentedNodeHandler::CreateAsMandatory(parent, QStringLiteral("Empty"), inner,
                                                            QStringLiteral("Töltse ki!"));
    MockControl parentControl, emptyControl;
    parent->SetXMLInputControl(&parentControl);
    // Bound to a childless element: reading its text gives it an empty text child.
    emptyControl.Value = QStringLiteral("stale");
    empty->SetXMLInputControl(&emptyControl);
    // The stale value set before binding shows that an empty node text is passed to the control as
    // well, and not skipped.
    EXPECT_EQ(emptyControl.Value, QString());

    // Filled holds a text, so P counts as filled and passes on the error of its empty mandatory
    // child.
    EXPECT_EQ(parent->GetState(), vksError);
    EXPECT_EQ(parent->GetStateString(), QStringLiteral("Töltse ki!"));
    EXPECT_FALSE(emptyControl.ErrorShown) << "not before the document is shown";
    EXPECT_FALSE(parentControl.ErrorShown);

    Document->SetXMLInputErrorsDisplayed(true);
    // Both states were cached by the reads above. Invalidating them makes the next GetState
    // compute them anew, and that is when the error reaches the control.
    parent->InvalidateState();
    empty->InvalidateState();
    EXPECT_EQ(parent->GetState(), vksError);
    EXPECT_TRUE(emptyControl.ErrorShown);
    EXPECT_EQ(emptyControl.ErrorText, QStringLiteral("Töltse ki!"));
    EXPECT_FALSE(parentControl.ErrorShown) << "a child's error is not the parent's";

    // A window switches the display off for a whole subtree.
    parent->SetStatusDisplayEnabled(false);
    // No InvalidateState is needed here: flipping the switch on the parent and reading its state
    // is enough to take the error off the child's control, and likewise to bring it back.
    EXPECT_EQ(parent->GetState(), vksError);
    EXPECT_FALSE(emptyControl.ErrorShown);
    parent->SetStatusDisplayEnabled(true);
    EXPECT_EQ(parent->GetState(), vksError);
    EXPECT_TRUE(emptyControl.ErrorShown);

    emptyControl.Type(QStringLiteral("kész"));
    // The edit writes the node and also outdates the parent's cached state, so this read already
    // gives the new result.
    EXPECT_EQ(parent->GetState(), vksOK);
    EXPECT_FALSE(emptyControl.ErrorShown);

    // Unbinding clears the display and keeps XMLInput.
    empty->SetXMLNodeText(QString());
    EXPECT_EQ(parent->GetState(), vksError);
    ASSERT_TRUE(emptyControl.ErrorShown);
    empty->SetXMLInputControl(nullptr);
    EXPECT_FALSE(emptyControl.ErrorShown);
    EXPECT_TRUE(empty->GetXMLInput());
    // Unbinding also withdraws the handler's subscription, so a later edit of the control cannot
    // reach this node.
    EXPECT_TRUE(emptyControl.Handlers.empty());
}

// P is optional and has no text anywhere below it, so it is irrelevant as a whole. The empty
// mandatory M inside it then neither raises P's state nor marks its own control.
TEST_F(NodeHandlerTest, OptionalParentKeepsItsChildrensErrorsQuiet)
{
    Load(QStringLiteral("<R><P><M/></P></R>"));
    // Errors are switched on before anything is bound, so the quiet control at the end is due to
    // the optional parent and not to a document that is not displaying errors yet.
    Document->SetXMLInputErrorsDisplayed(true);
    int position = 0;
    auto *parent = TvkParentedNodeHandler::Create(Root, QStringLiteral("P"), position);
    int inner = 0;
    auto *mandatory = TvkParentedNodeHandler::CreateAsMandatory(parent, QStringLiteral("M"), inner, QString());
    MockControl control;
    mandatory->SetXMLInputControl(&control);

    EXPECT_EQ(parent->GetState(), vksIrrelevant);
    EXPECT_EQ(parent->GetStateString(), QString());
    EXPECT_FALSE(control.ErrorShown);
}

// Binding only shows the node's text: a control that would write it in
// another form changes nothing until the user edits it.
TEST_F(NodeHandlerTest, BindingANormalisingControlWritesNothing)
{
    Load(QStringLiteral("<R><D>2024-3-5</D></R>"));
    int changes = 0;
    // Counts the document-wide notices of changed node texts, which reveals a write even if it
    // left the same text behind.
    struct Counter
    {
        int *count;
        void Changed(vk::Object *) { ++*count; }
    } counter{&changes};
    Document->SetOnNodeTextChanged(TNotifyEvent(&counter, &Counter::Changed));
    int position = 0;
    auto *date = TvkParentedNodeHandler::Create(Root, QStringLiteral("D"), position);
    MockControl control;
    // Valid dates are shown in ISO form, so 2024-3-5 becomes 2024-03-05. Anything that does not
    // parse is passed through unchanged.
    control.Normalise = [](const QString &v) {
        QDate d;
        return TryParseDateYMD(v, d) ? d.toString(Qt::ISODate) : v;
    };
    date->SetXMLInputControl(&control);
    EXPECT_EQ(control.Value, QStringLiteral("2024-03-05"));
    EXPECT_EQ(date->GetXMLNode().peekText(), QStringLiteral("2024-3-5"));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(date->GetXMLInput());

    // Showing a new text of the node writes nothing either.
    date->SetXMLNodeText(QStringLiteral("2024-4-6"));
    EXPECT_EQ(control.Value, QStringLiteral("2024-04-06"));
    EXPECT_EQ(date->GetXMLNode().peekText(), QStringLiteral("2024-4-6"));
    // One notice for the call itself. If the control's reformatted value were written back, there
    // would be a second one and the node would hold 2024-04-06.
    EXPECT_EQ(changes, 1);

    // The user's edit writes.
    control.Type(QStringLiteral("2024-05-07"));
    EXPECT_EQ(date->GetXMLNode().peekText(), QStringLiteral("2024-05-07"));
    EXPECT_EQ(changes, 2);
}

// A control that reports a change while it is being shown a value (a group
// unchecking its members) writes nothing, also not through another handler
// bound to it.
TEST_F(NodeHandlerTest, AControlReportingWhileItIsShownAValueWritesNothing)
{
    Load(QStringLiteral("<R><A>9</A><B>9</B></R>"));
    int position = 0;
    auto *a = TvkParentedNodeHandler::Create(Root, QStringLiteral("A"), position);
    auto *b = TvkParentedNodeHandler::Create(Root, QStringLiteral("B"), position);
    MockControl control;
    // Shown a value it has no choice for, the control falls back to its empty
    // value and reports it, as an option group does.
    control.Normalise = [&control](const QString &) {
        // Reports a change from inside the showing of a value, so the handlers bound to the
        // control are called while one of them is still passing it a text.
        control.Type(QString());
        return QString();
    };
    // The order matters: with b already bound, the report raised while a's text is being shown
    // reaches b's subscription too. If it were taken for a user's edit, B would lose its 9.
    b->SetXMLInputControl(&control);
    a->SetXMLInputControl(&control);
    EXPECT_EQ(a->GetXMLNode().peekText(), QStringLiteral("9"));
    EXPECT_EQ(b->GetXMLNode().peekText(), QStringLiteral("9"));
}

// A document the program is building takes the value a control starts with
// into an empty node (a group's wording for "nothing chosen"); a node with a
// text, and every node of a document read from a file, is only shown.
TEST_F(NodeHandlerTest, BindingFillsOnlyTheEmptyNodesOfANewDocument)
{
    struct Case
    {
        const char *Name;
        bool New;
        const char *Text;
        const char *Stored;
    };
    // The control turns an empty value into "nothing chosen" in both empty cases. Only the new
    // document stores that wording; the one treated as read from a file keeps its node empty
    // although the control shows the same.
    const Case Cases[] = {
        {"new, empty", true, "", "nothing chosen"},
        {"new, with a text", true, "9", "9"},
        {"read from a file, empty", false, "", ""},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        Load(QStringLiteral("<R><A>%1</A></R>").arg(QLatin1String(C.Text)));
        // Set before the control is bound, since binding is the moment at which the starting value
        // is either taken over or left alone.
        Document->SetNewDocument(C.New);
        int position = 0;
        auto *a = TvkParentedNodeHandler::Create(Root, QStringLiteral("A"), position);
        MockControl control;
        control.Normalise = [](const QString &Value) { return Value.isEmpty() ? QStringLiteral("nothing chosen") : Value; };
        a->SetXMLInputControl(&control);
        EXPECT_EQ(a->GetXMLNode().peekText(), QLatin1String(C.Stored));
    }
}

// An exception from a subscriber does not reach the caller of SetXMLNodeText, does not keep the
// later subscribers from being told and does not undo the new text.
TEST_F(NodeHandlerTest, ChangeSubscriberThatFailsIsDroppedAndTheChangeStands)
{
    Load(QStringLiteral("<R><A>1</A></R>"));
    int position = 0;
    auto *a = TvkParentedNodeHandler::Create(Root, QStringLiteral("A"), position);
    QStringList log;
    struct Subscriber
    {
        QStringList *log;
        QString name;
        bool fail;
        void Changed(vk::Object *)
        {
            // Logged before the throw, so the failing call leaves its trace too.
            log->append(name);
            if (fail)
                throw std::runtime_error("subscriber fails");
        }
    };
    Subscriber failing{&log, QStringLiteral("F"), true}, steady{&log, QStringLiteral("S"), false};
    a->SubscribeToOnChange(TNotifyEvent(&failing, &Subscriber::Changed));
    a->SubscribeToOnChange(TNotifyEvent(&steady, &Subscriber::Changed));
    a->SubscribeToOnChange(TNotifyEvent(&steady, &Subscriber::Changed)); // duplicates allowed

    a->SetXMLNodeText(QStringLiteral("2"));
    a->SetXMLNodeText(QStringLiteral("3"));
    // The first change tells F, S and S, and F is dropped for throwing. The second change tells
    // just the two S entries, which makes five in all.
    EXPECT_EQ(log, QStringList({"F", "S", "S", "S", "S"}));
    EXPECT_EQ(a->GetXMLNode().peekText(), QStringLiteral("3"));

    // Takes away one of the two equal subscriptions, so the next change is logged once.
    a->UnsubscribeFromOnChange(TNotifyEvent(&steady, &Subscriber::Changed));
    log.clear();
    a->SetXMLNodeText(QStringLiteral("4"));
    EXPECT_EQ(log, QStringList({"S"}));
}

// Displays are told when a state is computed, not when a cached one is read. Each notice carries
// the state together with its hint.
TEST_F(NodeHandlerTest, StateDisplaysAreToldEachComputedState)
{
    Load(QStringLiteral("<R><A/></R>"));
    int position = 0;
    auto *a = TvkParentedNodeHandler::CreateAsMandatory(Root, QStringLiteral("A"), position, QStringLiteral("M"));
    MockStateDisplay display;
    a->StateChangeNotification(&display);
    a->StateChangeNotification(&display); // once only
    EXPECT_EQ(a->GetState(), vksError);
    EXPECT_EQ(a->GetState(), vksError); // cached: nobody told again
    a->SetXMLNodeText(QStringLiteral("x"));
    EXPECT_EQ(a->GetState(), vksOK);
    ASSERT_EQ(display.Told.size(), 2u);
    EXPECT_EQ(display.Told[0], std::make_pair(vksError, QStringLiteral("M")));
    EXPECT_EQ(display.Told[1], std::make_pair(vksOK, QString()));

    {
        // Destroyed at the end of this block while still registered, so the recomputation below
        // must not call it.
        MockStateDisplay shortLived;
        a->StateChangeNotification(&shortLived);
    }
    a->InvalidateState();
    EXPECT_EQ(a->GetState(), vksOK) << "a freed display is forgotten";
    // The state was vksOK before and still is, yet the display is told a third time: a
    // recomputation counts, not a difference in the result.
    EXPECT_EQ(display.Told.size(), 3u);
}

// A page unbinding its controls from inside a notice is the last user of the
// handler's rarely used parts: they must outlive the walk that told it.
TEST_F(NodeHandlerTest, AListenerThatUnbindsTheControlWhileBeingToldEndsTheWalkSafely)
{
    Load(QStringLiteral("<R><A>1</A></R>"));
    int position = 0;
    auto *a = TvkParentedNodeHandler::Create(Root, QStringLiteral("A"), position);
    MockControl control;

    // Withdraws its own subscription and unbinds the control while the handler is still walking
    // its subscribers. Nothing may be left that the rest of the walk would read after it has been
    // freed.
    struct ChangeListener
    {
        TvkNodeHandler *Handler;
        int Calls = 0;
        void Changed(vk::Object *)
        {
            ++Calls;
            Handler->UnsubscribeFromOnChange(TNotifyEvent(this, &ChangeListener::Changed));
            Handler->SetXMLInputControl(nullptr);
        }
    } changes{a};
    a->SetXMLInputControl(&control);
    a->SubscribeToOnChange(TNotifyEvent(&changes, &ChangeListener::Changed));
    a->SetXMLNodeText(QStringLiteral("2"));
    EXPECT_EQ(changes.Calls, 1);
    EXPECT_EQ(a->GetXMLInputControl(), nullptr);

    // The first display told withdraws both, so the walk meets an empty list.
    class StateListener : public MockStateDisplay
    {
    public:
        TvkNodeHandler *Handler = nullptr;
        IStateHandler *Other = nullptr;
        // Records the notice first, then takes this display, the other one and the control away
        // from the handler that is in the middle of telling them.
        void SetVKStateAndHint(TvkState Value, const QString &Hint) override
        {
            MockStateDisplay::SetVKStateAndHint(Value, Hint);
            Handler->RemoveStateChangeNotification(this);
            if (Other)
                Handler->RemoveStateChangeNotification(Other);
            Handler->SetXMLInputControl(nullptr);
        }
    } first, second;
    first.Handler = second.Handler = a;
    first.Other = &second;
    a->SetXMLInputControl(&control);
    // Registered before second, so first is told first and removes second before its turn comes.
    // That is why second ends with no notices at all.
    a->StateChangeNotification(&first);
    a->StateChangeNotification(&second);
    a->InvalidateState();
    EXPECT_EQ(a->GetState(), vksOK);
    EXPECT_EQ(first.Told.size(), 1u);
    EXPECT_EQ(second.Told.size(), 0u);

    // Bound again after all that, the control shows and writes as before.
    a->SetXMLInputControl(&control);
    EXPECT_EQ(control.Value, QStringLiteral("2"));
    control.Type(QStringLiteral("3"));
    EXPECT_EQ(a->GetXMLNode().peekText(), QStringLiteral("3"));
}

// Removing an element also drops the handlers of everything beneath it, including attributes and
// elements whose direct parent has no handler. HandlerCount makes any leftover visible.
TEST_F(NodeHandlerTest, RemovingChildren)
{
    Load(QStringLiteral("<R><A n='1'><B>x</B><!--c-->text<Loose><Deep/></Loose></A><Other/></R>"));
    int position = 0;
    auto *a = TvkParentedNodeHandler::Create(Root, QStringLiteral("A"), position);
    auto *attribute = TvkParentedNodeHandler::CreateAttributed(a, QStringLiteral("n"));
    int inner = 0;
    TvkParentedNodeHandler::Create(a, QStringLiteral("B"), inner);
    Document->RegisterNode(a->GetXMLNode().child(3).child(0)); // a handler under an element without one
    auto *other = TvkParentedNodeHandler::Create(Root, QStringLiteral("Other"), position);
    const int before = Document->HandlerCount();
    // The six are the root, A, its attribute n, B, Deep and Other. Loose has no handler of its
    // own, so Deep cannot be found by going from handler to handler.
    ASSERT_EQ(before, 6);

    int innerOther = 0;
    auto *stranger = TvkParentedNodeHandler::Create(other, QStringLiteral("S"), innerOther);
    // S is a child of Other and not of the root, so the root refuses to remove it. The failed call
    // leaves its handler in place, which makes seven.
    EXPECT_EQ(RaisedMessage([&] { Root->RemoveChild(stranger); }), QStringLiteral("Child remove error"));
    EXPECT_EQ(Document->HandlerCount(), before + 1);

    // Everything under A goes: its attribute's handler and the deep one too.
    Root->RemoveChild(a);
    EXPECT_EQ(ChildNames(RootNode()), QStringList({"Other"}));
    // Four of the seven went with A: its own, those of n and B, and the one of Deep. The root,
    // Other and S remain.
    EXPECT_EQ(Document->HandlerCount(), 3);
    (void)attribute;

    Root->RemoveAllChildren();
    EXPECT_EQ(RootNode().childCount(), 0);
    // The root's own handler stays, as only what is below it is removed.
    EXPECT_EQ(Document->HandlerCount(), 1);
}

// Covers adding attributes that do or do not exist yet, and finding attributes and children by
// name. A child lookup returns a handler, so an element without one gives null.
TEST_F(NodeHandlerTest, AttributesAndNamedLookups)
{
    Load(QStringLiteral("<R a='1'><X/><Y/><X/></R>"));
    IvkXMLHandlerComponent *existing = Root->AddAttribute(QStringLiteral("a"), false, QStringLiteral("1"),
                                                          QStringLiteral("1"), false);
    EXPECT_EQ(RootNode().attribute(QStringLiteral("a")), QStringLiteral("1"));
    // The attribute already holds the value passed in, so the handler does not count as changed.
    EXPECT_FALSE(existing->Changed());
    IvkXMLHandlerComponent *added =
        Root->AddAttribute(QStringLiteral("b"), true, QString(), QStringLiteral("v"), false);
    EXPECT_EQ(RootNode().attributeAt(1).localName(), QStringLiteral("b"));
    EXPECT_EQ(Root->GetAttribute(QStringLiteral("b")), added);
    EXPECT_EQ(Root->GetAttribute(QStringLiteral("zz")), nullptr);
    EXPECT_EQ(added->ParentNode(), static_cast<IvkXMLHandlerComponent *>(Root));

    int position = 0;
    // Gives a handler to the first X only, which the scan below depends on.
    Root->AutoChild(QStringLiteral("X"), position, false, QString(), QString(), false, QString());
    int scan = 0;
    EXPECT_EQ(Root->GetChild(QStringLiteral("X"), scan), Root->GetHandler(RootNode().child(0)));
    EXPECT_EQ(scan, 1);
    EXPECT_EQ(Root->GetChild(QStringLiteral("X"), scan), nullptr) << "the second X has no handler";
    // From 1 the scan passes Y and stops at the second X at index 2. The position moves behind it
    // to 3 even though the result is null, so a caller can tell this case from finding no such
    // element at all.
    EXPECT_EQ(scan, 3);
    EXPECT_EQ(Root->GetChild(QStringLiteral("X"), scan), nullptr);
    EXPECT_EQ(scan, 3) << "nothing found leaves the position";
}

// Clear returns whether it altered the text: x becomes d on the first call, and the second finds d
// already there. With the default back in place, the handler no longer counts as changed.
TEST_F(NodeHandlerTest, ClearRestoresTheDefault)
{
    Load(QStringLiteral("<R><A>x</A><B/></R>"));
    int position = 0;
    auto *a = TvkParentedNodeHandler::Create(Root, QStringLiteral("A"), position);
    a->SetDefaultValue(QStringLiteral("d"));
    EXPECT_TRUE(a->Clear());
    EXPECT_EQ(a->GetXMLNode().peekText(), QStringLiteral("d"));
    EXPECT_FALSE(a->Clear());
    EXPECT_FALSE(a->Changed());
}

// While printing, the handler reports no control and gives up its subscription, but remembers what
// was bound. Leaving the mode binds the same control again with exactly one subscription, not a
// second one on top.
TEST_F(NodeHandlerTest, PrintingModeParksAndRestoresTheControl)
{
    Load(QStringLiteral("<R><A>x</A></R>"));
    int position = 0;
    auto *a = TvkParentedNodeHandler::Create(Root, QStringLiteral("A"), position);
    MockControl control;
    a->SetXMLInputControl(&control);
    Document->SetInPrintingMode(true);
    EXPECT_EQ(a->GetXMLInputControl(), nullptr);
    EXPECT_TRUE(control.Handlers.empty());
    Document->SetInPrintingMode(false);
    EXPECT_EQ(a->GetXMLInputControl(), &control);
    EXPECT_EQ(control.Handlers.size(), 1u);
}

// Every order of freeing and unbinding leaves no pointer behind; the
// sanitizer build turns a dangling one into a failure.
TEST(NodeHandlerLifetime, ControlsHandlersAndDocumentsGoInAnyOrder)
{
    enum Step { FreeControl, FreeDocument, Unbind, Print, StopPrinting, Edit, FreeDisplay, ReadState };
    struct Case
    {
        const char *name;
        std::vector<Step> steps;
    };
    // The parked cases matter because a handler in printing mode still remembers a control it no
    // longer reports. If that control is freed meanwhile, StopPrinting must not bring the old
    // pointer back.
    const Case cases[] = {
        {"control first", {FreeControl, Edit, ReadState, FreeDocument}},
        {"document first", {FreeDocument, Edit, FreeControl}},
        {"unbind, then control, then document", {Unbind, FreeControl, ReadState, FreeDocument}},
        {"unbind, then document, then control", {Unbind, FreeDocument, FreeControl}},
        {"control freed while parked", {Print, FreeControl, StopPrinting, ReadState, FreeDocument}},
        {"document freed while parked", {Print, FreeDocument, FreeControl}},
        {"display first", {FreeDisplay, ReadState, FreeControl, FreeDocument}},
        {"document before display", {ReadState, FreeDocument, FreeDisplay, FreeControl}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TvkDocument> document = LoadDocument(QStringLiteral("<R><A>x</A><B/></R>"));
        TvkNodeHandler *root = document->GetDocumentElementHandler();
        int position = 0;
        auto *a = TvkParentedNodeHandler::Create(root, QStringLiteral("A"), position);
        auto *b = TvkParentedNodeHandler::Create(root, QStringLiteral("B"), position);
        // Held by unique_ptr so that a step can free them at any point. In the six cases without
        // FreeDisplay, the display goes at the end of the iteration and so outlives the document.
        auto control = std::make_unique<MockControl>();
        auto display = std::make_unique<MockStateDisplay>();
        a->SetXMLInputControl(control.get());
        b->SetXMLInputControl(control.get()); // one control, two handlers
        // The display is registered with two handlers and the control bound to two, so freeing
        // either has to clear several references at once.
        a->StateChangeNotification(display.get());
        root->StateChangeNotification(display.get());
        for (Step step : c.steps) {
            switch (step) {
            case FreeControl:
                control.reset();
                break;
            case FreeDocument:
                document.reset();
                break;
            // Like Print and StopPrinting, this step uses the document or its handlers without a
            // check, so a case has to place it before FreeDocument.
            case Unbind:
                a->SetXMLInputControl(nullptr);
                b->SetXMLInputControl(nullptr);
                break;
            case Print:
                document->SetInPrintingMode(true);
                break;
            case StopPrinting:
                document->SetInPrintingMode(false);
                break;
            case Edit:
                // Edits from whichever side still exists. After FreeDocument the control must find
                // no subscriber to call, and after FreeControl the new text must not be shown in a
                // control that is gone.
                if (control)
                    control->Type(QStringLiteral("új"));
                if (document)
                    a->SetXMLNodeText(QStringLiteral("más"));
                break;
            case FreeDisplay:
                display.reset();
                break;
            case ReadState:
                // Both handlers that know the display are invalidated, since a cached state would
                // tell nobody and a pointer to a freed display would go unnoticed.
                if (document) {
                    root->InvalidateState();
                    a->InvalidateState();
                    (void)root->GetState();
                }
                break;
            }
        }
        if (control) {
            EXPECT_TRUE(control->Handlers.empty() || document);
        }
    }
}
