/*
 * Runs the bubbles and ripples of a miniature's water. While focused, WaterPreview counts down a
 * delay and instantiates a bubble, which picks its own start in OnCreate. Losing focus stops the
 * spawning, disables the waves and calls Hide on the bubbles still there.
 */
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/WaterPreview.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/RectTransform.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterWaveUI.h"

namespace Tandwick {

REGISTER_COMPONENT(UIWaterBubble);
REGISTER_COMPONENT(WaterPreview);

namespace {

/// The last stretch of a bubble's rise, over which it shrinks.
constexpr float kShrinkDistance = 100.0f;

}  // namespace

void UIWaterBubble::OnCreate() {
    SceneObject& container = *Object().Parent();
    const Rect water = container.RequireRect().LocalRect();
    // The picture's height on the card shifts the depth: at y -100, 600 becomes 500, and the
    // bubble starts between -500 and about -167.
    const float depth = m_startDepth + container.Parent()->Parent()->LocalPosition().y;
    Object().SetLocalScale(0.0f);
    Init({Random::Range(water.min.x, water.max.x, RandomStream::Cosmetic),
          Random::Range(-depth, -depth / 3.0f, RandomStream::Cosmetic), 0.0f});
}

void UIWaterBubble::SetPosition(Vec3 position) {
    UiRect().SetAnchoredPosition(position);
}

// Falls from 1 to 0 over the last stretch below the hiding level. While the bubble is young, its
// age caps the result, so it grows in from 0.
float UIWaterBubble::DistanceToSurface(Vec2 position) const {
    const float distance = (m_hidingLevel - position.y) / kShrinkDistance;
    return age() < m_appearTime ? std::min(distance, age() / m_appearTime) : distance;
}

// A bubble at -250 gets the level -150, so its distance starts at 1 and falls as it rises. One
// within 100 of the surface is already shrinking and keeps its level.
void UIWaterBubble::Hide() {
    if (const float y = UiRect().AnchoredPosition().y; y < -kShrinkDistance) {
        m_hidingLevel = y + kShrinkDistance;
    }
}

void WaterPreview::OnElementFocused(bool value) {
    // Repeated calls with the same value stop here.
    if (std::exchange(m_focused, value) == value) {
        return;
    }
    if (!value) {
        for (const Ref<UIWaterBubble>& bubble : m_bubblesContainer->GetAllInChildren<UIWaterBubble>()) {
            bubble->Hide();
        }
    }
    for (const Ref<WaterWaveUI>& wave : m_waves) {
        wave->SetEnabled(value);
    }
}

void WaterPreview::OnUpdate() {
    if (!m_focused) {
        return;
    }
    m_spawnDelay -= Time::Delta();
    if (m_spawnDelay <= 0.0f) {
        m_bubbleParticles.at(Random::Range(0, static_cast<int>(m_bubbleParticles.size()), RandomStream::Cosmetic))
            .Instantiate(m_bubblesContainer);
        m_spawnDelay = Random::Range(m_bubblesSpawnDelayRandom.x, m_bubblesSpawnDelayRandom.y, RandomStream::Cosmetic);
    }
}

}  // namespace Tandwick
