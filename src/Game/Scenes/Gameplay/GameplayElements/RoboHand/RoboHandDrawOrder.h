#pragma once

namespace Tandwick {

namespace RoboHandDrawOrder {

/// Gives each arm of the level a range of sorting orders of its own, so that crossing arms never interleave.
/// One that holds something comes on top.
void Update();

}  // namespace RoboHandDrawOrder

}  // namespace Tandwick
