#pragma once

#include "Game/GameProgress/LevelScoreRecord.h"
#include "Game/Scenes/Gameplay/Visuals/Celebration/CelebrationBanner.h"

namespace Tandwick {

class LocalizedTextWithArguments;

/// Writes "on the first try" or "in 7 tries".
void ShowAchievedTries(LocalizedTextWithArguments& text, int attempts);

/// The praise over the mascot when a level is won.
class CelebrationMessage final : public CelebrationBanner {
public:
    /// What there is to praise.
    struct Win {
        int starsCollected = 0;
        int starsTotal = 0;
        bool improvedResult = false;
        int attempts = 1;
        bool isTutorial = false;
        bool isProMode = false;
        LevelScoreRecord todayLevelCurrentScore{};
        LevelScoreRecord todayLevelBestScore{};
    };

    void AnimateAppearance(const Win& win);

private:
    void ShowProModeScore(const Win& win);

    /// Only confetti, for a win that the outro celebrates.
    Asset<Clip> m_appearanceLightClip;
    /// The last one also stands for any more stars.
    std::vector<TextId> m_celebrationTextByStars;
    Ref<LocalizedTextWithArguments> m_achievedTriesText;

    COMPONENT(CelebrationMessage, CelebrationBanner,
              (m_appearanceLightClip, m_celebrationTextByStars, m_achievedTriesText))
};

}  // namespace Tandwick
