#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Data/Fields.h"
#include "Game/GameProgress/Events/LiveEventData.h"
#include "Game/GameProgress/LevelDifficulty.h"
#include "Game/GameProgress/LevelRecord.h"

namespace Tandwick {

class LevelPackRegistry;

/// Everything saved of one player. Take it from OrvaneController, change it in place and commit it there.
/// The shield and hint counts are not saved: they follow from the level records, so two copies merge without
/// counting anything twice.
class GameProgress {
public:
    using Level = LevelRecord;
    using LevelScoreRecord = Tandwick::LevelScoreRecord;

    /// The global statistics of a level as the player last saw them.
    struct GlobalStatsData {
        int levelIndex = 0;
        int percentage = 0;
        LevelDifficulty difficulty = LevelDifficulty::Unknown;

        RECORD(GlobalStatsData, (levelIndex, percentage, difficulty))
    };

    /// The difficulty of a level as the player last saw it.
    struct LevelDifficultyData {
        int levelIndex = 0;
        LevelDifficulty difficulty = LevelDifficulty::Unknown;

        RECORD(LevelDifficultyData, (levelIndex, difficulty))
    };

    static constexpr int kShieldsInitial = 2;
    static constexpr int kShieldsMax = 5;
    static constexpr int kHintsInitial = 5;
    static constexpr int kHintsForceUseAttempts = 9999;
    /// As a count of tutorial or practice levels: all of them, however many there are.
    static constexpr int kAllLevelsCompleted = 999;

    /// "2024_06_03", "PR_07", and the "2024_06_" that the ids of a month begin with.
    static std::string GetLevelId(DateTime levelDate);
    static std::string GetPracticeLevelId(int levelIndex);
    static std::string GetLevelMonthPrefix(DateTime packDate);
    static bool IsRegularLevelId(std::string_view levelId) { return !levelId.starts_with("PR"); }

    /// For writers: these add a record that is missing, and have the next commit write it again.
    Level& GetLevelProgress(DateTime levelDate) { return GetLevelProgress(GetLevelId(levelDate)); }
    Level& GetLevelProgress(const std::string& levelId);
    Level& GetPracticeLevelProgress(int levelIndex) { return GetLevelProgress(GetPracticeLevelId(levelIndex)); }
    /// For readers: null when there is no record.
    const Level* TryGetLevelProgress(DateTime levelDate) const { return Find(GetLevelId(levelDate)); }
    const Level* TryGetPracticeLevelProgress(int levelIndex) const { return Find(GetPracticeLevelId(levelIndex)); }

    /// Records a passed try of a calendar level. Its first completion, if on its own day, earns the day's bonuses.
    /// The streaks are as they stand in `registry` at the time `now`.
    void OnLevelCompleted(DateTime levelDate, const CompletedTry& result, const LevelPackRegistry& registry,
                          DateTime now, int shieldsBonus = 0, int hintsBonus = 0);
    void SaveCollectedStarsIds(DateTime levelDate, std::span<const int> ids);
    void SaveCollectedStarsIds(int practiceLevelId, std::span<const int> ids);

    // Shields. The count is cached: whoever changes what it is made of recalculates it.
    int GetShieldsCurrent();
    /// What `GetShieldsCurrent` gives, for a reader that leaves the record as it is.
    int PeekShieldsCurrent() const;
    int GetShieldsMax() const { return kShieldsMax; }
    /// Returns by how much the count really changed.
    int AddShieldsExtra(int moreShields);
    void RecalculateShieldsAmount();
    int CurrentShieldsAdjustment() const { return m_shieldsAdjustment; }
    int CalculateTotalShieldsGained() const;
    int CalculateTotalShieldsSpent() const;

    // Hints, cached in the same way.
    int GetHintsCurrent();
    /// What `GetHintsCurrent` gives, for a reader that leaves the record as it is.
    int PeekHintsCurrent() const;
    void RecalculateHintsAmount();
    int CurrentHintsAdjustment() const { return m_hintsAmountAdjustment; }
    int CalculateTotalHintsGained() const;
    int CalculateTotalHintsSpent() const;
    int CalculateTotalHintsSpentForFree() const;
    /// These two do nothing outside debug builds.
    int AddHintsDebug(int moreHints);
    void DebugResetHintsUsages();

    // A new player's hints are free, until five were used or offered. The phase ends for good as the fifth is
    // offered or spent, or as a merge brings them in; asking changes nothing.
    int freeHintsCountTotal() const;
    bool IsInfiniteHintsModeActive() const;
    /// Whether to offer the hint after so many failed attempts in this visit to the level.
    bool ShouldForceHintUsageInThisAttempt(const Level& level, int attempt);
    void OnFreeHintsTooltipShown(DateTime levelDate);

    int progressVersion() const { return m_progressVersion; }
    void Initialize(int version) { m_progressVersion = version; }
    void PerformProgressMigration(int newVersion);
    /// Takes in another copy of the same player's progress, keeping the best of both.
    void Merge(GameProgress other);

