/*
 * Relays audio output changes to the game through a signal held by a runtime system, logging each
 * one on the way.
 */
#include "Game/Audio/GameAudio.h"

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

namespace Tandwick::GameAudio {
namespace {

struct Hub final : System {
    Signal<bool> onChanged;
    // Connected to the public function, so a change from the output and a direct call are logged
    // and emitted alike.
    Subscription onOutputChanged = AudioOutput::OnConfigurationChanged().Connect(CallAudioConfigurationChanged);
};

}  // namespace

Signal<bool>& OnAudioConfigurationChanged() {
    return Runtime::Get<Hub>().onChanged;
}

void CallAudioConfigurationChanged(bool deviceWasChanged) {
    Log::Info("[GameAudio] Audio configuration changed. deviceWasChanged: {}", deviceWasChanged ? "True" : "False");
    OnAudioConfigurationChanged().Emit(deviceWasChanged);
}

bool Reload() {
    return AudioOutput::Reset();
}

}  // namespace Tandwick::GameAudio
