/*
 * Shows a node's state on a page-list item, asks about unsaved changes before a document closes,
 * and runs the save flow. The closing window passes in its save function, whose result decides
 * whether it may close. Save turns to SaveAs while no name is known, and both end in the window's
 * own Write.
 */
#include "UVisualDocCommon.h"

#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"

#include "Uvk4StatusThumbnail.h"

#include "platform/widgets/FileDialogs.h"

#include <QIcon>
#include <QListWidgetItem>
#include <QPixmap>
#include <QWidget>

TvkIconHandler::TvkIconHandler(vk::Component *AOwner) : vk::Component(AOwner) {}

TvkIconHandler::~TvkIconHandler()
{
    destroying();
}

void TvkIconHandler::SetVKStateAndHint(TvkState Value, const QString &Hint)
{
    if (isDestroying() || !FLVListItem)
        return;
    // A state with ordinal 3 gives index 2; ordinal 0 gives -1, which clears the icon.
    FImageIndex = static_cast<int>(Value) - 1;
    FHint = Hint;
    if (FImageIndex < 0)
        FLVListItem->setIcon(QIcon());
    else
        FLVListItem->setIcon(QIcon(QPixmap::fromImage(RenderedIcon(StateImage(Value), QSize(16, 16)))));
    FLVListItem->setToolTip(Hint);
}

bool AskSaveBeforeClose(TvkDocument *Document, const std::function<bool()> &Save)
{
    if (!Document || !Document->IsDocumentModified())
        return true;
    switch (AskSaveChanges(Document->GetTitle())) {
    case vk::Yes:
        return Save();
    case vk::No:
        return true;
    default:
        return false;
    }
}

bool TDocumentSaving::Save()
{
    if (!Document)
        return false;
    if (Filename.isEmpty())
        return SaveAs();
    return Write();
}

bool TDocumentSaving::SaveAs()
{
    if (!Document)
        return false;
    vk::SaveFileRequest Request;
    Request.filter = QStringLiteral("XML file-ok|*.xml");
    Request.defaultSuffix = QStringLiteral("xml");
    Request.overwritePrompt = true;
    Request.fileName = Filename;
    const QString Chosen = vk::getSaveFileName(Window ? Window->window() : nullptr, Request);
    if (Chosen.isEmpty())
        return false;
    // Filename refers to a string held outside this struct, so its owner sees the new name already
    // when Write runs.
    Filename = Chosen;
    return Write();
}
