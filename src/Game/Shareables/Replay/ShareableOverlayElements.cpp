/*
 * ShowOverlayElements works out the timeline and speed, instantiates the figures, paths and marks,
 * and resets them to their starting look. Once started, OnUpdate advances a clock in replay time
 * and reveals whatever has come due. FinishAnimation jumps to the end of the marks and paths and
 * emits the signal, whether the clock ran out or a caller asked for it. ResetAnimation returns to
 * waiting, so another run needs StartReplayAnimation again.
 */
#include "Game/Shareables/Replay/ShareableOverlayElements.h"

#include "Engine/Core/Time.h"
#include "Engine/Text/Text.h"
#include "Game/Shareables/Replay/CandyPathVisual.h"
#include "Game/Shareables/Replay/ReplayFigures.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"

namespace Tandwick {

REGISTER_COMPONENT(ShareableOverlayElements);

void ShareableOverlayElements::ShowOverlayElements(std::shared_ptr<const ShareableInfo> info) {
    m_info = std::move(info);
    m_timeline = ReplayTimeline::Of(*m_info, m_firstCrossAppearDelay, m_nextCrossAppearDelay);
    // With a longest duration of 6 and a multiplier of 1, a finish time of 12 runs at speed 2,
    // while one of 3 would need only 0.5 and stays at 1.
    m_animationSpeed = std::max(m_animationSpeedMultiplier, m_timeline.finishTime / m_maxAnimationDuration);
    ShowCounter();
    BuildFigures();
    BuildPaths();
    BuildMarks();
    // Must follow the building, to hide the new marks and dim the new bouncers, and precede
    // FinishAnimation, which returns early while the finished flag is set.
    ResetAnimation();
    if (!m_showAnimation) {
        // Emits onAnimationFinished before this call returns, so listeners have to be connected
        // beforehand.
        FinishAnimation();
    }
}

void ShareableOverlayElements::ShowCounter() {
    m_allStarsVisuals->SetActive(m_info->allStarsCollected());
    m_notAllStarsVisuals->SetActive(!m_info->allStarsCollected());
    m_starsCounter->text = fmt::format("{}/{}", m_info->starsCollected(), m_info->starsTotal());
    // Shows at least one attempt, even if the recording counts none.
    m_attemptsCounter->UpdateArguments(std::max(m_info->attempts, 1));
}

void ShareableOverlayElements::BuildFigures() {
    m_glumph = m_glumphTemplate.Instantiate(m_figuresContainer);
    m_glumph->Object().SetLocalPosition(m_info->glumphPosition);
    if (m_info->hasWater) {
        m_waterTemplate.Instantiate(m_figuresContainer).SetLocalPosition(Vec2(0.0f, m_info->waterLevel));
    }
    for (const OneWayBouncerInfo& entry : m_info->oneWayBouncers) {
        ResultScreenBouncer& bouncer = m_bouncerTemplate.Instantiate(m_figuresContainer);
        bouncer.Object().SetLocalPosition(entry.position);
        bouncer.Object().SetLocalAngle(entry.angle);
        bouncer.SetWidth(entry.width);
        // Added in recording order, because OnUpdate takes each bouncer's time by the same index.
        m_bouncers.emplace_back(bouncer);
    }
}

void ShareableOverlayElements::BuildPaths() {
    if (!m_drawCandyPath) {
        return;
    }
    for (const CandyPath& path : m_info->candyPaths) {
        m_pathVisuals.emplace_back(m_candyPathTemplate.Instantiate(m_pathsContainer))->Init(path);
    }
}

void ShareableOverlayElements::BuildMarks() {
    for (const StarInfo& star : m_info->starsInfo) {
        // Even a star whose mark will never be shown gets one, which keeps the indices in line
        // with starsInfo and markTimes.
        SceneObject& mark = (star.collected() ? m_checkMarkTemplate : m_crossTemplate).Instantiate(m_marksContainer);
        mark.SetLocalPosition(star.position + m_starMarkOffset);
        m_checkMarks.emplace_back(mark);
    }
}

void ShareableOverlayElements::OnUpdate() {
    if (!m_info || !m_animationStarted || m_animationFinished) {
        return;
    }
    // At speed 2, a frame of 0.02 seconds moves replay time on by 0.04.
    const float time = m_currentAnimationTime += Time::Delta() * m_animationSpeed;
    if (time > m_timeline.finishTime) {
        FinishAnimation();
        return;
    }
    if (time > m_timeline.glumphBounceTime) {
        Cheer();
    }
    ShowMarksBefore(time);
    for (const Ref<CandyPathVisual>& path : m_pathVisuals) {
        path->UpdateAnimation(time);
    }
    for (std::size_t i = 0; i < m_bouncers.size(); ++i) {
        if (m_info->oneWayBouncers[i].time < time) {
            m_bouncers[i]->Activate();
        }
    }
}

void ShareableOverlayElements::FinishAnimation() {
    // The flag is set before the signal goes out, so a listener that calls this again does
    // nothing, and each run emits once.
    if (!m_info || std::exchange(m_animationFinished, true)) {
        return;
    }
    // The last cross is due exactly at the finish time, and the comparison is strict, so infinity
    // makes sure that it appears.
    ShowMarksBefore(std::numeric_limits<float>::infinity());
    Cheer();
    for (const Ref<CandyPathVisual>& path : m_pathVisuals) {
        path->FinishAnimation();
    }
    onAnimationFinished.Emit();
}

void ShareableOverlayElements::ResetAnimation() {
    m_animationStarted = m_animationFinished = m_glumphBounced = false;
    m_currentAnimationTime = 0.0f;
    for (const Ref<SceneObject>& mark : m_checkMarks) {
        mark->SetActive(false);
    }
    for (const Ref<CandyPathVisual>& path : m_pathVisuals) {
        path->Reset();
    }
    for (const Ref<ResultScreenBouncer>& bouncer : m_bouncers) {
        bouncer->Deactivate();
    }
}

void ShareableOverlayElements::ShowMarksBefore(float time) {
    for (std::size_t i = 0; i < m_checkMarks.size(); ++i) {
        // A star of an earlier try has a doodle instead.
        if (!m_info->starsInfo[i].collectedBeforeAndDisabled && m_timeline.markTimes[i] < time) {
            m_checkMarks[i]->SetActive(true);
        }
    }
}

void ShareableOverlayElements::Cheer() {
    // Called in each frame after the bounce time and again at the finish, but the mascot cheers
    // once until the next reset.
    if (!std::exchange(m_glumphBounced, true)) {
        m_glumph->OnPathAnimationFinished();
    }
}

}  // namespace Tandwick
