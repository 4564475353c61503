#pragma once

#include <vector>
#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class Clip;
class ClipPlayer;
class FeedbackPlayer;
class Sprite;
class SpriteRenderer;

/// Marks a body that teleports take.
class TeleportTarget final : public ElementTarget<TeleportTarget> {
public:
    Signal<> onTeleported;

    COMPONENT(TeleportTarget, Component, ())
};

/// One of two openings that share a group. A target that enters one, against its right axis, loses its ropes and
/// leaves the other along that one's right axis.
class Teleport final : public Component, public ISimulationStepHandler {
public:
    int GetGroupId() const { return m_group; }
    /// Shows the group's picture, and pairs it with the first other teleport of that group.
    void SetGroup(int group);

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;

    void Pair();
    bool IsEntering(const MaterialPoint& target) const;
    void Send(TeleportTarget& target);

    int m_group = -1;
    float m_holeWidth = 0.0f;
    /// From the point to the opening.
    float m_holeOffset = 0.0f;
    /// The share of its speed that a target keeps.
    float m_speedLoss = 1.0f;
    Ref<ClipPlayer> m_hatSparkAnimation;
    Asset<Clip> m_hatSparkAnimationClip;
    Ref<SpriteRenderer> m_spriteRenderer;
    std::vector<Asset<Sprite>> m_sprites;
    Ref<FeedbackPlayer> m_teleportEffectsIn;
    Ref<FeedbackPlayer> m_teleportEffectsOut;

    Ref<MaterialPointAttached> m_pointAttached;
    Ref<Teleport> m_otherTeleport;

    COMPONENT(Teleport, Component,
              (m_group, m_holeWidth, m_holeOffset, m_speedLoss, m_hatSparkAnimation, m_hatSparkAnimationClip,
               m_spriteRenderer, m_sprites, m_teleportEffectsIn, m_teleportEffectsOut))
};

}  // namespace Tandwick
