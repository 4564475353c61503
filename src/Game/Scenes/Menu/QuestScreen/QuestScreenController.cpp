/*
 * Fills the quest's screen from the player's progress, the friends' scores and the record of the
 * last visit, then starts its counting animations. Open shows what is known locally, waits for the
 * friends service if needed, and then fills the slider and the rows. The tweens prepared there
 * also need the appearance clip's cue, and the two sides meet in TryPlayPreparedTweens.
 * Recommendations load in a task of their own. Both ways out go through ApplyTransition, which
 * holds back scene activation until the disappearance is over.
 */
#include "Game/Scenes/Menu/QuestScreen/QuestScreenController.h"

#include "Engine/Text/Text.h"
#include "Engine/Ui/Controls/ScrollView.h"
#include "Engine/Ui/Image.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/Events/Quests/QuestScreenStorageData.h"
#include "Game/Events/Quests/QuestTally.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/Leaderboards/LeaderboardsExtensions.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Menu/EventScreen/EventScreenController.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/QuestScreen/QuestLeaderboardEntry.h"
#include "Game/Scenes/Menu/QuestScreen/QuestScreenAnimationController.h"
#include "Game/Scenes/Menu/QuestScreen/QuestSliderView.h"
#include "Game/Scenes/Menu/Widgets/DaysCountdown.h"
#include "Game/Scenes/Menu/Widgets/ScrollContainerExtensions.h"
#include "Game/Services/Friends/FriendRecommendService.h"
#include "Game/Services/Friends/FriendsExtensions.h"
#include "Game/Services/Friends/FriendsQuestService.h"
#include "Modules/Localization/LocalizedText.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {

REGISTER_COMPONENT(QuestScreenController);

namespace {

// Relies on the ranks having consecutive values and checks no lower bound, so PreviousRankGoal
// deals with Bronze before calling it.
EventRankTypeId Below(EventRankTypeId rank) {
    return static_cast<EventRankTypeId>(static_cast<int>(rank) - 1);
}

/// The goal of the rank below, where the stage starts.
int PreviousRankGoal(const QuestManager& quests, int activePlayersCount, EventRankTypeId rank) {
    return rank <= EventRankTypeId::Bronze ? 0 : quests.GetElementsToCollectBadge(activePlayersCount, Below(rank));
}

}  // namespace

// An empty reading or a standing that ApplyFriendsStanding turns down commits nothing. Both
// pointers are used after the await, so their objects must outlive the reading.
Task<> QuestScreenController::ApplyQuestStanding(PlayerProgress* player, QuestManager* quests,
                                                 Task<std::optional<FriendsQuestStanding>> reading) {
    const std::optional<FriendsQuestStanding> standing = co_await reading;
    if (standing && quests->ApplyFriendsStanding(player->GetProgress().eventData, *standing)) {
        player->CommitProgress();
    }
}

// Open, which OnStart runs, dereferences both pointers without a check, so they have to be set
// here first.
void QuestScreenController::OnAwake() {
    m_player = &Services::Get<PlayerProgress>();
    m_events = &Services::Get<LiveEventsManager>();
}

