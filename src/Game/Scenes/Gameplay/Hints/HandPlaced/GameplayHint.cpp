/*
 * Fades a hint made of a sprite, a text or a finger in and out. OnCreate takes the base colour and
 * the first state, and OnUpdate then moves the alpha towards what the flags ask for.
 */
#include "Game/Scenes/Gameplay/Hints/HandPlaced/GameplayHint.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Text/WorldText.h"
#include "Game/Scenes/Gameplay/Hints/HandPlaced/FingerHintAnimated.h"
#include "Game/Scenes/Gameplay/Hints/HandPlaced/HintCondition.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(GameplayHint);

constexpr float kAlphaPerSecond = 2.0f;

}  // namespace

void GameplayHint::OnCreate() {
    // Has to be read before SetAlpha, which overwrites the colours.
    m_baseColor = VisualsColor();
    // True also without conditions, so such a hint shows from the start; a single Show condition
    // starts it clear.
    m_shown = std::ranges::none_of(Object().GetAll<HintCondition>(), [](const Ref<HintCondition>& condition) {
        return condition->Type() == HintConditionType::Show;
    });
    SetAlpha(m_shown ? m_baseColor.a : 0.0f);
}

void GameplayHint::OnUpdate() {
    const float goal = m_shown && !m_hidden ? m_baseColor.a : 0.0f;
    if (m_alpha != goal) {
        // It stops exactly on the goal, which ends the updates. A base alpha of 0.6 takes 0.3
        // seconds.
        SetAlpha(MoveTowards(m_alpha, goal, kAlphaPerSecond * Time::Delta()));
    }
}

Color GameplayHint::VisualsColor() const {
    if (m_sprite) {
        return m_sprite->color;
    }
    if (m_text) {
        return m_text->color;
    }
    return m_finger ? m_finger->color() : Color();
}

void GameplayHint::SetAlpha(float alpha) {
    m_alpha = alpha;
    const Color color = m_baseColor.WithAlpha(alpha);
    if (m_sprite) {
        m_sprite->color = color;
    }
    if (m_text) {
        m_text->color = color;
    }
    if (m_finger) {
        m_finger->SetColor(color);
    }
}

}  // namespace Tandwick
