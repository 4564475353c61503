#pragma once

#include <optional>
#include <span>

#include "Engine/Core/Runtime.h"
#include "Game/Orvane/Leaderboards/LeaderboardStanding.h"

namespace Tandwick {

/// Decides how fast a run on an event's board may be, from how fast the others are. Debug pages change its settings.
class EventLeaderboardFiltering final : public System {
public:
    static EventLeaderboardFiltering& Get() { return Runtime::Get<EventLeaderboardFiltering>(); }

    /// None while there are too few players to tell: those of the whole board, or those of the list.
    std::optional<float> TryGetMedianCompletionTime(const LeaderboardStanding& info) const;
    std::optional<float> TryGetMedianCompletionTime(std::span<const LeaderboardEntry> entries) const;
    /// The seconds under which a run is not believed. Without a median, only a run of no time at all is too fast.
    float MinTime(std::optional<float> medianTime) const;

    bool mediaFilteringEnabled = true;
    int totalPlayersCountThresholdForMedianFiltering = 100;
    float maxRatioForMedianFiltering = 0.25f;

private:
    std::optional<float> Median(std::span<const LeaderboardEntry> entries, int playersCount) const;
};

}  // namespace Tandwick
