// Positions in long child lists are remembered between calls; these check them
// against a plain walk of the sibling links after every kind of change.

#include "platform/xml/Dom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

using vk::xml::Document;
using vk::xml::DocumentPtr;
using vk::xml::Node;

namespace {

// The expected order comes from firstChild and nextSibling alone. It must not be built with
// child(i) or childCount, or the remembered positions would only be compared with themselves. An
// empty parent gives an empty vector.
std::vector<Node> Walk(const Node &Parent)
{
    std::vector<Node> nodes;
    for (Node c = Parent.firstChild(); !c.isNull(); c = c.nextSibling())
        nodes.push_back(c);
    return nodes;
}

// Every positional answer about Parent's children, asked in the given order
// (the order moves the remembered place around), against the plain walk.
void ExpectPositions(const Node &Parent, const std::vector<int> &Order, const char *Step)
{
    // The step name is printed with any failure below. A failing ASSERT leaves only this function,
    // so the calling test still runs on.
    SCOPED_TRACE(Step);
    const std::vector<Node> nodes = Walk(Parent);
    const int count = static_cast<int>(nodes.size());
    // Past the end first: a walk that runs off the end counts the children.
    ASSERT_TRUE(Parent.child(count + 2).isNull());
    // Index count is the first place with no child; for 80 children that is child(80), while 79 is
    // still a real one.
    ASSERT_TRUE(Parent.child(count).isNull());
    for (int i : Order) {
        // An order may be longer than the list, so an index past the end is folded back into it:
        // with 79 children, 85 becomes 78 - 85 % 79 = 72. The max keeps the remainder from
        // dividing by zero on an empty list, where any index of 0 or more becomes -1 and is
        // skipped below.
        if (i >= count)
            i = count - 1 - (i % std::max(count, 1));
        if (i < 0)
            continue;
        // Each place is asked forward and then twice in reverse, so the position and the node must
        // agree in both directions before the order jumps to its next place.
        ASSERT_EQ(Parent.child(i), nodes[i]) << "child(" << i << ")";
        ASSERT_EQ(nodes[i].indexInParent(), i) << "indexInParent of " << i;
        ASSERT_EQ(Parent.indexOf(nodes[i]), i) << "indexOf " << i;
    }
    // The count is asked again after the jumps above, and the misses after it must not disturb
    // anything either. The final questions lie outside the list, so a caller that needs a known
    // last place has to ask for it itself.
    ASSERT_EQ(Parent.childCount(), count);
    ASSERT_TRUE(Parent.child(count).isNull());
    ASSERT_TRUE(Parent.child(count + 5).isNull());
    ASSERT_TRUE(Parent.child(-1).isNull());
}

std::vector<int> Ascending(int N)
{
    std::vector<int> order;
    for (int i = 0; i < N; ++i)
        order.push_back(i);
    return order;
}

std::vector<int> Descending(int N)
{
    std::vector<int> order;
    for (int i = N - 1; i >= 0; --i)
        order.push_back(i);
    return order;
}

// Jumps about by steps of 37, wrapping at N: for 80 it begins 11, 48, 5, 42, 79. Every place comes
// up once unless N is a multiple of 37, when some repeat and others are left out. For N of 0 the
// loop never runs, so there is no remainder by zero.
std::vector<int> Scattered(int N)
{
    std::vector<int> order;
    for (int i = 0; i < N; ++i)
        order.push_back((i * 37 + 11) % N);
    return order;
}

// Doc is kept beside the nodes because the steps need it to create new ones. A copied Node still
// refers to the same place in the tree, so changes made through List or Root show up in later
// walks.
struct TFixture
{
    DocumentPtr Doc;
    Node Root;
    Node List;
};

// A list of 80 children of every kind: elements (some with children of their
// own), text and comments.
TFixture MakeList()
{
    TFixture f;
    f.Doc = Document::create();
    f.Root = f.Doc->createElement(QStringLiteral("Root"));
    f.Doc->setDocumentElement(f.Root);
    f.List = f.Root.appendChild(f.Doc->createElement(QStringLiteral("List")));
    for (int i = 0; i < 80; ++i) {
        // The order of these tests decides the kind where both match: 38 leaves 3 over 7 and 5
        // over 11, and becomes a comment. In all there are 11 comments, 6 texts and 63 elements.
        if (i % 7 == 3)
            f.List.appendChild(f.Doc->createComment(QStringLiteral("c%1").arg(i)));
        else if (i % 11 == 5)
            f.List.appendChild(f.Doc->createText(QStringLiteral("t%1").arg(i)));
        else {
            Node e = f.List.appendChild(f.Doc->createElement(QStringLiteral("E%1").arg(i)));
            // Child 0 falls in this branch and gets an Inner child; the step that changes
            // grandchildren works on that element.
            if (i % 5 == 0)
                e.appendChild(f.Doc->createElement(QStringLiteral("Inner")));
        }
    }
    return f;
}

// One named change to a fresh fixture. Change must leave List as the list to be checked, but it
// need not say what the result looks like, since the test walks the list again afterwards.
struct TStep
{
    const char *Name;
    std::function<void(TFixture &)> Change;
};

} // namespace

