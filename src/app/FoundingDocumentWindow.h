/*
 * Adapts the founding-document editor to the window interface of the shell by inheriting from
 * both. Nearly every override passes straight to the editor's method of the same name, so
 * behaviour belongs there, and this class adds no state of its own.
 */
#pragma once

// The founding-document window as the shell sees it.

#include "founding/editor/UVisualLODoc.h"
#include "shell/UDocumentWindow.h"

class TFoundingDocumentWindow final : public TvkVisualLODoc, public IvkDocumentWindow
{
public:
    explicit TFoundingDocumentWindow(QWidget *Parent = nullptr) : TvkVisualLODoc(Parent) {}

    QWidget *Widget() override { return this; }
    QWidget *DocumentPageList() override;
    QWidget *DocumentPaper() override;
    // The base is named explicitly because an unqualified call would find this override again and
    // recurse without end.
    bool OpenFile(const QString &Filename) override { return TvkVisualLODoc::OpenFile(Filename); }
    // The form arrives as a plain int and the cast checks no range, so the caller must pass a
    // value of TLOType.
    bool NewEmptyDocument(int Form) override { return TvkVisualLODoc::NewEmptyDocument(TLOType(Form)); }
    bool CloseDocument() override { return TvkVisualLODoc::CloseDocument(); }
    bool SaveFile() override { return TvkVisualLODoc::SaveFile(); }
    bool SaveFileAs() override { return TvkVisualLODoc::SaveFileAs(); }
    void HandleEvents(bool Enabled) override { TvkVisualLODoc::HandleEvents(Enabled); }
    vk::xml::DocumentPtr XMLDocument() const override;
    void StoreCurrentXML() override { TvkVisualLODoc::StoreCurrentXML(); }
    QString Filename() const override { return TvkVisualLODoc::Filename(); }
    // Paper output of a founding document is its deed and its PDF.
    void Print() override {}
    TvkDocument *vkDocument() const override { return TvkVisualLODoc::vkDocument(); }
    bool DocumentSaved() const override { return TvkVisualLODoc::DocumentSaved(); }
    TvkState StoredState() const override { return TvkVisualLODoc::StoredState(); }
};

// Registers the founding-document window with the shell.
void RegisterFoundingDocumentWindow();
