#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"

namespace Tandwick {

REGISTER_COMPONENT(CalendarMenuController);

}  // namespace Tandwick
