#pragma once

// Contract templates written by earlier program versions: the chain that brings
// them to the current structure before the contract-template model binds them.
//
// The contract-template window takes the four-part version (GetDocumentVersion),
// runs UpgradeSZMDocument, then binds. A true result opens the template as
// modified with the "Dokumentum frissítve: " history line; EInvalidDocumentVersion
// ends the opening silently (the user has been told); any other exception is
// reported with ShowFileCorrupt.

#include "UpgradeDocCommon.h"

// Runs the contract-template chain from the document's version
// (UpgradeByVersionTable) and returns the changed flag: true exactly when the
// step of 4.24.1 ran, that is for templates of 4.24.1 and older.
bool UpgradeSZMDocument(vk::xml::Document &Document);
