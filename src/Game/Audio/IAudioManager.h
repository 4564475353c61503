#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Data/Asset.h"

namespace Tandwick {

/// Names a short sound. A clip is all that it takes, since its recipe has already set how loud it is.
using SoundTemplate = Asset<AudioClip>;

/// Plays the game's short sounds, and holds the player's three volumes, each from 0 to 1.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    // Switching sets the volume to 1 or to 0, and saves it.
    virtual bool soundEnabled() const = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;
    virtual bool musicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual bool ambientEnabled() const = 0;
    virtual void SetAmbientEnabled(bool enabled) = 0;

    // A volume is heard at once, and kept by SaveSettings.
    virtual float soundVolume() const = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual float musicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual float ambientVolume() const = 0;
    virtual void SetAmbientVolume(float volume) = 0;
    virtual void SaveSettings() = 0;

    /// A sound that is playing starts again, so it never sounds twice at once. An empty one is ignored.
    virtual void PlaySoundTemplate(const SoundTemplate& sound, float delay = 0.0f) = 0;
};

/// Plays a sound through the audio manager. Before start-up has made one, it goes unheard.
void PlaySoundTemplate(const SoundTemplate& sound, float delay = 0.0f);

}  // namespace Tandwick
