#include "Game/Scenes/Menu/MainMenu/SynchronizeTimeButtonHandler.h"

#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Services/Friends/FriendsEventService.h"
#include "Game/Services/Friends/IFriendsService.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(SynchronizeTimeButtonHandler);

void SynchronizeTimeButtonHandler::OnSynchronizeTimeButtonPressed() {
    constexpr double kBusySeconds = 5.0;
    auto& clock = Services::Get<ProtectedTime>();
    if (Time::Now() < m_busyUntil || clock.isProtected()) {
        return;
    }
    m_busyUntil = Time::Now() + kBusySeconds;
    clock.SynchroniseTime();
    // What was cached for a wrong day is forgotten wherever it is kept; a start-up that got no further than the
    // clock has none of it.
    if (auto* leaderboards = Services::TryGet<OrvaneLeaderboards>()) {
        leaderboards->ResetCache();
    }
    if (auto* friends = Services::TryGet<IFriendsService>()) {
        friends->InvalidateCache();
    }
    if (auto* eventFriends = Services::TryGet<FriendsEventService>()) {
        eventFriends->InvalidateCache();
    }
}

}  // namespace Tandwick
