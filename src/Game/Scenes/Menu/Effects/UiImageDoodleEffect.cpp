/*
 * Counts a timeout down and sets a new random rotation and scale when it runs out, starting with
 * the first update.
 */
#include "Game/Scenes/Menu/Effects/UiImageDoodleEffect.h"

#include "Engine/Core/Random.h"

namespace Tandwick {

REGISTER_COMPONENT(UiImageDoodleEffect);

namespace {

Vec3 RandomInCube() {
    RandomGenerator& random = Random::Generator(RandomStream::Cosmetic);
    return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
}

}  // namespace

void UiImageDoodleEffect::OnUpdate() {
    m_timeout -= Time::Delta();
    if (m_timeout > 0) {
        return;
    }
    m_timeout = m_interval;
    Object().SetLocalEulerAngles(RandomInCube() * Vec3(m_skewStrength, m_skewStrength, m_rotationStrength));
    // Strays from 1, not from the last pose, so changes don't add up: 0.04 gives 0.96 to 1.04.
    Object().SetLocalScale(1.0f + RandomInCube() * m_scaleStrength);
}

}  // namespace Tandwick
