#pragma once

// Writing out the editable deed of an open contract template: asks for the
// file, saves the deed and opens it.

#include "framework/model/UDocumentInformation.h"

class QWidget;

namespace Uvk4SZM {
class TSzerződésminta;
}

// A form without a deed (Kkt, Ec, one-member Zrt) shows no dialog and writes
// nothing; a cancelled dialog writes and opens nothing.
void ExportContractTemplateRtf(const Uvk4SZM::TSzerződésminta &Root, TvkSZMType Form, QWidget *Parent = nullptr);
