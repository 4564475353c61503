#include "Engine/Graphics/ParticleSystem.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/DrawList.h"

namespace Tandwick {
namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kShortestRound = 0.01f;
/// The room that a play makes at once, rather than growing by one reallocation after another: particles, and in a
/// runtime that does not draw every frame, the strides kept for the next picture.
constexpr int kFirstParticles = 8;
constexpr std::size_t kFirstStrides = 32;

/// Hands out seeds to the systems that have none.
struct ParticleSeeds final : System {
    RandomGenerator generator{Runtime::Settings().randomSeed};
};

float ScaleOf(const Mat4& transform) {
    return std::sqrt(glm::length(Vec3(transform[0])) * glm::length(Vec3(transform[1])));
}

/// From the emitter's space into the particles'.
void Place(Particle& particle, const Mat4& emitter) {
    particle.position = emitter * Vec4(particle.position, 1);
    particle.velocity = emitter * Vec4(particle.velocity, 0, 0);
    particle.scale = ScaleOf(emitter);
    particle.size *= particle.scale;
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Tree()) {
        system->PlayAlone();
    }
}

void ParticleSystem::Pause() {
    for (const Ref<ParticleSystem>& system : Tree()) {
        system->m_isPaused = true;
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Tree()) {
        system->m_isEmitting = false;
        system->m_isPaused = false;
    }
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Tree()) {
        system->m_particles.clear();
        system->DropShownStrides();
    }
}

void ParticleSystem::StopAndClear() {
    Stop();
    Clear();
}

void ParticleSystem::Emit(int count) {
    if (!std::exchange(m_isRunning, true)) {
        Reseed();
        MakeRoom();
    }
    SpawnUpTo(count, EmitterToSpace());
}

void ParticleSystem::Draw(DrawList& list) {
    ShowParticles();
    list.SetTransform(Space() ? Space()->LocalToWorld() : Mat4(1));
    const Texture* texture = nullptr;
    const auto flush = [&] {
        list.Add(m_mesh, {texture, &material});
        m_mesh.Clear();
    };
    for (const Particle& particle : m_particles) {
        const Sprite* sprite = SpriteOf(particle);
        if (const Texture* next = sprite ? sprite->texture.get() : nullptr; next != texture) {
            flush();
            texture = next;
        }
        AddQuad(particle, m_mesh);
    }
    flush();
}

void ParticleSystem::Validate() const {
    Renderer::Validate();
    if (duration < kShortestRound || startLifetime.min <= 0) {
        throw DataError("duration and startLifetime must be above zero");
    }
    if (std::ranges::any_of(bursts,
                            [&](const ParticleBurst& burst) { return burst.time < 0 || burst.time >= duration; })) {
        throw DataError("a burst's time must lie within the duration");
    }
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) {
        PlayAlone();
    }
}

void ParticleSystem::OnDisable() {
    m_particles.clear();
    DropShownStrides();
    m_isRunning = m_isEmitting = m_isPaused = false;
}

void ParticleSystem::OnLateUpdate() {
    if (!IsPlaying()) {
        m_lastPosition.reset();
        return;
    }
    if (std::exchange(m_wantsPrewarm, false)) {
        for (int step = CeilToInt((startDelay + startLifetime.max) / kPrewarmStep); step > 0; --step) {
            Step(kPrewarmStep);
        }
    }
    Step((useUnscaledTime ? Time::UnscaledDelta() : Time::Delta()) * simulationSpeed);

    if (IsSpent() && TreeIsSpent()) {
        Finish();
    }
}

bool ParticleSystem::TreeIsSpent() const {
    // Most effects are one object: its own components are all the tree there is, and are looked at without a list.
    if (Object().ChildCount() == 0) {
        return std::ranges::all_of(Object().OwnedComponents(), [](const std::unique_ptr<Component>& component) {
            const auto* system = component->IsDestroyed() ? nullptr : ComponentCast<ParticleSystem>(*component);
            return !system || system->IsSpent();
        });
    }
    return std::ranges::all_of(Tree(), [](const Ref<ParticleSystem>& system) { return system->IsSpent(); });
}

Mat4 ParticleSystem::EmitterToSpace() const {
    if (!worldSpace) {
        return Mat4(1);
    }
    return space ? space->WorldToLocal() * Object().LocalToWorld() : Object().LocalToWorld();
}

