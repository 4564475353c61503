#include "Game/Audio/PlayAmbient.h"

#include "Game/Audio/AmbientController.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(PlayAmbient);

AudioChannel* PlayAmbient::FindChannel() const {
    return Services::TryGet<AmbientController>();
}

}  // namespace Tandwick
