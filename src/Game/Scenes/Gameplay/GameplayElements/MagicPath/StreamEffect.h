#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/SplinePath.h"

namespace Tandwick {

class AudioSourceFade;

/// A band that only looks and sounds: falling water. Whoever moves its key points calls RecalculateSplines.
class StreamEffect final : public SplinePath {
public:
    /// Stops the flow and its sound, or starts both.
    void SetPaused(bool paused);

private:
    void OnStart() override { RecalculateSplines(); }

    /// May be missing.
    Ref<AudioSourceFade> m_audio;

    COMPONENT(StreamEffect, SplinePath, (m_audio))
};

}  // namespace Tandwick
