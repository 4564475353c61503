#pragma once

#include <boost/describe/enum.hpp>

namespace Tandwick {

/// Why a try of a level starts.
enum class LevelStartReason {
    NewLevel,
    /// Also the return to play from a hint's replay.
    ManualRestart,
    ManualRestartWithStarsReset,
    RestartFromResult,
    Defeat,
    ReplayHintRequested,
    RecordHintRequested,
    DebugTestAllHints,
};
BOOST_DESCRIBE_ENUM(LevelStartReason, NewLevel, ManualRestart, ManualRestartWithStarsReset, RestartFromResult, Defeat,
                    ReplayHintRequested, RecordHintRequested, DebugTestAllHints)

}  // namespace Tandwick
