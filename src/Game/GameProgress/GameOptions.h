#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "Engine/Data/Fields.h"
#include "Modules/Storage/IStorageData.h"

namespace Tandwick {

/// One player's settings. Take them from OrvaneController, change them in place and commit them there.
struct GameOptions {
    /// Screens skip their disappearance animations.
    static constexpr bool instantScreenDisappearance = true;

    bool reduceVisualsEnabled = false;
    bool hapticsDisabled = false;
    // One minus the volume, so that full volume is the zero that the stored form leaves out.
    float musicVolumeReversed = 0.0f;
    float soundVolumeReversed = 0.0f;
    float ambientVolumeReversed = 0.0f;
    /// The name of the language last applied.
    std::optional<std::string> language;
    /// The profile's preferred language no longer replaces it.
    bool languageManuallySelected = false;

    // From 0 to 1.
    float musicVolume() const { return Reverse(musicVolumeReversed); }
    float soundVolume() const { return Reverse(soundVolumeReversed); }
    float ambientVolume() const { return Reverse(ambientVolumeReversed); }
    void SetMusicVolume(float volume) { musicVolumeReversed = Reverse(volume); }
    void SetSoundVolume(float volume) { soundVolumeReversed = Reverse(volume); }
    void SetAmbientVolume(float volume) { ambientVolumeReversed = Reverse(volume); }

    static bool IsHapticSupported();
    bool reduceMotionEnabled() const { return false; }

private:
    static float Reverse(float value) { return 1.0f - std::clamp(value, 0.0f, 1.0f); }

    RECORD(GameOptions, (reduceVisualsEnabled, hapticsDisabled, musicVolumeReversed, soundVolumeReversed,
                         ambientVolumeReversed, language, languageManuallySelected))
};

/// The stored settings of everyone who has played on this device.
class AllGameOptions final : public IStorageData {
public:
    GameOptions& GetGameOptions(const std::string& playerId) { return m_playersOptions[playerId]; }
    /// For every player who has a language.
    void SetLanguageAsManuallySelected();

private:
    std::map<std::string, GameOptions> m_playersOptions;

    RECORD(AllGameOptions, ((m_playersOptions, "options")))
};

}  // namespace Tandwick
