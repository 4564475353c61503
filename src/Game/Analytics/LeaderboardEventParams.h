/*
 * Gathers one leaderboard visit for analytics. A factory fixes where the visit came from, the
 * Track methods raise flags as it goes on, and ToCustomEvent reads the result without clearing it.
 */
#pragma once

#include <string>

#include "Platform/Analytics/IAnalyticsService.h"

namespace Tandwick {

enum class LeaderboardMenuTab { Daily, Weekly, Streak, Friends };
BOOST_DESCRIBE_ENUM(LeaderboardMenuTab, Daily, Weekly, Streak, Friends)

/// What the player did during one visit to the leaderboard screen.
struct LeaderboardEventParams {
    bool viewedDaily = false;
    bool viewedWeekly = false;
    bool viewedStreak = false;
    bool viewedFriends = false;
    bool sharedScore = false;
    std::string from;

    // Members that are not named keep their defaults, so a visit starts with every flag false.
    static LeaderboardEventParams FromResult() { return {.from = "result"}; }
    static LeaderboardEventParams FromMain() { return {.from = "main"}; }

    void TrackTabOpened(LeaderboardMenuTab tab);
    void TrackLeaderboardShared() { sharedScore = true; }
    AnalyticsEvent ToCustomEvent(std::string eventName) const;
};

}  // namespace Tandwick
