#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Data/Fields.h"

namespace Tandwick {

BOOST_DEFINE_ENUM_CLASS(InputEventType, TouchDown, BeginDrag, Drag, TouchUp)

/// One winning play of a level: its touches, the side effects that a replay must repeat, and checkpoints to test the
/// replay against. A step is the number of steps completed when the thing happened; positions are in level space.
struct HintLevelRecord {
    struct InputEvent {
        int simulationStep = 0;
        int pointerId = 0;
        Vec2 position{};
        /// The pointer's last known position before this event.
        Vec2 previousDragPosition{};
        InputEventType eventType = InputEventType::TouchDown;

        RECORD(InputEvent, (simulationStep, pointerId, position, previousDragPosition, eventType))
    };

    struct RopeCut {
        int simulationStep = 0;
        int ropeId = 0;
        int chainLink = 0;

        RECORD(RopeCut, (simulationStep, ropeId, chainLink))
    };

    struct CandyPosition {
        int simulationStep = 0;
        Vec2 position{};

        RECORD(CandyPosition, (simulationStep, position))
    };

    struct WaterLevel {
        int simulationStep = 0;
        float level = 0.0f;

        RECORD(WaterLevel, (simulationStep, level))
    };

    struct CustomCollisionImpulse {
        int simulationStep = 0;
        Vec2 value{};

        RECORD(CustomCollisionImpulse, (simulationStep, value))
    };

    struct NightLightRecord {
        int id = 0;
        Vec2 position{};

        RECORD(NightLightRecord, (id, position))
    };

    struct NightLights {
        int simulationStep = 0;
        std::vector<NightLightRecord> nightLightRecords;

        RECORD(NightLights, (simulationStep, nightLightRecords))
    };

    /// The step at which the play was won.
    int recordLength = 0;
    /// In order of step, and within a step in the order they came. A level without any offers no hint.
    std::vector<InputEvent> inputEvents;
    std::vector<int> starCollectedSteps;
    std::vector<RopeCut> ropeCuts;
    /// One for each second.
    std::vector<CandyPosition> candyPositions;
    std::vector<WaterLevel> waterLevelChangesSteps;
    std::vector<int> gravitySwitchSteps;
    std::vector<int> attractorEnabledSteps;
    /// One for each step.
    std::vector<Vec2> allCandyPositions;
    std::vector<NightLights> nightLights;
    std::vector<CustomCollisionImpulse> customCollisionImpulses;

    void Clear() { *this = {}; }

    RECORD(HintLevelRecord,
           (recordLength, inputEvents, starCollectedSteps, ropeCuts, candyPositions, waterLevelChangesSteps,
            gravitySwitchSteps, attractorEnabledSteps, allCandyPositions, nightLights, customCollisionImpulses))
};

}  // namespace Tandwick
