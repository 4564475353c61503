/*
 * Builds the row of points anew on each Init and keeps hold of the current level's point, which
 * PlayCurrentLevelCompletedAnimation ticks off later. Init has to store the type before it calls
 * ShowTitle, which reads it.
 */
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/LevelRunIndicator.h"

#include "Engine/Text/Text.h"
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/TutorialCounterIndicatorPoint.h"
#include "Modules/Localization/LocalizedText.h"

namespace Tandwick {

void LevelRunIndicator::Init(int currentLevelNumber, int totalLevels, CounterIndicatorType type, bool isNightMode) {
    Object().SetActive(true);
    m_type = type;
    m_backing->SetActive(!isNightMode);
    ShowTitle(isNightMode);

    m_pointsContainer->DestroyChildren();
    // The number is dropped only for an event tutorial of a single level, where there is nothing
    // to count.
    const bool hideNumber = type == CounterIndicatorType::EventTutorial && totalLevels == 1;
    for (int number = 1; number <= totalLevels; ++number) {
        auto& point =
            (isNightMode ? m_singlePointDarkenedTemplate : m_singlePointTemplate).Instantiate(m_pointsContainer);
        point.Init(number, currentLevelNumber, number == totalLevels, hideNumber);
        // Measured from the middle of the row. With a gap of 0.5, three levels lie at -0.5, 0 and
        // 0.5, and four at -0.75, -0.25, 0.25 and 0.75.
        const float fromMiddle = static_cast<float>(number) - static_cast<float>(totalLevels + 1) * 0.5f;
        point.Object().SetLocalPosition(Vec2(fromMiddle * m_pointsGap, 0.0f));
        if (number == currentLevelNumber) {
            m_currentLevelIndicator = point;
        }
    }
}

void LevelRunIndicator::ShowTitle(bool isNightMode) {
    if (isNightMode) {
        m_title->Object().Get<Text>()->color = m_darkendedColor;
    }
    // Only a plain event run goes without a title; an event tutorial shares the tutorial's text.
    m_title->Object().SetActive(m_type != CounterIndicatorType::Event);
    m_title->SetIdentifier(m_type == CounterIndicatorType::Practice ? "PROGRESS_BAR_PRACTICE"
                                                                    : "TUTORIAL_INDICATOR_TITLE");
}

void LevelRunIndicator::PlayCurrentLevelCompletedAnimation() {
    if (m_currentLevelIndicator) {
        m_currentLevelIndicator->PlayLevelCompletedAnimation();
    }
}

}  // namespace Tandwick
