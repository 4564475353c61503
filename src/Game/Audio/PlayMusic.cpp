#include "Game/Audio/PlayMusic.h"

#include "Game/Audio/MusicController.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(PlayMusic);

AudioChannel* PlayMusic::FindChannel() const {
    return Services::TryGet<MusicController>();
}

}  // namespace Tandwick
