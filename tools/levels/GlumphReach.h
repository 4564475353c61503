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
    /// Round what is drawn.
    Rect Bounds() const { return m_bounds; }

private:
    /// Sorts the points into rows of square cells over the bounds, so that a toffee is compared only with those near
    /// it.
    void Index();
    Vec2i CellOf(Vec2 point) const;

    /// By cell, row by row.
    std::vector<Vec2> m_points;
    float m_reach = 0.0f;
    Rect m_bounds;
    Vec2i m_cells{0};
    /// Where each cell's points begin in m_points, and after the last, where they end.
    std::vector<std::size_t> m_cellStarts;
};

/// Throws a DataError unless Glumph is drawn as the star of the page, and yet within his reach: a toffee that a player
/// sees touch any of him is near enough to his mouth to be eaten.
void CheckGlumphLook(const GlumphOutline& outline);

/// Follows plays, one at a time, for a toffee that meets Glumph's outline and is not eaten soon after. A toffee seen
/// to touch him is to be eaten.
class GlumphWatch {
public:
    explicit GlumphWatch(const GlumphOutline& outline) : m_outline(&outline) {}

    /// Whether a play with one touch moved by so many steps is to be followed: the hint's own is, and a few others.
    static bool Follows(int shift);
    /// To be given to the play of `played`.
    Stage::Watcher Follow();
    /// Throws a DataError if in the play just followed a toffee met him and was not eaten.
    void Judge(const Play& play, const Solution& played) const;

private:
    const GlumphOutline* m_outline;
    std::optional<int> m_firstMeeting;
    Vec2 m_where{};
};

/// Throws a DataError unless, over the hint's touches and the same touches each a few steps early or late, every
/// toffee that meets Glumph's outline is eaten soon after.
void CheckGlumphReach(Stage& stage, const Template<LevelInfo>& level, const Solution& solution,
                      const GlumphOutline& outline);

}  // namespace Tandwick
