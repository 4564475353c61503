/*
 * Plays the entrance of a card's difficulty tag as one restartable sequence.
 */
#include "Game/Scenes/Menu/MainMenu/LevelDifficulty/DifficultyIndicatorAnimations.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Tandwick {

REGISTER_COMPONENT(DifficultyIndicatorAnimations);

void DifficultyIndicatorAnimations::PlayAnimation() {
    // Stops a run still in progress, so that two sequences don't move the container at once. Only
    // y is reset; x and z stay.
    m_sequence.Kill();
    Vec3 start = m_container->LocalPosition();
    start.y = m_yStartPosition;
    m_container->SetLocalPosition(start);
    m_sequence = Tweens::Sequence(*this)
                     .Append(Tweens::Fade(m_canvasGroup, 1.0f, m_fadeTime))
                     .Join(Tweens::MoveY(m_container, m_yFinishPosition, m_movementTime).SetEase(Ease::OutExpo));
}

}  // namespace Tandwick
