#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Core/Curve.h"
#include "Engine/Core/Random.h"
#include "Engine/Data/Asset.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/Sprite.h"

namespace Tandwick {

/// A number that is drawn anew for each use. In data: a number, or `[min, max]`.
struct RandomRange {
    float min = 0;
    float max = 0;

    RandomRange(float value = 0) : min(value), max(value) {}
    RandomRange(float min, float max) : min(min), max(max) {}

    float Draw(RandomGenerator& random) const { return Lerp(min, max, random.Value()); }

    void ReadJson(const JsonReader& json);
};

/// Particles that are born together, at a time within each round of the effect.
struct ParticleBurst {
    float time = 0;
    RandomRange count = 1;

    RECORD(ParticleBurst, (time, count))
};

enum class ParticleShape {
    Circle,  ///< Particles start on an ellipse, or inside it, and head outwards.
    Box,     ///< Particles start inside a rectangle, which may be a line or a point.
};
BOOST_DESCRIBE_ENUM(ParticleShape, Circle, Box)

/// What a particle draws from its system's generator as it is born, in that order. A play sees only its lifetime;
/// the rest shapes its looks.
struct ParticleDraws {
    float heading = 0;
    Vec2 place{0};
    int tint = 0;
    float speed = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    float character = 0;
};

/// How a particle that was born in a frame that nobody drew is made when a picture needs it.
struct ParticleBirth {
    /// Its system's generator as it stood before the particle's draws.
    RandomGenerator random;
    /// How far behind the emitter it started, and how long it had lived by the end of the step, if it moved in it.
    Vec3 lag{0};
    std::optional<float> seconds;
};

/// One live particle, in its system's space.
struct Particle {
    Vec3 position{0};
    Vec2 velocity{0};
    float age = 0;
    float lifetime = 1;
    /// The sprite's width.
    float size = 1;
    float rotation = 0;
    float spin = 0;
    Color color;
    /// The emitter's scale when it was born, which the forces on it follow.
    float scale = 1;
    /// In 0..1; picks its sprite and sets it apart in swaying and tumbling.
    float character = 0;
    /// Where frames are not drawn, its looks (all but its age) stand as they were at this age, before the step of
    /// its system that has this number, until a picture needs them.
    float shownAge = 0;
    std::uint32_t shownStep = 0;
    /// While it has not been made; its step is then the step in which it was born.
    std::optional<ParticleBirth> birth;
};

/// What moves all of a system's particles alike over one step.
struct ParticleStride {
    float seconds = 0;
    /// The gravity, in the particles' space.
    Vec2 down{0};
    /// The emitter's position, in the particles' space.
    Vec2 center{0};
    /// The share of its speed that a particle keeps against the drag.
    float kept = 1;
};

/// When particles are born, and how they move and look. Lengths are in the emitter's units, times in seconds, angles
/// in degrees. An empty curve counts as 1.
struct ParticleEffect {
    /// Of one round.
    float duration = 1;
    bool looping = true;
    float startDelay = 0;
    float rateOverTime = 0;
    /// For each unit that the emitter travels.
    float rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;

    ParticleShape shape = ParticleShape::Box;
    /// The shape's width and height.
    Vec2 area{0};
    /// How far into a circle particles may start: 0 is the rim alone, 1 all of it.
    float thickness = 1;
    /// They head this way, give or take half the spread.
    float direction = 90;
    float spread = 360;

    RandomRange startLifetime = 1;
    RandomRange startSpeed = 0;
    RandomRange startSize = 1;
    RandomRange startRotation = 0;
    /// Degrees a second.
    RandomRange spin = 0;
    Color startColor;
    /// One of these, if there are any, multiplies the start colour.
    std::vector<Color> palette;

    /// An acceleration, along the world's axes.
    Vec2 gravity{0};
    /// The rate at which speed is lost, for each second.
    float drag = 0;
    /// The reach of a wandering to and fro along each axis, and how often in a second it swings.
    Vec2 sway{0};
    float swayFrequency = 0.5f;
    /// Degrees a second round the emitter.
    float orbit = 0;
    Curve speedOverLifetime;
    Curve sizeOverLifetime;
    Gradient colorOverLifetime;

    /// Each particle shows one of these, or a plain square when there are none.
    std::vector<Asset<Sprite>> sprites;
    /// Whether it shows them all in turn over its life instead.
    bool animateSprites = false;
    /// Turns the sprite's x axis to where it is heading, and lengthens it by the way it goes in `stretch` seconds.
    bool alignToVelocity = false;
    float stretch = 0;
    /// Turns a second about its own x axis, as of confetti or a leaf.
    float tumble = 0;

    /// A new particle in the emitter's space.
    Particle Spawn(RandomGenerator& random) const { return Make(Draw(random)); }
    ParticleDraws Draw(RandomGenerator& random) const;
    /// The lifetime alone of what Draw would draw, leaving the generator where Draw leaves it.
    float DrawLifetime(RandomGenerator& random) const;
    Particle Make(const ParticleDraws& draws) const;
    ParticleStride StrideOf(float seconds, Vec2 down, Vec2 center) const {
        return {.seconds = seconds, .down = down, .center = center, .kept = KeptAgainst(drag, seconds)};
    }
    /// The share of its speed that a particle keeps against `drag` over `seconds`.
    static float KeptAgainst(float drag, float seconds);
    void Move(Particle& particle, const ParticleStride& stride) const;
    const Sprite* SpriteOf(const Particle& particle) const;
    void AddQuad(const Particle& particle, Mesh& mesh) const;
};

}  // namespace Tandwick
