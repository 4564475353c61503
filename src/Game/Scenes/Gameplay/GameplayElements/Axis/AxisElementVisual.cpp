/*
 * Draws an arm from an axis to each of its children, and animates its button. The arms are made
 * once at the start, while the button's press scale follows its events and its mirroring is
 * refreshed every frame.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Axis/AxisElementVisual.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Axis/AxisElement.h"
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingChildElement.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"
#include "Game/Scenes/Gameplay/Visuals/Buttons/InGameButton.h"

namespace Tandwick {

namespace {

REGISTER_COMPONENT(AxisElementVisual);

constexpr float kPressedScale = 0.8f;
constexpr float kScaleSeconds = 0.1f;

}  // namespace

void AxisElementVisual::OnCreate() {
    m_button->onPressedEvent.Connect(*this, [this] { ScaleButton(kPressedScale); });
    m_button->onReleasedEvent.Connect(*this, [this] { ScaleButton(1.0f); });
}

void AxisElementVisual::OnStart() {
    for (const Ref<RotatingChildElement>& child : m_element->children()) {
        if (child) {
            const Vec2 offset = child->position() - LevelSpace::PositionOf(m_element->Object());
            SpriteRenderer& arm = m_armTemplate.Instantiate(m_element->Object());
            // The arm is a child of the axis and turns with it, so its angle and length are set
            // just once. A child 3 to the right and 4 up gets an arm 5 long at about 53 degrees.
            arm.Object().SetLocalAngle(AngleOf(offset));
            arm.size.x = Length(offset);
        }
    }
}

void AxisElementVisual::OnLateUpdate() {
    m_button->Object().SetLocalScale(Vec2(m_element->rotateClockwise() ? -1.0f : 1.0f, 1.0f));
}

void AxisElementVisual::ScaleButton(float scale) {
    // A quick release can come before the press has finished, and two tweens would then drive the
    // same scale.
    Tweens::Kill(m_visualButton);
    Tweens::Scale(m_visualButton, scale, kScaleSeconds).SetEase(Ease::OutBack);
}

}  // namespace Tandwick
