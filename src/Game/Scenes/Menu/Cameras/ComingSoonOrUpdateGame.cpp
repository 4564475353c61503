#include "Game/Scenes/Menu/Cameras/ComingSoonOrUpdateGame.h"

#include "Game/Levels/LevelPackRegistry.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(ComingSoonOrUpdateGame);

void ComingSoonOrUpdateGame::OnEnable() {
    Refresh(Services::Get<ProtectedTime>().UtcNow());
}

void ComingSoonOrUpdateGame::OnUpdate() {
    // The debug tools may replace the trusted clock while the card is shown, so each frame asks for the current one.
    if (const DateTime now = Services::Get<ProtectedTime>().UtcNow(); now.Date() != m_lastTimeUpdate.Date()) {
        Refresh(now);
    }
}

void ComingSoonOrUpdateGame::Refresh(DateTime now) {
    m_lastTimeUpdate = now;
    const auto& registry = Services::Get<LevelPackRegistry>();
    const bool isPast =
        !registry.gameIsLooped() && m_lastTimeUpdate > registry.GetLastLevelPack().GetLastLevel().levelDate();
    m_updateGame->SetActive(isPast);
    m_comingSoon->SetActive(!isPast);
}

}  // namespace Tandwick
