/*
 * Moves tweens through time and turns that time into values, callbacks and the steps of sequences.
 * Advance adds a frame's time and calls Seek, through which Complete and the steps of a sequence
 * go too. Seek works out the loop and the progress in it and passes them to Show, which a value
 * tween answers by blending and a sequence by seeking its steps. Callbacks may seek or kill the
 * same tween, so each seek takes a number and stops working once it is superseded.
 */
#include "Engine/Animation/TweenState.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Engine/Core/Log.h"

namespace Tandwick {
namespace {

/// By value, because a callback may replace itself.
void Call(Tween::Callback callback) {
    if (callback) {
        LogExceptions("a tween's callback", callback);
    }
}

}  // namespace

TweenState::TweenState(Ref<EngineObject> target, double length)
    : target(target), owner(target), m_length(std::max(length, 0.0)) {}

double TweenState::TotalLength() const {
    // A delay of 0.5 and 3 loops of 2 seconds give 6.5.
    return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + m_length * loops;
}

void TweenState::Advance() {
    const double step = (usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta()) * timeScale;
    // A tween that has yet to start seeks even when the step is 0, so it shows its start while
    // time stands still.
    if (IsPlaying() && (step > 0 || m_time < 0)) {
        Seek(std::max(m_time, 0.0) + (direction == Direction::Forwards ? step : -step));
    }
}

void TweenState::Complete() {
    if (loops != Tween::kForever) {
        Seek(TotalLength());
    }
}

void TweenState::Seek(double time) {
    time = time < 0 ? kBeforeStart : std::min(time, TotalLength());
    if (time == m_time || !IsAlive()) {
        return;
    }
    const std::uint32_t seek = ++m_seekCount;
    m_time = time;
    m_isComplete = false;
    if (time < delay) {
        if (std::exchange(m_isStarted, false)) {
            // Only a tween that had started is reset, when it goes back into its delay or before
            // its start.
            m_loop = 0;
            Reset();
        }
        return;
    }

    if (!std::exchange(m_isStarted, true)) {
        // Runs before Begin, so a start value that Begin reads includes what this callback
        // changes.
        Call(onStart);
    }
    // The checks that cost a lookup come last.
    if (!m_hasBegun && !IsSuperseded(seek)) {
        m_hasBegun = true;
        Begin();
    }
    const bool isAtEnd = time >= TotalLength() || m_length == 0;
    // With a delay of 0.5 and loops of 2 seconds, time 3.5 gives 1.5: one loop passed and the
    // second half done. At the end one loop fewer is passed, so that the last is shown at progress
    // 1 and Finish reports it. A length of 0 counts as the end and is never divided by.
    const double loopsPlayed = isAtEnd ? std::max(loops, 1) : (time - delay) / m_length;
    PassLoops(static_cast<int>(loopsPlayed) - (isAtEnd ? 1 : 0), seek);
    if (!IsSuperseded(seek)) {
        ShowLoop(static_cast<float>(loopsPlayed - m_loop));
    }
    if (onUpdate && !IsSuperseded(seek)) {
        Call(onUpdate);
    }
    // An endless tween of no length is at its end too, but must not finish.
    if (isAtEnd && loops != Tween::kForever && !IsSuperseded(seek)) {
        Finish();
    }
}

// Shows the end of every loop that is skipped and reports it, so a long step loses no onLoop. Yoyo
// does without the reset, as its next loop starts where the last one ended.
void TweenState::PassLoops(int loop, std::uint32_t seek) {
    while (m_loop < loop && !IsSuperseded(seek)) {
        ShowLoop(1);
        if (!IsSuperseded(seek)) {
            Call(onLoop);
        }
        if (!IsSuperseded(seek)) {
            ++m_loop;
            if (loopType == LoopType::Restart) {
                Reset();
            }
        }
    }
    // Going back lowers the loop without any callback.
    m_loop = std::min(m_loop, loop);
}

void TweenState::ShowLoop(float progress) {
    Show(loopType == LoopType::Yoyo && m_loop % 2 == 1 ? 1 - progress : progress);
}

void TweenState::Finish() {
    m_isComplete = true;
    Call(onLoop);
    Call(onComplete);
    // Unless a callback has restarted it.
    if (m_isComplete && !isKeptAlive && !isNested) {
        Kill();
    }
}

float TweenState::Shape(float progress) const {
    // A curve, if set, replaces the ease. One that ends at 4 is read at 2 for a progress of 0.5.
    return curve.IsEmpty() ? Eased(ease, progress) : curve.Evaluate(progress * curve.EndTime());
}

ValueTween::ValueTween(Ref<EngineObject> target, Getter get, Setter set, AnimatedValue end, float seconds)
    : TweenState(target, seconds), end(end.lanes), m_get(std::move(get)), m_set(std::move(set)) {
    ease = Ease::OutQuad;
}

void ValueTween::StartFrom(AnimatedValue start) {
    m_start = start.lanes;
    m_set(start);
}

void ValueTween::StartFromEnd() {
    // Read before StartFrom overwrites it. With 3 present and a relative end of 2 it jumps to 5
    // and plays to 3; the flag is cleared, as that 3 is no offset.
    const Vec4 present = m_get().lanes;
    StartFrom(std::exchange(isRelative, false) ? present + end : end);
    end = present;
}

void ValueTween::Begin() {
    if (!m_start) {
        m_start = m_get().lanes;
    }
}

void ValueTween::Show(float progress) {
    if (!m_start) {
        return;
    }
    if (offsets.empty()) {
        m_set(Blend(*m_start, isRelative ? *m_start + end : end, Shape(progress)));
        return;
    }
    // Each leg is eased by itself. With 4 offsets, progress 0.6 gives 2.4: the third leg, from
    // offsets[1] to offsets[2], at 0.4. Progress 1 gives 4, which the limit below keeps on the
    // last leg, at its end.
    const float legsDone = progress * static_cast<float>(offsets.size());
    const size_t leg = std::min(static_cast<size_t>(legsDone), offsets.size() - 1);
    const Vec4 from = leg == 0 ? Vec4(0) : offsets[leg - 1];
    m_set(*m_start + Blend(from, offsets[leg], Shape(legsDone - static_cast<float>(leg))));
}

void SequenceTween::Insert(double at, std::shared_ptr<TweenState> step) {
    if (!step) {
        return;
    }
    if (step->loops == Tween::kForever || step->isNested || step.get() == this) {
        throw std::logic_error("A sequence cannot take an endless tween, itself, or a step of another sequence");
    }
    step->isNested = true;
    m_lastStart = std::max(at, 0.0);
    // Taken once, so a delay or more loops given to the step later do not lengthen the sequence.
    m_length = std::max(m_length, m_lastStart + step->TotalLength());
    // The steps stay sorted by start, and those with the same start keep the order in which they
    // were added.
    m_steps.insert(std::ranges::upper_bound(m_steps, m_lastStart, {}, &Step::start), {m_lastStart, std::move(step)});
}

void SequenceTween::InsertTimer(double at, float seconds, Tween::Callback onComplete) {
    auto timer = std::make_shared<TweenState>(target, seconds);
    timer->onComplete = std::move(onComplete);
    Insert(at, std::move(timer));
}

void SequenceTween::Show(float progress) {
    // An ease may dip below 0, and a negative time would put even the first steps back before
    // their start.
    SeekSteps(std::max(Shape(progress), 0.0f) * m_length);
}

void SequenceTween::SeekSteps(double time) {
    // Going back, later steps undo their work first, so that the earliest has the last word.
    const bool isBackwards = time < std::exchange(m_shownTime, time);
    const std::uint32_t seek = SeekCount();
    for (size_t i = 0; i < m_steps.size() && !IsSuperseded(seek); ++i) {
        // Copied, as a callback may insert steps and so move the others in memory.
        const Step step = m_steps[isBackwards ? m_steps.size() - 1 - i : i];
        const double length = step.tween->TotalLength();
        // A step that lies ahead gets a negative time, which puts it before its start. One that is
        // over gets its exact length, as rounding could leave the difference just short of its
        // end.
        step.tween->Seek(time >= step.start + length ? length : time - step.start);
    }
}

}  // namespace Tandwick
