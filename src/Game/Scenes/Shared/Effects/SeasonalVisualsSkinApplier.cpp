/*
 * Chooses a skin in order: the forced one, else the active month's, and the default if the
 * skeleton lacks that choice. It is chosen on start and at each call of ForceApplySkin.
 */
#include "Game/Scenes/Shared/Effects/SeasonalVisualsSkinApplier.h"

#include "Engine/Animation/Skeleton.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(SeasonalVisualsSkinApplier);

void SeasonalVisualsSkinApplier::ForceApplySkin(std::string skinName) {
    m_forcedSkin = std::move(skinName);
    Apply();
}

void SeasonalVisualsSkinApplier::Apply() {
    // The month's service is needed only while no skin is forced.
    const std::string& wanted =
        m_forcedSkin.empty() ? Services::Get<IMonthlyContext>().activeVisuals()->shadowsSkinName : m_forcedSkin;
    m_skeleton->SetSkin(m_skeleton->HasSkin(wanted) ? wanted : m_defaultSkin);
}

}  // namespace Tandwick
