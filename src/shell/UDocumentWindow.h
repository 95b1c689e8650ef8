#pragma once

// What the shell knows of a document window: the operations the document area
// and the document commands call. Each document kind has its own window; the
// program registers one factory per kind at start, and a kind without one
// keeps its commands disabled.

#include "framework/model/UCounterSigner.h"
#include "framework/model/UDocumentInformation.h"
#include "framework/model/Uvk4Intf.h"

#include "platform/xml/Dom.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TvkDocument;

// The lawyer's data as the documents take them, each trimmed.
struct TLawyerData
{
    QString Name;
    QString Employer;
    QString Zip;
    QString Town;
    QString Street;
    QString HouseNo;
    QString Building;
    QString Floor;
    QString Door;
    QString Email;
    QString Phone;
    QString KASZ;
};

class IvkDocumentWindow
{
public:
    virtual ~IvkDocumentWindow() = default;

    // The window itself, put on its page by the document area.
    virtual QWidget *Widget() = 0;
    // What Tab goes through in the window, in this order: the list of its
    // pages or chapters, then the paper the document is typed on. A window
    // without them is gone through as a whole.
    virtual QWidget *DocumentPageList() { return nullptr; }
    virtual QWidget *DocumentPaper() { return nullptr; }

    virtual bool OpenFile(const QString &Filename) = 0;
    // A new empty document of a company form (a contract template's
    // TvkSZMType, a founding document's TLOType).
    virtual bool NewEmptyDocument(int Form) = 0;
    // Asks whether to save changes; false when the user cancelled.
    virtual bool CloseDocument() = 0;
    virtual bool SaveFile() = 0;
    virtual bool SaveFileAs() = 0;
    // Switches the window's keyboard and wheel handling on for the window in
    // front and off for the other.
    virtual void HandleEvents(bool Enabled) = 0;
    // The document's XML; null while no document is loaded.
    virtual vk::xml::DocumentPtr XMLDocument() const = 0;
    // The current content becomes the unchanged state.
    virtual void StoreCurrentXML() = 0;
    virtual QString Filename() const = 0;
    virtual void Print() = 0;
    virtual void SetPrintTEAOR(bool PrintTEAOR) { (void)PrintTEAOR; }
    // Saved, with no change since (the official PDF is made of the saved file).
    virtual bool DocumentSaved() const { return false; }
    // The validation state of the document as last stored.
    virtual TvkState StoredState() const { return vksIrrelevant; }
    virtual void FillCounterSigner(const TCounterSigner &Signer) { (void)Signer; }

    // --- the court-form request window's own operations
    virtual void NewEmptyRequest(TDocumentType Type, TFirmTypeID FirmTypeID)
    {
        (void)Type;
        (void)FirmTypeID;
    }
    // Imports a company-register extract as a new change request.
    virtual bool OpenAndConvertFile(const QString &Filename)
    {
        (void)Filename;
        return false;
    }
    // Only the tax-authority declaration pages.
    virtual void PrintApeh() {}
    virtual void FitPaper() {}
    virtual bool IsRegRequest() const { return false; }
    virtual bool IsChangeRequest() const { return false; }
    virtual TvkDocument *vkDocument() const { return nullptr; }
    // The save reminder: whether the banner is due, the timer's step, a click
    // on the banner, and the shell's handler of the reminder timer.
    virtual bool ShouldShowSaveWarning() { return false; }
    virtual void StepSaveWarningState() {}
    virtual void SaveWarningClicked() {}
    virtual void SetOnSaveTimer(std::function<void()> Handler) { (void)Handler; }
    // Writes the lawyer into the request's legal-representative block; the
    // other parts of its address stay as they were.
    virtual void WriteLawyer(const TLawyerData &Lawyer) { (void)Lawyer; }
};

using TDocumentWindowFactory = std::function<std::unique_ptr<IvkDocumentWindow>(QWidget *Parent)>;

// Registers the window of a kind; an empty factory removes it.
void RegisterDocumentWindow(TDocumentKind Kind, TDocumentWindowFactory Factory);
bool IsDocumentWindowRegistered(TDocumentKind Kind);
// A new window of the kind, or null when the kind has none.
std::unique_ptr<IvkDocumentWindow> CreateDocumentWindow(TDocumentKind Kind, QWidget *Parent);

// The second document of the court-form dual pickers (an open contract template
// or founding document, null for none). The program registers where it goes.
using TSecondDocumentSink = std::function<void(const vk::xml::DocumentPtr &Document)>;
void SetSecondDocumentSink(TSecondDocumentSink Sink);
void PublishSecondDocument(const vk::xml::DocumentPtr &Document);
