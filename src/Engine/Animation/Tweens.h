#pragma once

#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"

/// Makes tweens. Each plays at once, from the value it finds, and ends with its target or owner. One that is given an
/// empty or dead target is over before it begins.
namespace Tandwick::Tweens {

/// An empty time line for Append, Join and Insert.
Tween Sequence(Ref<EngineObject> owner);
Tween After(Ref<EngineObject> owner, float seconds, Tween::Callback callback);

/// Tweens whatever the two functions read and write.
Tween Custom(Ref<EngineObject> owner, std::function<AnimatedValue()> get, std::function<void(AnimatedValue)> set,
             AnimatedValue to, float seconds);

/// Hands `set` each value on the way. T is a float, an int, a vector or a colour.
template <class T>
Tween Value(Ref<EngineObject> owner, T from, T to, float seconds, std::type_identity_t<std::function<void(T)>> set) {
    const auto widen = [](T value) {
        return AnimatedValue(static_cast<std::conditional_t<std::is_arithmetic_v<T>, float, T>>(value));
    };
    const auto setNarrowed = [set = std::move(set)](AnimatedValue value) { set(value.As<T>()); };
    return Custom(owner, std::bind_front(widen, from), setNarrowed, widen(to), seconds);
}

/// Any listed field that is a number, a vector or a colour.
Tween Field(Ref<Component> target, std::string_view name, AnimatedValue to, float seconds);
/// For whatever lists an "alpha" or a "color": a canvas group, an image, a text, a sprite.
Tween Fade(Ref<Component> target, float alpha, float seconds);
Tween Tint(Ref<Component> target, Color color, float seconds);
/// An image's fill amount, and an audio source's volume.
Tween Fill(Ref<Component> image, float amount, float seconds);
Tween Volume(Ref<Component> source, float volume, float seconds);

/// The local position. The Vec2 forms, here and below, leave z alone.
Tween Move(Ref<SceneObject> object, Vec2 to, float seconds);
Tween Move(Ref<SceneObject> object, Vec3 to, float seconds);
Tween MoveX(Ref<SceneObject> object, float x, float seconds);
Tween MoveY(Ref<SceneObject> object, float y, float seconds);
Tween MoveInWorld(Ref<SceneObject> object, Vec3 to, float seconds);
/// Smoothly and at an even pace from where it is now through points in the world.
Tween MoveThrough(Ref<SceneObject> object, std::vector<Vec3> points, float seconds);

/// The anchored position and the size delta of the object's rectangle.
Tween MoveAnchored(Ref<SceneObject> object, Vec2 to, float seconds);
Tween MoveAnchoredX(Ref<SceneObject> object, float x, float seconds);
Tween MoveAnchoredY(Ref<SceneObject> object, float y, float seconds);
Tween Resize(Ref<SceneObject> object, Vec2 sizeDelta, float seconds);

Tween Scale(Ref<SceneObject> object, float to, float seconds);
Tween Scale(Ref<SceneObject> object, Vec2 to, float seconds);
Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds);

/// To a local angle about z, or to Euler angles, the shortest way.
Tween Rotate(Ref<SceneObject> object, float degrees, float seconds);
Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float seconds);
/// By an angle about z, which may be many turns.
Tween Spin(Ref<SceneObject> object, float degrees, float seconds);

/// Springs out by `by` and settles back. `vibrato` is swings a second; `elasticity`, 0 to 1, is how far they reach
/// to the other side.
Tween PunchScale(Ref<SceneObject> object, AnimatedValue by, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Ref<SceneObject> object, Vec2 by, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<SceneObject> object, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

/// Jitters at random, up to `strength` on each axis, and dies down.
Tween ShakeScale(Ref<SceneObject> object, AnimatedValue strength, float seconds, int vibrato = 10);
Tween ShakePosition(Ref<SceneObject> object, Vec2 strength, float seconds, int vibrato = 10);
Tween ShakeRotation(Ref<SceneObject> object, Vec3 degrees, float seconds, int vibrato = 10);

/// These turn a tween of any property into a punch or a shake as large as its end value.
Tween AsPunch(const Tween& tween, int vibrato, float elasticity);
Tween AsShake(const Tween& tween, int vibrato);

/// For all tweens that the object or component is the target or the owner of. Those of a transform belong to its
/// object, and those of a field to its component.
void Kill(Ref<EngineObject> object);
void Complete(Ref<EngineObject> object);
bool IsTweening(Ref<EngineObject> object);

}  // namespace Tandwick::Tweens

/// The squashes that the game's elements share. Both end at scale 1 and belong to the object.
namespace Tandwick::GameTweenHelpers {

Tween SimpleBounceIn(Ref<SceneObject> object, float seconds);
Tween SimpleBounceOut(Ref<SceneObject> object, float seconds);

}  // namespace Tandwick::GameTweenHelpers
