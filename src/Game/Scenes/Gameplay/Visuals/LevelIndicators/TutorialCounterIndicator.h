#pragma once

#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/LevelRunIndicator.h"

namespace Tandwick {

class Clip;

/// The row of a tutorial or practice run, which ticks the level off when the candy is eaten. In an event level it
/// waits for the notifications on show and in the queue first.
class TutorialCounterIndicator final : public LevelRunIndicator {
private:
    void OnEnable() override;
    void Celebrate();
    /// In seconds.
    static float NotificationSecondsAhead();
    /// Not over a title that has faded away.
    void PlayCelebration(bool isTitleShown);

    Asset<Clip> m_onLevelCompletedClip;

    COMPONENT(TutorialCounterIndicator, LevelRunIndicator, (m_onLevelCompletedClip))
};

}  // namespace Tandwick
