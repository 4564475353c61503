#pragma once

#include <functional>
#include <memory>

#include "Engine/Animation/AnimatedValue.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Wait.h"

namespace Tandwick {

class TweenState;

enum class LoopType { Restart, Yoyo };
BOOST_DESCRIBE_ENUM(LoopType, Restart, Yoyo)

/// A handle to a tween or a sequence made by the functions in Tweens.h. Copy it or drop it freely: the tween plays
/// on until it completes, is killed or loses its target, and from then on every call here does nothing.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

    /// A tween eases by OutQuad and a sequence is linear unless told otherwise.
    Tween SetEase(Ease ease) const;
    /// The curve is stretched over the duration.
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetTimeScale(float scale) const;
    Tween UseUnscaledTime(bool unscaled = true) const;
    /// Stays after it completes, so that it can be restarted.
    Tween KeepAlive() const;
    /// Also ends with `owner`. For callbacks that capture something that the target may outlive.
    Tween SetOwner(Ref<EngineObject> owner) const;

    /// Starts from this value, which is shown at once, and not from the value found when the delay ends.
    Tween From(AnimatedValue start) const;
    /// Jumps to the end value at once and plays back to the present one.
    Tween From() const;
    /// The end value is added to the start value.
    Tween SetRelative() const;
    /// Aims a running tween at a new end value.
    Tween SetEndValue(AnimatedValue end) const;

    /// Each replaces the callback set before. Completion is not reported for a tween that is killed.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnLoop(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    /// For sequences, which take over the tween they are given. Join starts it with the step added last.
    Tween Append(const Tween& tween) const;
    Tween Join(const Tween& tween) const;
    Tween Insert(float at, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(float at, Callback callback) const;

    Tween Play() const;
    Tween PlayBackwards() const;
    Tween Pause() const;
    /// Shows the start, and pauses there.
    Tween Rewind() const;
    Tween Restart() const;
    /// Jumps to the end now, running the callbacks on the way. An endless tween is left alone.
    void Complete() const;
    /// Stops where it is.
    void Kill() const;

    bool IsActive() const;
    bool IsPlaying() const;
    /// With the delay and all loops; 0 once it has ended.
    float Duration() const;

    /// Waits until it has completed or was killed.
    Wait operator co_await() const;

    /// For the engine's own use. Null once the tween has ended.
    std::shared_ptr<TweenState> State() const;

private:
    template <class Kind = TweenState, class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<TweenState> m_state;
};

}  // namespace Tandwick
