/*
 * Works out what each look of a month costs, whether it is unlocked and whether it is worn, and
 * changes what is worn. LockedSkinsAccessor counts the stars once, in its constructor, and Get
 * hands the best total to a LockedSkinAccessor. Price and unlocking are thus fixed at that moment,
 * while isEquipped reads the present progress at each call.
 */
#include "Game/Skins/LockedSkinsAccessor.h"

#include <algorithm>
#include <stdexcept>

#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

namespace {

int GetStarsRequired(const LevelSeasonalVisuals& visuals, SkinSlotType type) {
    switch (type) {
        case SkinSlotType::GlumphOutfit:
            return visuals.glumphSkin.starsRequired;
        case SkinSlotType::GlumphSeat:
            return visuals.glumphSeatSprite.starsRequired;
        case SkinSlotType::GlumphAccessory:
            return visuals.accessorySprite.starsRequired;
        case SkinSlotType::Rope:
            return visuals.ropeSkin.starsRequired;
        case SkinSlotType::Candy:
            return visuals.candySprite.starsRequired;
        case SkinSlotType::Hook:
            return visuals.hookSprites.starsRequired;
    }
    throw std::out_of_range("slotType");
}

}  // namespace

LockedSkinAccessor::LockedSkinAccessor(SkinSlotType type, const LevelSeasonalVisuals* visuals, int maxStarsThisSetting)
    : m_type(type), m_maxStarsThisSetting(maxStarsThisSetting) {
    if (visuals) {
        // The outfit is identified by its own value and the other looks by the id of the visuals,
        // so glumphSkinName holds a different kind of id from the other fields.
        m_skinId = type == SkinSlotType::GlumphOutfit ? visuals->glumphSkin.value : visuals->visualsId;
        m_starsRequired = GetStarsRequired(*visuals, type);
    }
}

// One mapping serves both reading and writing, so isEquipped and Wear cannot disagree on the
// field. The reference points into `progress` and lives no longer than it does.
std::string& LockedSkinAccessor::GetSaveStateReference(GameProgress& progress, SkinSlotType type) {
    switch (type) {
        case SkinSlotType::GlumphOutfit:
            return progress.glumphSkinName;
        case SkinSlotType::GlumphSeat:
            return progress.glumphSeatSkinName;
        case SkinSlotType::GlumphAccessory:
            return progress.glumphAccessorySkin;
        case SkinSlotType::Rope:
            return progress.ropeSkinName;
        case SkinSlotType::Candy:
            return progress.candySkinName;
        case SkinSlotType::Hook:
            return progress.hookSkinName;
    }
    throw std::out_of_range("slotType");
}

bool LockedSkinAccessor::isEquipped() const {
    return GetSaveStateReference(Services::Get<PlayerProgress>().GetProgress(), m_type) == m_skinId;
}

void LockedSkinAccessor::Wear(std::string id) const {
    // The field is written before the event is posted, because listeners compare the progress with
    // what they show.
    GetSaveStateReference(Services::Get<PlayerProgress>().GetProgress(), m_type) = std::move(id);
    EventBus::Post(OnSomeSkinsChanged{});
}

LockedSkinsAccessor::LockedSkinsAccessor(const LevelPackDescription& levelPack, const GameProgress& progress,
                                         const LevelPackRegistry& registry, DateTime now) {
    // An invalid pack leaves no visuals and no stars, so Get returns default looks that cost
    // nothing.
    if (!levelPack.isValid()) {
        return;
    }
    // This is a plain pointer that owns nothing, so the visuals must outlive this accessor.
    m_visuals = levelPack.levelPack().seasonalVisuals.Get().get();
    m_maxStarsThisSetting = m_starsAcquiredInMonth = GetCollectedStarsInMonth(progress, levelPack.packDate());
    // Only the best total grows here. With 8 stars in this month and 15 in a twin, a look for 10
    // is unlocked while starsAcquiredInMonth stays 8.
    for (const auto& twin : registry.LevelPacksWithTheSameVisuals(levelPack.packDate(), now)) {
        m_maxStarsThisSetting = std::max(m_maxStarsThisSetting, GetCollectedStarsInMonth(progress, twin.packDate()));
    }
}

int LockedSkinsAccessor::UnlockedItemsAmount() const {
    return static_cast<int>(
        std::ranges::count_if(kSkinSlotTypes, [&](SkinSlotType type) { return Get(type).isUnlocked(); }));
}

}  // namespace Tandwick
