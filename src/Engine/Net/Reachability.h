#pragma once

namespace Tandwick {

/// Whether the machine is connected to any network. On virtual clocks it always is.
bool IsNetworkReachable();

}  // namespace Tandwick
