// The change-selection dialog, offscreen, over converted hand-written extracts.

#include "UpgradeTestSupport.h"

#include "support/ScriptedPresenter.h"
#include "upgrade/ExtractConversion.h"
#include "upgrade/widgets/UFrmConvertGUI.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace upgradetest;
using vk::xml::Node;

namespace {

// Converts an extract into a change request, builds the selection dialog over it and drives its
// tree and buttons. Load has to run first in a test, since it fills Document, Request and Dialog,
// on which the helpers depend. Group, Rovat and Tick work on the tree shown, while Rovats reads
// the request's XML, so a test can compare what was ticked with what the dialog left in the
// document.
class ConvertDialog : public ::testing::Test
{
protected:
    void Load(const QString &ExtractText)
    {
        // Set before the dialog is built, as its window title contains this name.
        QCoreApplication::setApplicationName(QStringLiteral("Vendrik"));
        vk::xml::DocumentPtr extract = ParseXml(ExtractText);
        Document = NewExtractImportDocument();
        vktest::ScriptedPresenter presenter;
        ASSERT_TRUE(ConvertExtractToChangeRequest(*extract, *Document));
        // A node inside Document, not a separate tree, so edits made by the dialog can be read
        // back through it.
        Request = Document->documentElement().firstChild();
        Dialog = std::make_unique<TFrmConvertGUI>(nullptr, Request);
    }

