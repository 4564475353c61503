#pragma once

#include <boost/describe/enum.hpp>

namespace Tandwick {

/// The grade of a badge, and of the missions that earn it.
enum class EventRankTypeId { None = -1, Bronze, Silver, Gold, Diamond };
BOOST_DESCRIBE_ENUM(EventRankTypeId, None, Bronze, Silver, Gold, Diamond)

}  // namespace Tandwick
