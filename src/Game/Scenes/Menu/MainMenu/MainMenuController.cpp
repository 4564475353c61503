#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"

namespace Tandwick {

REGISTER_COMPONENT(MainMenuController);

}  // namespace Tandwick
