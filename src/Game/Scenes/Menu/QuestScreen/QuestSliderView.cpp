/*
 * Shows the quest's count as text and as a bar that covers only the current stage. Set stores a
 * start and an end stage and shows the start; PlayPendingTween later counts to the end, by way of
 * PlayStageChangeTween if the rank differs. Static display and running tweens alike end in
 * SetProgress, which keeps the bar's value and maximum for sliderShare.
 */
#include "Game/Scenes/Menu/QuestScreen/QuestSliderView.h"

#include <cmath>

#include "Engine/Animation/ProgressBar.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Text/CompositeFormat.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/Image.h"
#include "Game/Scenes/Menu/EventResult/RankStyles.h"

namespace Tandwick {

REGISTER_COMPONENT(QuestSliderView);

// A negative total is raised to 0 for the limit, since std::clamp needs ordered bounds. For a
// total of 10, 12.4 gives 10 and 2.5 gives 2.
std::string QuestSliderView::ProgressText(const std::string& format, float collected, int total) {
    // Rounds half to even, as the default rounding mode does.
    const float shown = std::nearbyint(std::clamp(collected, 0.0f, static_cast<float>(std::max(total, 0))));
    return CompositeFormat(format, static_cast<int>(shown), total);
}

// Within one rank and the same goals, 5 to 8 animates and 8 to 5 does not. If the total went from
// 30 to 40, it does not either.
bool QuestSliderView::ShouldAnimateFrom(const Stage& last, const Stage& current, bool animateDemotion) {
    if (last.rank != current.rank) {
        return last.rank < current.rank || animateDemotion;
    }
    return last.totalElements == current.totalElements && last.previousRankGoal == current.previousRankGoal &&
           last.collected < current.collected;
}

void QuestSliderView::Set(const Stage& current, const std::optional<Stage>& last) {
    m_from = current;
    m_hasStageChange = false;
    if (last) {
        m_from = *last;
        m_hasStageChange = last->rank != current.rank;
        // Within one rank the start takes over the current goals, so the text and bar keep one
        // scale throughout the count.
        if (!m_hasStageChange) {
            m_from.totalElements = current.totalElements;
            m_from.previousRankGoal = current.previousRankGoal;
        }
        m_from.collected = std::clamp(last->collected, 0.0f, static_cast<float>(std::max(m_from.totalElements, 0)));
    }
    m_sliderTween.Kill();
    m_hasPendingTween = m_from.collected != current.collected;
    m_to = current;
    // A tween killed during the badge change may have left the icon enlarged.
    m_sliderIcon->Object().SetLocalScale(m_iconInitialScale);
    const Stage& shown = m_hasPendingTween ? m_from : m_to;
    ShowStage(shown, shown.collected);
}

void QuestSliderView::PlayPendingTween() {
    if (!m_hasPendingTween) {
        ShowStage(m_to, m_to.collected);
        return;
    }
    m_hasPendingTween = false;
    m_sliderTween.Kill();
    if (m_hasStageChange) {
        PlayStageChangeTween();
    } else {
        m_sliderTween = CountTween(m_from.collected, m_to.collected, m_to);
    }
}

void QuestSliderView::PlayStageChangeTween() {
    const bool raised = m_from.rank < m_to.rank;
    // With stages of 0 to 20 and 20 to 50, a rise from 15 to 26 counts 15 to 20, switches to the
    // new stage with an empty bar, pulses the icon and counts 20 to 26. A fall from 26 to 15 runs
    // the other way, leaving by the lower goal and entering at the full total. Ranks in between
    // are not shown.
    const float fromEnd = static_cast<float>(raised ? m_from.totalElements : m_from.previousRankGoal);
    const float toStart = static_cast<float>(raised ? m_to.previousRankGoal : m_to.totalElements);
    const Ref<SceneObject> icon = m_sliderIcon->Object();
    m_sliderTween = Tweens::Sequence(*this)
                        .Append(CountTween(m_from.collected, fromEnd, m_from))
                        .AppendCallback([this, toStart] { ShowStage(m_to, toStart); })
                        .Append(Tweens::Scale(icon, m_iconInitialScale * m_badgeChangeScale, m_badgeChangeDuration)
                                    .SetEase(Ease::OutCubic))
                        .Append(Tweens::Scale(icon, m_iconInitialScale, m_badgeChangeDuration).SetEase(Ease::InCubic))
                        .Append(CountTween(toStart, m_to.collected, m_to));
}

Tween QuestSliderView::CountTween(float from, float to, const Stage& stage) {
    // The stage is captured by value because the tween goes on after this call. Without smooth
    // changes, text and bar both move in whole items.
    const auto show = [this, stage](float value) {
        const float shown = m_smoothSliderValueChanges ? value : std::round(value);
        SetProgress(shown, shown - static_cast<float>(stage.previousRankGoal), stage.totalElements,
                    stage.previousRankGoal);
    };
    return Tweens::Value(*this, from, to, m_tweenDuration, show).SetEase(Ease::OutCubic);
}

void QuestSliderView::ApplyVisuals(EventRankTypeId rank) {
    if (m_visuals.empty()) {
        return;
    }
    // A rank beyond the list uses the last look: with 3 looks, index 4 becomes 2. The empty check
    // above keeps size() - 1 from wrapping around.
    const QuestSliderVisualSetting& visual = m_visuals.at(std::min(RankIndex(rank), m_visuals.size() - 1));
    m_sliderIcon->sprite = visual.icon;
    m_sliderFillCenterImage->color = visual.fill;
    m_sliderFillRightImage->color = visual.fillRight;
}

void QuestSliderView::ShowStage(const Stage& stage, float collected) {
    ApplyVisuals(stage.rank);
    SetProgress(collected, collected - static_cast<float>(stage.previousRankGoal), stage.totalElements,
                stage.previousRankGoal);
}

void QuestSliderView::SetProgress(float collectedElement, float sliderValue, int totalElements, int previousRankGoal) {
    // The maximum is at least 1, so sliderShare never divides by zero. For 26 items between goals
    // 20 and 50, the maximum is 30, the value 6 and the share 0.2, while the text counts from zero
    // and uses 26 and 50.
    m_sliderMax = static_cast<float>(std::max(totalElements - previousRankGoal, 1));
    m_sliderValue = std::clamp(sliderValue, 0.0f, static_cast<float>(std::max(totalElements - previousRankGoal, 0)));
    m_sliderText->text = ProgressText(sliderTextFormat, collectedElement, totalElements);
    m_sliderFillRightImage->Object().SetActive(m_sliderValue > 0.0f);
    m_slider->SetShare(sliderShare());
}

std::string QuestSliderView::sliderText() const {
    return m_sliderText->text;
}

float QuestSliderView::sliderShare() const {
    return m_sliderValue / m_sliderMax;
}

}  // namespace Tandwick
