#pragma once

// The court-form model: the node handlers of the court registry's request
// schema, all in the namespace Uvk4XMLGenerator.

#include "courtform/model/Uvk4CourtFormDocState.h"
#include "courtform/model/Uvk4XMLElementTypes.h"
#include "courtform/model/Uvk4XMLGeneralEntries.h"
#include "courtform/model/Uvk4XMLPersons.h"
#include "courtform/model/Uvk4XMLValueElements.h"
// Company-form entries, general and company-form data, request roots and data sheets.
#include "courtform/model/Uvk4XMLCompanyFormEntries.h"
#include "courtform/model/Uvk4XMLGeneralData.h"
#include "courtform/model/Uvk4XMLRequests.h"
