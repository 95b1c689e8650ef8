#pragma once

// The validation switches of one court-form document: the change-date mode,
// the capital-decrease flag and the predecessor and successor conflict flags,
// with the change-date handlers of that document.
//
// They belong to one document each: a change request's mode must not make the
// entries of a registration opened later warn about missing change dates, and
// two open requests must not see each other's conflicts. The state of a
// document is made on first use and dropped once the document is freed (its
// life token expires), so a new document at a freed one's address starts clean.

#include "framework/model/Uvk4Document.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Uvk4XMLGenerator {

class TVáltozásIdőpontja;

// ChangeDateMode values.
inline constexpr std::uint8_t cdmNone = 0;         // no warning
inline constexpr std::uint8_t cdmMissingWarns = 1; // a missing change date warns
inline constexpr std::uint8_t cdmGivenWarns = 2;   // a given change date warns

struct TCourtFormDocState
{
    std::uint8_t ChangeDateMode = cdmNone;
    bool CapitalDecrease = false;
    bool PredecessorConflict16 = false;
    bool PredecessorConflict63 = false;
    bool SuccessorConflict22 = false;
    bool SuccessorConflict64 = false;
    // The document's change-date handlers in order of creation; not owned.
    std::vector<TVáltozásIdőpontja *> VáltozásIdőpontjaList;
};

// The state of Document, made on first use. Nil for a nil document.
TCourtFormDocState *CourtFormDocState(TvkDocument *Document);
// The state of Document when it has one (never makes one).
TCourtFormDocState *FindCourtFormDocState(const TvkDocument *Document);
// The state of the handler's owner document; nil without one.
TCourtFormDocState *CourtFormDocStateOf(TvkNodeHandler *Handler);
// A default state for handlers without a document: all switches off.
const TCourtFormDocState &NoCourtFormDocState();
// The switches that apply to Handler: its document's, or all off.
const TCourtFormDocState &DocStateOf(TvkNodeHandler *Handler);
// How many documents have a state (for tests of the clean-up).
int CourtFormDocStateCount();

} // namespace Uvk4XMLGenerator
