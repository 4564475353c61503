#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Skins/Appliers/SkinApplier.h"

namespace Tandwick {

/// Shows a candy, or one half of it.
class CandySkinApplier final : public LockedSkinApplierBase<CandySprites> {
private:
    const UnlockableVisual<CandySprites>& ResolveSkin(const LevelSeasonalVisuals& visuals) const override {
        return visuals.candySprite;
    }
    void ApplySkin(const CandySprites& skin) override;
    const std::string& GetSaveStateReference(const GameProgress& progress) const override;

    Ref<SceneObject> m_picture;
    Ref<Candy> m_candy;
    /// For a picture that belongs to no Candy.
    CandyType m_explicitCandyType = CandyType::Whole;
    Asset<Sprite> m_defaultSpriteWhole{"Gameplay/Candy/Whole"};
    Asset<Sprite> m_defaultSpriteLeft{"Gameplay/Candy/Left"};
    Asset<Sprite> m_defaultSpriteRight{"Gameplay/Candy/Right"};

    COMPONENT(CandySkinApplier, SkinApplier,
              (m_picture, m_candy, m_explicitCandyType, m_defaultSpriteWhole, m_defaultSpriteLeft,
               m_defaultSpriteRight))
};

/// On a shard of a broken candy, which keeps its own picture unless the skin has pieces.
class CandyShardsSkinApplier final : public LockedSkinApplierBase<CandySprites> {
    const UnlockableVisual<CandySprites>& ResolveSkin(const LevelSeasonalVisuals& visuals) const override {
        return visuals.candySprite;
    }
    void ApplySkin(const CandySprites& skin) override;
    const std::string& GetSaveStateReference(const GameProgress& progress) const override;

    int m_index = 0;

    COMPONENT(CandyShardsSkinApplier, SkinApplier, (m_index))
};

}  // namespace Tandwick
