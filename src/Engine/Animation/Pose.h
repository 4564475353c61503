#pragma once

#include <deque>
#include <memory>

#include "Engine/Animation/Clip.h"
#include "Engine/Scene/BoundEvent.h"

namespace Tandwick {

/// A clip whose names have been looked up in one tree of objects.
struct BoundClip {
    /// One lane of a track, and the channel of the pose that it drives.
    struct Link {
        const Clip::Track* track;
        size_t channel;
    };

    std::shared_ptr<const Clip> clip;
    std::vector<Link> links;
    /// One for each of the clip's events.
    std::vector<BoundCall> calls;
    /// Set while its tracks wait to be bound, for a pose that binds them when it is first sampled.
    struct Unlinked {
        Asset<Clip> asset;
        Ref<SceneObject> owner;
    };
    std::optional<Unlinked> unlinked;
};

/// The values that clips give to a tree of objects. Sample one or more clips, later ones on top, then apply them.
class Pose {
public:
    /// What becomes of a value that is no longer sampled.
    enum class Unkeyed { Stays, ReturnsToRest };

    /// When a clip's tracks are bound. A pose that is only shown before a picture binds them when it is first sampled,
    /// so that what is never drawn never looks up the values that it would drive; its events are bound at once.
    enum class Linking { Now, WhenSampled };

    explicit Pose(Unkeyed unkeyed) : m_unkeyed(unkeyed) {}

    /// Binds each clip once. A value's rest is what it was when the first clip was bound to it. Throws a DataError
    /// when a track or an event finds nothing.
    const BoundClip& Bind(const Asset<Clip>& clip, SceneObject& owner, Linking linking = Linking::Now);
    /// Throws a DataError unless the clip binds and every sprite or enum that it names exists. Changes nothing.
    static void Check(const Asset<Clip>& clip, SceneObject& owner);

    /// What the clip drives moves over from its present value, for so many seconds, to whatever is sampled next. A clip
    /// whose tracks wait to be bound has shown nothing to fade from.
    void BeginFade(const BoundClip& clip, float seconds);
    void Sample(const BoundClip& clip, float time);
    /// Writes what was sampled, and moves the fades on.
    void Apply(float elapsed);
    /// Forgets what was sampled and puts everything at rest.
    void Reset();

private:
    /// One number of a property, or the whole of a text.
    struct Channel {
        Property property;
        int lane = 0;
        float rest = 0;
        std::string restText;

        bool isSampled = false;
        /// It shows something other than its rest, or is still on the way back.
        bool isHeld = false;
        float value = 0;
        const std::string* text = nullptr;
        const std::string* shownText = nullptr;

        float fadeFrom = 0;
        float fadeSeconds = 0;
        float fadeLeft = 0;
    };

    void BindTrack(const Clip::Track& track, SceneObject& owner, BoundClip& bound);
    void BindTracks(const Asset<Clip>& clip, SceneObject& owner, BoundClip& bound);
    /// Binds the tracks of a clip that waits for its first sample.
    const std::vector<BoundClip::Link>& LinksOf(const BoundClip& clip);
    size_t ChannelFor(const Property& property, int lane);
    static void Write(Channel& channel, bool isSampled);

    Unkeyed m_unkeyed;
    // Deques, because a write may wake an object that has another clip bound.
    std::deque<BoundClip> m_clips;
    std::deque<Channel> m_channels;
};

}  // namespace Tandwick
