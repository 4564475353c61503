#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Finds where two plays of a level part. Put it in the game scene and play once to record the values that the
/// simulation logs; rename the file in the data folder to "<baseFileName>_latest.json", switch recordMode off, and
/// every value of the next play is compared with it.
class DeterminismDebugger final : public Component {
public:
    std::string baseFileName = "simulation_record.json";
    bool recordMode = true;

    /// These do nothing in a scene without the component.
    static void LogValue(int objectId, std::string_view key, float value);
    static void LogValue(int objectId, std::string_view key, int value);
    static void LogValue(int objectId, std::string_view key, Vec2 value);

private:
    struct SimulationValue {
        int objectId = 0;
        int step = 0;
        std::string key;
        std::string value;

        RECORD(SimulationValue, (objectId, step, key, value))
    };

    struct SimulationRecord {
        std::vector<SimulationValue> entries;

        RECORD(SimulationRecord, (entries))
    };

    template <class... Args>
    static void LogFormatted(int objectId, std::string_view key, fmt::format_string<Args...> format, Args&&... args);

    void OnCreate() override;
    void OnDestroy() override;

    void Compare(const SimulationValue& logged) const;

    std::filesystem::path m_fullPath;
    SimulationRecord m_currentRecord;
    /// By object, step and key.
    std::map<std::tuple<int, int, std::string>, std::string> m_recordedValues;

    COMPONENT(DeterminismDebugger, Component, (baseFileName, recordMode))
};

}  // namespace Tandwick
