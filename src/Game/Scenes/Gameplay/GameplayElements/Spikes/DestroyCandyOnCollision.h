#pragma once

#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class Collider;

/// Breaks a candy that touches its object's collider. It looks in every step and in level space, so neither the frame
/// rate nor the camera decides a graze.
class DestroyCandyOnCollision final : public Component, public ISimulationStepHandler {
public:
    void SimulationStep(float delta) override;
    void Validate() const override;

private:
    void OnCreate() override;

    Ref<Collider> m_collider;

    COMPONENT(DestroyCandyOnCollision, Component, ())
};

}  // namespace Tandwick
