/*
 * Exercises a section handler that keeps a list of numbered entry handlers in step with its XML
 * node and derives its own state from them. The fixture wraps a piece of XML in a document, sets
 * the document type and then creates the section, which adopts the loaded entries or makes a first
 * one. The tests add, remove and renumber entries, then compare the handler list, the XML children
 * and the state, which must agree. Pointers to entries are valid only until the entry is removed
 * or the document is replaced.
 */
#include "ModelTestSupport.h"

#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"

#include <gtest/gtest.h>

using namespace modeltest;
using vk::xml::Node;

namespace {

// An entry with one text child.
class TNévAlrovat : public TAlrovat
{
public:
    // The base constructor runs first and handles what entries have in common. P then covers the
    // element children, where Név is the only one allowed; anything after it makes the load fail.
    TNévAlrovat(IvkXMLHandlerComponent *Parent, const QString &NodeName, int &Position)
        : TAlrovat(Parent, NodeName, Position)
    {
        int P = 0;
        Név = Create(this, QStringLiteral("Név"), P);
        CheckNoUnexpectedNode(GetXMLNode(), P);
    }
    TvkParentedNodeHandler *Név;
};

// A section with one fixed child before its entries.
class TFixRovat : public TRovat
{
public:
    // Hands the base class a factory for the entry type. There is no check for unexpected nodes as
    // in TNévAlrovat, because the entries that follow Fix would be taken for foreign content.
    TFixRovat(IvkXMLHandlerComponent *Parent, const QString &NodeName, int &Position)
        : TRovat(Parent, NodeName, Position, AlrovatClassOf<TNévAlrovat>)
    {
        int P = 0;
        Fix = Create(this, QStringLiteral("Fix"), P);
        // Tells the section that one child precedes its entries. It shifts the insert position and
        // also the numbering: the first entry gets 2 and not 1, as the tests below expect.
        SetStartingNodeNumber(1);
    }
    TvkParentedNodeHandler *Fix;
};

// Builds entries named a, b, c and so on. Entries(3, "1,2,2") numbers the three; entries beyond
// the end of the list get no sorszám attribute. Empty parts are skipped, so "1,,2" gives the 2 to
// the second entry and cannot leave a gap.
QString Entries(int count, const QString &numbers = {})
{
    QString xml;
    const QStringList n = numbers.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int i = 0; i < count; ++i) {
        const QString number = i < n.size() ? QStringLiteral(" sorszám='%1'").arg(n[i]) : QString();
        xml += QStringLiteral("<Alrovat%1><Név>%2</Név></Alrovat>").arg(number, QChar(u'a' + i));
    }
    return xml;
}

class RovatTest : public ::testing::Test
{
protected:
    // Assigning Document destroys the previous one, so a section from an earlier call must not be
    // used again. The type is set before the section is created, because it decides what happens
    // to the loaded numbers: a change request keeps them, a registration gets new ones.
    TRovat *Build(const QString &Content, TDocumentType Type, bool Mandatory = false)
    {
        Document = LoadDocument(QStringLiteral("<R><Cégnév>%1</Cégnév></R>").arg(Content));
        Document->SetDocumentType(Type);
        int position = 0;
        return TvkParentedNodeHandler::Create<TRovat>(Document->GetDocumentElementHandler(), QStringLiteral("Cégnév"),
                                                      position, AlrovatClassOf<TNévAlrovat>, QStringLiteral("2"),
                                                      QStringLiteral("A cég elnevezése"), Mandatory);
    }
    // The cast is unchecked. It holds because the sections built here receive the factory for
    // TNévAlrovat.
    static TNévAlrovat *Entry(TRovat *rovat, int index) { return static_cast<TNévAlrovat *>(rovat->GetAlrovatok()[index]); }
    // Reads the numbers from the XML children, not from the handler list, and passes over Fix and
    // comments by name. An entry without a number still adds an empty text, so the indexes keep
    // matching.
    static QStringList Numbers(TRovat *rovat)
    {
        QStringList numbers;
        const Node node = rovat->GetXMLNode();
        for (int i = 0; i < node.childCount(); ++i)
            if (node.child(i).localName() == QStringLiteral("Alrovat"))
                numbers << node.child(i).attribute(QStringLiteral("sorszám"));
        return numbers;
    }
    // Reads the other side, in the order of the handler list. Used together with Numbers, it shows
    // whether list and tree have drifted apart.
    static QStringList Names(TRovat *rovat)
    {
        QStringList names;
        for (TAlrovat *entry : rovat->GetAlrovatok())
            names << static_cast<TNévAlrovat *>(entry)->Név->GetXMLNode().peekText();
        return names;
    }

