/*
 * Adapts the contract-template editor to the shell's document interface: it hands out the editor's
 * widgets and XML, and registers the factory with which the shell creates the window.
 */
#include "ContractTemplateDocumentWindow.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/Uvk4OiletPaper.h"

#include <QListWidget>

QWidget *TContractTemplateDocumentWindow::DocumentPageList()
{
    return ListView1;
}

QWidget *TContractTemplateDocumentWindow::DocumentPaper()
{
    return TvkVisualSZMDoc::Paper();
}

bool TContractTemplateDocumentWindow::NewEmptyDocument(int Form)
{
    // The form arrives as a plain int, so it is range-checked before the cast; a value outside
    // vkSZMKft to vkSZM1szZrt opens nothing.
    if (Form < vkSZMKft || Form > vkSZM1szZrt)
        return false;
    TvkVisualSZMDoc::NewEmptyDocument(static_cast<TvkSZMType>(Form));
    return true;
}

vk::xml::DocumentPtr TContractTemplateDocumentWindow::XMLDocument() const
{
    // Without a document the result is a null pointer, which callers must test.
    TvkDocument *Document = TvkVisualSZMDoc::vkDocument();
    return Document ? Document->GetXMLDocument() : nullptr;
}

void RegisterContractTemplateDocumentWindow()
{
    RegisterContractEditorStripes();
    RegisterDocumentWindow(dkSzerződésminta, [](QWidget *Parent) -> std::unique_ptr<IvkDocumentWindow> {
        return std::make_unique<TContractTemplateDocumentWindow>(Parent);
    });
}
