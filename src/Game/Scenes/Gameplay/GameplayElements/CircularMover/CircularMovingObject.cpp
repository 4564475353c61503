/*
 * Carries an object round a circle, with its pose worked out from the game time rather than added
 * up step by step, so no error builds up. OnCreate() takes the object's place as the centre and
 * moves it onto the circle; each step then places it again.
 */
#include "Game/Scenes/Gameplay/GameplayElements/CircularMover/CircularMovingObject.h"

#include "Game/Scenes/Gameplay/ConstraintSystem/PinnedMaterialPoint.h"
#include "Game/Scenes/Gameplay/Logic/GameTime.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {

REGISTER_COMPONENT(CircularMovingObject);
REGISTER_STEP(CircularMovingObject);

void CircularMovingObject::OnCreate() {
    m_constraint = Object().Get<PinnedMaterialPoint>();
    // Must be read before Place() moves the object off the centre.
    m_center = LevelSpace::PositionOf(Object());
    Place(ResolvePosition(0.0f));
    ObjectTracker::Track(*this);
}

void CircularMovingObject::OnStart() {
    if (!ObjectTracker::Exists<GameTime>()) {
        Log::Error("Game time is not tracked! Moving objects will not work properly.");
    }
}

void CircularMovingObject::Init(float rotationSpeed, float radius, bool clockwise, float initialAngle) {
    // Only stores the values; the object moves at the next placement.
    m_speed = rotationSpeed;
    m_radius = radius;
    m_clockwise = clockwise;
    m_initialAngle = initialAngle;
}

Vec2 CircularMovingObject::center() const {
    return IsCreated() ? m_center : LevelSpace::PositionOf(Object());
}

CircularMovingObject::Pose CircularMovingObject::ResolvePosition(float time) const {
    // At speed 90, time 1 and initial angle 30 this gives 60, or -120 clockwise.
    const float angle = m_speed * (m_clockwise ? -time : time) - m_initialAngle;
    const Vec2 outwards = Perpendicular(Direction(angle));
    return {center() + outwards * m_radius, angle, m_forceLookInside ? -outwards : outwards};
}

void CircularMovingObject::SimulationStep(float) {
    const Ref<GameTime> time = ObjectTracker::GetAny<GameTime>();
    if (!time) {
        return;
    }
    const Pose pose = ResolvePosition(time->timeOfSteps());
    Place(pose);
    // A pinned point is carried along; an unpinned one is left to the simulation.
    if (m_constraint && m_constraint->point().pinned()) {
        m_constraint->point().position = pose.position;
    }
}

void CircularMovingObject::Place(const Pose& pose) {
    LevelSpace::SetPosition(Object(), pose.position);
    if (forceLook()) {
        // Two quarter turns and the minus cancel out, so an object looking outwards gets the
        // pose's angle, and one looking inwards the opposite.
        Object().SetLocalAngle(AngleOf(-Perpendicular(pose.direction)));
    }
}

}  // namespace Tandwick
