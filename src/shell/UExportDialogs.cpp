/*
 * Keeps the export registrations in one map keyed by action, document kind and form. Lookup tries
 * the exact form first and then the entry for any form.
 */
#include "UExportDialogs.h"

#include <map>
#include <tuple>

namespace {

using TKey = std::tuple<int, int, int>;

std::map<TKey, TExportRegistration> &Registry()
{
    static std::map<TKey, TExportRegistration> registry;
    return registry;
}

bool IsEmpty(const TExportRegistration &Registration)
{
    // The precondition does not count: a registration with nothing but a precondition is empty and
    // removes the entry.
    return !Registration.CreateDialog && !Registration.Run;
}

} // namespace

void RegisterExport(int Action, TDocumentKind Kind, int Form, TExportRegistration Registration)
{
    const TKey key{Action, int(Kind), Form};
    if (IsEmpty(Registration))
        Registry().erase(key);
    else
        Registry()[key] = std::move(Registration);
}

const TExportRegistration *FindExport(int Action, TDocumentKind Kind, int Form)
{
    auto it = Registry().find(TKey{Action, int(Kind), Form});
    // Form 3 without its own entry falls back to form -1. An exact entry hides the general one
    // entirely; their members are not merged.
    if (it == Registry().end())
        it = Registry().find(TKey{Action, int(Kind), AnyExportForm});
    // The pointer leads into the map and stays valid until that entry is erased; registering the
    // same key again changes what it points to.
    return it == Registry().end() ? nullptr : &it->second;
}

bool IsExportRegistered(int Action)
{
    for (const auto &[key, registration] : Registry()) {
        if (std::get<0>(key) == Action)
            return true;
    }
    return false;
}

void ClearExports()
{
    Registry().clear();
}
