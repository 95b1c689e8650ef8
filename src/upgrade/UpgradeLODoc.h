#pragma once

// Founding documents written by earlier program versions: the chain that brings
// them to the current structure before the founding-document model binds them.
//
// The founding-document window runs UpgradeLODocument right after parsing. A
// true result keeps the document marked as modified (the loaded XML is not its
// saved baseline); EInvalidDocumentVersion ends the opening silently (the user
// has been told); any other exception is reported with ShowFileCorrupt.

#include "UpgradeDocCommon.h"

// Runs the founding-document chain from the document's version
// (UpgradeByVersionTable: 4.24.3 to 4.25.2) and returns the changed flag.
bool UpgradeLODocument(vk::xml::Document &Document);
