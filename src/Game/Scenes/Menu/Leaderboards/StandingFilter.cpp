/*
 * Narrows a standing to the rows a predicate keeps and numbers them anew.
 */
#include "Game/Scenes/Menu/Leaderboards/StandingFilter.h"

namespace Tandwick {

namespace {

/// The id of nobody, for a standing without an own row.
constexpr std::string_view kInvalidPlayerId = "INVALID";

}  // namespace

// Places follow the order of the rows: if those ranked 2, 5 and 9 are kept, they become 1, 2 and
// 3. The player's own row stays whatever `keep` says. An empty standing comes back unchanged, and
// without an own row `self` keeps its old place.
LeaderboardStanding FilterStanding(const LeaderboardStanding& info,
                                   const std::function<bool(const LeaderboardEntry&)>& keep,
                                   const std::function<void(const LeaderboardEntry&)>& onOwnRow) {
    if (info.entries.empty()) {
        return info;
    }
    LeaderboardStanding filtered = info;
    filtered.entries.clear();
    // Keeps a row with an empty id from matching a player whose id is empty too.
    const std::string playerId = info.self.playerId.empty() ? std::string(kInvalidPlayerId) : info.self.playerId;
    for (const LeaderboardEntry& entry : info.entries) {
        const bool isOwn = entry.playerId == playerId;
        if (!isOwn && !keep(entry)) {
            continue;
        }
        const int place = static_cast<int>(filtered.entries.size()) + 1;
        filtered.entries.push_back(entry.WithNewScore(entry.score, place, place));
        if (isOwn && info.self.isValid()) {
            filtered.self = info.self.WithNewScore(info.self.score, place, place);
            if (onOwnRow) {
                // The reference points into the growing list, so it holds only during the call.
                onOwnRow(filtered.entries.back());
            }
        }
    }
    return filtered;
}

}  // namespace Tandwick
