/*
 * Tracks the scenery on creation, announces it on start, and swaps its normal lights for the
 * darkened ones on request.
 */
#include "Game/Scenes/Shared/Notepad/NotepadEnvironment.h"

#include "Engine/Graphics/VirtualCamera.h"
#include "Game/Scenes/Shared/IntroPencilAnimation/IntroPencilAnimation.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(NotepadEnvironment);

void NotepadEnvironment::OnCreate() {
    ObjectTracker::Track(*this);
}

void NotepadEnvironment::OnStart() {
    // Waits for OnStart, so that this environment is already tracked when a listener hears of it.
    EventBus::Post(NotepadEnvironmentCreatedEvent{});
}

void NotepadEnvironment::SetDarkened(bool darkened) {
    if (!darkened) {
        return;
    }
    for (const Ref<SceneObject>& light : m_normalLights) {
        light->SetActive(false);
    }
    for (const Ref<SceneObject>& light : m_darkenedLights) {
        light->SetActive(true);
    }
}

}  // namespace Tandwick
