#pragma once

#include "Engine/Scene/Component.h"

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

}  // namespace Tandwick
