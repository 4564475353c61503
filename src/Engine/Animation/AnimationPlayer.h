#pragma once

#include <functional>
#include <span>

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Wait.h"

namespace Tandwick {

/// The end of something that was set playing, to be awaited or ignored. Being stopped, replaced or destroyed ends it.
///
/// A clip can be awaited at two moments, which are a frame apart when it was set playing before the animation phase,
/// because its player then advances it by that whole frame. `co_await` resumes in the animation phase in which it
/// shows its last pose; `Elapsed()` resumes after the updates once its length has passed on its player's clock, as a
/// wait of Seconds of that length would, so that its last pose has been seen for a frame.
class Ending {
public:
    /// One that has come already.
    Ending() = default;
    explicit Ending(std::function<bool()> hasCome) : m_hasCome(std::move(hasCome)) {}
    /// One of a clip that plays until `deadline`; `isCut` says whether it was stopped, replaced or its player went.
    Ending(std::function<bool()> hasCome, std::function<bool()> isCut, Deadline deadline)
        : m_hasCome(std::move(hasCome)), m_isCut(std::move(isCut)), m_deadline(deadline) {}

    bool HasCome() const { return !m_hasCome || m_hasCome(); }
    /// Resumes in the animation phase in which the clip shows its last pose, or is cut.
    Wait operator co_await() const;
    /// Resumes after the updates once the clip's length at its speed has passed on its player's clock since it was set
    /// playing, less `early` seconds for a step that may begin while the clip ends; at once when the clip is cut. One
    /// that had come already, as for an empty clip, lasts until the next frame.
    Wait Elapsed(float early = 0) const;

private:
    std::function<bool()> m_hasCome;
    std::function<bool()> m_isCut;
    std::optional<Deadline> m_deadline;
};

/// The base of the components that play clips. They advance in the animation phase, and rest while disabled.
class AnimationPlayer : public Component {
public:
    /// Keeps going when the global time scale is 0.
    bool unscaledTime = false;

protected:
    /// The ending of a clip of so many seconds, set playing now at a speed, on this player's clock.
    Ending EndingOf(float length, float speed, std::function<bool()> hasCome, std::function<bool()> isCut) const;

    /// An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

    /// Leaves the animation phase while it has nothing to advance. Only a player whose Advance would do nothing until
    /// it wakes may rest.
    void Rest();
    /// Takes its turn again, in the order in which it was enabled, from this phase on if that turn is still to come.
    void Wake();
    /// Leaves the animation phase, called from Advance, while what its Advance does can only be seen and nothing that
    /// plays reads it, and is owed the seconds of each phase that it misses. Whatever would read it or change what it
    /// does first takes what it is owed.
    void RestOwed();
    bool IsOwed() const { return m_owedFrom != 0; }
    /// Hands `play` the seconds of each phase that it missed while resting owed, on its own clock and in order, and
    /// takes its turn again. Does nothing unless it rests owed.
    template <std::invocable<std::span<const float>> Play>
    void PayOwed(Play&& play) {
        if (IsOwed()) {
            play(OwedSeconds());
            Settle();
        }
    }

private:
    friend class AnimationSystem;

    virtual void Advance(float seconds) = 0;

    std::span<const float> OwedSeconds() const;
    /// Is owed nothing more.
    void Settle();

    /// Its turn in the animation phase, from when it was enabled; 0 while it is disabled.
    std::uint64_t m_turnOrder = 0;
    /// The first phase that it is owed, or 0, and whether it is owed unscaled seconds.
    std::uint64_t m_owedFrom = 0;
    bool m_isOwedUnscaled = false;

    COMPONENT(AnimationPlayer, Component, (unscaledTime))
};

}  // namespace Tandwick
