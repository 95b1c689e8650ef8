#include "founding/rtf/widgets/ULODeedExport.h"

#include "founding/rtf/Uvk4LORTFDeed.h"

#include "rtf/widgets/URTFSaveGenerated.h"

void ExportLODocumentRTF(Uvk4LOXML::TLétesítőOkirat *Root, QWidget *Parent)
{
    // Built before the dialog: a writer's error leaves no half file behind.
    SaveGeneratedRTF(Uvk4LORTF::BuildLODeed(Root), Parent);
}

bool SaveGeneratedRTF(const QStringList &Lines, QWidget *Parent)
{
    if (Lines.isEmpty())
        return false;
    // Every line, the closing brace's too, ends with CR LF.
    return SaveGeneratedRtf(Parent, Lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}
