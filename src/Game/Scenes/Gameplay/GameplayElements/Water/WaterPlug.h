#pragma once

#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"

namespace Tandwick {

class TouchZoneCircle;
class Water;
class WaterPlugAnimations;

/// A stopper in the page. A tap pulls it, once, and the water falls to its height.
class WaterPlug final : public Component, public IInputListener {
public:
    InputPriority Priority() const override { return InputPriority::WaterSink; }
    bool OnTouchDown(int touchId, Vec2 position) override;

    void SetPaused(bool paused);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Ref<TouchZoneCircle> m_touchZone;
    Ref<WaterPlugAnimations> m_animations;

    Ref<MaterialPointAttached> m_pointAttached;
    Ref<Water> m_water;
    bool m_used = false;

    COMPONENT(WaterPlug, Component, (m_touchZone, m_animations))
};

}  // namespace Tandwick
