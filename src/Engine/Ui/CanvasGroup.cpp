/*
 * Folds the enabled groups from an object up through its parents into one state: alphas multiply,
 * and a flag stays true only if every group counted has it set.
 */
#include "Engine/Ui/CanvasGroup.h"

namespace Tandwick {

REGISTER_COMPONENT(CanvasGroup);

CanvasGroup::State CanvasGroup::StateOf(const SceneObject& object) {
    State state;
    for (const SceneObject* each = &object; each; each = each->Parent().Get()) {
        const Ref<CanvasGroup> group = each->Get<CanvasGroup>();
        if (!group || !group->IsEnabled()) {
            continue;
        }
        state.alpha *= Clamp01(group->alpha);
        state.interactable &= group->interactable;
        state.blocksRaycasts &= group->blocksRaycasts;
        // This group itself still counts; only those above it are left out.
        if (group->ignoreParentGroups) {
            break;
        }
    }
    return state;
}

}  // namespace Tandwick
