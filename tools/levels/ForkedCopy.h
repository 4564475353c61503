#pragma once

#include <functional>
#include <string>

namespace Tandwick {

/// Runs `work` in a forked copy of this process, which ends with it, and returns what it returned, while this process
/// waits. Whatever `work` sets up stays in the copy and goes with it, such as a renderer that wakes for one picture.
/// What it throws is thrown here as a std::runtime_error with the same text; a copy that crashes takes this process
/// down in the same way.
std::string InForkedCopy(const std::function<std::string()>& work);

}  // namespace Tandwick
