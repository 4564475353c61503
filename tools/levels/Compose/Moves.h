#pragma once

#include "Compose/Draft.h"

/// What several motifs do.
namespace Tandwick::Moves {

/// The side of a point on which the page has more room, as -1 or 1. Near the middle it is either.
float RoomySide(Draft& draft, Vec2 point);

/// The nearest of the angles that look deliberate.
float Squared(float degrees);

/// Cuts the rope on which the candy swings, at a moment that is forgiving and throws it well clear of `entry`.
void CutOnTheSwing(Draft& draft, const std::string& hook, int earliest, Vec2 entry);

/// Cuts the rope once the candy hangs nearly still.
void CutAtRest(Draft& draft, const std::string& hook, int earliest);

/// A direction between two angles in which a throw at that speed, in units a step, makes a fine arc.
float Aim(Draft& draft, Vec2 from, float speed, float minDegrees, float maxDegrees);

/// Lays a level rail whose rider starts at one end, and returns its name.
std::string AddRail(Draft& draft, const std::string& element, const std::string& component, Vec2 start, float reach,
                    const std::string& settings = {});

/// Drags a rider to the other end of its rail.
TimedTouch Slide(int step, Vec2 start, float reach, float stepsPerUnit);

/// Takes a handle round a centre; positive degrees are anticlockwise.
TimedTouch Turn(int step, int duration, Vec2 center, Vec2 handle, float degrees);

/// Puts a key, such as the one for gravity, at an edge of the page.
std::string AddKey(Draft& draft, const std::string& element);

/// Puts a pump beside a spot and taps it then.
void Blow(Draft& draft, const Spot& spot, float minLift, float maxLift);

}  // namespace Tandwick::Moves
