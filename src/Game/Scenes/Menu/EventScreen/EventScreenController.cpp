/*
 * Runs the event screen, from its entrance to the launch of a run. Open fills in the title and
 * picture, checks the connection, loads the player's standing and then brings in the mission and
 * the notifications; ShowStanding keeps one state on show throughout. The play button draws a run,
 * resets the per-run mission and quest data and launches the gameplay scene. The player's progress
 * is shared by all these steps and can change while a task waits, so LoadStanding checks it again
 * after its fetch.
 */
#include "Game/Scenes/Menu/EventScreen/EventScreenController.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Ui/Image.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/FeaturedElementsResources.h"
#include "Game/Levels/LevelLoader.h"
#include "Game/Levels/LevelPack.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/Orvane/Leaderboards/EventLeaderboardExtensions.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Menu/EventBadges/EventBadgesController.h"
#include "Game/Scenes/Menu/EventLeaderboard/LeaderboardEventMenuController.h"
#include "Game/Scenes/Menu/EventScreen/EventCurrentRankVisual.h"
#include "Game/Scenes/Menu/EventScreen/Mission/EventMissionInfoPanel.h"
#include "Game/Scenes/Menu/EventScreen/Mission/MissionAnimationController.h"
#include "Game/Scenes/Menu/EventScreen/Notifications/AttentionBadge.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/QuestScreen/QuestScreenController.h"
#include "Game/Scenes/Menu/Widgets/DaysCountdown.h"
#include "Game/Scenes/Menu/Widgets/ScreenAnimationHelper.h"
#include "Game/Scenes/Shared/Transitions/FullscreenTransitionLauncher.h"
#include "Modules/Localization/LocalizedText.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(EventScreenController);

namespace {

/// Loads the first level now and the others in the background.
bool LoadLevels(const std::vector<std::string>& names) {
    auto& loader = Services::Get<LevelLoader>();
    // The first level must be ready before the game scene starts, so a failure here counts as
    // failure of the whole list and nothing else is queued.
    if (names.empty() || !loader.LoadSync(names.front())) {
        return false;
    }
    for (auto name = names.begin() + 1; name != names.end(); ++name) {
        loader.LoadAsync(*name);
    }
    return true;
}

/// The first level of a fresh run, which is a lesson until the player has had the event's. None without levels.
std::optional<GameSceneSettings> DrawRun(const LevelPack& pack, EventRun& run, PlayerProgress& player) {
    run.ClearCachedEventResult();
    // Reads the current event unchecked, so the caller must have made sure that there is one.
    if (!player.GetProgress().eventData.current->isEventTutorialPassed) {
        if (LoadLevels(pack.additionalTutorialLevelNames)) {
            return GameSceneSettings::ForEventTutorial(pack.additionalTutorialLevelNames.front());
        }
        // Reached when the tutorial levels are missing or fail to load. The tutorial is then
        // marked as done and the draw goes on to a normal run, so the player is not held up by it.
        if (EventRun::MarkEventTutorialAsCompleted(player.GetProgress().eventData)) {
            player.CommitProgress();
        }
    }
    const std::string first = run.GetNextLevel();
    if (!LoadLevels(run.GetLevelsSequence())) {
        Log::Error("The event's levels could not be loaded");
        return std::nullopt;
    }
    return GameSceneSettings::ForEventLevel(first);
}

std::string GetRunType(const GameSceneSettings& play, const LiveEventData& record) {
    if (play.isEventTutorial) {
        return "Tutorial";
    }
    // An empty best result means that no run has been recorded yet; the tutorial was already dealt
    // with above.
    return record.current->bestLevelSequenceResult.IsEmpty() ? "FirstTry" : "Replay";
}

}  // namespace

// The service pointers are set here because Open and the button handlers use them without a check.
// The mission panel's Init needs two of them, so it comes last.
void EventScreenController::OnAwake() {
    ObjectTracker::Track(*this);
    m_player = &Services::Get<PlayerProgress>();
    m_events = &Services::Get<LiveEventsManager>();
    m_analytics = &Services::Get<Analytics>();
    m_missionInfoPanel->Init(*m_player, m_events->mission);
}

