#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Water;

/// Rocks and bobs its object, a body's picture, while the body lies at the surface, and spins it under a stream.
class FloatingObjectAnimations final : public Component {
public:
    void SetDefaultState() { m_isUnderWater = false; }
    void SetUnderWaterState();
    void SetPaused(bool paused) { m_isPaused = paused; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// In the world.
    std::optional<float> FindStreamX() const;
    void Float();
    void Settle();
    void Spin();
    void Turn(float degrees);

    /// The body, which is what is tested against the surface and the streams.
    Ref<SceneObject> m_root;

    Ref<Water> m_water;
    bool m_isUnderWater = false;
    bool m_wasUnderWater = false;
    bool m_isPaused = false;
    Vec2 m_initialPosition{};
    float m_initialAngle = 0.0f;
    /// From the initial angle.
    float m_targetAngleZ = 0.0f;
    float m_rotationSpeed = 0.0f;
    float m_currentFrequency = 0.0f;

    COMPONENT(FloatingObjectAnimations, Component, (m_root))
};

}  // namespace Tandwick
