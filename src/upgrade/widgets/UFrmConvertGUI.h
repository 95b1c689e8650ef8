#pragma once

// The change-selection dialog of the extract import: every entry the conversion
// kept, grouped under "Általános adatok" and "Cégformától függő adatok" by rovat,
// each with a check box and a one-line description. On OK the unticked entries
// leave the request, and every rovat left without entries with them; Cancel
// leaves the request as it is.

#include "platform/xml/Dom.h"

#include <QDialog>
#include <QList>
#include <QSet>

class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class TFrmConvertGUI : public QDialog
{
    Q_OBJECT

public:
    // RootNode: the converted request element (the first child of "Nyomtatvány").
    TFrmConvertGUI(QWidget *Owner, const vk::xml::Node &RootNode);

    QTreeWidget *TVDoc() const { return FTVDoc; }
    QPushButton *BtnOK() const { return FBtnOK; }
    QPushButton *BtnCancel() const { return FBtnCancel; }
    QToolButton *BitBtn1() const { return FBitBtn1; } // tick all
    QToolButton *BitBtn2() const { return FBitBtn2; } // untick all
    QToolButton *BitBtn3() const { return FBitBtn3; } // expand all
    // The entry elements ticked now.
    const QSet<vk::xml::Node> &NodesToKeep() const { return FNodesToKeep; }

    void done(int Result) override;

private:
    void BuildTree(const vk::xml::Node &RootNode);
    void TVDocChange(QTreeWidgetItem *Current, QTreeWidgetItem *Previous);
    void TVDocCollapsing(QTreeWidgetItem *Item);
    void TVDocItemChanged(QTreeWidgetItem *Item);
    void BitBtn1Click();
    void BitBtn2Click();
    void SetItemBold(QTreeWidgetItem *Item, bool Bold);
    void UpdateRovatBold(QTreeWidgetItem *Rovat);
    void KeepNode(const vk::xml::Node &Entry);
    void ForgetNode(const vk::xml::Node &Entry);
    void SetAllEntries(bool Ticked);
    QList<QTreeWidgetItem *> EntryItems() const;

    QTreeWidget *FTVDoc = nullptr;
    QPushButton *FBtnOK = nullptr;
    QPushButton *FBtnCancel = nullptr;
    QToolButton *FBitBtn1 = nullptr;
    QToolButton *FBitBtn2 = nullptr;
    QToolButton *FBitBtn3 = nullptr;
    QSet<vk::xml::Node> FNodesToKeep;
    vk::xml::Node FRootNode;
    bool FUpdating = false;
    bool FCollapsing = false;
};

inline const QString SConvertGUICaptionSuffix = QStringLiteral(" - változás kiválasztása");

// The court-form window's import of an extract file, up to the new request:
// refuses a file that is no extract (ShowNotImportable), converts it, shows the
// dialog over the request and returns the request document on OK. A failed
// conversion shows ShowImportFailed; Cancel shows nothing. Null unless confirmed.
vk::xml::DocumentPtr RunExtractImport(QWidget *Owner, const QString &FileName);
