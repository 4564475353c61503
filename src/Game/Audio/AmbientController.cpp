/*
 * Ties the Menu track to the month's ambient clip, which starts over on an update if that track is
 * current; without a monthly context, no clip is followed.
 */
#include "Game/Audio/AmbientController.h"

#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(AmbientController);

void AmbientController::OnStart() {
    if (IMonthlyContext* month = Services::TryGet<IMonthlyContext>()) {
        Follow(AudioMode::Menu, month->menuAmbientAudioClip(), OnSameClip::Restart);
    }
}

}  // namespace Tandwick
