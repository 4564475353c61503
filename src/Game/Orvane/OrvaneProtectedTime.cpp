/*
 * Passes on the server's time while it is protected and stores each reading in the preferences, so
 * that the clock can stand at the last one when protection is missing.
 */
#include "Game/Orvane/OrvaneProtectedTime.h"

#include "Engine/Storage/Preferences.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/PreferencesHelpers.h"

namespace Tandwick {
namespace {

constexpr std::string_view kFallbackKey = "TWKD_LAST_TIME_SYNCHRONIZATION_DATE";

}  // namespace

bool OrvaneProtectedTime::HasFallbackTimeInPreferences() {
    return Preferences::HasKey(kFallbackKey);
}

DateTime OrvaneProtectedTime::UtcNow() const {
    // A protected reading also moves the fallback, so losing protection later holds the clock at
    // the last time asked for.
    if (isProtected()) {
        m_fallbackDateTime = m_serverTime->UtcNow();
        PreferencesHelpers::SetDate(kFallbackKey, m_fallbackDateTime);
    }
    return m_fallbackDateTime;
}

void OrvaneProtectedTime::OnCreate() {
    const DateTime calendarStart = Services::Get<LevelPackRegistry>().startDateUtc();
    m_serverTime = Object().Add<ServerProtectedTime>();
    m_serverTime->SetEarliestTime(calendarStart);
    m_fallbackDateTime = PreferencesHelpers::GetDate(kFallbackKey, calendarStart);
}

void OrvaneProtectedTime::OnApplicationPause(bool paused) {
    // isProtected() also covers a null m_serverTime, so it has to come before the calls through
    // it.
    if (!paused && isProtected() && !m_serverTime->isRequesting() && !m_serverTime->IsReliable()) {
        m_serverTime->SynchroniseTime();
    }
}

}  // namespace Tandwick
