#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/Hook/Hook.h"

namespace Tandwick {

class StretchSoundEffect;

/// For a hook on a rail: makes its rope creak while it is dragged, and retires the rail once it has no rope left.
class HookInsideSlider final : public Component {
    void OnStart() override;

    void CheckIfUnusable();
    void OnDragStart();
    void OnDragEnd();

    Ref<SliderWithHook> m_slider;

    Subscription m_subscription;
    Ref<StretchSoundEffect> m_ropeStretchEffect;

    COMPONENT(HookInsideSlider, Component, (m_slider))
};

}  // namespace Tandwick
