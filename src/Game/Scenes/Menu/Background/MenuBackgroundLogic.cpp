/*
 * Holds the current and previous menu pictures and the opacity that the previous one still has.
 * The month's cached picture is set at once, and later updates go through AnimateTo. BeginFade
 * raises the opacity to 1 after a delay, and OnUpdate brings it down to 0.
 */
#include "Game/Scenes/Menu/Background/MenuBackgroundLogic.h"

#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(MenuBackgroundLogic);

namespace {

/// Time for the new picture to arrive.
constexpr float kFadeDelay = 0.1f;
constexpr float kTransitionTime = 0.45f;

}  // namespace

void MenuBackgroundLogic::OnCreate() {
    ObjectTracker::Track(*this);
    auto& resource = Services::Get<IMonthlyContext>().menuBackground();
    resource.onResourceUpdated.Connect(*this, [this](const Asset<Sprite>& sprite) { AnimateTo(sprite); });
    Set(resource.cachedResource());
}

void MenuBackgroundLogic::OnUpdate() {
    // A full fade takes 0.45 s; after 0.225 s the opacity is 0.5.
    m_transitionAlpha = MoveTowards(m_transitionAlpha, 0.0f, Time::Delta() / kTransitionTime);
}

void MenuBackgroundLogic::Set(Asset<Sprite> sprite) {
    // A fade still waiting out its delay would otherwise replace this picture.
    m_pendingFade.Cancel();
    m_previousSprite = std::exchange(m_currentSprite, std::move(sprite));
    m_transitionAlpha = 0;
}

void MenuBackgroundLogic::AnimateTo(Asset<Sprite> spriteNew, Asset<Sprite> spriteOld) {
    m_pendingFade = Run(BeginFade(std::move(spriteNew), std::move(spriteOld)));
}

// The sprites are taken by value, since the task outlives the call that started it.
Task<> MenuBackgroundLogic::BeginFade(Asset<Sprite> spriteNew, Asset<Sprite> spriteOld) {
    co_await Seconds(kFadeDelay);
    m_transitionAlpha = 1;
    // Must read m_currentSprite before the next line overwrites it.
    m_previousSprite = spriteOld ? spriteOld : m_currentSprite;
    m_currentSprite = spriteNew;
}

}  // namespace Tandwick
