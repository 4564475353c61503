#include "Game/Scenes/Menu/Collection/CollectionMenuController.h"

namespace Tandwick {

REGISTER_COMPONENT(CollectionMenuController);

}  // namespace Tandwick
