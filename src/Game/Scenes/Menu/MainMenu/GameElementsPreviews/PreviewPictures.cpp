/*
 * Registers the PreviewPictures record with the engine as an asset.
 */
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/PreviewPictures.h"

namespace Tandwick {

REGISTER_ASSET(PreviewPictures);

}  // namespace Tandwick
