#pragma once

#include "Engine/Data/Fields.h"

namespace Tandwick {

/// What a board's list shows in place of its rows, if anything.
enum class LeaderboardSpecialState { None, Loading, NoEntries, Error };
BOOST_DESCRIBE_ENUM(LeaderboardSpecialState, None, Loading, NoEntries, Error)

}  // namespace Tandwick
