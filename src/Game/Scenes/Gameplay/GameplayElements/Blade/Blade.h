#pragma once

#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

/// A rotary cutter. It severs every rope that enters its circle, uncuttable ones too, but not those it hangs on.
class Blade final : public Component, public ISimulationStepHandler {
public:
    MaterialPoint& materialPoint() const { return m_materialPointAttached->Point(); }
    /// In level units.
    float Radius() const;

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;

    Ref<MaterialPointAttached> m_materialPointAttached;
    /// The circle's diameter at a scale of 1.
    float m_cutScaleMultiplier = 1.0f;

    COMPONENT(Blade, Component, (m_materialPointAttached, m_cutScaleMultiplier))
};

}  // namespace Tandwick