    void ResetTutorial();
    void Reset();

    void ReadJson(const JsonReader& json);
    void WriteJson(JsonWriter& json) const;
    /// What WriteJson writes after the level records: "}", or the other members from their comma on.
    std::string WriteMembersAfterLevels() const;

    /// The level records that may have changed since the last call: those handed out to writers, the one handed out
    /// last (whose writer may not be done), or all of them.
    struct LevelChanges {
        bool all = false;
        std::set<std::string, std::less<>> ids;
    };
    LevelChanges TakeLevelChanges() const;
    /// After a change to `levels` that did not go through GetLevelProgress.
    void MarkAllLevelsChanged() const { m_levelChanges.all = true; }

    /// By level id. Change a record through GetLevelProgress, or call MarkAllLevelsChanged, so that the next commit
    /// writes it again.
    std::map<std::string, Level> levels;

    // The equipped skins. An empty id, or a star id below 1, is the default look.
    std::string glumphSkinName;
    std::string glumphSeatSkinName;
    std::string glumphAccessorySkin;
    std::string candySkinName;
    std::string ropeSkinName;
    std::string hookSkinName;
    int starSkinId = -1;
    std::string traceSkinId;
    std::vector<std::string> unlockedTraceSkins;

    int practiceLevelsCompleted = 0;
    int tutorialLevelsCompleted = 0;
    bool tutorialCalendarUsagePassed = false;
    bool tutorialCalendarSwipeMonthPassed = false;
    bool tutorialResultScreenRestartPassed = false;
    bool tutorialBookmarksPassed = false;
    bool levelZoomPressed = false;
    bool levelScrollUsed = false;
    bool aboutShown = false;
    /// The month that the calendar reopens on, or -1.
    int rememberedLevelPackIndex = -1;

    int leagueLevel = 0;
    int joinedLeagueSeason = 0;
    std::vector<int> completedLeagueSeasons;
    std::vector<int> wonLeagueLevels;
    bool leaguesInfoPassed = false;

    /// The player has been offered to restore the streak that is now broken.
    bool ignoreLostStreak = false;
    LiveEventData eventData;
    /// Level ids.
    std::vector<std::string> freeHintTooltipShown;
    bool juneLostStreakFiascoRestored = false;
    int anniversaryYearsUnlocked = 0;
    int anniversaryYearsPresented = 0;
    /// False once a board held a score of this player's that no play can reach.
    bool amIAwesome = true;
    /// True once a league score of this player's named a day that it could not have been made on.
    bool isAnomalous = false;
    std::optional<GlobalStatsData> savedGlobalStats;
    std::optional<LevelDifficultyData> savedLevelDifficulty;

private:
    const Level* Find(const std::string& levelId) const;
    void GrantShields(Level& level, int shieldsBonus);
    void GrantHints(Level& level, int hintsBonus);
    void TakeSkinsOf(const GameProgress& other);
    void MergeUnlocks(const GameProgress& other);
    void MergeTutorial(const GameProgress& other);
    std::int64_t HintsSum() const;
    bool FreeHintsUsedUp() const;
    void EndFreeHintsPhaseWhenUsedUp();

    int m_progressVersion = 0;
    // What must be added to the sums over the level records to give the counts.
    int m_shieldsAdjustment = 0;
    int m_hintsAmountAdjustment = 0;
    bool m_freeHintsPhaseFinished = false;
    bool m_legacyTutorialPassedFlag = false;

    std::optional<int> m_cachedShields;
    std::optional<int> m_cachedHints;

    // The stored text's bookkeeping, which is not part of the record.
    mutable LevelChanges m_levelChanges{.all = true};
    std::string m_lastLevelHandedOut;

    RECORD(GameProgress,
           (levels, (m_progressVersion, "m_progressVersion"), glumphSkinName, glumphSeatSkinName, glumphAccessorySkin,
            candySkinName, ropeSkinName, hookSkinName, starSkinId, traceSkinId, unlockedTraceSkins,
            practiceLevelsCompleted, tutorialLevelsCompleted, tutorialCalendarUsagePassed,
            tutorialCalendarSwipeMonthPassed, tutorialResultScreenRestartPassed, tutorialBookmarksPassed,
            levelZoomPressed, levelScrollUsed, aboutShown, rememberedLevelPackIndex, leagueLevel, joinedLeagueSeason,
            completedLeagueSeasons, wonLeagueLevels, leaguesInfoPassed, ignoreLostStreak,
            (m_shieldsAdjustment, "m_shieldsAdjustment"), eventData,
            (m_hintsAmountAdjustment, "m_hintsAmountAdjustment"), freeHintTooltipShown,
            (m_freeHintsPhaseFinished, "m_freeHintsPhaseFinished"), (m_legacyTutorialPassedFlag, "tutorialPassed"),
            juneLostStreakFiascoRestored, anniversaryYearsUnlocked, anniversaryYearsPresented, amIAwesome, isAnomalous,
            savedGlobalStats, savedLevelDifficulty))
};

}  // namespace Tandwick
