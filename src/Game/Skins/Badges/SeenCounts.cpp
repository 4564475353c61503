#include "Game/Skins/Badges/SeenCounts.h"

#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/LevelSeasonalVisuals.h"
#include "Game/Orvane/OrvaneController.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {
namespace {

constexpr int kMonthsCovered = LevelPackRegistry::kYearsCovered * 12;

/// Whom the counts are kept for: the player logged in, if any.
std::optional<std::string> LoggedInPlayer() {
    const auto& controller = Services::Get<OrvaneController>();
    return controller.IsLoggedIn() ? std::optional(controller.PlayerId()) : std::nullopt;
}

bool IsClockTrusted() {
    const auto* clock = Services::TryGet<ProtectedTime>();
    return clock && clock->isProtected();
}

int CountItemsWithin(int stars, const LevelSeasonalVisuals& visuals) {
    const int thresholds[] = {visuals.candySprite.starsRequired, visuals.glumphSeatSprite.starsRequired,
                              visuals.glumphSkin.starsRequired,  visuals.accessorySprite.starsRequired,
                              visuals.ropeSkin.starsRequired,    visuals.hookSprites.starsRequired};
    return static_cast<int>(std::ranges::count_if(thresholds, [&](int required) { return required <= stars; }));
}

int CountUnlockedStarSkins() {
    return GetUnlockedStarSkinsCount(Services::Get<PlayerProgress>().GetProgress(), Services::Get<WinStreakRewards>(),
                                     Services::Get<LevelPackRegistry>(), Services::Get<ProtectedTime>().UtcNow());
}

}  // namespace

void SeenCounts::DebugReset() {
    m_dictionary.clear();
    if (LoggedInPlayer()) {
        CommitRecord();
    }
}

bool SeenCounts::CanCount() {
    return IsClockTrusted() && LoggedInPlayer();
}

int SeenCounts::SeenCount() const {
    const std::optional<std::string> player = LoggedInPlayer();
    const auto entry = player ? m_dictionary.find(*player) : m_dictionary.end();
    return entry != m_dictionary.end() ? entry->second : 0;
}

bool SeenCounts::MarkSeen(int count) {
    const std::optional<std::string> player = LoggedInPlayer();
    if (!player) {
        return false;
    }
    m_dictionary[*player] = std::max(SeenCount(), count);
    return true;
}

int NewItemUnlockedBadgeLogic::UnlockedItemsAmount() {
    const auto* registry = Services::TryGet<LevelPackRegistry>();
    if (!registry || !IsClockTrusted()) {
        return 0;
    }
    // Every month that has begun, and not just those that the calendar still shows: the seen count never drops, so
    // a count that lost last year's months each January would leave new items without a badge for months.
    const auto& clock = Services::Get<ProtectedTime>();
    const GameProgress& progress = Services::Get<PlayerProgress>().GetProgress();
    int amount = 0;
    for (int index = 0; index < kMonthsCovered; ++index) {
        const LevelPackDescription pack = registry->GetLevelPackDescription(index);
        if (!pack.isValid() || !pack.IsUnlocked(clock)) {
            break;
        }
        const int stars = GetCollectedStarsInMonth(progress, pack.packDate());
        amount += CountItemsWithin(stars, *pack.levelPack().seasonalVisuals);
    }
    Log::Info("Items unlocked: {}", amount);
    return amount;
}

void NewItemUnlockedBadgeLogic::CommitRecord() {
    Services::Get<IStorage>().Commit(*this);
}

std::optional<int> NewItemUnlockedBadgeLogic::TryGetItemsSeenAmount() const {
    return CanCount() ? std::optional(SeenCount()) : std::nullopt;
}

bool NewItemUnlockedBadgeLogic::ShouldShowNewItemUnlockedBadge() const {
    const std::optional<int> seen = TryGetItemsSeenAmount();
    return seen && *seen < UnlockedItemsAmount();
}

void NewItemUnlockedBadgeLogic::OnCollectionsScreenShown() {
    if (MarkSeen(UnlockedItemsAmount())) {
        CommitRecord();
    }
}

void NewStarUnlockedBadgeData::CommitRecord() {
    Services::Get<IStorage>().Commit(*this);
}

bool NewStarUnlockedBadgeData::ShouldShowNewSkinUnlockedBadge() const {
    return CanCount() && SeenCount() < CountUnlockedStarSkins();
}

void NewStarUnlockedBadgeData::OnStarSkinsScreenShown() {
    // The seen count lives in this record, not in the progress: committing the progress would leave it to the next
    // pause, and a game that is killed before then would show the badge again.
    if (MarkSeen(CountUnlockedStarSkins())) {
        CommitRecord();
    }
}

}  // namespace Tandwick
