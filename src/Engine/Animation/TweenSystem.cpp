#include "Engine/Animation/TweenSystem.h"

#include "Engine/Animation/TweenState.h"
#include "Engine/Core/Log.h"

namespace Tandwick {
namespace {

bool IsDriven(const TweenState& tween) {
    return tween.IsAlive() && !tween.isNested;
}

}  // namespace

Tween TweenSystem::Add(std::shared_ptr<TweenState> tween) {
    return Tween(m_tweens.emplace_back(std::move(tween)));
}

std::vector<Tween> TweenSystem::Of(Ref<EngineObject> object) const {
    std::vector<Tween> found;
    for (const auto& tween : m_tweens) {
        if (IsDriven(*tween) && (tween->target == object || tween->owner == object)) {
            found.emplace_back(tween);
        }
    }
    return found;
}

void TweenSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) {
        System::OnPhase(phase);
        return;
    }
    // Tweens that callbacks make begin with the next frame.
    const size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState& tween = *m_tweens[i];
        try {
            if (IsDriven(tween)) {
                tween.Advance();
            }
        } catch (const std::exception& exception) {
            tween.Kill();
            Log::Exception(exception, "a tween");
        }
    }
    std::erase_if(m_tweens, [](const auto& tween) { return !IsDriven(*tween); });
    waiters.ResumeFinished();
}

}  // namespace Tandwick