Task<> QuestScreenController::Open() {
    if (auto* analytics = Services::TryGet<Analytics>()) {
        analytics->OnScreenShown("QuestScreen");
    }
    // Connected before the clip starts, so that its cue cannot come too early to be heard.
    Keep(m_animationController->onQuestScreenTweenRequested.Connect([this] { PlayPreparedTweens(); }));
    m_animationController->PlayAppearance();

    const LiveEventData& stored = m_player->GetProgress().eventData;
    // A copy, unlike the reference above: the event's id and end date used after the await stay
    // those the screen was opened with, even if the stored progress changes meanwhile.
    const std::optional<EventData> current = stored.current;
    if (const EventConfig* config = m_events->GetActiveConfig()) {
        m_eventIcon->sprite = config->eventIcon;
    }
    if (const auto& quest = stored.quest) {
        if (const QuestConfig* kind = m_events->quest.GetConfig(quest->Id)) {
            m_questIcon->sprite = kind->uiIcon;
        }
    }
    if (current) {
        m_countdown->Start(current->endDate);
    }
    // FillEntriesWithScore decides on this again, but the exits on an error never get that far.
    m_coopWithFriendsDescription->SetActive(false);
    m_entriesContainer->DestroyChildren();

    // Everything below dereferences current, so a missing event has to end here.
    if (!Services::Get<ProtectedTime>().isProtected() || !current) {
        SetSpecialState(SpecialState::Error);
        co_return;
    }
    auto& friends = Services::Get<FriendsQuestService>();
    if (friends.status() != ServiceStatus::Synced) {
        SetSpecialState(SpecialState::Loading);
        co_await friends.Sync();
    }
    // Checked again because a finished Sync need not have succeeded. A service that was already
    // synced passes both checks without waiting.
    if (friends.status() != ServiceStatus::Synced) {
        SetSpecialState(SpecialState::Error);
        co_return;
    }
    // Set before the board is built: the filter takes this id, and the methods that fill the rows
    // use it to tell the player from the friends.
    m_selfId = Services::Get<OrvaneController>().PlayerId();
    SetSpecialState(SpecialState::None);
    const std::vector<LeaderboardEntry> board =
        LeaderboardsExtensions::FilterCheatersAway(FriendsExtensions::CreateLeaderboard(friends, false), m_selfId);

    auto& storage = Services::Get<IStorage>();
    QuestScreenStorageData& record = storage.GetRef<QuestScreenStorageData>();
    const QuestTally tally = QuestTally::Of(friends.list());
    // Comes before UpdateSlider, which reads the quest from the progress again and so shows what
    // this call may have changed there.
    if (m_events->quest.UpdateFriendsInfo(m_player->GetProgress().eventData, tally.activePlayers(), tally.friendsItems,
                                          false, friends.player().rawScore.value_or(0))) {
        m_player->CommitProgress();
    }

    // The slider and the rows read the record of the last visit, so both must be filled before
    // record.Update replaces it. Otherwise the new figures would be compared with themselves and
    // nothing would count up.
    UpdateSlider(tally.activePlayers(), record.GetLastSeenBadgeStageData(current->eventId, current->endDate));
    FillEntriesWithScore(board, record, current->eventId, current->endDate);
    m_tweensPrepared = true;
    TryPlayPreparedTweens();

    const auto& quest = m_player->GetProgress().eventData.quest;
    record.Update(current->eventId, current->endDate, quest ? quest->badgeStageData : std::nullopt, board);
    storage.Commit<QuestScreenStorageData>();

    AddFriendsWithoutScore(friends);
    std::vector<std::string> friendIds;
    for (const FriendLeaderboardModel& friendModel : friends.list()) {
        friendIds.push_back(friendModel.id);
    }
    // Not awaited, so a slow recommendation service does not delay the scrolling below. The ids
    // are moved into the task, which keeps its own list while it waits.
    Run(LoadFriendRecommendation(std::move(friendIds)));
    co_await EndOfFrame();
    co_await EndOfFrame();
    ScrollToY(*m_scrollView, 1.0f);
}

// At most one of the three objects is active, as all are compared with the same state. The content
// is hidden while loading and on an error.
void QuestScreenController::SetSpecialState(SpecialState state) {
    m_specialState = state;
    m_scrollContent->SetActive(state == SpecialState::None);
    m_errorParent->SetActive(state == SpecialState::Error);
    m_loadingParent->SetActive(state == SpecialState::Loading);
}

