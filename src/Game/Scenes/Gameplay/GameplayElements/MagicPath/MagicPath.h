#pragma once

#include <span>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/SplinePath.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class AudioSourceFade;
class MagicPathSpark;
class MagicPathTarget;

/// A band that carries whatever is inside it along its curve, like a current.
class MagicPath final : public SplinePath, public ISimulationStepHandler {
public:
    void SetPaused(bool paused);
    void SimulationStep(float delta) override;
    void Validate() const override;

private:
    struct MagicPathSparkTemplate {
        Template<MagicPathSpark> spark;
        float chanceWeight = 1.0f;

        RECORD(MagicPathSparkTemplate, ((spark, "template"), chanceWeight))
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPrepareDraw() override;

    /// For whoever makes levels: where it takes hold of a target, and its key points where they were at its start.
    /// The lines go under `space`, which stands where its parent is.
    void DrawBand(SceneObject& space, std::span<const PathGeometry::KeyPoint> keyPoints) const;
    void CreateSparks();
    void MoveSparks(float seconds);
    void Act(MagicPathTarget& target, float delta);
    void SetSounding(bool sounding);

    std::vector<MagicPathSparkTemplate> m_sparkTemplates;
    /// May be missing.
    Ref<AudioSourceFade> m_magicPathAudio;
    Ref<SceneObject> m_sparksContainer;
    /// Sparks for each unit of length.
    float m_sparksDensity = 5.0f;
    /// The share of its velocity that a target keeps each step, on top of its own drag.
    float m_additionalDrag = 0.8f;
    /// Both in units a second, added to the target's position in each step.
    float m_forceTowardsCenter = 1.0f;
    float m_forceAlongThePath = 1.0f;
    /// In units a step.
    float m_maxSpeedWhenCaptured = 0.4f;

    /// Where frames are not drawn, holds the place of the band's lines in the hierarchy until a picture wants them.
    Ref<SceneObject> m_bandPlace;
    std::vector<PathGeometry::KeyPoint> m_bandKeyPoints;
    Unshown m_band;
    std::vector<Ref<MagicPathSpark>> m_sparks;
    bool m_hasSparks = false;
    /// That the sparks have yet to travel, in seconds.
    float m_sparksBehind = 0.0f;
    std::vector<Ref<MagicPathTarget>> m_targets;
    bool m_isSounding = false;

    COMPONENT(MagicPath, SplinePath,
              (m_sparkTemplates, m_magicPathAudio, m_sparksContainer, m_sparksDensity, m_additionalDrag,
               m_forceTowardsCenter, m_forceAlongThePath, m_maxSpeedWhenCaptured))
};

}  // namespace Tandwick
