/*
 * Fetches pending results behind a loading screen and goes on to the main menu whether the fetch
 * succeeds, fails or runs out of time. Results that were not cached by then have their popups
 * discarded before the switch.
 */
#include "Game/Scenes/Menu/LiveEventsResultLoading/LiveEventsResultLoadingController.h"

#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Services/LiveEventsResultService.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LiveEventsResultLoadingController);

namespace {

/// Logs a failure of the caching rather than passing it on.
Task<> AwaitCaching(Completion<> caching) {
    // Since the exception ends here, a failed fetch counts as finished in LoadThenLeave: it leaves
    // at once instead of waiting out the timeout, and the discard and the scene switch still run.
    try {
        co_await caching;
    } catch (const std::exception& failure) {
        Log::Error("Live events result loading failed: {}", failure.what());
    }
}

}  // namespace

void LiveEventsResultLoadingController::OnStart() {
    Services::Get<OrvaneController>().SetOrvaneUIButtonVisible(false);
    if (m_loadingContainer) {
        m_loadingContainer->SetActive(true);
    }
    Run(LoadThenLeave());
}

Task<> LiveEventsResultLoadingController::LoadThenLeave() {
    auto& results = Services::Get<LiveEventsResultService>();
    Task<> caching = AwaitCaching(results.CacheResults());
    const bool isInTime = co_await FinishesWithin(caching, kResultsLoadingTimeoutSeconds);
    if (!isInTime) {
        Log::Error("Live events result loading timed out after {} seconds", kResultsLoadingTimeoutSeconds);
    }
    // Or the menu would send the player straight back here.
    results.DiscardUncachedResultPopups();
    Scenes::SwitchTo<MainMenuController>();
}

}  // namespace Tandwick