// The first question after a change, about place P: it is answered from what
// was remembered before the change.
enum class TFirst { Child, IndexInParent, IndexOf, Count };

TEST(DomChildCache, PositionsStayRightThroughEveryKindOfChange)
{
    const TStep steps[] = {
        {"nothing", [](TFixture &) {}},
        {"append", [](TFixture &f) { f.List.appendChild(f.Doc->createElement(QStringLiteral("New"))); }},
        {"insert at front", [](TFixture &f) { f.List.insertChild(0, f.Doc->createElement(QStringLiteral("Front"))); }},
        {"insert in the middle", [](TFixture &f) { f.List.insertChild(40, f.Doc->createComment(QStringLiteral("m"))); }},
        {"insert just before the last one asked", [](TFixture &f) {
             (void)f.List.child(50);
             // The child(50) call before this fixes the last place asked, as the warm-up ends on
             // questions outside the list. The child remembered at 50 is then pushed on to 51.
             f.List.insertChild(50, f.Doc->createElement(QStringLiteral("Before")));
         }},
        {"insert just after the last one asked", [](TFixture &f) {
             (void)f.List.child(50);
             // Here the insertion falls behind the remembered child, which has to stay at 50 while
             // everything from 51 on shifts.
             f.List.insertChild(51, f.Doc->createElement(QStringLiteral("After")));
         }},
        {"move later child forward", [](TFixture &f) { f.List.insertChild(3, f.List.child(70)); }},
        {"move earlier child back", [](TFixture &f) { f.List.insertChild(60, f.List.child(2)); }},
        {"move to the end", [](TFixture &f) { f.List.insertChild(f.List.childCount(), f.List.child(10)); }},
        {"move to the same place", [](TFixture &f) { f.List.insertChild(20, f.List.child(20)); }},
        {"remove the last one asked", [](TFixture &f) { f.List.removeChild(f.List.child(33)); }},
        {"remove the last one asked, the last child", [](TFixture &f) {
             // The last index is worked out from childCount, so both a count and a place at the
             // very end have just been asked when the child goes.
             f.List.removeChild(f.List.child(f.List.childCount() - 1));
         }},
        {"remove the last one asked, the first child", [](TFixture &f) { f.List.removeChild(f.List.child(0)); }},
        {"remove the one before the last one asked", [](TFixture &f) {
             // Child 29 goes, so the child that was just asked for at 30 has to answer 29 from now
             // on.
             f.List.removeChild(f.List.child(30).previousSibling());
         }},
        {"remove the one after the last one asked", [](TFixture &f) {
             // Child 31 goes. The place asked stays at 30, but the ones behind it move down and
             // the count drops.
             f.List.removeChild(f.List.child(30).nextSibling());
         }},
        {"remove the first child, the last one asked elsewhere", [](TFixture &f) {
             (void)f.List.child(40);
             // The removed child is reached by link and not by position, so 40 is still the last
             // place asked; its child now belongs at 39.
             f.List.removeChild(f.List.firstChild());
         }},
        {"remove the last child, the last one asked elsewhere", [](TFixture &f) {
             (void)f.List.child(40);
             // No remaining child changes its place here; only the count and the last child do.
             f.List.removeChild(f.List.lastChild());
         }},
        {"remove far from the last one asked", [](TFixture &f) {
             (void)f.List.child(10);
             // Three links on from 10 is child 13, so the removal happens near the remembered
             // place without touching it or its neighbours.
             f.List.removeChild(f.List.child(10).nextSibling().nextSibling().nextSibling());
         }},
        {"remove by index in the middle", [](TFixture &f) { f.List.removeChildAt(45); }},
        {"move in from another element", [](TFixture &f) {
             // The guest leaves a list of one child, which ends up empty, and joins the list under
             // test in the same call.
             Node other = f.Root.appendChild(f.Doc->createElement(QStringLiteral("Other")));
             other.appendChild(f.Doc->createElement(QStringLiteral("Guest")));
             f.List.insertChild(15, other.firstChild());
         }},
        {"move out to another element", [](TFixture &f) {
             // The opposite direction: List loses child 25 without any remove call being made on
             // it.
             Node other = f.Root.appendChild(f.Doc->createElement(QStringLiteral("Away")));
             other.appendChild(f.List.child(25));
         }},
        {"text read into an empty child", [](TFixture &f) {
             Node empty = f.List.insertChild(5, f.Doc->createElement(QStringLiteral("Empty")));
             (void)empty.text();
         }},
        {"grandchildren change", [](TFixture &f) {
             // The inner element holds 41 children after the loop and is asked for a place of its
             // own before they all go. Clearing it must not spoil what is known about the outer
             // list, whose own children have not changed.
             Node inner = f.List.child(0);
             for (int i = 0; i < 40; ++i)
                 inner.appendChild(f.Doc->createElement(QStringLiteral("G")));
             (void)inner.child(39);
             inner.removeAllChildren();
         }},
        {"all children replaced by text", [](TFixture &f) { f.List.setText(QStringLiteral("only")); }},
        {"all children removed", [](TFixture &f) { f.List.removeAllChildren(); }},
    };
    const std::function<std::vector<int>(int)> warmUps[] = {Ascending, Descending, Scattered};
    // These places sit around the spots the steps use: 29 to 31 beside child 30, 50 for the
    // insertions, 78 and 79 at the old end. No step leaves more than 81 children, so 81 is always
    // past the end.
    const int places[] = {0, 1, 29, 30, 31, 50, 78, 79, 81};
    const TFirst firsts[] = {TFirst::Child, TFirst::IndexInParent, TFirst::IndexOf, TFirst::Count};
    // Every mix of step, warm-up, first question and place gets its own fixture, 25 * 3 * 4 * 9 =
    // 2700 in all. Sharing one would let an earlier answer repair what the change left behind.
    for (const TStep &step : steps) {
        SCOPED_TRACE(step.Name);
        for (const auto &warmUp : warmUps) {
            for (const TFirst first : firsts) {
                for (const int place : places) {
                    TFixture f = MakeList();
                    // Remembered places first, so the change has something to keep right.
                    ExpectPositions(f.List, warmUp(f.List.childCount()), "before");
                    step.Change(f);
                    // The walk must come before the first question and use links only, so that the
                    // question below is the first positional one since the change.
                    const std::vector<Node> nodes = Walk(f.List);
                    const int count = static_cast<int>(nodes.size());
                    // The reverse questions need a real node, so the place is held to the last
                    // child: 79 with 79 children becomes 78. An empty list gives -1 and the
                    // question is skipped. The Child case uses the unclamped place, because a null
                    // answer past the end is worth checking too.
                    const int p = std::min(place, count - 1);
                    SCOPED_TRACE(place);
                    switch (first) {
                    case TFirst::Child:
                        if (place >= count) {
                            ASSERT_TRUE(f.List.child(place).isNull());
                        } else {
                            ASSERT_EQ(f.List.child(place), nodes[place]);
                        }
                        break;
                    case TFirst::IndexInParent:
                        if (p >= 0) {
                            ASSERT_EQ(nodes[p].indexInParent(), p);
                        }
                        break;
                    case TFirst::IndexOf:
                        if (p >= 0) {
                            ASSERT_EQ(f.List.indexOf(nodes[p]), p);
                        }
                        break;
                    case TFirst::Count:
                        ASSERT_EQ(f.List.childCount(), count);
                        break;
                    }
                    // Only now are all places checked, since these calls would otherwise overwrite
                    // the state that the single question was meant to test.
                    ExpectPositions(f.List, Scattered(count), "after");
                }
            }
        }
    }
}

