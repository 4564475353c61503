#pragma once

#include <string>

#include "Solution.h"

namespace Tandwick {

class Stage;
struct LevelFile;

/// Plays the solution and puts it, with its hint, into the file's text. Returns a summary of the play. Throws, and
/// changes nothing, unless it wins with every star.
std::string RecordHint(Stage& stage, LevelFile& file, const Solution& solution);

/// Plays the solution and tells how it went, with the candy's place at every few steps.
std::string TracePlay(Stage& stage, const LevelFile& file, const Solution& solution);

}  // namespace Tandwick
