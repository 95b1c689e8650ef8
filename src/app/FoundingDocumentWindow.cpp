/*
 * Gives the shell the page list, paper and XML of the founding-document editor and registers a
 * factory that builds the window for its document kind.
 */
#include "FoundingDocumentWindow.h"

#include "framework/model/Uvk4Document.h"
#include "framework/widgets/Uvk4OiletPaper.h"

#include <QListWidget>

QWidget *TFoundingDocumentWindow::DocumentPageList()
{
    return ListViewLO;
}

QWidget *TFoundingDocumentWindow::DocumentPaper()
{
    return OiletPaperLO;
}

vk::xml::DocumentPtr TFoundingDocumentWindow::XMLDocument() const
{
    TvkDocument *document = TvkVisualLODoc::vkDocument();
    // The caller gets null while there is no document.
    return document ? document->GetXMLDocument() : nullptr;
}

void RegisterFoundingDocumentWindow()
{
    RegisterDocumentWindow(dkLétesítőOkirat, [](QWidget *Parent) -> std::unique_ptr<IvkDocumentWindow> {
        return std::make_unique<TFoundingDocumentWindow>(Parent);
    });
}
