#pragma once

#include "framework/model/Uvk4Intf.h"
#include "platform/Component.h"

#include <QString>

#include <functional>

class QListWidgetItem;
class QWidget;
class TvkDocument;

// The state display of one item of a page list: the node's state becomes the
// item's image (none while irrelevant) and its hint the item's tool tip.
class TvkIconHandler : public vk::Component, public IStateHandler
{
public:
    explicit TvkIconHandler(vk::Component *AOwner = nullptr);
    ~TvkIconHandler() override;

    QListWidgetItem *GetLVListItem() const { return FLVListItem; }
    void SetLVListItem(QListWidgetItem *Value) { FLVListItem = Value; }
    const QString &GetHint() const { return FHint; }
    // The image index the item shows: the state's ordinal minus one, -1 for none.
    int GetImageIndex() const { return FImageIndex; }

    void SetVKStateAndHint(TvkState Value, const QString &Hint) override;
    vk::Component *GetComponent() override { return this; }

private:
    QListWidgetItem *FLVListItem = nullptr;
    QString FHint;
    int FImageIndex = -1;
};

// The question before a document window closes its document: a modified
// document is saved on Yes (true when the save succeeded), dropped on No and
// kept open on Cancel (false).
bool AskSaveBeforeClose(TvkDocument *Document, const std::function<bool()> &Save);

// The save flow of a document window; the window supplies only what is its own:
// Write puts its document into the file named Filename (and tells the user
// when it cannot).
struct TDocumentSaving
{
    QWidget *Window = nullptr;
    TvkDocument *Document = nullptr;
    QString &Filename;
    std::function<bool()> Write;

    // Writes under the known name, or asks for one first.
    bool Save();
    // Asks for a name in the save dialog ("XML file-ok|*.xml", overwrite
    // prompt); false when cancelled. The chosen name is kept even when
    // writing then fails.
    bool SaveAs();
};
