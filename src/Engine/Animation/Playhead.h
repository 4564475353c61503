#pragma once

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
    Stride Advance(float seconds);
    /// Jumps without events.
    void Seek(float time);

    const BoundClip& Bound() const { return *m_bound; }
    float Time() const { return static_cast<float>(m_time); }
    /// In lengths of the clip, so it counts the loops too.
    float NormalizedTime() const;
    bool IsFinished() const { return m_isFinished; }
    void SetWrap(WrapMode wrap) { m_wrap = wrap; }

private:
    void Wrap(bool forwards);

    const BoundClip* m_bound;
    WrapMode m_wrap;
    double m_time = 0;
    /// The events before this one lie behind a playhead that moves forwards.
    size_t m_nextEvent = 0;
    int m_loops = 0;
    bool m_isReturning = false;
    bool m_mustWrap = false;
    bool m_isFinished = false;
};

}  // namespace Tandwick
