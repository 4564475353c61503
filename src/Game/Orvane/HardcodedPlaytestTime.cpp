/*
 * Reports one fixed day with the device's local time of day, so hours pass but the date never
 * changes. At midnight it returns to the start of the same day.
 */
#include "Game/Orvane/HardcodedPlaytestTime.h"

#include <cstdlib>

#include "Engine/Core/Application.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

bool HardcodedPlaytestTime::IsRequested() {
    // The variable's presence is enough, whatever its value.
    return Application::IsDebugBuild() && std::getenv("TANDWICK_PLAYTEST");
}

DateTime HardcodedPlaytestTime::UtcNow() const {
    const DateTime wallClock = DateTime::UtcNow().ToLocalTime();
    return {2025, 7, 13, wallClock.Hour(), wallClock.Minute(), wallClock.Second()};
}

void HardcodedPlaytestTime::InvalidateProtection() {
    Log::Error("HardcodedPlaytestTime: InvalidateProtection() is not implemented");
}

void HardcodedPlaytestTime::SynchroniseTime() {
    // Set before the event, so that listeners already find the time protected.
    m_isProtected = true;
    EventBus::Post(OnProtectedTimeChanged{this});
}

}  // namespace Tandwick
