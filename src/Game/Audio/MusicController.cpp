#include "Game/Audio/MusicController.h"

#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(MusicController);

void MusicController::OnStart() {
    if (IMonthlyContext* month = Services::TryGet<IMonthlyContext>()) {
        Follow(AudioMode::Menu, month->menuMusicAudioClip(), OnSameClip::PlayOn);
        Follow(AudioMode::Game, month->gameMusicAudioClip(), OnSameClip::PlayOn);
    }
}

}  // namespace Tandwick
