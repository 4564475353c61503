#pragma once

#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Support/GameTest.h"

namespace Tandwick {

class LevelSandbox;
class SimulationController;

/// Plays a level in the sandbox, a step to a frame. Positions are in level space, and touches enter where a finger's
/// would. Loading runs no step; each touch below runs the frame that delivers it, and so one step after it.
class LevelTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// A level of levels/TwkdLevels, in data or in tests/data. It replaces the one before.
    LevelInfo& Load(std::string_view name);
    /// A 20 x 36 level with these objects, written as in a level file's list but without its brackets.
    LevelInfo& LoadObjects(std::string_view objects);
    /// Moves and shrinks the root as the camera does, which must change nothing in the play.
    void DisplaceRoot();

    void Step(int count = 1) { RunFrames(count); }

    void Press(Vec2 position, int finger = 0);
    void MoveFinger(Vec2 position, int finger = 0);
    void Release(int finger = 0);
    void Tap(Vec2 position);
    /// Presses, moves in so many equal parts, and releases.
    void Swipe(Vec2 from, Vec2 to, int steps = 4);

    LevelInfo& Level() const { return *m_level; }
    static SimulationController& Simulation();

    /// The first tracked one. Throws when there is none.
    template <class T>
    static T& One() {
        return *ObjectTracker::GetAny<T>();
    }

    /// The component of the level's object of that name.
    template <class T>
    T& Named(std::string_view name) const {
        return *Level().Object().FindInChildren(name)->Get<T>();
    }

    MaterialPoint& PointOf(std::string_view name) const { return Named<MaterialPointAttached>(name).Point(); }
    /// Whether the try is over and won, as the game judges it: Glumph has eaten, and no other candy is in play.
    static bool IsWon();
    /// Of every bit of every point's two positions.
    static std::uint64_t StateHash();

private:
    LevelInfo& Play(const Template<LevelInfo>& level);

    Ref<LevelSandbox> m_sandbox;
    Ref<LevelInfo> m_level;
    /// On the screen.
    std::map<int, Vec2> m_fingers;
};

}  // namespace Tandwick
