/*
 * Holds one alpha for the sprites and texts below its object, and sets it at once or fades it.
 */
#include "Game/Scenes/Shared/Tooltips/SimpleAlphaContainer.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Text/Text.h"
#include "Engine/Text/WorldText.h"

namespace Tandwick {

REGISTER_COMPONENT(SimpleAlphaContainer);

namespace {

constexpr float kInvisibleAlpha = 0.001f;

template <class T>
void Apply(float alpha, const std::vector<Ref<T>>& members) {
    for (const Ref<T>& member : members) {
        if (member) {
            member->color.a = alpha;
            member->SetEnabled(alpha > kInvisibleAlpha);
        }
    }
}

}  // namespace

void SimpleAlphaContainer::OnEnable() {
    // Gathered afresh at each enabling, then given the stored alpha, so that new children match
    // the rest.
    m_sprites = Object().GetAllInChildren<SpriteRenderer>();
    m_worldTexts = Object().GetAllInChildren<WorldText>();
    m_texts = Object().GetAllInChildren<Text>();
    SetAlpha(m_alpha);
}

void SimpleAlphaContainer::SetAlpha(float alpha) {
    m_alpha = alpha;
    Apply(alpha, m_sprites);
    Apply(alpha, m_worldTexts);
    Apply(alpha, m_texts);
}

Task<> SimpleAlphaContainer::AnimateAlpha(float target) {
    while (!Approximately(m_alpha, target)) {
        co_await NextFrame();
        // The duration is for a whole fade from 0 to 1: at 0.5 seconds, a frame of 0.05 moves
        // alpha by 0.1. Zero or less jumps to the target.
        SetAlpha(m_fadeDuration > 0 ? MoveTowards(m_alpha, target, Time::Delta() / m_fadeDuration) : target);
    }
}

}  // namespace Tandwick
