#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Tandwick::RewardAnimations {

/// Clip events count time in frames of this rate.
constexpr float kClipFrameRate = 60;

/// Glides an animation onto a place, as the crown and the stars do onto their day.
void MoveOnto(const Ref<SceneObject>& self, const SceneObject& target, int framesDuration);

}  // namespace Tandwick::RewardAnimations
