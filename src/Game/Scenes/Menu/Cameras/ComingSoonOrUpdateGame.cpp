#include "Game/Scenes/Menu/Cameras/ComingSoonOrUpdateGame.h"

#include "Game/Levels/LevelPackRegistry.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(ComingSoonOrUpdateGame);

void ComingSoonOrUpdateGame::OnCreate() {
    m_clock = Services::Get<ProtectedTime>();
}

void ComingSoonOrUpdateGame::OnUpdate() {
    if (m_clock->UtcNow().Date() != m_lastTimeUpdate.Date()) {
        Refresh();
    }
}

void ComingSoonOrUpdateGame::Refresh() {
    m_lastTimeUpdate = m_clock->UtcNow();
    const auto& registry = Services::Get<LevelPackRegistry>();
    const bool isPast =
        !registry.gameIsLooped() && m_lastTimeUpdate > registry.GetLastLevelPack().GetLastLevel().levelDate();
    m_updateGame->SetActive(isPast);
    m_comingSoon->SetActive(!isPast);
}

}  // namespace Tandwick
