#include "Game/Skins/Badges/SeenCounts.h"

#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/LevelSeasonalVisuals.h"
#include "Game/Orvane/OrvaneController.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

OrvaneController& Player() {
    return Services::Get<OrvaneController>();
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
    return GetUnlockedStarSkinsCount(Player().GetProgress(), Services::Get<LevelPackRegistry>());
}

}  // namespace

void SeenCounts::DebugReset() {
    m_dictionary.clear();
    if (Player().IsLoggedIn()) {
        Player().CommitProgress();
    }
}

bool SeenCounts::CanCount() {
    return IsClockTrusted() && Player().IsLoggedIn();
}

int SeenCounts::SeenCount() const {
    const auto entry = m_dictionary.find(Player().PlayerId());
    return Player().IsLoggedIn() && entry != m_dictionary.end() ? entry->second : 0;
}

bool SeenCounts::MarkSeen(int count) {
    if (!Player().IsLoggedIn()) {
        return false;
    }
    m_dictionary[Player().PlayerId()] = std::max(SeenCount(), count);
    return true;
}

int NewItemUnlockedBadgeLogic::UnlockedItemsAmount() {
    const auto* registry = Services::TryGet<LevelPackRegistry>();
    if (!registry || !IsClockTrusted()) {
        return 0;
    }
    int amount = 0;
    for (const LevelPackDescription& pack : registry->GetCalendarLevelPacks(Services::Get<ProtectedTime>())) {
        if (pack.isValid()) {
            const int stars = GetCollectedStarsInMonth(Player().GetProgress(), pack.packDate());
            amount += CountItemsWithin(stars, *pack.levelPack().seasonalVisuals);
        }
    }
    Log::Info("Items unlocked: {}", amount);
    return amount;
}

std::optional<int> NewItemUnlockedBadgeLogic::TryGetItemsSeenAmount() const {
    return CanCount() ? std::optional(SeenCount()) : std::nullopt;
}

bool NewItemUnlockedBadgeLogic::ShouldShowNewItemUnlockedBadge() const {
    const std::optional<int> seen = TryGetItemsSeenAmount();
    return seen && *seen < UnlockedItemsAmount();
}

void NewItemUnlockedBadgeLogic::OnCollectionsScreenShown() {
    MarkSeen(UnlockedItemsAmount());
}

bool NewStarUnlockedBadgeData::ShouldShowNewSkinUnlockedBadge() const {
    return CanCount() && SeenCount() < CountUnlockedStarSkins();
}

void NewStarUnlockedBadgeData::OnStarSkinsScreenShown() {
    if (MarkSeen(CountUnlockedStarSkins())) {
        Player().CommitProgress();
    }
}

}  // namespace Tandwick
