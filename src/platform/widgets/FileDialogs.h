#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vk {

// What a save dialog asks: its title, its filter in the "Description|*.ext"
// form (several pairs joined by "|"), the extension added to a bare name, and
// whether an existing file is confirmed before it is overwritten. The dialog
// also requires an existing folder and is resizable.
struct SaveFileRequest
{
    QString title;
    QString filter;
    QString defaultSuffix;
    bool overwritePrompt = true;
    QString fileName; // proposed name; empty: none
};

// The program's file dialogs. Tests install a hook that answers in place of the
// user (an empty name: cancelled), so no dialog waits for one.
using SaveFileHook = std::function<QString(const SaveFileRequest &)>;

// The chosen file name; empty when the user cancelled.
QString getSaveFileName(QWidget *parent, const SaveFileRequest &request);
// Installs a hook; an empty one restores the real dialog.
void setSaveFileHook(SaveFileHook hook);

// What an open dialog asks: its title, its filter (as above), the extension
// added to a bare name and a proposed name. The chosen file must exist.
struct OpenFileRequest
{
    QString title;
    QString filter;
    QString defaultSuffix;
    QString fileName;
};

// Answers in place of the open dialog (an empty name: cancelled).
using OpenFileHook = std::function<QString(const OpenFileRequest &)>;

QString getOpenFileName(QWidget *parent, const OpenFileRequest &request);
void setOpenFileHook(OpenFileHook hook);

// "Rich Text formátum|*.rtf" in the dialog's own form: "Rich Text formátum (*.rtf)".
QString dialogNameFilters(const QString &filter);

} // namespace vk