TEST(DomChildCache, FreedListsAreForgotten)
{
    // A list whose element goes, and a new one made in its place, is counted anew.
    for (int round = 0; round < 20; ++round) {
        // Round 0 gives the new list no children and round 19 gives it 19, so its count never
        // matches the 80 of the list that went before.
        TFixture f = MakeList();
        ExpectPositions(f.List, Descending(80), "before");
        // List has just been asked about all its places. Its handle is not used again in this
        // round.
        f.Root.removeChild(f.List);
        // Another element's children go: what is remembered of the freed list
        // must not be looked at any more.
        Node other = f.Root.appendChild(f.Doc->createElement(QStringLiteral("Other")));
        other.appendChild(f.Doc->createElement(QStringLiteral("O")));
        other.removeAllChildren();
        other.appendChild(f.Doc->createElement(QStringLiteral("O")));
        f.Root.removeChild(other);
        Node fresh = f.Root.appendChild(f.Doc->createElement(QStringLiteral("List")));
        for (int i = 0; i < round; ++i)
            fresh.appendChild(f.Doc->createElement(QStringLiteral("X")));
        ExpectPositions(fresh, Ascending(round), "after");
        // The whole tree below the root goes with a new root.
        Node sub = fresh.appendChild(f.Doc->createElement(QStringLiteral("Sub")));
        for (int i = 0; i < 40; ++i)
            sub.appendChild(f.Doc->createElement(QStringLiteral("Y")));
        ExpectPositions(sub, Descending(40), "sub");
        // Root, fresh and sub drop out of the document here, shortly after places in fresh and sub
        // were asked, and none of these handles is used afterwards.
        f.Doc->setDocumentElement(f.Doc->createElement(QStringLiteral("NewRoot")));
        Node again = f.Doc->documentElement().appendChild(f.Doc->createElement(QStringLiteral("Again")));
        // The new element has no children, so the order holding just 0 is folded to -1 and
        // skipped; what remains is the check for a count of zero and null answers.
        ExpectPositions(again, Ascending(1), "again");
    }
}

