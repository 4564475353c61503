/*
 * Turns calls on a tween handle into changes of the state behind it. The handle holds only a weak
 * pointer, and every change goes through Edit, which does nothing once the state is gone or no
 * longer alive. Most calls just set fields that TweenState reads when it next seeks; From, Rewind
 * and Complete act at once and may run setters or callbacks. The sequence calls hand the other
 * tween's state to SequenceTween. Nearly all return a handle to the same tween, so that calls can
 * be chained.
 */
#include "Engine/Animation/Tween.h"

#include <stdexcept>

#include "Engine/Animation/TweenState.h"
#include "Engine/Animation/TweenSystem.h"

namespace Tandwick {

std::shared_ptr<TweenState> Tween::State() const {
    auto state = m_state.lock();
    return state && state->IsAlive() ? state : nullptr;
}

// Runs the change on the state as the given kind. The wrong kind throws, but only while the tween
// is alive; an ended one is skipped before its kind is looked at.
template <class Kind, class Change>
Tween Tween::Edit(Change change) const {
    // Callbacks that the change runs may overwrite this very handle.
    const Tween self = *this;
    // The shared pointer keeps the state in existence until the change is done, even if a callback
    // kills the tween.
    if (const auto state = State()) {
        auto* const typed = dynamic_cast<Kind*>(state.get());
        if (!typed) {
            throw std::logic_error("Only a sequence has steps, and only a plain tween has values");
        }
        change(*typed);
    }
    return self;
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
    return Edit([&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Edit([&](TweenState& state) {
        // Any negative count means forever, and 0 is raised to 1, so that a tween plays at least
        // once.
        state.loops = count < 0 ? kForever : std::max(count, 1);
        state.loopType = type;
    });
}

Tween Tween::SetTimeScale(float scale) const {
    return Edit([&](TweenState& state) { state.timeScale = scale; });
}

Tween Tween::UseUnscaledTime(bool unscaled) const {
    return Edit([&](TweenState& state) { state.usesUnscaledTime = unscaled; });
}

Tween Tween::KeepAlive() const {
    return Edit([](TweenState& state) { state.isKeptAlive = true; });
}

Tween Tween::SetOwner(Ref<EngineObject> owner) const {
    return Edit([&](TweenState& state) { state.owner = owner; });
}

Tween Tween::From(AnimatedValue start) const {
    return Edit<ValueTween>([&](ValueTween& tween) { tween.StartFrom(start); });
}

Tween Tween::From() const {
    return Edit<ValueTween>([](ValueTween& tween) { tween.StartFromEnd(); });
}

Tween Tween::SetRelative() const {
    return Edit<ValueTween>([](ValueTween& tween) { tween.isRelative = true; });
}

Tween Tween::SetEndValue(AnimatedValue end) const {
    // Start and time played stay as they are: a linear tween from 0 to 10 that is halfway and gets
    // 20 next shows about 10. For a relative tween the new value is still an offset from the
    // start.
    return Edit<ValueTween>([&](ValueTween& tween) { tween.end = end.lanes; });
}

Tween Tween::OnStart(Callback callback) const {
    return Edit([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return Edit([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnLoop(Callback callback) const {
    return Edit([&](TweenState& state) { state.onLoop = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return Edit([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& tween) const {
    // A tween that has ended gives a null state, which Insert ignores.
    return Edit<SequenceTween>([&](SequenceTween& sequence) { sequence.Insert(sequence.Length(), tween.State()); });
}

Tween Tween::Join(const Tween& tween) const {
    return Edit<SequenceTween>([&](SequenceTween& sequence) { sequence.Insert(sequence.LastStart(), tween.State()); });
}

Tween Tween::Insert(float at, const Tween& tween) const {
    return Edit<SequenceTween>([&](SequenceTween& sequence) { sequence.Insert(at, tween.State()); });
}

Tween Tween::AppendInterval(float seconds) const {
    // The timer has no callback and only makes the sequence longer: 2 seconds appended to 3 give
    // 5. It also counts as the step added last, so a Join after it starts together with the
    // interval.
    return Edit<SequenceTween>([&](SequenceTween& sequence) { sequence.InsertTimer(sequence.Length(), seconds, {}); });
}

Tween Tween::AppendCallback(Callback callback) const {
    // A callback is a step of no length that completes as soon as the sequence reaches it. It can
    // run again once the sequence has gone back before it.
    return Edit<SequenceTween>(
        [&](SequenceTween& sequence) { sequence.InsertTimer(sequence.Length(), 0, std::move(callback)); });
}

Tween Tween::InsertCallback(float at, Callback callback) const {
    return Edit<SequenceTween>([&](SequenceTween& sequence) { sequence.InsertTimer(at, 0, std::move(callback)); });
}

Tween Tween::Play() const {
    return Edit([](TweenState& state) { state.direction = TweenState::Direction::Forwards; });
}

Tween Tween::PlayBackwards() const {
    return Edit([](TweenState& state) { state.direction = TweenState::Direction::Backwards; });
}

Tween Tween::Pause() const {
    return Edit([](TweenState& state) { state.direction = TweenState::Direction::Paused; });
}

Tween Tween::Rewind() const {
    // Seeking before the start undoes what was played and lets onStart run again the next time.
    // Pausing comes first, so that the tween stays there.
    return Pause().Edit([](TweenState& state) { state.Seek(TweenState::kBeforeStart); });
}

Tween Tween::Restart() const {
    // Play has to follow Rewind, which pauses. A tween that completed without KeepAlive is no
    // longer alive, and stays ended.
    return Rewind().Play();
}

void Tween::Complete() const {
    Edit([](TweenState& state) { state.Complete(); });
}

void Tween::Kill() const {
    Edit([](TweenState& state) { state.Kill(); });
}

bool Tween::IsActive() const {
    return State() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto state = State();
    return state && state->IsPlaying();
}

float Tween::Duration() const {
    const auto state = State();
    // Infinite for an endless tween.
    return state ? static_cast<float>(state->TotalLength()) : 0;
}

Wait Tween::operator co_await() const {
    // The condition holds a copy of the handle, which does not keep the tween alive. HasArrived is
    // asked as well because a tween that is kept alive, or is a step of a sequence, completes
    // without ending.
    const auto isOver = [tween = *this] {
        const auto state = tween.State();
        return !state || state->HasArrived();
    };
    return Wait(Runtime::Get<TweenSystem>().waiters, isOver, true);
}

}  // namespace Tandwick
