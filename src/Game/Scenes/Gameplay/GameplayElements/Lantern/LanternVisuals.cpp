/*
 * Turns the lantern's signals into its look: the empty or full picture, the candy inside, the glow
 * and the effects. All lanterns show a catch or release, but the effects play only at the one that
 * acted. The connections are kept for as long as the component is enabled.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Lantern/LanternVisuals.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Tweens.h"
#include "Game/Scenes/Gameplay/GameplayElements/Lantern/Lantern.h"
#include "Game/Scenes/Gameplay/GameplayElements/Lantern/LanternLight.h"
#include "Game/Scenes/Gameplay/GameplayElements/Lantern/LanternScalingCandy.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(LanternVisuals);

constexpr float kBounceSeconds = 0.5f;

}  // namespace

void LanternVisuals::OnEnable() {
    ShowFull(false);
    // Starts dark without any exit animation, since nothing has been released.
    SwitchOff();
    m_lanternLight->RandomizeJitterRate();
    WhileEnabled().Keep(m_lantern->onCaptureSomething.Connect(std::bind_front(&LanternVisuals::OnCapture, this)));
    WhileEnabled().Keep(m_lantern->onReleaseSomething.Connect([this](auto, bool active) { OnRelease(active); }));
    // Cuts short an exit still playing, as when the last target vanishes inside the lantern and
    // both signals come in one step.
    WhileEnabled().Keep(m_lantern->onTargetDestroyed.Connect([this] { SwitchOff(); }));
}

void LanternVisuals::OnCapture(const LanternTarget& target, bool activeLantern) {
    ShowFull(true);
    // The sprite is taken before the candy appears, so it never fades in with the look of an
    // earlier catch.
    m_candy->CopyLookOf(target.Object());
    m_candy->Enable();
    m_lanternLight->Enable();
    GameTweenHelpers::SimpleBounceIn(m_selfVisuals, kBounceSeconds);
    if (activeLantern) {
        m_onCapturedEffects->Play();
    }
}

void LanternVisuals::OnRelease(bool activeLantern) {
    ShowFull(false);
    // Candy and glow switch themselves off when their exits end.
    m_candy->PlayDisableAnimation();
    m_lanternLight->PlayDisableAnimation();
    // Unlike a catch, which bounces every lantern, a release bounces just the active one.
    if (activeLantern) {
        GameTweenHelpers::SimpleBounceOut(m_selfVisuals, kBounceSeconds);
        m_onReleasedEffects->Play();
    }
}

void LanternVisuals::ShowFull(bool full) {
    m_empty->SetActive(!full);
    m_full->SetActive(full);
}

void LanternVisuals::SwitchOff() {
    m_candy->Disable();
    m_lanternLight->Disable();
}

}  // namespace Tandwick
