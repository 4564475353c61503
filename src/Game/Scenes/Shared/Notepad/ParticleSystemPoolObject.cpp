/*
 * Lends out particle effects and takes each one back when it stops. The particle system's stop is
 * passed on by the pool object's own signal to the pool, which releases the effect for the next
 * Get.
 */
#include "Game/Scenes/Shared/Notepad/ParticleSystemPoolObject.h"

#include "Engine/Graphics/ParticleSystem.h"

namespace Tandwick {

REGISTER_COMPONENT(ParticleSystemPoolObject);

void ParticleSystemPoolObject::OnCreate() {
    m_particleSystem->onStopped.Connect(*this, [this] { stopped.Emit(*this); });
}

void ParticleSystemPoolObject::Play() {
    m_particleSystem->Play();
}

// The callbacks hold this pool's address, so it must stay where it was built.
ParticleSystemPool::ParticleSystemPool(Template<ParticleSystemPoolObject> effect, Ref<SceneObject> parent,
                                       Component& owner)
    : m_template(std::move(effect)),
      m_parent(std::move(parent)),
      m_owner(owner),
      m_idle({.create = [this] { return Make(); },
              .onGet = [](Ref<ParticleSystemPoolObject>& taken) { taken->Object().SetActive(true); },
              .onRelease = [](Ref<ParticleSystemPoolObject>& given) { given->Object().SetActive(false); }}) {}

ParticleSystemPoolObject& ParticleSystemPool::Get() {
    return *m_idle.Get();
}

Ref<ParticleSystemPoolObject> ParticleSystemPool::Make() {
    ParticleSystemPoolObject& effect = m_template.Instantiate(m_parent);
    // Connected once, when the effect is made. Connecting at each Get would release it several
    // times for one stop.
    effect.stopped.Connect(*m_owner, [this](ParticleSystemPoolObject& done) { m_idle.Release(Ref(done)); });
    return Ref(effect);
}

}  // namespace Tandwick
