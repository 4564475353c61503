#pragma once

#include <functional>
#include <optional>

namespace Tandwick {

/// How often `work` calls operator new on this thread. Nothing under the address sanitizer, which needs its own.
std::optional<int> CountAllocations(const std::function<void()>& work);

}  // namespace Tandwick
