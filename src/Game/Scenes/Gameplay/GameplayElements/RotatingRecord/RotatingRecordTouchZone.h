#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"

namespace Tandwick {

class SpriteRenderer;

/// A handle on the rim of its parent, a record or a rope wheel, which it tells of the finger that holds it.
class RotatingRecordTouchZone final : public Component, public IInputListener {
public:
    Signal<RotatingRecordTouchZone&> onTouchStateChanged;
    Signal<> onDrag;

    bool isTouched() const { return m_isTouched; }
    /// Where the finger was last dragged to; (0, 0) until its first drag.
    Vec2 currentTouch() const { return m_currentTouch; }
    /// How far the finger has gone clockwise round the centre since `lastTouch`, which it then brings up to date.
    /// Nothing for a first drag, or one to or from the centre itself.
    float TakeTurn(Vec2 center, Vec2& lastTouch) const;

    bool IsTouched(Vec2 position) const;
    void SetFadeDuration(float seconds) { m_fadeDuration = seconds; }
    void SetGlowState(bool glowing);
    /// Puts it on the rim, facing outwards.
    void UpdateTransform();

    InputPriority Priority() const override { return InputPriority::Magnet; }
    bool OnTouchDown(int touchId, Vec2 position) override;
    void OnDrag(int touchId, Vec2 from, Vec2 to) override;
    void OnTouchUp(int touchId, Vec2 position) override;

private:
    static constexpr float kAngleAsPlaced = -1.0f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetTouched(bool touched);

    float m_radius = 0.0f;
    /// Inwards from the rim, in level units.
    float m_offset = 0.0f;
    float m_angle = kAngleAsPlaced;
    Ref<SpriteRenderer> m_glow;

    Vec2 m_currentTouch{};
    float m_fadeDuration = 0.0f;
    bool m_isTouched = false;

    COMPONENT(RotatingRecordTouchZone, Component, (m_radius, m_offset, m_angle, m_glow))
};

}  // namespace Tandwick
