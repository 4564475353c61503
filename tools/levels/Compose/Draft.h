#pragma once

#include "Compose/Dice.h"
#include "Layout.h"
#include "Solution.h"

namespace Tandwick {

class Stage;
struct Play;

/// Thrown at an idea that does not work out. The composer goes back and throws the dice again.
struct Rejected {};

inline void Demand(bool holds) {
    if (!holds) {
        throw Rejected();
    }
}

/// Where the candy may go: all of it stays on show.
inline const Rect kFlyingRoom = kPage.Expanded(Vec2(-0.7f));

/// An object for a level's file.
struct Piece {
    std::string element;
    Vec2 position{};
    float rotation = 0.0f;
    /// Further members, as JSON.
    std::string settings{};
};

/// A moment of the intended play.
struct Spot {
    int step = 0;
    Vec2 position{};
    /// In units a step.
    Vec2 velocity{};

    Vec2 Heading() const { return Normalized(velocity); }
};

/// A level in the making, with the play that is meant to solve it.
///
/// The play is settled up to the step at which the candy was last let go. A motif looks at the flight from there on,
/// puts something in its way, adds the touches that this needs, and lets the candy go again. Whatever would crowd the
/// page, change the settled play or ask too much of a player is rejected. To go back, keep a copy.
class Draft {
public:
    /// Each touch may be `slack` steps early or late. So many `preparations` come before the candy is first moved.
    Draft(Stage& stage, Dice& dice, int slack, int preparations);

    Dice& dice() const { return *m_dice; }
    Stage& stage() const { return *m_stage; }
    int slack() const { return m_slack; }
    const Layout& layout() const { return m_layout; }
    const Solution& solution() const { return m_solution; }
    /// Where the candy was after each step of the last rehearsal.
    const std::vector<Vec2>& path() const { return m_path; }
    std::string Text() const;

    // The layout.

    /// Keeps clear of the other objects and of the settled play. Returns the name that it was given.
    std::string Add(const Piece& piece);
    /// For what the settled play is meant to meet.
    std::string AddOnPath(const Piece& piece);
    bool HasRoomFor(const Placement& placement) const;
    /// With a length of 0 the rope is taut.
    void Tie(const std::string& from, const std::string& to, float length = 0.0f, const std::string& rope = "Rope");
    /// Reserves the room that something moves through.
    void KeepClear(const Capsule& room);
    Vec2 PositionOf(const std::string& name) const;
    int Count(std::string_view element) const;

    // The touches.

    /// The first step at which the finger is free again.
    int NextTouchStep() const;
    void Touch(const TimedTouch& touch);
    /// For a touch whose very moment decides where the candy goes.
    void TouchOnTime(const TimedTouch& touch);
    /// Makes a touch before the candy is first moved, whatever its own step says.
    void Prepare(TimedTouch touch);

    // The play.

    /// Plays the level as it is now, and keeps the candy's path.
    void Rehearse(int steps);
    /// Settles the play up to a step from which the candy is on its own.
    void LetGo(int step);
    /// The same from a hold, which makes up for the timing of all earlier touches.
    void LetGoFromRest(int step);
    int settledStep() const { return m_settledStep; }

    Spot At(int step) const;
    /// A spot of the flight on the page, between two distances along it.
    Spot Ahead(float nearest, float farthest) const;
    /// The first step of the flight that is so near to a point.
    int ArrivalAt(Vec2 point, float distance) const;

    /// Where a candy would be so many steps after a throw.
    Vec2 Predict(Vec2 position, Vec2 velocity, int steps) const;
    /// Whether a throw stays on the page, clear of all objects, over that distance.
    bool IsOpenThrow(Vec2 position, Vec2 velocity, float distance) const;
    void FlipGravity() { m_gravity = -m_gravity; }

private:
    std::string Append(const Piece& piece, bool mayMeetPath);
    void DemandForgiveness() const;
    Play Try(const Solution& solution, int steps) const;

    Stage* m_stage;
    Dice* m_dice;
    int m_slack;

    /// These three have an entry for each object.
    std::vector<std::string> m_lines;
    std::vector<std::string> m_names;
    Layout m_layout;
    std::vector<Capsule> m_reserved;

    Solution m_solution;
    /// The steps of the touches on whose timing the present flight depends.
    std::vector<int> m_timedSteps;
    int m_preparations = 0;
    int m_firstMoveStep;

    std::vector<Vec2> m_path;
    int m_settledStep = 0;
    float m_gravity;
};

TimedTouch Cut(int step, std::string target);
TimedTouch Tap(int step, std::string target);
TimedTouch Tap(int step, Vec2 point);
TimedTouch Drag(int step, int duration, std::vector<Vec2> points);

/// To a tenth of a unit, as a level's file has it.
Vec2 Tidy(Vec2 point);
float Tidy(float length);

}  // namespace Tandwick
