#pragma once

#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"

namespace Tandwick {

/// What a screen wants of the music or of the ambience. The lowest that is asked for wins; None asks for nothing.
enum class AudioMode { Pause, Game, Menu, None };
BOOST_DESCRIBE_ENUM(AudioMode, Pause, Game, Menu, None)

/// Collects the screens' requests and plays the track of the winning mode. A mode without a player is silence.
class AudioChannel : public Component {
public:
    struct Track {
        AudioMode mode = AudioMode::Menu;
        Ref<AudioSource> player;

        RECORD(Track, (mode, player))
    };

    /// Both take effect after a short delay, so a request that one screen hands over to the next goes unnoticed.
    void AddRequest(AudioMode mode);
    void RemoveRequest(AudioMode mode);

protected:
    /// What becomes of a track that is playing when it is given the clip that it has.
    enum class OnSameClip { PlayOn, Restart };

    /// Gives a mode the month's clip, now and whenever it changes.
    void Follow(AudioMode mode, IMonthlyContext::IResource<Asset<AudioClip>>& clip, OnSameClip onSameClip);

private:
    void SetClip(AudioMode mode, Asset<AudioClip> clip, OnSameClip onSameClip);
    Task<> SelectAfterDelay();
    Ref<AudioSource> PlayerOf(AudioMode mode) const;

    std::vector<Track> m_tracks;
    float m_changeDelay = 0.2f;

    /// A mode is listed once for each request.
    std::vector<AudioMode> m_modes;
    Ref<AudioSource> m_current;
    TaskHandle m_selecting;

    COMPONENT(AudioChannel, Component, (m_tracks, m_changeDelay))
};

}  // namespace Tandwick
