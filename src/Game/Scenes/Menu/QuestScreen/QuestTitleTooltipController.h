#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scenes/Shared/Tooltips/TooltipBoard.h"

namespace Tandwick {

class PlayerProgress;
class QuestManager;

/// The quest's "?" button, which says how many items are still missing for the badge that the quest works towards.
/// It is hidden once the last badge is reached, and while the clock cannot be trusted.
class QuestTitleTooltipController final : public Component {
public:
    void ShowTooltip();
    /// Whether the button is on show.
    bool isAvailable() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Refresh(); }
    void Refresh();

    Ref<SceneObject> m_button;
    Ref<TooltipBoard> m_tooltipBoard;
    Ref<SceneObject> m_tooltipPositionProvider;

    PlayerProgress* m_player = nullptr;
    const QuestManager* m_quest = nullptr;

    COMPONENT(QuestTitleTooltipController, Component, (m_button, m_tooltipBoard, m_tooltipPositionProvider),
              (ShowTooltip))
};

}  // namespace Tandwick
