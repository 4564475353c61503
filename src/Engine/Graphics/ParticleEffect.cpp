/*
 * Takes a particle from random draws to a quad in a mesh. Draw uses up the generator's numbers and
 * Make turns them into a starting state without further randomness, so an equal generator state
 * gives an equal particle. Move then advances that state by one stride, and AddQuad turns it into
 * vertices. The effect itself stays unchanged throughout: what varies lives in the particle, the
 * generator and the mesh that are passed in.
 */
#include "Engine/Graphics/ParticleEffect.h"

namespace Tandwick {
namespace {

constexpr float kFullTurn = 2 * kPi;

float FactorAt(const Curve& curve, const Particle& particle) {
    return curve.IsEmpty() ? 1 : curve.Evaluate(particle.age / particle.lifetime);
}

/// A steady number in 0..1 for each use that a particle's character is put to.
float Trait(const Particle& particle, int use) {
    // Scaling by a different factor and keeping the fraction gets several numbers out of one
    // stored draw: a character of 0.3 gives 0.1 for use 0 (11.1) and 0.3 for use 1 (27.3).
    return glm::fract(particle.character * static_cast<float>(37 + 54 * use));
}

/// Swings between -1 and 1, at about `frequency`, with a pace and a phase of the particle's own.
float Swing(const Particle& particle, float age, float frequency, int use) {
    // The pace lies between 0.7 and 1.3 times `frequency`. Each swing takes up two uses, `use` and
    // `use + 1`, so callers pass 0, 2 and 4.
    return std::sin(kFullTurn * (age * frequency * (0.7f + 0.6f * Trait(particle, use)) + Trait(particle, use + 1)));
}

}  // namespace

void RandomRange::ReadJson(const JsonReader& json) {
    const auto range = json.As<Vec2>();
    *this = {range.x, range.y};
}

ParticleDraws ParticleEffect::Draw(RandomGenerator& random) const {
    ParticleDraws draws{.heading = random.Range(-0.5f, 0.5f)};
    if (shape == ParticleShape::Circle) {
        // Make takes the square root of this draw, which spreads particles evenly over the ring's
        // area. A thickness of 0.25 gives a hole of 0.5625, so they start between 0.75 and 1 of
        // the radius.
        const float hole = (1 - thickness) * (1 - thickness);
        draws.place.x = random.Range(hole, 1.0f);
    } else {
        draws.place.x = random.Value();
        draws.place.y = random.Value();
    }
    if (!palette.empty()) {
        draws.tint = random.Range(0, static_cast<int>(palette.size()));
    }
    draws.speed = startSpeed.Draw(random);
    draws.lifetime = startLifetime.Draw(random);
    draws.size = startSize.Draw(random);
    draws.rotation = startRotation.Draw(random);
    draws.spin = spin.Draw(random);
    draws.character = random.Value();
    return draws;
}

// Any draw added, removed or moved in Draw must be matched here, or the lifetime and every later
// particle would differ.
float ParticleEffect::DrawLifetime(RandomGenerator& random) const {
    // Draw's draws before the lifetime: the heading, one or two for the place, the tint if there is a palette, the
    // speed; after it, the size, rotation, spin and character.
    const int placeDraws = shape == ParticleShape::Circle ? 1 : 2;
    random.Skip(2 + placeDraws + (palette.empty() ? 0 : 1));
    const float lifetime = startLifetime.Draw(random);
    random.Skip(4);
    return lifetime;
}

Particle ParticleEffect::Make(const ParticleDraws& draws) const {
    const Vec2 heading = Direction(direction + spread * draws.heading);
    // Both shapes give a place within -0.5 to 0.5 on each axis, which the area's width and height
    // then scale.
    const Vec2 place = shape == ParticleShape::Circle ? heading * std::sqrt(draws.place.x) / 2.0f : draws.place - 0.5f;
    const Color tint = palette.empty() ? Color::White() : palette[draws.tint];
    return {.position = Vec3(place * area, 0),
            .velocity = heading * draws.speed,
            .lifetime = draws.lifetime,
            .size = draws.size,
            .rotation = draws.rotation,
            .spin = draws.spin,
            .color = startColor * tint,
            .character = draws.character};
}

float ParticleEffect::KeptAgainst(float drag, float seconds) {
    // Without drag a particle keeps all of its speed, as the exponential would say.
    return drag == 0 ? 1.0f : std::exp(-drag * seconds);
}

void ParticleEffect::Move(Particle& particle, const ParticleStride& stride) const {
    const auto [seconds, down, center, kept] = stride;
    particle.velocity = (particle.velocity + down * particle.scale * seconds) * kept;
    // The curve scales only this step's way, not the stored velocity, so its factors do not
    // compound from step to step.
    Vec2 position = Vec2(particle.position) + particle.velocity * FactorAt(speedOverLifetime, particle) * seconds;
    if (sway != Vec2(0)) {
        const auto swayAt = [&](float age) {
            return Vec2(Swing(particle, age, swayFrequency, 0), Swing(particle, age, swayFrequency, 2));
        };
        // Adding only the change in the swing makes the particle start where it was born and needs
        // no stored offset.
        position += sway * particle.scale * (swayAt(particle.age + seconds) - swayAt(particle.age));
    }
    if (orbit != 0) {
        position = center + Rotated(position - center, orbit * seconds);
    }
    particle.position = {position, particle.position.z};
    particle.rotation += particle.spin * seconds;
    // The age advances last, because the curve and the sway above read it as it stood at the start
    // of the step.
    particle.age += seconds;
}

const Sprite* ParticleEffect::SpriteOf(const Particle& particle) const {
    if (sprites.empty()) {
        return nullptr;
    }
    const float share = animateSprites ? Clamp01(particle.age / particle.lifetime) : particle.character;
    // A share of 1 would index past the end: with four sprites, 0.5 picks index 2, and 1 gives 4,
    // which is held to 3.
    return sprites[std::min(static_cast<std::size_t>(share * sprites.size()), sprites.size() - 1)].Get().get();
}

void ParticleEffect::AddQuad(const Particle& particle, Mesh& mesh) const {
    const Sprite* sprite = SpriteOf(particle);
    Vec2 size =
        particle.size * FactorAt(sizeOverLifetime, particle) * (sprite ? sprite->size / sprite->size.x : Vec2(1));
    float angle = particle.rotation;
    if (alignToVelocity) {
        angle += AngleOf(particle.velocity);
        size.x += Length(particle.velocity) * FactorAt(speedOverLifetime, particle) * stretch;
    }
    if (tumble != 0) {
        // A negative height mirrors the quad, which still shows because both sides of a triangle
        // are drawn.
        size.y *= Swing(particle, particle.age, tumble, 4);
    }

    const std::size_t first = mesh.vertices.size();
    // The rectangle is laid out with the pivot at the origin, so that the turn below goes round
    // the pivot.
    mesh.AddRect(Rect::FromCorner(-size * (sprite ? sprite->pivot : Vec2(0.5f)), size),
                 sprite ? sprite->uv : Rect{Vec2(0), Vec2(1)},
                 particle.color * colorOverLifetime.Evaluate(particle.age / particle.lifetime));
    const Vec2 right = Direction(angle);
    // Only the vertices just added are turned and moved; quads already in the mesh stay put.
    for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) {
        const Vec2 offset = right * vertex.position.x + Perpendicular(right) * vertex.position.y;
        vertex.position = particle.position + Vec3(offset, 0);
    }
}

}  // namespace Tandwick
