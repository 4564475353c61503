/*
 * Ends a candy's life in one of two ways: it breaks into shards or is eaten. Both return at once
 * if the candy is already destroyed, move the object to its simulated point, post their event and
 * destroy the object last. What must outlast the candy, the shards or the sprite, is placed under
 * the candy's parent first.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/Bubble.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/CandyShards.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/CandyTrailParticles.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(Candy);

constexpr float kShardsSeconds = 10.0f;
constexpr float kEatenSpriteLingerSeconds = 0.5f;

}  // namespace

void Candy::OnCreate() {
    ObjectTracker::Track(*this);
    m_materialPointAttached = Object().Get<MaterialPointAttached>();
    const IMonthlyContext* month = Services::TryGet<IMonthlyContext>();
    // The trail keeps its own colour when there is no monthly context or it has no active visuals.
    if (m_candyTrailParticles && month && month->activeVisuals()) {
        m_candyTrailParticles->SetColor(month->activeVisuals()->candyTrailColor);
    }
}

void Candy::DestroyCandy() {
    if (IsDestroyed()) {
        return;
    }
    // Comes first, because the shards copy their place from the object.
    LevelSpace::SetPosition(Object(), materialPoint().position);
    if (m_candyShardsTemplate) {
        const auto place = [this](CandyShards& shards) {
            shards.Object().SetLocalPosition(Object().LocalPosition());
            shards.Object().SetLocalRotation(Object().LocalRotation());
        };
        // The shards hang from the candy's parent, so they don't go with the candy, and are
        // removed after their own delay.
        m_candyShardsTemplate.Instantiate(Object().Parent(), place).Object().Destroy(kShardsSeconds);
    }
    PlaySoundTemplate(m_candyDestroyedSoundTemplate);
    EventBus::Post(OnCandyDestroyed{this});
    Object().Destroy();
}

void Candy::EatCandy(Glumph& glumph) {
    if (IsDestroyed()) {
        return;
    }
    Log::Info("The candy is being eaten");
    LevelSpace::SetPosition(Object(), materialPoint().position);
    // Eating a candy in a bubble also counts as using the bubble, and this is posted before the
    // candy's own event.
    if (m_bubbleTarget && m_bubbleTarget->insideBubble()) {
        EventBus::Post(OnBubbleActivatedEvent{m_bubbleTarget->Id()});
    }
    EventBus::Post(OnCandyEaten{glumph, this});
    // The sprite must leave the candy before the candy is destroyed below.
    if (m_candySprite) {
        SendSpriteTo(glumph.mouthCenterMarker());
    }
    Object().Destroy();
}

void Candy::SendSpriteTo(const SceneObject& mouth) {
    SceneObject& picture = m_candySprite->Object();
    // Must precede the conversion, which uses the new parent's space.
    picture.SetParentKeepingWorld(Object().Parent());
    // In the parent's space, because the camera may move the level meanwhile.
    const Vec2 target = picture.Parent()->InverseTransformPoint(mouth.Position());
    Tweens::Move(picture, target, m_eatingCandyDuration).SetEase(m_eatingCandyMovementEasing);
    Tweens::Scale(picture, m_eatingCandyFinalScale, m_eatingCandyDuration).SetEase(m_eatingCandyScalingEasing);
    Tweens::Fade(m_candySprite, m_eatingCandyFinalAlpha, m_eatingCandyDuration).SetEase(m_eatingCandyAlphaEasing);
    // Waits until the tweens are over: with a duration of 0.3 the picture goes after 0.8 seconds.
    picture.Destroy(m_eatingCandyDuration + kEatenSpriteLingerSeconds);
}

}  // namespace Tandwick
