#pragma once

#include <map>
#include <vector>

#include "Game/Levels/HintLevelRecord.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class FingerTracesManager;
class InputManager;

/// Takes every touch that no element wants and cuts the ropes that its trail crosses: at once on each drag, and again
/// in the last slot of each step, for a rope that swings into the trail. It also numbers the ropes.
class RopeCutter final : public Component, public IInputListener, public ISimulationStepHandler {
public:
    InputPriority Priority() const override { return InputPriority::Rope; }
    bool OnTouchDown(int touchId, Vec2 position) override;
    void OnDrag(int touchId, Vec2 from, Vec2 to) override;
    void OnTouchUp(int touchId, Vec2 position) override;

    /// Which cuts the trails make. A hint holds the cuts of drags only, and a replay brings its own.
    enum class Cutting {
        /// On each drag, and in each step for a rope that swings into a trail, which grows by the frame too.
        Always,
        OnDragsOnly,
        /// The trails are only drawn.
        Never,
    };
    void SetCutting(Cutting cutting) { m_cutting = cutting; }

    void SimulationStep(float delta) override;
    /// Replays a recorded cut.
    void OnHintRopeCut(const HintLevelRecord::RopeCut& cut);

private:
    /// A finger's recent positions, oldest first, and the time at which each expires.
    struct CutInfo {
        std::vector<Vec2> points;
        std::vector<float> pointsLifetime;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void UpdateCutInfo(CutInfo& trail, Vec2 position) const;
    void DropExpiredPoints(CutInfo& trail) const;
    void AssignRopeIds();

    Ref<InputManager> m_inputManager;
    /// May be missing.
    Ref<FingerTracesManager> m_traces;
    float m_pointLifetime = 1.0f;

    float m_timer = 0.0f;
    int m_lastRopeIndex = 0;
    Cutting m_cutting = Cutting::Always;
    std::map<int, CutInfo> m_activeCuts;

    COMPONENT(RopeCutter, Component, (m_inputManager, m_traces, m_pointLifetime))
};

}  // namespace Tandwick
