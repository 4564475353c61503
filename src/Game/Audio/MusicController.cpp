#include "Game/Audio/MusicController.h"

namespace Tandwick {

REGISTER_COMPONENT(MusicController);

}  // namespace Tandwick
