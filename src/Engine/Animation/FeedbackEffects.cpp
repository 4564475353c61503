/*
 * Carries out the effects of a feedback: sounds, knocks, tweened properties, clips and particles.
 * Sound, the tweening effects and Keyframes keep hold of what they started, so that a later Start,
 * Stop or Abandon can deal with it. Animate, Punch and Shake build their tweens through
 * MakeTweens, while Keyframes moves its own playhead in Advance. Only Animate and Keyframes heed
 * the reversed flag.
 */
#include "Engine/Animation/FeedbackEffects.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace Tandwick::Feedback {
namespace {

struct Knocks final : System {
    Signal<float, float> onKnock;
};

float Draw(Vec2 range) {
    // A range with equal ends returns its number without drawing from the random stream.
    return range.x == range.y ? range.x : Random::Range(range.x, range.y, RandomStream::Cosmetic);
}

}  // namespace

float Sound::Duration() const {
    const Asset<AudioClip>& any = clips.empty() ? clip : clips.front();
    // A loop counts as 0 and keeps its player going through IsUnderWay instead. Otherwise the low
    // end of the pitch gives the longest time: 2 seconds at a pitch of 0.5 to 1 make 4. The first
    // of several clips stands for all.
    return loop || pitch.x == 0 ? 0 : any->Length() / std::abs(pitch.x);
}

void Sound::Start(AnimationPlayer&, bool) {
    // Only a loop is ever under way, so sounds played once pass this and overlap; m_playback then
    // follows the latest.
    if (IsUnderWay()) {
        return;
    }
    const Asset<AudioClip>& chosen =
        clips.empty() ? clip : clips[Random::Range(0, static_cast<int>(clips.size()), RandomStream::Cosmetic)];
    m_playback = AudioOutput::Play(chosen.Get(), {AudioGroup::Sound, Draw(volume), Draw(pitch), loop, fadeIn, fadeOut});
}

bool Sound::IsUnderWay() const {
    const auto playing = m_playback.lock();
    return loop && playing && !playing->IsOver();
}

void Sound::Abandon() {
    if (loop) {
        Stop();
    }
}

void Sound::Stop() {
    if (const auto playing = m_playback.lock()) {
        playing->Stop();
    }
}

void Sound::Validate(SceneObject&) const {
    if (!clip && clips.empty()) {
        throw DataError("a sound effect needs a clip");
    }
}

void Haptic::Start(AnimationPlayer&, bool) {
    OnKnock().Emit(Draw(amplitude), Draw(frequency));
}

Signal<float, float>& Haptic::OnKnock() {
    return Runtime::Get<Knocks>().onKnock;
}

void Motion::Validate(SceneObject& owner) const {
    for (const Property& target : Property::Find(owner, PropertyPath::Parse(property))) {
        target.Get();
    }
}

std::vector<Tween> Motion::MakeTweens(AnimationPlayer& player, const Amount& amount) const {
    const PropertyPath path = PropertyPath::Parse(property);
    std::vector<Tween> tweens;
    for (const Property& target : Property::Find(player.Object(), path)) {
        // Where the weight in lanes is 0, mix keeps what the target holds at that moment, so
        // something else can move those lanes meanwhile. The target is captured by value, as the
        // closure outlives this loop.
        const auto set = [target, lanes = target.LanesFor(path, amount.laneCount)](AnimatedValue value) {
            target.Set(glm::mix(target.Get().lanes, value.lanes, lanes));
        };
        tweens.push_back(
            Tweens::Custom(target.Target(), std::bind_front(&Property::Get, target), set, amount.value, seconds)
                .SetOwner(player)
                .SetEase(ease)
                .SetEase(curve)
                .UseUnscaledTime(player.unscaledTime));
    }
    return tweens;
}

void Animate::Start(AnimationPlayer& player, bool reversed) {
    Stop();
    // Without a from there is nowhere to go back to, but the earlier tweens have been stopped by
    // now.
    if (reversed && !from) {
        return;
    }
    m_tweens = MakeTweens(player, reversed ? *from : to);
    if (from && !reversed) {
        for (const Tween& tween : m_tweens) {
            tween.From(from->value);
        }
    }
}

void Animate::Stop() {
    std::ranges::for_each(m_tweens, &Tween::Kill);
}

void Punch::Start(AnimationPlayer& player, bool) {
    // This completes the earlier punch, so that the new one springs from the resting value and not
    // from mid-swing.
    Stop();
    m_tweens = MakeTweens(player, by);
    for (const Tween& tween : m_tweens) {
        Tweens::AsPunch(tween, vibrato, elasticity);
    }
}

void Shake::Start(AnimationPlayer& player, bool) {
    Stop();
    m_tweens = MakeTweens(player, by);
    for (const Tween& tween : m_tweens) {
        Tweens::AsShake(tween, vibrato);
    }
}

void Keyframes::Start(AnimationPlayer& player, bool reversed) {
    // Kept from one start to the next; Relink drops it, so that a copy does not share the
    // original's pose.
    if (!m_pose) {
        m_pose = std::make_shared<Pose>(Pose::Unkeyed::Stays);
    }
    m_head.emplace(m_pose->Bind(clip, player.Object()), clip->Wrap(), reversed);
    m_isReversed = reversed;
    m_pose->BeginFade(m_head->Bound(), 0);
    Show();
}

void Keyframes::Advance(float seconds) {
    while (IsUnderWay() && seconds > 0) {
        const Playhead::Stride stride = m_head->Advance(m_isReversed ? -seconds : seconds);
        seconds -= stride.seconds;
        Show();
        stride.CallEvents();
    }
}

void Keyframes::Abandon() {
    if (IsUnderWay()) {
        // Goes straight to the last pose, which is at 0 when reversed, without calling the events
        // on the way. Show needs the head, so Stop comes last.
        m_head->Seek(m_isReversed ? 0 : Duration());
        Show();
        Stop();
    }
}

void Keyframes::Show() {
    m_pose->Sample(m_head->Bound(), m_head->Time());
    m_pose->Apply(0);
}

void Particles::Relink(const CloneMap& clones) {
    clones.Relink(target);
}

float Particles::Duration() const {
    // The longest that a particle emitted at the start can live.
    return target ? target->startLifetime.max : 0;
}

void Particles::Start(AnimationPlayer&, bool) {
    if (count > 0) {
        target->Emit(count);
    } else {
        target->Play();
    }
}

void Particles::Stop() {
    if (target) {
        target->Stop();
    }
}

}  // namespace Tandwick::Feedback
