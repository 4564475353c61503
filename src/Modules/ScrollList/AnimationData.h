#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Math.h"

namespace Tandwick {

/// One running animation of a value, stepped by its owner. Curves that overshoot stop at the ends.
template <class T>
class AnimationData {
public:
    /// Replaces the one that was running.
    void Start(T from, T to, float duration, Ease ease) {
        m_from = from;
        m_to = to;
        m_currentTime = 0;
        m_totalTime = duration;
        m_ease = ease;
        m_isAnimating = true;
    }

    T Update(float deltaTime) {
        m_currentTime += deltaTime;
        return m_currentTime >= m_totalTime ? Finish() : Lerp(m_from, m_to, Eased(m_ease, m_currentTime / m_totalTime));
    }

    /// Stops, and gives the value that it was heading for.
    T Finish() {
        m_isAnimating = false;
        return m_to;
    }

    bool isAnimating() const { return m_isAnimating; }

private:
    T m_from{};
    T m_to{};
    float m_currentTime = 0;
    float m_totalTime = 0;
    Ease m_ease = Ease::Linear;
    bool m_isAnimating = false;
};

using AnimationDataVector2 = AnimationData<Vec2>;

}  // namespace Tandwick
