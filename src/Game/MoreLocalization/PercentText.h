#pragma once

#include <string>

namespace Tandwick {

/// "38%", or "%38" in a language that puts the sign first.
std::string PercentText(int percent);

}  // namespace Tandwick
