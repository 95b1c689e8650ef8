#pragma once

// Court-form requests written by earlier program versions: the repair of their
// namespace layout, and the chain that brings them to the current structure
// before the court-form model binds them.
//
// The court-form window runs, once per opening: WrapLegacyDocument, the
// document information, the old version (GetDocumentVersion), then
// UpgradeVKDocument. A true result means the document opens as modified (no
// saved-state snapshot) with the "Dokumentum frissítve: " history line;
// EInvalidDocumentVersion ends the opening silently (the user has been told);
// any other exception is reported with ShowFileCorrupt.

#include "UpgradeDocCommon.h"

#include "framework/model/UDocumentInformation.h"

#include <QString>

// When the root is "Nyomtatvány" and some child node of it (of any kind: a
// comment or text directly under a root in a namespace counts) lies in another
// namespace than the root, Document is replaced by a rebuilt one of XML version
// "1.0" and the old encoding, in which every element is in the root's
// namespace. Its top-level comments and processing instructions, and those
// inside the root, keep their places. Any other document is left as it is.
// Neither the changed flag nor the history is touched.
void WrapLegacyDocument(vk::xml::DocumentPtr &Document);

// Runs the court-form chain from the document's version (UpgradeByVersionTable)
// and returns the changed flag. Only two steps set it: the one of 4.24.1 always,
// the one of 4.24.5 when it converted an activity code.
bool UpgradeVKDocument(vk::xml::Document &Document);

// The request of a court-form document: the root's "CégbejegyzésiKérelem", else
// its "VáltozásbejegyzésiKérelem"; null when it has neither.
vk::xml::Node VKRequestElement(const vk::xml::Document &Document);
