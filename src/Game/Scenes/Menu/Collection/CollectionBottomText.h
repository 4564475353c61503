#pragma once

#include "Game/Scenes/Menu/Collection/CollectionSpecificPopupController.h"

namespace Tandwick {

class ClipPlayer;
class TextElement;
struct Clip;
struct OnSomeSkinSlotEquippedStatusChanged;

/// The line under the carousel. One text always leaves before the next arrives, and news of an item being equipped
/// takes its place for a moment.
class CollectionBottomText final : public CollectionSpecificPopupBase {
public:
    void Show(const LevelPackDescription& levelPack) override;
    void ShowText(const std::string& localizedText) override { m_textToShow = localizedText; }
    void Hide() override { m_textToShow.clear(); }

private:
    void OnEnable() override;

    void OnSlotChanged(const OnSomeSkinSlotEquippedStatusChanged& event);
    Task<> FollowTexts();
    Task<> Appear(std::string text);
    Task<> Disappear();

    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_appearanceClip;
    Asset<Clip> m_disappearanceClip;
    Ref<TextElement> m_text;
    float m_forcedTextDuration = 1.5f;
    float m_initialAppearanceDelay = 1.5f;

    std::string m_textToShow;
    std::string m_textToShowForced;

    COMPONENT(CollectionBottomText, Component,
              (m_animation, m_appearanceClip, m_disappearanceClip, m_text, m_forcedTextDuration,
               m_initialAppearanceDelay))
};

}  // namespace Tandwick
