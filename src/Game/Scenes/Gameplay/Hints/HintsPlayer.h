#pragma once

#include <optional>

#include "Game/Scenes/Gameplay/Hints/HintsQuery.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class InputManager;
class SimulationController;

/// Replays a hint in the real simulation, and logs where the play strays from it. The hints controller steps it. It
/// feeds the recorded touches to the input manager and the cuts and presses to the elements, as a finger would make
/// them; while it runs, the elements leave to it what the record brings.
class HintsPlayer final : public Component, public ISimulationStepHandler {
public:
    enum class State { NotLaunched, NotAvailable, Running, Finished, Failed };

    /// With the reason. A failure ends the replay's input and checks, but not the level.
    Signal<std::string_view> onFailed;
    Signal<const HintLevelRecord::InputEvent&> onInputReplayed;

    /// To be called once, before the level's first step. Says whether there is anything to replay.
    bool Launch(HintLevelRecord hint);

    bool available() const { return m_hintsQuery.has_value(); }
    bool isRunning() const { return m_state == State::Running; }
    bool isFailed() const { return m_state == State::Failed; }

    // These do nothing unless it runs.
    void SimulationStep(float delta) override;
    void ValidateCandyPosition(Vec2 position);
    void OnStarCollected();
    void OnLevelFinished(bool victory, int starsCollected);

    void OnHintsClosed();
    void DebugFail();

private:
    void OnCreate() override;

    /// Hands the elements to the replay as it starts to run, and back as it stops.
    void SetState(State state);
    void HandOverElements(bool isReplayed);
    const HintLevelRecord& Hint() const { return m_hintsQuery->hint(); }
    int Step() const;
    void ReplayInput();
    void ReplayWaterLevels();
    void ReplayCollisions();
    void ReplayNightLights();
    void ReplayRopeCuts();
    void ReplaySwitches();
    void ValidateEndTime();
    void Fail(std::string_view reason, std::string_view details = {});

    Ref<InputManager> m_inputManager;
    Ref<SimulationController> m_simulationController;
    std::optional<HintsQuery> m_hintsQuery;
    State m_state = State::NotLaunched;

    // The next entry of each list of the hint.
    std::size_t m_starsCollected = 0;
    std::size_t m_ropeCuts = 0;
    std::size_t m_candyPositionsChecked = 0;
    std::size_t m_waterLevelChanges = 0;
    std::size_t m_impulsesChanges = 0;
    std::size_t m_nightLightPositionsCount = 0;

    COMPONENT(HintsPlayer, Component, ())
};

}  // namespace Tandwick
