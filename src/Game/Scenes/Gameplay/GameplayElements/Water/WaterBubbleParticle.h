#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/BaseWaterParticle.h"

namespace Tandwick {

class Water;

/// A rising bubble in a level's water.
class WaterBubbleParticle final : public BaseWaterParticle {
public:
    /// Starts somewhere on the level's bottom edge.
    void Init(Water& water);
    void Init(Water& water, Vec3 worldPosition);

private:
    void OnCreate() override;
    void SetPosition(Vec3 position) override { Object().SetLocalPosition(position); }
    float DistanceToSurface(Vec2 position) const override { return m_water->LocalPosition().y - position.y; }

    Ref<SceneObject> m_water;

    COMPONENT(WaterBubbleParticle, BaseWaterParticle, ())
};

/// Lets a bubble go now and then.
class WaterBubbleParticleSpawner final : public Component {
    void OnUpdate() override;

    std::vector<Template<WaterBubbleParticle>> m_particleTemplates;
    Vec2 m_spawnDelayRandom{0.8f, 1.2f};

    float m_spawnDelay = 0.3f;

    COMPONENT(WaterBubbleParticleSpawner, Component, (m_particleTemplates, m_spawnDelayRandom))
};

}  // namespace Tandwick
