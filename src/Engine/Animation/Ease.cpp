#include "Engine/Animation/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Tandwick {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
/// Elastic curves swing with the overshoot as their amplitude, over periods of this share of the time.
constexpr float kElasticPeriod = 0.3f;
// An in-out form squeezes the shape into half the time, so it exaggerates to look the same.
constexpr float kInOutOvershoot = kOvershoot * 1.525f;
constexpr float kInOutElasticPeriod = kElasticPeriod * 1.5f;

/// The families, in the order in which Ease lists their in, out and in-out forms.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };
constexpr int kFormCount = 3;

float OutBounce(float t) {
    struct Arc {
        float end;
        float apex;
        float height;
    };
    constexpr float kSpan = 2.75f;
    constexpr std::array<Arc, 4> kArcs{
        {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kSpan, 2.625f, 0.984375f}}};
    const float x = t * kSpan;
    for (const Arc& arc : kArcs) {
        if (x < arc.end) {
            return (x - arc.apex) * (x - arc.apex) + arc.height;
        }
    }
    return 1;
}

/// A swing whose amplitude is the overshoot, with its phase shifted by period / 2 pi * asin(1 / amplitude). The out
/// form is not the in form turned over: it starts with the swing's own phase too, so OutElastic(0.1) is about 1.846.
float Elastic(Form form, float t) {
    const float period = form == Form::InOut ? kInOutElasticPeriod : kElasticPeriod;
    const float phase = period / (2 * kHalfTurn) * std::asin(1 / kOvershoot);
    const auto swingIn = [&](float x) {
        return -kOvershoot * std::exp2(10 * (x - 1)) * std::sin((x - 1 - phase) * 2 * kHalfTurn / period);
    };
    const auto swingOut = [&](float x) {
        return kOvershoot * std::exp2(-10 * x) * std::sin((x - phase) * 2 * kHalfTurn / period) + 1;
    };
    switch (form) {
        case Form::In:
            return swingIn(t);
        case Form::Out:
            return swingOut(t);
        case Form::InOut:
            return t < 0.5f ? swingIn(2 * t) / 2 : swingOut(2 * t - 1) / 2 + 0.5f;
    }
    return t;
}

float EaseIn(Family family, Form form, float t) {
    switch (family) {
        case Family::Sine:
            return 1 - std::cos(t * kHalfTurn / 2);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            return std::exp2(10 * (t - 1));
        case Family::Circ:
            return 1 - std::sqrt(1 - t * t);
        case Family::Elastic:
            return Elastic(Form::In, t);
        case Family::Back: {
            const float overshoot = form == Form::InOut ? kInOutOvershoot : kOvershoot;
            return t * t * ((overshoot + 1) * t - overshoot);
        }
        case Family::Bounce:
            return 1 - OutBounce(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress >= 1) {
        return 1;
    }
    if (progress <= 0 || ease == Ease::Step) {
        return 0;
    }
    if (ease == Ease::Linear) {
        return progress;
    }

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / kFormCount);
    const auto form = static_cast<Form>(index % kFormCount);
    if (family == Family::Elastic) {
        return Elastic(form, progress);
    }
    if (form == Form::In) {
        return EaseIn(family, form, progress);
    }
    if (form == Form::Out) {
        return 1 - EaseIn(family, form, 1 - progress);
    }
    return progress < 0.5f ? EaseIn(family, form, 2 * progress) / 2 : 1 - EaseIn(family, form, 2 - 2 * progress) / 2;
}

}  // namespace Tandwick
