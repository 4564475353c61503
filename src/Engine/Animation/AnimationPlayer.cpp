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
        ++m_phase;
        if (m_owedCount > 0) {
            m_owedScaled.push_back(delta);
            m_owedUnscaled.push_back(unscaledDelta);
        }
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

    /// A player that rests is owed each phase from the next one on. Gives that phase's number.
    std::uint64_t Owe() {
        if (m_owedCount++ == 0) {
            m_owedScaled.clear();
            m_owedUnscaled.clear();
            m_firstOwed = m_phase + 1;
        }
        return m_phase + 1;
    }

    /// The seconds, scaled or not, of each phase from `from` on that a player whose turn is `order` has missed: the
    /// phase under way too if its turn in it has passed.
    std::span<const float> Owed(std::uint64_t from, std::uint64_t order, bool isUnscaled) const {
        const auto place = std::ranges::lower_bound(m_turns, order, {}, &Turn::order);
        const bool takesThisTurn = m_next != kNotInPhase && static_cast<size_t>(place - m_turns.begin()) >= m_next;
        const std::uint64_t end = m_phase + (takesThisTurn ? 0 : 1);
        const std::vector<float>& seconds = isUnscaled ? m_owedUnscaled : m_owedScaled;
        return std::span(seconds).subspan(from - m_firstOwed, end > from ? end - from : 0);
    }

    /// A player is owed nothing more.
    void Settle() {
        if (--m_owedCount == 0) {
            m_owedScaled.clear();
            m_owedUnscaled.clear();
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
    /// The phase under way or the last one, counted from 1.
    std::uint64_t m_phase = 0;
    /// The seconds of each phase from m_firstOwed on, kept while any player is owed them.
    std::vector<float> m_owedScaled;
    std::vector<float> m_owedUnscaled;
    std::uint64_t m_firstOwed = 1;
    size_t m_owedCount = 0;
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
    PayOwed([](std::span<const float>) {});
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

void AnimationPlayer::RestOwed() {
    if (m_turnOrder == 0 || IsOwed()) {
        return;
    }
    m_owedFrom = Runtime::Get<AnimationSystem>().Owe();
    m_isOwedUnscaled = unscaledTime;
    Rest();
}

std::span<const float> AnimationPlayer::OwedSeconds() const {
    return Runtime::Get<AnimationSystem>().Owed(m_owedFrom, m_turnOrder, m_isOwedUnscaled);
}

void AnimationPlayer::Settle() {
    m_owedFrom = 0;
    Runtime::Get<AnimationSystem>().Settle();
    Wake();
}

}  // namespace Tandwick
