/*
 * Two small XML documents are loaded here and TvkIconHandler displays are attached to their nodes
 * with StateChangeNotification. After a call to the node's GetState, the display's image index and
 * hint are compared with what is expected and with the icon and tool tip of its list item. A
 * display without a list item, and one freed while its node lives on, are covered too.
 */
#include "framework/widgets/UVisualDocCommon.h"

#include "framework/ModelTestSupport.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"

#include <QListWidget>
#include <QListWidgetItem>

#include <gtest/gtest.h>

#include <memory>

TEST(IconHandler, ItemFollowsTheNodeStateAndHint)
{
    auto document = modeltest::LoadDocument(QStringLiteral("<R><A/><B/></R>"));
    ASSERT_TRUE(document);
    TvkNodeHandler *root = document->GetDocumentElementHandler();
    int position = 0;
    auto *a = TvkParentedNodeHandler::CreateAsMandatory(root, QStringLiteral("A"), position, QStringLiteral("Kötelező"));
    auto *b = TvkParentedNodeHandler::Create(root, QStringLiteral("B"), position);

    QListWidget list;
    auto *itemA = new QListWidgetItem(QStringLiteral("A"), &list);
    auto *itemB = new QListWidgetItem(QStringLiteral("B"), &list);
    TvkIconHandler iconA, iconB;
    iconA.SetLVListItem(itemA);
    iconB.SetLVListItem(itemB);
    a->StateChangeNotification(&iconA);
    b->StateChangeNotification(&iconB);

    struct Step { const char *name; TvkNodeHandler *handler; TvkIconHandler *icon; QListWidgetItem *item; QString text; int image; QString hint; };
    const Step steps[] = {
        {"unfilled mandatory is an error", a, &iconA, itemA, QString(), 2, QStringLiteral("Kötelező")},
        {"filled is OK, hint cleared", a, &iconA, itemA, QStringLiteral("x"), 0, QString()},
        {"untouched optional shows no image", b, &iconB, itemB, QString(), -1, QString()},
    };
    // The steps share the nodes and run in order: the second fills the A that the first needs
    // empty, and no step empties it again.
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        // An empty text leaves the node alone instead of writing an empty value, so B stays
        // untouched.
        if (!s.text.isEmpty())
            s.handler->SetXMLNodeText(s.text);
        s.handler->GetState();
        EXPECT_EQ(s.icon->GetImageIndex(), s.image);
        EXPECT_EQ(s.icon->GetHint(), s.hint);
        EXPECT_EQ(s.item->toolTip(), s.hint);
        // Index 0 is a real image, so "no icon" is tested as below zero: -1 gives a null icon, 0
        // and 2 do not.
        EXPECT_EQ(s.item->icon().isNull(), s.image < 0);
    }
}

TEST(IconHandler, NothingWithoutAnItemAndAFreedDisplayIsForgotten)
{
    auto document = modeltest::LoadDocument(QStringLiteral("<R><A/></R>"));
    ASSERT_TRUE(document);
    int position = 0;
    auto *a = TvkParentedNodeHandler::CreateAsMandatory(document->GetDocumentElementHandler(), QStringLiteral("A"),
                                                        position, QStringLiteral("M"));
    {
        // The inner scope frees the display while the node lives on, so the change made after it
        // meets a node whose display is gone.
        auto icon = std::make_unique<TvkIconHandler>();
        a->StateChangeNotification(icon.get());
        a->GetState();
        EXPECT_EQ(icon->GetImageIndex(), -1) << "no list item: nothing recorded";
    }
    a->SetXMLNodeText(QStringLiteral("y"));
    EXPECT_EQ(a->GetState(), vksOK); // the freed display is not told
}
