#pragma once

namespace Tandwick {

struct QuestConfig;

/// A collectible is always within reach of a candy that takes its star: wherever its body goes, the collectors'
/// reach covers it from anywhere within the star's own. Every star of a level is taken by its recorded solution, so
/// every collectible placed can be picked up. Throws a DataError that says what breaks the rule, or what the kind's
/// template lacks for its placing.
void ValidateQuestElement(const QuestConfig& config);

}  // namespace Tandwick
