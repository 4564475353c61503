#pragma once

#include <optional>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Data/Resources.h"
#include "Engine/Scene/Component.h"
#include "Game/Scenes/Menu/EventResult/RankStyles.h"

namespace Tandwick {

class EventMissionManager;
class Image;
class LocalizedTextWithArguments;
class MissionHoldState;
class PlayerProgress;
struct Sprite;
class TooltipBoard;
struct EventMission;
struct LiveEventData;
struct MissionBadgeConfig;

/// Which of its views the mission panel shows. Expired is never drawn: it stands in for a mission that has just run
/// out, so that whatever follows is drawn afresh.
enum class MissionPanelState { None = -1, Active = 0, Hold = 1, Completed = 2, Expired = 3 };

/// Shows the running mission, the wait for the next, or that all are done. It starts the next one when that is due.
class EventMissionInfoPanel final : public Component {
public:
    static MissionPanelState DetermineState(const EventMissionManager& missions, const LiveEventData& record,
                                            DateTime now);

    /// The screen hands the panel the progress and the missions before it shows them.
    void Init(PlayerProgress& player, EventMissionManager& missions);

    /// Draws the state of the missions at `now`, unless the panel shows it already.
    void Set(DateTime now);
    /// Counts a mission that has been completed, and moves on from it.
    void UpdateMissionStatus();
    /// Says how far away the next badge is, and when the mission will be replaced.
    void ShowMissionTooltip();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void UpdateUI(MissionPanelState state, DateTime now);
    void ShowViewOf(MissionPanelState state);
    void TrackTimeToRefresh(DateTime now);
    void MissionExpire(DateTime now);
    void ProcessNextMissionTimerEnd(DateTime now);
    /// Counts a completed mission first, if asked to, then starts the next one if it may, and stores what changed.
    void MoveMissionsOn(bool countCompleted, DateTime now);
    void UpdateMissionDescription(const EventMission& currentMission);
    void SetIcons(const MissionBadgeConfig& badge);

    Ref<Image> m_missionIconImage;
    Ref<Image> m_backgroundImage;
    /// From Bronze to Diamond.
    std::vector<Asset<Sprite>> m_backgroundSprites;
    Ref<MissionHoldState> m_missionHoldState;
    Ref<SceneObject> m_allCompletedState;
    Ref<SceneObject> m_missionActiveState;
    Ref<LocalizedTextWithArguments> m_missionDescriptionLabel;
    Ref<TooltipBoard> m_tooltipBoard;
    Ref<SceneObject> m_tooltipPositionProvider;
    Asset<RankStyles> m_rankStylesFormat;

    PlayerProgress* m_player = nullptr;
    EventMissionManager* m_missions = nullptr;
    MissionPanelState m_currentState = MissionPanelState::None;
    /// Of the mission on show.
    std::optional<DateTime> m_endTime;
    /// Once the mission on show has run out, until another is drawn.
    bool m_timerStopped = true;

    COMPONENT(EventMissionInfoPanel, Component,
              (m_missionIconImage, m_backgroundImage, m_backgroundSprites, m_missionHoldState, m_allCompletedState,
               m_missionActiveState, m_missionDescriptionLabel, m_tooltipBoard, m_tooltipPositionProvider,
               m_rankStylesFormat),
              (ShowMissionTooltip))
};

}  // namespace Tandwick
