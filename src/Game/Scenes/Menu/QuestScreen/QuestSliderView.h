#pragma once

#include "Engine/Animation/ProgressBar.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Color.h"
#include "Engine/Data/Resources.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/Image.h"
#include "Game/GameProgress/Events/EventRankTypeId.h"

namespace Tandwick {

/// How the slider looks while it works towards a rank.
struct QuestSliderVisualSetting {
    Asset<Sprite> icon;
    Color fill;
    Color fillRight;

    RECORD(QuestSliderVisualSetting, (icon, fill, fillRight))
};

/// The quest's progress within the stage of its badge: from the goal of the rank below to the goal of its own, with
/// the rank's badge at the end. It can count up from what the player saw last, across a change of rank.
class QuestSliderView final : public Component {
public:
    /// One stage of the badge.
    struct Stage {
        EventRankTypeId rank = EventRankTypeId::Bronze;
        float collected = 0.0f;
        int totalElements = 0;
        int previousRankGoal = 0;

        bool operator==(const Stage&) const = default;
    };

    /// Shows `last` at once when given, for PlayPendingTween to go on from; else shows `current`.
    void Set(const Stage& current, const std::optional<Stage>& last);
    void PlayPendingTween();

    bool hasPendingTween() const { return m_hasPendingTween; }
    bool hasStageChange() const { return m_hasStageChange; }
    /// What the text says, and the share that is filled.
    std::string sliderText() const;
    float sliderShare() const;

    /// Whether the slider counts from what was seen last: across a raised badge, within an unchanged stage that has
    /// grown, and across a lowered badge only when asked to. A goal that moved with the number of players is shown as
    /// it stands.
    static bool ShouldAnimateFrom(const Stage& last, const Stage& current, bool animateDemotion);
    /// The text of a count out of a total: rounded half to even, within 0 and the total.
    static std::string ProgressText(const std::string& format, float collected, int total);

private:
    void OnCreate() override { m_iconInitialScale = m_sliderIcon->Object().LocalScale(); }
    void OnDestroy() override { m_sliderTween.Kill(); }

    void ApplyVisuals(EventRankTypeId rank);
    void ShowStage(const Stage& stage, float collected);
    void SetProgress(float collectedElement, float sliderValue, int totalElements, int previousRankGoal);
    Tween CountTween(float from, float to, const Stage& stage);
    void PlayStageChangeTween();

    Ref<Image> m_sliderIcon;
    Ref<Image> m_sliderFillCenterImage;
    Ref<Image> m_sliderFillRightImage;
    Ref<ProgressBar> m_slider;
    Ref<Text> m_sliderText;
    /// From Bronze to Diamond.
    std::vector<QuestSliderVisualSetting> m_visuals;
    std::string sliderTextFormat = "{0}/{1}";
    float m_tweenDuration = 1.0f;
    float m_badgeChangeScale = 1.3f;
    float m_badgeChangeDuration = 0.2f;
    bool m_smoothSliderValueChanges = false;

    Stage m_from;
    Stage m_to;
    float m_sliderMax = 1.0f;
    float m_sliderValue = 0.0f;
    bool m_hasPendingTween = false;
    bool m_hasStageChange = false;
    Vec3 m_iconInitialScale{1.0f};
    Tween m_sliderTween;

    COMPONENT(QuestSliderView, Component,
              (m_sliderIcon, m_sliderFillCenterImage, m_sliderFillRightImage, m_slider, m_sliderText, m_visuals,
               sliderTextFormat, m_tweenDuration, m_badgeChangeScale, m_badgeChangeDuration,
               m_smoothSliderValueChanges))
};

}  // namespace Tandwick
