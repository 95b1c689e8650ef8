// Repeated elements: padding to the minimum, adding and deleting with their
// elements, the mandatory flags that follow the count, and when a list counts
// as filled.

#include "FoundingTestSupport.h"

using namespace foundingtest;

// Both the handler list and the XML children are checked after each change, because adding or
// removing an item has to keep the two in step.
TEST(LOSequence, MembersKeepTheirMinimum)
{
    std::unique_ptr<TvkDocument> document = NewLODocument(tlotKftTársaságiSzerződés);
    TLOSequence &members = *LODocumentRoot(*document)->KftTársaságiSzerződés->Tagok->Tag;
    ASSERT_EQ(members.Count(), 2);
    // Two is the minimum for this list, so a new document starts exactly at it: nothing may be
    // deleted, but more may be added.
    EXPECT_FALSE(members.CanDelete());
    EXPECT_TRUE(members.CanAdd());
    // Taken before the third item exists, so the later comparison shows that Remove gives back
    // every handler the item brought, not just its own.
    const int handlers = document->HandlerCount();
    TLOParentedNodeHandler *third = members.AddNewItemAfter(members[1]);
    EXPECT_EQ(members.Count(), 3);
    // The new item lands directly behind the given one: after index 1 comes index 2.
    EXPECT_EQ(members.IndexOf(third), 2);
    // The third item is above the minimum and could be deleted, yet while it is there it must be
    // filled in like the first two.
    EXPECT_TRUE(third->GetMandatory());
    EXPECT_EQ(third->GetMandatoryMessage(), "A tag adatainak megadása kötelező.");
    EXPECT_TRUE(members.CanDelete());
    // This node is a handle on the live tree, so the same variable shows the children again after
    // Remove below.
    const vk::xml::Node tagok = LODocumentRoot(*document)->KftTársaságiSzerződés->Tagok->GetXMLNode();
    EXPECT_EQ(ChildNames(tagok), QStringList({"Tag", "Tag", "Tag"}));
    // Deleting drops the element and every handler below it.
    members.Remove(third);
    EXPECT_EQ(ChildNames(tagok), QStringList({"Tag", "Tag"}));
    EXPECT_EQ(document->HandlerCount(), handlers);
    // Inserting before the first puts the element first too.
    TLOParentedNodeHandler *first = members.InsertNewItemBefore(members[0]);
    // IndexOf gives the place in the handler list and IndexOfXMLNode the place in the XML. Both
    // must be 0, or the saved order would differ from the listed one.
    EXPECT_EQ(members.IndexOf(first), 0);
    EXPECT_EQ(first->IndexOfXMLNode(), 0);
}

// Here the minimum is one item. A single empty item is quiet, a second one makes both mandatory,
// and removing it lifts the flag again.
TEST(LOSequence, OptionalItemsBecomeMandatoryFromTheSecondOn)
{
    std::unique_ptr<TvkDocument> document = NewLODocument(tlotKftTársaságiSzerződés);
    TCégTelephelyek *sites = LODocumentRoot(*document)->KftTársaságiSzerződés->ÁltalánosAdatok->CégTelephelyek;
    TLOSequence &list = *sites->Telephely;
    const QString message = "A további telephely megadása kötelező, vagy az elem törlendő.";
    ASSERT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.CanDelete());
    // One empty item does not count as a change. A second item does, even while empty, and so does
    // text in the only item.
    EXPECT_FALSE(list.Changed());
    EXPECT_EQ(list[0]->GetState(), vksIrrelevant);

    TLOParentedNodeHandler *second = list.AddNewItemAfter(list[0]);
    EXPECT_TRUE(list.Changed());
    // The loop includes the first item on purpose: adding the second must also turn the earlier
    // one from irrelevant into an error.
    for (TLOParentedNodeHandler *site : list.List())
        EXPECT_EQ(StateOf(site), (TStateHint{vksError, message}));
    // The enclosing element takes over the state and the message of its items.
    EXPECT_EQ(StateOf(sites), (TStateHint{vksError, message}));

    list.Remove(second);
    // The count is back to 1, so the item that stays must lose the mandatory flag it got when the
    // second was added. Otherwise an untouched list would keep reporting an error.
    EXPECT_FALSE(list[0]->GetMandatory());
    EXPECT_EQ(list[0]->GetState(), vksIrrelevant);
    EXPECT_FALSE(list.Changed());
    // One filled item makes the list filled.
    SetText(*document, "ÁltalánosAdatok/CégTelephelyek/Telephely/TagoltCím/Hely", "Pécs");
    // The count is still 1 here, so Changed cannot rest on the number of items alone; text deeper
    // inside an item counts too.
    EXPECT_TRUE(list.Changed());
    EXPECT_EQ(list[0]->GetState(), vksOK);
}

