/*
 * Takes the service through its start-up states and writes events as JSON lines. Recording depends
 * on the collecting flag alone, not on the state that Initialize reaches.
 */
#include "Platform/Analytics/AnalyticsLog.h"

#include "Platform/ServiceConditions.h"

namespace Tandwick {

Task<> AnalyticsLog::Initialize(std::string environment) {
    m_environment = std::move(environment);
    // Set before the wait, so that state() reports Initializing until the wait ends. The members
    // are used again afterwards, so this object must outlive the task.
    m_state = AnalyticsServiceState::Initializing;
    co_await ServiceConditions::Get().Travel(PlatformService::Analytics);
    const bool failed = ServiceConditions::Get().TakeFailure(PlatformService::Analytics).has_value();
    m_state = failed ? AnalyticsServiceState::Uninitialized : AnalyticsServiceState::Initialized;
}

void AnalyticsLog::RecordEvent(const AnalyticsEvent& event) {
    if (!m_collecting) {
        return;
    }
    m_file.Append([&](JsonWriter& json) {
        json.Write("environment", m_environment);
        json.Write("user", m_userId);
        json.Write("event", event.name);
        json.Key("parameters");
        json.BeginObject();
        for (const auto& [name, value] : event.parameters) {
            json.Key(name);
            // The visit calls Write with the type the variant holds.
            std::visit([&](const auto& held) { json.Write(held); }, value);
        }
        json.EndObject();
    });
}

}  // namespace Tandwick