void QuestScreenController::UpdateSlider(int activePlayersCount,
                                         const std::optional<BadgeStageData>& lastSeenStageData) {
    const auto& quest = m_player->GetProgress().eventData.quest;
    // Without a quest or a stage the slider is left as it is.
    if (!quest || !quest->badgeStageData) {
        return;
    }
    const BadgeStageData& stage = *quest->badgeStageData;
    const QuestSliderView::Stage current{
        .rank = stage.rank,
        .collected = static_cast<float>(stage.elementsCollected),
        .totalElements = m_events->quest.GetElementsToCollectBadge(stage.activePlayersCount, stage.rank),
        .previousRankGoal = PreviousRankGoal(m_events->quest, activePlayersCount, stage.rank)};
    std::optional<QuestSliderView::Stage> last;
    if (lastSeenStageData) {
        // A record without a positive player count falls back on today's. With 5 active players, a
        // stored 3 looks up the earlier goal for 3 players, and a stored 0 looks it up for 5.
        const int players =
            lastSeenStageData->activePlayersCount > 0 ? lastSeenStageData->activePlayersCount : activePlayersCount;
        last = QuestSliderView::Stage{
            .rank = lastSeenStageData->rank,
            .collected = static_cast<float>(lastSeenStageData->elementsCollected),
            .totalElements = lastSeenStageData->requiredElements,
            .previousRankGoal = PreviousRankGoal(m_events->quest, players, lastSeenStageData->rank)};
        // Dropping the last stage makes Set show the current one at once, with no tween pending.
        if (!QuestSliderView::ShouldAnimateFrom(*last, current, m_animateDemotion)) {
            last.reset();
        }
    }
    m_questSliderView->Set(current, last);
}

void QuestScreenController::FillEntriesWithScore(const std::vector<LeaderboardEntry>& board,
                                                 const QuestScreenStorageData& record, int eventId,
                                                 DateTime eventEndDate) {
    m_scoreTweenEntries.clear();
    // Shown only when the player is alone on the board.
    m_coopWithFriendsDescription->SetActive(board.size() == 1 && board.front().playerId == m_selfId);
    for (const LeaderboardEntry& entry : board) {
        const bool isSelf = entry.playerId == m_selfId;
        // The player's own row appears even at zero. With friends at 12 and 0 and the player at 0,
        // two rows are made: the friend with 12 and the player.
        if (entry.score <= 0 && !isSelf) {
            continue;
        }
        QuestLeaderboardEntry& row =
            (isSelf ? m_entrySelfTemplate : m_entryOthersTemplate).Instantiate(m_entriesContainer);
        // Figures recorded for another event are not used as a starting point; the row then gets
        // no previous score.
        const std::optional<int> previous = record.HasDataForEvent(eventId, eventEndDate)
                                                ? record.GetCollectedFruits(eventId, eventEndDate, entry.playerId)
                                                : std::nullopt;
        row.Init(entry, previous);
        m_scoreTweenEntries.emplace_back(row);
    }
}

// Takes up the friends that FillEntriesWithScore leaves out for want of a score; a missing raw
// score counts as 0. The title is made only if there is at least one such friend, and before the
// names.
void QuestScreenController::AddFriendsWithoutScore(const FriendsQuestService& friends) {
    std::vector<std::string> idle;
    for (const FriendLeaderboardModel& friendModel : friends.list()) {
        if (friendModel.id != m_selfId && friendModel.rawScore.value_or(0) <= 0) {
            idle.push_back(friendModel.displayName);
        }
    }
    if (idle.empty()) {
        return;
    }
    SceneObject& title = m_titleTemplate.Instantiate(m_scrollContent);
    title.GetInChildren<LocalizedText>()->SetIdentifier("EVENT_LEADERBOARD_FRIENDS_NOT_PARTICIPATED");
    for (const std::string& name : idle) {
        SceneObject& row = m_friendWithoutScoreTemplate.Instantiate(m_scrollContent);
        row.GetInChildren<Text>()->text = name;
    }
}

