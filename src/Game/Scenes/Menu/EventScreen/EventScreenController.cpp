#include "Game/Scenes/Menu/EventScreen/EventScreenController.h"

namespace Tandwick {

REGISTER_COMPONENT(EventScreenController);

}  // namespace Tandwick
