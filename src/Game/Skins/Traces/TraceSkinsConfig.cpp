/*
 * Finds trace skins by a linear scan of the catalogue, and uses that same search to reject
 * repeated ids.
 */
#include "Game/Skins/Traces/TraceSkinsConfig.h"

#include <algorithm>

#include "Game/Skins/Traces/FingerTraceBase.h"

namespace Tandwick {

REGISTER_ASSET(TraceSkinsConfig);

const TraceInfo* TraceSkinsConfig::GetById(std::string_view id) const {
    const auto found = std::ranges::find(skins, id, &TraceInfo::id);
    return found == skins.end() ? nullptr : &*found;
}

std::vector<std::string> TraceSkinsConfig::GetIds() const {
    std::vector<std::string> ids;
    std::ranges::transform(skins, std::back_inserter(ids), &TraceInfo::id);
    return ids;
}

void TraceSkinsConfig::Validate() const {
    for (const TraceInfo& skin : skins) {
        // GetById stops at the first match, so a second entry with the same id gets the address of
        // the earlier one and fails this comparison.
        if (GetById(skin.id) != &skin) {
            throw std::invalid_argument(fmt::format("The trace skin '{}' is listed twice", skin.id));
        }
    }
}

}  // namespace Tandwick
