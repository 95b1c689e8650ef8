#pragma once

// Saving a generated document: the save dialog every declaration uses, an
// atomic write, and the system's "open" action on the written file.

#include <QString>

class QDialog;
class QWidget;

inline const QString SGeneratedSaveTitle = QStringLiteral("Generált dokumentum mentése...");
inline const QString SGeneratedSaveFilter = QStringLiteral("Rich Text formátum|*.rtf");
inline const QString SGeneratedSaveExtension = QStringLiteral("rtf");

// Asks for the file, writes the RTF text and opens it. False when the user
// cancelled (nothing written or opened); a failed write shows its message and
// gives false.
bool SaveGeneratedRtf(QWidget *Parent, const QString &Rtf);

// The common look of the declaration dialogs: tool-window border, white
// background, centred on the parent window.
void SetupDeclarationDialog(QDialog &Dialog, const QString &Caption);
