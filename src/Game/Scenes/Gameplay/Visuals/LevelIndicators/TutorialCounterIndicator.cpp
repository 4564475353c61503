#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/TutorialCounterIndicator.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Text/Text.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/TutorialCounterIndicatorPoint.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/Localization/LocalizedText.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(TutorialCounterIndicator);

constexpr float kLeastVisibleAlpha = 0.1f;

}  // namespace

void TutorialCounterIndicator::OnEnable() {
    EventBus::Listen<OnCandyEaten>(*this, &TutorialCounterIndicator::Celebrate);
}

void TutorialCounterIndicator::Celebrate() {
    const bool isLesson = Type() == CounterIndicatorType::Tutorial || Type() == CounterIndicatorType::Practice;
    if (isLesson && m_title->Object().Get<Text>()->color.a >= kLeastVisibleAlpha) {
        m_animation->Play(m_onLevelCompletedClip);
    }
}

}  // namespace Tandwick
