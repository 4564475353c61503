/*
 * Supplies what clocks share: the skip check, the guard for work that needs protection and, for a
 * clock with no source to ask, an announcement in place of a synchronisation.
 */
#include "Modules/ProtectedTime/ProtectedTime.h"

#include "Modules/EventBus/EventBus.h"

namespace Tandwick {
namespace {

constexpr double kToleratedSkipSeconds = 10.0;

}  // namespace

void ProtectedTime::SynchroniseTime() {
    Run(AnnounceAtEndOfFrame());
}

bool ProtectedTime::IsTimeSkipDetected() const {
    // The skip is absolute, so a device clock 11 seconds behind counts like one 11 seconds ahead.
    return TimeSkipSeconds() > kToleratedSkipSeconds;
}

void ProtectedTime::ThrowIfUnprotected() const {
    if (!isProtected()) {
        throw UnprotectedTimeException();
    }
}

Task<> ProtectedTime::AnnounceAtEndOfFrame() {
    // The delay lets a caller subscribe after SynchroniseTime has returned and still hear the
    // event.
    co_await EndOfFrame();
    EventBus::Post(OnProtectedTimeChanged{this});
}

}  // namespace Tandwick
