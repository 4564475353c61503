/*
 * Each sample either extends the path under the candy's cursor or opens a new one.
 */
#include "Game/Shareables/CandyPathRecorder.h"

namespace Tandwick {

namespace {

constexpr float kMagicPathJumpFactor = 3.0f;

}  // namespace

void CandyPathRecorder::Sample(std::vector<CandyPath>& paths, Cursor& cursor, const CandyPathPoint& point) {
    const auto startPath = [&](CandyPath start) {
        cursor = paths.size();
        paths.push_back(std::move(start));
    };
    if (!cursor) {
        startPath({});
    } else {
        // A copy, since startPath may reallocate the paths that it came from.
        const CandyPathPoint last = paths[*cursor].back();
        const float distance = glm::distance(last.position, point.position);
        // Measured from the last stored point, so slow drift adds up until it counts.
        if (distance < m_animationMinNoticeableCandyMovement) {
            return;
        }
        if (IsJump(distance)) {
            startPath({});
        } else if (paths[*cursor].size() > kMaxPathPoints) {
            // Repeating the last point keeps the line joined across the split.
            startPath({last});
        }
    }
    paths[*cursor].push_back(point);
    m_lastMoveTime = point.time;
}

void CandyPathRecorder::SkipIdleTime(float simulatedTime) {
    const float latest = m_lastMoveTime + m_animationMaxTimeWithoutMovement;
    // With the last move at 2.0 and a limit of 0.5, simulated time 3.0 makes the skip 0.5, which
    // holds replay time at 2.5.
    if (ReplayTime(simulatedTime) > latest) {
        m_skippedAnimationTime = simulatedTime - latest;
    }
}

bool CandyPathRecorder::IsJump(float distance) const {
    return distance > m_animationStartNewPathThreshold * (hasMagicPaths ? kMagicPathJumpFactor : 1.0f);
}

}  // namespace Tandwick
