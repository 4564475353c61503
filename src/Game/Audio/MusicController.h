#pragma once

#include "Game/Audio/AudioChannel.h"

namespace Tandwick {

/// The music channel, whose clips are those of the month on show. Screens reach it through PlayMusic.
class MusicController final : public AudioChannel {
private:
    void OnStart() override;

    COMPONENT(MusicController, AudioChannel, ())
};

}  // namespace Tandwick
