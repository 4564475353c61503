/*
 * Both effectors blend from the maximum in the middle of the list to the minimum at its edge, and
 * use the distance's absolute value, so both sides look alike.
 */
#include "Modules/ScrollList/Effectors.h"

#include "Engine/Ui/CanvasGroup.h"

namespace Tandwick {

REGISTER_COMPONENT(AlphaEffector);
REGISTER_COMPONENT(ScaleEffector);

void AlphaEffector::OnCreate() {
    if (!m_target) {
        m_target = Object().Get<CanvasGroup>();
    }
    if (!m_target) {
        Log::Warning("The alpha effector of '{}' has no CanvasGroup to fade.", Object().Path());
    }
}

void AlphaEffector::UpdateDistance(float distance) {
    if (m_target) {
        // With the default range, a distance of -0.5 gives 0.7.
        m_target->alpha = Lerp(maxAlpha, minAlpha, std::abs(distance));
    }
}

void ScaleEffector::UpdateDistance(float distance) {
    (m_target ? *m_target : Object()).SetLocalScale(Lerp(maxScale, minScale, std::abs(distance)));
}

}  // namespace Tandwick
