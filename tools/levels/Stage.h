#pragma once

#include "Engine/Data/TemporaryFolder.h"
#include "Engine/Host/VirtualHost.h"
#include "Game/Levels/LevelInfo.h"
#include "Solution.h"

namespace Tandwick {

class SimulationController;
struct QuestConfig;

/// A live event's collectibles, beside the stars of a level that its run plays, as the game puts them there.
struct Fruit {
    /// None: the level is played as the calendar has it.
    const QuestConfig* quest = nullptr;
    /// How the dice stand when the level opens.
    int seed = 0;
    /// How many steps the level's clock stands still from the first, as an event level's does while Glumph greets.
    int heldClockSteps = 0;
};

/// How one play of a level went.
struct Play {
    enum class Outcome { Won, Lost, Unfinished };

    Outcome outcome = Outcome::Unfinished;
    int steps = 0;
    int starsTotal = 0;
    /// The step in which each star was taken.
    std::vector<int> starSteps;
    /// Where the candy, or its left half, was after so many steps.
    std::vector<Vec2> path;
    /// Touches whose rope or object was not there.
    int misses = 0;
    /// What the game logged as a warning or worse.
    std::vector<std::string> problems;
    /// Filled by Stage::Record.
    HintLevelRecord hint;

    bool IsWon() const { return outcome == Outcome::Won; }
    bool IsPerfect() const { return IsWon() && std::ssize(starSteps) == starsTotal; }
    /// Such as "won at step 212 with 10 of 10 stars".
    std::string Summary() const;
};

/// A runtime of its own with nothing in it but what levels need to be played. A process has one at a time.
class Stage {
public:
    static constexpr int kLongestPlay = 60 * 60;

    /// Sees the open level after each step of a play, and may end the play by returning false.
    using Watcher = std::function<bool(const Play&)>;

    Stage();

    /// From the text of a level file. Throws a DataError that starts with `name`.
    Template<LevelInfo> Load(std::string_view text, const std::string& name = "Level") const;

    /// The quick way to play: between touches it takes many steps to a frame, so that little goes on looks.
    Play Try(const Template<LevelInfo>& level, const Solution& solution, int maxSteps = kLongestPlay,
             const Watcher& watcher = {});
    /// Plays at a step to a frame, with the game's recorder on.
    Play Record(const Template<LevelInfo>& level, const Solution& solution);
    /// Watches the level's hint, as the game shows it.
    Play Replay(const Template<LevelInfo>& level, Fruit fruit = {});
    /// Makes the touches of the level's hint as a player would.
    Play PlayLive(const Template<LevelInfo>& level, int framesPerSecond, Fruit fruit = {});

    /// Wakes a level in place of the last one, without running a step. The plays above begin with this.
    LevelInfo& Open(const Template<LevelInfo>& level, Fruit fruit = {});
    void RunFrame(float seconds) { m_host.RunFrame(seconds); }
    /// How many levels it has opened: a measure of work that is the same on every machine.
    int PlayCount() const { return m_playCount; }

private:
    void HoldClock(int steps);
    /// Runs the open level to its end. `prepareFrame` is given the step, and says how long the next frame is.
    Play Run(int maxSteps, const std::function<float(int)>& prepareFrame, const Watcher& watcher = {});

    TemporaryFolder m_dataFolder;
    VirtualHost m_host;
    Ref<SceneObject> m_root;
    Ref<SimulationController> m_simulation;
    Ref<LevelInfo> m_level;
    std::vector<std::string> m_problems;
    int m_playCount = 0;
    Subscription m_logging;
    Subscription m_clockHold;
};

}  // namespace Tandwick
