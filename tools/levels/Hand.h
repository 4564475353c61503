#pragma once

#include <optional>

#include "Engine/Core/Ref.h"
#include "Solution.h"

namespace Tandwick {

class LevelInfo;
class Rope;

/// Plays a solution with one finger on the screen, aiming at things where they are at that moment.
class Hand {
public:
    Hand(Solution solution, LevelInfo& level);

    /// To be called before a frame whose first step is this one.
    void Advance(int step);
    /// How many steps may pass before it has to be advanced again.
    int StepsOfRest(int step) const;
    /// The touches so far whose rope or object was not there.
    int Misses() const { return m_misses; }

private:
    /// Where a swipe crosses a rope.
    struct Crossing {
        Ref<Rope> rope;
        std::size_t link = 0;
        Vec2 point{};
        Vec2 direction{};
    };

    // These do the part of a touch that comes so many steps after its start, and say whether it is over.
    bool Perform(const TimedTouch& touch, int phase);
    bool Cut(const TimedTouch& touch, int phase);
    bool Tap(const TimedTouch& touch, int phase);
    bool Drag(const TimedTouch& touch, int phase);
    bool Miss();

    std::optional<Crossing> ChooseCrossing(const std::string& target) const;
    void MoveTo(Vec2 point, bool isFirst);
    void Lift() const;

    Solution m_solution;
    Ref<LevelInfo> m_level;
    std::size_t m_next = 0;
    /// Of the touch in progress.
    std::optional<int> m_startStep;
    std::optional<Crossing> m_crossing;
    Vec2 m_screenPosition{};
    int m_misses = 0;
};

}  // namespace Tandwick
