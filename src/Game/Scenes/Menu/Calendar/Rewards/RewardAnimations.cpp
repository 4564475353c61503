/*
 * Converts clip frames to seconds for an eased move in world space: 30 frames take half a second.
 */
#include "Game/Scenes/Menu/Calendar/Rewards/RewardAnimations.h"

#include "Engine/Animation/Tweens.h"

namespace Tandwick {

void RewardAnimations::MoveOnto(const Ref<SceneObject>& self, const SceneObject& target, int framesDuration) {
    Tweens::MoveInWorld(self, target.Position(), framesDuration / kClipFrameRate).SetEase(Ease::InOutQuad);
}

}  // namespace Tandwick
