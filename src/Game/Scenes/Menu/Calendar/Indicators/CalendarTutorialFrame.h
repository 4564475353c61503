#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Keeps a calendar tutorial's hole around the controls that its words are about, wherever the screen's layout puts
/// them, and keeps its message on the screen.
class CalendarTutorialFrame final : public Component {
private:
    void OnLateUpdate() override;
    void KeepMessageOnScreen() const;
    /// As near to the point as the bubble's rounded corners let it go.
    void PointTailAt(Vec3 world) const;

    Ref<SceneObject> m_hole;
    /// The hole takes in those of them that are shown.
    std::vector<Ref<SceneObject>> m_targets;
    /// Around the targets, in the hole's units.
    float m_padding = 24.0f;
    Ref<SceneObject> m_message;
    /// Between the message and the edges of the screen, in the hole's units.
    float m_screenMargin = 24.0f;
    /// The message's pointer, which points at the middle of the hole.
    Ref<SceneObject> m_tail;
    /// From the middle of the pointer to the ends of the bubble, in the bubble's units.
    float m_tailInset = 70.0f;

    COMPONENT(CalendarTutorialFrame, Component,
              (m_hole, m_targets, m_padding, m_message, m_screenMargin, m_tail, m_tailInset))
};

}  // namespace Tandwick
