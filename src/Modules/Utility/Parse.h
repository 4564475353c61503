#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tandwick {

/// A decimal integer with nothing but blanks around it.
std::optional<std::int64_t> TryParseLong(std::string_view text);

}  // namespace Tandwick
