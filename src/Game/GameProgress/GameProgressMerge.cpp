// How a GameProgress meets its other copies: older versions of itself, and those of other devices.

#include <cstdlib>
#include <ranges>

#include "Engine/Core/Log.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/GameProgress/Merging.h"
#include "Game/GameProgress/ProgressMigration.h"
#include "Game/GameProgress/SkinEvents.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {
namespace {

using Merging::RaiseTo;
using Merging::Unite;

/// The one further from zero; of two equally far, the positive one.
int Stronger(int a, int b) {
    // The absolute values are taken as long long, since the lowest int has no positive counterpart
    // in int. Pairs compare the size first and then the signed value: -3 against 2 gives -3, and
    // -3 against 3 gives 3.
    return std::max(a, b, [](int x, int y) { return std::pair(std::llabs(x), x) < std::pair(std::llabs(y), y); });
}

// Treats the stars gathered so far as if one try had collected them. A completed level with 10 of
// 10 stars therefore counts as crowned afterwards, while an uncompleted Progress keeps its old
// value.
void FillOneTryCounters(LevelRecord& level) {
    for (LevelRecord::Progress* progress : {&level.any, &level.daily}) {
        if (progress->completed) {
            progress->maxStarsCollectedOneTry = progress->starsCollected;
        }
    }
    level.attemptsBeforeTenStarsOneTry = level.attemptsBeforeTenStars;
}

}  // namespace

// The new number is stored before the steps run, so a second call with the same version returns at
// once. Each step tests the old version by itself, so a record that skipped several versions goes
// through all the steps it lacks, in order.
void GameProgress::PerformProgressMigration(int newVersion) {
    const int version = std::exchange(m_progressVersion, newVersion);
    if (version == newVersion) {
        return;
    }
    Log::Info("Performing progress migration {} -> {}", version, newVersion);
    if (version < ProgressMigration::kVersion120PracticeAfterTutorial) {
        practiceLevelsCompleted = kAllLevelsCompleted;
        tutorialCalendarUsagePassed = true;
        tutorialResultScreenRestartPassed = true;
    }
    // This step depends on the flag and not on a version, so it runs at any change of version.
    if (m_legacyTutorialPassedFlag) {
        tutorialLevelsCompleted = kAllLevelsCompleted;
    }
    if (version < ProgressMigration::kVersion121PermanentStars) {
        MarkAllLevelsChanged();
        std::ranges::for_each(std::views::values(levels), FillOneTryCounters);
    }
    if (version < ProgressMigration::kVersion150Hints) {
        m_freeHintsPhaseFinished = true;
    }
}

// Taken by value, because the migration and the move of the levels both change the other copy. It
// is migrated first, so that both sides are compared and combined under the same rules.
void GameProgress::Merge(GameProgress other) {
    Log::Info("Merging progress, version {} -> {}", other.m_progressVersion, m_progressVersion);
    other.PerformProgressMigration(m_progressVersion);

    // Choices cannot be combined, so they come from the copy that has been played further.
    const bool otherIsAhead = GetCollectedStarsTotal(other) > GetCollectedStarsTotal(*this);
    // The totals were compared before the levels are united, as afterwards this one would include
    // the other's stars. On equal totals this copy keeps its own choices.
    if (otherIsAhead) {
        Log::Info("Merging progress, other version has more stars collected, updating skins.");
        TakeSkinsOf(other);
        rememberedLevelPackIndex = other.rememberedLevelPackIndex;
        savedGlobalStats = other.savedGlobalStats;
    }
    MergeUnlocks(other);
    MergeTutorial(other);
    eventData.Merge(other.eventData);

    // Moves over the levels that only the other copy has, and leaves those that both have.
    MarkAllLevelsChanged();
    levels.merge(other.levels);
    // Only ids present in both copies are left here, so the lookup finds an existing record and
    // inserts none. With levels 1 and 2 here and 2 and 3 there, 3 has been moved and 2 is merged.
    for (const auto& [id, level] : other.levels) {
        levels[id].Merge(level);
    }

    // The adjustments are not added up, as one that both copies already carry would then count
    // twice. Merging the same copy again leaves the result as it is.
    m_shieldsAdjustment = Stronger(m_shieldsAdjustment, other.m_shieldsAdjustment);
    m_hintsAmountAdjustment = Stronger(m_hintsAmountAdjustment, other.m_hintsAmountAdjustment);
    RecalculateShieldsAmount();
    RecalculateHintsAmount();

    // Told last, so that the listeners find the stars that unlock the new skins.
    if (otherIsAhead) {
        EventBus::Post(OnSomeSkinsChanged{});
    }
}

// The trace skin is absent here on purpose of the rules below: MergeUnlocks picks it by the number
// of unlocked trace skins, not by the stars.
void GameProgress::TakeSkinsOf(const GameProgress& other) {
    glumphSkinName = other.glumphSkinName;
    glumphSeatSkinName = other.glumphSeatSkinName;
    glumphAccessorySkin = other.glumphAccessorySkin;
    candySkinName = other.candySkinName;
    ropeSkinName = other.ropeSkinName;
    hookSkinName = other.hookSkinName;
    starSkinId = other.starSkinId;
}

void GameProgress::MergeUnlocks(const GameProgress& other) {
    // Must come before the lists are united, since this list then holds the other's items too and
    // its length no longer tells which copy had more. Equal lengths keep the current trace skin.
    if (other.unlockedTraceSkins.size() > unlockedTraceSkins.size()) {
        traceSkinId = other.traceSkinId;
    }
    Unite(unlockedTraceSkins, other.unlockedTraceSkins);

    RaiseTo(leagueLevel, other.leagueLevel);
    RaiseTo(joinedLeagueSeason, other.joinedLeagueSeason);
    Unite(completedLeagueSeasons, other.completedLeagueSeasons);
    Unite(wonLeagueLevels, other.wonLeagueLevels);

    RaiseTo(anniversaryYearsUnlocked, other.anniversaryYearsUnlocked);
    RaiseTo(anniversaryYearsPresented, other.anniversaryYearsPresented);
    // No more years may be presented than are unlocked. Raising both numbers keeps that rule if
    // each copy kept it; the cap handles a copy that did not, so 3 presented with 2 unlocked
    // becomes 2.
    anniversaryYearsPresented = std::min(anniversaryYearsPresented, anniversaryYearsUnlocked);
}

void GameProgress::MergeTutorial(const GameProgress& other) {
    // A copy that already has this version returns early from the migration, so its legacy flag
    // has to be honoured here as well.
    tutorialLevelsCompleted = other.m_legacyTutorialPassedFlag
                                  ? kAllLevelsCompleted
                                  : std::max(tutorialLevelsCompleted, other.tutorialLevelsCompleted);
    RaiseTo(practiceLevelsCompleted, other.practiceLevelsCompleted);
    // A step passed on either copy stays passed, so a merge cannot bring back a hint that the
    // player has finished with.
    tutorialCalendarUsagePassed |= other.tutorialCalendarUsagePassed;
    tutorialCalendarSwipeMonthPassed |= other.tutorialCalendarSwipeMonthPassed;
    tutorialResultScreenRestartPassed |= other.tutorialResultScreenRestartPassed;
    tutorialBookmarksPassed |= other.tutorialBookmarksPassed;
    levelZoomPressed |= other.levelZoomPressed;
    levelScrollUsed |= other.levelScrollUsed;
    aboutShown |= other.aboutShown;
    leaguesInfoPassed |= other.leaguesInfoPassed;
    Unite(freeHintTooltipShown, other.freeHintTooltipShown);
}

}  // namespace Tandwick
