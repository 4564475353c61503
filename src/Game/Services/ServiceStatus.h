#pragma once

#include <boost/describe/enum.hpp>

namespace Tandwick {

/// How far a service has come with what it fetches.
enum class ServiceStatus { None, Syncing, Synced, Error };
BOOST_DESCRIBE_ENUM(ServiceStatus, None, Syncing, Synced, Error)

}  // namespace Tandwick
