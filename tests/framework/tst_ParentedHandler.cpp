/*
 * Loads small XML strings, builds node handlers over them and compares the resulting tree, states
 * and messages with expected values; a few tests call the text, choice and date helpers directly.
 * The tests with a document take its root handler first and pass a position counter by reference;
 * creating a child handler moves that counter past its node, so children must be created in schema
 * order. The document has to outlive the handlers, which the tests hold as raw pointers and never
 * delete. Calls that should raise go through RaisedMessage, which turns the exception into
 * comparable text.
 */
#include "ModelTestSupport.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"

#include <gtest/gtest.h>

using namespace modeltest;
using vk::xml::Node;

namespace {

// A typed handler with the children A, B and C in that order.
class TABC : public TvkParentedNodeHandler
{
public:
    // P counts among the children of this node, while Position counts among the children of the
    // parent, so the two must not be mixed. Create either adopts a child or makes one and moves P
    // past it, which makes the order of the three calls the schema order.
    TABC(IvkXMLHandlerComponent *Parent, const QString &NodeName, int &Position)
        : TvkParentedNodeHandler(Parent, NodeName, Position)
    {
        int P = 0;
        A = Create(this, QStringLiteral("A"), P);
        B = Create(this, QStringLiteral("B"), P);
        C = Create(this, QStringLiteral("C"), P);
        FinalPosition = P;
        // Has to come last. With A, B and C placed, P is 3, so an element or text at index 3 or
        // later is foreign and raises. Run earlier, the check would refuse children still waiting
        // to be adopted.
        CheckNoUnexpectedNode(GetXMLNode(), P);
    }
    TvkParentedNodeHandler *A, *B, *C;
    // Keeps the local counter for the tests, as P is gone after construction.
    int FinalPosition;
};

// An input control that also carries the changed mark.
class MockTrackingControl : public MockControl, public IChangeTracker, public IPopupExtendable
{
public:
    bool GetVáltozott() override { return Mark; }
    void SetVáltozott(bool Value) override { Mark = Value; }
    bool GetExtendedPopup() override { return Extended; }
    void SetExtendedPopup(bool Value) override { Extended = Value; }
    // Public so that a test can set the mark as a user would, and read what binding wrote into it.
    // Assigning it notifies nobody: the handler picks the value up with the next Type call.
    bool Mark = false;
    bool Extended = false;
};

} // namespace

TEST(ParentedHandler, TypedConstructorAdoptsChildrenInSchemaOrder)
{
    // C stands before A, and a comment separates A from B, so matching by index alone would fail.
    // Adoption has to move the elements to 0, 1 and 2, which pushes the comment behind them.
    auto document = LoadDocument(QStringLiteral("<R><X><C>c</C><A>a</A><!--note--><B>b</B></X></R>"));
    TvkNodeHandler *root = document->GetDocumentElementHandler();
    int position = 0;
    TABC *x = TvkParentedNodeHandler::Create<TABC>(root, QStringLiteral("X"), position);

    EXPECT_EQ(ChildNames(x->GetXMLNode()), QStringList({"A", "B", "C", "#comment"}));
    EXPECT_EQ(x->FinalPosition, 3);
    // The outer counter moves by one for X itself, however many children X has.
    EXPECT_EQ(position, 1);
    for (TvkParentedNodeHandler *child : {x->A, x->B, x->C})
        EXPECT_EQ(child->GetCreationMethod(), xcmLoaded);
    // The texts prove that the loaded nodes were moved and not replaced by new, empty ones.
    EXPECT_EQ(x->A->GetXMLNode().peekText(), QStringLiteral("a"));
    EXPECT_EQ(x->C->GetXMLNode().peekText(), QStringLiteral("c"));
    EXPECT_EQ(x->C->IndexOfXMLNode(), 2);
    EXPECT_EQ(x->GetCreationMethod(), xcmLoaded);
}

