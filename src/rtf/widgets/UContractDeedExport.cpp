#include "rtf/widgets/UContractDeedExport.h"

#include "rtf/UContractDeed.h"
#include "rtf/widgets/URTFSaveGenerated.h"

void ExportContractTemplateRtf(const Uvk4SZM::TSzerződésminta &Root, TvkSZMType Form, QWidget *Parent)
{
    // Built before the dialog: a form without a deed never asks for a file.
    const auto deed = BuildContractDeed(Root, Form);
    if (!deed)
        return;
    SaveGeneratedRtf(Parent, *deed);
}
