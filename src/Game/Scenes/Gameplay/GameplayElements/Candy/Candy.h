#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Scene/Template.h"
#include "Game/Audio/IAudioManager.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"

namespace Tandwick {

class BubbleTarget;
class Candy;
class CandyShards;
class CandyTrailParticles;
class FeedbackPlayer;
class Glumph;
class SpriteRenderer;

BOOST_DEFINE_ENUM_CLASS(CandyType, Whole, LeftPiece, RightPiece)

/// Posted just before the eaten candy is destroyed.
struct OnCandyEaten {
    Ref<Glumph> glumph;
    Ref<Candy> candy;
};

/// Posted just before a broken or lost candy is destroyed.
struct OnCandyDestroyed {
    Ref<Candy> candy;
};

/// The toffee that must reach Glumph, or one half of it. It ends by being eaten or broken, and only once.
class Candy final : public Component {
public:
    MaterialPoint& materialPoint() const { return m_materialPointAttached->Point(); }
    Ref<BubbleTarget> bubbleTarget() const { return m_bubbleTarget; }
    CandyType type() const { return m_candyType; }
    bool isWhole() const { return m_candyType == CandyType::Whole; }
    /// Played on a candy that was just made of two pieces. May be missing.
    Ref<FeedbackPlayer> onCandyMergerEffect() const { return m_onCandyMergedEffect; }

    void DestroyCandy();
    void EatCandy(Glumph& glumph);

private:
    void OnCreate() override;

    /// Leaves the picture behind, to fly into the mouth alone.
    void SendSpriteTo(const SceneObject& mouth);

    CandyType m_candyType = CandyType::Whole;
    Template<CandyShards> m_candyShardsTemplate;
    SoundTemplate m_candyDestroyedSoundTemplate;
    Ref<SpriteRenderer> m_candySprite;
    Ref<BubbleTarget> m_bubbleTarget;
    Ref<CandyTrailParticles> m_candyTrailParticles;
    Ref<FeedbackPlayer> m_onCandyMergedEffect;
    float m_eatingCandyFinalAlpha = 0.0f;
    Ease m_eatingCandyAlphaEasing = Ease::Linear;
    float m_eatingCandyFinalScale = 0.33f;
    Ease m_eatingCandyScalingEasing = Ease::Linear;
    float m_eatingCandyDuration = 0.4f;
    Ease m_eatingCandyMovementEasing = Ease::Linear;

    Ref<MaterialPointAttached> m_materialPointAttached;

    COMPONENT(Candy, Component,
              (m_candyType, m_candyShardsTemplate, m_candyDestroyedSoundTemplate, m_candySprite, m_bubbleTarget,
               m_candyTrailParticles, m_onCandyMergedEffect, m_eatingCandyFinalAlpha, m_eatingCandyAlphaEasing,
               m_eatingCandyFinalScale, m_eatingCandyScalingEasing, m_eatingCandyDuration, m_eatingCandyMovementEasing))
};

}  // namespace Tandwick
