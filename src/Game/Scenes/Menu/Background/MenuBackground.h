#pragma once

#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class Image;
class MenuBackgroundLogic;
struct Sprite;

/// Shows what the MenuBackgroundLogic holds. Each menu screen has one.
class MenuBackground final : public Component {
public:
    /// Slides the pictures within their overhang; each axis runs from -1 to 1.
    void SetParallax(Vec2 offset);

private:
    void OnCreate() override { Refresh(); }
    void OnStart() override;
    void OnUpdate() override { Refresh(); }

    void Refresh();
    void ShowPrevious(const MenuBackgroundLogic& logic, bool mayAnimate);

    Ref<Image> m_previousImage;
    Ref<Image> m_currentImage;
    Asset<Sprite> m_defaultSprite;
    /// Cross-fades even for a player who asked for less motion.
    bool m_alwaysAnimateChange = false;
    bool m_parallaxEffect = false;
    /// The overhang on each side, in tenths of the parent's size.
    float m_parallaxPower = 1;
    Ref<RectTransform> m_parallaxContainer;
    float m_parallaxSpeed = 1;
    float m_proportions = 1;

    COMPONENT(MenuBackground, Component,
              (m_previousImage, m_currentImage, m_defaultSprite, m_alwaysAnimateChange, m_parallaxEffect,
               m_parallaxPower, m_parallaxContainer, m_parallaxSpeed))
};

}  // namespace Tandwick
