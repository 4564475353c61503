#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Data/Fields.h"
#include "Modules/Storage/IStorageData.h"

namespace Tandwick {

/// The kinds of skin, as events name them.
enum class CustomizationType { Outfit, Candy, Rope, Hook, Seat, Accessory, FingerTrace, Star };
BOOST_DESCRIBE_ENUM(CustomizationType, Outfit, Candy, Rope, Hook, Seat, Accessory, FingerTrace, Star)

/// How the hint of one level has fared.
struct AnalyticsLevelData {
    int hintAttemptsCount = 0;
    int hintFailedCount = 0;

    RECORD(AnalyticsLevelData, (hintAttemptsCount, hintFailedCount))
};

/// The unlocks that have been reported for one month.
struct AnalyticsMonthlyData {
    std::map<CustomizationType, bool> isCustomizationUnlocked;
    /// Star skin ids.
    std::vector<int> unlockedStars;

    RECORD(AnalyticsMonthlyData, (isCustomizationUnlocked, unlockedStars))
};

/// What analytics remembers of one player.
struct AnalyticsUserData {
    /// The most there have ever been.
    int friendsCount = 0;
    /// By the level's day, "dd-MM-yyyy".
    std::map<std::string, AnalyticsLevelData> levelData;
    /// By the month, "MM-yyyy".
    std::map<std::string, AnalyticsMonthlyData> monthlyData;
    bool reportedInstall = false;
    int sessionCount = 0;
    bool shouldLogEvents = false;
    int totalFriends = 0;

    RECORD(AnalyticsUserData,
           (friendsCount, levelData, monthlyData, reportedInstall, sessionCount, shouldLogEvents, totalFriends))
};

/// The same of every player, by player id.
struct AnalyticsStorageData : IStorageData {
    static constexpr std::string_view kStorageName = "Game.AnalyticsData.AnalyticsStorageData";

    std::map<std::string, AnalyticsUserData> allData;

    RECORD(AnalyticsStorageData, (allData))
};

}  // namespace Tandwick
