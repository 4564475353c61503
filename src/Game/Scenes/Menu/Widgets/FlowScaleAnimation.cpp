/*
 * Scales rows of objects in or out through a slight overshoot, each row starting a little after
 * the one before. Each play cancels the running sequences, sets the starting scale and builds new
 * sequences, with the touch blocker on until the last one completes. With reduced motion, both
 * directions skip the tweens and report their end at once. Disappearance does the same when the
 * game option for instant screens is on.
 */
#include "Game/Scenes/Menu/Widgets/FlowScaleAnimation.h"

#include "Engine/Animation/Tweens.h"
#include "Game/Orvane/OrvaneController.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(FlowScaleAnimation);

namespace {

constexpr float kOvershootScale = 1.1f;
/// The share of an element's time that it spends between nothing and the overshoot.
constexpr float kGrowingShare = 0.8f;

bool IsMotionReduced() {
    // The controller may not be registered; motion is then not reduced.
    OrvaneController* controller = Services::TryGet<OrvaneController>();
    return controller && controller->GetOptions().reduceMotionEnabled();
}

}  // namespace

void FlowScaleAnimation::PlayAppearance() {
    const auto finish = [this] {
        SetBlocking(false);
        onAppeared.Emit();
    };
    Cancel();
    if (IsMotionReduced()) {
        SetScales(1);
        finish();
        return;
    }
    SetScales(0);
    Animate(kGrowingShare, 1, finish);
}

void FlowScaleAnimation::PlayDisappearance() {
    const auto finish = [this] {
        // With the permanent setting, the blocker stays on after the animated exit, until the next
        // play cancels it.
        if (!m_permanentlyBlockTouchesOnDisappearance) {
            SetBlocking(false);
        }
        onDisappeared.Emit();
    };
    Cancel();
    if (IsMotionReduced() || GameOptions::instantScreenDisappearance) {
        // The scales are left alone here, so the elements stay as they were when the event goes
        // out.
        finish();
        return;
    }
    SetScales(1);
    Animate(1 - kGrowingShare, 0, finish);
}

void FlowScaleAnimation::Cancel() {
    for (const Tween& sequence : std::exchange(m_sequences, {})) {
        sequence.Kill();
    }
    SetBlocking(false);
}

void FlowScaleAnimation::SetScales(float scale) {
    for (const ObjectsLayer& row : m_rows) {
        for (const Ref<SceneObject>& object : row.objects) {
            object->SetLocalScale(scale);
        }
    }
}

// With the default times, an appearing element grows from 0 to 1.1 in 4/24 s and settles to 1 in
// another 1/24 s. The third row starts at 2/24 s and ends at 7/24 s. Disappearing swaps the
// shares: 1/24 s up, then 4/24 s down to 0.
void FlowScaleAnimation::Animate(float overshootAt, float endScale, const Tween::Callback& finish) {
    float delay = 0;
    for (const ObjectsLayer& row : m_rows) {
        for (const Ref<SceneObject>& object : row.objects) {
            m_sequences.push_back(
                Tweens::Sequence(*this)
                    .AppendInterval(delay)
                    .Append(Tweens::Scale(object, kOvershootScale, m_singleElementDuration * overshootAt))
                    .Append(Tweens::Scale(object, endScale, m_singleElementDuration * (1 - overshootAt))));
        }
        delay += m_delayBetweenElements;
    }
    // Without elements no sequence would ever complete, so the end is reported here.
    if (m_sequences.empty()) {
        finish();
        return;
    }
    SetBlocking(true);
    // All sequences move for the same time and delays grow by row, so the last one added is among
    // the last to end, and one callback is enough.
    m_sequences.back().OnComplete(finish);
}

void FlowScaleAnimation::SetBlocking(bool isBlocking) {
    if (m_touchBlocker) {
        m_touchBlocker->SetActive(isBlocking);
    }
}

}  // namespace Tandwick
