/*
 * Registers the shortcut list with the engine as an asset.
 */
#include "Modules/Shortcuts/ShortcutCollection.h"

#include "Engine/Data/DataCheck.h"

namespace Tandwick {

REGISTER_ASSET(ShortcutCollection);

}  // namespace Tandwick
