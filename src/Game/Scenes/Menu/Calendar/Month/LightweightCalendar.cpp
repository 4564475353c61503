/*
 * Puts the date of a level pack into the title of a month page, and does nothing else.
 */
#include "Game/Scenes/Menu/Calendar/Month/LightweightCalendar.h"

#include "Game/Levels/LevelPackDescription.h"
#include "Game/MoreLocalization/LocalizedDateComponent.h"

namespace Tandwick {

REGISTER_COMPONENT(LightweightCalendar);

void LightweightCalendar::Init(const LevelPackDescription& pack) {
    m_monthTitle->SetDate(pack.packDate());
}

}  // namespace Tandwick
