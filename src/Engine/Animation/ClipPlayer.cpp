/*
 * Moves a playhead through one clip, poses the object's tree from it, calls the events passed and
 * goes on to the queue at an end. A player that waits for a picture only marks its pose as behind,
 * and may rest while phases pile up as owed. Hence what changes or leaves the head first calls
 * PlayOwed, and what leaves it also calls CatchUp, so that the right pose stays standing. The
 * counters m_turn and m_cuts tell endings and Move that the clip they knew was left.
 */
#include "Engine/Animation/ClipPlayer.h"

namespace Tandwick {
namespace {

/// The values of a component's fields that hold a T or a list of them, leaving out the empty.
template <class T>
std::vector<T> FieldValues(Component& component) {
    std::vector<T> values;
    for (const Field& field : ComponentType::Find(component) ? component.Fields() : FieldList()) {
        if (const T* const one = field.As<T>()) {
            values.push_back(*one);
        } else if (const auto* const list = field.As<std::vector<T>>()) {
            values.insert(values.end(), list->begin(), list->end());
        }
    }
    std::erase_if(values, [](const T& value) { return !value; });
    return values;
}

/// Only the component's code knows which of its players plays the clip, so any one will do.
void CheckOnAny(const Asset<Clip>& clip, std::span<const Ref<ClipPlayer>> players) {
    // Tries the players one by one and passes on only the last one's error: if a clip fits the
    // second of two, the first one's failure is swallowed. There must be at least one player.
    try {
        Pose::Check(clip, players.front()->Object());
    } catch (const DataError&) {
        if (players.size() == 1) {
            throw;
        }
        CheckOnAny(clip, players.subspan(1));
    }
}

}  // namespace

REGISTER_COMPONENT(ClipPlayer);

Ending ClipPlayer::Play(const Asset<Clip>& next, float newSpeed) {
    if (!next) {
        return {};
    }
    // Set before Begin, which takes the direction from it. Phases still owed are not affected, as
    // they are played at m_owedSpeed.
    speed = newSpeed;
    m_queue.clear();
    ++m_cuts;
    Begin(next);
    // The counters are captured after Begin has raised m_turn, or the ending would have come at
    // once. The first test also holds when the queue moves on, the second only when Play or Stop
    // cuts in or the player is gone.
    return EndingOf(
        next->Length(), speed,
        [self = Ref(*this), turn = m_turn] { return !self || self->m_turn != turn || !self->IsPlaying(); },
        [self = Ref(*this), cuts = m_cuts] { return !self || self->m_cuts != cuts; });
}

void ClipPlayer::Queue(const Asset<Clip>& next) {
    PlayOwed();
    if (!IsPlaying()) {
        Play(next, speed);
    } else if (next) {
        m_queue.push_back(next);
    }
}

void ClipPlayer::Stop() {
    // Both need the head, so they run before it is dropped.
    PlayOwed();
    CatchUp();
    ++m_turn;
    ++m_cuts;
    m_head.reset();
    m_queue.clear();
}

void ClipPlayer::Sample(const Asset<Clip>& shown, float normalizedTime) {
    Play(shown, speed);
    SetNormalizedTime(normalizedTime);
    Stop();
}

Ending ClipPlayer::SetAndAutoPlay(const Asset<Clip>& next, float newSpeed) {
    if (!next) {
        return {};
    }
    clip = next;
    playAutomatically = true;
    return Play(clip, newSpeed);
}

Task<bool> ClipPlayer::SetAndPlayAndWaitAsync(Asset<Clip> next, float newSpeed) {
    if (!next) {
        co_return false;
    }
    SetAndAutoPlay(next, newSpeed);
    // Begin took the wrap mode from the clip, so this has to follow it; a looping clip would
    // otherwise keep the wait below from ending.
    SetWrapMode(WrapMode::Once);
    const Ending ending([self = Ref(*this), next] { return !self || !self->IsPlaying(next); });
    co_await NextFrame();
    co_await ending;
    co_return true;
}

void ClipPlayer::SetNormalizedTime(float normalizedTime) {
    PlayOwed();
    if (m_head) {
        m_head->Seek(normalizedTime * m_head->Bound().clip->Length());
        Wake();
        Show();
    }
}

void ClipPlayer::SetWrapMode(WrapMode wrap) {
    PlayOwed();
    if (m_head) {
        m_head->SetWrap(wrap);
    }
}

void ClipPlayer::Validate() const {
    if (clip) {
        Pose::Check(clip, Object());
    }
    for (const Ref<Component>& user : Object().Root().GetAllInChildren<Component>(true)) {
        const auto players = FieldValues<Ref<ClipPlayer>>(*user);
        // Only the player that a component names first checks its clips, so two players in one
        // component do not both do so.
        if (!players.empty() && players.front().Id() == Id()) {
            for (const Asset<Clip>& used : FieldValues<Asset<Clip>>(*user)) {
                CheckOnAny(used, players);
            }
        }
    }
}

void ClipPlayer::OnEnable() {
    AnimationPlayer::OnEnable();
    // A clip that was paused by disabling, or played while the object was inactive, goes on
    // instead of giving way to the default.
    if (playAutomatically && !IsPlaying()) {
        PlayDefault();
    }
}

void ClipPlayer::OnDisable() {
    PlayOwed();
    AnimationPlayer::OnDisable();
}

void ClipPlayer::OnActiveChanged(bool active) {
    if (!active) {
        Stop();
    }
}

void ClipPlayer::Advance(float seconds) {
    if (!IsPlaying()) {
        Rest();
        return;
    }
    Move(seconds);
    if (MayRest()) {
        // The speed may change during the rest, but the time that passes until then belongs to
        // this one.
        m_owedSpeed = speed;
        RestOwed();
    }
}

bool ClipPlayer::MayRest() const {
    return WaitsForPicture() && IsPlaying() && m_head->Bound().clip->Wrap() != WrapMode::Once &&
           m_head->Bound().clip->Events().empty() && m_queue.empty() && IsActiveAndEnabled();
}

void ClipPlayer::PlayOwed() {
    PayOwed([this](std::span<const float> owed) {
        // What is destroyed takes no further step and is never drawn.
        if (IsDestroyed()) {
            return;
        }
        // Each phase as Advance would have played it: a looping clip without events has nothing to call and no end
        // to hand over at, and each stride is shown as a pose that waits for a picture.
        for (float seconds : owed) {
            if (IsPlaying() && seconds > 0 && m_owedSpeed != 0 && m_head->Glide(seconds * m_owedSpeed)) {
                m_isPoseBehind = true;
                continue;
            }
            while (IsPlaying() && seconds > 0 && m_owedSpeed != 0) {
                const Playhead::Stride stride = m_head->Advance(seconds * m_owedSpeed);
                seconds -= stride.seconds / std::abs(m_owedSpeed);
                m_isPoseBehind = true;
                if (!stride.IsHalt()) {
                    break;
                }
            }
        }
    });
}

void ClipPlayer::Move(float seconds) {
    while (IsPlaying() && IsActiveAndEnabled() && seconds > 0 && speed != 0) {
        const unsigned turn = m_turn;
        const Playhead::Stride stride = m_head->Advance(seconds * speed);
        // Converts clip time back to the player's clock. At speed 2, 0.5 seconds ask for 1 second
        // of the clip; a halt after 0.4 of it uses up 0.2, and the other 0.3 go to the next round.
        seconds -= stride.seconds / std::abs(speed);
        Show();
        stride.CallEvents();
        // An event may have played another clip or stopped this one; the rest of the time is then
        // dropped, not given to the newcomer.
        if (turn != m_turn || !stride.IsHalt()) {
            return;
        }
        if (stride.reachedEnd && !m_queue.empty()) {
            // A copy, because the erase would leave a reference to the front pointing at another
            // entry or none. Begin, unlike Play, keeps the rest of the queue.
            const Asset<Clip> next = m_queue.front();
            m_queue.erase(m_queue.begin());
            Begin(next);
        }
    }
}

void ClipPlayer::Begin(const Asset<Clip>& next) {
    // These settle the clip that is being left, so they must run while m_head still holds it.
    PlayOwed();
    CatchUp();
    const Pose::Linking linking = WaitsForPicture() ? Pose::Linking::WhenSampled : Pose::Linking::Now;
    const BoundClip& bound = m_pose.Bind(next, Object(), linking);
    ++m_turn;
    m_head.emplace(bound, bound.clip->Wrap(), speed < 0);
    Wake();
    m_pose.BeginFade(bound, 0);
    Show();
}

void ClipPlayer::OnPrepareDraw() {
    // Paying what is owed may mark the pose as behind, which CatchUp then shows, so the order
    // matters.
    PlayOwed();
    CatchUp();
}

bool ClipPlayer::WaitsForPicture() const {
    return cosmetic && !Runtime::Settings().drawsEveryFrame;
}

void ClipPlayer::Show() {
    if (WaitsForPicture()) {
        m_isPoseBehind = true;
        return;
    }
    ApplyPose();
}

void ClipPlayer::CatchUp() {
    // What is destroyed is never drawn again.
    if (std::exchange(m_isPoseBehind, false) && m_head && !IsDestroyed()) {
        ApplyPose();
    }
}

void ClipPlayer::ApplyPose() {
    m_pose.Sample(m_head->Bound(), m_head->Time());
    m_pose.Apply(0);
}

}  // namespace Tandwick
