#pragma once

#include <fmt/format.h>

#include <tuple>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Data/Codec.h"

namespace Tandwick {

BOOST_DEFINE_ENUM_CLASS(InputEventType, TouchDown, BeginDrag, Drag, TouchUp)

/// In JSON, an entry of a hint is the list of the fields that its `Row` ties, which keeps level files short.
template <class Entry>
requires requires(Entry entry) {
    entry.Row();
}
struct Codec<Entry> : PlainCodec<Entry> {
    static void Read(const JsonReader& json, Entry& entry) {
        std::size_t next = 0;
        std::apply([&](auto&... fields) { (json[next++].Read(fields), ...); }, entry.Row());
        if (next != json.Size()) {
            json.Fail(fmt::format("expected {} values", next));
        }
    }

    static void Write(JsonWriter& json, Entry entry) {
        json.BeginArray();
        std::apply([&](const auto&... fields) { (json.Write(fields), ...); }, entry.Row());
        json.EndArray();
    }
};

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

        auto Row() { return std::tie(simulationStep, pointerId, position, previousDragPosition, eventType); }
    };

    struct RopeCut {
        int simulationStep = 0;
        int ropeId = 0;
        int chainLink = 0;

        auto Row() { return std::tie(simulationStep, ropeId, chainLink); }
    };

    struct CandyPosition {
        int simulationStep = 0;
        Vec2 position{};

        auto Row() { return std::tie(simulationStep, position); }
    };

    struct WaterLevel {
        int simulationStep = 0;
        float level = 0.0f;

        auto Row() { return std::tie(simulationStep, level); }
    };

    struct CustomCollisionImpulse {
        int simulationStep = 0;
        Vec2 value{};

        auto Row() { return std::tie(simulationStep, value); }
    };

    struct NightLightRecord {
        int id = 0;
        Vec2 position{};

        auto Row() { return std::tie(id, position); }
        bool operator==(const NightLightRecord&) const = default;
    };

    struct NightLights {
        int simulationStep = 0;
        std::vector<NightLightRecord> nightLightRecords;

        auto Row() { return std::tie(simulationStep, nightLightRecords); }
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
    /// One for each step. Level files leave them out: no replay reads them, and any replay gives them again.
    std::vector<Vec2> allCandyPositions;
    /// One for each step of a night level.
    std::vector<NightLights> nightLights;
    std::vector<CustomCollisionImpulse> customCollisionImpulses;

    bool IsPlayable() const { return recordLength > 0 && !inputEvents.empty(); }
    void Clear() { *this = {}; }

    RECORD(HintLevelRecord,
           (recordLength, inputEvents, starCollectedSteps, ropeCuts, candyPositions, waterLevelChangesSteps,
            gravitySwitchSteps, attractorEnabledSteps, allCandyPositions, nightLights, customCollisionImpulses))
};

}  // namespace Tandwick
