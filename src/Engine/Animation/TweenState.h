#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Animation/Tween.h"

namespace Tandwick {

/// What a Tween handle points to: a playhead with a delay, loops and callbacks. On its own it is a timer.
class TweenState {
public:
    enum class Direction { Paused, Forwards, Backwards };
    /// Any negative time: unlike 0, it has not yet reached a step of no length.
    static constexpr double kBeforeStart = -1;

    TweenState(Ref<EngineObject> target, double length);
    virtual ~TweenState() = default;

    /// Moves the playhead, with every callback that lies on the way forwards.
    void Seek(double time);
    void Advance();
    void Complete();
    void Kill() { m_isKilled = true; }

    /// Most tweens belong to their target, which then need not be looked up twice.
    bool IsAlive() const { return !m_isKilled && target && (owner == target || owner); }
    bool IsPlaying() const { return direction != Direction::Paused && !HasArrived(); }
    /// At the end that it plays towards.
    bool HasArrived() const { return direction == Direction::Backwards ? m_time < 0 : m_isComplete; }
    /// Of one loop.
    double Length() const { return m_length; }
    /// Infinite for an endless tween.
    double TotalLength() const;

    const Ref<EngineObject> target;
    Ref<EngineObject> owner;
    Ease ease = Ease::Linear;
    Curve curve;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float timeScale = 1;
    Direction direction = Direction::Forwards;
    bool usesUnscaledTime = false;
    bool isKeptAlive = false;
    /// A sequence drives it, and the system no longer does.
    bool isNested = false;
    Tween::Callback onStart;
    Tween::Callback onUpdate;
    Tween::Callback onLoop;
    Tween::Callback onComplete;

protected:
    /// Called once, when the delay is first over.
    virtual void Begin() {}
    /// Shows one loop at a progress in [0, 1], not yet eased.
    virtual void Show(float /*progress*/) {}
    /// Undoes the loop, ready for it to play again.
    virtual void Reset() {}

    float Shape(float progress) const;
    /// Changes with every seek, so that a seek can tell when a callback has started another.
    std::uint32_t SeekCount() const { return m_seekCount; }
    bool IsSuperseded(std::uint32_t seek) const { return seek != m_seekCount || !IsAlive(); }

    double m_length;

private:
    void PassLoops(int loop, std::uint32_t seek);
    void ShowLoop(float progress);
    void Finish();

    double m_time = kBeforeStart;
    int m_loop = 0;
    std::uint32_t m_seekCount = 0;
    bool m_hasBegun = false;
    bool m_isStarted = false;
    bool m_isComplete = false;
    bool m_isKilled = false;
};

/// Takes a property from one value to another, or through a list of offsets from where it was.
class ValueTween final : public TweenState {
public:
    using Getter = std::function<AnimatedValue()>;
    using Setter = std::function<void(AnimatedValue)>;

    ValueTween(Ref<EngineObject> target, Getter get, Setter set, AnimatedValue end, float seconds);

    void StartFrom(AnimatedValue start);
    void StartFromEnd();

    Vec4 end;
    bool isRelative = false;
    /// When there are any, they replace the end value, and the ease shapes each leg.
    std::vector<Vec4> offsets;

private:
    void Begin() override;
    void Show(float progress) override;
    void Reset() override { Show(0); }

    Getter m_get;
    Setter m_set;
    std::optional<Vec4> m_start;
};

/// Plays other tweens along its own time line.
class SequenceTween final : public TweenState {
public:
    explicit SequenceTween(Ref<EngineObject> owner) : TweenState(owner, 0) {}

    /// A null step is one that has ended already, and is left out.
    void Insert(double at, std::shared_ptr<TweenState> step);
    void InsertTimer(double at, float seconds, Tween::Callback onComplete);
    double LastStart() const { return m_lastStart; }

private:
    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    void Show(float progress) override;
    void Reset() override { SeekSteps(kBeforeStart); }
    void SeekSteps(double time);

    /// In order of their starts.
    std::vector<Step> m_steps;
    double m_lastStart = 0;
    double m_shownTime = kBeforeStart;
};

}  // namespace Tandwick
