#pragma once

// The steps that bring a loaded request of an earlier program version to the
// current structure, as the court-form window runs them.

#include "platform/Exception.h"
#include "platform/xml/Dom.h"

// The version cannot be opened; the user has already been told.
class ERequestVersionRefused : public vk::Exception
{
public:
    using vk::Exception::Exception;
};

// Repairs the namespace layout of old requests (may replace Document).
void WrapLegacyRequest(vk::xml::DocumentPtr &Document);
// Runs the upgrade chain; true when it changed the document. Raises
// ERequestVersionRefused for a version that cannot be opened.
bool UpgradeRequest(vk::xml::Document &Document);
