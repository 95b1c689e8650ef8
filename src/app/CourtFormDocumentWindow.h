/*
 * Presents the court-form editor through the shell's document interface. Most overrides forward to
 * the editor; those with more to do are defined in the source file. Beyond the common document
 * calls it also offers what only requests need, such as opening by request type, the VAT
 * declaration, the save warning and filling in the lawyer.
 */
#pragma once

// The court-form request window as the shell sees it.

#include "courtform/editor/UVisualFirmDoc.h"
#include "shell/UDocumentWindow.h"

class TCourtFormDocumentWindow final : public TvkVisualFirmDoc, public IvkDocumentWindow
{
public:
    explicit TCourtFormDocumentWindow(QWidget *Parent = nullptr) : TvkVisualFirmDoc(Parent) {}

    QWidget *Widget() override { return this; }
    QWidget *DocumentPageList() override;
    QWidget *DocumentPaper() override;
    // The qualified call matters, here and below, because the override has the same name and would
    // otherwise call itself.
    bool OpenFile(const QString &Filename) override { return TvkVisualFirmDoc::OpenFile(Filename); }
    // One form number cannot tell both the request type and the firm type, so this refuses; empty
    // requests are opened through NewEmptyRequest.
    bool NewEmptyDocument(int) override { return false; }
    bool CloseDocument() override { return TvkVisualFirmDoc::CloseDocument(); }
    bool SaveFile() override { return TvkVisualFirmDoc::SaveFile(); }
    bool SaveFileAs() override { return TvkVisualFirmDoc::SaveFileAs(); }
    void HandleEvents(bool Enabled) override { TvkVisualFirmDoc::HandleEvents(Enabled); }
    vk::xml::DocumentPtr XMLDocument() const override;
    void StoreCurrentXML() override { TvkVisualFirmDoc::StoreCurrentXML(); }
    QString Filename() const override { return GetFilename(); }
    void Print() override { TvkVisualFirmDoc::Print(false); }

    void NewEmptyRequest(TDocumentType Type, TFirmTypeID FirmTypeID) override;
    bool OpenAndConvertFile(const QString &Filename) override { return TvkVisualFirmDoc::OpenAndConvertFile(Filename); }
    void PrintApeh() override { TvkVisualFirmDoc::PrintApeh(); }
    void FitPaper() override;
    bool IsRegRequest() const override { return TvkVisualFirmDoc::IsRegRequest(); }
    bool IsChangeRequest() const override { return TvkVisualFirmDoc::IsChangeRequest(); }
    TvkDocument *vkDocument() const override { return GetvkDocument(); }
    bool ShouldShowSaveWarning() override { return TvkVisualFirmDoc::ShouldShowSaveWarning(); }
    void StepSaveWarningState() override { TvkVisualFirmDoc::StepSaveWarningState(); }
    // The editor's method is an event handler that takes a sender; the shell has none to give.
    void SaveWarningClicked() override { TvkVisualFirmDoc::SaveWarningClicked(nullptr); }
    void SetOnSaveTimer(std::function<void()> Handler) override;
    void WriteLawyer(const TLawyerData &Lawyer) override;
};

// Registers the court-form request window with the shell.
void RegisterCourtFormDocumentWindow();