void ParticleSystem::PlayAlone() {
    const bool resumes = std::exchange(m_isPaused, false) && m_isRunning && (m_isEmitting || !looping);
    if (resumes || m_isEmitting) {
        return;
    }
    m_wantsPrewarm = prewarm && looping && m_particles.empty();
    m_isRunning = m_isEmitting = true;
    m_hasBegun = false;
    m_due = 0;
    m_lastPosition.reset();
    MakeRoom();
}

void ParticleSystem::MakeRoom() {
    m_particles.reserve(static_cast<std::size_t>(std::clamp(maxParticles, 0, kFirstParticles)));
    if (!Runtime::Settings().drawsEveryFrame) {
        m_unshown.reserve(kFirstStrides);
    }
}

void ParticleSystem::Reseed() {
    m_random = RandomGenerator(seed != 0 ? seed : Runtime::Get<ParticleSeeds>().generator.Next());
}

void ParticleSystem::Step(float seconds) {
    const auto isOver = [](const Particle& particle) { return particle.age >= particle.lifetime; };
    const Mat4 emitter = EmitterToSpace();
    // Whether a particle's life is over, so that the list needs going through again to take it out.
    bool anyIsOver = false;
    if (!m_particles.empty()) {
        if (Runtime::Settings().drawsEveryFrame) {
            const ParticleStride stride = StrideOf(seconds, Down(), emitter[3]);
            for (Particle& particle : m_particles) {
                Move(particle, stride);
                anyIsOver = anyIsOver || isOver(particle);
            }
        } else {
            // Their lives end when their ages say, which is all that a play can see of them.
            m_unshown.push_back({{.seconds = seconds, .down = Down(), .center = emitter[3]}, drag});
            for (Particle& particle : m_particles) {
                particle.age += seconds;
                anyIsOver = anyIsOver || isOver(particle);
            }
        }
    } else if (m_isEmitting && !Runtime::Settings().drawsEveryFrame) {
        m_unshown.emplace_back();
    }
    const std::size_t earlier = m_particles.size();
    if (m_isEmitting && seconds > 0) {
        EmitDuring(seconds, emitter);
    }
    m_lastPosition = emitter[3];
    // Those born in the step may have lived out their lives in it.
    if (anyIsOver || std::ranges::any_of(std::span(m_particles).subspan(earlier), isOver)) {
        std::erase_if(m_particles, isOver);
        DropShownStrides();
    } else if (m_particles.empty()) {
        DropShownStrides();
    }
}

void ParticleSystem::ShowParticles() {
    if (m_unshown.empty()) {
        return;
    }
    const std::uint32_t next = NextStep();
    for (UnshownStride& unshown : m_unshown) {
        unshown.stride.kept = KeptAgainst(unshown.drag, unshown.stride.seconds);
    }
    for (Particle& particle : m_particles) {
        if (particle.birth) {
            MakeBorn(particle);
        }
        // Moving from the age that its looks were left at adds up the same ages again.
        particle.age = particle.shownAge;
        for (const UnshownStride& unshown : std::span(m_unshown).subspan(particle.shownStep - m_firstUnshown)) {
            Move(particle, unshown.stride);
        }
        particle.shownAge = particle.age;
        particle.shownStep = next;
    }
    m_firstUnshown = next;
    m_unshown.clear();
    m_birthPlaces.clear();
}

void ParticleSystem::MakeBorn(Particle& particle) const {
    const ParticleBirth birth = *particle.birth;
    const std::uint32_t step = particle.shownStep;
    const auto place = std::ranges::lower_bound(m_birthPlaces, step, {}, &BirthPlace::step);
    const Mat4 emitter = place != m_birthPlaces.end() && place->step == step ? place->emitter : Mat4(1);
    RandomGenerator random = birth.random;
    particle = ParticleEffect::Spawn(random);
    Place(particle, emitter);
    if (birth.seconds) {
        particle.position -= birth.lag;
        Move(particle, StrideOf(*birth.seconds, Vec2(0), emitter[3]));
    }
    particle.shownAge = particle.age;
    particle.shownStep = step + 1;
}

void ParticleSystem::DropShownStrides() {
    if (m_unshown.empty()) {
        return;
    }
    // The particles lie in the order of their births, so the first has the most strides left.
    const std::uint32_t needed = m_particles.empty() ? NextStep() : m_particles.front().shownStep;
    const auto shown = static_cast<std::size_t>(needed - m_firstUnshown);
    if (shown > 0 && 2 * shown >= m_unshown.size()) {
        m_unshown.erase(m_unshown.begin(), m_unshown.begin() + static_cast<std::ptrdiff_t>(shown));
        std::erase_if(m_birthPlaces, [&](const BirthPlace& place) { return place.step < needed; });
        m_firstUnshown = needed;
    }
}

