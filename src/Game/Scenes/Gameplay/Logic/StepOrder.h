#pragma once

#include "Game/Scenes/Gameplay/Logic/PhysicsStep.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

/// Something that acts in the fixed step. `delta` is always PHYSICS_STEP_DELTA.
class ISimulationStepHandler {
public:
    virtual ~ISimulationStepHandler() = default;
    virtual void SimulationStep(float delta) = 0;
};

/// The order in which the types of a level are stepped. Every recorded solution depends on it.
enum class StepSlot {
    // Replayed input.
    HintsController,

    // What the fingers move.
    SliderWithHook,
    SliderWithFan,
    SliderWithBouncer,
    RotatingRecord,
    AxisElement,
    RopeWheel,

    // These see the previous solve and prepare the next: forces, captures, pins, cuts and new ropes.
    Bubble,
    RopeGun,
    RocketLauncher,
    Rocket,
    Snail,
    SteamPipe,
    Bouncer,
    BouncerTarget,
    BouncerOneWayWallSegment,
    CustomCollisionSystem,
    SimpleCollisionSystem,
    CustomCollisionTarget,
    Teleport,
    GrabbingHook,
    Rope,
    Water,
    RoboHandSegment,
    BambooChute,
    MovingObject,
    CircularMovingObject,
    CandyPiece,
    MagicPath,
    Magnet,
    MagnetTarget,
    TriggerZone,
    Bomb,
    Ghost,
    Blade,
    ObjectsAttractor,

    // The one physics solve.
    ConstraintSystem,

    // These see the new positions.
    Cannon,
    Lantern,
    NightLight,
    NightMode,
    Star,
    QuestElement,
    Glumph,
    DestroyCandyOnCollision,
    GameTime,
    HintCondition,
    MissionProcessor,

    // Swipes cut what has swung into them since the last step.
    RopeCutter,

    Count,
};

/// The types that animate or sound outside the step, in the order they are told of a pause.
enum class PauseSlot {
    Water,
    SteamPipe,
    MagicPath,
    WaterSource,
    WaterPlug,
    RopeGun,
    Magnet,
    ObjectsAttractor,
    AttractedObject,
    FloatingObjectAnimations,
    FloatingDuck,
    NightLight,
    Star,
    QuestElement,

    Count,
};

/// Walks the tracked objects of each slot's type. A type takes its slot with REGISTER_STEP or REGISTER_PAUSE.
namespace StepOrder {

void StepAll(float delta);
void SetAllPaused(bool paused);

/// `pool` is where the tracker keeps the pool that the walk goes through, null until it is first asked for: a step
/// passes over the types whose pools are empty without calling their walks.
bool Register(StepSlot slot, void (*walk)(float delta), ObjectsPool* const& pool);
bool Register(PauseSlot slot, void (*walk)(bool paused));

template <std::derived_from<ISimulationStepHandler> T>
void Step(float delta) {
    for (T& handler : ObjectTracker::Get<T>()) {
        handler.SimulationStep(delta);
    }
}

template <class T>
void SetPaused(bool paused) {
    for (T& element : ObjectTracker::Get<T>()) {
        element.SetPaused(paused);
    }
}

}  // namespace StepOrder
}  // namespace Tandwick

/// Gives a tracked ISimulationStepHandler the StepSlot of its name; goes in its source file.
#define REGISTER_STEP(Type)                                 \
    [[maybe_unused]] static const bool k##Type##IsStepped = \
        StepOrder::Register(StepSlot::Type, &StepOrder::Step<Type>, ObjectTracker::Detail::cachedPoolOf<Type>)

/// Gives a tracked type with a `SetPaused(bool)` the PauseSlot of its name; goes in its source file.
#define REGISTER_PAUSE(Type)                               \
    [[maybe_unused]] static const bool k##Type##IsPaused = \
        StepOrder::Register(PauseSlot::Type, &StepOrder::SetPaused<Type>)
