#pragma once

#include <string>

#include "Engine/Calendar/DateTime.h"
#include "Game/GameProgress/SkinEvents.h"

namespace Tandwick {

class GameProgress;
class LevelPackDescription;
class LevelPackRegistry;
struct LevelSeasonalVisuals;

/// One of a month's six looks, for the present player. It is for the moment: do not keep it across a wait.
class LockedSkinAccessor {
public:
    /// Without visuals it is the default look, which needs no stars.
    LockedSkinAccessor(SkinSlotType type, const LevelSeasonalVisuals* visuals, int maxStarsThisSetting);

    /// The member of the progress that holds the equipped look of a kind.
    static std::string& GetSaveStateReference(GameProgress& progress, SkinSlotType type);

    const std::string& skinId() const { return m_skinId; }
    int starsRequired() const { return m_starsRequired; }
    bool isUnlocked() const { return m_maxStarsThisSetting >= m_starsRequired; }
    bool isEquipped() const;

    // The caller checks that it is unlocked, and commits the progress.
    void Equip() const { Wear(m_skinId); }
    void Unequip() const { Wear({}); }
    void Toggle() const { isEquipped() ? Unequip() : Equip(); }

private:
    void Wear(std::string id) const;

    SkinSlotType m_type;
    std::string m_skinId;
    int m_starsRequired = 0;
    int m_maxStarsThisSetting = 0;
};

/// The six looks of a month. They are unlocked by the best of the months, up to now, that share its visuals.
class LockedSkinsAccessor {
public:
    /// For the player of `progress` at the time `now`.
    LockedSkinsAccessor(const LevelPackDescription& levelPack, const GameProgress& progress,
                        const LevelPackRegistry& registry, DateTime now);
    /// For visuals of no month: only what needs no stars is unlocked.
    explicit LockedSkinsAccessor(const LevelSeasonalVisuals& seasonalVisuals) : m_visuals(&seasonalVisuals) {}

    LockedSkinAccessor Get(SkinSlotType type) const { return {type, m_visuals, m_maxStarsThisSetting}; }
    LockedSkinAccessor glumphSkin() const { return Get(SkinSlotType::GlumphOutfit); }
    LockedSkinAccessor glumphSeatSkin() const { return Get(SkinSlotType::GlumphSeat); }
    LockedSkinAccessor glumphAccessorySkin() const { return Get(SkinSlotType::GlumphAccessory); }
    LockedSkinAccessor ropeSkin() const { return Get(SkinSlotType::Rope); }
    LockedSkinAccessor candySkin() const { return Get(SkinSlotType::Candy); }
    LockedSkinAccessor hookSkin() const { return Get(SkinSlotType::Hook); }

    int starsAcquiredInMonth() const { return m_starsAcquiredInMonth; }
    int UnlockedItemsAmount() const;

private:
    const LevelSeasonalVisuals* m_visuals = nullptr;
    int m_starsAcquiredInMonth = 0;
    int m_maxStarsThisSetting = 0;
};

inline constexpr SkinSlotType kSkinSlotTypes[] = {SkinSlotType::GlumphOutfit,    SkinSlotType::GlumphSeat,
                                                  SkinSlotType::GlumphAccessory, SkinSlotType::Rope,
                                                  SkinSlotType::Candy,           SkinSlotType::Hook};

}  // namespace Tandwick
