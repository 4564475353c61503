/*
 * Pushes targets by shifting their positions while they are inside a rectangular stream in front
 * of the pipe. OnStart activates the first mode and mixes the two parameter sets by tilt. After
 * that each step hands the selected mode and every tracked target to Blow, which tests the
 * stream's bounds and applies push, centring and drag. Taps change the mode, and with it the
 * stream's size and the particles that play.
 */
#include "Game/Scenes/Gameplay/GameplayElements/SteamPipe/SteamPipe.h"

#include "Engine/Graphics/ParticleSystem.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {

namespace {

REGISTER_COMPONENT(SteamPipeTarget);
REGISTER_COMPONENT(SteamPipe);
REGISTER_STEP(SteamPipe);
REGISTER_PAUSE(SteamPipe);
REGISTER_COMPONENT(SliderWithFan);
REGISTER_STEP(SliderWithFan);

constexpr int kSeedLimit = 100000;
/// The exponent of the fade, for each unit into the stream's end.
constexpr float kFadeRate = -2.0f;

SteamPipe::Parameters Blend(const SteamPipe::Parameters& a, const SteamPipe::Parameters& b, float t) {
    return {Lerp(a.power, b.power, t), Clamp01(Lerp(a.balancingPower, b.balancingPower, t)),
            Lerp(a.extraDragAlong, b.extraDragAlong, t), Lerp(a.extraDragAcross, b.extraDragAcross, t)};
}

}  // namespace

void SteamPipe::OnCreate() {
    m_point = Object().Get<MaterialPointAttached>();
    ReseedParticles();
    ObjectTracker::Track(*this);
}

void SteamPipe::OnEnable() {
    InputManager::Listen(*this);
}

void SteamPipe::OnStart() {
    // m_selectedMode starts at 0, so this plays the first mode's particles without the feedback of
    // a change.
    ActivateMode(0);
    const float tilt = LevelSpace::UpOf(Object()).x;
    // The up axis has x = 0 upright and 1 or -1 sideways, and squaring makes both sides equal. At
    // 45 degrees x is about 0.71, which mixes the sets half and half.
    m_parameters = Blend(m_verticalPipeParameters, m_horizontalPipeParameters, tilt * tilt);
}

void SteamPipe::ReseedParticles() {
    // Systems that shared a seed stay in step with each other, but not with those of other pipes.
    std::map<int, int> newSeeds;
    for (const Ref<ParticleSystem>& particles : Object().GetAllInChildren<ParticleSystem>()) {
        // Seed 0 is left alone. try_emplace keeps the first draw for each old seed, so systems
        // seeded 7, 7 and 9 get one new seed for both sevens and a separate draw for the 9.
        if (particles->seed != 0) {
            particles->seed =
                newSeeds.try_emplace(particles->seed, Random::Range(1, kSeedLimit, RandomStream::Cosmetic))
                    .first->second;
        }
    }
}

bool SteamPipe::OnTouchDown(int, Vec2 position) {
    if (!m_adjustable || Distance(m_point->Point().position, position) > m_touchDistance) {
        return false;
    }
    ChangePower();
    return true;
}

void SteamPipe::ChangePower() {
    ActivateMode(m_selectedMode + 1 < std::ssize(m_modes) ? m_selectedMode + 1 : 0);
}

void SteamPipe::ActivateMode(int mode) {
    const bool isChange = std::exchange(m_selectedMode, mode) != mode;
    for (const Mode& each : m_modes) {
        if (!each.particleSystem) {
            continue;
        }
        if (&each == SelectedMode()) {
            each.particleSystem->Play();
            if (isChange && each.feedback) {
                each.feedback->Play();
            }
        } else {
            each.particleSystem->Stop();
            if (each.feedback) {
                each.feedback->Stop();
            }
        }
    }
}

const SteamPipe::Mode* SteamPipe::SelectedMode() const {
    return m_selectedMode >= 0 && m_selectedMode < std::ssize(m_modes) ? &m_modes[m_selectedMode] : nullptr;
}

float SteamPipe::Power() const {
    // With m_randomizePower at 0.2 the factor lies between 0.8 and 1.2, drawn anew for each target
    // in the stream at each step.
    return m_parameters.power * (m_isSteady ? 1.0f : Random::Range(1.0f - m_randomizePower, 1.0f + m_randomizePower));
}

void SteamPipe::SimulationStep(float delta) {
    const Mode* const mode = SelectedMode();
    if (!mode || mode->streamDistance <= 0.0f) {
        return;
    }
    for (const SteamPipeTarget& target : ObjectTracker::Get<SteamPipeTarget>()) {
        Blow(target.point(), *mode, delta);
    }
}

void SteamPipe::Blow(MaterialPoint& target, const Mode& mode, float delta) const {
    const auto [right, up] = LevelSpace::AxesOf(Object());
    const Vec2 offset = target.position - m_point->Point().position;
    const float along = Dot(up, offset);
    const float across = Dot(right, offset);
    const float streamEnd = m_steamStartOffset + mode.streamDistance;
    if (along < m_steamStartOffset || along > streamEnd || std::abs(across) > mode.streamWidth / 2.0f) {
        return;
    }
    // With the stream's end at 4.5 and a slow-down width of 0.5, the fade is 1 up to 4.0 and falls
    // to exp(-1), about 0.37, at the end.
    const float fade = std::exp(kFadeRate * std::max(along - (streamEnd - m_slowDownAreaWidth), 0.0f));
    const Vec2 velocity = target.velocity();
    // Power is scaled by delta, but the drag is a share for each step: power 10, delta 0.02,
    // velocity 0.1 along the stream and a drag of 0.5 give 0.2 - 0.05 = 0.15.
    const float push = Power() * delta - Dot(up, velocity) * m_parameters.extraDragAlong;
    const float drift =
        -across * m_parameters.balancingPower * delta - Dot(right, velocity) * m_parameters.extraDragAcross;
    target.position += (up * push + right * drift) * fade;
}

void SteamPipe::SetPaused(bool paused) {
    const Mode* const mode = SelectedMode();
    if (!mode || !mode->particleSystem) {
        return;
    }
    if (paused) {
        mode->particleSystem->Pause();
    } else {
        mode->particleSystem->Play();
    }
}

}  // namespace Tandwick
