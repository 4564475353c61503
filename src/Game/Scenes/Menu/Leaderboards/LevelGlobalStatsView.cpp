/*
 * Draws the share block: its tint, its message and the animated count from an old share to a new
 * one. The setters store the state and then either redraw at once through UpdateView or start
 * AnimateChange; both end in ShowMessage, which writes the colour and the text. Visibility is
 * separate and goes through the animator's flags. Show, Hide and UpdateView each cancel a running
 * count, so a count has to be started after them.
 */
#include "Game/Scenes/Menu/Leaderboards/LevelGlobalStatsView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Data/DataCheck.h"
#include "Engine/Data/EnumNames.h"
#include "Engine/Tasks/Wait.h"
#include "Engine/Ui/Image.h"
#include "Game/Scenes/Menu/Leaderboards/PercentageText.h"
#include "Modules/Localization/Localization.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"

namespace Tandwick {

REGISTER_COMPONENT(LevelGlobalStatsView);

namespace {

constexpr std::string_view kIsVisible = "IsVisible";
constexpr std::string_view kIsInstant = "IsInstant";

}  // namespace

// Equal steps from `from`, which is not itself in the list, with the last bounce landing on `to`
// whatever the rounding left over. From 60 to 90 in 4 bounces the step is 7.5, rounded to 8,
// giving 68, 76, 84, 90. `bounces` must be at least 1, as it is the divisor.
std::vector<int> LevelGlobalStatsView::BounceValues(int from, int to, int bounces) {
    const int step = static_cast<int>(std::nearbyint(static_cast<float>(to - from) / static_cast<float>(bounces)));
    std::vector<int> values;
    int current = from;
    for (int bounce = 0; bounce < bounces; ++bounce) {
        // The clamp stops a rounded-up step from passing the target: from 0 to 15 in 10 bounces
        // the step is 2, so the eighth value would be 16 and becomes 15, which ends the list
        // early.
        current = bounce == bounces - 1 ? to : std::clamp(current + step, std::min(from, to), std::max(from, to));
        values.push_back(current);
        if (current == to) {
            break;
        }
    }
    return values;
}

// GetColorInfo throws for a rating without colours, so each one is checked here. Unknown needs an
// entry too, because the not-completed state is drawn with it.
void LevelGlobalStatsView::Validate() const {
    for (const LevelDifficulty difficulty : {LevelDifficulty::Unknown, LevelDifficulty::Easy, LevelDifficulty::Medium,
                                             LevelDifficulty::Hard, LevelDifficulty::Extreme}) {
        if (std::ranges::find(m_colorsInfo, difficulty, &GlobalStatsColorInfo::levelDifficulty) == m_colorsInfo.end()) {
            throw DataError(fmt::format("There are no colours for {}", EnumName(difficulty)));
        }
    }
}

void LevelGlobalStatsView::OnEnable() {
    // A language change in the middle of a count ends it and shows the final share, which
    // m_percentage already holds.
    Localization::onLanguageChanged().Connect(WhileEnabled(), [this] { UpdateView(); });
    // Brings the animator back in line with m_isVisible, whatever its flag held before.
    m_animator->SetBool(kIsVisible, m_isVisible);
}

void LevelGlobalStatsView::OnButtonPressed() {
    if (onButtonClick) {
        onButtonClick();
    }
}

void LevelGlobalStatsView::StopAnimations() {
    m_changing.Cancel();
    Tweens::Kill(m_animationScaleTarget);
}

void LevelGlobalStatsView::Show(bool instantly) {
    StopAnimations();
    m_isVisible = true;
    // Set before the visible flag, so that it is already in place when that one triggers the
    // change. Hide leaves it as the last Show set it.
    m_animator->SetBool(kIsInstant, instantly);
    m_animator->SetBool(kIsVisible, true);
}

void LevelGlobalStatsView::Hide() {
    StopAnimations();
    m_isVisible = false;
    m_animator->SetBool(kIsVisible, false);
}

const GlobalStatsColorInfo& LevelGlobalStatsView::GetColorInfo(LevelDifficulty difficulty) const {
    const auto found = std::ranges::find(m_colorsInfo, difficulty, &GlobalStatsColorInfo::levelDifficulty);
    if (found == m_colorsInfo.end()) {
        throw std::runtime_error(fmt::format("The global stats have no colours for {}", EnumName(difficulty)));
    }
    return *found;
}

TextId LevelGlobalStatsView::MessageIdentifier() const {
    if (!m_isCompletedState) {
        return m_notCompletedIdentifier;
    }
    return m_difficulty == LevelDifficulty::Easy ? m_playersCompletedEasyIdentifier : m_playersCompletedIdentifier;
}

// Takes the percentage as an argument rather than from m_percentage, so that the count can show
// values in between. The not-completed message has no arguments and ignores it.
void LevelGlobalStatsView::ShowMessage(int percentage) {
    const GlobalStatsColorInfo& colors = GetColorInfo(m_difficulty);
    m_imageInside->color = colors.backgroundColor;
    if (!m_isCompletedState) {
        m_message->UpdateIdentifierAndArguments(MessageIdentifier(), std::vector<std::string>{});
        return;
    }
    m_message->UpdateIdentifierAndArguments(
        MessageIdentifier(), FormatPercentageText(percentage, colors.outlineMaterial, m_percentageTextSize));
}

void LevelGlobalStatsView::UpdateView() {
    StopAnimations();
    ShowMessage(m_percentage);
}

void LevelGlobalStatsView::SetNotCompletedState() {
    m_isCompletedState = false;
    m_difficulty = LevelDifficulty::Unknown;
    UpdateView();
}

void LevelGlobalStatsView::SetSomePlayersCompletedState(int percentage, LevelDifficulty difficulty) {
    m_isCompletedState = true;
    m_percentage = percentage;
    m_difficulty = difficulty;
    UpdateView();
}

void LevelGlobalStatsView::SetSomePlayersCompletedStateChanged(int oldPercent, int newPercent,
                                                               LevelDifficulty difficulty) {
    m_isCompletedState = true;
    // The new share is stored at once, before the count has reached it, so that any redraw shows
    // the final value.
    m_percentage = newPercent;
    m_difficulty = difficulty;
    StopAnimations();
    m_changing = Run(AnimateChange(oldPercent, newPercent, m_animationDuration, m_animationDelay));
}

// With the default timing, 60 to 90 first shows 60, then 68 after 0.5 seconds, 76 after 1.0, 84
// after 1.5 and 90 after 2.0. Each value pops the target to the maximum scale and eases it back to
// 1 within its step.
Task<> LevelGlobalStatsView::AnimateChange(int from, int to, float duration, float delay) {
    ShowMessage(from);
    if (delay > 0.0f) {
        co_await Seconds(delay);
    }
    const float stepTime = duration / static_cast<float>(m_animationBouncesCount);
    const std::vector<int> bounces = BounceValues(from, to, m_animationBouncesCount);
    for (const int shown : bounces) {
        ShowMessage(shown);
        // The previous bounce's tween may still be running and would go on writing the scale that
        // is set next.
        Tweens::Kill(m_animationScaleTarget);
        m_animationScaleTarget->SetLocalScale(m_animationMaxScale);
        Tweens::Scale(m_animationScaleTarget, 1.0f, stepTime).SetEase(m_animationBounceEase);
        // Nothing follows the last value, so the task ends without waiting while its tween plays
        // out.
        if (shown == to) {
            co_return;
        }
        co_await Seconds(stepTime);
    }
}

}  // namespace Tandwick