    // A member and not a local of Build, so that the document and the returned raw pointers live
    // until the test ends.
    std::unique_ptr<TvkDocument> Document;
};

} // namespace

TEST_F(RovatTest, LoadedEntriesAreAdoptedAndNumbered)
{
    TRovat *rovat = Build(Entries(3), dtRegistration);
    ASSERT_EQ(rovat->GetAlrovatok().size(), 3);
    EXPECT_EQ(Names(rovat), QStringList({"a", "b", "c"}));
    // The source has no numbers; the section assigned them while loading.
    EXPECT_EQ(Numbers(rovat), QStringList({"1", "2", "3"}));
    const Node node = rovat->GetXMLNode();
    EXPECT_EQ(node.attribute(QStringLiteral("rovat")), QStringLiteral("2"));
    EXPECT_EQ(node.attribute(QStringLiteral("fejléc")), QStringLiteral("A cég elnevezése"));
    for (TAlrovat *entry : rovat->GetAlrovatok()) {
        EXPECT_EQ(entry->GetRovat(), rovat);
        EXPECT_EQ(entry->Törölve->GetXMLNode().peekText(), QStringLiteral("false"));
        // The default "false" is written at construction without counting as a change, so a
        // freshly loaded entry is not reported as edited.
        EXPECT_FALSE(entry->Törölve->Changed());
    }
    EXPECT_EQ(rovat->GetState(), vksOK);
    EXPECT_EQ(Entry(rovat, 1)->Index(), 1);
    EXPECT_EQ(Entry(rovat, 1)->NextSibling(), Entry(rovat, 2));
    EXPECT_EQ(Entry(rovat, 0)->TovábbiAlrovatok(), 2);
    EXPECT_TRUE(Entry(rovat, 2)->IsLast());
}

TEST_F(RovatTest, ContinuingMakesTheSectionMandatoryAndDiscontinuingUndoesIt)
{
    TRovat *rovat = Build(QString(), dtNone);
    // The section was empty in the XML; it creates one entry itself, so there is always a first
    // entry to continue from here.
    ASSERT_EQ(rovat->GetAlrovatok().size(), 1);
    TAlrovat *first = rovat->GetAlrovatok()[0];
    EXPECT_FALSE(rovat->GetMandatory());
    EXPECT_EQ(rovat->GetState(), vksIrrelevant);

    first->ContinueAlrovat();
    ASSERT_EQ(rovat->GetAlrovatok().size(), 2);
    TAlrovat *second = rovat->GetAlrovatok()[1];
    EXPECT_TRUE(rovat->GetMandatory());
    EXPECT_TRUE(first->GetMandatory());
    EXPECT_TRUE(second->GetMandatory());
    EXPECT_EQ(second->GetState(), vksError);
    EXPECT_EQ(second->GetStateString(), QStringLiteral("Bejelölte \"Folytatás\"-t, de nem töltötte ki a rovatot."));
    // The type is dtNone and the new entry is numbered right after the first.
    EXPECT_EQ(Numbers(rovat), QStringList({"1", "2"}));

    // Filling the first entry cures its own error only. The section still reports the second one,
    // since an error in any entry is enough.
    Entry(rovat, 0)->Név->SetXMLNodeText(QStringLiteral("Alfa Kft."));
    EXPECT_EQ(first->GetState(), vksOK);
    EXPECT_EQ(rovat->GetState(), vksError) << "the continued entry is still empty";

    // Called on the first entry, it removes the one after it and takes back the mandatory flags
    // that continuing had set. The pointer second must not be used from here on. The remaining
    // entry is filled, so the section ends as vksOK and not as irrelevant.
    first->Discontinue();
    ASSERT_EQ(rovat->GetAlrovatok().size(), 1);
    EXPECT_EQ(ChildNames(rovat->GetXMLNode()), QStringList({"Alrovat"}));
    EXPECT_FALSE(rovat->GetMandatory());
    EXPECT_FALSE(first->GetMandatory());
    EXPECT_EQ(rovat->GetState(), vksOK);
}

