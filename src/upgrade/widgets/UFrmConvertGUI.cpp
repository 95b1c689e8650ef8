/*
 * Lets the user pick which converted entries stay in a change request, then has the rest removed
 * from that same request. The tree is built once with three fixed levels, group, rovat and entry,
 * and the handlers tell items apart by that depth. Ticks reach FNodesToKeep through itemChanged or
 * the bulk buttons; the set decides whether OK is enabled and what done() keeps. FUpdating mutes
 * the tick handler while code changes items, and FCollapsing mutes the jump to a first entry while
 * a rovat closes.
 */
#include "UFrmConvertGUI.h"

#include "platform/widgets/ModalRunner.h"

#include "upgrade/ConvertSelection.h"
#include "upgrade/ExtractConversion.h"

#include "framework/model/UsrMessages.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

// Needed so that a node can travel in a QVariant, which is how each entry item carries its
// element.
Q_DECLARE_METATYPE(vk::xml::Node)

namespace {

constexpr int CEntryRole = Qt::UserRole + 1;

// Counts the parents: 0 for a group, 1 for a rovat, 2 for an entry. A null item also gives 0, the
// same as a group.
int LevelOf(const QTreeWidgetItem *Item)
{
    int level = 0;
    for (const QTreeWidgetItem *p = Item ? Item->parent() : nullptr; p; p = p->parent())
        ++level;
    return level;
}

// Meaningful for entry items only; BuildTree stores no node on the other levels, so those give a
// default-constructed one. Item must not be null.
vk::xml::Node EntryOf(const QTreeWidgetItem *Item)
{
    return Item->data(0, CEntryRole).value<vk::xml::Node>();
}

} // namespace

TFrmConvertGUI::TFrmConvertGUI(QWidget *Owner, const vk::xml::Node &RootNode) : QDialog(Owner), FRootNode(RootNode)
{
    // Fixed single border with the system menu only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(634, 448);
    QFont font(QStringLiteral("Tahoma"));
    setFont(font);
    setWindowTitle(QApplication::applicationName() + SConvertGUICaptionSuffix);

    FTVDoc = new QTreeWidget(this);
    // The tree is 448 - 8 - 41 = 399 high and ends at y = 407, which leaves 8 pixels above the
    // button row at 415.
    FTVDoc->setGeometry(8, 8, 634 - 16, 448 - 8 - 41);
    FTVDoc->setHeaderHidden(true);
    FTVDoc->setEditTriggers(QAbstractItemView::NoEditTriggers);

    const auto glyphButton = [this](int X, QStyle::StandardPixmap Icon, const QString &Hint) {
        auto *button = new QToolButton(this);
        button->setGeometry(X, 415, 25, 25);
        button->setIcon(style()->standardIcon(Icon));
        button->setToolTip(Hint);
        return button;
    };
    FBitBtn1 = glyphButton(8, QStyle::SP_DialogApplyButton, QStringLiteral("Az összeset kijelöli"));
    FBitBtn2 = glyphButton(33, QStyle::SP_DialogResetButton, QStringLiteral("Összes kijelölés megszüntetése"));
    FBitBtn3 = glyphButton(58, QStyle::SP_ToolBarVerticalExtensionButton, QStringLiteral("Minden ág kinyitása"));

    FBtnOK = new QPushButton(QStringLiteral("OK"), this);
    FBtnOK->setGeometry(470, 415, 75, 25);
    FBtnOK->setDefault(true);
    // Nothing is ticked at the start; KeepNode enables the button with the first tick.
    FBtnOK->setEnabled(false);
    FBtnCancel = new QPushButton(QStringLiteral("Mégse"), this);
    FBtnCancel->setGeometry(550, 415, 75, 25);

    connect(FBtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FBitBtn1, &QToolButton::clicked, this, &TFrmConvertGUI::BitBtn1Click);
    connect(FBitBtn2, &QToolButton::clicked, this, &TFrmConvertGUI::BitBtn2Click);
    connect(FBitBtn3, &QToolButton::clicked, FTVDoc, &QTreeWidget::expandAll);
    connect(FTVDoc, &QTreeWidget::currentItemChanged, this, &TFrmConvertGUI::TVDocChange);
    connect(FTVDoc, &QTreeWidget::itemCollapsed, this, &TFrmConvertGUI::TVDocCollapsing);
    connect(FTVDoc, &QTreeWidget::itemChanged, this, &TFrmConvertGUI::TVDocItemChanged);

    BuildTree(RootNode);
    FTVDoc->collapseAll();
    // Open groups over closed rovats show every rovat caption at first, with the entries still
    // hidden.
    for (int i = 0; i < FTVDoc->topLevelItemCount(); ++i)
        FTVDoc->topLevelItem(i)->setExpanded(true);
    if (FTVDoc->topLevelItemCount() > 0)
        FTVDoc->scrollToItem(FTVDoc->topLevelItem(0));
}