// Binding a document pads short lists in the XML itself, so the elements are counted in the tree
// and not through the handlers.
TEST(LOSequence, LoadedListsArePaddedAndKeepEveryItem)
{
    struct Case
    {
        const char *name;
        QString content;
        const char *path;
        // Number of child elements expected below the path once the document is bound, padding
        // included.
        int count;
    };
    const Case cases[] = {
        {"one member padded to two", "<Tagok><Tag/></Tagok>", "Tagok", 2},
        {"four members kept", "<Tagok><Tag/><Tag/><!--x--><Tag/><Tag/></Tagok>", "Tagok", 4},
        {"three sites", "<ÁltalánosAdatok><CégTelephelyek><Telephely/><Telephely/><Telephely/></CégTelephelyek>"
                        "</ÁltalánosAdatok>",
         "ÁltalánosAdatok/CégTelephelyek", 3},
        {"joint group of one name padded", "<EgyüttesKépviselet><Együttes><Név>A</Név></Együttes></EgyüttesKépviselet>",
         "EgyüttesKépviselet/Együttes", 2},
    };
    for (const Case &c : cases) {
        // A fresh document for each row, since binding changes the tree it is given.
        std::unique_ptr<TvkDocument> document = Bind(FormFile("KftTársaságiSzerződés", c.content));
        const vk::xml::Node parent = At(LODocumentRoot(*document)->CompanyForm()->GetXMLNode(), c.path);
        // Counts child elements of whatever name but skips other nodes. In the second row the
        // parent has five children, four Tag elements and a comment, and the count must be 4.
        int elements = 0;
        for (vk::xml::Node child = parent.firstChild(); !child.isNull(); child = child.nextSibling())
            elements += child.isElement() ? 1 : 0;
        EXPECT_EQ(elements, c.count) << c.name;
    }
}

// Two lists are nested here with different minimums: the outer one starts with one group, and that
// group starts with two names.
TEST(LOSequence, JointGroupNeverGoesBelowTwoNames)
{
    std::unique_ptr<TvkDocument> document = NewLODocument(tlotKftTársaságiSzerződés);
    TKépviselet *joint = LODocumentRoot(*document)->KftTársaságiSzerződés->EgyüttesKépviselet;
    ASSERT_EQ(joint->Együttes->Count(), 1);
    // Items returns the general handler type, so the cast is needed to reach the group's own list
    // of names. A wrong type gives null, and the next line stops the test before it is used.
    auto *group = dynamic_cast<TEgyüttes *>(joint->Együttes->Items(0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Név->Count(), 2);
    EXPECT_FALSE(group->Név->CanDelete());
    // Three names are one above the minimum of two, so deleting is allowed from here on.
    group->Név->AddNewItemAfter(group->Név->Items(1));
    EXPECT_TRUE(group->Név->CanDelete());
}

// Reading a list must give the flags that adding gives: two empty optional
// items stay errors after reopening, or the next save drops them unnoticed.
TEST(LOSequence, LoadedOptionalListsAreMandatoryAsAddedOnesAre)
{
    struct Case
    {
        const char *name;
        QString form;
        QString content;
        // The path of the element that holds the items, below the company form; item is the local
        // name its repeated children carry.
        QString list;
        QString item;
        QString message;
    };
    const Case cases[] = {
        {"a filled and an empty site", "KftTársaságiSzerződés",
         "<ÁltalánosAdatok><CégTelephelyek><Telephely><TagoltCím><Hely>Pécs</Hely></TagoltCím></Telephely>"
         "<Telephely/></CégTelephelyek></ÁltalánosAdatok>",
         "ÁltalánosAdatok/CégTelephelyek", "Telephely",
         "A további telephely megadása kötelező, vagy az elem törlendő."},
        {"two empty board members", "KftTársaságiSzerződés",
         "<FelügyelőBizottság><FelügyelőBizottságiTag/><FelügyelőBizottságiTag/></FelügyelőBizottság>",
         "FelügyelőBizottság", "FelügyelőBizottságiTag",
         "A további felügyelőbizottsági tag adatainak megadása kötelező, vagy az elem törlendő."},
        {"two empty executives", "ZrtAlapszabály",
         "<ÜgyvezetésKépviselet><Ügyvezető/><Ügyvezető/></ÜgyvezetésKépviselet>", "ÜgyvezetésKépviselet",
         "Ügyvezető", "A további ügyvezető adatainak megadása kötelező, vagy az elem törlendő."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TvkDocument> document = Bind(FormFile(c.form, c.content));
        const vk::xml::Node list = At(LODocumentRoot(*document)->CompanyForm()->GetXMLNode(), c.list);
        ASSERT_FALSE(list.isNull());
        QList<TvkNodeHandler *> items;
        // The handlers are fetched through the nodes of the loaded file, which also shows that
        // each item read from it is bound to a handler.
        for (vk::xml::Node child = list.firstChild(); !child.isNull(); child = child.nextSibling())
            if (child.isElement() && child.localName() == c.item)
                items << document->GetHandler(child);
        // Must stop the test on failure, because items.last() below needs a list that is not
        // empty.
        ASSERT_EQ(items.size(), 2);
        // In the first row this covers the filled site as well: the flag follows from the count of
        // two, not from whether the item is empty.
        for (TvkNodeHandler *item : items)
            EXPECT_TRUE(item->GetMandatory());
        // The empty item reports what it reported before the file was saved.
        EXPECT_EQ(StateOf(items.last()), (TStateHint{vksError, c.message}));
    }
}
