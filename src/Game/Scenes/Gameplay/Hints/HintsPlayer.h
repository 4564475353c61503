#pragma once

#include "Game/Scenes/Gameplay/Hints/HintLevelRecord.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

/// Replays a hint in the real simulation. The hints controller steps it.
class HintsPlayer final : public Component, public ISimulationStepHandler {
public:
    /// To be called before the level's first step.
    void Launch(HintLevelRecord hint);
    bool isRunning() const { return m_isRunning; }

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;

    void ReplayInput(int step);
    void ReplayRopeCuts(int step);

    HintLevelRecord m_hint;
    bool m_isRunning = false;
    /// The next entry of the hint's cuts.
    std::size_t m_ropeCuts = 0;

    COMPONENT(HintsPlayer, Component, ())
};

}  // namespace Tandwick
