/*
 * Presents the mission badge of the previous event and awards it in the same step. Open first
 * rules out an event with nothing to show, in which case it consumes the pending result and goes
 * straight back to the main menu. Otherwise the view is filled while the record still holds the
 * older badge, and only then is the new one collected, committed and the result consumed. Continue
 * leads back to the main menu.
 */
#include "Game/Scenes/Menu/MissionResult/MissionResultController.h"

#include "Game/Analytics/Analytics.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/MissionResult/MissionResultView.h"
#include "Game/Scenes/Menu/QuestResult/QuestResultView.h"
#include "Game/Scenes/Menu/Widgets/FlowScaleAnimation.h"
#include "Game/Scenes/Menu/Widgets/LeaveScreen.h"
#include "Game/Services/LiveEventsResultService.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(MissionResultController);

void MissionResultController::Open() {
    auto& results = Services::Get<LiveEventsResultService>();
    auto& events = Services::Get<LiveEventsManager>();
    m_mainScreenContainer->SetActive(true);
    if (!results.ShouldShowMissionResultPopup) {
        m_resultView->SetLoadingState();
    }
    auto& analytics = Services::Get<Analytics>();
    analytics.OnScreenShown("MissionResultScreen");

    auto& player = Services::Get<PlayerProgress>();
    LiveEventData& record = player.GetProgress().eventData;
    // A copy, so the changes made to the record below cannot alter what is shown and reported.
    const std::optional<EventData> previous = record.previous;
    const MissionBadgeConfig* badge =
        previous ? events.mission.GetBadgeConfigByCompletedMissions(previous->completedMissions) : nullptr;
    if (!previous || previous->completedMissions <= 0 || previous->isMissionResultProcessed || !badge) {
        // Consumed on this path too, because the main menu switches here whenever the popup flag
        // is set.
        results.ConsumeMissionResult();
        ReturnToMainScreen();
        return;
    }
    // Must be read before CollectMissionBadge, which works on the same record.
    const std::optional<EventBadgeData> stored = StoredBadge(record.missionBadge, previous->eventId);
    m_resultView->UpdateView(*previous, stored, events);
    // Both are stored together below.
    (void)events.MarkMissionResultAsProcessed(record);
    // The higher of the two ranks is reported: rank 2 earned against rank 3 stored gives 3, and
    // rank 4 earned gives 4.
    const EventRankTypeId reported = !stored || badge->Rank >= stored->typeId ? badge->Rank : stored->typeId;
    m_animationHelper->PlayAppearance();
    events.CollectMissionBadge(record, Services::Get<ProtectedTime>().UtcNow(), previous->eventId, *badge);
    player.CommitProgress();
    results.ConsumeMissionResult();
    analytics.MissionResultShown(previous->eventId, reported, previous->completedMissions);
}

void MissionResultController::ReturnToMainScreen() {
    LeaveScreenFor<MainMenuController>(*m_animationHelper);
}

}  // namespace Tandwick
