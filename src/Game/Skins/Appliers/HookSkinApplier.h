#pragma once

#include "Game/Skins/Appliers/SkinApplier.h"

namespace Tandwick {

/// Gives a hook's two pictures, either of which may be missing, one of the skin's sprites each, at random.
class HookSkinApplier final : public LockedSkinApplierBase<HookSprites> {
    const UnlockableVisual<HookSprites>& ResolveSkin(const LevelSeasonalVisuals& visuals) const override {
        return visuals.hookSprites;
    }
    void ApplySkin(const HookSprites& skin) override;
    const std::string& GetSaveStateReference(const GameProgress& progress) const override;

    Ref<SceneObject> m_withRope;
    Ref<SceneObject> m_noRope;
    Asset<Sprite> m_spriteWithRopeDefault{"Gameplay/Hook/Pin"};
    Asset<Sprite> m_spriteNoRopeDefault{"Gameplay/Hook/PinWithCoil"};

    COMPONENT(HookSkinApplier, SkinApplier, (m_withRope, m_noRope, m_spriteWithRopeDefault, m_spriteNoRopeDefault))
};

}  // namespace Tandwick
