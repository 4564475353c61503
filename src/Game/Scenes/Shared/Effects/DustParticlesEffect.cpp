/*
 * Ties the particles to the layer's fade, so that both start and stop together.
 */
#include "Game/Scenes/Shared/Effects/DustParticlesEffect.h"

#include "Engine/Ui/CanvasGroup.h"
#include "Game/Scenes/Shared/Effects/FakeUiParticlesIdle.h"

namespace Tandwick {

REGISTER_COMPONENT(DustParticlesEffect);

void DustParticlesEffect::StartEffect() {
    FadeIn();
    m_particles->SetRunning(true);
}

void DustParticlesEffect::StopEffect(bool instant) {
    m_particles->SetRunning(false);
    FadeOut(instant);
    // In a gradual stop the live motes fly on while the layer fades.
    if (instant) {
        m_particles->Clear();
    }
}

}  // namespace Tandwick
