/*
 * Declares the component that ties Glumph's skeleton and sounds to what happens in the level. Its
 * settings name the animations and set how early he reacts to a candy. Its private flags carry
 * news from event handlers and the late update into the next update, where the animation is
 * chosen. The sound methods are separate from that choice and can be called on their own.
 */
#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;
class Glumph;
class GlumphIdleVariety;
class Skeleton;

/// Makes Glumph follow the play: he gapes at a candy that is coming, cheers a star, eats, and mourns.
class GlumphAnimations final : public Component {
public:
    void PlayGreetingAnimation();

    void PlayMouthOpenSound();
    void PlayMouthCloseSound();
    void PlayGlumphSadSound();
    void PlayGlumphHelloSound();
    /// Only the first time.
    void PlayGlumphChewingSound();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    // Gets the name of the animation that ended, which need not be the one now on the track.
    void OnAnimationComplete(int track, std::string_view name);
    void SetAnimation(std::string_view name, bool loop);
    bool IsIdle(std::string_view animation) const;
    bool IsWholeCandyComing(float distance) const;
    bool IsVisibleOnScreen() const;

    Ref<Glumph> m_glumph;
    Ref<Skeleton> m_skeleton;
    // May be missing. Then only m_animationNameIdle counts as idle.
    Ref<GlumphIdleVariety> m_idleVariety;
    // How far ahead a candy's position is predicted before its distance is measured.
    float m_candyPredictionTime = 0.6f;
    /// The mouth opens within the one distance and closes beyond the other.
    float m_candyPredictionDistanceClose = 4.0f;
    float m_candyPredictionDistanceFar = 6.0f;
    // These names are compared with the track's animation to tell his state, so they must match
    // the skeleton's names and differ from one another.
    std::string m_animationNameExcited = "Excited";
    std::string m_animationNameIdle = "Idle";
    std::string m_animationNameMouthOpenLoop = "MouthOpenLoop";
    std::string m_animationNameMouthOpening = "MouthOpening";
    std::string m_animationNameMouthClosing = "MouthClosing";
    std::string m_animationNameSadIntro = "SadIntro";
    std::string m_animationNameSadLoop = "SadLoop";
    std::string m_animationNameEating = "Eating";
    std::string m_animationNameHello = "Hello";
    Ref<FeedbackPlayer> m_mouthOpenSound;
    Ref<FeedbackPlayer> m_mouthCloseSound;
    Ref<FeedbackPlayer> m_chewingSound;
    Ref<FeedbackPlayer> m_helloSound;
    Ref<FeedbackPlayer> m_sadSound;

    // Events wait here for the next update.
    bool m_candyEatenTrigger = false;
    // Kept until he is visible, not merely until the next update.
    bool m_candyDestroyedTrigger = false;
    bool m_starCollectedTrigger = false;
    // Also selects the distance for the next check: the far one while true, the close one while
    // false.
    bool m_wholeCandyIsClose = false;
    bool m_chewingSoundPlayed = false;

    COMPONENT(GlumphAnimations, Component,
              (m_glumph, m_skeleton, m_idleVariety, m_candyPredictionTime, m_candyPredictionDistanceClose,
               m_candyPredictionDistanceFar, m_animationNameExcited, m_animationNameIdle, m_animationNameMouthOpenLoop,
               m_animationNameMouthOpening, m_animationNameMouthClosing, m_animationNameSadIntro,
               m_animationNameSadLoop, m_animationNameEating, m_animationNameHello, m_mouthOpenSound, m_mouthCloseSound,
               m_chewingSound, m_helloSound, m_sadSound),
              (PlayMouthOpenSound, PlayMouthCloseSound, PlayGlumphSadSound, PlayGlumphHelloSound,
               PlayGlumphChewingSound))
};

}  // namespace Tandwick
