#include "Engine/Animation/AnimationPlayer.h"

#include <limits>

namespace Tandwick {

/// Advances the enabled players in the order they were enabled, then resumes whoever waits for their endings.
class AnimationSystem final : public System {
public:
    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Animation) {
            return;
        }
        const size_t count = players.size();
        for (size_t i = 0; i < count; ++i) {
            if (AnimationPlayer* const player = players[i].Get()) {
                const float seconds = player->unscaledTime ? Time::UnscaledDelta() : Time::Delta();
                LogExceptions("an animation", [&] { player->Advance(seconds); });
            }
        }
        std::erase(players, Ref<AnimationPlayer>());
        waiters.ResumeFinished();
    }

    /// One that has left is empty until the end of the phase.
    std::vector<Ref<AnimationPlayer>> players;
    WaitList waiters;
};

Wait Ending::operator co_await() const {
    return Wait(Runtime::Get<AnimationSystem>().waiters, std::bind_front(&Ending::HasCome, *this), true);
}

Wait Ending::Elapsed(float early) const {
    if (!m_deadline) {
        return Seconds(0);
    }
    return Until([isCut = m_isCut, deadline = m_deadline->Sooner(early)] { return deadline.HasPassed() || isCut(); });
}

Ending AnimationPlayer::EndingOf(float length, float speed, std::function<bool()> hasCome,
                                 std::function<bool()> isCut) const {
    const float seconds = speed == 0 ? std::numeric_limits<float>::infinity() : length / std::abs(speed);
    return {std::move(hasCome), std::move(isCut), Deadline(unscaledTime ? &Time::UnscaledNow : &Time::Now, seconds)};
}

void AnimationPlayer::OnEnable() {
    Runtime::Get<AnimationSystem>().players.emplace_back(*this);
}

void AnimationPlayer::OnDisable() {
    std::ranges::replace(Runtime::Get<AnimationSystem>().players, Ref(*this), Ref<AnimationPlayer>());
}

}  // namespace Tandwick
