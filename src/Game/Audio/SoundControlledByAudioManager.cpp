#include "Game/Audio/SoundControlledByAudioManager.h"

#include "Game/Audio/IAudioManager.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(SoundControlledByAudioManager);

void SoundControlledByAudioManager::OnEnable() {
    if (!m_sound) {
        m_sound = Object().Get<AudioSource>();
    }
    if (const IAudioManager* audio = Services::TryGet<IAudioManager>()) {
        m_sound->SetEnabled(audio->soundEnabled());
    }
}

}  // namespace Tandwick
