/*
 * Moves a time through a clip, at most to the next halt, which is an event or the end in that
 * direction. AdvanceToHalt reports how much of the offered time it took and which events to call,
 * so a caller with time left has to advance again. The index of the next event and the two halts
 * belong together: whatever changes the index calls FindHalts afterwards.
 */
#include "Engine/Animation/Playhead.h"

namespace Tandwick {

void Playhead::Stride::CallEach() const {
    for (const BoundCall* event : events) {
        LogExceptions("a clip's event", [&] { event->Invoke(); });
    }
}

Playhead::Playhead(const BoundClip& clip, WrapMode wrap, bool fromEnd) : m_bound(&clip), m_wrap(wrap) {
    if (fromEnd) {
        m_time = clip.clip->Length();
        m_nextEvent = clip.calls.size();
    }
    FindHalts();
}

Playhead::Stride Playhead::AdvanceToHalt(float seconds) {
    // Time offered to a finished playhead counts as taken, so a loop that spends what is left
    // comes to an end.
    if (m_isFinished || seconds == 0) {
        return {.seconds = std::abs(seconds)};
    }
    // Until this call the time stayed at the end, so that the last pose could be shown. A time
    // above 0 means that the far end was reached, not the start.
    if (std::exchange(m_mustWrap, false)) {
        Wrap(m_time > 0);
    }
    const std::vector<Clip::Event>& events = m_bound->clip->Events();
    // Forwards means towards later times, so negative seconds on the way back of a ping-pong also
    // go forwards.
    const bool forwards = (seconds > 0) != m_isReturning;
    const auto hasEvent = [&] { return forwards ? m_nextEvent < events.size() : m_nextEvent > 0; };
    const auto eventTime = [&] { return events[forwards ? m_nextEvent : m_nextEvent - 1].time; };

    const double end = forwards ? m_bound->clip->Length() : 0;
    const double halt = forwards ? m_haltAhead : m_haltBehind;
    const double distance = std::abs(halt - m_time);
    // A step of 0.4999995 towards a halt 0.5 away is not below 0.499999, so it counts as arriving.
    if (std::abs(seconds) < distance - kTimeTolerance) {
        m_time += forwards ? std::abs(seconds) : -std::abs(seconds);
        return {.seconds = std::abs(seconds)};
    }

    // Taking over the halt itself, instead of adding the step, lets the comparison with the event
    // times hold exactly. Several events at one time are then all collected in this stride.
    m_time = halt;
    Stride stride{.seconds = std::min(static_cast<float>(distance), std::abs(seconds)), .reachedEnd = halt == end};
    while (hasEvent() && eventTime() == halt) {
        stride.events.push_back(&m_bound->calls[forwards ? m_nextEvent++ : --m_nextEvent]);
    }
    if (stride.reachedEnd) {
        // A clip of no length finishes in every wrap mode, since looping it would use up no time.
        m_isFinished = m_wrap == WrapMode::Once || m_bound->clip->Length() == 0;
        m_mustWrap = !m_isFinished;
    }
    FindHalts();
    return stride;
}

size_t Playhead::GlideEach(std::span<const float> seconds, float speed, float& glided) {
    if (m_isFinished || m_mustWrap) {
        return 0;
    }
    double time = m_time;
    float total = glided;
    size_t count = 0;
    for (; count < seconds.size(); ++count) {
        const float frame = seconds[count] * speed;
        if (frame == 0) {
            break;
        }
        const bool forwards = (frame > 0) != m_isReturning;
        const double step = std::abs(frame);
        // The negated comparison also ends the glide when a frame is not a number.
        if (!(step < std::abs((forwards ? m_haltAhead : m_haltBehind) - time) - kTimeTolerance)) {
            break;
        }
        time += forwards ? step : -step;
        total += std::abs(frame);
    }
    m_time = time;
    glided = total;
    return count;
}

void Playhead::Wrap(bool forwards) {
    ++m_loops;
    const std::vector<Clip::Event>& events = m_bound->clip->Events();
    if (m_wrap != WrapMode::PingPong) {
        m_time = forwards ? 0 : m_bound->clip->Length();
        m_nextEvent = forwards ? 0 : events.size();
        FindHalts();
        return;
    }
    // The events at the turning point have just been called.
    m_isReturning = !m_isReturning;
    // Going back looks at the event below the index. With events at 0.2 and 1 in a clip of length
    // 1, the index becomes 1, and the event at 0.2 is next.
    const auto atTurn = std::ranges::equal_range(events, Time(), {}, &Clip::Event::time);
    m_nextEvent = (forwards ? atTurn.begin() : atTurn.end()) - events.begin();
    FindHalts();
}

void Playhead::Seek(float time) {
    const std::vector<Clip::Event>& events = m_bound->clip->Events();
    m_time = Clamp(time, 0.0f, m_bound->clip->Length());
    // An event exactly at the new time still lies ahead: moving forwards calls it, moving
    // backwards passes over it.
    m_nextEvent = std::ranges::lower_bound(events, Time(), {}, &Clip::Event::time) - events.begin();
    m_mustWrap = false;
    m_isFinished = false;
    FindHalts();
}

void Playhead::FindHalts() {
    const std::vector<Clip::Event>& events = m_bound->clip->Events();
    m_haltAhead = m_nextEvent < events.size() ? events[m_nextEvent].time : m_bound->clip->Length();
    m_haltBehind = m_nextEvent > 0 ? events[m_nextEvent - 1].time : 0;
}

float Playhead::NormalizedTime() const {
    const float length = m_bound->clip->Length();
    return length > 0 ? static_cast<float>(m_loops) + Time() / length : static_cast<float>(m_isFinished);
}

}  // namespace Tandwick
