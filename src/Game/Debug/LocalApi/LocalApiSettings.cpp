/*
 * Keeps the mock's delay and outage settings in the preferences, with no copy in memory, so each
 * getter reads what was last stored.
 */
#include "Game/Debug/LocalApi/LocalApiSettings.h"

#include "Engine/Storage/Preferences.h"

namespace Tandwick::LocalApiSettings {
namespace {

constexpr std::string_view kDelayKey = "localApi.simulateResponseDelay";
constexpr std::string_view kUnavailableKey = "localApi.simulateUnavailable";
constexpr std::string_view kShortestKey = "localApi.fakeDelay.min";
constexpr std::string_view kLongestKey = "localApi.fakeDelay.max";

// Flags are stored as 1 or 0, and the getters take any other number as false.
void StoreFlag(std::string_view key, bool value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

}  // namespace

bool simulateResponseDelay() {
    // Delays are on until switched off, whereas outages are off by default.
    return Preferences::GetInt(kDelayKey, 1) == 1;
}

void SetSimulateResponseDelay(bool simulate) {
    StoreFlag(kDelayKey, simulate);
}

bool simulateUnavailable() {
    return Preferences::GetInt(kUnavailableKey, 0) == 1;
}

void SetSimulateUnavailable(bool simulate) {
    StoreFlag(kUnavailableKey, simulate);
}

Vec2 minMaxFakeDelaySec() {
    return {Preferences::GetFloat(kShortestKey, 0.0f), Preferences::GetFloat(kLongestKey, 1.0f)};
}

void SetMinMaxFakeDelaySec(Vec2 range) {
    // The pair {3, 1} is stored as 1 and 3, and {-2, -1} as 0 and 0.
    Preferences::SetFloat(kShortestKey, std::max(std::min(range.x, range.y), 0.0f));
    Preferences::SetFloat(kLongestKey, std::max({range.x, range.y, 0.0f}));
    Preferences::Save();
}

}  // namespace Tandwick::LocalApiSettings