void ParticleSystem::EmitDuring(float seconds, const Mat4& emitter) {
    // The seed and the delay are read this late so that whoever creates the object can still set them.
    if (!std::exchange(m_hasBegun, true)) {
        Reseed();
        m_time = -startDelay;
    }
    const float from = std::max(m_time, 0.0f);
    m_time += seconds;
    if (m_time <= 0) {
        return;
    }
    const float round = std::max(duration, kShortestRound);
    const float to = looping ? m_time : std::min(m_time, round);

    const Vec3 travel = Vec3(emitter[3]) - m_lastPosition.value_or(emitter[3]);
    // An emitter in its own space stands at its origin with axes of unit length.
    const float scale = worldSpace ? ScaleOf(emitter) : 1.0f;
    m_due += rateOverTime * (to - from) + (scale > 0 ? rateOverDistance * glm::length(travel) / scale : 0);
    const int count = FloorToInt(m_due);
    m_due -= static_cast<float>(count);
    // They were born one after the other during the frame, along the emitter's way.
    for (int left = count - 1; left >= 0 && ParticleCount() < maxParticles; --left) {
        const float ago = static_cast<float>(left) / static_cast<float>(count);
        Particle* particle = Spawn(emitter, true);
        const float lived = (to - from) * ago;
        if (particle->birth) {
            particle->birth->lag = travel * ago;
            particle->birth->seconds = lived;
            particle->age += lived;
        } else {
            particle->position -= travel * ago;
            Move(*particle, StrideOf(lived, Vec2(0), emitter[3]));
            particle->shownAge = particle->age;
        }
    }

    // A round that has no bursts draws nothing for them.
    for (float start = 0; !bursts.empty() && start < to; start += round) {
        SpawnUpTo(BurstCountBetween(from - start, to - start), emitter, true);
    }
    m_isEmitting = looping || m_time < round;
    // Within the round the remainder is the time itself.
    if (m_time >= round) {
        m_time = std::fmod(m_time, round);
    }
}

int ParticleSystem::BurstCountBetween(float from, float to) {
    int count = 0;
    for (const ParticleBurst& burst : bursts) {
        if (burst.time >= from && burst.time < to) {
            count += RoundToInt(burst.count.Draw(m_random));
        }
    }
    return count;
}

Vec2 ParticleSystem::Down() const {
    if (!Space()) {
        return gravity;
    }
    // What a turned space would make of no gravity is no gravity, and its transform is a walk up the tree.
    if (gravity == Vec2(0)) {
        return Vec2(0);
    }
    return Normalized(Vec2(Space()->InverseTransformVector({gravity, 0}))) * Length(gravity);
}

void ParticleSystem::SpawnUpTo(int count, const Mat4& emitter, bool inStep) {
    while (count > 0 && Spawn(emitter, inStep)) {
        --count;
    }
}

Particle* ParticleSystem::Spawn(const Mat4& emitter, bool inStep) {
    if (ParticleCount() >= maxParticles) {
        return nullptr;
    }
    if (inStep && !Runtime::Settings().drawsEveryFrame) {
        // The step has kept its stride as the last of the unshown steps.
        const std::uint32_t step = NextStep() - 1;
        if (worldSpace && (m_birthPlaces.empty() || m_birthPlaces.back().step != step)) {
            m_birthPlaces.push_back({step, emitter});
        }
        Particle& particle = m_particles.emplace_back();
        particle.birth.emplace(ParticleBirth{.random = m_random});
        particle.lifetime = DrawLifetime(m_random);
        particle.shownStep = step;
        return &particle;
    }
    Particle& particle = m_particles.emplace_back(ParticleEffect::Spawn(m_random));
    Place(particle, emitter);
    particle.shownStep = NextStep();
    return &particle;
}

void ParticleSystem::Finish() {
    m_isRunning = false;
    onStopped.Emit();
    if (stopAction == ParticleStopAction::Deactivate) {
        Object().SetActive(false);
    } else if (stopAction == ParticleStopAction::Destroy) {
        Object().Destroy();
    }
}

}  // namespace Tandwick
