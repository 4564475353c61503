/*
 * Switches the parts of the ribbon on and off for the messages derived from it, and keeps the
 * whole banner upright and within reach of the page's middle. A derived message picks a ribbon or
 * a score, may ask for a longer wait before the result screen, and plays its own clip.
 */
#include "Game/Scenes/Gameplay/Visuals/Celebration/CelebrationBanner.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Text/Text.h"
#include "Game/Scenes/Gameplay/GameWinConditions.h"
#include "Modules/Localization/LocalizedText.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

void CelebrationBanner::ShowRibbon(bool isGold, bool hasBottomBanner, bool isImprovement) {
    m_celebrationBannerCommon->SetActive(!isGold);
    m_celebrationBannerGold->SetActive(isGold);
    m_bottomBanner->SetActive(hasBottomBanner);
    m_improvedResultText->SetActive(isImprovement);
}

void CelebrationBanner::ShowScore(TextId title, std::string value, bool isNewBest) {
    // Sets the ribbon's parts anew, so it overrides an earlier ShowRibbon.
    ShowRibbon(isNewBest, isNewBest, isNewBest);
    m_celebrationLocalizedText->Object().SetActive(false);
    m_scoreTitle->SetIdentifier(std::move(title));
    m_scoreValue->text = std::move(value);
    for (const Ref<Text>& text : {m_scoreTitle->Object().Get<Text>(), m_scoreValue}) {
        text->Object().SetActive(true);
        text->color = isNewBest ? Color::Black() : Color::White();
    }
}

void CelebrationBanner::DelayResultScreen() const {
    for (GameWinConditions& conditions : ObjectTracker::Get<GameWinConditions>()) {
        conditions.RaiseAdditionalResultScreenDelay(m_bottomBannerExtraDelay);
    }
}

// The mascot may sit at an edge of the page, and gravity may have turned the view over.
void CelebrationBanner::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    const Quat upright = camera ? camera->Object().Rotation() : Object().Rotation();
    // Turning the offset with the camera keeps the banner on the same side of the mascot as the
    // player sees it.
    const Vec2 wanted = Object().Position() + upright * Vec3(m_offset, 0.0f);
    // With a reach of 3, a wanted x of 4.5 becomes 3 and one of -2 stays.
    m_visualsContainer->SetPosition(Vec3(glm::clamp(wanted, -m_reach, m_reach), 0.0f));
    m_visualsContainer->SetRotation(upright);
}

}  // namespace Tandwick
