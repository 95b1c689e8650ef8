/*
 * Attaches validation state to documents from outside, through a function-local table keyed by
 * document address. CourtFormDocState looks an address up with FindCourtFormDocState and makes the
 * entry if there is none; the handler variants go through the owner document. The life token
 * stored with an entry tells a living document from a freed one whose address is in use again.
 */
#include "courtform/model/Uvk4CourtFormDocState.h"

#include <unordered_map>

namespace Uvk4XMLGenerator {

namespace {

struct TEntry
{
    std::weak_ptr<void> Alive;
    std::unique_ptr<TCourtFormDocState> State;
};

std::unordered_map<const TvkDocument *, TEntry> &Table()
{
    static std::unordered_map<const TvkDocument *, TEntry> table;
    return table;
}

// Freed documents leave expired entries behind; they go whenever the table is used.
void DropExpired()
{
    std::erase_if(Table(), [](const auto &item) { return item.second.Alive.expired(); });
}

} // namespace

TCourtFormDocState *CourtFormDocState(TvkDocument *Document)
{
    if (!Document)
        return nullptr;
    if (TCourtFormDocState *state = FindCourtFormDocState(Document))
        return state;
    // Taken before the insertion, so a dying document leaves no entry behind.
    std::weak_ptr<void> alive = Document->GetLifeToken();
    if (alive.expired())
        return nullptr; // the document is being freed
    DropExpired();
    TEntry &entry = Table()[Document];
    entry.Alive = alive;
    entry.State = std::make_unique<TCourtFormDocState>();
    // The state is held by pointer, so this address stays valid when the table grows or rehashes.
    return entry.State.get();
}

TCourtFormDocState *FindCourtFormDocState(const TvkDocument *Document)
{
    if (!Document)
        return nullptr;
    auto found = Table().find(Document);
    if (found == Table().end())
        return nullptr;
    // Without this check a new document at the same address would inherit the old switches.
    if (found->second.Alive.expired()) {
        Table().erase(found);
        return nullptr;
    }
    return found->second.State.get();
}

TCourtFormDocState *CourtFormDocStateOf(TvkNodeHandler *Handler)
{
    return Handler ? CourtFormDocState(Handler->GetOwnerDocument()) : nullptr;
}

const TCourtFormDocState &NoCourtFormDocState()
{
    static const TCourtFormDocState none;
    return none;
}

const TCourtFormDocState &DocStateOf(TvkNodeHandler *Handler)
{
    const TCourtFormDocState *state = Handler ? FindCourtFormDocState(Handler->GetOwnerDocument()) : nullptr;
    return state ? *state : NoCourtFormDocState();
}

int CourtFormDocStateCount()
{
    DropExpired();
    return static_cast<int>(Table().size());
}

} // namespace Uvk4XMLGenerator
