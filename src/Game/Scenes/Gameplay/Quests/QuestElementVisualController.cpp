/*
 * Puts an effect into the level's container of effects at the level-space position of an object
 * and switches it on; without an effect or a tracked level it spawns nothing.
 */
#include "Game/Scenes/Gameplay/Quests/QuestElementVisualController.h"

#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

void QuestElementVisualController::SpawnInLevel(const Template<>& effect, const SceneObject& at) {
    const Ref<LevelInfo> level = ObjectTracker::GetAny<LevelInfo>();
    if (!effect || !level) {
        return;
    }
    SceneObject& spawned = effect.Instantiate(level->effectsContainer());
    spawned.SetLocalPosition(LevelSpace::PositionOf(at));
    spawned.SetActive(true);
}

}  // namespace Tandwick
