#pragma once

#include <boost/describe/enum.hpp>

namespace Tandwick {

/// How hard the players have found a level.
enum class LevelDifficulty { Unknown, Easy, Medium, Hard, Extreme };
BOOST_DESCRIBE_ENUM(LevelDifficulty, Unknown, Easy, Medium, Hard, Extreme)

}  // namespace Tandwick