void TFrmConvertGUI::BuildTree(const vk::xml::Node &RootNode)
{
    // The signals are already connected, and setting fonts and check states emits itemChanged, so
    // the handler is muted while the tree fills.
    FUpdating = true;
    for (const TConvertGroupItem &group : BuildConvertTree(RootNode)) {
        auto *groupItem = new QTreeWidgetItem(FTVDoc, QStringList{group.Caption});
        groupItem->setFlags(Qt::ItemIsEnabled);
        SetItemBold(groupItem, true);
        for (const TConvertRovatItem &rovat : group.Rovats) {
            auto *rovatItem = new QTreeWidgetItem(groupItem, QStringList{rovat.Caption});
            rovatItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            SetItemBold(rovatItem, false);
            for (const TConvertEntryItem &entry : rovat.Entries) {
                auto *entryItem = new QTreeWidgetItem(rovatItem, QStringList{entry.Caption});
                entryItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                entryItem->setData(0, CEntryRole, QVariant::fromValue(entry.Entry));
                // Qt draws a check box only once a check state is set; the checkable flag alone
                // shows none.
                entryItem->setCheckState(0, Qt::Unchecked);
                SetItemBold(entryItem, false);
            }
        }
    }
    FUpdating = false;
}

void TFrmConvertGUI::SetItemBold(QTreeWidgetItem *Item, bool Bold)
{
    QFont font = Item->font(0);
    font.setBold(Bold);
    Item->setFont(0, font);
}

// Bold marks a rovat with at least one ticked entry. The loop stops at the first one found, so
// unticking one of two ticked entries leaves the rovat bold.
void TFrmConvertGUI::UpdateRovatBold(QTreeWidgetItem *Rovat)
{
    bool ticked = false;
    for (int i = 0; i < Rovat->childCount() && !ticked; ++i)
        ticked = Rovat->child(i)->checkState(0) == Qt::Checked;
    SetItemBold(Rovat, ticked);
}

void TFrmConvertGUI::KeepNode(const vk::xml::Node &Entry)
{
    FNodesToKeep.insert(Entry);
    FBtnOK->setEnabled(true);
}

void TFrmConvertGUI::ForgetNode(const vk::xml::Node &Entry)
{
    FNodesToKeep.remove(Entry);
    if (FNodesToKeep.isEmpty())
        FBtnOK->setEnabled(false);
}

void TFrmConvertGUI::TVDocItemChanged(QTreeWidgetItem *Item)
{
    // Ticks come from the mouse on the check box or from the space key.
    if (FUpdating || LevelOf(Item) != 2)
        return;
    // The bold change below emits itemChanged again; the flag stops that nested call at once.
    FUpdating = true;
    if (Item->checkState(0) == Qt::Checked)
        KeepNode(EntryOf(Item));
    else
        ForgetNode(EntryOf(Item));
    UpdateRovatBold(Item->parent());
    FUpdating = false;
}

