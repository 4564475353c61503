#pragma once

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Animation/Playhead.h"

namespace Tandwick {

/// Plays one clip at a time on its object's tree and leaves the last pose standing. Disabling it pauses the clip;
/// deactivating its object stops it. A clip that is played on an inactive object waits for it to wake.
class ClipPlayer final : public AnimationPlayer {
public:
    /// Plays by itself whenever the player is enabled with nothing to play, if `playAutomatically` is set.
    Asset<Clip> clip;
    bool playAutomatically = true;
    /// A negative speed plays backwards.
    float speed = 1;
    /// What its clips pose is only seen: nothing that plays reads it. In a runtime that does not draw every frame it
    /// then keeps its time and raises its events, but poses only before a picture is drawn, and rests out of the
    /// animation phase while it loops a clip without events.
    bool cosmetic = false;

    /// Replaces what was playing or queued and shows the first pose at once. An empty clip changes nothing.
    Ending Play(const Asset<Clip>& next, float newSpeed = 1);
    /// The same for `clip`, at the present speed.
    Ending PlayDefault() { return Play(clip, speed); }
    /// Plays it when all before it have ended; a looping clip ends with its loop.
    void Queue(const Asset<Clip>& next);
    void Stop();
    /// Stops, and shows a clip at a share of its length. No events are called.
    void Sample(const Asset<Clip>& shown, float normalizedTime);

    /// Plays a clip and makes it the one that plays by itself. An empty one changes nothing, and its ending has come.
    Ending SetAndAutoPlay(const Asset<Clip>& next, float newSpeed = 1);
    /// The same, playing it just once and waiting for at least a frame.
    Task<bool> SetAndPlayAndWaitAsync(Asset<Clip> next, float newSpeed = 1);
    /// Undoes SetAndAutoPlay, so that waking the object again does not repeat the clip.
    void ClearAutoPlay() { clip = {}; }

    bool IsPlaying() const { return m_head && !m_head->IsFinished(); }
    bool IsPlaying(const Asset<Clip>& which) const { return IsPlaying() && m_head->Bound().clip == which.Get(); }
    /// These are about the clip that is playing.
    float NormalizedTime() {
        PlayOwed();
        return m_head ? m_head->NormalizedTime() : 0;
    }
    void SetNormalizedTime(float normalizedTime);
    void SetWrapMode(WrapMode wrap);

    /// Also checks the clips of every component that refers to this player.
    void Validate() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnActiveChanged(bool active) override;
    void OnFieldsChanged() override { PlayOwed(); }
    void Advance(float seconds) override;
    /// Moves the clip on by so many seconds of its player's clock, calling the events on the way, unless a call plays
    /// something else.
    void Move(float seconds);
    /// Whether nothing that plays can read what it does from now on until it is told to do something else: it loops a
    /// clip that calls nothing, and shows it only for a picture.
    bool MayRest() const;
    /// Plays the phases that it missed while it rested, as it would have played them in its turns.
    void PlayOwed();
    void OnPrepareDraw() override;

    void Begin(const Asset<Clip>& next);
    /// Whether it is cosmetic in a runtime that does not draw every frame, so that it poses only before a picture.
    bool WaitsForPicture() const;
    /// Poses now, or if it waits for a picture, before the next one.
    void Show();
    /// Shows a pose that waits for a picture before the clip that it comes from is left, as the pose stays standing.
    void CatchUp();
    void ApplyPose();

    Pose m_pose{Pose::Unkeyed::Stays};
    /// Whether a cosmetic pose waits for a picture.
    bool m_isPoseBehind = false;
    /// The speed at which it went to rest.
    float m_owedSpeed = 1;
    std::optional<Playhead> m_head;
    std::vector<Asset<Clip>> m_queue;
    /// Changes whenever a clip begins or is stopped.
    unsigned m_turn = 0;
    /// Changes whenever a clip is played or stopped, which cuts short what played before, but not as the queue moves
    /// on.
    unsigned m_cuts = 0;

    COMPONENT(ClipPlayer, AnimationPlayer, (clip, playAutomatically, speed, cosmetic),
              (PlayDefault, Stop, ClearAutoPlay))
};

}  // namespace Tandwick
