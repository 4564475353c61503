/*
 * Folds the tabs a player opens into one-way flags, then packs them with the share flag and the
 * origin into a single event.
 */
#include "Game/Analytics/LeaderboardEventParams.h"

namespace Tandwick {

void LeaderboardEventParams::TrackTabOpened(LeaderboardMenuTab tab) {
    // Or-ing keeps what was seen before: opening Daily and then Friends leaves both flags true,
    // and reopening a tab changes nothing.
    viewedDaily |= tab == LeaderboardMenuTab::Daily;
    viewedWeekly |= tab == LeaderboardMenuTab::Weekly;
    viewedStreak |= tab == LeaderboardMenuTab::Streak;
    viewedFriends |= tab == LeaderboardMenuTab::Friends;
}

AnalyticsEvent LeaderboardEventParams::ToCustomEvent(std::string eventName) const {
    return {std::move(eventName),
            {{"viewedDaily", viewedDaily},
             {"viewedWeekly", viewedWeekly},
             {"viewedStreak", viewedStreak},
             {"viewedFriends", viewedFriends},
             {"sharedScore", sharedScore},
             {"from", from}}};
}

}  // namespace Tandwick
