/*
 * Starts a world text in the default colour of TextSettings.
 */
#include "Engine/Text/WorldText.h"

#include "Engine/Text/TextSettings.h"

namespace Tandwick {

REGISTER_COMPONENT(WorldText);

WorldText::WorldText() : color(TextSettings::Get().defaultColor) {}

}  // namespace Tandwick
