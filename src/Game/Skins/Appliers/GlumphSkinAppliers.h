#pragma once

#include "Game/Skins/Appliers/SkinApplier.h"

namespace Tandwick {

class Skeleton;

/// Dresses the mascot. An outfit's id is the name of a skin of his skeleton.
class GlumphSkinApplier final : public SkinApplier {
    void Show(const std::string& id) override;
    const std::string& GetSaveStateReference(const GameProgress& progress) const override;

    Ref<Skeleton> m_skeleton;
    std::string m_defaultSkin = "Default";

    COMPONENT(GlumphSkinApplier, SkinApplier, (m_skeleton, m_defaultSkin))
};

/// Shows what the mascot sits on.
class GlumphSeatSkinApplier final : public LockedSkinApplierBase<GlumphSeat> {
    const UnlockableVisual<GlumphSeat>& ResolveSkin(const LevelSeasonalVisuals& visuals) const override {
        return visuals.glumphSeatSprite;
    }
    void ApplySkin(const GlumphSeat& skin) override;
    const std::string& GetSaveStateReference(const GameProgress& progress) const override;

    Ref<SceneObject> m_picture;
    Asset<Sprite> m_defaultSprite;

    COMPONENT(GlumphSeatSkinApplier, SkinApplier, (m_picture, m_defaultSprite))
};

/// Shows the layers of the mascot's accessory, and hides those that it lacks. By default he has none.
class GlumphAccessorySkinApplier final : public LockedSkinApplierBase<AccessorySprites> {
    const UnlockableVisual<AccessorySprites>& ResolveSkin(const LevelSeasonalVisuals& visuals) const override {
        return visuals.accessorySprite;
    }
    void ApplySkin(const AccessorySprites& skin) override;
    const std::string& GetSaveStateReference(const GameProgress& progress) const override;

    Ref<SceneObject> m_back;
    Ref<SceneObject> m_middle;
    Ref<SceneObject> m_front;
    /// Shows the accessory by itself, in a menu.
    Ref<SceneObject> m_icon;

    COMPONENT(GlumphAccessorySkinApplier, SkinApplier, (m_back, m_middle, m_front, m_icon))
};

}  // namespace Tandwick