void TFrmConvertGUI::TVDocChange(QTreeWidgetItem *Current, QTreeWidgetItem *Previous)
{
    if (!Current)
        return;
    if (LevelOf(Current) == 0) {
        // A group is never the selection.
        if (Previous && Previous != Current && LevelOf(Previous) != 0)
            FTVDoc->setCurrentItem(Previous);
        return;
    }
    // Landing on a closed rovat moves on to its first entry. An open rovat stays current itself,
    // so its caption can still be reached.
    if (!FCollapsing && LevelOf(Current) == 1 && Current->childCount() > 0 && !Current->isExpanded())
        FTVDoc->setCurrentItem(Current->child(0));
}

void TFrmConvertGUI::TVDocCollapsing(QTreeWidgetItem *Item)
{
    QTreeWidgetItem *current = FTVDoc->currentItem();
    if (LevelOf(Item) == 1 && current && current->parent() == Item) {
        // The rovat takes the selection as it was before it closed.
        FCollapsing = true;
        FTVDoc->setCurrentItem(Item);
        FCollapsing = false;
    }
}

QList<QTreeWidgetItem *> TFrmConvertGUI::EntryItems() const
{
    QList<QTreeWidgetItem *> items;
    for (int g = 0; g < FTVDoc->topLevelItemCount(); ++g)
        for (int r = 0; r < FTVDoc->topLevelItem(g)->childCount(); ++r) {
            QTreeWidgetItem *rovat = FTVDoc->topLevelItem(g)->child(r);
            for (int e = 0; e < rovat->childCount(); ++e)
                items << rovat->child(e);
        }
    return items;
}

void TFrmConvertGUI::SetAllEntries(bool Ticked)
{
    FTVDoc->expandAll();
    // With the tick handler muted, the loop must update FNodesToKeep itself, and the rovat fonts
    // are set once afterwards instead of after each tick.
    FUpdating = true;
    for (QTreeWidgetItem *item : EntryItems()) {
        item->setCheckState(0, Ticked ? Qt::Checked : Qt::Unchecked);
        if (Ticked)
            KeepNode(EntryOf(item));
        else
            ForgetNode(EntryOf(item));
    }
    for (int g = 0; g < FTVDoc->topLevelItemCount(); ++g)
        for (int r = 0; r < FTVDoc->topLevelItem(g)->childCount(); ++r)
            SetItemBold(FTVDoc->topLevelItem(g)->child(r), Ticked);
    FBtnOK->setEnabled(!FNodesToKeep.isEmpty());
    FUpdating = false;
}

void TFrmConvertGUI::BitBtn1Click()
{
    SetAllEntries(true);
}

void TFrmConvertGUI::BitBtn2Click()
{
    SetAllEntries(false);
}

// Both accept() and reject() end here, so this is the one place where the choice takes effect.
// Returning without the base call leaves the dialog open.
void TFrmConvertGUI::done(int Result)
{
    if (Result == QDialog::Accepted) {
        if (FNodesToKeep.isEmpty())
            return; // OK needs a ticked entry
        // Runs before the base call, so the request is already trimmed when the modal run returns
        // Accepted. On Cancel this is skipped and the ticks are simply dropped.
        RemoveUnkeptEntries(FRootNode, FNodesToKeep);
    }
    QDialog::done(Result);
}

vk::xml::DocumentPtr RunExtractImport(QWidget *Owner, const QString &FileName)
{
    vk::xml::DocumentPtr request;
    switch (ImportExtractFile(FileName, request)) {
    case TExtractImport::NotImportable:
        ShowNotImportable();
        return nullptr;
    case TExtractImport::Failed:
        ShowImportFailed();
        return nullptr;
    case TExtractImport::Converted:
        break;
    }
    // The dialog works on nodes of this document, so the request returned below is the one it
    // trimmed, and request must outlive the dialog.
    TFrmConvertGUI dialog(Owner, request->documentElement().firstChild());
    if (vk::runModal(dialog) != QDialog::Accepted)
        return nullptr;
    return request;
}
