#include "Engine/Animation/AnimationPlayer.h"

#include <limits>

namespace Tandwick {

/// Advances the enabled players in the order they were enabled, leaving out those that rest, then resumes whoever
/// waits for their endings.
class AnimationSystem final : public System {
public:
    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Animation) {
            System::OnPhase(phase);
            return;
        }
        // Players enabled during the phase wait for the next one. A frame's times are set as it begins.
        const std::uint64_t lastTurn = m_lastTurn;
        const float delta = Time::Delta();
        const float unscaledDelta = Time::UnscaledDelta();
        for (m_next = 0; m_next < m_turns.size() && m_turns[m_next].order <= lastTurn;) {
            if (AnimationPlayer* const player = m_turns[m_next++].player.Get()) {
                const float seconds = player->unscaledTime ? unscaledDelta : delta;
                LogExceptions("an animation", [&] { player->Advance(seconds); });
            }
        }
        m_next = kNotInPhase;
        std::erase_if(m_turns, [](const Turn& turn) { return turn.player.IsEmpty(); });
        waiters.ResumeFinished();
    }

    /// Gives a player that is enabled its turn, after everyone's who has one.
    std::uint64_t Enroll(AnimationPlayer& player) {
        m_turns.push_back({++m_lastTurn, Ref(player)});
        return m_lastTurn;
    }

    /// Takes a player's turn back in its place, or gives it up. Turns that are given up are left empty until the end
    /// of the phase.
    void SetTurn(std::uint64_t order, Ref<AnimationPlayer> player) {
        const auto place = std::ranges::lower_bound(m_turns, order, {}, &Turn::order);
        if (place != m_turns.end() && place->order == order) {
            place->player = std::move(player);
        } else if (!player.IsEmpty()) {
            const auto index = static_cast<size_t>(place - m_turns.begin());
            m_turns.insert(place, {order, std::move(player)});
            // A turn that comes back before the one to be taken next waits, as it would have, for the next phase.
            if (m_next != kNotInPhase && index < m_next) {
                ++m_next;
            }
        }
    }

    WaitList waiters;

private:
    struct Turn {
        std::uint64_t order;
        Ref<AnimationPlayer> player;
    };

    static constexpr size_t kNotInPhase = std::numeric_limits<size_t>::max();

    /// In the order of enabling.
    std::vector<Turn> m_turns;
    std::uint64_t m_lastTurn = 0;
    /// The turn that is taken next in the phase under way.
    size_t m_next = kNotInPhase;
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
    m_turnOrder = Runtime::Get<AnimationSystem>().Enroll(*this);
}

void AnimationPlayer::OnDisable() {
    Runtime::Get<AnimationSystem>().SetTurn(std::exchange(m_turnOrder, 0), {});
}

void AnimationPlayer::Rest() {
    if (m_turnOrder != 0) {
        Runtime::Get<AnimationSystem>().SetTurn(m_turnOrder, {});
    }
}

void AnimationPlayer::Wake() {
    if (m_turnOrder != 0) {
        Runtime::Get<AnimationSystem>().SetTurn(m_turnOrder, Ref(*this));
    }
}

}  // namespace Tandwick
