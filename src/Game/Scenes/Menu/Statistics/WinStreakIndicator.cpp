/*
 * Shows a streak's number on one of four looks, chosen by the kind of streak and whether it is
 * safe. The permission to shake lives in a runtime system rather than in a badge, so one call
 * changes it for all of them.
 */
#include "Game/Scenes/Menu/Statistics/WinStreakIndicator.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Text/Text.h"

namespace Tandwick {

REGISTER_COMPONENT(WinStreakIndicator);

namespace {

struct StreakAttention final : System {
    bool shouldShake = true;
};

}  // namespace

bool WinStreakIndicator::shouldShake() {
    return Runtime::Get<StreakAttention>().shouldShake;
}

void WinStreakIndicator::SetShouldShake(bool value) {
    Runtime::Get<StreakAttention>().shouldShake = value;
}

void WinStreakIndicator::SetDailyStreak(int streak, bool streakIsSafeDaily) {
    Show(streakIsSafeDaily ? *m_streakDailyStrong : *m_streakDailyWeak, streak);
}

void WinStreakIndicator::SetMedalsStreak(int streak, bool streakIsSafeMedal) {
    Show(streakIsSafeMedal ? *m_streakMedalStrong : *m_streakMedalWeak, streak);
}

void WinStreakIndicator::Show(const SceneObject& look, int streak) {
    // Looks are compared by address, so the one passed in must be among these four; otherwise all
    // of them would be switched off.
    for (const auto& each : {m_streakDailyStrong, m_streakDailyWeak, m_streakMedalStrong, m_streakMedalWeak}) {
        each->SetActive(each.Get() == &look);
    }
    look.GetInChildren<Text>(true)->text = std::to_string(streak);
    UpdateState(true);
}

void WinStreakIndicator::Shake() {
    // A hidden badge never shakes, even while shaking is allowed.
    if (shouldShake() && m_visualsContainer->IsActiveInHierarchy()) {
        m_streakIndicatorShake->Play();
    }
}

}  // namespace Tandwick
