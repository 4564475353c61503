#pragma once

#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"

namespace Tandwick {

class TouchZoneCircle;
class Water;
class WaterStreamAnimation;

/// A corked flask. A tap empties it, once, and the water rises to the flask's height.
class WaterSource final : public Component, public IInputListener {
public:
    /// Its mouth, in the world.
    Vec2 sourcePoint() const { return m_sourcePoint->Position(); }
    /// Its stream reaches the water.
    bool isActive() const;

    InputPriority Priority() const override { return InputPriority::WaterSource; }
    bool OnTouchDown(int touchId, Vec2 position) override;

    void SetPaused(bool paused);
    /// While a hint plays, the water rises at the steps that it recorded, not when the stream has come out.
    void SetReplayed(bool isReplayed) { m_isReplayed = isReplayed; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void RaiseWater();

    Ref<TouchZoneCircle> m_touchZone;
    Ref<WaterStreamAnimation> m_streamAnimation;
    Ref<SceneObject> m_sourcePoint;

    Ref<MaterialPointAttached> m_pointAttached;
    Ref<Water> m_water;
    bool m_used = false;
    bool m_isWaterLevelReached = false;
    bool m_isFinished = false;
    bool m_isReplayed = false;

    COMPONENT(WaterSource, Component, (m_touchZone, m_streamAnimation, m_sourcePoint))
};

}  // namespace Tandwick
