/*
 * Hides a scene switch behind two animations. Cover() blocks scene activation, queues the switch
 * and starts the first animation; when that ends, the waiting event allows activation again. The
 * end animation needs two things, in whichever order they come: the start animation finished and
 * the loading reported as finished. Skeleton and clips report through the same two methods, so
 * either can drive the sequence.
 */
#include "Game/Scenes/Shared/Transitions/FullscreenTransition.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(FullscreenTransition);

namespace {

/// Time for the queue to take up the request.
constexpr float kFirstLoadCheckSeconds = 0.2f;
constexpr float kShortestPause = 0.001f;

}  // namespace

FullscreenTransition& FullscreenTransition::Cover(const Template<FullscreenTransition>& transitionTemplate,
                                                  const std::function<void()>& queueSwitch) {
    FullscreenTransition& transition = transitionTemplate.Instantiate();
    transition.m_autoDestroyWhenFinished = true;
    transition.Object().MakePersistent();

    // Blocked before the switch is queued, so that a quickly loaded scene can't show up before the
    // screen is covered. The handler that lifts the block is connected before the animation
    // starts.
    Scenes::SetAllowSceneActivation(false);
    transition.onTransitionAnimationWaiting.Connect(transition, [] { Scenes::SetAllowSceneActivation(true); });
    queueSwitch();

    transition.Run(transition.WaitForSceneLoad());
    transition.StartTransition();
    return transition;
}

void FullscreenTransition::OnCreate() {
    ObjectTracker::Track(*this);
    if (m_skeletalAnimation) {
        m_skeletalAnimation->onComplete.Connect(*this, &FullscreenTransition::OnSkeletalAnimationComplete);
    }
}

void FullscreenTransition::Validate() const {
    if (!m_skeletalAnimation && !(m_engineAnimation && m_engineAnimationStart && m_engineAnimationEnd)) {
        throw DataError("A transition needs a skeleton, or a player with both clips");
    }
}

void FullscreenTransition::StartTransition() {
    Play(m_animationStartName, m_engineAnimationStart);
}

void FullscreenTransition::OnStartAnimationFinished() {
    // When a skeleton and a clip both play, each may report its end. Just the first report counts,
    // so the event fires once.
    if (!std::exchange(m_startAnimationIsFinished, true)) {
        onTransitionAnimationWaiting.Emit();
        TryToFinish();
    }
}

void FullscreenTransition::OnEndAnimationFinished() {
    if (m_autoDestroyWhenFinished) {
        Object().Destroy();
    }
}

void FullscreenTransition::SetLoadingIsFinished(bool isFinished) {
    // Repeating the same value does nothing; otherwise a second true would start the end animation
    // over.
    if (std::exchange(m_loadingIsFinished, isFinished) != isFinished) {
        TryToFinish();
    }
}

Task<> FullscreenTransition::WaitForSceneLoad() {
    co_await Seconds(kFirstLoadCheckSeconds);
    co_await While(Scenes::IsSomeSceneCurrentlyLoading);
    if (m_extraPauseAfterSceneLoad > kShortestPause) {
        co_await Seconds(m_extraPauseAfterSceneLoad);
    }
    SetLoadingIsFinished(true);
}

void FullscreenTransition::OnSkeletalAnimationComplete(int, std::string_view name) {
    // The start name is compared first, so the two names must differ for the end to be recognised.
    if (name == m_animationStartName) {
        OnStartAnimationFinished();
    } else if (name == m_animationEndName) {
        OnEndAnimationFinished();
    } else {
        Log::Warning("Unknown transition animation finished ('{}'). Wut?", name);
    }
}

void FullscreenTransition::TryToFinish() {
    if (m_loadingIsFinished && m_startAnimationIsFinished) {
        Play(m_animationEndName, m_engineAnimationEnd);
    }
}

void FullscreenTransition::Play(const std::string& animationName, const Asset<Clip>& clip) {
    if (m_skeletalAnimation) {
        m_skeletalAnimation->SetAnimation(0, animationName, false);
    }
    if (m_engineAnimation) {
        m_engineAnimation->SetAndAutoPlay(clip);
    }
}

}  // namespace Tandwick
