#pragma once

#include <map>
#include <string>

#include "Engine/Calendar/DateTime.h"
#include "Game/Orvane/Leaderboards/Leaderboard.h"
#include "Modules/Storage/IStorageData.h"

namespace Tandwick {

/// The best score of one board on one day, and whether the platform has it.
template <ILeaderboardScore TScore>
struct LeaderboardStorageData {
    bool uploaded = false;
    TScore bestScore;
    DateTime levelDate;

    RECORD(LeaderboardStorageData, (uploaded, bestScore, levelDate))
};

/// A stored record of best scores, by board name. The boards take theirs from the progress instead, so all that the
/// game does with this one is erase it, from a debug page.
class AllLeaderboardsStorageData final : public IStorageData {
private:
    template <class TScore>
    using ByBoard = std::map<std::string, LeaderboardStorageData<TScore>>;

    ByBoard<LeaderboardEventScore> m_events;
    ByBoard<LeaderboardIntScore> m_ints;
    ByBoard<LeaderboardLevelScore> m_levels;
    ByBoard<LeaderboardStreakScore> m_streaks;
    ByBoard<LeaderboardWeeklyScore> m_weeks;

    RECORD(AllLeaderboardsStorageData,
           ((m_events, "leaderboards_event"), (m_ints, "leaderboards_int"), (m_levels, "leaderboards"),
            (m_streaks, "leaderboards_streak"), (m_weeks, "leaderboards_weekly")))
};

}  // namespace Tandwick
