/*
 * Starts the clips of the leaderboard screen and passes their completions on as events. Each
 * completion clears the automatic playback before it emits, while the swipe sound leaves the
 * running clip alone.
 */
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuAnimationHelper.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardMenuAnimationHelper);

void LeaderboardMenuAnimationHelper::PlayAppearance() {
    Play(m_appearanceClip);
}

void LeaderboardMenuAnimationHelper::PlayLeagueInfoAppearance() {
    Play(m_leagueInfoAppearanceClip);
}

void LeaderboardMenuAnimationHelper::PlayLeagueInfoDisappearance() {
    Play(m_leagueInfoDissapearanceClip);
}

void LeaderboardMenuAnimationHelper::OnLeaderboardMenuAppeared() {
    // Clearing comes before the event here and in the two completions below, so a listener that
    // starts another clip does not have it cleared straight afterwards.
    Clear();
    onLeaderboardMenuAppeared.Emit();
}

void LeaderboardMenuAnimationHelper::OnLeaguesInfoAppeared() {
    Clear();
    onLeagueInfoAppeared.Emit();
}

void LeaderboardMenuAnimationHelper::OnLeaguesInfoDisappeared() {
    Clear();
    onLeagueInfoDisappeared.Emit();
}

void LeaderboardMenuAnimationHelper::OnPlaySwipeSoundEffect() {
    m_swipeFeedback->Play();
}

void LeaderboardMenuAnimationHelper::Play(const Asset<Clip>& clip) {
    m_animation->SetAndAutoPlay(clip, m_animationSpeed);
}

void LeaderboardMenuAnimationHelper::Clear() {
    m_animation->ClearAutoPlay();
}

}  // namespace Tandwick
