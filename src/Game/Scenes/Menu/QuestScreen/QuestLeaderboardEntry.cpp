/*
 * Shows a player's place and score, and can count the score from an earlier value to the new one.
 * The longer Init only prepares that count and leaves the earlier score on show; PlayPendingTween
 * starts it later, once per Init. While it runs, each new whole number is written and bounces the
 * text.
 */
#include "Game/Scenes/Menu/QuestScreen/QuestLeaderboardEntry.h"

#include <cmath>

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Random.h"
#include "Engine/Text/CompositeFormat.h"
#include "Engine/Text/Text.h"

namespace Tandwick {

REGISTER_COMPONENT(QuestLeaderboardEntry);

void QuestLeaderboardEntry::Init(const LeaderboardEntry& entry) {
    // A handle is the player's own text, never markup; the name's text shows it as it stands.
    m_nameAndPlace->text =
        entry.rank > 0 ? CompositeFormat("{0}. {1}", entry.rank, entry.playerHandle) : entry.playerHandle;
    ShowScore(static_cast<int>(entry.score));
    m_scoreInitialScale = m_score->Object().LocalScale();
}

void QuestLeaderboardEntry::Init(const LeaderboardEntry& entry, std::optional<int> previousScore) {
    Init(entry);
    m_hasPendingTween = false;
    if (m_diffScore) {
        m_diffScore->Object().SetActive(false);
    }
    const int score = static_cast<int>(entry.score);
    if (!previousScore || *previousScore == score) {
        return;
    }
    m_fromScore = *previousScore;
    m_toScore = score;
    m_hasPendingTween = true;
    ShowScore(m_fromScore);
    if (m_diffScore) {
        // From 12 to 15 the row shows "+3"; from 15 to 12 it still counts, but the difference
        // stays hidden.
        m_diffScore->Object().SetActive(score > *previousScore);
        m_diffScore->text = CompositeFormat("+{0}", score - *previousScore);
    }
}

void QuestLeaderboardEntry::PlayPendingTween() {
    if (!m_hasPendingTween) {
        return;
    }
    m_hasPendingTween = false;
    // The two ends may be given in either order, and negative delays become zero.
    const float low = std::max(std::min(m_scoreTweenStartDelayRange.x, m_scoreTweenStartDelayRange.y), 0.0f);
    const float high = std::max(std::max(m_scoreTweenStartDelayRange.x, m_scoreTweenStartDelayRange.y), 0.0f);
    const float perPoint = std::max(m_scoreTweenDurationPerPoint, 0.0f);
    // At the default settings 5 points take 0.4 seconds, while 20 would take 1.6 and are held to
    // 1.2.
    const float duration = std::min(perPoint * static_cast<float>(std::abs(m_toScore - m_fromScore)),
                                    std::max(m_scoreTweenMaxDuration, 0.0f));
    // Remembers the last number shown, so frames that land on the same number neither rewrite the
    // text nor bounce it.
    const auto show = [this, shown = m_fromScore](int value) mutable {
        if (value != shown) {
            shown = value;
            ShowScore(value);
            Bounce();
        }
    };
    m_scoreTween.Kill();
    m_scoreTween = Tweens::Value(*this, m_fromScore, m_toScore, duration, show)
                       .SetEase(Ease::OutCubic)
                       .SetDelay(Random::Range(low, high, RandomStream::Cosmetic))
                       .OnComplete([this] { ShowScore(m_toScore); });
}

void QuestLeaderboardEntry::ShowScore(int score) {
    if (m_score) {
        m_score->text = std::to_string(score);
    }
}

void QuestLeaderboardEntry::Bounce() {
    if (!m_score || m_scoreTickBounceScale <= 1.0f || m_scoreTickBounceDuration <= 0.0f) {
        return;
    }
    m_scoreBounceTween.Kill();
    // Back to the resting scale first, or a bounce cut short by the next number would start from a
    // swollen size.
    m_score->Object().SetLocalScale(m_scoreInitialScale);
    m_scoreBounceTween =
        Tweens::Scale(m_score->Object(), m_scoreInitialScale * m_scoreTickBounceScale, m_scoreTickBounceDuration)
            .SetEase(m_scoreTickBounceEase)
            .SetLoops(2, LoopType::Yoyo)
            .OnComplete([this] { m_score->Object().SetLocalScale(m_scoreInitialScale); });
}

void QuestLeaderboardEntry::OnDestroy() {
    // Both tweens have callbacks that use this row, so they are stopped before it goes.
    m_scoreTween.Kill();
    m_scoreBounceTween.Kill();
}

}  // namespace Tandwick
