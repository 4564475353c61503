#pragma once

#include <vector>
#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/Slider/SliderWithObject.h"

namespace Tandwick {

class ParticleSystem;

/// Marks a body that steam carries.
class SteamPipeTarget final : public ElementTarget<SteamPipeTarget> {
    COMPONENT(SteamPipeTarget, Component, ())
};

/// Blows a stream along its up axis that pushes targets, slows them and draws them to its middle. Taps go through
/// its modes, each with a stream of its own length.
class SteamPipe final : public Component, public ISimulationStepHandler, public IInputListener {
public:
    struct Mode {
        float streamWidth = 0.0f;
        /// With 0 or less it blows nothing.
        float streamDistance = 0.0f;
        /// A mode without particles has no feedback either.
        Ref<ParticleSystem> particleSystem;
        Ref<FeedbackPlayer> feedback;

        RECORD(Mode, (streamWidth, streamDistance, particleSystem, feedback))
    };

    struct Parameters {
        /// The push, in units a second, and the pull to the middle, from 0 to 1. Both add to the velocity.
        float power = 0.0f;
        float balancingPower = 0.0f;
        /// The shares of the velocity that are lost in each step.
        float extraDragAlong = 0.0f;
        float extraDragAcross = 0.0f;

        RECORD(Parameters, (power, balancingPower, extraDragAlong, extraDragAcross))
    };

    int selectedMode() const { return m_selectedMode; }
    void ActivateMode(int mode);
    /// Goes on to the next mode, and from the last to the first.
    void ChangePower();
    /// A steady pipe blows at its full power without wavering, so that a hint's recording and its replay agree.
    void SetSteady(bool isSteady) { m_isSteady = isSteady; }

    InputPriority Priority() const override { return InputPriority::SteamPipe; }
    bool OnTouchDown(int touchId, Vec2 position) override;

    void SimulationStep(float delta) override;
    void SetPaused(bool paused);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void ReseedParticles();
    /// Null when the list has no such mode.
    const Mode* SelectedMode() const;
    float Power() const;
    void Blow(MaterialPoint& target, const Mode& mode, float delta) const;

    float m_touchDistance = 0.0f;
    /// From the point to where the stream begins.
    float m_steamStartOffset = 0.0f;
    std::vector<Mode> m_modes;
    /// The length of the stream's end, in which it dies away.
    float m_slowDownAreaWidth = 0.5f;
    Parameters m_horizontalPipeParameters;
    Parameters m_verticalPipeParameters;
    /// The share by which the push varies, except in hints.
    float m_randomizePower = 0.0f;
    bool m_adjustable = true;

    Ref<MaterialPointAttached> m_point;
    int m_selectedMode = 0;
    bool m_isSteady = false;
    /// The two sets, blended by how the pipe is turned when it starts.
    Parameters m_parameters;

    COMPONENT(SteamPipe, Component,
              (m_touchDistance, m_steamStartOffset, m_modes, m_slowDownAreaWidth, m_horizontalPipeParameters,
               m_verticalPipeParameters, m_randomizePower, m_adjustable))
};

using SliderWithFan = SliderWithObject<SteamPipe>;

}  // namespace Tandwick
