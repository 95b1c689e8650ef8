#pragma once

// The export commands' plug-in point. The declaration dialogs live in the RTF
// libraries, which the shell does not link: the program registers, per export
// action and per document form, a factory of the dialog (or the routine of a
// dialog-less export) and the export's precondition. An action without any
// registration stays disabled.

#include "UDocumentWindow.h"

#include <functional>
#include <memory>

class QDialog;
class QWidget;

// What an export works on: the open documents and the selected lawyer.
struct TExportContext
{
    QWidget *Parent = nullptr;               // the popup parent: the main window
    TLawyerData Lawyer;                      // empty when none is selected
    IvkDocumentWindow *Request = nullptr;    // the open court-form request
    IvkDocumentWindow *Template = nullptr;   // the open contract template
    IvkDocumentWindow *Founding = nullptr;   // the open founding document
};

// One export dialog, made for one run of its command.
class IvkExportDialog
{
public:
    virtual ~IvkExportDialog() = default;
    virtual QDialog &Dialog() = 0;
    virtual void InitForm() = 0;
    // False: nothing to choose, the export runs without showing the dialog.
    virtual bool ChoicesAvailable() const = 0;
    // Dialogs that are shown whatever ChoicesAvailable says.
    virtual bool AlwaysShown() const { return false; }
    // The generating method, run after OK: asks for the file, writes and opens it.
    virtual void Generate() = 0;
};

struct TExportRegistration
{
    // Empty: none. Tested when the command runs; its message is the shell's.
    std::function<bool(const TExportContext &)> Precondition;
    // The dialog; null from the factory ends the command quietly.
    std::function<std::unique_ptr<IvkExportDialog>(const TExportContext &)> CreateDialog;
    // A dialog-less export (the editable deed, the official PDF).
    std::function<void(const TExportContext &)> Run;
};

// Any form of the kind.
inline constexpr int AnyExportForm = -1;

// Registers the export of an action (a TActionId) for a document kind and form
// (TvkSZMType, TLOType, or AnyExportForm); an empty registration removes it.
void RegisterExport(int Action, TDocumentKind Kind, int Form, TExportRegistration Registration);
// The registration for the kind and form, or null.
const TExportRegistration *FindExport(int Action, TDocumentKind Kind, int Form);
bool IsExportRegistered(int Action);
// Removes every registration (tests).
void ClearExports();
