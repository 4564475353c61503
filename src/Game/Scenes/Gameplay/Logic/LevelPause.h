#pragma once

namespace Tandwick {

/// These are about the simulation of the open level, if there is one.
bool IsLevelPaused();
void SetLevelPaused(bool paused);

}  // namespace Tandwick
