#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Levels/LevelDescription.h"

namespace Tandwick {

class GameProgress;
class Text;
struct DailyBonusValue;

/// The mark on today's cell: a plain one, or one that tells the day's bonus.
class CalendarTodayMarker final : public Component {
public:
    void Init(const LevelDescription& level, const DailyBonusValue* bonusInfo, const GameProgress& progress);
    /// Stands on the cell from the second frame on, when the grid's layout has placed it.
    void Follow(const SceneObject& other);
    void SetCrownVisible(bool flag) { m_crownIndicatorContainer->SetActive(flag); }
    const LevelDescription& todayLevel() const { return m_todayLevel; }

private:
    void OnLateUpdate() override;

    Ref<SceneObject> m_visuals;
    Ref<SceneObject> m_normalState;
    Ref<SceneObject> m_bonusState;
    Ref<SceneObject> m_crownIndicatorOnTop;
    Ref<SceneObject> m_crownIndicatorContainer;
    Ref<Text> m_bonusText;
    /// Shows the day's number over the mark.
    Ref<Text> m_dayNumberText;

    LevelDescription m_todayLevel;
    Ref<SceneObject> m_elementToFollow;
    /// In frames.
    float m_hideVisualsTimer = 0;

    COMPONENT(CalendarTodayMarker, Component,
              (m_visuals, m_normalState, m_bonusState, m_crownIndicatorOnTop, m_crownIndicatorContainer, m_bonusText,
               m_dayNumberText))
};

}  // namespace Tandwick
