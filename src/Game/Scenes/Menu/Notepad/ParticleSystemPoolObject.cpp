/*
 * Passes on the particle system's stop with this object as the argument, so one listener can serve
 * many effects.
 */
#include "Game/Scenes/Menu/Notepad/ParticleSystemPoolObject.h"

#include "Engine/Graphics/ParticleSystem.h"

namespace Tandwick {

REGISTER_COMPONENT(ParticleSystemPoolObject);

void ParticleSystemPoolObject::OnCreate() {
    m_particleSystem->onStopped.Connect(*this, [this] { stopped.Emit(*this); });
}

void ParticleSystemPoolObject::Play() {
    m_particleSystem->Play();
}

}  // namespace Tandwick
