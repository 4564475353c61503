/*
 * Fires animator triggers for the mission's entrance and for switching its content on or off. The
 * entrance is triggered directly, while the switch waits in a task if the animator's object is not
 * yet active in the hierarchy.
 */
#include "Game/Scenes/Menu/EventScreen/Mission/MissionAnimationController.h"

#include "Engine/Animation/Animator.h"

namespace Tandwick {

REGISTER_COMPONENT(MissionAnimationController);

namespace {

constexpr std::string_view kAppear = "Appear";
constexpr std::string_view kSetOn = "SetOn";
constexpr std::string_view kSetOff = "SetOff";

}  // namespace

void MissionAnimationController::PlayMissionAppear() {
    m_missionAnimator->SetTrigger(std::string(kAppear));
}

void MissionAnimationController::EnableMissionContent(bool enable) {
    const std::string trigger(enable ? kSetOn : kSetOff);
    if (m_missionAnimator->Object().IsActiveInHierarchy()) {
        m_missionAnimator->SetTrigger(trigger);
    } else {
        RunUntilDestroyed(FireWhenActive(trigger));
    }
}

// Takes the trigger by value, since the coroutine outlives the local string of its caller.
Task<> MissionAnimationController::FireWhenActive(std::string trigger) {
    co_await Until([this] { return m_missionAnimator->Object().IsActiveInHierarchy(); });
    m_missionAnimator->SetTrigger(std::move(trigger));
}

}  // namespace Tandwick