TEST(DomChildCache, FreedGrandchildrenAreForgotten)
{
    // Lists below an element whose children all go at once: by removal, and by
    // text that replaces them.
    const std::function<void(Node &)> clears[] = {
        [](Node &e) { e.removeAllChildren(); },
        [](Node &e) { e.setText(QStringLiteral("gone")); },
    };
    // The fixture is made anew for each way of clearing, as the first one leaves its tree changed.
    for (const auto &clear : clears) {
        TFixture f = MakeList();
        Node holder = f.Root.appendChild(f.Doc->createElement(QStringLiteral("Holder")));
        Node list = holder.appendChild(f.Doc->createElement(QStringLiteral("Deep")));
        for (int i = 0; i < 60; ++i)
            list.appendChild(f.Doc->createElement(QStringLiteral("D")));
        // Places in the deep list must be remembered before its parent is cleared. Only holder is
        // changed directly, while the remembered list lies one level further down.
        ExpectPositions(list, Descending(60), "deep");
        clear(holder);
        // Further removals look at what is remembered: none of it may be freed.
        f.List.removeChild(f.List.child(40));
        // The removed element was the parent of the list that went, so this is a second removal
        // close to the freed nodes. List itself is left with 79 children for the last check.
        f.Root.removeChild(holder);
        ExpectPositions(f.List, Scattered(f.List.childCount()), "after");
    }
}