TEST_F(RovatTest, EmptySoleEntryOfAMandatorySection)
{
    TRovat *rovat = Build(QString(), dtRegistration, true);
    TAlrovat *entry = rovat->GetAlrovatok()[0];
    EXPECT_TRUE(entry->GetMandatory());
    EXPECT_EQ(entry->GetState(), vksError);
    // The message differs from the one for a continued entry, although both are caused by an empty
    // mandatory entry.
    EXPECT_EQ(entry->GetStateString(), QStringLiteral("A rovat kitöltése kötelező."));

    // Discontinuing a section that was never continued leaves it mandatory.
    entry->Discontinue();
    // Here the flag comes from the argument of Build and not from continuing, so there is nothing
    // to take back.
    EXPECT_TRUE(rovat->GetMandatory());
    EXPECT_TRUE(entry->GetMandatory());
}

TEST_F(RovatTest, DuplicateNumbersInAChangeRequest)
{
    struct Case
    {
        const char *name;
        QStringList renumber; // empty: keep; "-": no number
        std::vector<bool> duplicated;
    };
    // The rows build on one another, as they share one section. The numbers go from 1, 2, 2 to 1,
    // 2, 3, then 2, 2, 3, then 1a, 1A, 3 and finally to two missing numbers and 3. Reordering the
    // rows would change what "" keeps.
    const Case cases[] = {
        {"as loaded", {}, {false, true, true}},
        {"third becomes 3", {"", "", "3"}, {false, false, false}},
        {"then 2, 2, 3", {"2", "", "3"}, {true, true, false}},
        {"letter case does not matter", {"1a", "1A", "3"}, {true, true, false}},
        {"missing numbers collide", {"-", "-", ""}, {true, true, false}},
    };
    TRovat *rovat = Build(Entries(3, QStringLiteral("1,2,2")), dtChange);
    ASSERT_EQ(Numbers(rovat), QStringList({"1", "2", "2"})) << "numbers of a change request are the user's";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.renumber.size(); ++i)
            if (!c.renumber[i].isEmpty())
                Entry(rovat, i)->Sorszám->SetXMLNodeText(c.renumber[i] == QStringLiteral("-") ? QString() : c.renumber[i]);
        (void)rovat->GetState();
        // The section's state was read just above for its effect: it compares the entries with
        // each other, so the flags read here fit the numbers just set.
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Entry(rovat, i)->GetDuplikált(), c.duplicated[i]);
            EXPECT_EQ(Entry(rovat, i)->GetState() == vksError, c.duplicated[i]);
            if (c.duplicated[i]) {
                EXPECT_EQ(Entry(rovat, i)->GetStateString(), QStringLiteral("Az alrovat sorszám nem egyedi."));
            }
        }
    }
    // A missing number is the number's own mandatory error.
    Entry(rovat, 0)->Sorszám->SetXMLNodeText(QString());
    // Two handlers report here: the entry complains about a number that is not unique, while the
    // number itself complains about being empty.
    EXPECT_EQ(Entry(rovat, 0)->Sorszám->GetState(), vksError);
    EXPECT_EQ(Entry(rovat, 0)->Sorszám->GetStateString(), QStringLiteral("Az alrovat sorszámának kitöltése kötelező."));
}

TEST_F(RovatTest, ContinuingAnInnerEntryInsertsAfterIt)
{
    TRovat *rovat = Build(Entries(3), dtRegistration);
    // Continuing the entry at index 0 puts the new one at index 1 in both the list and the tree.
    // The entries behind it move up and are renumbered, so b goes from 2 to 3.
    TAlrovat *added = rovat->ContinueAlrovat(rovat->GetAlrovatok()[0]);
    ASSERT_EQ(rovat->GetAlrovatok().size(), 4);
    EXPECT_EQ(rovat->GetAlrovatok()[1], added);
    EXPECT_EQ(Names(rovat), QStringList({"a", "", "b", "c"}));
    EXPECT_EQ(added->GetXMLNode(), rovat->GetXMLNode().child(1));
    EXPECT_EQ(Numbers(rovat), QStringList({"1", "2", "3", "4"}));
}

