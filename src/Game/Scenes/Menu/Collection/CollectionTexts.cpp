#include "Game/Scenes/Menu/Collection/CollectionTexts.h"

#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Skins/CollectionUnlockStatus.h"
#include "Modules/Localization/Localization.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick::CollectionTexts {
namespace {

constexpr int kAnniversaryItems = 3;

/// In the order of SkinSlotType.
constexpr const char* kNextItemTexts[] = {
    "COLLECTION_SCREEN_NEXT_ITEM_STARS_OUTFIT",    "COLLECTION_SCREEN_NEXT_ITEM_STARS_SEAT",
    "COLLECTION_SCREEN_NEXT_ITEM_STARS_ACCESSORY", "COLLECTION_SCREEN_NEXT_ITEM_STARS_ROPE",
    "COLLECTION_SCREEN_NEXT_ITEM_STARS_CANDY",     "COLLECTION_SCREEN_NEXT_ITEM_STARS_HOOK"};

CollectionUnlockStatus UnlockStatusOf(const LevelPackDescription& pack) {
    return CollectionUnlockStatus::Create(pack, Services::Get<PlayerProgress>().GetProgress(),
                                          Services::Get<LevelPackRegistry>(), Services::Get<ProtectedTime>().UtcNow());
}

bool HasBegun(const LevelPackDescription& pack) {
    return pack.isValid() && pack.packDate() <= Services::Get<ProtectedTime>().UtcNow();
}

bool IsLongGone(const LevelPackDescription& pack) {
    const auto& registry = Services::Get<LevelPackRegistry>();
    const DateTime now = Services::Get<ProtectedTime>().UtcNow();
    return registry.gameIsLooped() && registry.LevelPackIndex(now) >= registry.packCount() &&
           pack.packDate().Year() + 1 < now.Year();
}

/// The items of months that have left the calendar, unless the player was there to win some of them.
int CountItemsOutOfReach() {
    int count = 0;
    for (const auto& pack :
         Services::Get<LevelPackRegistry>().LevelPacksHiddenInCalendar(Services::Get<ProtectedTime>())) {
        if (!HasBegun(pack)) {
            continue;
        }
        const auto status = UnlockStatusOf(pack);
        if (!status.slotsUnlocked.empty()) {
            return 0;
        }
        count += static_cast<int>(status.slotsYetToUnlockSorted.size());
    }
    return count;
}

}  // namespace

std::string ForMonth(const LevelPackDescription& pack) {
    if (!HasBegun(pack) || IsLongGone(pack)) {
        return Overall();
    }
    const auto status = UnlockStatusOf(pack);
    if (status.slotsYetToUnlockSorted.empty()) {
        return Localization::GetTranslation("COLLECTION_SCREEN_UNLOCKED_FULL");
    }
    const CollectionUnlockStatus::SlotStatus& next = status.slotsYetToUnlockSorted.front();
    return Localization::Format(kNextItemTexts[static_cast<int>(next.type)], next.starsRequiredRelative);
}

std::string Overall() {
    int unlocked = Services::Get<PlayerProgress>().GetProgress().anniversaryYearsUnlocked > 0 ? kAnniversaryItems : 0;
    int locked = 0;
    for (const LevelPackDescription& pack : Services::Get<LevelPackRegistry>().GetUniqueLevelPacks()) {
        if (!HasBegun(pack)) {
            break;
        }
        const auto status = UnlockStatusOf(pack);
        unlocked += static_cast<int>(status.slotsUnlocked.size());
        locked += static_cast<int>(status.slotsYetToUnlockSorted.size());
    }
    return Localization::Format("COLLECTION_SCREEN_UNLOCKED_PARTIAL", unlocked,
                                unlocked + locked - CountItemsOutOfReach());
}

}  // namespace Tandwick::CollectionTexts