Task<> EventScreenController::Open() {
    Services::Get<OrvaneController>().SetOrvaneUIButtonVisible(false);
    const EventConfig* config = m_events->GetActiveConfig();
    m_analytics->OnScreenShown("EventScreen");
    m_animationController->PlayAppearance();
    // The countdown needs only the stored event, so it starts even if the connection check below
    // fails.
    if (const LiveEventData& events = m_player->GetProgress().eventData; events.HasData()) {
        m_countdown->Start(events.current->endDate);
    }
    if (config) {
        m_analytics->EventScreenViewed(config->eventName);
        m_eventTitleText->SetIdentifier(config->titleLocalizationIdentifier);
        // The title and picture are filled in before the connection check, so they appear offline
        // too when there is a config.
        co_await ShowFeaturedImage(config);
    }
    // Past this point a current event and an active config exist. Without them the screen stays on
    // NoConnection and CanShowQuestNotifications stays false.
    if (!TryCheckConnection()) {
        co_return;
    }

    // Started without being awaited, so a slow quest leaderboard does not hold up the standing
    // below.
    Run(QuestScreenController::ApplyQuestStanding(m_player, &m_events->quest,
                                                  m_events->quest.RefreshQuestLeaderboardData()));
    m_missionInfoPanel->UpdateMissionStatus();
    const bool isRanked = co_await LoadStanding();
    // The rank's entrance plays only after a run and only with a rank to show. In that case the
    // mission is hidden first and comes in through the callback between the two clips; otherwise
    // it is shown at once.
    if (isRanked && ShowRankAnimation()) {
        ProcessMissionEnd();
        co_await m_rankCurrentRankState->PlayAppearAnimation(
            [this] { m_missionAnimationController->PlayMissionAppear(); });
    } else {
        PrepareMissionToShow();
    }
    ShowNotifications();
}

void EventScreenController::PrepareMissionToShow() {
    const auto& missions = m_player->GetProgress().eventData.mission;
    // A mission on cooldown counts as one on its way, so the content is still shown for it.
    if (!missions || (!missions->current && !missions->HasCooldown())) {
        return;
    }
    m_missionAnimationController->EnableMissionContent(true);
    // A completed mission whose end has not been processed gets one more status update, now that
    // its content is visible.
    if (missions->current && missions->current->IsMissionCompleted() && !missions->current->isEndProcessed) {
        m_missionInfoPanel->UpdateMissionStatus();
    }
}

void EventScreenController::ProcessMissionEnd() {
    m_missionAnimationController->EnableMissionContent(false);
    const auto& missions = m_player->GetProgress().eventData.mission;
    if (missions && missions->current && missions->current->IsMissionCompleted() &&
        !missions->current->isEndProcessed) {
        m_missionInfoPanel->UpdateMissionStatus();
    }
}

Task<> EventScreenController::ShowFeaturedImage(const EventConfig* config) {
    Asset<Sprite> picture = config->eventIcon;
    // The event's icon stands in unless the level pack names a featured picture of its own.
    if (const auto& visuals = config->levelPack().seasonalVisuals; visuals && visuals->featuredElementSpritePath) {
        picture = co_await m_featuredElements->GetSprite(visuals->featuredElementSpritePath.Name());
    }
    m_eventLevelPackImage->sprite = picture;
    // An empty sprite hides the image object instead of leaving a blank picture.
    m_eventLevelPackImage->Object().SetActive(static_cast<bool>(picture));
}