Task<> QuestScreenController::LoadFriendRecommendation(std::vector<std::string> friendIds) {
    m_recommendationContainer->SetAsLastSibling();
    m_recommendationContainer->SetActive(true);
    m_recommendationLoading->SetActive(true);
    const LiveEventsManager& events = *m_events;
    const EventConfig* event = events.GetActiveConfig();
    auto& recommendations = Services::Get<FriendRecommendService>();
    // Without an active event there is nothing to sync for, and the check after the wait hides the
    // container again.
    if (event && recommendations.status() != ServiceStatus::Synced) {
        co_await recommendations.Sync(event->eventId, events.config().leaderboardName());
    }
    m_recommendationLoading->SetActive(false);
    if (!event || recommendations.status() != ServiceStatus::Synced) {
        m_recommendationContainer->SetActive(false);
        co_return;
    }
    const std::vector<FriendRecommendEntry> found =
        recommendations.GetRecommendations(event->eventId, friendIds, events.quest.config().numberOfRecommendation);
    if (found.empty()) {
        m_recommendationContainer->SetActive(false);
        co_return;
    }
    // Old rows are removed only once there are new ones to take their place. The list is cleared
    // as well, so that ProcessRequest looks at the current rows alone.
    for (const Ref<EventQuestEntryRecommendation>& row : m_recommendationEntries) {
        if (row) {
            row->Object().Destroy();
        }
    }
    m_recommendationEntries.clear();
    for (const FriendRecommendEntry& entry : found) {
        EventQuestEntryRecommendation& row = m_recommendationTemplate.Instantiate(m_recommendationList);
        // The callback holds the service by reference, so the service must outlive the rows.
        row.Init(entry, events.config().pointsForStar(),
                 [this, &recommendations](EventQuestEntryRecommendation& clicked) {
                     ProcessRequest(clicked, recommendations);
                 });
        m_recommendationEntries.emplace_back(row);
    }
}

void QuestScreenController::ProcessRequest(EventQuestEntryRecommendation& row,
                                           FriendRecommendService& recommendations) {
    recommendations.MarkFriendRequestSent(row.entry().playerId);
    // The row is hidden rather than destroyed and stays in the list, where its inactive state
    // marks it as dealt with. Of three rows, the container stays after the first and second
    // request and goes with the third.
    row.Object().SetActive(false);
    const bool allHidden = std::ranges::none_of(
        m_recommendationEntries,
        [](const Ref<EventQuestEntryRecommendation>& each) { return each && each->Object().IsActive(); });
    if (allHidden) {
        m_recommendationContainer->SetActive(false);
    }
}

// The cue may come while Open is still waiting for the friends. The request is then only
// remembered, and Open's own call plays the tweens later.
void QuestScreenController::PlayPreparedTweens() {
    m_tweenPlaybackRequested = true;
    TryPlayPreparedTweens();
}

void QuestScreenController::TryPlayPreparedTweens() {
    // Needs both the data and the cue, in either order: whichever comes second gets through. The
    // third flag keeps a repeated cue from playing the tweens again.
    if (!m_tweensPrepared || !m_tweenPlaybackRequested || m_tweensPlayed) {
        return;
    }
    m_tweensPlayed = true;
    m_questSliderView->PlayPendingTween();
    for (const Ref<QuestLeaderboardEntry>& row : m_scoreTweenEntries) {
        if (row) {
            row->PlayPendingTween();
        }
    }
}

void QuestScreenController::OnTimerEnded() {
    // std::exchange returns the old value, so the first call finds false and goes on, while later
    // ones stop here and start no second transition.
    if (std::exchange(m_timerEndedCalled, true)) {
        return;
    }
    ApplyTransition([] { Scenes::SwitchTo<MainMenuController>({.readyForRateMe = true}); });
}

// A popup only unloads itself, while a screen opened as a scene of its own switches to the event
// screen.
void QuestScreenController::OnExitClick() {
    ApplyTransition([this] {
        if (isPopup()) {
            UnloadScene();
        } else {
            Scenes::SwitchTo<EventScreenController>({.ShowRankAnimation = false});
        }
    });
}

void QuestScreenController::ApplyTransition(std::function<void()> action) {
    m_countdown->Stop();
    // Activation is blocked before the action asks for another scene, so that scene cannot take
    // over while the disappearance is playing.
    Scenes::SetAllowSceneActivation(false);
    action();
    // Must be connected before PlayDisappearance, which can emit the signal within the call when
    // disappearances are instant or have no clip. Connected later, it would miss the signal and
    // activation would stay blocked.
    m_animationController->onQuestScreenDisappeared.Connect(*this, [] { Scenes::SetAllowSceneActivation(true); });
    m_animationController->PlayDisappearance();
}

}  // namespace Tandwick
