/*
 * Stands in for the audio manager without making a sound: it lists what was asked for and keeps
 * three volumes in memory. Being enabled is not stored apart, but means a volume above zero.
 */
#pragma once

#include "Game/Audio/IAudioManager.h"

namespace Tandwick {

/// Notes the names of the sounds that it is asked to play. Register it as the IAudioManager.
class RecordingAudioManager final : public IAudioManager {
public:
    std::vector<std::string> played;

    // Names are added in the order of the calls, repeats included, and also while sound is
    // disabled. The float argument is ignored.
    void PlaySoundTemplate(const SoundTemplate& sound, float) override { played.push_back(sound.Name()); }
    void SaveSettings() override {}

    bool soundEnabled() const override { return m_sound > 0.0f; }
    // Enabling sets full volume and does not bring back an earlier one: 0.3, switched off and on,
    // becomes 1. Music and ambient work alike.
    void SetSoundEnabled(bool enabled) override { m_sound = enabled ? 1.0f : 0.0f; }
    float soundVolume() const override { return m_sound; }
    void SetSoundVolume(float volume) override { m_sound = volume; }

    bool musicEnabled() const override { return m_music > 0.0f; }
    void SetMusicEnabled(bool enabled) override { m_music = enabled ? 1.0f : 0.0f; }
    float musicVolume() const override { return m_music; }
    void SetMusicVolume(float volume) override { m_music = volume; }

    bool ambientEnabled() const override { return m_ambient > 0.0f; }
    void SetAmbientEnabled(bool enabled) override { m_ambient = enabled ? 1.0f : 0.0f; }
    float ambientVolume() const override { return m_ambient; }
    void SetAmbientVolume(float volume) override { m_ambient = volume; }

private:
    float m_sound = 1.0f;
    float m_music = 1.0f;
    float m_ambient = 1.0f;
};

}  // namespace Tandwick
