#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/ParticleEffect.h"
#include "Engine/Graphics/Renderer.h"

namespace Tandwick {

BOOST_DEFINE_ENUM_CLASS(ParticleStopAction, None, Deactivate, Destroy)

/// Plays a particle effect from its object and draws it, in the world or inside a canvas. It has a random generator
/// of its own, so it never disturbs the game's. Its commands also reach the systems on its object's descendants.
class ParticleSystem final : public Renderer, public ParticleEffect {
public:
    bool playOnEnable = true;
    /// Starts a looping effect as if it had been running for a while.
    bool prewarm = false;
    bool useUnscaledTime = false;
    float simulationSpeed = 1;
    /// Whether particles stay behind when the emitter moves: in the world, or in `space` if that is set.
    bool worldSpace = false;
    Ref<SceneObject> space;
    /// Every play with the same seed looks the same. With zero each is different.
    int seed = 0;
    /// What happens to the object when the last particle of its tree has died and no more will come.
    ParticleStopAction stopAction = ParticleStopAction::None;
    Material material;

    /// Emitted just before the stop action.
    Signal<> onStopped;

    /// Goes on after a pause; otherwise starts the effect over, unless it is emitting already.
    void Play();
    void Pause();
    /// Ends the emission. Live particles finish their lives.
    void Stop();
    void Clear();
    void StopAndClear();
    /// Adds particles to this system alone, now.
    void Emit(int count);

    /// Emitting or with live particles, and not paused.
    bool IsPlaying() const { return m_isRunning && !m_isPaused; }
    bool IsEmitting() const { return m_isEmitting && !m_isPaused; }
    bool IsPaused() const { return m_isPaused; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    /// Where frames are not drawn, their looks are brought up to date first.
    std::vector<Particle>& Particles() {
        ShowParticles();
        return m_particles;
    }

    void Draw(DrawList& list) override;
    void Validate() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    int UpdateOrder() const override { return kAfterMovement; }

    std::vector<Ref<ParticleSystem>> Tree() const { return Object().GetAllInChildren<ParticleSystem>(); }
    /// Neither emitting nor holding particles.
    bool IsSpent() const { return !m_isEmitting && m_particles.empty(); }
    /// Whether every system of the tree is spent, this one included.
    bool TreeIsSpent() const;
    /// Null for the world.
    const SceneObject* Space() const { return worldSpace ? space.Get() : &Object(); }
    Mat4 EmitterToSpace() const;
    /// The gravity in the particles' space.
    Vec2 Down() const;

    void PlayAlone();
    /// Makes room for a play's first particles and strides, where there is none yet.
    void MakeRoom();
    void Reseed();
    void Step(float seconds);
    /// Makes the particles that were born in frames that nobody drew, and moves every particle by the strides that
    /// it has missed in them.
    void ShowParticles();
    void MakeBorn(Particle& particle) const;
    /// Numbers the next step, counting only steps that had particles to move.
    std::uint32_t NextStep() const { return m_firstUnshown + static_cast<std::uint32_t>(m_unshown.size()); }
    /// Forgets the strides that no live particle still has to be moved by.
    void DropShownStrides();
    void EmitDuring(float seconds, const Mat4& emitter);
    int BurstCountBetween(float from, float to);
    /// `emitter` is EmitterToSpace, as it stands now. In a step of a runtime that does not draw every frame, a
    /// particle only draws its lifetime, and is made when a picture needs it.
    void SpawnUpTo(int count, const Mat4& emitter, bool inStep = false);
    Particle* Spawn(const Mat4& emitter, bool inStep = false);
    void Finish();

    std::vector<Particle> m_particles;
    RandomGenerator m_random;
    bool m_isRunning = false;
    bool m_isEmitting = false;
    bool m_isPaused = false;
    bool m_wantsPrewarm = false;
    bool m_hasBegun = false;
    /// Within the round; negative during the start delay.
    float m_time = 0;
    /// The fraction of a particle that the rates have saved up.
    float m_due = 0;
    std::optional<Vec3> m_lastPosition;
    /// A stride as a step keeps it for the next picture, which works out the speed that it keeps against the drag.
    struct UnshownStride {
        ParticleStride stride;
        float drag = 0;
    };
    /// Where frames are not drawn, the strides that the steps aged the particles by, kept for the next picture. The
    /// first is the step numbered m_firstUnshown.
    std::vector<UnshownStride> m_unshown;
    /// Where the emitter stood in an unshown step in which particles were born in the world's space or in `space`.
    struct BirthPlace {
        std::uint32_t step = 0;
        Mat4 emitter{1};
    };
    /// In ascending steps. Particles born in the emitter's own space stay where it is, and need none.
    std::vector<BirthPlace> m_birthPlaces;
    std::uint32_t m_firstUnshown = 0;
    Mesh m_mesh;

    COMPONENT(ParticleSystem, Renderer,
              (playOnEnable, prewarm, useUnscaledTime, simulationSpeed, worldSpace, space, seed, stopAction, material,
               duration, looping, startDelay, rateOverTime, rateOverDistance, bursts, maxParticles, shape, area,
               thickness, direction, spread, startLifetime, startSpeed, startSize, startRotation, spin, startColor,
               palette, gravity, drag, sway, swayFrequency, orbit, speedOverLifetime, sizeOverLifetime,
               colorOverLifetime, sprites, animateSprites, alignToVelocity, stretch, tumble),
              (Play, Pause, Stop, Clear, StopAndClear, Emit))
};

}  // namespace Tandwick
