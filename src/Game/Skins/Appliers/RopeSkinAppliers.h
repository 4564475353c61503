#pragma once

#include "Game/Skins/Appliers/SkinApplier.h"

namespace Tandwick {

class LineRenderer;
class RopePreview;
class RopeVisual;

/// Gives a rope its texture and its tint: a RopeVisual in a level, a RopePreview on a card, or a bare line in a menu.
class RopeSkinApplier final : public LockedSkinApplierBase<RopeSkin> {
    const UnlockableVisual<RopeSkin>& ResolveSkin(const LevelSeasonalVisuals& visuals) const override {
        return visuals.ropeSkin;
    }
    void ApplySkin(const RopeSkin& skin) override;
    const std::string& GetSaveStateReference(const GameProgress& progress) const override;

    Ref<LineRenderer> m_lineRenderer;
    Ref<RopeVisual> m_ropeVisual;
    Ref<RopePreview> m_ropePreview;
    Asset<Sprite> m_defaultTexture{"Gameplay/Twine"};

    COMPONENT(RopeSkinApplier, SkinApplier, (m_lineRenderer, m_ropeVisual, m_ropePreview, m_defaultTexture))
};

/// On the coil of a rope wheel, whose sprite is the rope's texture: the shader "TwineCoil" winds that up.
class RopeWheelSkinApplier final : public LockedSkinApplierBase<RopeSkin> {
    const UnlockableVisual<RopeSkin>& ResolveSkin(const LevelSeasonalVisuals& visuals) const override {
        return visuals.ropeSkin;
    }
    void ApplySkin(const RopeSkin& skin) override;
    const std::string& GetSaveStateReference(const GameProgress& progress) const override;

    Asset<Sprite> m_defaultRopeTexture{"Gameplay/Twine"};

    COMPONENT(RopeWheelSkinApplier, SkinApplier, (m_defaultRopeTexture))
};

}  // namespace Tandwick
