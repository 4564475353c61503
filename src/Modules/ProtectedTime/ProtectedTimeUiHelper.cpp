/*
 * Runs a callback with the registered clock, after giving an unprotected one the chance to
 * synchronise. A failed or overlong wait does not cancel the callback; it only shows in the flag
 * passed to it.
 */
#include "Modules/ProtectedTime/ProtectedTimeUiHelper.h"

#include "Engine/Core/Log.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick::ProtectedTimeUiHelper {
namespace {

constexpr double kPatienceSeconds = 5.0;

Task<> Synchronise() {
    bool finished = false;
    // Subscribed before the request goes out, so that a quick answer is not missed. `finished` is
    // captured by reference and declared first, so it outlives the subscription. It tells that the
    // attempt ended, not that it succeeded.
    const Subscription onChanged = EventBus::Subscribe<OnProtectedTimeChanged>([&](const auto&) { finished = true; });
    const double deadline = Time::RealtimeSinceStartup() + kPatienceSeconds;
    Services::Get<ProtectedTime>().SynchroniseTime();
    co_await Until([&] { return finished || Time::RealtimeSinceStartup() > deadline; });
}

}  // namespace

Task<> PerformWithProtectedTimeRoutine(std::function<void(bool success, ProtectedTime& clock)> callback) {
    if (!Services::Get<ProtectedTime>().isProtected()) {
        co_await Synchronise();
        Log::Info("PerformWithProtectedTimeAsync - {}",
                  Services::Get<ProtectedTime>().isProtected() ? "True" : "False");
    }
    // Looked up afresh, since another clock may have been installed during the wait.
    ProtectedTime& clock = Services::Get<ProtectedTime>();
    callback(clock.isProtected(), clock);
}

}  // namespace Tandwick::ProtectedTimeUiHelper
