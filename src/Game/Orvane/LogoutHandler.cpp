/*
 * Reacts to a logout or a change of profile by waiting until the scenes have nothing to show and
 * the Orvane UI is gone, and only then posts OnScreensOutdated.
 */
#include "Game/Orvane/LogoutHandler.h"

#include "Game/Orvane/OrvaneController.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/Scenes/Scenes.h"

namespace Tandwick {

REGISTER_COMPONENT(LogoutHandler);

void LogoutHandler::OnEnable() {
    EventBus::Listen<OnPlayerLoggedOut>(*this, &LogoutHandler::BeginRestart);
    EventBus::Listen<OnPlayerSwitchedProfile>(*this, &LogoutHandler::BeginRestart);
}

void LogoutHandler::BeginRestart() {
    m_restarting = Run(Restart());
}

Task<> LogoutHandler::Restart() {
    co_await Until(Scenes::NothingToShow);
    co_await NextFrame();
    if (m_orvaneController->orvaneUIVisible()) {
        Log::Info("[AccessRequests] LogoutHandler::Restart, UI is visible");
        co_await While([this] { return m_orvaneController->orvaneUIVisible(); });
        Log::Info("[AccessRequests] LogoutHandler::Restart, UI is no longer visible");
    }
    // Asked after the waits, so the answer is about the player of that moment. Unknown counts as
    // mattering.
    const bool cloudSaveMatters = m_orvaneController->IsImportantToLoadCloudSaves() != ShouldWaitForCloudSave::No;
    EventBus::Post(OnScreensOutdated{cloudSaveMatters});
}

}  // namespace Tandwick
