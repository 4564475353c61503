#pragma once

#include <functional>

#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Tandwick::ProtectedTimeUiHelper {

/// Calls back at once when the clock is protected. Otherwise synchronises it first, for five seconds at most, and
/// tells the callback whether that helped.
Task<> PerformWithProtectedTimeRoutine(std::function<void(bool success, ProtectedTime& clock)> callback);

}  // namespace Tandwick::ProtectedTimeUiHelper