Task<bool> EventScreenController::LoadStanding() {
    // A copy, so score and IsNew keep their values across the wait below even if the stored
    // progress changes.
    const LevelSequenceData bestRun = m_player->GetProgress().eventData.current->bestLevelSequenceResult;
    if (bestRun.score <= 0) {
        ShowStanding(Standing::NonRanked);
        co_return false;
    }

    LeaderboardEvent& board = Services::Get<OrvaneLeaderboards>().leaderboardEvent();
    LeaderboardStanding info = board.service().info();
    // A new best run makes the board's held standing out of date, so it is marked for resync
    // before the fetch. With no new run and a synced board, the held standing is used at once and
    // Loading is not shown.
    if (bestRun.IsNew) {
        board.service().MarkToResync();
    }
    if (bestRun.IsNew || !board.synced()) {
        ShowStanding(Standing::Loading);
        info = co_await board.GetLeaderboardInfoTaskCached();
    }
    // The event is looked up again because it may have gone from the progress during the wait; the
    // record below must not be read without it.
    if (info.error || info.self.rank < 1 || !m_player->GetProgress().eventData.HasData()) {
        ShowStanding(Standing::Error);
        co_return false;
    }

    // Filtering comes before anything is stored or shown, so the saved percent and place match
    // those on the screen.
    info = EventLeaderboardExtensions::FilterCheatersAway(std::move(info), *m_player);
    LiveEventData& record = m_player->GetProgress().eventData;
    record.current->bestLevelSequenceResult.IsNew = false;
    if (m_events->UpdateLastKnownLeaderboardData(record, info.progressPercentage(), info.self.rank)) {
        m_player->CommitProgress();
    }
    ShowStanding(Standing::Ranked);
    m_rankCurrentRankState->Set(info, m_events->config());
    co_return true;
}

// Each holder is set on every call, so exactly one of the five is active afterwards, whichever was
// on before.
void EventScreenController::ShowStanding(Standing standing) {
    m_noConnectionStateHolder->SetActive(standing == Standing::NoConnection);
    m_nonRankedState->SetActive(standing == Standing::NonRanked);
    m_loadingParent->SetActive(standing == Standing::Loading);
    m_errorParent->SetActive(standing == Standing::Error);
    m_rankCurrentRankState->Object().SetActive(standing == Standing::Ranked);
}

void EventScreenController::ShowNotifications() {
    m_canShowQuestNotifications = true;
    m_badgeNotificationLogic->TryShowBadge();
    m_leaderboardNotificationLogic->TryShowBadge();
    m_questNotificationLogic->TryShowBadge();
}

bool EventScreenController::TryCheckConnection() {
    // An event is stored only under a trusted clock.
    const bool isConnected = Services::Get<ProtectedTime>().isProtected() &&
                             m_player->GetProgress().eventData.HasData() && m_events->GetActiveConfig();
    if (!isConnected) {
        ShowStanding(Standing::NoConnection);
    }
    return isConnected;
}

void EventScreenController::OnPlayButtonPressed() {
    // The flag stops a second press from launching another run during the transition. The
    // connection is checked again because the event may have ended since the screen opened.
    if (m_isStartingRun || !TryCheckConnection()) {
        return;
    }
    const LevelPack& pack = m_events->GetActiveConfig()->levelPack();
    // If no levels load, the method returns before the flag is set and before mission and quest
    // data are reset, so the player can simply press again.
    std::optional<GameSceneSettings> play = DrawRun(pack, m_events->run, *m_player);
    if (!play) {
        return;
    }
    m_isStartingRun = true;
    m_levelStartFeedback->Play();
    Services::Get<IMonthlyContext>().SetActiveVisuals(pack.seasonalVisuals);
    m_events->mission.EraseMissionSequenceData();
    m_events->quest.ResetSequenceCollectedItems();
    // The run type must be read before play is moved into the launch below.
    m_analytics->EventStarted(GetRunType(*play, m_player->GetProgress().eventData));
    m_fullscreenTransition->Launch<GameSceneController>(std::move(*play));
}

void EventScreenController::OnCloseButtonPressed() {
    // Ignored once a run is starting, so that the main menu does not cut into the launch.
    if (!m_isStartingRun) {
        Scenes::SwitchTo<MainMenuController>({.readyForRateMe = true});
    }
}

void EventScreenController::OpenEventLeaderboardScreen() {
    Scenes::OpenPopup<LeaderboardEventMenuController>(
        {.initialTab = LiveEventsManager::GetLastOpenedLeaderboardTab(m_player->GetProgress().eventData)});
}

void EventScreenController::OpenBadgeCollectionScreen() {
    // Opens on the first tab with something unseen, or on Events when there is none.
    const auto unseen = BadgeCollection::FirstUnseen(m_player->GetProgress().eventData);
    Scenes::OpenPopup<EventBadgesController>({.tabToShow = unseen.value_or(BadgesMenuTab::Events)});
}

void EventScreenController::OpenQuestScreen() {
    Scenes::OpenPopup<QuestScreenController>();
}

}  // namespace Tandwick