TEST(ParentedHandler, MissingChildrenAreCreatedInPlace)
{
    // Only B is present, so A must be inserted before it and C after it. The position is 1 after
    // the first X; the second Create starts there, finds Y and inserts a new X in front of it.
    auto document = LoadDocument(QStringLiteral("<R><X><B>b</B></X><Y/></R>"));
    int position = 0;
    TABC *x = TvkParentedNodeHandler::Create<TABC>(document->GetDocumentElementHandler(), QStringLiteral("X"),
                                                   position);
    EXPECT_EQ(ChildNames(x->GetXMLNode()), QStringList({"A", "B", "C"}));
    EXPECT_EQ(x->A->GetCreationMethod(), xcmCreated);
    EXPECT_EQ(x->B->GetCreationMethod(), xcmLoaded);
    EXPECT_EQ(x->C->GetCreationMethod(), xcmCreated);
    // A second X does not exist yet: it is created where it belongs, before Y.
    TABC *second = TvkParentedNodeHandler::Create<TABC>(document->GetDocumentElementHandler(),
                                                        QStringLiteral("X"), position);
    EXPECT_EQ(second->GetCreationMethod(), xcmCreated);
    EXPECT_EQ(ChildNames(document->GetXMLDocument()->documentElement()), QStringList({"X", "X", "Y"}));
}

