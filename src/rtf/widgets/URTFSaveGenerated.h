#pragma once

// Saving a generated document: the save dialog every declaration uses, an
// atomic write, and the system's "open" action on the written file.

#include <QString>

class QDialog;
class QWidget;

inline const QString SGeneratedSaveTitle = QStringLiteral("Generált dokumentum mentése...");
inline const QString SGeneratedSaveFilter = QStringLiteral("Rich Text formátum|*.rtf");
inline const QString SGeneratedSaveExtension = QStringLiteral("rtf");
// Shown when no program opens the written file: where it is, and what to do.
inline constexpr char16_t SGeneratedWrittenIn[] = u"A dokumentum elkészült ebben a fájlban:\r\n";
inline constexpr char16_t SGeneratedNotOpened[] =
    u"\r\n\r\nNincs olyan program a számítógépen, amely az RTF fájlokat megnyitja.\r\n"
    u"Nyissa meg a fájlt egy szövegszerkesztővel!";

// Asks for the file, writes the RTF text and opens it. False when the user
// cancelled (nothing written or opened); a failed write shows its message and
// gives false. A written file that no program opens is named to the user.
bool SaveGeneratedRtf(QWidget *Parent, const QString &Rtf);

// The common look of the declaration dialogs: tool-window border, white
// background, centred on the parent window.
void SetupDeclarationDialog(QDialog &Dialog, const QString &Caption);
