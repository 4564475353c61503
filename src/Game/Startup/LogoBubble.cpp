/*
 * The spawner counts down to its next bubble and draws its values at random; each bubble then
 * moves itself in a coroutine and destroys its own object.
 */
#include "Game/Startup/LogoBubble.h"

#include "Engine/Core/Random.h"

namespace Tandwick {
namespace {

float GetRandom(Vec2 range) {
    return Random::Range(range.x, range.y, RandomStream::Cosmetic);
}

}  // namespace

REGISTER_COMPONENT(LogoBubble);
REGISTER_COMPONENT(LogoBubbleSpawner);

void LogoBubble::Init(Vec2 position, float speed, float duration, float scale) {
    Run(Rise(position, speed, duration, scale));
}

Task<> LogoBubble::Rise(Vec2 start, float speed, float duration, float scale) {
    for (float time = 0.0f; time <= duration; time += Time::Delta()) {
        // Falls from 1 to 0: half a second into a duration of 2 it is 0.75, which shrinks both the
        // scale and the wobble to three quarters.
        const float left = 1.0f - InverseLerp(0.0f, duration, time);
        const float wobble = left * m_fluctuationHorizontal * std::sin(time * speed * m_fluctuationSpeed);
        Object().SetLocalScale(scale * left);
        Object().SetLocalPosition(start + speed * Vec2(wobble, time));
        co_await NextFrame();
    }
    Object().Destroy();
}

void LogoBubbleSpawner::OnUpdate() {
    m_timeTillSpawn -= Time::Delta();
    if (m_timeTillSpawn > 0.0f) {
        return;
    }
    // The interval starts afresh, dropping any overshoot, so a long frame still yields one bubble.
    m_timeTillSpawn = GetRandom(m_spawnIntervalVariation);
    const float x = Random::Range(-m_horizontalSize, m_horizontalSize, RandomStream::Cosmetic);
    const float speed = GetRandom(m_speedVariation);
    const float duration = GetRandom(m_durationVariation);
    m_bubbleTemplate.Instantiate(Object()).Init({x, 0.0f}, speed, duration, GetRandom(m_scaleVariation));
}

}  // namespace Tandwick
