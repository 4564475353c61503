#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/Ui/Controls/ScrollView.h"
#include "Engine/Ui/Image.h"
#include "Game/Events/Quests/QuestManager.h"
#include "Game/GameProgress/Events/QuestData.h"
#include "Game/Scenes/Menu/QuestScreen/EventQuestEntryRecommendation.h"
#include "Game/Scenes/Menu/QuestScreen/QuestLeaderboardEntry.h"
#include "Game/Scenes/Menu/QuestScreen/QuestScreenAnimationController.h"
#include "Game/Scenes/Menu/QuestScreen/QuestSliderView.h"
#include "Game/Scenes/Menu/Widgets/DaysCountdown.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class FriendRecommendService;
class FriendsQuestService;
class LiveEventsManager;
class PlayerProgress;
class QuestManager;
struct LeaderboardEntry;
struct QuestScreenStorageData;

/// The quest's screen needs nothing to be told.
struct QuestScreenSettings : SceneSettings {};

/// The day's quest of the live event: how far the player and their friends have come towards the shared badge, each
/// one's share counting up from the last visit, the friends who have not joined yet, and the time that is left.
class QuestScreenController final : public SceneController<QuestScreenController, QuestScreenSettings> {
public:
    static constexpr std::string_view kSceneName = "QuestScreenScene";

    /// What stands in the list's place.
    enum class SpecialState { None, Loading, Error };

    void OnExitClick();
    /// When the event has ended under the screen.
    void OnTimerEnded();
    SpecialState specialState() const { return m_specialState; }

    /// Applies what the quest's board says to the player's quest once it has been read, and stores it.
    static Task<> ApplyQuestStanding(PlayerProgress* player, QuestManager* quests,
                                     Task<std::optional<FriendsQuestStanding>> reading);

private:
    void OnAwake() override;
    void OnStart() override { Run(Open()); }

    Task<> Open();
    void SetSpecialState(SpecialState state);
    void UpdateSlider(int activePlayersCount, const std::optional<BadgeStageData>& lastSeenStageData);
    void FillEntriesWithScore(const std::vector<LeaderboardEntry>& board, const QuestScreenStorageData& record,
                              int eventId, DateTime eventEndDate);
    void AddFriendsWithoutScore(const FriendsQuestService& friends);
    /// Suggests players of the event's board whom the player is not friends with.
    Task<> LoadFriendRecommendation(std::vector<std::string> friendIds);
    /// Notes the request, and hides the recommendations once none is left.
    void ProcessRequest(EventQuestEntryRecommendation& row, FriendRecommendService& recommendations);
    void PlayPreparedTweens();
    void TryPlayPreparedTweens();
    void ApplyTransition(std::function<void()> action);

    Ref<QuestScreenAnimationController> m_animationController;
    Ref<Image> m_eventIcon;
    Ref<Image> m_questIcon;
    Ref<DaysCountdown> m_countdown;
    Ref<QuestSliderView> m_questSliderView;
    Ref<SceneObject> m_coopWithFriendsDescription;
    Ref<SceneObject> m_entriesContainer;
    Ref<SceneObject> m_scrollContent;
    Ref<ScrollView> m_scrollView;
    Ref<SceneObject> m_errorParent;
    Ref<SceneObject> m_loadingParent;
    Template<QuestLeaderboardEntry> m_entrySelfTemplate;
    Template<QuestLeaderboardEntry> m_entryOthersTemplate;
    Template<> m_titleTemplate;
    Template<> m_friendWithoutScoreTemplate;
    Ref<SceneObject> m_recommendationContainer;
    Ref<SceneObject> m_recommendationLoading;
    Ref<SceneObject> m_recommendationList;
    Template<EventQuestEntryRecommendation> m_recommendationTemplate;
    /// Whether a badge that was lost since the last visit is shown going down.
    bool m_animateDemotion = false;

    PlayerProgress* m_player = nullptr;
    LiveEventsManager* m_events = nullptr;
    SpecialState m_specialState = SpecialState::None;
    std::string m_selfId;
    std::vector<Ref<QuestLeaderboardEntry>> m_scoreTweenEntries;
    std::vector<Ref<EventQuestEntryRecommendation>> m_recommendationEntries;
    bool m_tweensPrepared = false;
    bool m_tweenPlaybackRequested = false;
    bool m_tweensPlayed = false;
    bool m_timerEndedCalled = false;

    COMPONENT(QuestScreenController, SceneController,
              (m_animationController, m_eventIcon, m_questIcon, m_countdown, m_questSliderView,
               m_coopWithFriendsDescription, m_entriesContainer, m_scrollContent, m_scrollView, m_errorParent,
               m_loadingParent, m_entrySelfTemplate, m_entryOthersTemplate, m_titleTemplate,
               m_friendWithoutScoreTemplate, m_recommendationContainer, m_recommendationLoading, m_recommendationList,
               m_recommendationTemplate, m_animateDemotion),
              (OnExitClick, OnTimerEnded))
};

}  // namespace Tandwick