TEST(ParentedHandler, ForeignContentFailsTheLoad)
{
    struct Case
    {
        const char *name;
        QString xml;
        QString message;
    };
    // In the first row the first A, B and C take 0 to 2 and the second A is left at index 3, where
    // the closing check names it. Q likewise ends up behind the three expected children. Plain
    // text has no element name, so its message stops before the colon. Comments may remain after
    // the last child.
    const Case cases[] = {
        {"second copy of a single element", "<R><X><A/><B/><C/><A/></X></R>", "Hibás XML elem: <A>"},
        {"element the schema lacks", "<R><X><A/><Q/><B/><C/></X></R>", "Hibás XML elem: <Q>"},
        {"text where a structure is expected", "<R><X>plain text</X></R>", "Hibás XML elem"},
        {"only comments left", "<R><X><A/><B/><C/><!--a--><!--b--></X></R>", "<no exception>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto document = LoadDocument(c.xml);
        TvkNodeHandler *root = document->GetDocumentElementHandler();
        // The handler is created inside the lambda because its constructor is what raises; the
        // root handler already exists and stays usable for the checks below.
        const QString raised = RaisedMessage([&] {
            int position = 0;
            TvkParentedNodeHandler::Create<TABC>(root, QStringLiteral("X"), position);
        });
        EXPECT_EQ(raised, c.message);
        // Only a failed load is followed up. child(0) is X: its node is still in the tree, but no
        // handler may be registered for it, or the document would hand out a pointer to an object
        // that was never completed.
        if (c.message != QStringLiteral("<no exception>")) {
            // The failed handler left the document; its children are the document's until it goes.
            EXPECT_EQ(document->GetHandler(document->GetXMLDocument()->documentElement().child(0)), nullptr);
        }
    }
}

TEST(ParentedHandler, UnexpectedNodeCheck)
{
    // The children are the comment at 0, E at 1 and the text at 2; the attribute takes no index.
    auto document = LoadDocument(QStringLiteral("<R a='1'><!--c--><E/>text</R>"));
    const Node root = document->GetXMLDocument()->documentElement();
    struct Case
    {
        int position;
        bool unexpected;
        QString name;
    };
    // From 0 the comment is skipped and E is found. From 2 the text is unexpected but nameless. 3
    // is just past the last child, and 9 shows that a position far beyond the end is accepted and
    // finds nothing.
    const Case cases[] = {{0, true, "E"}, {1, true, "E"}, {2, true, ""}, {3, false, ""}, {9, false, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        // A leftover value shows that the name is overwritten in each row, also when nothing
        // unexpected is found.
        QString name = QStringLiteral("stale");
        EXPECT_EQ(HasUnexpectedNode(root, c.position, &name), c.unexpected);
        EXPECT_EQ(name, c.name);
    }
    EXPECT_EQ(RaisedMessage([] { RaiseBadXMLElement(); }), QStringLiteral("Hibás XML elem"));
    EXPECT_EQ(RaisedMessage([] { RaiseBadXMLElement(QStringLiteral("Cím")); }), QStringLiteral("Hibás XML elem: <Cím>"));
}

TEST(ParentedHandler, AttributedHandlers)
{
    auto document = LoadDocument(QStringLiteral("<R kept='v'/>"));
    TvkNodeHandler *root = document->GetDocumentElementHandler();
    // Attributes have no order, so no position is passed. An existing attribute is adopted with
    // its value, and a missing one is added to the element at once.
    auto *kept = TvkParentedNodeHandler::CreateAttributed(root, QStringLiteral("kept"));
    auto *made = TvkParentedNodeHandler::CreateAttributed(root, QStringLiteral("made"));
    const Node rootNode = document->GetXMLDocument()->documentElement();
    EXPECT_EQ(kept->GetXMLNode().peekText(), QStringLiteral("v"));
    EXPECT_TRUE(rootNode.hasAttribute(QStringLiteral("made"))) << "exists, empty, from construction on";
    EXPECT_EQ(rootNode.attribute(QStringLiteral("made")), QString());

    int changes = 0;
    struct Counter
    {
        int *count;
        void Changed(vk::Object *) { ++*count; }
    } counter{&changes};
    // The counter is declared after the document and so is destroyed before it. The subscription
    // must be removed with the same object and method pair, or the root would keep an event that
    // points to a dead object.
    root->SubscribeToOnChange(TNotifyEvent(&counter, &Counter::Changed));
    made->SetXMLNodeText(QStringLiteral("x"));
    EXPECT_EQ(changes, 1) << "an attribute reports to its owner";
    root->UnsubscribeFromOnChange(TNotifyEvent(&counter, &Counter::Changed));

    // Only an element can own attributes.
    EXPECT_EQ(RaisedMessage([&] { TvkParentedNodeHandler::CreateAttributed(kept, QStringLiteral("x")); }),
              QStringLiteral("Hibás XML elem"));
}

TEST(ParentedHandler, MandatoryAndConstant)
{
    auto document = LoadDocument(QStringLiteral("<R><A/><B/><C/></R>"));
    TvkNodeHandler *root = document->GetDocumentElementHandler();
    int position = 0;
    // An empty message selects the built-in text, as the state string below shows; a given one, as
    // for B, replaces it.
    auto *a = TvkParentedNodeHandler::CreateAsMandatory(root, QStringLiteral("A"), position, QString());
    auto *b = TvkParentedNodeHandler::CreateAsMandatory(root, QStringLiteral("B"), position, QStringLiteral("Saját"));
    auto *c = TvkParentedNodeHandler::Create(root, QStringLiteral("C"), position);
    // Writes the value into the node and makes the handler mandatory, yet does not count as a
    // change, so a fixed value does not make a fresh document look edited.
    c->MakeConstant(QStringLiteral("42"));

    EXPECT_EQ(a->GetState(), vksError);
    EXPECT_EQ(a->GetStateString(), QStringLiteral("Az érték megadása kötelező."));
    EXPECT_EQ(b->GetState(), vksError);
    EXPECT_EQ(b->GetStateString(), QStringLiteral("Saját"));
    EXPECT_TRUE(c->GetMandatory());
    EXPECT_FALSE(c->Changed());
    EXPECT_EQ(c->GetState(), vksOK) << "a constant is always valid";
    EXPECT_EQ(c->GetXMLNode().peekText(), QStringLiteral("42"));
    // The handler is mandatory already, so this call just replaces the message.
    c->MakeMandatory(QStringLiteral("új üzenet"));
    EXPECT_EQ(c->GetMandatoryMessage(), QStringLiteral("új üzenet"));
}

TEST(ParentedHandler, AllowedCharacters)
{
    struct Case
    {
        const char *name;
        QString text;
        bool allowed;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"leading blank", " Kiss", false},
        {"two-word Hungarian name", "Őrffy Ünőke Éva", true},
        {"every accented letter", "ÁÉÍÓŐÖÚŰÜáéíóőöúűüäÄß", true},
        {"punctuation", "!\"&'()*+-./,:;@?#$%=[]_{|}<>^~§ 0123456789", true},
        {"tab inside", "Kiss\tJános", false},
        {"backslash at the end", "Kiss\\", false},
        {"backslash at the start", "\\Kiss", false},
        {"a letter outside the set", "Łukasz", false},
        {"no-break space", "1\u00A0000", false},
        {"trailing blank", "Kiss ", true},
        {"line break", "a\r\nb", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HasOnlyAllowedCharacters(c.text), c.allowed);
    }
}

TEST(ParentedHandler, ExclusiveChoice)
{
    struct Case
    {
        bool requireOne;
        // An initializer_list does not own its values. They live as long as the table because they
        // are written inside its initializer; assigning a new list to a row later would leave it
        // dangling.
        std::initializer_list<bool> flags;
        bool result;
    };
    // Two or more set flags fail whatever requireOne says; the parameter decides just the case of
    // none set. An empty list counts as none set, so it gives false with true and true with false.
    const Case cases[] = {
        {true, {false, false, false}, false}, {false, {false, false, false}, true},
        {true, {false, true, false}, true},   {false, {false, true, false}, true},
        {true, {true, true, false}, false},   {false, {true, false, true}, false},
        {true, {}, false},                    {false, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.requireOne << " / " << c.flags.size());
        EXPECT_EQ(IsExclusiveChoice(c.requireOne, c.flags), c.result);
    }
}

TEST(ParentedHandler, DateParsing)
{
    struct Case
    {
        QString text;
        bool valid;
        QDate date;
    };
    // Month and day may have one or two digits, so 2024-3-5 passes and 2024-003-05 does not; the
    // year needs four. The calendar is checked as well: 29 February exists in 2024 but not in
    // 2023. Full-width digits are refused although Unicode classes them as digits.
    const Case cases[] = {
        {"2024-03-05", true, QDate(2024, 3, 5)},  {"2024-3-5", true, QDate(2024, 3, 5)},
        {"2024-12-31", true, QDate(2024, 12, 31)}, {"2024-02-29", true, QDate(2024, 2, 29)},
        {"2023-02-29", false, {}},                 {"2024-13-01", false, {}},
        {"2024.03.05", false, {}},                 {"2024-03-05 ", false, {}},
        {"24-03-05", false, {}},                   {"2024-003-05", false, {}},
        {"2024-03", false, {}},                    {"", false, {}},
        {"2024-0-05", false, {}},                  {"2024-03-05-01", false, {}},
        {"２０２４-03-05", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QDate date;
        EXPECT_EQ(TryParseDateYMD(c.text, date), c.valid);
        // The date is compared only after success; the table makes no promise about its value
        // after a failure.
        if (c.valid) {
            EXPECT_EQ(date, c.date);
        }
    }
}

TEST(ParentedHandler, DateHandlerChecksOnlyFilledDates)
{
    struct Case
    {
        QString text;
        TvkState state;
        QString hint;
    };
    // An empty text is irrelevant and not an error, because the handler is not mandatory. The
    // trailing blank fails here as it does in the parser.
    const Case cases[] = {
        {"2024-03-05", vksOK, ""},
        {"2024-03-05 ", vksError, "A dátum kitöltése nem megfelelő."},
        {"2024.03.05", vksError, "A dátum kitöltése nem megfelelő."},
        {"2024-13-01", vksError, "A dátum kitöltése nem megfelelő."},
        {"", vksIrrelevant, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto document = LoadDocument(QStringLiteral("<R><D/></R>"));
        int position = 0;
        auto *date = TvkParentedNodeHandler::Create<TDátum>(document->GetDocumentElementHandler(),
                                                            QStringLiteral("D"), position);
        EXPECT_TRUE(date->GetXMLInput());
        // Fatal on purpose, unlike the checks around it: a date handler must come with its
        // Változott handler.
        ASSERT_NE(date->Változott, nullptr);
        date->SetXMLNodeText(c.text);
        EXPECT_EQ(date->GetState(), c.state);
        EXPECT_EQ(date->GetStateString(), c.hint);
    }
}

TEST(ParentedHandler, CharacterCheckOfCourtFormInput)
{
    struct Case
    {
        const char *name;
        TDocumentType type;
        bool bound;
        QString text;
        TvkState state;
        QString hint;
    };
    // The check needs both a bound control and one of the three document types shown with an error
    // or a valid text. With the same tabbed text, dtNone or a missing control gives vksOK. The
    // hint ends with the node name in brackets.
    const Case cases[] = {
        {"valid text", dtRegistration, true, "Kiss János", vksOK, ""},
        {"tab", dtChange, true, "Kiss\tJános", vksError, "Érvénytelen karakter a beviteli mezőben. (Név)"},
        {"leading blank", dtReservation, true, " Kiss", vksError, "Érvénytelen karakter a beviteli mezőben. (Név)"},
        {"other documents do not check", dtNone, true, "Kiss\tJános", vksOK, ""},
        {"unbound text is not checked", dtRegistration, false, "Kiss\tJános", vksOK, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto document = LoadDocument(QStringLiteral("<R><Név/></R>"));
        document->SetDocumentType(c.type);
        document->SetXMLInputErrorsDisplayed(true);
        int position = 0;
        auto *name = TvkParentedNodeHandler::Create(document->GetDocumentElementHandler(), QStringLiteral("Név"),
                                                    position);
        MockControl control;
        if (c.bound)
            name->SetXMLInputControl(&control);
        name->SetXMLNodeText(c.text);
        EXPECT_EQ(name->GetState(), c.state);
        EXPECT_EQ(name->GetStateString(), c.hint);
        // In the unbound row the control was never attached and keeps its initial value, which
        // fits because that row expects no error.
        EXPECT_EQ(control.ErrorShown, c.state == vksError);
        if (c.state == vksError) {
            EXPECT_EQ(control.ErrorText, c.hint);
        }
    }
}

TEST(ParentedHandler, ChangedMarkTravelsWithTheControl)
{
    struct Case
    {
        const char *name;
        QString attribute;
        bool mark;
    };
    // The attribute is read leniently: 1, "true" in any letter case and a non-zero number such as
    // 2.5 set the mark. Zero, the empty text and other words clear it, even "igen", the Hungarian
    // yes.
    const Case cases[] = {
        {"one", "1", true},  {"True any case", "tRuE", true}, {"non-zero number", "2.5", true},
        {"zero", "0", false}, {"empty", "", false},             {"word", "igen", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto document =
            LoadDocument(QStringLiteral("<R><N Változott='%1'>x</N></R>").arg(c.attribute));
        int position = 0;
        auto *input = TvkParentedNodeHandler::Create<TvkParentedInputNH>(document->GetDocumentElementHandler(),
                                                                         QStringLiteral("N"), position);
        MockTrackingControl control;
        // Binding carries the loaded mark from the XML to the control and switches on its extended
        // popup, so both can be checked without any typing.
        input->SetXMLInputControl(&control);
        EXPECT_TRUE(control.Extended);
        EXPECT_EQ(control.Mark, c.mark);
    }

    // The second half tests the other direction, from control to XML. N has no Változott attribute
    // here, yet the handler for it exists after creation and can be read below.
    auto document = LoadDocument(QStringLiteral("<R><N>x</N></R>"));
    int position = 0;
    auto *input = TvkParentedNodeHandler::Create<TvkParentedInputNH>(document->GetDocumentElementHandler(),
                                                                     QStringLiteral("N"), position);
    MockTrackingControl control;
    input->SetXMLInputControl(&control);
    // The mark must be set before Type, since the change of text is what makes the handler read
    // it.
    control.Mark = true;
    control.Type(QStringLiteral("y"));
    EXPECT_EQ(input->Változott->GetXMLNode().peekText(), QStringLiteral("1"));
    control.Mark = false;
    control.Type(QStringLiteral("z"));
    // A cleared mark is stored as empty text and not as 0; the table above reads both as false.
    EXPECT_EQ(input->Változott->GetXMLNode().peekText(), QString());
}
