#pragma once

#include "Game/Scenes/Shared/Effects/FadingLayer.h"

namespace Tandwick {

class FakeUiParticlesIdle;

/// The motes of dust that drift in front of the menus. A service.
class DustParticlesEffect final : public FadingLayer {
public:
    void StartEffect();
    void StopEffect(bool instant);

private:
    Ref<FakeUiParticlesIdle> m_particles;

    COMPONENT(DustParticlesEffect, FadingLayer, (m_particles))
};

}  // namespace Tandwick
