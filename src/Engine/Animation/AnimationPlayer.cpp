#include "Engine/Animation/AnimationPlayer.h"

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

void AnimationPlayer::OnEnable() {
    Runtime::Get<AnimationSystem>().players.emplace_back(*this);
}

void AnimationPlayer::OnDisable() {
    std::ranges::replace(Runtime::Get<AnimationSystem>().players, Ref(*this), Ref<AnimationPlayer>());
}

}  // namespace Tandwick
