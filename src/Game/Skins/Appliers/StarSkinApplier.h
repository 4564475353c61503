#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"
#include "Game/GameProgress/WinStreakRewards.h"

namespace Tandwick {

class ParticleSystem;
class SpriteRenderer;
struct Sprite;

/// Shows a star in the skin that the player has equipped, or in the one that it is told to, and tints its effects.
class StarSkinApplier final : public Component {
public:
    /// Ids count from 1; any other is the plain star.
    void ApplySkinById(int skinId);
    void ApplySkinFromSaveState(bool forced);

private:
    void OnEnable() override;

    /// The lit picture is the skin's own, or the plain star when it has none.
    /// `entry` is the skin's, or null for the default look.
    void ApplySkin(int skinId, const WinStreakRewards::StarEntry* entry, const Asset<Sprite>& litSprite);

    void TintEffects(Color color) const;

    bool m_applyAutomatically = true;
    /// Has a SpriteRenderer or an Image.
    Ref<SceneObject> m_picture;
    std::vector<Ref<ParticleSystem>> m_effects;
    std::vector<Ref<SpriteRenderer>> m_effectsSprites;
    Asset<Sprite> m_defaultSprite{"Gameplay/Star/Lit"};
    /// For a star at night that no light shines on.
    bool m_isDarkened = false;

    std::optional<int> m_currentSkinId;

    COMPONENT(StarSkinApplier, Component,
              (m_applyAutomatically, m_picture, m_effects, m_effectsSprites, m_defaultSprite, m_isDarkened))
};

}  // namespace Tandwick
