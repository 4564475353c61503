/*
 * Drives the clocks derived from it: OnStart lets Begin decide whether the clock runs, and each
 * late update then hands the game time to Show until Stop.
 */
#include "Game/Scenes/Gameplay/Visuals/Timers/LevelTimer.h"

#include "Game/MoreLocalization/TimeSpanLocalization.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/Logic/GameTime.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

std::string LevelTimer::Format(float seconds) {
    return TimeSpanLocalization::ToLocalizedSeconds(seconds);
}

void LevelTimer::Stop() {
    // Must come before the flag is cleared, since Tick does nothing afterwards.
    Tick();
    m_isTicking = false;
}

void LevelTimer::OnStart() {
    const Ref<GameSceneController> controller = ObjectTracker::GetAny<GameSceneController>();
    // Without a controller Begin is not called, and the object is switched off.
    m_isTicking = controller && Begin(*controller);
    Object().SetActive(m_isTicking);
}

void LevelTimer::Tick() {
    if (m_isTicking) {
        Show(ObjectTracker::GetAny<GameTime>()->timeSinceGameStart());
    }
}

}  // namespace Tandwick
