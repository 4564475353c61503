#pragma once

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Animation/FeedbackEffects.h"

namespace Tandwick {

/// Plays a list of game-feel effects together, each after its own delay. It cannot be played while it is disabled,
/// and disabling it ends its motions and loops.
class FeedbackPlayer final : public AnimationPlayer {
public:
    /// Effects without a delay start inside the call. Playing again starts them all again.
    Ending Play() { return Begin(false); }
    /// In the opposite order of delays, with animations and keyframes running backwards.
    Ending PlayReversed() { return Begin(true); }
    /// Also cuts its sounds short.
    void Stop();

    /// Until TotalDuration has passed, or for as long as a sound loops.
    bool IsPlaying() const;
    float TotalDuration() const;

    /// Its effects of one kind, such as Feedback::Haptic, for code to tune. Not to be kept beyond the call.
    template <class Kind>
    std::vector<Kind*> EffectsOf() {
        std::vector<Kind*> found;
        for (Feedback::AnyEffect& effect : m_effects) {
            if (Kind* const match = std::get_if<Kind>(&effect)) {
                found.push_back(match);
            }
        }
        return found;
    }

    void SetHapticsActive(bool active);

    void Validate() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

    Ending Begin(bool reversed);
    /// Starts the effects whose time is after `from` and has come.
    void StartDue(float from);

    std::vector<Feedback::AnyEffect> m_effects;
    bool m_playOnEnable = false;

    /// Empty while it is not playing.
    std::optional<float> m_time;
    bool m_isReversed = false;
    /// Changes whenever it is played or stopped.
    unsigned m_turn = 0;

    COMPONENT(FeedbackPlayer, AnimationPlayer, (m_effects, m_playOnEnable), (Play, PlayReversed, Stop))
};

}  // namespace Tandwick
