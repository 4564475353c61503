/*
 * Shows the result of the previous event and awards its badge. Open takes the outcome held by the
 * results service or waits for the events manager to work it out, then picks the standing to show:
 * the board's own or the last one the player saw. With a standing the view is filled and the badge
 * collected; without one the player goes back to the main menu. Each way out of Open calls
 * ConsumeEventResult.
 */
#include "Game/Scenes/Menu/EventResult/EventResultController.h"

#include <cmath>

#include "Game/Analytics/Analytics.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/EventResult/EventResultView.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/Widgets/FlowScaleAnimation.h"
#include "Game/Scenes/Menu/Widgets/LeaveScreen.h"
#include "Game/Services/LiveEventsResultService.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(EventResultController);

namespace {

/// For a player who is missing from the board, the standing that they saw last, if they ever had one.
std::optional<EventResultData> LastKnownResult(const EventData& event) {
    const int score = event.bestLevelSequenceResult.score;
    // Both a score and a place of at least 1 are needed. A score of 40 with a last place of 12
    // gives the entry {12, 40}; with a place of 0 there is no result.
    if (score < 1 || event.lastKnownGlobalPlace < 1) {
        return std::nullopt;
    }
    return EventResultData{.Percent = static_cast<float>(event.lastKnownRankPercent),
                           .playerEntry = {event.lastKnownGlobalPlace, score}};
}

std::optional<EventBadgeData> BadgeOf(const LiveEventData& record, int eventId) {
    const auto& badges = record.eventBadges;
    return badges && badges->contains(eventId) ? std::optional(badges->at(eventId)) : std::nullopt;
}

}  // namespace

Task<> EventResultController::Open() {
    auto& events = Services::Get<LiveEventsManager>();
    auto& results = Services::Get<LiveEventsResultService>();
    auto& analytics = Services::Get<Analytics>();
    analytics.OnScreenShown("EventResultScreen");

    std::optional<EventOutcome> outcome = results.eventResult;
    if (!outcome) {
        // The loading state is shown only when the outcome has to be waited for.
        m_resultView->SetLoadingState();
        outcome = co_await events.ProcessLastEvent();
    }

    // An outage marks nothing, so that the result and its badge are offered again once the board answers.
    if (outcome->result == EventResult::Error) {
        Log::Error("Failed to get previous event result");
        results.ConsumeEventResult();
        ReturnToMainScreen();
        co_return;
    }
    auto& player = Services::Get<PlayerProgress>();
    LiveEventData& record = player.GetProgress().eventData;
    // A copy, so the values read below do not depend on later changes to the record.
    const std::optional<EventData> previous = record.previous;
    if (!previous) {
        Log::Error("Previous event result is null, cannot show result screen");
        results.ConsumeEventResult();
        ReturnToMainScreen();
        co_return;
    }

    // Errors have already left above, so any outcome but Completed falls back to the last known
    // standing.
    const std::optional<EventResultData> result =
        outcome->result == EventResult::Completed ? outcome->data : LastKnownResult(*previous);
    if (result) {
        ShowAndAward(events, record, *result, previous->eventId);
        // The percentage is rounded to the nearest whole number for analytics, so 12.6 is sent as
        // 13.
        analytics.EventResultShown(events.config().GetRankTypeId(result->Percent),
                                   static_cast<int>(std::lrint(result->Percent)));
    } else {
        ReturnToMainScreen();
    }
    // The marking stands first because the second operand is skipped once the first is true. With
    // the two swapped, a shown result would never be marked. A shown result is committed in either
    // case, since its badge was collected into the record.
    if (events.MarkEventResultAsProcessed(record) || result) {
        player.CommitProgress();
    }
    results.ConsumeEventResult();
}

void EventResultController::ShowAndAward(const LiveEventsManager& events, LiveEventData& record,
                                         const EventResultData& result, int eventId) {
    // The view is given the badge as it was before this award, so it must be updated before
    // CollectBadge changes the record.
    m_resultView->UpdateView(result, eventId, BadgeOf(record, eventId), events.config());
    events.CollectBadge(record, Services::Get<ProtectedTime>().UtcNow(), eventId, result.playerEntry.place,
                        result.Percent);
    m_mainScreenAnimationHelper->PlayAppearance();
}

void EventResultController::ReturnToMainScreen() {
    LeaveScreenFor<MainMenuController>(*m_mainScreenAnimationHelper);
}

}  // namespace Tandwick
