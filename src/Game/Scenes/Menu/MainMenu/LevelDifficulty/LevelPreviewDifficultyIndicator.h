#pragma once

#include "Engine/Scene/Component.h"
#include "Game/GameProgress/LevelDifficulty.h"
#include "Game/Levels/LevelDescription.h"

namespace Tandwick {

class DifficultyIndicatorAnimations;

/// The tag on today's card that says how hard the players are finding the level.
class LevelPreviewDifficultyIndicator final : public Component {
public:
    /// For a debug page: from now on, every load ends in this rating.
    static void SetCheatedDifficulty(LevelDifficulty difficulty);

    /// Loads the rating in the background, then slides in.
    void Initialize(const LevelDescription& level);
    /// Shows a rating and stores it as the last one seen. Unknown shows and stores nothing.
    void SetDifficulty(LevelDifficulty difficulty);
    /// Also gives up a load, as the card may be about to show another day.
    void DisableAll();

private:
    Task<> LoadDifficulty();

    Ref<SceneObject> m_easyState;
    Ref<SceneObject> m_mediumState;
    Ref<SceneObject> m_hardState;
    Ref<SceneObject> m_extremeState;
    Ref<DifficultyIndicatorAnimations> m_animations;
    LevelDescription m_levelDescription;
    TaskHandle m_loading;

    COMPONENT(LevelPreviewDifficultyIndicator, Component,
              (m_easyState, m_mediumState, m_hardState, m_extremeState, m_animations))
};

}  // namespace Tandwick
