#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;
class Skeleton;
class Text;

/// One of a month's three ribbons: full when its achievement is earned, half while it can still be. A tap unfolds a
/// half one for as long as its tooltip is shown.
class CalendarBookmark final : public Component {
public:
    enum class Type { MonthComplete, DailyPlay, PerfectMonth };

    /// Shows its resting state at once.
    void SetVisibleAnimation(bool isUnlocked);
    /// Ends with the reveal, or after a frame when the graphic has none. Whoever starts the next step at once may
    /// drop it: the reveal plays on.
    Task<> ShowUnlockAnimation(bool isUnlocked, bool appearAnimation);
    void ShowUnlockAnimationForTutorial();
    void MoveFromFullToHalfIfLocked();
    void MoveFromHalfToFullIfLocked();
    void OnBookmarkPressed();

    Type type() const { return m_bookmarkType; }
    bool isUnlocked() const { return m_isUnlocked; }
    bool isTemporarilyFull() const { return m_temporarilyFull; }
    SceneObject& tooltipMarker() const { return *m_tooltipMarker; }

    /// Unfolded by the tutorial, and not folded back by itself.
    bool isTutorial = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetTextAlpha(float alpha);

    Ref<Skeleton> m_skeletalAnimation;
    std::string m_animationUnlockFullName;
    std::string m_animationUnlockHalfName;
    std::string m_animationFullToHalfName;
    std::string m_animationHalfToFullName;
    std::string m_animationIdleHalfName;
    std::string m_animationIdleFullName;
    Ref<Text> m_text;
    Ref<SceneObject> m_tooltipMarker;
    Type m_bookmarkType = Type::MonthComplete;
    Ref<FeedbackPlayer> m_soundEffects;

    bool m_isUnlocked = false;
    bool m_temporarilyFull = false;
    int m_invisibleTextSkipFrames = -1;

    COMPONENT(CalendarBookmark, Component,
              (m_skeletalAnimation, m_animationUnlockFullName, m_animationUnlockHalfName, m_animationFullToHalfName,
               m_animationHalfToFullName, m_animationIdleHalfName, m_animationIdleFullName, m_text, m_tooltipMarker,
               m_bookmarkType, m_soundEffects),
              (OnBookmarkPressed))
};

BOOST_DESCRIBE_ENUM(CalendarBookmark::Type, MonthComplete, DailyPlay, PerfectMonth)

}  // namespace Tandwick
