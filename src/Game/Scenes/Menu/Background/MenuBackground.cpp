/*
 * Copies the state of the MenuBackgroundLogic to two images each frame: the current picture, and
 * the previous one fading out. The container of the pictures is larger than its parent, and moving
 * its anchors slides them without baring an edge. The player's options can switch off the sliding
 * and the cross-fade.
 */
#include "Game/Scenes/Menu/Background/MenuBackground.h"

#include "Engine/Ui/Image.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Menu/Background/MenuBackgroundLogic.h"
#include "Game/Scenes/Menu/Background/MenuBackgroundParallax.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(MenuBackground);

namespace {

constexpr float kOverhangPerPower = 0.1f;
constexpr float kFaintestAlpha = 0.001f;

}  // namespace

void MenuBackground::OnStart() {
    const Vec2 size = m_currentImage->UiRect().Size();
    // A tall image of 500 by 1000 gives 0.5, which halves the vertical shift as a fraction of the
    // height; a wide or square one gives 1.
    m_proportions = size.x < size.y ? size.x / size.y : 1.0f;
    SetParallax(Vec2(0));
}

void MenuBackground::SetParallax(Vec2 offset) {
    const float overhang = m_parallaxPower * kOverhangPerPower;
    const Vec2 shift = offset * Vec2(1, m_proportions) * overhang;
    // With a power of 1 the overhang is 0.1: offset 0 sets the anchors to -0.1 and 1.1, and a
    // horizontal offset of 1 to 0 and 1.2. Beyond 1 an edge would come into view.
    m_parallaxContainer->SetAnchors(shift - overhang, shift + overhang + 1.0f);
}

void MenuBackground::Refresh() {
    const Ref<MenuBackgroundLogic> logic = ObjectTracker::GetAny<MenuBackgroundLogic>();
    if (!logic) {
        return;
    }
    const GameOptions& options = Services::Get<OrvaneController>().GetOptions();
    if (m_parallaxEffect && !options.reduceVisualsEnabled) {
        SetParallax(Services::Get<MenuBackgroundParallax>().UpdateParallaxValue(m_parallaxSpeed));
    }
    ShowPrevious(*logic, m_alwaysAnimateChange || !options.reduceMotionEnabled());
    // The default stands in while the logic has no picture.
    m_currentImage->sprite = logic->currentSprite() ? logic->currentSprite() : m_defaultSprite;
}

void MenuBackground::ShowPrevious(const MenuBackgroundLogic& logic, bool mayAnimate) {
    const bool isShown = mayAnimate && logic.previousSprite() && logic.transitionAlpha() >= kFaintestAlpha;
    m_previousImage->Object().SetActive(isShown);
    m_previousImage->color = Color::White().WithAlpha(isShown ? logic.transitionAlpha() : 1.0f);
    // Lets go of the old picture once it is no longer drawn.
    m_previousImage->sprite = isShown ? logic.previousSprite() : Asset<Sprite>();
}

}  // namespace Tandwick
