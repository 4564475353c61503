/*
 * Keeps a sync point, which pairs a UTC time with the steady clock's reading at that moment, and
 * lets time run on from there. SynchroniseTime starts the asking, AskTimeService repeats it when
 * replies are slow, AcceptReply turns down impossible times, and SetServerUtcTimeMs stores a new
 * point and marks it protected. A failed request or a refused reply leaves the previous sync point
 * in force.
 */
#include "Modules/ProtectedTime/ServerProtectedTime.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Preferences.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/Utility/Parse.h"
#include "Platform/TimeService/ITimeService.h"

namespace Tandwick {
namespace {

constexpr int kMaxAttempts = 10;
/// A slower reply is too stale to set a clock by.
constexpr TimeSpan kMaxReplyTime = std::chrono::seconds(10);
constexpr TimeSpan kMaxSyncAge = std::chrono::hours(1);
constexpr TimeSpan kMaxDrift = std::chrono::minutes(1);

TimeSpan SteadyNow() {
    return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(Time::RealtimeSinceStartup()));
}

}  // namespace

void ServerProtectedTime::InvalidateProtection() {
    const DateTime deviceNow = DateTime::UtcNow();
    // The UTC time and the local time are the same reading, so the clock goes on from the device's
    // time and isProtected turns false.
    m_syncPoint = {deviceNow, SteadyNow(), false, deviceNow};
}

void ServerProtectedTime::SynchroniseTime() {
    // Sets the flag and reads its old value in one step. A call made during a request starts
    // nothing, and the event that ends that request serves both callers.
    if (!std::exchange(m_requesting, true)) {
        Run(SynchroniseServerTime());
    }
}

void ServerProtectedTime::SetServerUtcTimeMs(std::int64_t unixMilliseconds) {
    m_syncPoint = {DateTime::FromUnixMilliseconds(unixMilliseconds), SteadyNow(), true, DateTime::UtcNow()};
    Log::Info("Server time sync point has been set up.");
    Preferences::Save();
}

bool ServerProtectedTime::IsReliable() const {
    const TimeSpan elapsed = SinceSync();
    // Compares the device's clock with itself, so a constant error in it does not matter. If it
    // read 12:00 at the sync and 10 minutes have passed, 12:10 is expected; a reading of 12:30 is
    // a drift of 20 minutes and fails.
    const TimeSpan drift = DateTime::UtcNow() - (m_syncPoint.localSystemTime + elapsed);
    return isProtected() && elapsed <= kMaxSyncAge && drift.Abs() <= kMaxDrift;
}

TimeSpan ServerProtectedTime::SinceSync() const {
    return SteadyNow() - m_syncPoint.steadyTime;
}

Task<> ServerProtectedTime::SynchroniseServerTime() {
    co_await AskTimeService();
    // Cleared before the event is posted, so that a listener can ask for another synchronisation
    // from its handler.
    m_requesting = false;
    EventBus::Post(OnProtectedTimeChanged{this});
}

Task<> ServerProtectedTime::AskTimeService() {
    const std::unique_ptr<ITimeService> service = ITimeService::Create();
    // Only a slow reply leads to another request. A failed one ends the asking at once, and so
    // does a reply in time, even if AcceptReply refuses it.
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const TimeSpan askedAt = SteadyNow();
        const Http::Response response = co_await service->RequestTime();
        if (!response.succeeded()) {
            Log::Error("Server request error: [{}]: {}", response.status, response.error);
            co_return;
        }
        if (SteadyNow() - askedAt <= kMaxReplyTime) {
            AcceptReply(response.body);
            co_return;
        }
    }
}

void ServerProtectedTime::AcceptReply(std::string_view body) {
    // The calendar looks ahead, so a date needs room after it too.
    const std::int64_t latest = DateTime::MaxValue().AddYears(-10).ToUnixSeconds();
    const std::int64_t seconds = TryParseLong(body).value_or(0);
    // A body that is not a number has become 0 and is refused here. m_earliestTime starts at
    // second 1, so until a later day is set the next check refuses nothing that passes this one.
    if (seconds <= 0 || seconds > latest) {
        return;
    }
    // A service may step back a little, but never to before the first day there is to play.
    if (const DateTime time = DateTime::FromUnixSeconds(seconds); time < m_earliestTime) {
        Log::Error("The time service answered {}, before {}; the time is not taken", time, m_earliestTime);
        return;
    }
    SetServerUtcTimeMs(seconds * 1000);
}

}  // namespace Tandwick
