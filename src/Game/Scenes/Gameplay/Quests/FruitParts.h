#pragma once

#include "Engine/Data/Resources.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Unshown.h"
#include "Engine/Scene/Component.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"

namespace Tandwick {

/// The pieces that a collectible bursts into: loose bodies that fly apart and fall, each turned to face away from
/// where the collectible was.
class FruitParts final : public Component {
public:
    /// Gives every piece this picture, grown from `initialScale`.
    void SetFruitSprites(const Asset<Sprite>& sprite, Vec3 lookAtPosition, Vec3 initialScale, float lookAngleOffset);
    /// In level space; degrees.
    void SetLookAtPosition(Vec3 position, float lookAngleOffset);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnPrepareDraw() override;
    void TurnAway();

    /// Least and greatest starting speeds, in level units a step.
    Vec2 m_horizontalSpeedRange{-0.1f, 0.1f};
    Vec2 m_verticalSpeedRange{0.05f, 0.2f};
    std::vector<Ref<SpriteRenderer>> m_fruitSprites;
    float m_scaleDuration = 0.3f;
    float m_lookAngleOffset = 0.0f;
    Vec3 m_lookAtPosition{};
    /// By then the pieces have fallen away.
    float m_lifetimeSeconds = 2.0f;
    std::vector<Ref<MaterialPointAttached>> m_materialPoint;
    /// Where frames are not drawn, the pieces turn only for a picture.
    Unshown m_turn;

    COMPONENT(FruitParts, Component,
              (m_horizontalSpeedRange, m_verticalSpeedRange, m_fruitSprites, m_scaleDuration, m_lookAngleOffset,
               m_lookAtPosition, m_lifetimeSeconds))
};

}  // namespace Tandwick