    void LoadFixture(const char *Name)
    {
        QFile file(QStringLiteral(VK_FIXTURES_DIR "/upgrade/") + QString::fromUtf8(Name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        Load(QString::fromUtf8(file.readAll()));
    }

    QTreeWidgetItem *Group(int Index) const { return Dialog->TVDoc()->topLevelItem(Index); }

    // Matches the start of the caption, so pass the number with its dot and space: "2. " finds
    // rovat 2 and not "21. ". Returns null when no group has a match.
    QTreeWidgetItem *Rovat(const QString &CaptionStart) const
    {
        for (int g = 0; g < Dialog->TVDoc()->topLevelItemCount(); ++g)
            for (int r = 0; r < Group(g)->childCount(); ++r)
                if (Group(g)->child(r)->text(0).startsWith(CaptionStart))
                    return Group(g)->child(r);
        return nullptr;
    }

    static bool Bold(const QTreeWidgetItem *Item) { return Item->font(0).bold(); }

    // Flips the state through the item itself, without a mouse or key event; a second call
    // restores it.
    void Tick(QTreeWidgetItem *Item)
    {
        Item->setCheckState(0, Item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }

    QStringList Rovats(const QString &Container) const
    {
        QStringList names;
        for (Node c = Request.findChild(Container).firstChild(); c; c = c.nextSibling())
            names << c.nodeName();
        return names;
    }

    // Members are destroyed in reverse order, so the dialog goes before the request and document
    // it was built over. Keep this order.
    vk::xml::DocumentPtr Document;
    Node Request;
    std::unique_ptr<TFrmConvertGUI> Dialog;
};

// The one entry here is empty, so the converted request has both groups but nothing beneath them
// to tick.
const QString SEmptyExtract = QStringLiteral(
    "<Cégjegyzék><Kiadmány cégjegyzékszám=\"0109123456\"><CégformátólFüggetlenAdatok><ÁltalánosAdatok>"
    "<Alrovat állapot=\"Hatályos\"/></ÁltalánosAdatok></CégformátólFüggetlenAdatok></Kiadmány></Cégjegyzék>");

TEST_F(ConvertDialog, ShowsTheGroupsRovatsAndEntries)
{
    LoadFixture("extract-a-kft.xml");
    EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Vendrik - változás kiválasztása"));
    ASSERT_EQ(Dialog->TVDoc()->topLevelItemCount(), 2);
    EXPECT_EQ(Group(0)->text(0), QStringLiteral("Általános adatok"));
    EXPECT_EQ(Group(1)->text(0), QStringLiteral("Cégformától függő adatok"));
    EXPECT_TRUE(Bold(Group(0)) && Bold(Group(1)));
    QTreeWidgetItem *seat = Rovat(QStringLiteral("5. "));
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->text(0), QStringLiteral("5. A cég székhelye"));
    EXPECT_EQ(seat->child(0)->text(0), QStringLiteral("/1. Cím:  Irányítószám: 1051  Helységnév: Budapest  Fő utca 1."));
    EXPECT_EQ(seat->child(0)->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(Dialog->BtnOK()->isEnabled());
    EXPECT_TRUE(Group(0)->isExpanded());
    EXPECT_FALSE(seat->isExpanded());
    EXPECT_EQ(Dialog->BtnCancel()->text(), QStringLiteral("Mégse"));
    EXPECT_EQ(Dialog->BitBtn1()->toolTip(), QStringLiteral("Az összeset kijelöli"));
}

TEST_F(ConvertDialog, OkFollowsTheTicksAndARovatIsBoldWhileAnEntryOfItIsTicked)
{
    LoadFixture("extract-a-kft.xml");
    QTreeWidgetItem *name = Rovat(QStringLiteral("2. "));
    ASSERT_TRUE(name);
    // With a single entry ticked, OK and the bold caption must both switch on, and both must
    // switch off again on the second Tick.
    Tick(name->child(0));
    EXPECT_TRUE(Dialog->BtnOK()->isEnabled());
    EXPECT_TRUE(Bold(name));
    EXPECT_FALSE(Bold(Rovat(QStringLiteral("5. "))));
    Tick(name->child(0));
    EXPECT_FALSE(Dialog->BtnOK()->isEnabled());
    EXPECT_FALSE(Bold(name));
    EXPECT_TRUE(Dialog->NodesToKeep().isEmpty());

    Dialog->BitBtn1()->click();
    EXPECT_TRUE(Dialog->BtnOK()->isEnabled());
    EXPECT_TRUE(Bold(name) && Bold(Rovat(QStringLiteral("21. "))));
    // Untick every entry by hand.
    for (int g = 0; g < 2; ++g)
        for (int r = 0; r < Group(g)->childCount(); ++r)
            for (int e = 0; e < Group(g)->child(r)->childCount(); ++e)
                Tick(Group(g)->child(r)->child(e));
    // The loop above flips entries that the button had ticked, so the last one to be unticked must
    // disable OK.
    EXPECT_FALSE(Dialog->BtnOK()->isEnabled());
    EXPECT_FALSE(Bold(name));

    // Everything is ticked again first, so that the clearing button has something to undo.
    Dialog->BitBtn1()->click();
    Dialog->BitBtn2()->click();
    EXPECT_FALSE(Dialog->BtnOK()->isEnabled());
    EXPECT_FALSE(Bold(name));
}

TEST_F(ConvertDialog, SpaceTogglesTheCurrentEntry)
{
    LoadFixture("extract-a-kft.xml");
    Dialog->show();
    QTreeWidgetItem *entry = Rovat(QStringLiteral("2. "))->child(0);
    // Entries sit below collapsed rovats, and one has to be visible to be the current item that
    // receives the key.
    Dialog->TVDoc()->expandAll();
    Dialog->TVDoc()->setCurrentItem(entry);
    Dialog->TVDoc()->setFocus();
    QTest::keyClick(Dialog->TVDoc(), Qt::Key_Space);
    EXPECT_EQ(entry->checkState(0), Qt::Checked);
    EXPECT_TRUE(Dialog->BtnOK()->isEnabled());
    QTest::keyClick(Dialog->TVDoc(), Qt::Key_Space);
    EXPECT_EQ(entry->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(Dialog->BtnOK()->isEnabled());
}

TEST_F(ConvertDialog, AClickOnTheCheckBoxTogglesButOneOnTheTextDoesNot)
{
    LoadFixture("extract-a-kft.xml");
    Dialog->show();
    QTreeWidget *tree = Dialog->TVDoc();
    // An item under a collapsed parent has no visible rectangle, and the click positions are
    // derived from it.
    tree->expandAll();
    QTreeWidgetItem *entry = Rovat(QStringLiteral("2. "))->child(0);
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.rect = tree->visualItemRect(entry);
    // The style lays out the box and the text from these features; without the check indicator it
    // would reserve no place for the box.
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = entry->text(0);
    const QPoint box = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(entry->checkState(0), Qt::Checked);
    EXPECT_TRUE(Dialog->BtnOK()->isEnabled());
    const QRect text = tree->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, tree);
    // Aims 20 pixels into the text, clear of the box. The entry was ticked by the first click, so
    // a wrong toggle would show as Unchecked.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(text.left() + 20, text.center().y()));
    EXPECT_EQ(entry->checkState(0), Qt::Checked);
}

TEST_F(ConvertDialog, ARequestWithoutEntriesCanOnlyBeCancelled)
{
    Load(SEmptyExtract);
    EXPECT_EQ(Group(0)->childCount(), 0);
    EXPECT_EQ(Group(1)->childCount(), 0);
    Dialog->BitBtn1()->click();
    EXPECT_FALSE(Dialog->BtnOK()->isEnabled());
    // Calls accept directly, going round the disabled button, to check that the dialog itself
    // refuses an empty selection.
    Dialog->accept();
    EXPECT_NE(Dialog->result(), QDialog::Accepted);
}

TEST_F(ConvertDialog, OkWithOneNameEntryLeavesOnlyThatRovat)
{
    LoadFixture("extract-a-kft.xml");
    Tick(Rovat(QStringLiteral("2. "))->child(0));
    Dialog->BtnOK()->click();
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Rovats(QStringLiteral("ÁltalánosAdatok")), QStringList{QStringLiteral("Cégnév")});
    EXPECT_EQ(Rovats(QStringLiteral("CégformátólFüggőAdatok")), QStringList());
    // The empty list above could also come from a missing group, so this checks that the emptied
    // element is still there.
    EXPECT_FALSE(Request.findChild(QStringLiteral("CégformátólFüggőAdatok")).isNull());
}

TEST_F(ConvertDialog, CancelChangesNothing)
{
    LoadFixture("extract-a-kft.xml");
    // Taken before the ticks, so the comparison shows that neither ticking everything nor
    // cancelling edits the request.
    const QString before = Document->toString();
    Dialog->BitBtn1()->click();
    Dialog->BtnCancel()->click();
    EXPECT_EQ(Dialog->result(), QDialog::Rejected);
    EXPECT_EQ(Document->toString(), before);
}

TEST_F(ConvertDialog, TheSelectionNeverRestsOnAGroup)
{
    LoadFixture("extract-a-kft.xml");
    QTreeWidgetItem *name = Rovat(QStringLiteral("2. "));
    // Expanded first, because selecting a collapsed rovat is a different case, tested below.
    name->setExpanded(true);
    Dialog->TVDoc()->setCurrentItem(name->child(0));
    // Choosing a group must leave the selection on the entry that had it.
    Dialog->TVDoc()->setCurrentItem(Group(0));
    EXPECT_EQ(Dialog->TVDoc()->currentItem(), name->child(0));
    // A collapsed rovat hands the selection to its first entry.
    QTreeWidgetItem *seat = Rovat(QStringLiteral("5. "));
    Dialog->TVDoc()->setCurrentItem(seat);
    EXPECT_EQ(Dialog->TVDoc()->currentItem(), seat->child(0));
    // Collapsing a rovat over its selected entry selects the rovat.
    seat->setExpanded(true);
    Dialog->TVDoc()->setCurrentItem(seat->child(0));
    seat->setExpanded(false);
    EXPECT_EQ(Dialog->TVDoc()->currentItem(), seat);
}

} // namespace
