/*
 * Declares the link between the leaderboard screen's clips and the code that waits for them. A
 * Play method starts a clip, the clip calls the matching completion method, and that method emits
 * the event to its listeners.
 */
#pragma once

#include "Engine/Data/Asset.h"
#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class Clip;
class ClipPlayer;
class FeedbackPlayer;

/// Plays the leaderboard screen's appearance and the leagues information's coming and going. The clips call the
/// completions at their ends.
class LeaderboardMenuAnimationHelper final : public Component {
public:
    // Listed in COMPONENT along with the fields, as are the two events below.
    BoundEvent<> onLeaderboardMenuAppeared;
    BoundEvent<> onLeagueInfoAppeared;
    BoundEvent<> onLeagueInfoDisappeared;

    void PlayAppearance();
    void PlayLeagueInfoAppearance();
    void PlayLeagueInfoDisappearance();

    // These four are named in the last COMPONENT list, so renaming one means changing that list
    // and the clips that call it.
    void OnLeaderboardMenuAppeared();
    void OnLeaguesInfoAppeared();
    void OnLeaguesInfoDisappeared();
    void OnPlaySwipeSoundEffect();

private:
    void Play(const Asset<Clip>& clip);
    void Clear();

    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_appearanceClip;
    Asset<Clip> m_leagueInfoAppearanceClip;
    Asset<Clip> m_leagueInfoDissapearanceClip;
    // One speed shared by all three clips.
    float m_animationSpeed = 1.0f;
    Ref<FeedbackPlayer> m_swipeFeedback;

    COMPONENT(LeaderboardMenuAnimationHelper, Component,
              (m_animation, m_appearanceClip, m_leagueInfoAppearanceClip, m_leagueInfoDissapearanceClip,
               m_animationSpeed, m_swipeFeedback, onLeaderboardMenuAppeared, onLeagueInfoAppeared,
               onLeagueInfoDisappeared),
              (OnLeaderboardMenuAppeared, OnLeaguesInfoAppeared, OnLeaguesInfoDisappeared, OnPlaySwipeSoundEffect))
};

}  // namespace Tandwick
