#include "Game/Audio/AmbientController.h"

namespace Tandwick {

REGISTER_COMPONENT(AmbientController);

}  // namespace Tandwick
