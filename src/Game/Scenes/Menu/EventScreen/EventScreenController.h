#pragma once

#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class Analytics;
class LiveEventsManager;
class MissionAnimationController;
class AttentionBadge;
class DaysCountdown;
class EventCurrentRankVisual;
class EventMissionInfoPanel;
class FeaturedElementsResources;
class FeedbackPlayer;
class FullscreenTransitionLauncher;
class Image;
class LocalizedText;
class PlayerProgress;
class ScreenAnimationHelper;
struct EventConfig;

/// How the event screen is entered.
struct EventScreenSceneSettings : SceneSettings {
    /// A run through the event's levels has just ended.
    bool ShowRankAnimation = false;
};

/// The home of the running live event: the player's standing and mission, and the way into a run.
class EventScreenController final : public SceneController<EventScreenController, EventScreenSceneSettings> {
public:
    static constexpr std::string_view kSceneName = "EventScreenScene";

    bool ShowRankAnimation() const { return settings().ShowRankAnimation; }
    /// False until the screen has shown its content.
    bool CanShowQuestNotifications() const { return m_canShowQuestNotifications; }

    void OnPlayButtonPressed();
    /// Also when the event ends.
    void OnCloseButtonPressed();
    void OpenEventLeaderboardScreen();
    void OpenBadgeCollectionScreen();
    void OpenQuestScreen();

private:
    /// What stands where the player's rank belongs.
    enum class Standing { NoConnection, NonRanked, Loading, Error, Ranked };

    void OnAwake() override;
    void OnStart() override { Run(Open()); }

    Task<> Open();
    Task<> ShowFeaturedImage(const EventConfig* config);
    /// Says whether the player has a row on the board, and so a rank is on show.
    Task<bool> LoadStanding();
    void ShowStanding(Standing standing);
    void ShowNotifications();
    /// Brings the mission in at once, unless there is none and none is on its way.
    void PrepareMissionToShow();
    /// Hides the mission for its entrance at the end of a run.
    void ProcessMissionEnd();
    bool TryCheckConnection();

    Ref<LocalizedText> m_eventTitleText;
    Ref<DaysCountdown> m_countdown;
    Ref<Image> m_eventLevelPackImage;
    Ref<FeaturedElementsResources> m_featuredElements;
    Ref<SceneObject> m_nonRankedState;
    Ref<SceneObject> m_noConnectionStateHolder;
    Ref<SceneObject> m_loadingParent;
    Ref<SceneObject> m_errorParent;
    Ref<EventCurrentRankVisual> m_rankCurrentRankState;
    Ref<EventMissionInfoPanel> m_missionInfoPanel;
    /// The mission is hidden until the screen brings it in.
    Ref<MissionAnimationController> m_missionAnimationController;
    Ref<ScreenAnimationHelper> m_animationController;
    Ref<FullscreenTransitionLauncher> m_fullscreenTransition;
    Ref<FeedbackPlayer> m_levelStartFeedback;
    Ref<AttentionBadge> m_badgeNotificationLogic;
    Ref<AttentionBadge> m_leaderboardNotificationLogic;
    Ref<AttentionBadge> m_questNotificationLogic;

    PlayerProgress* m_player = nullptr;
    LiveEventsManager* m_events = nullptr;
    Analytics* m_analytics = nullptr;
    bool m_canShowQuestNotifications = false;
    bool m_isStartingRun = false;

    COMPONENT(EventScreenController, SceneController,
              (m_eventTitleText, m_countdown, m_eventLevelPackImage, m_featuredElements, m_nonRankedState,
               m_noConnectionStateHolder, m_loadingParent, m_errorParent, m_rankCurrentRankState, m_missionInfoPanel,
               m_missionAnimationController, m_animationController, m_fullscreenTransition, m_levelStartFeedback,
               m_badgeNotificationLogic, m_leaderboardNotificationLogic, m_questNotificationLogic),
              (OnPlayButtonPressed, OnCloseButtonPressed, OpenEventLeaderboardScreen, OpenBadgeCollectionScreen,
               OpenQuestScreen))
};

}  // namespace Tandwick
