/*
 * Asks the notepad's pencil in each update whether it has come down past this object, and stops
 * asking once it has. Until an environment is found the answer stays false.
 */
#include "Game/Scenes/Shared/IntroPencilAnimation/PencilPositionDependency.h"

#include "Game/Scenes/Shared/IntroPencilAnimation/IntroPencilAnimation.h"
#include "Game/Scenes/Shared/Notepad/NotepadEnvironment.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(PencilPositionDependency);

void PencilPositionDependency::OnUpdate() {
    const Ref<NotepadEnvironment> environment = ObjectTracker::GetAny<NotepadEnvironment>();
    if (m_pencilPositionPassed || !environment) {
        return;
    }
    if (!environment->pencilAnimation()) {
        // A page without a pencil is drawn from the start.
        m_pencilPositionPassed = true;
        return;
    }
    // Heights fall as the pencil draws: an object at 2 with an offset of 0.5 waits until the
    // pencil is at 1.5 or lower.
    m_pencilPositionPassed =
        environment->pencilAnimation()->HasDrawnDownTo(Object().Position().y - m_comparingPositionOffset);
}

}  // namespace Tandwick
