#pragma once

#include <filesystem>
#include <string>

namespace Tandwick {

class Stage;

/// Builds a level from a sketch of the old editor and writes it among the debug levels, in place of an earlier
/// import of the same sketch, which is kept in the archive. Returns a summary, with what the sketch had that the game
/// cannot use. Throws, and writes nothing, for a sketch that is no level. With `onlyCheck` it writes nothing at all.
std::string ImportSketch(Stage& stage, const std::filesystem::path& sketch, bool onlyCheck);

}  // namespace Tandwick
