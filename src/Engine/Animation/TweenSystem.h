#pragma once

#include <memory>
#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Runtime.h"

namespace Tandwick {

/// Owns the tweens and advances them once a frame, in the order they were made.
class TweenSystem final : public System {
public:
    Tween Add(std::shared_ptr<TweenState> tween);
    /// Those that animate or belong to the object, leaving out the steps of sequences.
    std::vector<Tween> Of(Ref<EngineObject> object) const;

    void OnPhase(FramePhase phase) override;

    /// Resumed in the frame in which their tweens end.
    WaitList waiters;

private:
    std::vector<std::shared_ptr<TweenState>> m_tweens;
};

}  // namespace Tandwick
