#pragma once

#include "Engine/Graphics/Unshown.h"
#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/LevelStartWindow.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

/// Marks a body that cannons catch.
class CannonTarget final : public ElementTarget<CannonTarget> {
public:
    bool isInsideCannon = false;

    COMPONENT(CannonTarget, Component, ())
};

/// Catches a target, holds it at its muzzle, and on a tap fires it along its up axis.
class Cannon final : public Component, public IInputListener, public ISimulationStepHandler {
public:
    Signal<CannonTarget&> onShot;
    /// The target, and whether the level starts with it inside.
    Signal<CannonTarget&, bool> onCapturedSomething;

    Ref<CannonTarget> capturedTarget() const { return m_capturedTarget; }
    Ref<SceneObject> rotatablePart() const { return m_rotatablePart; }
    MaterialPoint& materialPoint() const { return m_materialPoint->Point(); }
    float captureRadius() const { return m_captureRadius; }
    /// Where the target is held, in level space.
    Vec2 captureMagnetPositionLogical() const;
    /// What a shot would give the target now, in units a step.
    Vec2 ShotVelocity() const;

    /// Does nothing when it is empty.
    void LaunchTarget();

    InputPriority Priority() const override { return InputPriority::Cannon; }
    bool OnTouchDown(int touchId, Vec2 position) override;
    void SimulationStep(float delta) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

    /// Where it catches and holds, as it stands: in level space, and the matrix back to its own space.
    struct Reach {
        Mat4 toLocal{1.0f};
        Vec2 center{};
        Vec2 holdingSpot{};
    };

    void OnPrepareDraw() override;

    Reach ReachNow() const;
    /// For whoever makes levels: how far it catches, and where it holds, as it stood at its start. The lines go under
    /// `space`, which stands where the cannon does.
    void DrawReach(SceneObject& space, const Reach& reach);
    void TryToCapture();
    void Capture(CannonTarget& target);
    void Hold(float delta);
    float LevelAngle() const;

    float m_captureRadius = 1.0f;
    float m_magnetForwardOffset = 1.0f;
    float m_touchDistance = 1.5f;
    /// In units a step.
    float m_shotForce = 0.5f;
    float m_recaptureTimeout = 0.5f;
    /// Shown while it is loaded.
    Ref<SceneObject> m_fireVisual;
    /// The stand, which stays upright. May be missing.
    Ref<SceneObject> m_base;
    Ref<SceneObject> m_rotatablePart;
    /// Of the glide to the muzzle, in units a second.
    float m_capturingSpeed = 0.0f;

    Ref<MaterialPointAttached> m_materialPoint;
    Ref<CannonTarget> m_capturedTarget;
    LevelStartWindow m_levelStart;
    float m_cooldown = 0.0f;
    /// The cannon's angle less the target's, at the catch.
    float m_angleDifference = 0.0f;
    /// The target is still gliding to the muzzle.
    bool m_capturingTarget = false;
    /// Where frames are not drawn, holds the place of the reach's lines among its children until a picture wants them.
    Ref<SceneObject> m_reachPlace;
    Reach m_reach;
    Unshown m_reachLines;

    COMPONENT(Cannon, Component,
              (m_captureRadius, m_magnetForwardOffset, m_touchDistance, m_shotForce, m_recaptureTimeout, m_fireVisual,
               m_base, m_rotatablePart, m_capturingSpeed))
};

}  // namespace Tandwick
