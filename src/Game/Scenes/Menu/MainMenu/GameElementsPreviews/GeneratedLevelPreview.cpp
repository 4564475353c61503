/*
 * Registers the two components of a miniature, which hold only data.
 */
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/GeneratedLevelPreview.h"

namespace Tandwick {

REGISTER_COMPONENT(GeneratedLevelPreview);
REGISTER_COMPONENT(GameplayElementPreview);

}  // namespace Tandwick
