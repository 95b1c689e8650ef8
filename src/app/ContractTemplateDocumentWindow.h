/*
 * Joins the contract-template editor and the shell's document interface in one widget. Most
 * overrides only forward to the editor method of the same name; the rest pick out a widget, check
 * a form number or fetch the XML. The registration function has to run before the shell can create
 * such a window for its document kind.
 */
#pragma once

// The contract-template window as the shell sees it.

#include "contract/editor/UVisualSZMDoc.h"
#include "shell/UDocumentWindow.h"

class TContractTemplateDocumentWindow final : public TvkVisualSZMDoc, public IvkDocumentWindow
{
public:
    explicit TContractTemplateDocumentWindow(QWidget *Parent = nullptr) : TvkVisualSZMDoc(Parent) {}

    QWidget *Widget() override { return this; }
    QWidget *DocumentPageList() override;
    QWidget *DocumentPaper() override;
    // The class name before the call is needed here and in the forwarding methods below: an
    // unqualified call would find this override again and recurse without end.
    bool OpenFile(const QString &Filename) override { return TvkVisualSZMDoc::OpenFile(Filename); }
    bool NewEmptyDocument(int Form) override;
    bool CloseDocument() override { return TvkVisualSZMDoc::CloseDocument(); }
    bool SaveFile() override { return TvkVisualSZMDoc::SaveFile(); }
    bool SaveFileAs() override { return TvkVisualSZMDoc::SaveFileAs(); }
    void HandleEvents(bool Enabled) override { TvkVisualSZMDoc::HandleEvents(Enabled); }
    vk::xml::DocumentPtr XMLDocument() const override;
    void StoreCurrentXML() override { TvkVisualSZMDoc::StoreCurrentXML(); }
    QString Filename() const override { return TvkVisualSZMDoc::Filename(); }
    void Print() override { TvkVisualSZMDoc::Print(); }
    void SetPrintTEAOR(bool PrintTEAOR) override { TvkVisualSZMDoc::SetPrintTEAOR(PrintTEAOR); }
    void FillCounterSigner(const TCounterSigner &Signer) override { TvkVisualSZMDoc::FillCounterSigner(Signer); }
    TvkDocument *vkDocument() const override { return TvkVisualSZMDoc::vkDocument(); }
};

// Registers the contract-template window with the shell, and the editor's stripe classes.
void RegisterContractTemplateDocumentWindow();
