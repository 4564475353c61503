/*
 * Turns the facts of a win into a ribbon, its texts and a clip. The ordinary ribbon is set up
 * first, and a pro mode score then replaces its words and colours where both of today's scores
 * exist.
 */
#include "Game/Scenes/Gameplay/Visuals/Celebration/CelebrationMessage.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Text/Text.h"
#include "Game/MoreLocalization/TimeSpanLocalization.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"

namespace Tandwick {

REGISTER_COMPONENT(CelebrationMessage);

void ShowAchievedTries(LocalizedTextWithArguments& text, int attempts) {
    text.UpdateIdentifierAndArguments(attempts == 1 ? "CELEBRATION_TRIES_SINGLE" : "CELEBRATION_TRIES_MANY", attempts);
}

void CelebrationMessage::AnimateAppearance(const Win& win) {
    if (const int count = std::ssize(m_celebrationTextByStars); count > 0) {
        // With three texts, a win with five stars takes index 2. An empty list leaves the text as
        // it is.
        m_celebrationLocalizedText->SetIdentifier(m_celebrationTextByStars[std::min(win.starsCollected, count - 1)]);
    }
    const bool isGold = win.starsCollected >= win.starsTotal && !win.isTutorial;
    const bool hasBottomBanner = (isGold || win.improvedResult) && !win.isTutorial;
    // A golden ribbon already has a bottom banner of its own right, so the note about an
    // improvement is kept for plain ones.
    ShowRibbon(isGold, hasBottomBanner, win.improvedResult && !isGold);
    m_achievedTriesText->Object().SetActive(isGold);
    ShowAchievedTries(*m_achievedTriesText, win.attempts);
    if (hasBottomBanner) {
        DelayResultScreen();
    }
    // Must come after ShowRibbon and the tries text, since the score overrides both.
    if (win.isProMode && !win.isTutorial && !win.todayLevelCurrentScore.isEmpty() &&
        !win.todayLevelBestScore.isEmpty()) {
        ShowProModeScore(win);
    }
    const bool isConfettiOnly = isGold && !win.isProMode;
    m_animation->Play(isConfettiOnly ? m_appearanceLightClip : m_appearanceClip);
}

void CelebrationMessage::ShowProModeScore(const Win& win) {
    const float time = win.todayLevelCurrentScore.completionTime;
    const float bestTime = win.todayLevelBestScore.completionTime;
    m_achievedTriesText->Object().SetActive(false);
    // Equalling the best time counts as a new best, but not with stars missing. In that case the
    // total score is shown.
    if ((time < bestTime || Approximately(time, bestTime)) && win.starsCollected >= win.starsTotal) {
        ShowScore("YELLOW_RIBBON_NEW_BEST_TIME", TimeSpanLocalization::ToLocalizedSeconds(bestTime), true);
    } else {
        ShowScore("CELEBRATION_TOTAL_SCORE", std::to_string(win.todayLevelCurrentScore.finalScore()), false);
    }
}

}  // namespace Tandwick
