/*
 * Binds clips to the properties that they drive, and writes the result to a tree of objects. Bind
 * turns tracks into links to channels, one channel for each lane of a property, shared by the
 * clips that drive it. Sample only stores values in the channels; Apply writes them to the
 * objects, moving fades and returns to rest along.
 */
#include "Engine/Animation/Pose.h"

namespace Tandwick {
namespace {

/// Names the place in any DataError.
template <class Action>
void Within(const Asset<Clip>& clip, std::string_view part, Action&& action) {
    try {
        action();
    } catch (const DataError& problem) {
        const std::string name = clip.Name().empty() ? "an inline clip" : "clip " + clip.Name();
        throw DataError(fmt::format("{}, \"{}\": {}", name, part, problem.what()));
    }
}

}  // namespace

const BoundClip& Pose::Bind(const Asset<Clip>& clip, SceneObject& owner, Linking linking) {
    // A clip that is already known keeps its binding, and the owner is not looked at again.
    if (const auto known = std::ranges::find(m_clips, clip.Get(), &BoundClip::clip); known != m_clips.end()) {
        if (linking == Linking::Now) {
            LinksOf(*known);
        }
        return *known;
    }
    BoundClip bound{.clip = clip.Get()};
    if (linking == Linking::Now) {
        BindTracks(clip, owner, bound);
    } else {
        bound.unlinked = BoundClip::Unlinked{clip, Ref<SceneObject>(owner)};
    }
    const std::vector<Clip::Event>& events = clip->Events();
    bound.calls.reserve(events.size());
    Within(clip, "events", [&] {
        const ReferenceScope scope = AnimationScope(owner);
        for (const Clip::Event& event : events) {
            bound.calls.emplace_back(event.call, scope);
        }
    });
    // The clip is added last, so one whose tracks or events throw is not remembered, and a later
    // Bind starts afresh.
    return m_clips.emplace_back(std::move(bound));
}

void Pose::BindTracks(const Asset<Clip>& clip, SceneObject& owner, BoundClip& bound) {
    for (const Clip::Track& track : clip->Tracks()) {
        Within(clip, track.label, [&] { BindTrack(track, owner, bound); });
    }
}

const std::vector<BoundClip::Link>& Pose::LinksOf(const BoundClip& clip) {
    if (clip.unlinked) {
        BoundClip& bound = *std::ranges::find(m_clips, clip.clip, &BoundClip::clip);
        // `bound` is the same element as `clip`, found again because it has to be written to. The
        // waiting state is taken out first, so the binding is tried one time; if the owner has
        // gone, the clip has no links and drives nothing.
        const BoundClip::Unlinked unlinked = *std::exchange(bound.unlinked, std::nullopt);
        if (unlinked.owner) {
            BindTracks(unlinked.asset, *unlinked.owner, bound);
        }
    }
    return clip.links;
}

void Pose::Check(const Asset<Clip>& clip, SceneObject& owner) {
    // The pose is a temporary one, so its links and channels vanish with it. Numbers need no trial
    // of their own, as BindTrack has already matched them with the kind of the property.
    Pose pose(Unkeyed::Stays);
    for (const auto& [track, channel] : pose.Bind(clip, owner).links) {
        for (const Clip::Key& key : track->keys) {
            if (track->isText) {
                Within(clip, track->label, [&] { pose.m_channels[channel].property.CheckText(key.text); });
            }
        }
    }
}

void Pose::BindTrack(const Clip::Track& track, SceneObject& owner, BoundClip& bound) {
    for (const Property& property : Property::Find(owner, track.path)) {
        if (track.isText != (property.LaneCount() == 0)) {
            throw DataError("its keys are of the wrong kind");
        }
        const glm::bvec4 lanes = property.LanesFor(track.path, track.laneCount);
        for (int lane = 0; lane < lanes.length(); ++lane) {
            if (lanes[lane]) {
                bound.links.push_back({&track, ChannelFor(property, lane)});
            }
        }
    }
}

// Clips that drive the same lane get the same index, so the one sampled last wins, and the rest
// remains what the first binding found. Channels are only ever added, which keeps the indexes in
// the links valid.
size_t Pose::ChannelFor(const Property& property, int lane) {
    const auto isSame = [&](const Channel& channel) { return channel.lane == lane && channel.property == property; };
    const auto index = static_cast<size_t>(std::ranges::find_if(m_channels, isSame) - m_channels.begin());
    if (index == m_channels.size()) {
        const bool isText = property.LaneCount() == 0;
        m_channels.push_back(
            {property, lane, isText ? 0 : property.Get().lanes[lane], isText ? property.GetText() : ""});
    }
    return index;
}

void Pose::BeginFade(const BoundClip& clip, float seconds) {
    if (clip.unlinked) {
        return;
    }
    for (const auto& [track, index] : clip.links) {
        Channel& channel = m_channels[index];
        // Forgetting the shown text makes the next Write set it, even if it is the same one.
        channel.shownText = nullptr;
        if (!track->isText && channel.property.IsAlive()) {
            channel.fadeFrom = channel.property.Get().lanes[channel.lane];
            // A flag changes at once. Its fadeSeconds of 0 is not divided by, because Write does
            // that only while fadeLeft is above 0.
            channel.fadeSeconds = channel.fadeLeft = channel.property.IsFlag() ? 0 : seconds;
        }
    }
}

void Pose::Sample(const BoundClip& clip, float time) {
    for (const auto& [track, index] : LinksOf(clip)) {
        Channel& channel = m_channels[index];
        channel.isSampled = true;
        if (track->isText) {
            channel.text = &track->TextAt(time);
        } else {
            // A shift counts from the rest: a key of 2 on a rest of 5 gives 7.
            channel.value = track->ValueAt(time)[channel.lane] + (track->isShift ? channel.rest : 0);
        }
    }
}

void Pose::Apply(float elapsed) {
    // An index and not an iterator, because a write may bind another clip and so add channels.
    // That leaves references into a deque valid, but not its iterators.
    for (size_t i = 0; i < m_channels.size(); ++i) {
        Channel& channel = m_channels[i];
        channel.fadeLeft = std::max(channel.fadeLeft - elapsed, 0.0f);
        const bool isSampled = std::exchange(channel.isSampled, false);
        if ((isSampled || channel.isHeld) && channel.property.IsAlive()) {
            // With ReturnsToRest, a channel that is no longer sampled is written until its fade is
            // over, or one time if it has none, and then left alone, so that other code can change
            // the property again.
            channel.isHeld = m_unkeyed == Unkeyed::ReturnsToRest && (isSampled || channel.fadeLeft > 0);
            Write(channel, isSampled);
        }
    }
}

void Pose::Reset() {
    for (Channel& channel : m_channels) {
        channel.isSampled = false;
        channel.fadeLeft = 0;
    }
    // This writes the rest to the channels that are still held. With Unkeyed::Stays no channel is
    // held, so nothing is written.
    Apply(0);
}

void Pose::Write(Channel& channel, bool isSampled) {
    if (channel.property.LaneCount() == 0) {
        const std::string* const text = isSampled ? channel.text : &channel.restText;
        // Compares addresses, not letters, so a key that lasts for many frames sets its text one
        // time.
        if (std::exchange(channel.shownText, text) != text) {
            channel.property.SetText(*text);
        }
        return;
    }
    float value = isSampled ? channel.value : channel.rest;
    if (channel.fadeLeft > 0) {
        // From 0 to 10 with a quarter of the fade left, this gives 7.5.
        value = Lerp(value, channel.fadeFrom, channel.fadeLeft / channel.fadeSeconds);
    }
    // The other lanes are read first and written back as they are. An unchanged value is not set,
    // which spares the setter and the notification.
    AnimatedValue whole = channel.property.Get();
    if (std::exchange(whole.lanes[channel.lane], value) != value) {
        channel.property.Set(whole);
    }
}

}  // namespace Tandwick
