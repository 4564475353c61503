/*
 * Checks a simulation for repeatability by logging its values as text. The LogValue overloads
 * format a value and pass it to LogFormatted, which looks up the tracked component and adds the
 * current simulation step. In record mode the entry joins m_currentRecord, which OnDestroy writes
 * out as JSON. Otherwise Compare looks it up in the map that OnCreate filled from an earlier file.
 * Values are compared as strings, so they match when they format alike.
 */
#include "Game/Scenes/Gameplay/Utils/DeterminismDebugger.h"

#include <fmt/chrono.h>

#include "Engine/Core/Application.h"
#include "Engine/Data/Files.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(DeterminismDebugger);

std::string LocalTimeStamp() {
    // Cut to whole seconds first, so that the count below can serve as a time_t whatever the
    // clock's own tick is.
    const auto now = std::chrono::time_point_cast<std::chrono::seconds>(Time::DeviceNow());
    return fmt::format("{:%Y%m%d_%H%M%S}", fmt::localtime(static_cast<std::time_t>(now.time_since_epoch().count())));
}

}  // namespace

// The template can be defined here because it is private and called only by the LogValue overloads
// below.
template <class... Args>
void DeterminismDebugger::LogFormatted(int objectId, std::string_view key, fmt::format_string<Args...> format,
                                       Args&&... args) {
    // Most scenes never have one, and then not even its pool is made.
    const ObjectsPool* pool = ObjectTracker::FindPoolOf<DeterminismDebugger>();
    const Ref<DeterminismDebugger> debugger =
        pool && !pool->objects().empty() ? ObjectTracker::GetAny<DeterminismDebugger>() : nullptr;
    if (!debugger) {
        return;
    }
    const int step = ObjectTracker::GetAny<SimulationController>()->simulationStep();
    SimulationValue logged{objectId, step, std::string(key), fmt::format(format, std::forward<Args>(args)...)};
    if (debugger->recordMode) {
        debugger->m_currentRecord.entries.push_back(std::move(logged));
    } else {
        debugger->Compare(logged);
    }
}

void DeterminismDebugger::LogValue(int objectId, std::string_view key, float value) {
    // For a float, "{}" writes the shortest text that reads back as the same value, so even a
    // difference in the last bit shows up.
    LogFormatted(objectId, key, "{}", value);
}

void DeterminismDebugger::LogValue(int objectId, std::string_view key, int value) {
    LogFormatted(objectId, key, "{}", value);
}

void DeterminismDebugger::LogValue(int objectId, std::string_view key, Vec2 value) {
    // Doubled braces are fmt's escape for single ones: (1.5, 2.5) becomes {"x":1.5,"y":2.5}.
    LogFormatted(objectId, key, R"({{"x":{},"y":{}}})", value.x, value.y);
}

void DeterminismDebugger::OnCreate() {
    ObjectTracker::Track(*this);
    // The suffix follows the whole base name, so the default gives
    // "simulation_record.json_latest.json" when comparing. The time stamp keeps one recording from
    // replacing another made at a different second.
    m_fullPath = Application::DataFolder() /
                 fmt::format("{}_{}.json", baseFileName, recordMode ? LocalTimeStamp() : std::string("latest"));
    // Without a file the map stays empty, and each logged value then ends in the warning of
    // Compare.
    if (!recordMode && std::filesystem::exists(m_fullPath)) {
        for (const SimulationValue& entry : JsonDocument(m_fullPath).Root().As<SimulationRecord>().entries) {
            // If a key was logged more than once for an object in one step, the last value is the
            // one kept.
            m_recordedValues[{entry.objectId, entry.step, entry.key}] = entry.value;
        }
    }
}

void DeterminismDebugger::OnDestroy() {
    // Entries are added only in record mode, so a play that only compares leaves the file as it
    // was.
    if (!m_currentRecord.entries.empty()) {
        WriteFile(m_fullPath, ToJson(m_currentRecord, JsonStyle::Authored, true));
        Log::Info("[DeterminismDebugger] Saved {} records to: {}", m_currentRecord.entries.size(), m_fullPath.string());
    }
}

void DeterminismDebugger::Compare(const SimulationValue& logged) const {
    const auto& [objectId, step, key, value] = logged;
    const auto recorded = m_recordedValues.find({objectId, step, key});
    if (recorded == m_recordedValues.end()) {
        Log::Warning("[Determinism Warning] No recorded value for Step {}, Object {}, Key '{}'", step, objectId, key);
    } else if (recorded->second != value) {
        Log::Error("[Determinism Error] Step {}, Object {}, Key '{}': expected {}, got {}", step, objectId, key,
                   recorded->second, value);
    }
}

}  // namespace Tandwick
