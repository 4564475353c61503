#pragma once

#include <string_view>

/// Tells the log, once each, when a launch in a window reaches a point that a player waits for, so that a script can
/// time the launch from outside. Off the real clocks, as in the driver, it says nothing, but can still be asked.
namespace Tandwick::Launch {

/// Logs "[Launch] <milestone>" the first time it is reached in this run.
void Reached(std::string_view milestone);
/// Whether the milestone was reached in this run, on any clocks.
bool HasReached(std::string_view milestone);

}  // namespace Tandwick::Launch
