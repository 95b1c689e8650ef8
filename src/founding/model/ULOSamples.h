#pragma once

// Founding documents made up for measurements and tests: every leaf of the
// company form filled with a valid sample, and as many members, sites,
// branches, further activities, board members and senior executives as asked.

#include <memory>

class TvkDocument;

namespace ULOSamples {

// Fills the leaves of the document's company form with valid samples (firms
// are left empty), then adds about Count filled items round the form's lists.
// It loads without error; its validation states are mixed.
void FillSamples(TvkDocument &Document, int Count);

} // namespace ULOSamples
