#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class SnapScroll;

/// Lets a card of a carousel swing from its rings like a pendulum, pushed by the carousel's movement.
class MenuNotepadSwinging final : public Component {
public:
    /// Ties each of a row of cards to the carousel and to its neighbours.
    static void Link(const std::vector<Ref<MenuNotepadSwinging>>& cards, SnapScroll& scroll);

    float angleMax() const { return m_angleMax; }
    void SetInitialState(float angle) { m_state = {.angleCurrent = angle}; }

private:
    struct State {
        float scrollVelocityCurrent = 0.0f;
        float angleVelocity = 0.0f;
        float angleCurrent = 0.0f;
    };

    /// A card that comes into view joins the motion of the one beside it.
    void OnEnable() override;
    void OnLateUpdate() override;

    Ref<SceneObject> m_rotationTransform;
    float m_scrollVelocitySpeedUp = 75.0f;
    float m_scrollVelocitySpeedDown = 15.0f;
    float m_scrollVelocityMax = 25.0f;
    float m_scrollVelocityScaling = 0.01f;
    float m_angleVelocityDrag = 0.5f;
    float m_angleVelocityDragFixed = 0.2f;
    float m_gravityForceMin = 3.0f;
    float m_gravityForceMax = 10.0f;
    float m_angleMax = 25.0f;

    Ref<SnapScroll> m_scroll;
    Ref<MenuNotepadSwinging> m_previous;
    Ref<MenuNotepadSwinging> m_next;
    State m_state;

    COMPONENT(MenuNotepadSwinging, Component,
              (m_rotationTransform, m_scrollVelocitySpeedUp, m_scrollVelocitySpeedDown, m_scrollVelocityMax,
               m_scrollVelocityScaling, m_angleVelocityDrag, m_angleVelocityDragFixed, m_gravityForceMin,
               m_gravityForceMax, m_angleMax))
};

}  // namespace Tandwick
