#pragma once

#include "Game/Audio/AudioChannelRequest.h"

namespace Tandwick {

/// Put on a screen to say what music goes with it.
class PlayMusic final : public AudioChannelRequest {
public:
    void SetMusicMode(Mode mode) { SetMode(mode); }

private:
    AudioChannel* FindChannel() const override;

    COMPONENT(PlayMusic, AudioChannelRequest, ())
};

}  // namespace Tandwick
