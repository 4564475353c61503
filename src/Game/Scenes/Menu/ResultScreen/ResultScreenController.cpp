#include "Game/Scenes/Menu/ResultScreen/ResultScreenController.h"

#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(ResultScreenController);

void ResultScreenController::OnAwake() {
    ObjectTracker::Track(*this);
}

}  // namespace Tandwick
