#pragma once

#include <vector>

#include "Stage.h"

namespace Tandwick {

/// Where Glumph is drawn, as a player sees him: the points that his picture covers, in level units from his position,
/// which is where he eats from. He is measured at rest in his own outfit, without his seat.
class GlumphOutline {
public:
    static GlumphOutline Measure(Stage& stage);

    /// Whether a toffee whose round middle, of that radius, lies at `offset` from him meets what is drawn of him.
    bool Meets(Vec2 offset, float toffeeRadius) const;
    /// The farthest drawn point from his position.
    float Reach() const { return m_reach; }

private:
    std::vector<Vec2> m_points;
    float m_reach = 0.0f;
};

/// Throws a DataError unless, over the hint's touches and the same touches each a few steps early or late, every
/// toffee that meets Glumph's outline is eaten soon after. A toffee seen to touch him is to be eaten.
void CheckGlumphReach(Stage& stage, const Template<LevelInfo>& level, const Solution& solution,
                      const GlumphOutline& outline);

}  // namespace Tandwick
