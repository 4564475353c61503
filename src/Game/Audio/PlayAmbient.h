#pragma once

#include "Game/Audio/AudioChannelRequest.h"

namespace Tandwick {

/// Put on a screen to say what ambience goes with it.
class PlayAmbient final : public AudioChannelRequest {
private:
    AudioChannel* FindChannel() const override;

    COMPONENT(PlayAmbient, AudioChannelRequest, ())
};

}  // namespace Tandwick
