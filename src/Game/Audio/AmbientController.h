#pragma once

#include "Game/Audio/AudioChannel.h"

namespace Tandwick {

/// The ambience channel, whose clips are those of the month on show. Screens reach it through PlayAmbient.
class AmbientController final : public AudioChannel {
private:
    void OnStart() override;

    COMPONENT(AmbientController, AudioChannel, ())
};

}  // namespace Tandwick
