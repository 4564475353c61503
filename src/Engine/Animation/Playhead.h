#pragma once

#include <span>

#include "Engine/Animation/Pose.h"

namespace Tandwick {

/// A position in a clip. It moves in strides that halt at every event and at the end, so that a player sees the same
/// things in the same order however long its frames are.
class Playhead {
public:
    /// What one stride came to.
    struct Stride {
        /// The part of the offered time that it took, as a positive number.
        float seconds = 0;
        /// The events to call now, once the pose is shown.
        std::vector<const BoundCall*> events;
        /// It finished a loop or the whole clip.
        bool reachedEnd = false;

        /// Whether it stopped for something, and so may have left some of the time.
        bool IsHalt() const { return reachedEnd || !events.empty(); }
        /// Most strides come to no event, and call nothing.
        void CallEvents() const {
            if (!events.empty()) {
                CallEach();
            }
        }

    private:
        void CallEach() const;
    };

    /// At the start, or at the end if it is going to run backwards.
    Playhead(const BoundClip& clip, WrapMode wrap, bool fromEnd = false);

    /// Backwards for negative seconds.
    Stride Advance(float seconds) {
        // Most frames end before the next halt, with nothing to call.
        if (Glide(seconds)) {
            return {.seconds = std::abs(seconds)};
        }
        return AdvanceToHalt(seconds);
    }
    /// Moves as Advance would, if the seconds end before the next halt, and says whether they did; otherwise stays.
    bool Glide(float seconds) {
        if (m_isFinished || m_mustWrap || seconds == 0) {
            return false;
        }
        const bool forwards = (seconds > 0) != m_isReturning;
        const double step = std::abs(seconds);
        if (!(step < std::abs((forwards ? m_haltAhead : m_haltBehind) - m_time) - kTimeTolerance)) {
            return false;
        }
        m_time += forwards ? step : -step;
        return true;
    }
    /// Glides by each of the seconds in turn, each times `speed`, for as long as Glide would, adding the length of each
    /// glide to `glided`; gives how many it took. The same sums in the same order as one Glide a frame, without
    /// reading and writing the playhead at each.
    size_t GlideEach(std::span<const float> seconds, float speed, float& glided);
    /// Jumps without events.
    void Seek(float time);

    const BoundClip& Bound() const { return *m_bound; }
    float Time() const { return static_cast<float>(m_time); }
    /// In lengths of the clip, so it counts the loops too.
    float NormalizedTime() const;
    bool IsFinished() const { return m_isFinished; }
    void SetWrap(WrapMode wrap) { m_wrap = wrap; }

private:
    /// Frames that add up to a key's time but for rounding do reach it.
    static constexpr double kTimeTolerance = 1e-6;

    Stride AdvanceToHalt(float seconds);
    void Wrap(bool forwards);
    /// Keeps the halts on either side true whenever the next event changes.
    void FindHalts();

    const BoundClip* m_bound;
    WrapMode m_wrap;
    double m_time = 0;
    /// The events before this one lie behind a playhead that moves forwards.
    size_t m_nextEvent = 0;
    /// Where it halts next going forwards, at an event or the end, and going backwards, at an event or the start.
    double m_haltAhead = 0;
    double m_haltBehind = 0;
    int m_loops = 0;
    bool m_isReturning = false;
    bool m_mustWrap = false;
    bool m_isFinished = false;
};

}  // namespace Tandwick
