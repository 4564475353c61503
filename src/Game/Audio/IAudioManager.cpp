/*
 * Looks up the audio manager on each call; without one the sound is dropped, not kept for later.
 */
#include "Game/Audio/IAudioManager.h"

#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

void PlaySoundTemplate(const SoundTemplate& sound, float delay) {
    if (IAudioManager* audio = Services::TryGet<IAudioManager>()) {
        audio->PlaySoundTemplate(sound, delay);
    }
}

}  // namespace Tandwick
