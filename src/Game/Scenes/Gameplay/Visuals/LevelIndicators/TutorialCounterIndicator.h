#pragma once

#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/LevelRunIndicator.h"

namespace Tandwick {

class Clip;

/// The row of a tutorial or practice run, which ticks the level off when the candy is eaten.
class TutorialCounterIndicator final : public LevelRunIndicator {
private:
    void OnEnable() override;
    void Celebrate();

    Asset<Clip> m_onLevelCompletedClip;

    COMPONENT(TutorialCounterIndicator, LevelRunIndicator, (m_onLevelCompletedClip))
};

}  // namespace Tandwick
