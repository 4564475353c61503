#include "Engine/Animation/Tweens.h"

#include "Engine/Animation/Property.h"
#include "Engine/Animation/TweenState.h"
#include "Engine/Animation/TweenSystem.h"
#include "Engine/Core/Random.h"
#include "Engine/Geometry/Spline.h"
#include "Engine/Scene/RectTransform.h"

namespace Tandwick::Tweens {
namespace {

constexpr glm::bvec3 kX{true, false, false};
constexpr glm::bvec3 kY{false, true, false};
constexpr glm::bvec3 kXY{true, true, false};
constexpr glm::bvec3 kXYZ{true, true, true};

/// One vector of a transform.
struct Access {
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};

constexpr Access kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Access kWorldPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Access kAnchoredPosition{&SceneObject::Offset, &SceneObject::SetOffset};
constexpr Access kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Access kAngles{&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles};

Tween Start(std::shared_ptr<TweenState> state) {
    return Runtime::Get<TweenSystem>().Add(std::move(state));
}

/// Writes only its own axes, so that other tweens may have the rest.
Tween Transform(Ref<SceneObject> object, Access access, glm::bvec3 axes, AnimatedValue to, float seconds) {
    const auto get = [=] { return AnimatedValue((*object.*access.get)()); };
    const auto set = [=](AnimatedValue value) {
        (*object.*access.set)(glm::mix((*object.*access.get)(), value.As<Vec3>(), axes));
    };
    return Custom(object, get, set, to, seconds);
}

/// The same angle, within half a turn of `goal`.
float AngleNear(float angle, float goal) {
    return goal - DeltaAngle(angle, goal);
}

/// At least out and back.
int SwingCount(const ValueTween& tween, int vibrato) {
    return std::max(static_cast<int>(vibrato * tween.Length()), 2);
}

/// Fills in offsets that shrink from the end value to nothing; `direction` scales each.
Tween AsSwings(const Tween& handle, int vibrato, const std::function<Vec4(int swing)>& direction) {
    if (const auto tween = std::dynamic_pointer_cast<ValueTween>(handle.State())) {
        const int count = SwingCount(*tween, vibrato);
        for (int swing = 0; swing + 1 < count; ++swing) {
            tween->offsets.push_back(tween->end * direction(swing) * (1 - static_cast<float>(swing) / count));
        }
        tween->offsets.emplace_back(0);
    }
    return handle;
}

}  // namespace

Tween Sequence(Ref<EngineObject> owner) {
    return Start(std::make_shared<SequenceTween>(owner));
}

Tween After(Ref<EngineObject> owner, float seconds, Tween::Callback callback) {
    return Start(std::make_shared<TweenState>(owner, seconds)).OnComplete(std::move(callback));
}

Tween Custom(Ref<EngineObject> owner, std::function<AnimatedValue()> get, std::function<void(AnimatedValue)> set,
             AnimatedValue to, float seconds) {
    return Start(std::make_shared<ValueTween>(owner, std::move(get), std::move(set), to, seconds));
}

Tween Field(Ref<Component> target, std::string_view name, AnimatedValue to, float seconds) {
    if (!target) {
        return {};
    }
    const Property property = Property::Find(*target, name);
    return Custom(target, std::bind_front(&Property::Get, property), std::bind_front(&Property::Set, property), to,
                  seconds);
}

Tween Fade(Ref<Component> target, float alpha, float seconds) {
    return Field(target, "alpha", alpha, seconds);
}

Tween Tint(Ref<Component> target, Color color, float seconds) {
    return Field(target, "color", color, seconds);
}

Tween Fill(Ref<Component> image, float amount, float seconds) {
    return Field(image, "fillAmount", amount, seconds);
}

Tween Volume(Ref<Component> source, float volume, float seconds) {
    return Field(source, "volume", volume, seconds);
}

Tween Move(Ref<SceneObject> object, Vec2 to, float seconds) {
    return Transform(object, kLocalPosition, kXY, to, seconds);
}

Tween Move(Ref<SceneObject> object, Vec3 to, float seconds) {
    return Transform(object, kLocalPosition, kXYZ, to, seconds);
}

Tween MoveX(Ref<SceneObject> object, float x, float seconds) {
    return Transform(object, kLocalPosition, kX, x, seconds);
}

Tween MoveY(Ref<SceneObject> object, float y, float seconds) {
    return Transform(object, kLocalPosition, kY, y, seconds);
}

Tween MoveInWorld(Ref<SceneObject> object, Vec3 to, float seconds) {
    return Transform(object, kWorldPosition, kXYZ, to, seconds);
}

Tween MoveThrough(Ref<SceneObject> object, std::vector<Vec3> points, float seconds) {
    if (object && (points.empty() || points.front() != object->Position())) {
        points.insert(points.begin(), object->Position());
    }
    return Value(object, 0.0f, 1.0f, seconds,
                 [object, path = Spline::Through(points)](float t) { object->SetPosition(path.PositionAt(t)); });
}

Tween MoveAnchored(Ref<SceneObject> object, Vec2 to, float seconds) {
    return Transform(object, kAnchoredPosition, kXY, to, seconds);
}

Tween MoveAnchoredX(Ref<SceneObject> object, float x, float seconds) {
    return Transform(object, kAnchoredPosition, kX, x, seconds);
}

Tween MoveAnchoredY(Ref<SceneObject> object, float y, float seconds) {
    return Transform(object, kAnchoredPosition, kY, y, seconds);
}

Tween Resize(Ref<SceneObject> object, Vec2 sizeDelta, float seconds) {
    const auto get = [=] { return AnimatedValue(object->RequireRect().SizeDelta()); };
    const auto set = [=](AnimatedValue size) { object->RequireRect().SetSizeDelta(size.As<Vec2>()); };
    return Custom(object, get, set, sizeDelta, seconds);
}

Tween Scale(Ref<SceneObject> object, float to, float seconds) {
    return Transform(object, kScale, kXYZ, to, seconds);
}

Tween Scale(Ref<SceneObject> object, Vec2 to, float seconds) {
    return Transform(object, kScale, kXY, to, seconds);
}

Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds) {
    return Transform(object, kScale, kXYZ, to, seconds);
}

