#pragma once

// Writing out the editable deed of an open founding document: asks for the
// file, saves the deed atomically and opens it.

#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"

#include <QStringList>

class QWidget;

// A document of no known form shows no dialog and writes nothing; a cancelled
// dialog writes and opens nothing; a failed write shows its message. An error
// of a chapter writer passes to the caller before any dialog.
void ExportLODocumentRTF(Uvk4LOXML::TLétesítőOkirat *Root, QWidget *Parent = nullptr);

// Asks for the file, writes Lines joined with CR LF and opens the file. False
// for no lines (no dialog), a cancelled dialog or a failed write.
bool SaveGeneratedRTF(const QStringList &Lines, QWidget *Parent = nullptr);
