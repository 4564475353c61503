#pragma once

#include <map>
#include <string>

#include "Engine/Audio/AudioSource.h"
#include "Game/Audio/IAudioManager.h"

namespace Tandwick {

class OrvaneController;

/// Keeps the mixer in line with the current player's options, and one source for each sound that was played lately.
class EngineAudioManager final : public Component, public IAudioManager {
public:
    /// From -80 dB for 0 to 0 dB for 1.
    static float NormalizedToMixerVolume(float volume);

    bool soundEnabled() const override;
    void SetSoundEnabled(bool enabled) override;
    bool musicEnabled() const override;
    void SetMusicEnabled(bool enabled) override;
    bool ambientEnabled() const override;
    void SetAmbientEnabled(bool enabled) override;

    float soundVolume() const override;
    void SetSoundVolume(float volume) override;
    float musicVolume() const override;
    void SetMusicVolume(float volume) override;
    float ambientVolume() const override;
    void SetAmbientVolume(float volume) override;
    void SaveSettings() override;

    void PlaySoundTemplate(const SoundTemplate& sound, float delay = 0.0f) override;

private:
    void OnCreate() override;
    void OnStart() override { ApplyAudioSettings(); }
    void ApplyAudioSettings();
    void TrimIdleSounds();

    Ref<SceneObject> m_soundsContainer;
    OrvaneController* m_controller = nullptr;
    int m_maxCachedSounds = 20;

    /// By the sound's name.
    std::map<std::string, Ref<AudioSource>> m_cachedSounds;

    COMPONENT(EngineAudioManager, Component, (m_soundsContainer, m_maxCachedSounds))
};

}  // namespace Tandwick
