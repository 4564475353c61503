#pragma once

#include "Engine/Core/Curve.h"

namespace Tandwick::AnimationCurveExtensions {

/// The curve's value when it is stretched, whatever its own length, over `maxTime`.
inline float EvaluateCustom(const Curve& curve, float currentTime, float maxTime) {
    constexpr float kShortestTime = 0.000001f;
    return curve.Evaluate(maxTime <= kShortestTime ? curve.EndTime() : currentTime / maxTime * curve.EndTime());
}

/// The same for a time that counts down.
inline float EvaluateCustomReverse(const Curve& curve, float timeLeft, float maxTime) {
    return EvaluateCustom(curve, maxTime - timeLeft, maxTime);
}

}  // namespace Tandwick::AnimationCurveExtensions
