#pragma once

namespace Tandwick {

enum class Edition { Player, Debug };

/// Reads the command line and plays the game in a window. Returns the process's exit code.
int Launch(Edition edition, int argc, char** argv);

}  // namespace Tandwick
