#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Scope.h"
#include "Game/GameProgress/LevelDifficulty.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class Animator;
class Image;
class LocalizedTextWithArguments;

/// The colours of one difficulty rating.
struct GlobalStatsColorInfo {
    Color backgroundColor = Color::White();
    /// The text material that outlines the percentage.
    std::string outlineMaterial;
    LevelDifficulty levelDifficulty = LevelDifficulty::Unknown;

    RECORD(GlobalStatsColorInfo, (backgroundColor, outlineMaterial, levelDifficulty))
};

/// The block on today's card that says what share of the players got every star, tinted by the level's rating. When
/// the rating changed since the last visit it counts from the old share to the new one in bounces.
class LevelGlobalStatsView final : public Component {
public:
    std::function<void()> onButtonClick;

    void Show(bool instantly);
    void Hide();
    void SetNotCompletedState();
    void SetSomePlayersCompletedState(int percentage, LevelDifficulty difficulty);
    void SetSomePlayersCompletedStateChanged(int oldPercent, int newPercent, LevelDifficulty difficulty);
    void UpdateView();
    void StopAnimations();
    const GlobalStatsColorInfo& GetColorInfo(LevelDifficulty difficulty) const;

    void OnButtonPressed();
    void TestAnimate60To90() { SetSomePlayersCompletedStateChanged(60, 90, m_difficulty); }
    void TestAnimate90To60() { SetSomePlayersCompletedStateChanged(90, 60, m_difficulty); }

    /// The values of each bounce of the change animation, the last one `to`.
    static std::vector<int> BounceValues(int from, int to, int bounces);

    void Validate() const override;

private:
    void OnEnable() override;
    Task<> AnimateChange(int from, int to, float duration, float delay);
    TextId MessageIdentifier() const;
    void ShowMessage(int percentage);

    std::vector<GlobalStatsColorInfo> m_colorsInfo;
    Ref<Animator> m_animator;
    Ref<Image> m_imageInside;
    Ref<LocalizedTextWithArguments> m_message;
    int m_percentageTextSize = 48;
    TextId m_notCompletedIdentifier;
    TextId m_playersCompletedIdentifier;
    TextId m_playersCompletedEasyIdentifier;
    float m_animationDuration = 2.0f;
    float m_animationDelay = 0.5f;
    float m_animationMaxScale = 1.1f;
    Ease m_animationBounceEase = Ease::OutBack;
    int m_animationBouncesCount = 4;
    Ref<SceneObject> m_animationScaleTarget;

    bool m_isCompletedState = false;
    int m_percentage = 0;
    LevelDifficulty m_difficulty = LevelDifficulty::Unknown;
    bool m_isVisible = false;
    TaskHandle m_changing;

    COMPONENT(LevelGlobalStatsView, Component,
              (m_colorsInfo, m_animator, m_imageInside, m_message, m_percentageTextSize, m_notCompletedIdentifier,
               m_playersCompletedIdentifier, m_playersCompletedEasyIdentifier, m_animationDuration, m_animationDelay,
               m_animationMaxScale, m_animationBounceEase, m_animationBouncesCount, m_animationScaleTarget),
              (OnButtonPressed, TestAnimate60To90, TestAnimate90To60))
};

}  // namespace Tandwick
