#pragma once

#include "Engine/Scene/Component.h"
#include "Game/GameProgress/LevelDifficulty.h"
#include "Game/Levels/LevelDescription.h"

namespace Tandwick {

class DifficultyIndicatorAnimations;
class PlayerProgress;

/// The tag on today's card that says how hard the players are finding the level.
class LevelPreviewDifficultyIndicator final : public Component {
public:
    /// For a debug page: from now on, every load ends in this rating.
    static void SetCheatedDifficulty(LevelDifficulty difficulty);

    /// Loads the rating in the background, then slides in and stores it with the player as the last one seen.
    void Initialize(const LevelDescription& level, PlayerProgress& player);
    /// Also gives up a load, as the card may be about to show another day.
    void DisableAll();

private:
    Task<> LoadDifficulty();
    void ShowDifficulty(LevelDifficulty difficulty);

    Ref<SceneObject> m_easyState;
    Ref<SceneObject> m_mediumState;
    Ref<SceneObject> m_hardState;
    Ref<SceneObject> m_extremeState;
    Ref<DifficultyIndicatorAnimations> m_animations;
    LevelDescription m_levelDescription;
    TaskHandle m_loading;
    PlayerProgress* m_player = nullptr;

    COMPONENT(LevelPreviewDifficultyIndicator, Component,
              (m_easyState, m_mediumState, m_hardState, m_extremeState, m_animations))
};

}  // namespace Tandwick
