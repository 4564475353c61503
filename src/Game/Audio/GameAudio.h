#pragma once

#include "Engine/Core/Signal.h"

/// Tells the game that the audio output was set up anew, as it is when headphones are unplugged.
namespace Tandwick::GameAudio {

/// Emitted with whether the device was changed.
Signal<bool>& OnAudioConfigurationChanged();
void CallAudioConfigurationChanged(bool deviceWasChanged);

/// Resets the output. Says whether it has a device afterwards.
bool Reload();

}  // namespace Tandwick::GameAudio
