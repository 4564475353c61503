#pragma once

#include <cmath>

#include "Game/Haptic/HapticEmphasis.h"

namespace Tandwick {

/// How a turning rope wheel feels under the finger.
class RopeWheelFeedbacksConfig {
public:
    /// For one tick of winding, and for reaching the rope's shortest or longest.
    HapticEmphasis rotationHaptic;
    HapticEmphasis clampHaptic;

    /// Loaded once. What a debug page changes in it lasts until the game ends.
    static RopeWheelFeedbacksConfig& instance();

    /// The wheel ticks at every multiple of this angle.
    float rotationFeedbackDegreesThreshold() const { return m_rotationFeedbackDegreesThreshold; }
    void SetRotationFeedbackDegreesThreshold(float degrees) { m_rotationFeedbackDegreesThreshold = std::abs(degrees); }
    /// A jump of this much or more in one frame makes no tick.
    float degreesDeltaToIgnore() const { return m_degreesDeltaToIgnore; }
    void SetDegreesDeltaToIgnore(float degrees) { m_degreesDeltaToIgnore = std::abs(degrees); }

private:
    float m_rotationFeedbackDegreesThreshold = 35.0f;
    float m_degreesDeltaToIgnore = 45.0f;

    RECORD(RopeWheelFeedbacksConfig,
           (m_rotationFeedbackDegreesThreshold, m_degreesDeltaToIgnore, rotationHaptic, clampHaptic))
};

}  // namespace Tandwick
