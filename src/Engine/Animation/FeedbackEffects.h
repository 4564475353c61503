#pragma once

#include <variant>

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Animation/Playhead.h"
#include "Engine/Animation/Tween.h"

namespace Tandwick {

class AudioClip;
class ParticleSystem;
class Playback;

/// The effects that a FeedbackPlayer lists. A range is one number, or `[min, max]` for a random one.
namespace Feedback {

/// What all effects have, and the defaults of what they do.
struct Effect {
    float delay = 0;
    bool active = true;

    float Duration() const { return 0; }
    /// Whether it needs its player to go on, whatever its duration.
    bool IsUnderWay() const { return false; }
    void Advance(float /*seconds*/) {}
    void Stop() {}
    /// Its player was disabled.
    void Abandon() {}
    void Validate(SceneObject& /*owner*/) const {}

    RECORD(Effect, (delay, active))
};

/// Sounds overlap, and go on when their object goes. Only a loop ends with it, and does not overlap itself.
struct Sound : Effect {
    Asset<AudioClip> clip;
    /// If there are any, one of these plays instead.
    std::vector<Asset<AudioClip>> clips;
    Vec2 volume{1};
    Vec2 pitch{1};
    bool loop = false;
    /// Seconds.
    float fadeIn = 0;
    float fadeOut = 0;

    float Duration() const;
    void Start(AnimationPlayer& player, bool reversed);
    bool IsUnderWay() const;
    void Stop();
    void Abandon();
    void Validate(SceneObject& owner) const;
    void Relink(const CloneMap&) { m_playback.reset(); }

private:
    std::weak_ptr<Playback> m_playback;

    DERIVED_RECORD(Sound, Effect, (clip, clips, volume, pitch, loop, fadeIn, fadeOut))
};

/// A knock of the rumble motors; both ranges lie in 0..1.
struct Haptic : Effect {
    Vec2 amplitude{0.5f};
    Vec2 frequency{0.5f};

    void Start(AnimationPlayer& player, bool reversed);
    /// It refers to nothing.
    void Relink(const CloneMap&) {}

    /// The amplitude and frequency of each knock, for the platform to play.
    static Signal<float, float>& OnKnock();

    DERIVED_RECORD(Haptic, Effect, (amplitude, frequency))
};

/// The base of the effects that tween a property, which is named as a clip's track is.
struct Motion : Effect {
    std::string property = "scale";
    float seconds = 0.3f;
    Ease ease = Ease::OutQuad;
    /// Takes the place of the ease.
    Curve curve;

    float Duration() const { return seconds; }
    /// Jumps to the end, so that the object does not wake again half-way through.
    void Abandon() { std::ranges::for_each(m_tweens, &Tween::Complete); }
    void Relink(const CloneMap&) { m_tweens.clear(); }
    void Validate(SceneObject& owner) const;

protected:
    /// A tween of the lanes that `amount` gives, for each target.
    std::vector<Tween> MakeTweens(AnimationPlayer& player, const Amount& amount) const;

    std::vector<Tween> m_tweens;

    DERIVED_RECORD(Motion, Effect, (property, seconds, ease, curve))
};

/// Takes a property to a value, from `from` or from where it is. Reversed, it goes back to `from`, which it then needs.
struct Animate : Motion {
    std::optional<Amount> from;
    Amount to;

    void Start(AnimationPlayer& player, bool reversed);
    void Stop();

    DERIVED_RECORD(Animate, Motion, (from, to))
};

/// Springs a property out and back. Stopping it, or playing it again, first puts the property back.
struct Punch : Motion {
    Amount by;
    int vibrato = 10;
    float elasticity = 0.6f;

    void Start(AnimationPlayer& player, bool reversed);
    void Stop() { Abandon(); }

    DERIVED_RECORD(Punch, Motion, (by, vibrato, elasticity))
};

/// A punch in random directions.
struct Shake : Punch {
    void Start(AnimationPlayer& player, bool reversed);

    DERIVED_RECORD(Shake, Punch, ())
};

/// Plays a clip on the player's object. Stopping it leaves the pose where it is; disabling shows the last one.
struct Keyframes : Effect {
    Asset<Clip> clip;

    float Duration() const { return clip->Length(); }
    void Start(AnimationPlayer& player, bool reversed);
    bool IsUnderWay() const { return m_head && !m_head->IsFinished(); }
    void Advance(float seconds);
    void Stop() { m_head.reset(); }
    void Abandon();
    void Validate(SceneObject& owner) const { Pose::Check(clip, owner); }
    /// A copy binds the clip anew.
    void Relink(const CloneMap&) {
        m_head.reset();
        m_pose.reset();
    }

private:
    void Show();

    std::shared_ptr<Pose> m_pose;
    std::optional<Playhead> m_head;
    bool m_isReversed = false;

    DERIVED_RECORD(Keyframes, Effect, (clip))
};

/// Plays a particle system, or has it emit `count` at once. Stopping it lets the particles live on.
struct Particles : Effect {
    Ref<ParticleSystem> target;
    int count = 0;

    float Duration() const;
    void Start(AnimationPlayer& player, bool reversed);
    void Stop();
    void Relink(const CloneMap& clones);

    DERIVED_RECORD(Particles, Effect, (target, count))
};

/// Makes calls, as a BoundEvent does; "Glow.SetActive(true)" switches an object.
struct Call : Effect {
    BoundEvent<> call;

    void Start(AnimationPlayer&, bool /*reversed*/) { call.Emit(); }
    void Relink(const CloneMap& clones) { call.Relink(clones); }

    DERIVED_RECORD(Call, Effect, (call))
};

using AnyEffect = std::variant<Sound, Haptic, Animate, Punch, Shake, Keyframes, Particles, Call>;

}  // namespace Feedback
}  // namespace Tandwick