Tween Rotate(Ref<SceneObject> object, float degrees, float seconds) {
    const auto get = [=] { return AnimatedValue(AngleNear(object->LocalAngle(), degrees)); };
    const auto set = [=](AnimatedValue angle) { object->SetLocalAngle(angle.As<float>()); };
    return Custom(object, get, set, degrees, seconds);
}

Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float seconds) {
    const auto get = [=] {
        const Vec3 now = object->LocalEulerAngles();
        return AnimatedValue(
            Vec3(AngleNear(now.x, degrees.x), AngleNear(now.y, degrees.y), AngleNear(now.z, degrees.z)));
    };
    const auto set = [=](AnimatedValue angles) { object->SetLocalEulerAngles(angles.As<Vec3>()); };
    return Custom(object, get, set, degrees, seconds);
}

Tween Spin(Ref<SceneObject> object, float degrees, float seconds) {
    return Transform(object, kAngles, {false, false, true}, degrees, seconds).SetRelative();
}

Tween PunchScale(Ref<SceneObject> object, AnimatedValue by, float seconds, int vibrato, float elasticity) {
    return AsPunch(Transform(object, kScale, kXYZ, by, seconds), vibrato, elasticity);
}

Tween PunchPosition(Ref<SceneObject> object, Vec2 by, float seconds, int vibrato, float elasticity) {
    return AsPunch(MoveAnchored(object, by, seconds), vibrato, elasticity);
}

Tween PunchRotation(Ref<SceneObject> object, float degrees, float seconds, int vibrato, float elasticity) {
    return AsPunch(Spin(object, degrees, seconds), vibrato, elasticity);
}

Tween ShakeScale(Ref<SceneObject> object, AnimatedValue strength, float seconds, int vibrato) {
    return AsShake(Transform(object, kScale, kXYZ, strength, seconds), vibrato);
}

Tween ShakePosition(Ref<SceneObject> object, Vec2 strength, float seconds, int vibrato) {
    return AsShake(MoveAnchored(object, strength, seconds), vibrato);
}

Tween ShakeRotation(Ref<SceneObject> object, Vec3 degrees, float seconds, int vibrato) {
    return AsShake(Transform(object, kAngles, kXYZ, degrees, seconds), vibrato);
}

Tween AsPunch(const Tween& tween, int vibrato, float elasticity) {
    return AsSwings(tween, vibrato, [=](int swing) { return Vec4(swing % 2 == 0 ? 1 : -Clamp01(elasticity)); });
}

Tween AsShake(const Tween& tween, int vibrato) {
    // Each swing heads roughly back the way the last one came.
    constexpr float kLargestVeer = 60;
    float heading = Random::Range(0.0f, 360.0f, RandomStream::Cosmetic);
    return AsSwings(tween, vibrato, [&](int swing) {
        heading += 180 + Random::Range(-kLargestVeer, kLargestVeer, RandomStream::Cosmetic);
        const float depth = Random::Range(0.5f, 1.0f, RandomStream::Cosmetic) * (swing % 2 == 0 ? 1 : -1);
        return Vec4(Direction(heading), depth, depth);
    });
}

void Kill(Ref<EngineObject> object) {
    std::ranges::for_each(Runtime::Get<TweenSystem>().Of(object), &Tween::Kill);
}

void Complete(Ref<EngineObject> object) {
    std::ranges::for_each(Runtime::Get<TweenSystem>().Of(object), &Tween::Complete);
}

bool IsTweening(Ref<EngineObject> object) {
    return std::ranges::any_of(Runtime::Get<TweenSystem>().Of(object), &Tween::IsPlaying);
}

}  // namespace Tandwick::Tweens

namespace Tandwick::GameTweenHelpers {

Tween SimpleBounceIn(Ref<SceneObject> object, float seconds) {
    return Tweens::Sequence(object)
        .Append(Tweens::Scale(object, Vec3(1.1f, 0.9f, 1), 0.25f * seconds))
        .Append(Tweens::Scale(object, Vec3(0.9f, 1, 1), 0.25f * seconds))
        .Append(Tweens::Scale(object, 1, 0.5f * seconds));
}

Tween SimpleBounceOut(Ref<SceneObject> object, float seconds) {
    return Tweens::Sequence(object)
        .Append(Tweens::Scale(object, Vec3(0.8f, 1.2f, 1), 0.2f * seconds))
        .Append(Tweens::Scale(object, Vec3(1.1f, 0.9f, 1), 0.4f * seconds))
        .Append(Tweens::Scale(object, 1, 0.4f * seconds));
}

}  // namespace Tandwick::GameTweenHelpers
