/*
 * Declares a component that holds the tooltip board and the object that places it, and registers
 * one method that brings the tooltip up.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class TooltipBoard;

/// Explains what an event is.
class EventTitleTooltipController final : public Component {
public:
    void ShowTooltip();

private:
    Ref<TooltipBoard> m_tooltipBoard;
    Ref<SceneObject> m_tooltipPositionProvider;

    COMPONENT(EventTitleTooltipController, Component, (m_tooltipBoard, m_tooltipPositionProvider), (ShowTooltip))
};

}  // namespace Tandwick
