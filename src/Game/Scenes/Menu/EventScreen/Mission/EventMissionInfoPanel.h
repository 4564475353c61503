#pragma once

#include <optional>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Data/Resources.h"
#include "Engine/Scene/Component.h"
#include "Game/Scenes/Menu/EventResult/RankStyles.h"

namespace Tandwick {

class Image;
class LocalizedTextWithArguments;
class MissionHoldState;
struct Sprite;
class TooltipBoard;
struct EventMission;
struct MissionBadgeConfig;

/// Which of its views the mission panel shows.
enum class MissionPanelState { None, Active, Hold, Completed };

/// Shows the running mission, the wait for the next, or that all are done. It starts the next one when that is due.
class EventMissionInfoPanel final : public Component {
public:
    static MissionPanelState DetermineState();

    void Set();
    /// Counts a mission that has been completed, and moves on from it.
    void UpdateMissionStatus();
    /// Says how far away the next badge is, and when the mission will be replaced.
    void ShowMissionTooltip();

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    void ProcessNextMissionTimerEnd();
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

    MissionPanelState m_currentState = MissionPanelState::None;
    /// Of the mission on show, until it has passed.
    std::optional<DateTime> m_endTime;

    COMPONENT(EventMissionInfoPanel, Component,
              (m_missionIconImage, m_backgroundImage, m_backgroundSprites, m_missionHoldState, m_allCompletedState,
               m_missionActiveState, m_missionDescriptionLabel, m_tooltipBoard, m_tooltipPositionProvider,
               m_rankStylesFormat),
              (ShowMissionTooltip))
};

}  // namespace Tandwick
