/*
 * Plays a bubble's life as one task: appearance clip, a stay of displayDuration seconds,
 * disappearance clip, then destruction after a short delay. Hide() either leaves a flag that the
 * task reads once the appearance has ended or, during the stay, replaces the task in m_life with
 * the disappearance alone. Meanwhile each late update shifts the optional balloon sideways to keep
 * it on the canvas.
 */
#include "Game/Scenes/Shared/Tooltips/Tooltip.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/Canvas.h"

namespace Tandwick {

REGISTER_COMPONENT(Tooltip);

namespace {

constexpr float kDestroyDelay = 0.01f;
constexpr float kCanvasMargin = 24;
/// How near to a corner of the balloon the tail may come.
constexpr float kTailInset = 64;

}  // namespace

Text& Tooltip::textComponent() const {
    return *m_message;
}

const std::string& Tooltip::message() const {
    return m_message->text;
}

void Tooltip::Validate() const {
    if (!m_message || !m_animation || !m_appearanceClip || !m_disappearanceClip) {
        throw DataError("A tooltip needs a text, a player and both clips");
    }
}

void Tooltip::OnStart() {
    m_life = Run(Live());
}

void Tooltip::OnLateUpdate() {
    if (m_balloon) {
        KeepOnCanvas();
    }
}

void Tooltip::OnDisable() {
    Object().Destroy(kDestroyDelay);
}

void Tooltip::Hide() {
    m_shouldBeHidden = true;
    // False again once Disappear() has begun, so a second call doesn't restart the clip.
    if (m_isDisplayed) {
        m_life = Run(Disappear());
    }
}

Task<> Tooltip::Live() {
    co_await m_animation->Play(m_appearanceClip);
    if (!m_shouldBeHidden) {
        m_isDisplayed = true;
        co_await Seconds(displayDuration);
    }
    co_await Disappear();
}

Task<> Tooltip::Disappear() {
    m_isDisplayed = false;
    co_await m_animation->Play(m_disappearanceClip);
    Object().Destroy(kDestroyDelay);
}

void Tooltip::KeepOnCanvas() {
    const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
    if (!canvas) {
        return;
    }
    const Canvas& root = canvas->RootCanvas();
    const float tailX = root.Object().InverseTransformPoint(Object().Position()).x;
    const float halfWidth = m_balloon->Size().x / 2;
    const Rect room = root.UiRect().LocalRect().Expanded(Vec2(-kCanvasMargin - halfWidth));
    const float reach = std::max(0.0f, halfWidth - kTailInset);
    // With a balloon 300 wide, reach is 86. If room ends at 326, a tail at 400 gives a shift of
    // -74, while one at 450 asks for -124 and gets -86.
    const float shift = Clamp(Clamp(tailX, room.min.x, room.max.x) - tailX, -reach, reach);
    m_balloon->SetAnchoredPosition({shift, m_balloon->AnchoredPosition().y});
}

}  // namespace Tandwick
