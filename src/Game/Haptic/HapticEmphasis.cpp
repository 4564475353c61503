/*
 * Draws an amplitude and a frequency independently, each from its own range, and plays them as one
 * emphasis.
 */
#include "Game/Haptic/HapticEmphasis.h"

#include "Engine/Core/Random.h"
#include "Platform/Haptics/Haptics.h"

namespace Tandwick {

void HapticEmphasis::Play() const {
    const float amplitude = Random::Range(minAmplitude, maxAmplitude, RandomStream::Cosmetic);
    const float frequency = Random::Range(minFrequency, maxFrequency, RandomStream::Cosmetic);
    Haptics::PlayEmphasis(amplitude, frequency);
}

}  // namespace Tandwick
