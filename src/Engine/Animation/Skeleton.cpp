/*
 * Plays named clips on numbered tracks, samples them into one pose and dresses the slots below the
 * skeleton in the sprites of its skins. Advance moves the playhead of each track, calls clip
 * events and begins queued entries; Show then poses at once or, in a runtime that does not draw
 * every frame, leaves that to OnPrepareDraw. Two counters per track tell a waiting caller, or code
 * that has just run a handler, whether the track has moved on. Tracks are never erased from the
 * map, so a reference to one stays good while handlers add others.
 */
#include "Engine/Animation/Skeleton.h"

#include <ranges>

#include "Engine/Animation/SpriteSlot.h"

namespace Tandwick {

REGISTER_COMPONENT(Skeleton);

Ending Skeleton::SetAnimation(int index, std::string_view name, bool loop) {
    Track& track = m_tracks[index];
    track.queue.clear();
    ++track.cuts;
    Begin(track, {std::string(name), loop});
    // Begin raises the turn, so the numbers are captured only after it. The Ref makes a destroyed
    // skeleton count as both ended and cut short. When a queued entry takes over, only the turn
    // changes, so that is an ending but no cut.
    return EndingOf(
        track.head->Bound().clip->Length(), timeScale,
        [self = Ref(*this), index, turn = track.turn] { return !self || self->m_tracks[index].turn != turn; },
        [self = Ref(*this), index, cuts = track.cuts] { return !self || self->m_tracks[index].cuts != cuts; });
}

void Skeleton::AddAnimation(int index, std::string_view name, bool loop) {
    Track& track = m_tracks[index];
    if (track.queue.empty() && (!track.head || track.head->IsFinished())) {
        SetAnimation(index, name, loop);
        return;
    }
    // Looking the name up now makes an unknown one throw to the caller, before it enters the
    // queue, and not later in the middle of AdvanceTrack.
    m_pose.Bind(ClipOf(name), Object(), TrackLinking());
    track.queue.push_back({std::string(name), loop});
}

void Skeleton::ClearTrack(int index) {
    Track& track = m_tracks[index];
    if (track.head) {
        m_pose.BeginFade(track.head->Bound(), m_mixSeconds);
    }
    // The counters carry on while the rest starts afresh. Were they set back to 0, the next Begin
    // would make the turn 1 again, and an old wait for turn 1 would take the new animation for its
    // own.
    track = {.turn = track.turn + 1, .cuts = track.cuts + 1};
}

void Skeleton::SetToSetupPose() {
    // Track 0 is left there, cleared, so that a skeleton that has yet to wake does not begin its first animation.
    ClearTrack(0);
    for (const int index : m_tracks | std::views::keys) {
        ClearTrack(index);
    }
    m_pose.Reset();
}

std::string_view Skeleton::CurrentAnimation(int index) const {
    // Indexing would create the track, and a track 0 that exists keeps OnCreate from beginning the
    // first animation.
    const auto track = m_tracks.find(index);
    return track == m_tracks.end() ? std::string_view() : track->second.name;
}

void Skeleton::SetSkins(std::vector<std::string> names) {
    // Each name is looked up before anything changes, so an unknown skin throws and leaves the
    // present ones on.
    for (const std::string& name : names) {
        SpritesOf(name);
    }
    m_skin = names.empty() ? "" : names.front();
    // The names "a", "b", "c" give "a" as the skin and "b", "c" as extras. An empty list leaves
    // both empty, and Dress then takes the skin sprites off.
    m_extraSkins.assign(names.begin() + (names.empty() ? 0 : 1), names.end());
    Dress();
}

std::vector<std::string> Skeleton::SkinNames() const {
    const auto names = m_skins.Get() | std::views::keys;
    return {names.begin(), names.end()};
}

void Skeleton::Validate() const {
    for (const Asset<Clip>& clip : m_animations | std::views::values) {
        Pose::Check(clip, Object());
    }
    if (!m_animation.empty()) {
        ClipOf(m_animation);
    }
    if (!m_skin.empty()) {
        SpritesOf(m_skin);
    }
    const std::vector<Ref<SpriteSlot>> slots = Object().GetAllInChildren<SpriteSlot>(true);
    for (const auto& [skin, sprites] : m_skins.Get()) {
        for (const std::string& name : sprites | std::views::keys) {
            if (std::ranges::none_of(slots,
                                     [&](const Ref<SpriteSlot>& slot) { return slot->Object().Name() == name; })) {
                throw DataError(fmt::format("the skin \"{}\" dresses \"{}\", which is no slot", skin, name));
            }
        }
    }
}

void Skeleton::OnCreate() {
    Dress();
    if (!m_animation.empty() && !m_tracks.contains(0)) {
        SetAnimation(0, m_animation, m_loop);
    }
}

void Skeleton::Advance(float seconds) {
    seconds *= timeScale;
    if (seconds > 0) {
        for (const int index : m_tracks | std::views::keys) {
            AdvanceTrack(index, seconds);
        }
        // Time passes for the pose once, after all tracks have moved, which is why the calls
        // within AdvanceTrack show 0 seconds. It is scaled time, so mixing follows the time scale
        // too.
        Show(seconds);
    }
}

void Skeleton::OnPrepareDraw() {
    if (std::exchange(m_isPoseBehind, false)) {
        // Three advances of 0.1 seconds without a picture arrive here as a single 0.3.
        ApplyPose(std::exchange(m_unshownSeconds, 0.0f));
    }
}

void Skeleton::AdvanceTrack(int index, float seconds) {
    Track& track = m_tracks[index];
    // Each round runs to the next halt, an event or an end, and then spends what is left: with 0.3
    // seconds and an end after 0.1, a queued animation gets 0.2. A handler that disables the
    // skeleton stops the loop.
    while (track.head && seconds > 0 && IsActiveAndEnabled()) {
        const Playhead::Stride stride = track.head->Advance(seconds);
        if (!stride.IsHalt()) {
            return;
        }
        seconds -= stride.seconds;
        // Reaching the end raises the turn itself, which ends the wait that SetAnimation gave out.
        // The value is kept to notice below whether a handler has set or cleared the track.
        const unsigned turn = stride.reachedEnd ? ++track.turn : track.turn;
        // Copied, because the handlers may set another animation.
        const std::string name = track.name;
        // Poses at the moment of the halt before the handlers run, not at the end of the frame.
        Show(0);
        stride.CallEvents();
        if (stride.reachedEnd) {
            LogExceptions("the end of an animation", [&] { onComplete.Emit(index, name); });
        }
        if (track.turn != turn) {
            return;
        }
        // This comes after the handlers, so an entry that one of them has just queued can begin
        // here as well.
        if (stride.reachedEnd && !track.queue.empty()) {
            Entry next = std::move(track.queue.front());
            track.queue.erase(track.queue.begin());
            Begin(track, std::move(next));
        }
    }
}

void Skeleton::Begin(Track& track, Entry entry) {
    const BoundClip& bound = m_pose.Bind(ClipOf(entry.name), Object(), TrackLinking());
    // There is nothing to mix from until something has been seen to play.
    const bool mixes = track.head && track.head->NormalizedTime() > 0 && IsActiveAndEnabled();
    const float mixSeconds = mixes ? bound.clip->MixSeconds().value_or(m_mixSeconds) : 0;
    if (track.head) {
        // Has to come before the playhead is replaced, as it reads the old one's clip. Both clips
        // get a fade, as they may drive different things.
        m_pose.BeginFade(track.head->Bound(), mixSeconds);
    }
    m_pose.BeginFade(bound, mixSeconds);
    track.name = std::move(entry.name);
    track.head.emplace(bound, entry.loop ? WrapMode::Loop : WrapMode::Once);
    ++track.turn;
    Show(0);
}

void Skeleton::Show(float elapsed) {
    if (!Runtime::Settings().drawsEveryFrame) {
        m_isPoseBehind = true;
        m_unshownSeconds += elapsed;
        return;
    }
    ApplyPose(elapsed);
}

Pose::Linking Skeleton::TrackLinking() {
    return Runtime::Settings().drawsEveryFrame ? Pose::Linking::Now : Pose::Linking::WhenSampled;
}

void Skeleton::ApplyPose(float elapsed) {
    // The map is in order of index, so higher tracks are sampled after lower ones. A finished
    // track still has its playhead and goes on being sampled.
    for (const Track& track : m_tracks | std::views::values) {
        if (track.head) {
            m_pose.Sample(track.head->Bound(), track.head->Time());
        }
    }
    m_pose.Apply(elapsed);
}

void Skeleton::Dress() {
    std::vector<std::string> worn = m_extraSkins;
    if (!m_skin.empty()) {
        worn.insert(worn.begin(), m_skin);
    }
    for (const Ref<SpriteSlot>& slot : Object().GetAllInChildren<SpriteSlot>(true)) {
        // The slots of a skeleton within this one are its own business.
        if (slot->Object().GetInParents<Skeleton>() != Ref(*this)) {
            continue;
        }
        // Takes off the old skin first, so that a slot that no worn skin names falls back to its
        // own sprite.
        slot->SetSkinSprite(std::nullopt);
        for (const std::string& skin : worn) {
            const SlotSprites& sprites = SpritesOf(skin);
            if (const auto sprite = sprites.find(slot->Object().Name()); sprite != sprites.end()) {
                // Later skins overwrite earlier ones. An entry without a sprite is set too, and
                // leaves the slot showing nothing.
                slot->SetSkinSprite(sprite->second);
            }
        }
    }
}

const Asset<Clip>& Skeleton::ClipOf(std::string_view name) const {
    const auto animation = m_animations.find(name);
    if (animation == m_animations.end()) {
        throw DataError(fmt::format("The skeleton {} has no animation \"{}\"", Object().Name(), name));
    }
    return animation->second;
}

const Skeleton::SlotSprites& Skeleton::SpritesOf(std::string_view skin) const {
    const SkinMap& skins = m_skins.Get();
    const auto sprites = skins.find(skin);
    if (sprites == skins.end()) {
        throw DataError(fmt::format("The skeleton {} has no skin \"{}\"", Object().Name(), skin));
    }
    return sprites->second;
}

}  // namespace Tandwick
