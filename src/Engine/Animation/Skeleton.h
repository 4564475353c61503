#pragma once

#include <map>

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Animation/Playhead.h"
#include "Engine/Animation/SharedValue.h"
#include "Engine/Graphics/Sprite.h"

namespace Tandwick {

/// A figure whose bones are the objects under it and whose pictures are their SpriteSlots. Named animations play on
/// tracks, higher tracks over lower ones; one that has ended holds its last pose and remains the track's current
/// animation. Naming an animation or a skin that it does not have throws.
class Skeleton final : public AnimationPlayer {
public:
    float timeScale = 1;

    /// The track and the name of an animation that has finished, or finished a loop.
    Signal<int, std::string_view> onComplete;
    /// Raised by a clip's event "Raise(Name)".
    Signal<std::string_view> onEvent;

    /// Mixes into an animation and drops the track's queue. A looping one has its ending with its first loop.
    Ending SetAnimation(int track, std::string_view name, bool loop);
    /// Queues it behind the others of the track. A looping animation gives way at the end of a loop.
    void AddAnimation(int track, std::string_view name, bool loop);
    /// Mixes back to the set-up pose.
    void ClearTrack(int track);
    /// Clears all tracks and shows the set-up pose at once.
    void SetToSetupPose();

    /// Empty when the track has none.
    std::string_view CurrentAnimation(int track) const;
    bool HasAnimation(std::string_view name) const { return m_animations.contains(name); }
    /// In seconds, at a time scale of 1.
    float AnimationLength(std::string_view name) const { return ClipOf(name)->Length(); }

    void SetSkin(std::string name) { SetSkins({std::move(name)}); }
    /// Wears several at once; where they dress the same slot the last one wins.
    void SetSkins(std::vector<std::string> names);
    /// The first of those it wears.
    const std::string& Skin() const { return m_skin; }
    bool HasSkin(std::string_view name) const { return m_skins.Get().contains(name); }
    std::vector<std::string> SkinNames() const;

    /// For calls from data, on track 0.
    void PlayOnce(std::string name) { SetAnimation(0, name, false); }
    void PlayLooping(std::string name) { SetAnimation(0, name, true); }
    void Raise(std::string event) { onEvent.Emit(event); }

    void Validate() const override;

private:
    /// Sprites by the names of the slots' objects.
    using SlotSprites = std::map<std::string, Asset<Sprite>, std::less<>>;
    using SkinMap = std::map<std::string, SlotSprites, std::less<>>;

    struct Entry {
        std::string name;
        bool loop = false;
    };

    struct Track {
        std::string name;
        std::optional<Playhead> head;
        std::vector<Entry> queue;
        /// Changes whenever an animation begins, completes or is cleared.
        unsigned turn = 0;
        /// Changes whenever the track is set or cleared, which cuts short what played on it, but not as its queue moves
        /// on.
        unsigned cuts = 0;
    };

    void OnCreate() override;
    void Advance(float seconds) override;
    void OnPrepareDraw() override;

    void AdvanceTrack(int index, float seconds);
    void Begin(Track& track, Entry entry);
    /// Poses now, or in a runtime that does not draw every frame, before the next picture.
    void Show(float elapsed);
    void ApplyPose(float elapsed);
    /// Whether the pose binds what it drives at once, or when it is first shown.
    static Pose::Linking TrackLinking();
    void Dress();
    const Asset<Clip>& ClipOf(std::string_view name) const;
    const SlotSprites& SpritesOf(std::string_view skin) const;

    std::map<std::string, Asset<Clip>, std::less<>> m_animations;
    /// Begins on track 0 when the skeleton is created, unless something was set before.
    std::string m_animation;
    bool m_loop = true;
    float m_mixSeconds = 0.1f;
    SharedValue<SkinMap> m_skins;
    std::string m_skin;
    std::vector<std::string> m_extraSkins;

    Pose m_pose{Pose::Unkeyed::ReturnsToRest};
    std::map<int, Track> m_tracks;
    /// Whether the pose waits for a picture, and the seconds played since it was last shown, in a runtime that does
    /// not draw every frame.
    bool m_isPoseBehind = false;
    float m_unshownSeconds = 0;

    COMPONENT(Skeleton, AnimationPlayer,
              (timeScale, m_animations, m_animation, m_loop, m_mixSeconds, m_skins, m_skin, m_extraSkins),
              (PlayOnce, PlayLooping, SetSkin, Raise))
};

}  // namespace Tandwick
