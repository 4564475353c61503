#include "Game/Scenes/Menu/MissionResult/MissionResultController.h"

#include "Game/Analytics/Analytics.h"
#include "Game/Events/EventProgress.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/MissionResult/MissionResultView.h"
#include "Game/Scenes/Menu/QuestResult/QuestResultView.h"
#include "Game/Scenes/Menu/Widgets/FlowScaleAnimation.h"
#include "Game/Scenes/Menu/Widgets/LeaveScreen.h"
#include "Game/Services/LiveEventsResultService.h"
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
    Services::Get<Analytics>().OnScreenShown("MissionResultScreen");

    const std::optional<EventData> previous = EventProgress::Get().previous;
    const MissionBadgeConfig* badge =
        previous ? events.mission.GetBadgeConfigByCompletedMissions(previous->completedMissions) : nullptr;
    if (!previous || previous->completedMissions <= 0 || previous->isMissionResultProcessed || !badge) {
        results.ConsumeMissionResult();
        ReturnToMainScreen();
        return;
    }
    const std::optional<EventBadgeData> stored = StoredBadge(EventProgress::Get().missionBadge, previous->eventId);
    m_resultView->UpdateView(*previous, stored);
    events.MarkMissionResultAsProcessed();
    const EventRankTypeId reported = !stored || badge->Rank >= stored->typeId ? badge->Rank : stored->typeId;
    m_animationHelper->PlayAppearance();
    events.CollectMissionBadge(previous->eventId, *badge);
    results.ConsumeMissionResult();
    Services::Get<Analytics>().MissionResultShown(previous->eventId, reported, previous->completedMissions);
}

void MissionResultController::ReturnToMainScreen() {
    LeaveScreenFor<MainMenuController>(*m_animationHelper);
}

}  // namespace Tandwick
