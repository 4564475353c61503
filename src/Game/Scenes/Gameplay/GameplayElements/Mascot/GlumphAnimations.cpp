/*
 * Chooses the mascot's animation on a single track from events and from where the candies are
 * heading. Event listeners only raise flags, and OnUpdate turns those flags into animations and
 * sounds. OnLateUpdate refreshes the closeness flag, which the next OnUpdate reads. When an
 * animation ends, OnAnimationComplete moves on to its follow-up. The name of the playing animation
 * serves as the state, so no separate state variable has to be kept in step.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/GlumphAnimations.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Graphics/Camera.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/GlumphIdleVariety.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(GlumphAnimations);

constexpr int kTrack = 0;

}  // namespace

void GlumphAnimations::OnEnable() {
    // Or-ing keeps a flag that is already raised when a later event names another Glumph.
    EventBus::Listen<OnCandyEaten>(
        *this, [this](const OnCandyEaten& eaten) { m_candyEatenTrigger |= eaten.glumph == m_glumph; });
    EventBus::Listen<OnCandyDestroyed>(*this, [this] { m_candyDestroyedTrigger = true; });
    EventBus::Listen<OnStarCollected>(*this, [this] { m_starCollectedTrigger = true; });
}

void GlumphAnimations::OnStart() {
    m_skeleton->onComplete.Connect(*this, &GlumphAnimations::OnAnimationComplete);
    // A greeting may already be playing by now, and idle must not cut it off.
    if (m_skeleton->CurrentAnimation(kTrack) != m_animationNameHello) {
        SetAnimation(m_animationNameIdle, true);
    }
}

void GlumphAnimations::OnUpdate() {
    // Of several changes in one frame, the last wins. Each is decided by the animation that the frame began with,
    // which the first change overwrites.
    const std::string_view current = m_skeleton->CurrentAnimation(kTrack);
    const bool excited = current == m_animationNameExcited;
    const bool opensMouth = m_wholeCandyIsClose && (IsIdle(current) || excited);
    // Only the open loop can close. If the candy turns away during the opening, the mouth first
    // finishes opening and closes from the loop.
    const bool closesMouth = !m_wholeCandyIsClose && current == m_animationNameMouthOpenLoop;
    if (opensMouth) {
        PlayMouthOpenSound();
        SetAnimation(m_animationNameMouthOpening, false);
    }
    if (closesMouth) {
        PlayMouthCloseSound();
        SetAnimation(m_animationNameMouthClosing, false);
    }
    // The flag is cleared even if the cheer is skipped, so a star taken while a candy is close is
    // not cheered later.
    if (std::exchange(m_starCollectedTrigger, false) && !m_wholeCandyIsClose && !excited) {
        SetAnimation(m_animationNameExcited, false);
    }
    if (std::exchange(m_candyEatenTrigger, false)) {
        PlayGlumphChewingSound();
        SetAnimation(m_animationNameEating, true);
    }
    // Unlike the other flags, this one stays raised until he is on screen, so the sad animation
    // waits for him to be seen. Coming last, it also wins over eating in the same frame.
    if (m_candyDestroyedTrigger && IsVisibleOnScreen()) {
        m_candyDestroyedTrigger = false;
        PlayGlumphSadSound();
        SetAnimation(m_animationNameSadIntro, false);
    }
}

void GlumphAnimations::OnLateUpdate() {
    // Two distances stop the mouth from flapping at the border. With 4 and 6, a candy predicted at
    // 5 leaves a closed mouth closed and an open one open.
    m_wholeCandyIsClose =
        IsWholeCandyComing(m_wholeCandyIsClose ? m_candyPredictionDistanceFar : m_candyPredictionDistanceClose);
}

void GlumphAnimations::OnAnimationComplete(int, std::string_view name) {
    // Eating has no follow-up, and an animation that ends while it plays must not replace it.
    if (m_skeleton->CurrentAnimation(kTrack) == m_animationNameEating) {
        return;
    }
    if (name == m_animationNameSadIntro) {
        SetAnimation(m_animationNameSadLoop, true);
    } else if (name == m_animationNameMouthOpening) {
        SetAnimation(m_animationNameMouthOpenLoop, true);
    } else if (name == m_animationNameHello || name == m_animationNameMouthClosing || name == m_animationNameExcited) {
        SetAnimation(m_animationNameIdle, true);
    }
}

void GlumphAnimations::SetAnimation(std::string_view name, bool loop) {
    m_skeleton->SetAnimation(kTrack, name, loop);
}

bool GlumphAnimations::IsIdle(std::string_view animation) const {
    return animation == m_animationNameIdle || (m_idleVariety && m_idleVariety->IsIdleAnimation(animation));
}

bool GlumphAnimations::IsWholeCandyComing(float distance) const {
    return std::ranges::any_of(ObjectTracker::Get<Candy>(), [&](const Candy& candy) {
        if (!candy.isWhole()) {
            return false;
        }
        // Only the predicted place counts, so a candy that is near now but flying off fast may not
        // open the mouth.
        const Vec2 predicted = candy.materialPoint().PredictPosition(m_candyPredictionTime);
        return Distance(m_glumph->Object().LocalPosition2D(), predicted) <= distance;
    });
}

bool GlumphAnimations::IsVisibleOnScreen() const {
    const Ref<Camera> camera = Camera::Main();
    // Viewport coordinates run from 0 to 1 across the screen. Without a main camera he counts as
    // unseen.
    return camera && Rect{{0.0f, 0.0f}, {1.0f, 1.0f}}.Contains(camera->WorldToViewportPoint(Object().Position()));
}

void GlumphAnimations::PlayGreetingAnimation() {
    // Although set to loop, it plays through once, because OnAnimationComplete answers its first
    // end with idle.
    SetAnimation(m_animationNameHello, true);
    PlayGlumphHelloSound();
}

void GlumphAnimations::PlayMouthOpenSound() {
    m_mouthOpenSound->Play();
}

void GlumphAnimations::PlayMouthCloseSound() {
    m_mouthCloseSound->Play();
}

void GlumphAnimations::PlayGlumphSadSound() {
    m_sadSound->Play();
}

void GlumphAnimations::PlayGlumphHelloSound() {
    m_helloSound->Play();
}

void GlumphAnimations::PlayGlumphChewingSound() {
    // Nothing here lowers the flag again, so further candies are eaten without this sound.
    if (!std::exchange(m_chewingSoundPlayed, true)) {
        m_chewingSound->Play();
    }
}

}  // namespace Tandwick
