#pragma once

#include <boost/describe/enum.hpp>

namespace Tandwick {

/// The pseudo-languages for checking texts and layouts. Every text shows its identifier, its English source, nothing,
/// or the longest of its translations.
enum class DebugMode { IDENTIFIERS, SOURCES, EMPTY, LONGEST };
BOOST_DESCRIBE_ENUM(DebugMode, IDENTIFIERS, SOURCES, EMPTY, LONGEST)

}  // namespace Tandwick
