/*
 * Evaluates curves and colour gradients from lists of keys, and reads both from JSON. Each
 * Evaluate deals with an empty list first, then has KeysAround find the two keys to blend between.
 * That search is binary, so both readers end by refusing keys that are out of order.
 */
#include "Engine/Core/Curve.h"

#include "Engine/Core/Math.h"
#include "Engine/Data/Codec.h"

namespace Tandwick {
namespace {

/// The keys on either side of `time`; the same key twice when it lies outside them all.
template <class Key>
std::pair<const Key&, const Key&> KeysAround(const std::vector<Key>& keys, float time) {
    // Finds the first key later than `time`, so a key at exactly `time` is the left one. Of two
    // keys at the same time the second wins there, which makes a step. The list must not be empty.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return {next == keys.begin() ? *next : *(next - 1), next == keys.end() ? keys.back() : *next};
}

template <class Key>
void RequireTimeOrder(const std::vector<Key>& keys, const JsonReader& json) {
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) {
        json.Fail("keys must be in order of time");
    }
}

}  // namespace

Curve Curve::Constant(float value) {
    return Curve({Key{0.0f, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Curve({Key{startTime, startValue}, Key{endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({Key{startTime, startValue, 0.0f, 0.0f}, Key{endTime, endValue, 0.0f, 0.0f}});
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) {
        return 0.0f;
    }
    const auto [from, to] = KeysAround(m_keys, time);
    // Outside the keys both references name one key. Past this point from.time <= time < to.time,
    // so the span is never zero.
    if (&from == &to) {
        return from.value;
    }
    // A cubic Hermite segment, written as the straight line plus what the two slopes bend it by.
    const float span = to.time - from.time;
    const float rise = to.value - from.value;
    const float t = (time - from.time) / span;
    // How far the slope would overshoot the straight line across the whole span. From 0 to 1 with
    // flat ends both terms are -1, and t = 0.25 gives 0.25 + 0.1875 * (-0.75 + 0.25) = 0.156.
    const float leaving = from.outSlope ? *from.outSlope * span - rise : 0.0f;
    const float arriving = to.inSlope ? *to.inSlope * span - rise : 0.0f;
    return from.value + rise * t + t * (1.0f - t) * (leaving * (1.0f - t) - arriving * t);
}

void Curve::ReadJson(const JsonReader& json) {
    if (json.IsNumber()) {
        *this = Constant(json.As<float>());
        return;
    }
    m_keys.clear();
    for (const JsonReader& item : json.Items()) {
        Key& key = m_keys.emplace_back(Key{item[0].As<float>(), item[1].As<float>()});
        if (item.Size() > 2) {
            key.inSlope = item[2].As<float>();
            // With three entries the last one is item[2] again, so both sides share the slope.
            key.outSlope = item[item.Size() - 1].As<float>();
        }
    }
    RequireTimeOrder(m_keys, json);
}

Color Gradient::Evaluate(float time) const {
    if (m_keys.empty()) {
        return Color::White();
    }
    const auto [from, to] = KeysAround(m_keys, time);
    // Outside the keys both times are equal, InverseLerp gives 0 and the colour of that key comes
    // back.
    return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
}

void Gradient::ReadJson(const JsonReader& json) {
    m_keys.clear();
    if (json.IsString()) {
        m_keys.push_back({0.0f, json.As<Color>()});
        return;
    }
    for (const JsonReader& item : json.Items()) {
        m_keys.push_back({item[0].As<float>(), item[1].As<Color>()});
    }
    RequireTimeOrder(m_keys, json);
}

}  // namespace Tandwick
