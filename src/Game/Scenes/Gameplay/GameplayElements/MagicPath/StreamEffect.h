#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/SplinePath.h"

namespace Tandwick {

class AudioSourceFade;

/// A band that only looks and sounds: falling water. Whoever moves its key points calls FollowKeyPoints.
class StreamEffect final : public SplinePath {
public:
    /// Stops the flow and its sound, or starts both.
    void SetPaused(bool paused);
    /// Bends the band to where its key points are now. As nothing but a picture shows it, a runtime that does not draw
    /// every frame bends it only before its next picture.
    void FollowKeyPoints();

private:
    void OnStart() override { FollowKeyPoints(); }
    void OnPrepareDraw() override;

    /// May be missing.
    Ref<AudioSourceFade> m_audio;

    /// Its key points have moved since the band was last bent.
    bool m_isBehind = false;

    COMPONENT(StreamEffect, SplinePath, (m_audio))
};

}  // namespace Tandwick