TEST_F(RovatTest, FixedChildBeforeTheEntries)
{
    {
        SCOPED_TRACE("created");
        Document = LoadDocument(QStringLiteral("<R/>"));
        int position = 0;
        auto *rovat = TvkParentedNodeHandler::Create<TFixRovat>(Document->GetDocumentElementHandler(),
                                                                QStringLiteral("S"), position);
        rovat->ContinueLastAlrovat();
        EXPECT_EQ(ChildNames(rovat->GetXMLNode()), QStringList({"Fix", "Alrovat", "Alrovat"}));
        // The number is the index of the entry plus 1 for Fix plus 1, so the entries at 0 and 1
        // get 2 and 3.
        EXPECT_EQ(Numbers(rovat), QStringList({"2", "3"}));
        // With two entries, 5 lies beyond the end. The call still adds one entry, and the numbers
        // stay without a gap.
        rovat->InsertNewAlrovat(5);
        EXPECT_EQ(ChildNames(rovat->GetXMLNode()), QStringList({"Fix", "Alrovat", "Alrovat", "Alrovat"}));
        EXPECT_EQ(Numbers(rovat), QStringList({"2", "3", "4"}));
    }
    {
        SCOPED_TRACE("loaded, with a comment among the entries");
        // The second entry is child 3 but entry 1, so child and entry indexes differ. The new
        // entry must land behind the last one; computing its place from the entry count would put
        // it one child too early.
        Document = LoadDocument(QStringLiteral("<R><S><Fix/>%1<!--x-->%2</S></R>").arg(Entries(1), Entries(1)));
        int position = 0;
        auto *rovat = TvkParentedNodeHandler::Create<TFixRovat>(Document->GetDocumentElementHandler(),
                                                                QStringLiteral("S"), position);
        EXPECT_EQ(rovat->GetAlrovatok().size(), 2);
        rovat->ContinueLastAlrovat();
        EXPECT_EQ(ChildNames(rovat->GetXMLNode()),
                  QStringList({"Fix", "Alrovat", "#comment", "Alrovat", "Alrovat"}));
        // The comment takes up a child index but no number.
        EXPECT_EQ(Numbers(rovat), QStringList({"2", "3", "4"}));
    }
}

TEST_F(RovatTest, RemovingAnEntryRefreshesTheSectionState)
{
    TRovat *rovat = Build(Entries(2), dtRegistration);
    rovat->ContinueLastAlrovat();
    ASSERT_EQ(rovat->GetState(), vksError) << "third entry empty";
    // The state was read just before, so the section may hold it as computed. Removing the empty
    // entry has to discard that result, or the error would stay.
    rovat->RemoveAlrovat(rovat->GetAlrovatok()[2]);
    EXPECT_EQ(rovat->GetState(), vksOK);
    EXPECT_EQ(rovat->GetAlrovatok().size(), 2);
}

TEST_F(RovatTest, AnEntryFreedElsewhereLeavesTheList)
{
    TRovat *rovat = Build(Entries(2), dtRegistration);
    TAlrovat *second = rovat->GetAlrovatok()[1];
    // The entry is freed through the document and not through the section. The section still has
    // to drop it from its list, or reading its state would reach a dead object; second is dangling
    // from here on.
    Document->UnregisterSubtree(second->GetXMLNode());
    EXPECT_EQ(rovat->GetAlrovatok().size(), 1);
    EXPECT_EQ(rovat->GetState(), vksOK);
}

TEST_F(RovatTest, EmptySectionForwardsTheWarningOfItsFirstEntry)
{
    for (bool forward : {false, true}) {
        SCOPED_TRACE(forward);
        // The second pass replaces the document, so the flag and the callback of the first pass do
        // not carry over.
        TRovat *rovat = Build(QString(), dtNone);
        rovat->SetWarningTovábbításÜresen(forward);
        // The callback sets a warning on its sender, the first entry, and not on the section. The
        // section shows it only through forwarding.
        rovat->GetAlrovatok()[0]->SetOnQueryState(TQueryState(
            nullptr,
            [](IvkXMLHandlerComponent *Sender) {
                Sender->SetState(vksWarning);
                Sender->SetStateString(QStringLiteral("Figyelem"));
            },
            1));
        // Makes the section compute its state again, now that the flag and the callback are in
        // place.
        rovat->InvalidateState();
        // Without forwarding, the empty section stays irrelevant with no text; with it, both the
        // state and the text of the entry are passed on.
        EXPECT_EQ(rovat->GetState(), forward ? vksWarning : vksIrrelevant);
        EXPECT_EQ(rovat->GetStateString(), forward ? QStringLiteral("Figyelem") : QString());
    }
}