TEST(DomChildCache, ParsedListsAreCountedByAWalkPastTheEnd)
{
    QString xml = QStringLiteral("<Root>");
    // Every ninth child, from 4 to 85, is a comment: 10 comments and 80 elements, which must all
    // count towards the 90.
    for (int i = 0; i < 90; ++i)
        xml += i % 9 == 4 ? QStringLiteral("<!--c-->") : QStringLiteral("<E/>");
    xml += QStringLiteral("</Root>");
    // The text is parsed again for each value so that it is the first positional question put to
    // that document. 40 and 89 stop inside the list, 90 is the first miss, and 95 and 200 ask well
    // beyond it.
    for (const int first : {40, 89, 90, 95, 200}) {
        const vk::xml::ParseResult parsed = Document::parseString(xml);
        // This has to stop the test before the document is used, because a failed parse may have
        // none to offer.
        ASSERT_TRUE(parsed);
        const Node root = parsed.document->documentElement();
        const std::vector<Node> nodes = Walk(root);
        if (first < 90) {
            ASSERT_EQ(root.child(first), nodes[first]);
        } else {
            ASSERT_TRUE(root.child(first).isNull());
        }
        // A first question of 40 ends before the last child, while 90 and up run off the end. The
        // count must be 90 whichever way the list was first visited.
        ASSERT_EQ(root.childCount(), 90);
        ExpectPositions(root, Descending(90), "parsed");
    }
}

TEST(DomChildCache, RandomChangesAgreeWithThePlainWalk)
{
    // The fixed seed makes a failing round come back on the same build. Where one call draws two
    // numbers, the compiler chooses which is drawn first, so another build may make other changes.
    std::mt19937 random(20240611);
    TFixture f = MakeList();
    std::vector<Node> lists{f.List};
    for (int i = 0; i < 3; ++i) {
        Node extra = f.Root.appendChild(f.Doc->createElement(QStringLiteral("Extra")));
        for (int k = 0; k < 50; ++k)
            extra.appendChild(f.Doc->createElement(QStringLiteral("K")));
        lists.push_back(extra);
    }
    // More lists than remembered places, so places are also given up and taken again.
    for (int i = 0; i < 3; ++i) {
        Node more = f.Root.appendChild(f.Doc->createElement(QStringLiteral("More")));
        for (int k = 0; k < 40; ++k)
            more.appendChild(f.Doc->createComment(QStringLiteral("k")));
        lists.push_back(more);
    }
    for (int round = 0; round < 3000; ++round) {
        Node list = lists[random() % lists.size()];
        const int count = static_cast<int>(Walk(list).size());
        // Values 4 and 5 change nothing, so about a third of the rounds only ask questions about a
        // list left as it was.
        switch (random() % 6) {
        case 0:
            // Adding one to count lets the new child land behind the last one and keeps the
            // remainder valid for an empty list.
            list.insertChild(static_cast<int>(random() % (count + 1)), f.Doc->createElement(QStringLiteral("R")));
            break;
        case 1:
            if (count > 0)
                list.removeChildAt(static_cast<int>(random() % count));
            break;
        case 2:
            // Both the child and its new place come from the same list, so a child may also be
            // moved to where it already is. An empty list is passed over, as a remainder by zero
            // is undefined.
            if (count > 0)
                list.insertChild(static_cast<int>(random() % count), list.child(static_cast<int>(random() % count)));
            break;
        case 3: {
            Node from = lists[random() % lists.size()];
            const int fromCount = static_cast<int>(Walk(from).size());
            // Drawing the same list twice leaves the round without a change, since moves within
            // one list belong to the case above. The list that gives up the child is not checked
            // in this round; a wrong place there shows when it is drawn later or in the final
            // loop.
            if (fromCount > 0 && from != list)
                list.insertChild(static_cast<int>(random() % (count + 1)),
                                 from.child(static_cast<int>(random() % fromCount)));
            break;
        }
        default:
            break;
        }
        const std::vector<Node> nodes = Walk(list);
        const int n = static_cast<int>(nodes.size());
        ASSERT_EQ(list.childCount(), n) << "round " << round;
        // The two directions use separately drawn places, so the reverse question usually starts
        // away from the child that was just looked up. An empty list has nothing to probe.
        for (int probe = 0; probe < 4 && n > 0; ++probe) {
            const int i = static_cast<int>(random() % n);
            ASSERT_EQ(list.child(i), nodes[i]) << "round " << round;
            const int j = static_cast<int>(random() % n);
            ASSERT_EQ(nodes[j].indexInParent(), j) << "round " << round;
        }
    }
    // All seven lists are checked in full, including ones that lost children to others and were
    // not drawn again since.
    for (const Node &list : lists)
        ExpectPositions(list, Scattered(list.childCount()), "end");
}
