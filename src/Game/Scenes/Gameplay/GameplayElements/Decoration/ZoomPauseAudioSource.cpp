/*
 * Pauses and resumes an audio source as camera zoom events arrive. The source is found before
 * listening begins, because the handler uses it, and it is kept for the next time the component is
 * enabled.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Decoration/ZoomPauseAudioSource.h"

#include "Engine/Audio/AudioSource.h"
#include "Game/Scenes/Gameplay/Visuals/Cameras/CameraLogicNotepadScaling.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(ZoomPauseAudioSource);

void ZoomPauseAudioSource::OnEnable() {
    if (!m_audioSource) {
        m_audioSource = Object().Get<AudioSource>();
    }
    EventBus::Listen<OnUpdateCameraZoomState>(*this, [this](const OnUpdateCameraZoomState& zoom) {
        if (zoom.isZoomedOut) {
            m_audioSource->Pause();
        } else {
            m_audioSource->Resume();
        }
    });
}

}  // namespace Tandwick
