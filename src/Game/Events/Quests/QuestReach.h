#pragma once

namespace Tandwick {

struct QuestConfig;

/// What the reach check asks of a kind's collectible, which its template answers.
class IQuestReach {
public:
    /// A collector is this much farther from the body than the configured radius when it picks it up.
    static constexpr float kCollectorRadius = 0.8f;

    /// The farthest that its body ever goes from its star, for a kind placed with these settings.
    virtual float FarthestFromStar(const QuestConfig& questConfig) const = 0;
    /// How far from the star beside it a candy that takes the star may be.
    virtual float StarReach() const = 0;
    virtual bool CanJump() const = 0;
    virtual bool CanDisappear() const = 0;

protected:
    ~IQuestReach() = default;
};

/// A collectible is always within reach of a candy that takes its star: wherever its body goes, the collectors'
/// reach covers it from anywhere within the star's own. Every star of a level is taken by its recorded solution, so
/// every collectible placed can be picked up. Throws a DataError that says what breaks the rule, or what the kind's
/// template lacks for its placing.
void ValidateQuestElement(const QuestConfig& config);

}  // namespace Tandwick
