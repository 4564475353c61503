#pragma once

#include <optional>

#include "Engine/Scene/ObjectPool.h"
#include "Engine/Scene/Template.h"

namespace Tandwick {

class ParticleSystem;

/// A particle effect that tells its pool when it can be used again.
class ParticleSystemPoolObject final : public Component {
public:
    void Play();

    Signal<ParticleSystemPoolObject&> stopped;

private:
    void OnCreate() override;

    Ref<ParticleSystem> m_particleSystem;

    COMPONENT(ParticleSystemPoolObject, Component, (m_particleSystem), (Play))
};

/// Plays the effects of one template, making one only when all that were made are still playing. An effect waits,
/// inactive, from its stop to its next play.
class ParticleSystemPool {
public:
    /// The effects go under the parent and live no longer than the owner.
    ParticleSystemPool(Template<ParticleSystemPoolObject> effect, Ref<SceneObject> parent, Component& owner);
    ParticleSystemPool(const ParticleSystemPool&) = delete;
    ParticleSystemPool& operator=(const ParticleSystemPool&) = delete;

    /// Active, for the caller to place and play.
    ParticleSystemPoolObject& Get();

private:
    Ref<ParticleSystemPoolObject> Make();

    Template<ParticleSystemPoolObject> m_template;
    Ref<SceneObject> m_parent;
    Ref<Component> m_owner;
    ObjectPool<Ref<ParticleSystemPoolObject>> m_idle;
};

}  // namespace Tandwick
