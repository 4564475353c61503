#pragma once

#include <optional>

#include "Engine/Animation/Ease.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"
#include "Engine/Text/Text.h"
#include "Game/API/LeaderboardEntry.h"

namespace Tandwick {

/// One player's row on the quest's board: place, handle and items, counting up from what was shown last time.
class QuestLeaderboardEntry final : public Component {
public:
    void Init(const LeaderboardEntry& entry);
    /// Counts up from `previousScore` when it differs.
    void Init(const LeaderboardEntry& entry, std::optional<int> previousScore);
    void PlayPendingTween();

    bool hasPendingTween() const { return m_hasPendingTween; }

private:
    void OnDestroy() override;
    void ShowScore(int score);
    void Bounce();

    Ref<Text> m_nameAndPlace;
    Ref<Text> m_score;
    Ref<Text> m_diffScore;
    /// Seconds.
    Vec2 m_scoreTweenStartDelayRange{0.1f, 0.4f};
    float m_scoreTweenDurationPerPoint = 0.08f;
    float m_scoreTweenMaxDuration = 1.2f;
    float m_scoreTickBounceScale = 1.15f;
    float m_scoreTickBounceDuration = 0.06f;
    Ease m_scoreTickBounceEase = Ease::OutQuad;

    int m_fromScore = 0;
    int m_toScore = 0;
    bool m_hasPendingTween = false;
    Vec3 m_scoreInitialScale{1.0f};
    Tween m_scoreTween;
    Tween m_scoreBounceTween;

    COMPONENT(QuestLeaderboardEntry, Component,
              (m_nameAndPlace, m_score, m_diffScore, m_scoreTweenStartDelayRange, m_scoreTweenDurationPerPoint,
               m_scoreTweenMaxDuration, m_scoreTickBounceScale, m_scoreTickBounceDuration, m_scoreTickBounceEase))
};

}  // namespace Tandwick
