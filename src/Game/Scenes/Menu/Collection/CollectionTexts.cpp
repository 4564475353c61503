/*
 * Builds the line of text that goes with a collection page. A month that has begun and is not long
 * gone gets its own text, naming the next item to unlock or saying that all are unlocked. Other
 * pages get the overall count, summed over the months begun so far and lowered by items that are
 * out of reach. The helpers share one Reading, so a text is judged by a single moment.
 */
#include "Game/Scenes/Menu/Collection/CollectionTexts.h"

#include "Game/GameProgress/GameProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Skins/CollectionUnlockStatus.h"
#include "Modules/Localization/Localization.h"
#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Tandwick::CollectionTexts {
namespace {

constexpr int kAnniversaryItems = 3;

/// In the order of SkinSlotType.
constexpr const char* kNextItemTexts[] = {
    "COLLECTION_SCREEN_NEXT_ITEM_STARS_OUTFIT",    "COLLECTION_SCREEN_NEXT_ITEM_STARS_SEAT",
    "COLLECTION_SCREEN_NEXT_ITEM_STARS_ACCESSORY", "COLLECTION_SCREEN_NEXT_ITEM_STARS_ROPE",
    "COLLECTION_SCREEN_NEXT_ITEM_STARS_CANDY",     "COLLECTION_SCREEN_NEXT_ITEM_STARS_HOOK"};

/// What a text reads: the player's progress, the calendar and the trusted time, which it reads once.
struct Reading {
    const GameProgress& progress;
    const LevelPackRegistry& registry;
    const ProtectedTime& clock;
    // Initialised after clock because it is declared after it; the members must keep this order.
    DateTime now = clock.UtcNow();
};

CollectionUnlockStatus UnlockStatusOf(const Reading& reading, const LevelPackDescription& pack) {
    return CollectionUnlockStatus::Create(pack, reading.progress, reading.registry, reading.now);
}

// Checks validity first, so the date of an invalid pack is never compared.
bool HasBegun(const Reading& reading, const LevelPackDescription& pack) {
    return pack.isValid() && pack.packDate() <= reading.now;
}

// Applies once the looped game has run past its last pack. In 2024 a pack of 2022 is long gone, as
// 2023 is less than 2024, but one of 2023 is not.
bool IsLongGone(const Reading& reading, const LevelPackDescription& pack) {
    const LevelPackRegistry& registry = reading.registry;
    return registry.gameIsLooped() && registry.LevelPackIndex(reading.now) >= registry.packCount() &&
           pack.packDate().Year() + 1 < reading.now.Year();
}

/// The items of months that have left the calendar, unless the player was there to win some of them.
int CountItemsOutOfReach(const Reading& reading) {
    int count = 0;
    for (const auto& pack : reading.registry.LevelPacksHiddenInCalendar(reading.clock)) {
        if (!HasBegun(reading, pack)) {
            continue;
        }
        const auto status = UnlockStatusOf(reading, pack);
        if (!status.slotsUnlocked.empty()) {
            return 0;
        }
        count += static_cast<int>(status.slotsYetToUnlockSorted.size());
    }
    return count;
}

/// The items unlocked, out of those that can be had by now.
std::string Overall(const Reading& reading) {
    // The anniversary's items count once, however many years are unlocked. Before that they are in
    // neither number, so the total does not give them away.
    int unlocked = reading.progress.anniversaryYearsUnlocked > 0 ? kAnniversaryItems : 0;
    int locked = 0;
    for (const LevelPackDescription& pack : reading.registry.GetUniqueLevelPacks()) {
        if (!HasBegun(reading, pack)) {
            // Stopping here relies on the packs coming in order of date; a begun month after a
            // future one would be left out.
            break;
        }
        const auto status = UnlockStatusOf(reading, pack);
        unlocked += static_cast<int>(status.slotsUnlocked.size());
        locked += static_cast<int>(status.slotsYetToUnlockSorted.size());
    }
    // With 5 unlocked, 13 locked and 6 out of reach, the text reads 5 out of 12.
    return Localization::Format("COLLECTION_SCREEN_UNLOCKED_PARTIAL", unlocked,
                                unlocked + locked - CountItemsOutOfReach(reading));
}

}  // namespace

std::string ForMonth(const LevelPackDescription& pack, const GameProgress& progress, const LevelPackRegistry& registry,
                     const ProtectedTime& clock) {
    const Reading reading{.progress = progress, .registry = registry, .clock = clock};
    // HasBegun goes first because it also turns away the invalid pack, whose date IsLongGone would
    // otherwise read.
    if (!HasBegun(reading, pack) || IsLongGone(reading, pack)) {
        return Overall(reading);
    }
    const auto status = UnlockStatusOf(reading, pack);
    if (status.slotsYetToUnlockSorted.empty()) {
        return Localization::GetTranslation("COLLECTION_SCREEN_UNLOCKED_FULL");
    }
    const CollectionUnlockStatus::SlotStatus& next = status.slotsYetToUnlockSorted.front();
    // The slot type is the index into the table, so a new type needs its text there at the same
    // position.
    return Localization::Format(kNextItemTexts[static_cast<int>(next.type)], next.starsRequiredRelative);
}

}  // namespace Tandwick::CollectionTexts
