#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Levels/LevelPackDescription.h"
#include "Game/Skins/CollectionUnlockStatus.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class Animator;
class ClipPlayer;
class FeedbackPlayer;
class Image;
class LocalizedText;
class ProgressBar;
class Skeleton;
class SkinSlotPreviewUi;
class Text;
struct Clip;

/// How far a month's stars have come towards its next look, with a picture of that look. It counts stars up during
/// the reward sequence, and a tap on it opens the month's collection.
class CalendarGlumphSkinIndicator final : public Component {
public:
    Signal<const LevelPackDescription&> onCollectionItemPressed;

    /// The status must list a slot, as that of every valid month does.
    void Init(const LevelPackDescription& levelPack, const CollectionUnlockStatus& unlockStatus);
    void ReInit();
    void SetStarsCount(int currentStarsCount, int maxStarsCount, bool instant);
    /// Seconds: longer for more stars, within the two bounds.
    float GetStarsCounterAnimationDuration(int from, int to) const;
    /// Counts on its own, for GetStarsCounterAnimationDuration.
    void AnimateStarsCounter(int from, int to, int max);
    /// Each ends with its clip.
    Task<> PlayAppearance(bool withProgressBar);
    Task<> PlayDisappearance();
    void OnIndicatorPressed();
    /// Throws std::out_of_range for a slot outside the six.
    static TextId GetBottomStringId(CollectionUnlockStatus::SlotType slotType);

    Ref<FeedbackPlayer> starGainedEffect() const { return m_onStarGainedEffect; }

private:
    void OnCreate() override;
    Task<> CountStars(int from, int to, int max, float duration);
    Task<> Play(Asset<Clip> clip);

    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_animationClipAppearance;
    Asset<Clip> m_animationClipAppearanceNoBar;
    Asset<Clip> m_animationClipDisappearance;
    Asset<Clip> m_animationClipVisibleIdle;
    Asset<Clip> m_animationClipVisibleIdleNoBar;
    float m_starAnimationDurationMin = 0.5f;
    float m_starAnimationDurationMax = 1.5f;
    Ref<Animator> m_starFillingIconAnimator;
    Ref<FeedbackPlayer> m_onStarGainedEffect;
    std::vector<Ref<Skeleton>> m_glumphAnimations;
    std::string m_defaultGlumphSkin;
    Ref<SkinSlotPreviewUi> m_skinsPreview;
    Ref<Image> m_glumphBackgroundPanel;
    Ref<ProgressBar> m_starsProgressBar;
    Ref<Text> m_starsProgressText;
    Ref<LocalizedText> m_bottomText;

    LevelPackDescription m_levelPack;
    TaskHandle m_counting;

    COMPONENT(CalendarGlumphSkinIndicator, Component,
              (m_animation, m_animationClipAppearance, m_animationClipAppearanceNoBar, m_animationClipDisappearance,
               m_animationClipVisibleIdle, m_animationClipVisibleIdleNoBar, m_starAnimationDurationMin,
               m_starAnimationDurationMax, m_starFillingIconAnimator, m_onStarGainedEffect, m_glumphAnimations,
               m_defaultGlumphSkin, m_skinsPreview, m_glumphBackgroundPanel, m_starsProgressBar, m_starsProgressText,
               m_bottomText),
              (OnIndicatorPressed))
};

}  // namespace Tandwick
