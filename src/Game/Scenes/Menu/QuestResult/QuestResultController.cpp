/*
 * Runs the quest result screen as one task: it makes sure a result is there, shows it, awards the
 * badge and drops the cached result. Without a result or a previous event it goes back to the main
 * menu instead. The view works out which badge to show, and the award and the analytics follow
 * from its answer.
 */
#include "Game/Scenes/Menu/QuestResult/QuestResultController.h"

#include "Game/Analytics/Analytics.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/QuestResult/QuestResultView.h"
#include "Game/Scenes/Menu/Widgets/FlowScaleAnimation.h"
#include "Game/Scenes/Menu/Widgets/LeaveScreen.h"
#include "Game/Services/LiveEventsResultService.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(QuestResultController);

Task<> QuestResultController::Open() {
    auto& results = Services::Get<LiveEventsResultService>();
    auto& player = Services::Get<PlayerProgress>();
    auto& analytics = Services::Get<Analytics>();
    m_mainScreenContainer->SetActive(true);
    analytics.OnScreenShown("QuestResultScreen");

    if (!results.questResult) {
        // The main menu fetches results before it opens this; here that fetch is joined, or made again.
        m_resultView->SetLoadingState();
        co_await results.CacheResults();
    }
    // Both are copies, read after the wait because the fetch may just have filled the result.
    // ShowAndCollect still uses the event after passing the live record on for processing.
    const std::optional<EventData> previous = player.GetProgress().eventData.previous;
    const std::optional<CachedQuestResult> result = results.questResult;
    if (result && previous) {
        ShowAndCollect(*previous, *result, player, analytics);
    } else {
        ReturnToMainScreen();
    }
    // Reached from both branches, so a result that had no event to go with it is consumed too.
    results.ConsumeQuestResult();
}

void QuestResultController::ShowAndCollect(const EventData& event, const CachedQuestResult& result,
                                           PlayerProgress& player, Analytics& analytics) {
    auto& events = Services::Get<LiveEventsManager>();
    LiveEventData& record = player.GetProgress().eventData;
    // Set compares against the badge stored in the record, so it must come before CollectBadge is
    // given that record.
    m_resultView->Set(event, result.CollectedBadge, result.ActiveFriendsCount, events, record);
    m_animationHelper->PlayAppearance();
    (void)events.MarkQuestResultAsProcessed(record);

    const EventRankTypeId reported = m_resultView->shownRank();
    // With Diamond stored and Bronze earned, Diamond is shown and nothing is collected. An equal
    // rank is collected again, as is a first or better badge.
    if (!m_resultView->isPreviousBetterOrSame() || reported == result.CollectedBadge.rank) {
        events.quest.CollectBadge(record, Services::Get<ProtectedTime>().UtcNow(), event.eventId,
                                  result.CollectedBadge.rank);
    }
    // Stored whether or not a badge was collected, as a closed game makes no later commit.
    player.CommitProgress();
    // The counts come from this quest even when the rank reported is that of an older, better
    // badge.
    const BadgeStageData& badge = result.CollectedBadge;
    analytics.QuestResultShown(event.eventId, reported, badge.elementsCollected, badge.elementCollectedByPlayer,
                               result.ActiveFriendsCount);
}

void QuestResultController::ReturnToMainScreen() {
    LeaveScreenFor<MainMenuController>(*m_animationHelper);
}

}  // namespace Tandwick
