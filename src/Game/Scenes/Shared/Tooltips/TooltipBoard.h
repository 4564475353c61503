#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Game/Scenes/Shared/Tooltips/Tooltip.h"
#include "Game/Scenes/Shared/Tooltips/TooltipMessages.h"

namespace Tandwick {

/// Places and times a screen's tooltips.
class TooltipBoard final : public Component {
public:
    static constexpr float kDefaultDuration = -1;

    /// Without a position the bubble stands on the container; without a template it is the board's own.
    template <std::derived_from<ITooltipMessage> Message>
    void ShowTooltip(Message message, Ref<SceneObject> customPosition = {}, Template<Tooltip> customTemplate = {},
                     float duration = kDefaultDuration) {
        Request({std::make_shared<Message>(std::move(message)), TypeName<Message>(), customPosition,
                 std::move(customTemplate), duration});
    }

    /// Says whether any board had a bubble on show.
    static bool HideTooltipsOfAllBoards();
    /// Also drops those that wait.
    void HideAllTooltips();
    /// A bubble counts until it has disappeared.
    bool hasActiveTooltips();

private:
    struct TooltipEntry {
        std::shared_ptr<const ITooltipMessage> message;
        std::string messageType;
        Ref<SceneObject> position;
        Template<Tooltip> tooltipTemplate;
        float duration = 0;
    };

    struct ActiveTooltip {
        Ref<SceneObject> position;
        Ref<Tooltip> tooltip;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void Request(TooltipEntry entry);
    void Enqueue(TooltipEntry entry);
    void CreateAndShow(const TooltipEntry& entry);
    bool CanShowNow(const TooltipEntry& entry) const;
    void HideShownTooltips();
    void HideOtherBoards();
    void CleanUp();
    SceneObject& Container() const { return m_tooltipsContainer ? *m_tooltipsContainer : Object(); }

    Template<Tooltip> m_defaultTooltipTemplate;
    /// Its own object when empty.
    Ref<SceneObject> m_tooltipsContainer;
    float m_defaultDuration = 4;
    bool m_autoHidePreviousTooltips = true;
    bool m_autoHideFromOtherBoards = true;
    /// One for each position. It also lets a new bubble appear while the one it replaces is still fading.
    bool m_allowMultipleTooltips = false;
    bool m_allowTooltipsQueue = false;

    std::vector<ActiveTooltip> m_activeTooltips;
    std::vector<TooltipEntry> m_queue;

    COMPONENT(TooltipBoard, Component,
              (m_defaultTooltipTemplate, m_tooltipsContainer, m_defaultDuration, m_autoHidePreviousTooltips,
               m_autoHideFromOtherBoards, m_allowMultipleTooltips, m_allowTooltipsQueue),
              (HideAllTooltips))
};

}  // namespace Tandwick
