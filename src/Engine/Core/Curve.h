#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Color.h"

namespace Tandwick {

class JsonReader;

/// A function of one number through a list of keys, constant outside them. A curve without keys is 0.
/// In data: a number, or keys `[time, value]` (joined straight) and `[time, value, slope]` or
/// `[time, value, inSlope, outSlope]` (joined smoothly).
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        /// Without a slope the curve heads straight for the neighbouring key.
        std::optional<float> inSlope;
        std::optional<float> outSlope;
    };

    Curve() = default;
    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {}

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }
    bool IsEmpty() const { return m_keys.empty(); }
    float EndTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

    void ReadJson(const JsonReader& json);

private:
    std::vector<Key> m_keys;
};

/// Colours blended along 0..1. A gradient without keys is white. In data: a colour, or keys `[time, colour]`.
class Gradient {
public:
    struct Key {
        float time = 0.0f;
        Color color;
    };

    Gradient() = default;
    /// The keys must be in order of time.
    explicit Gradient(std::vector<Key> keys) : m_keys(std::move(keys)) {}
    Gradient(Color start, Color end) : m_keys{{0.0f, start}, {1.0f, end}} {}

    Color Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }

    void ReadJson(const JsonReader& json);

private:
    std::vector<Key> m_keys;
};

}  // namespace Tandwick
