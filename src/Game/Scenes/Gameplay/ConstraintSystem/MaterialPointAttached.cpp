/*
 * Ties a scene object to a point of the constraint solver. Changed fields are copied to the point,
 * creation places it and adds it to the solver, and each late update moves the object to it. The
 * solver shares the point, so it is only marked as destroyed here and leaves the solver at the
 * next step.
 */
#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"

#include "Engine/Scene/SceneManager.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSystem.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {

REGISTER_COMPONENT(MaterialPointAttached);

void MaterialPointAttached::OnFieldsChanged() {
    m_point->SetPinned(m_pinned);
    m_point->mass = m_mass;
    m_point->gravityMultiplier = m_gravityMultiplier;
    m_point->drag = m_drag;
}

void MaterialPointAttached::OnCreate() {
    // The system is tracked only from its own OnCreate, so a body created earlier has to search
    // the scene for it.
    Ref<ConstraintSystem> system = ObjectTracker::GetAny<ConstraintSystem>();
    if (!system) {
        system = SceneManager::Get().FindFirst<ConstraintSystem>();
    }
    // Placed before the check, so the point has its position, at rest, even without a system.
    m_point->PlaceAt(InitialPosition());
    if (!system) {
        Log::Error("Couldn't find constraint system");
        return;
    }
    system->AddPoint(m_point);
}

void MaterialPointAttached::OnLateUpdate() {
    LevelSpace::SetPosition(Object(), m_point->position);
}

void MaterialPointAttached::OnActiveChanged(bool) {
    // The solver must lose the body in this very step, however many more the frame holds.
    if (IsDestroyed()) {
        m_point->Destroy();
    }
}

void MaterialPointAttached::OnDestroy() {
    // May come after the call above, which does no harm, as Destroy only clears a flag.
    m_point->Destroy();
}

SceneObject& MaterialPointAttached::Root() const {
    if (const Ref<LevelInfo> level = Object().GetInParents<LevelInfo>()) {
        return level->Object();
    }
    Log::Warning("Couldn't find root element");
    return Object().Root();
}

Vec2 MaterialPointAttached::InitialPosition() const {
    const Ref<IInitialPositionSource> source = Object().Get<IInitialPositionSource>();
    return source ? source->InitialPosition() : LevelSpace::PositionOf(Object());
}

}  // namespace Tandwick
