#pragma once

/// Rumble, on the first attached game controller that has it. Felt only while a HapticReceiver is enabled.
namespace Tandwick::Haptics {

/// Whether there is a device that can vary both the strength and the frequency of its rumble.
bool IsSupported();

/// One short knock. Both values go from 0 to 1.
void PlayEmphasis(float amplitude, float frequency);

}  // namespace Tandwick::Haptics
