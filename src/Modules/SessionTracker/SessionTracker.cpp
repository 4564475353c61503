/*
 * Turns the application's pause signal into bus events, and posts a new session at construction
 * and after a long enough pause.
 */
#include "Modules/SessionTracker/SessionTracker.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {
namespace {

constexpr double kSessionGapSeconds = 300.0;

}  // namespace

SessionTracker::SessionTracker()
    : m_onPauseChanged(Application::OnPauseChanged().Connect([this](bool paused) { OnPauseChanged(paused); })) {
    OnSessionStarted();
}

void SessionTracker::OnPauseChanged(bool paused) {
    if (paused) {
        EventBus::Post(OnApplicationPaused{});
        // The gap is strict: paused at 1000 s, a return at 1300 s continues the session, and one
        // at 1301 s starts another.
        m_lastAppPauseTime = Time::RealtimeSinceStartup();
    } else if (Time::RealtimeSinceStartup() - m_lastAppPauseTime > kSessionGapSeconds) {
        OnSessionStarted();
    }
}

void SessionTracker::OnSessionStarted() {
    m_lastAppPauseTime = Time::RealtimeSinceStartup();
    EventBus::Post(OnNewSessionStarted{});
}

}  // namespace Tandwick
