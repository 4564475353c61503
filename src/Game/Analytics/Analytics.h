#pragma once

#include <string>

#include "Game/Analytics/AnalyticsClient.h"
#include "Game/Analytics/LeaderboardEventParams.h"
#include "Game/GameProgress/Events/MissionData.h"
#include "Game/GameProgress/LevelDifficulty.h"
#include "Game/GameProgress/LevelRecord.h"
#include "Game/GameProgress/SkinEvents.h"
#include "Game/Levels/LevelDescription.h"
#include "Game/Levels/LevelStartReason.h"

namespace Tandwick {

class LevelPackRegistry;
class Telemetry;

enum class LevelFinishReason { Success, Restart, Fail, Exit };
BOOST_DESCRIBE_ENUM(LevelFinishReason, Success, Restart, Fail, Exit)

/// The catalogue of the game's analytics events: one call for each.
class Analytics final : public AnalyticsClient {
public:
    /// How a play of a calendar level ended.
    struct LevelOutcome {
        LevelFinishReason reason = LevelFinishReason::Exit;
        /// Whole seconds.
        int attemptDuration = 0;
        int starsCollected = 0;
        int bonusMultiplier = 1;
        /// What the day offers, and what the player got.
        int levelShields = 0;
        int shieldsReceived = 0;
        int hintsReceived = 0;
        bool crownModeUnlocked = false;
        bool crownGained = false;
        int finalScore = 0;
        /// The try started on its level's day, and counts for it even once the day has turned.
        bool isDaily = false;
    };

    /// Rebinds the service and telemetry to whoever is playing now.
    void UpdateUserId();

    // Calendar levels. Finishing one also reports the skins that it has unlocked.
    void OnLevelStarted(const LevelDescription& level, const std::string& levelLaunchedFrom,
                        LevelStartReason startReason, bool crownModeUnlocked, bool crownGained);
    void OnLevelFinished(const LevelDescription& level, const LevelOutcome& outcome);

    // Tutorial and practice levels.
    void OnLevelStarted(const std::string& levelId, const std::string& levelLaunchedFrom, LevelStartReason startReason);
    void OnLevelFinished(const std::string& levelId, const std::string& levelTemplateName, LevelFinishReason reason,
                         int attemptDuration, int starsCollected, bool isDaily = false);

    // Hints. Only the first failure of a run is reported.
    void OnHintStarted(const LevelDescription& level);
    void OnHintFailed(const LevelDescription& level, const std::string& errorId);
    void OnHintCompleted(const LevelDescription& level);

    // A tutorial level by its number, and a screen's tutorial by its type.
    void OnTutorialStarted(int id);
    void OnTutorialFinished();
    void OnTutorialStarted(const std::string& type);
    void OnTutorialFinished(const std::string& type);

    // Screens.
    void OnScreenShown(const std::string& screenName);
    void OnStatisticsShared();
    void OnLevelResultShared(const std::string& screenName, const LevelDescription& level);
    void OnRestoreWinStreakPopupShown(int dailyStreak, int medalStreak, int shieldsPrice);
    void OnRestoreWinStreakPopupClosed(bool userAgreed);
    void DifficultyIndicatorChanged(LevelDifficulty previous, LevelDifficulty newTier);
    void ShowAnniversary(int anniversaryYearsUnlocked);
    void PostStarSkinEquipped(int skinId);

    // Leaderboards, leagues and friends.
    void OnLeaderBoardViewed(const LeaderboardEventParams& eventParams);
    void OnLeagueEnded(bool promoted, int previousLeague, int newLeague, int gamesPlayed, int finalScoreLeague);
    void OnLeagueRewardUnlocked(const std::string& rewardId, CustomizationType rewardType);
    void OnLeagueRewardEquipped(const std::string& rewardId, CustomizationType type);
    void OnLeagueRewardsViewed();
    void FriendsTabOpened(int friendsCount);
    void FriendRecommendationClicked();

    // Live events, missions and quests.
    void EventScreenViewed(const std::string& eventConfigEventName);
    void EventStarted(const std::string& runType);
    void EventSequenceCompleted(int currentTotalPoints, int totalStars, float totalTime, bool isNewBest);
    void EventResultShown(EventRankTypeId badgeTier, int rankPercent);
    void EventBadgeUnlocked(EventRankTypeId badgeTier);
    void EventPlaceRibbonUnlocked(int eventId, EventRankTypeId badgeRank, int place);
    void EventLeaderboardViewed();
    void FriendEventLeaderboardViewed();
    void NewMissionStarted(EventMissionTypeId currentMissionId, bool wasOutdated);
    void MissionComplete(int totalCompletedMissions);
    void MissionResultShown(int eventId, EventRankTypeId badgeTier, int previousCompletedMissions);
    void EventMissionBadgeUnlocked(int previousEventId, EventRankTypeId badgeTier);
    void QuestResultShown(int previousEventId, EventRankTypeId badgeRank, int collectedFruits, int collectedByPlayer,
                          int activeFriendsCount);
    void EventQuestBadgeUnlocked(int previousEventId, EventRankTypeId badgeTier);

private:
    /// Where the player stood before their first try of the level they are in.
    struct LevelContext {
        int starsInMonth = 0;
        int unlockedStarSkinId = 0;
        int hints = 0;
    };

    /// What the offer to restore a streak showed.
    struct RestorePopup {
        int dailyStreak = 0;
        int medalStreak = 0;
        int shieldsPrice = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    void Send(std::string_view logLabel, AnalyticsEvent event);
    void SendAlwaysLogged(std::string_view logLabel, AnalyticsEvent event);
    void OnOrvaneLogin();
    void ReportInstall();
    void PostNewUserLogin(bool hasProgress);
    void PostOrvaneAccountSwitched(const std::string& oldUserId);
    void OnSkinSlotEquipped(const OnSomeSkinSlotEquippedStatusChanged& change);

    void ReportStarSkinUnlock(const LevelPackDescription& pack, DateTime now);
    void ReportMonthSkinUnlocks(const LevelPackDescription& pack);
    void OnStarSkinUnlocked(const LevelPackDescription& pack, int skinId);
    void PostCustomizationUnlocked(CustomizationType type, const LevelPackDescription& pack, int starsRequired);
    AnalyticsMonthlyData& MonthData(const LevelPackDescription& pack);
    AnalyticsLevelData& HintData(const LevelDescription& level);

    const LevelPackRegistry* m_registry = nullptr;
    Telemetry* m_telemetry = nullptr;
    LevelContext m_levelContext;
    std::string m_levelLaunchedFrom;
    bool m_isHintFailed = false;
    int m_tutorialId = 0;
    std::string m_previousScreen;
    RestorePopup m_restorePopup;

    COMPONENT(Analytics, AnalyticsClient, ())
};

}  // namespace Tandwick
