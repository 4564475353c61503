#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Levels/LevelDescription.h"

namespace Tandwick {

class CanvasGroup;
class LevelPreviewsContainer;
class MenuStatElementBase;
class SnapScroll;

/// The block under the main menu's cards that shows the player's stat badges one at a time, swapping them at a
/// steady pace, once today's level is completed and while the cards stand still.
class MenuStatsBlock final : public Component {
public:
    void SetFocused(bool focused) { m_focused = focused; }
    bool AllLoaded() const;
    void UpdateTodayLevel();

    void Validate() const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void ResetCycle();

    Ref<SnapScroll> m_snapScroll;
    /// Tells when a card gains or loses the focus.
    Ref<LevelPreviewsContainer> m_cards;
    std::vector<Ref<MenuStatElementBase>> m_stats;
    float m_statCycleTime = 5.0f;
    float m_delayBetweenElements = 0.4f;
    Ref<CanvasGroup> m_group;

    float m_stayingStillTimer = 0.0f;
    float m_statTimer = 0.0f;
    float m_delay = 0.5f;
    std::optional<LevelDescription> m_todayLevelDescription;
    bool m_isTodayLevelCompleted = false;
    bool m_focused = true;
    int m_statIndex = 0;

    COMPONENT(MenuStatsBlock, Component,
              (m_snapScroll, m_cards, m_stats, m_statCycleTime, m_delayBetweenElements, m_group))
};

}  // namespace Tandwick
