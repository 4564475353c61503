#pragma once

#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class Clip;
class ClipPlayer;
class LocalizedText;
class Text;

/// What the messages over the mascot share: a plain or a golden ribbon, a score on it, and a note beneath.
class CelebrationBanner : public Component {
protected:
    void ShowRibbon(bool isGold, bool hasBottomBanner, bool isImprovement);
    /// Takes the place of the ribbon's words.
    void ShowScore(TextId title, std::string value, bool isNewBest);
    /// Gives the player the time to read the bottom banner.
    void DelayResultScreen() const;

    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_appearanceClip;
    Ref<LocalizedText> m_celebrationLocalizedText;

private:
    void OnLateUpdate() override;
    /// After the camera logic has moved the level.
    int UpdateOrder() const override { return 100; }

    Ref<SceneObject> m_visualsContainer;
    /// Where it stands from the mascot, and how far from the middle of the page it may go.
    Vec2 m_offset{};
    Vec2 m_reach{};
    Ref<SceneObject> m_celebrationBannerCommon;
    Ref<SceneObject> m_celebrationBannerGold;
    Ref<LocalizedText> m_scoreTitle;
    Ref<Text> m_scoreValue;
    Ref<SceneObject> m_bottomBanner;
    Ref<SceneObject> m_improvedResultText;
    float m_bottomBannerExtraDelay = 1.0f;

    COMPONENT(CelebrationBanner, Component,
              (m_animation, m_appearanceClip, m_celebrationLocalizedText, m_visualsContainer, m_offset, m_reach,
               m_celebrationBannerCommon, m_celebrationBannerGold, m_scoreTitle, m_scoreValue, m_bottomBanner,
               m_improvedResultText, m_bottomBannerExtraDelay))
};

}  // namespace Tandwick
