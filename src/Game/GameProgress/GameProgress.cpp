/*
 * Keeps one player's level records and derives the shield and hint counts from them. A count is an
 * initial number plus what the records gained, less what they spent, plus a saved adjustment;
 * Settle limits the result, which is then cached. Completing a level raises the record and the
 * cache together, while AddShieldsExtra and AddHintsDebug change the adjustment and recalculate.
 * GetLevelProgress notes the ids of the records it hands out, and TakeLevelChanges collects them;
 * methods that loop over the records themselves mark all of them as changed. The phase of free
 * hints has its own flag, which counting can set but not clear.
 */
#include "Game/GameProgress/GameProgress.h"

#include <limits>
#include <ranges>

#include "Engine/Core/Application.h"
#include "Game/GameProgress/Merging.h"
#include "Game/GameProgress/RestoreStreakExtensions.h"
#include "Game/GameProgress/StoredRanges.h"

namespace Tandwick {
namespace {

int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int kFreeHints = 5;
constexpr int kFailuresBeforeFreeHint = 3;
constexpr int kStarsForShieldThatDoesNotFit = 10;

/// In 64 bits, for a stored count may be anything, and then limited to what an int holds.
template <class Value>
int Sum(const std::map<std::string, LevelRecord>& levels, Value value) {
    std::int64_t sum = 0;
    for (const LevelRecord& level : std::views::values(levels)) {
        sum += std::invoke(value, level);
    }
    return ClampToInt(sum);
}

int SaturatingAdd(int a, int b) {
    return ClampToInt(std::int64_t{a} + b);
}

/// Keeps a count within its limits, and moves the adjustment so that the same sum gives the same count again.
int Settle(std::int64_t sum, int& adjustment, int most) {
    // With a sum of 7, no adjustment and a limit of 5, the count is 5 and the adjustment becomes
    // -2. The next call then starts from 7 - 2 and gives 5 again, and one more shield spent shows
    // at once as 4.
    const auto count = static_cast<int>(std::clamp<std::int64_t>(sum + adjustment, 0, most));
    adjustment = ClampToInt(count - sum);
    return count;
}

}  // namespace

std::string GameProgress::GetLevelId(DateTime levelDate) {
    // Two-digit months and days make the map's text order the order of dates, and keep a month's
    // records together. Unpadded, day 10 would sort before day 3.
    return fmt::format("{}_{:02}_{:02}", levelDate.Year(), levelDate.Month(), levelDate.Day());
}

std::string GameProgress::GetPracticeLevelId(int levelIndex) {
    return fmt::format("PR_{:02}", levelIndex);
}

std::string GameProgress::GetLevelMonthPrefix(DateTime packDate) {
    return fmt::format("{}_{:02}_", packDate.Year(), packDate.Month());
}

LevelRecord& GameProgress::GetLevelProgress(const std::string& levelId) {
    if (levelId != m_lastLevelHandedOut) {
        // The id noted here is that of the previous record, whose writer is taken to be done once
        // another is asked for. The new id waits in m_lastLevelHandedOut.
        m_levelChanges.ids.insert(std::exchange(m_lastLevelHandedOut, levelId));
    }
    // The reference stays valid while other records are added, since a map does not move its
    // elements.
    return levels[levelId];
}

GameProgress::LevelChanges GameProgress::TakeLevelChanges() const {
    // Leaves an empty set with `all` false, so the next call reports what changed from here on.
    // The member is mutable, which lets a const method do this.
    LevelChanges changes = std::exchange(m_levelChanges, {});
    if (!m_lastLevelHandedOut.empty()) {
        // Reported again on each call until another level is handed out, for its writer may still
        // hold the reference and change the record without asking again.
        changes.ids.insert(m_lastLevelHandedOut);
    }
    return changes;
}

const LevelRecord* GameProgress::Find(const std::string& levelId) const {
    const auto found = levels.find(levelId);
    return found != levels.end() ? &found->second : nullptr;
}

void GameProgress::OnLevelCompleted(DateTime levelDate, const CompletedTry& result, const LevelPackRegistry& registry,
                                    DateTime now, int shieldsBonus, int hintsBonus) {
    Level& level = GetLevelProgress(levelDate);
    // Must be read before the try is recorded below, since it asks whether the level had been
    // completed until now.
    const bool earnsBonuses = result.isDaily && !level.any.completed;
    level.OnLevelCompleted(result);
    if (earnsBonuses) {
        GrantShields(level, shieldsBonus);
        GrantHints(level, hintsBonus);
    }
    // Asked last, so that the answer takes in this try and any shields it has just earned.
    if (result.isDaily && ignoreLostStreak && !CanRestoreStreakWithShields(*this, registry, now)) {
        ignoreLostStreak = false;
    }
}

void GameProgress::GrantShields(Level& level, int shieldsBonus) {
    // What the level already gave is deducted, so a bonus of 2 on a level that gave 1 leaves 1
    // due.
    const std::int64_t due = std::int64_t{shieldsBonus} - level.shieldsAcquired;
    if (due <= 0) {
        return;
    }
    // GetShieldsCurrent also fills the cache that is raised below. It has to run before
    // shieldsAcquired grows, or a recount would include the new shields and they would be added
    // twice.
    const int granted = static_cast<int>(std::min<std::int64_t>(due, kShieldsMax - GetShieldsCurrent()));
    level.shieldsAcquired += granted;
    *m_cachedShields += granted;
    // With 4 shields held and 2 due, 1 is granted and the bonus stars make up for the other. The
    // 10 stars are for the level, however many shields did not fit.
    if (granted < due) {
        Merging::RaiseTo(level.bonusStars, kStarsForShieldThatDoesNotFit);
    }
}

void GameProgress::GrantHints(Level& level, int hintsBonus) {
    const int due = ClampToInt(std::int64_t{hintsBonus} - level.hintsAcquired);
    if (due > 0) {
        // The count is taken before hintsAcquired grows, for the same reason as with shields.
        // Hints have no limit but the range of an int.
        m_cachedHints = SaturatingAdd(GetHintsCurrent(), due);
        level.hintsAcquired += due;
    }
}

void GameProgress::SaveCollectedStarsIds(DateTime levelDate, std::span<const int> ids) {
    Merging::Unite(GetLevelProgress(levelDate).starsCollectedIds, ids);
}

void GameProgress::SaveCollectedStarsIds(int practiceLevelId, std::span<const int> ids) {
    Merging::Unite(GetPracticeLevelProgress(practiceLevelId).starsCollectedIds, ids);
}

int GameProgress::GetShieldsCurrent() {
    if (!m_cachedShields) {
        RecalculateShieldsAmount();
    }
    return *m_cachedShields;
}

int GameProgress::PeekShieldsCurrent() const {
    if (m_cachedShields) {
        return *m_cachedShields;
    }
    // Settle moves the adjustment it is given, so it gets a copy and the record stays untouched.
    int adjustment = m_shieldsAdjustment;
    return Settle(std::int64_t{kShieldsInitial} + CalculateTotalShieldsGained() - CalculateTotalShieldsSpent(),
                  adjustment, kShieldsMax);
}

int GameProgress::AddShieldsExtra(int moreShields) {
    // The difference is measured after the limit. With 4 held, asking for 3 more gives 5 and
    // returns 1, and the 2 that did not fit are not kept for later.
    const int before = GetShieldsCurrent();
    m_shieldsAdjustment = SaturatingAdd(m_shieldsAdjustment, moreShields);
    RecalculateShieldsAmount();
    return GetShieldsCurrent() - before;
}

void GameProgress::RecalculateShieldsAmount() {
    const std::int64_t sum =
        std::int64_t{kShieldsInitial} + CalculateTotalShieldsGained() - CalculateTotalShieldsSpent();
    m_cachedShields = Settle(sum, m_shieldsAdjustment, kShieldsMax);
}

int GameProgress::CalculateTotalShieldsGained() const {
    return Sum(levels, &Level::shieldsAcquired);
}

int GameProgress::CalculateTotalShieldsSpent() const {
    // A level costs one shield even when both of its streaks were restored.
    return Sum(levels, [](const Level& level) { return level.streakRestoredDaily || level.streakRestoredMedal; });
}

int GameProgress::GetHintsCurrent() {
    if (!m_cachedHints) {
        RecalculateHintsAmount();
    }
    return *m_cachedHints;
}

int GameProgress::PeekHintsCurrent() const {
    if (m_cachedHints) {
        return *m_cachedHints;
    }
    int adjustment = m_hintsAmountAdjustment;
    return Settle(HintsSum(), adjustment, std::numeric_limits<int>::max());
}

std::int64_t GameProgress::HintsSum() const {
    // Free hints cost nothing: of 7 used with 5 free, 2 are paid for, which leaves 3 of the
    // initial 5 if none were gained. The free ones are a subset of those used, so this is not
    // negative.
    const std::int64_t paidFor = CalculateTotalHintsSpent() - CalculateTotalHintsSpentForFree();
    return std::int64_t{kHintsInitial} + CalculateTotalHintsGained() - paidFor;
}

void GameProgress::RecalculateHintsAmount() {
    m_cachedHints = Settle(HintsSum(), m_hintsAmountAdjustment, std::numeric_limits<int>::max());
    // Every spent hint is counted here, free ones too.
    EndFreeHintsPhaseWhenUsedUp();
}

int GameProgress::CalculateTotalHintsGained() const {
    return Sum(levels, &Level::hintsAcquired);
}

int GameProgress::CalculateTotalHintsSpent() const {
    return Sum(levels, &Level::hintUsed);
}

int GameProgress::CalculateTotalHintsSpentForFree() const {
    return Sum(levels, [](const Level& level) { return level.hintUsed && level.hintUsedForFree; });
}

int GameProgress::AddHintsDebug(int moreHints) {
    if (!Application::IsDebugBuild()) {
        return 0;
    }
    const int before = GetHintsCurrent();
    m_hintsAmountAdjustment = SaturatingAdd(m_hintsAmountAdjustment, moreHints);
    RecalculateHintsAmount();
    return GetHintsCurrent() - before;
}

void GameProgress::DebugResetHintsUsages() {
    if (!Application::IsDebugBuild()) {
        return;
    }
    // The loop below changes the records without going through GetLevelProgress.
    MarkAllLevelsChanged();
    m_freeHintsPhaseFinished = false;
    for (Level& level : std::views::values(levels)) {
        level.hintUsed = false;
        level.hintUsedForFree = false;
    }
    // Comes after the flags are cleared, since it counts them. It can also end the free phase
    // again at once, because the list of offered hints is not emptied here.
    RecalculateHintsAmount();
}

int GameProgress::freeHintsCountTotal() const {
    return kFreeHints;
}

bool GameProgress::FreeHintsUsedUp() const {
    // Offers and uses are not added together: 3 offered and 4 spent leave the phase running.
    return std::ssize(freeHintTooltipShown) >= kFreeHints || CalculateTotalHintsSpentForFree() >= kFreeHints;
}

void GameProgress::EndFreeHintsPhaseWhenUsedUp() {
    m_freeHintsPhaseFinished = m_freeHintsPhaseFinished || FreeHintsUsedUp();
}

bool GameProgress::IsInfiniteHintsModeActive() const {
    // The counts are looked at as well as the flag, so the answer is right even before the flag
    // has been set.
    return !m_freeHintsPhaseFinished && !FreeHintsUsedUp();
}

bool GameProgress::ShouldForceHintUsageInThisAttempt(const Level& level, int attempt) {
    if (level.any.allStarsCollected() || !IsInfiniteHintsModeActive()) {
        return false;
    }
    // The third attempt brings the offer. Once the level's hint is used, the threshold is 9999.
    return attempt >= (level.hintUsed ? kHintsForceUseAttempts : kFailuresBeforeFreeHint);
}

void GameProgress::OnFreeHintsTooltipShown(DateTime levelDate) {
    AddUnique(freeHintTooltipShown, GetLevelId(levelDate));
    EndFreeHintsPhaseWhenUsedUp();
}

void GameProgress::ResetTutorial() {
    MarkAllLevelsChanged();
    m_legacyTutorialPassedFlag = false;
    practiceLevelsCompleted = 0;
    tutorialLevelsCompleted = 0;
    tutorialCalendarUsagePassed = false;
    tutorialCalendarSwipeMonthPassed = false;
    tutorialResultScreenRestartPassed = false;
    tutorialBookmarksPassed = false;
    levelZoomPressed = false;
    levelScrollUsed = false;
    aboutShown = false;
    freeHintTooltipShown.clear();
    m_freeHintsPhaseFinished = false;
    for (Level& level : std::views::values(levels)) {
        // Takes back free hints and leaves paid ones used. Hints spent and hints spent for free
        // fall by the same number, so the cached count still holds.
        if (std::exchange(level.hintUsedForFree, false)) {
            level.hintUsed = false;
        }
    }
}

void GameProgress::Reset() {
    MarkAllLevelsChanged();
    // The free hints that the levels spent stay spent.
    EndFreeHintsPhaseWhenUsedUp();
    levels.clear();
    glumphSkinName.clear();
    anniversaryYearsUnlocked = 0;
    anniversaryYearsPresented = 0;
    m_shieldsAdjustment = 0;
    m_hintsAmountAdjustment = 0;
    // The next question recounts from no records and no adjustment, giving 2 shields and 5 hints.
    m_cachedShields.reset();
    m_cachedHints.reset();
    amIAwesome = true;
    isAnomalous = false;
    leaguesInfoPassed = false;
    ignoreLostStreak = false;
}

void GameProgress::ReadJson(const JsonReader& json) {
    MarkAllLevelsChanged();
    StoredForm::Read(json, *this);
    StoredRanges::Hold(*this, json);
}

void GameProgress::WriteJson(JsonWriter& json) const {
    StoredForm::Write(json, *this,
                      {{"freeHintsCountTotal", freeHintsCountTotal()}, {"progressVersion", progressVersion()}});
}

std::string GameProgress::WriteMembersAfterLevels() const {
    JsonWriter json(JsonStyle::Stored);
    // The final 1 leaves out the first member, so `levels` must stay first in the RECORD list. The
    // computed members must match those in WriteJson, or the two ways of writing would differ.
    StoredForm::Write(json, *this,
                      {{"freeHintsCountTotal", freeHintsCountTotal()}, {"progressVersion", progressVersion()}}, 1);
    std::string members = json.TakeText();
    // The opening brace gives way to a comma, so `{"a":1}` becomes `,"a":1}` and can follow the
    // level records directly.
    return members == "{}" ? "}" : "," + members.substr(1);
}

}  // namespace Tandwick
