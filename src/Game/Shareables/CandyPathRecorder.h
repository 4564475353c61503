#pragma once

#include <optional>

#include "Engine/Data/Fields.h"
#include "Game/Shareables/ShareableInfo.h"

namespace Tandwick {

/// Cuts the candies' flights into paths, and keeps replay time, which stands still while they do.
class CandyPathRecorder {
public:
    /// Where one candy's flight has got to: the index of its path, once it has one.
    using Cursor = std::optional<std::size_t>;

    static constexpr std::size_t kMaxPathPoints = 1000;

    /// A magic path carries a candy faster than it otherwise flies, so it takes a longer jump to break its line.
    bool hasMagicPaths = false;

    float ReplayTime(float simulatedTime) const { return simulatedTime - m_skippedAnimationTime; }
    /// For each candy in each frame. The point is in replay time.
    void Sample(std::vector<CandyPath>& paths, Cursor& cursor, const CandyPathPoint& point);
    /// Once in each frame, after the samples.
    void SkipIdleTime(float simulatedTime);

private:
    bool IsJump(float distance) const;

    float m_animationMinNoticeableCandyMovement = 0.1f;
    float m_animationStartNewPathThreshold = 1.0f;
    float m_animationMaxTimeWithoutMovement = 0.5f;

    float m_skippedAnimationTime = 0.0f;
    /// Outlasts the candy that moved, or replay time would fall back when that one is eaten.
    float m_lastMoveTime = 0.0f;

    RECORD(CandyPathRecorder,
           (m_animationMinNoticeableCandyMovement, m_animationStartNewPathThreshold, m_animationMaxTimeWithoutMovement))
};

}  // namespace Tandwick
